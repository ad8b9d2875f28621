// Texts rendered once by Qt and then copied into the image at every paint: laying out and
// rasterising a line of text costs Qt more than ten microseconds, the whole paint of a small
// window not much more, and the same few texts come back at every paint.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QVector>
#include <string_view>

#include "platform/qt/pixel_lines.h"
#include "render/surface.h"

// The pixels of one text in one font and colour, premultiplied ARGB, covering the text's cell
// (advance width by font height; filled white when opaque) and every pixel of ink outside it.
// (left, top) is where they go relative to the cell's top-left corner.
struct RenderedText {
  QImage pixels;
  int left;
  int top;
  QRect cell;  // within pixels; all opaque, so copied rather than blended. Empty if transparent.
  // For each row of pixels, the columns ink[2 row] .. ink[2 row + 1] - 1 outside which it is
  // transparent, so that blending can leave the rest alone.
  QVector<int> ink;
};

// The text (Latin-1 bytes) as rendered for these settings, from the cache or rendered now. The
// reference stays valid until the next call.
const RenderedText& FindRenderedText(const QFont& font, std::string_view text, Colour colour,
                                     bool opaque);

// Composes the rendered text over the target with the cell's top-left corner at (x, y),
// clipped to the target.
void DrawRenderedText(const PixelTarget& target, int32_t x, int32_t y, const RenderedText& text);
