// A text as the window system rendered it, kept as plain pixels so that it is copied into the
// picture like any other figure: laying out and rasterising a line of text costs far more than
// copying it, and the same few texts come back at every paint. Who renders it (the Qt layer's
// text cache) keeps it; this floor only composes it.
#pragma once

#include <cstdint>
#include <vector>

#include "render/memory/pixel_lines.h"

// The part of a rendered text that is its cell: columns left..left+width-1, rows
// top..top+height-1 of its pixels.
struct TextCell {
  int left = 0, top = 0, width = 0, height = 0;
};

// The pixels of one text in one font and colour, premultiplied ARGB (alpha in the high byte),
// covering the text's cell (advance width by font height; filled white when opaque) and every
// pixel of ink outside it. (left, top) is where they go relative to the cell's top-left corner.
struct RenderedText {
  std::vector<uint32_t> pixels;  // width x height, row by row from the top
  int width = 0, height = 0;
  int left = 0, top = 0;
  TextCell cell;  // all opaque, so copied rather than blended; empty if transparent
  // For each row of pixels, the columns ink[2 row] .. ink[2 row + 1] - 1 outside which it is
  // transparent, so that blending can leave the rest alone.
  std::vector<int> ink;
};

// Finds the ink of every row from the pixels.
void FindTextInk(RenderedText* text);

// Composes the rendered text over the target with the cell's top-left corner at (x, y),
// clipped to the target.
void DrawRenderedText(const PixelTarget& target, int32_t x, int32_t y, const RenderedText& text);
