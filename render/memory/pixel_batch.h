// Figures held back and then drawn together, in their order, so that two rules can save a
// paint most of its writes with the picture unchanged: a large opaque fill takes the pixels it
// covers out of the rectangles waiting beneath it (the background under the plan panel), and a
// narrow column drawn just after an opaque fill of the same rows goes into the fill's template
// row (the grid's vertical lines), which is then copied into each row; over a kept picture (a
// blueprint) a one-pixel column is set in the picture itself (pixel_image.h). Columns side by
// side (a line several device pixels wide on a scaled screen) are one narrow rectangle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/memory/pixel_image.h"
#include "render/memory/pixel_lines.h"
#include "render/memory/rendered_text.h"
#include "render/surface.h"

struct PixelRect {
  int64_t left, top, right, bottom;  // right and bottom left out
  uint32_t value;
  PixelMix mix;
};

// kRows: an opaque fill whose rows are all alike, one template row (the fill with the one-pixel
// columns drawn over it just after it) copied into each.
enum class FigureKind : uint8_t { kRect, kLine, kPolygon, kEllipse, kText, kPicture, kRows };

// One figure waiting, with the rows top..bottom-1 and the columns clip_left..clip_right-1 it may
// touch (the image, or the surface's clip). x0..y1 are a rectangle's sides (clipped), a line's
// ends, an ellipse's box or a text's position; a polygon's vertices, a text's pixels and a
// scaled picture and a template row are kept beside, from `first` on.
struct PixelFigure {
  FigureKind kind;
  PixelMix mix;
  uint32_t value;
  int32_t top, bottom;
  int32_t clip_left, clip_right;
  int32_t x0, y0, x1, y1;
  uint32_t first, count;
};

struct PixelBatch {
  std::vector<PixelFigure> figures;  // in drawing order
  std::vector<SurfacePoint> vertices;
  std::vector<std::shared_ptr<const RenderedText>> texts;
  std::vector<KeptPicture*> pictures;  // each must stay as it is until drawn
  std::vector<uint32_t> rows;          // the template rows, each x1 - x0 pixels
  std::vector<PixelColumn> columns;    // over pictures, from a picture's x0 on
  std::vector<PixelFigure> scratch;    // room for the figures a large fill leaves
  // Scratch for drawing: the figures of each band of rows, band after band, in their order.
  std::vector<uint32_t> band_starts, band_figures;
};

// Where figures may draw: columns left..right-1 and rows top..bottom-1, inside the image (the
// whole image, or the surface's clip in it).
struct PixelClip {
  int32_t left, top, right, bottom;
};

// Each adds the figure, clipped; nothing when nothing of it is inside. The batch must not be
// full (PixelBatchFull): draw it first.
void BatchPixelRect(PixelBatch* batch, const PixelClip& clip, const PixelRect& rect);
// From (x0, y0) to (x1, y1), its end left out. A horizontal or vertical line (the grid, the
// frames, the handles) waits as a rectangle, drawn row by row.
void BatchPixelLine(PixelBatch* batch, const PixelClip& clip, int32_t x0, int32_t y0, int32_t x1,
                    int32_t y1, uint32_t value, PixelMix mix);
// The interior only, by the even-odd rule; the border joins as lines. `mix` is kCopy or kMean.
void BatchPixelPolygon(PixelBatch* batch, const PixelClip& clip, const SurfacePoint* points,
                       int count, uint32_t value, PixelMix mix = PixelMix::kCopy);
void BatchEllipseOutline(PixelBatch* batch, const PixelClip& clip, int32_t left, int32_t top,
                         int32_t right, int32_t bottom, uint32_t value);
// The text's cell with its top-left corner at (x, y).
void BatchRenderedText(PixelBatch* batch, const PixelClip& clip, int32_t x, int32_t y,
                       const std::shared_ptr<const RenderedText>& text);
// The kept picture over its area; opaque, so it covers what waits beneath it as a fill does.
void BatchKeptPicture(PixelBatch* batch, const PixelClip& clip, KeptPicture* picture);
// True while a scaled picture waits to be drawn.
bool PixelBatchHoldsPicture(const PixelBatch& batch);
// True once so many figures wait that the batch should be drawn before more are added, so that
// it stays small whatever is drawn.
inline bool PixelBatchFull(const PixelBatch& batch) {
  constexpr size_t kBatchLimit = 4096;
  return batch.figures.size() >= kBatchLimit;
}

// Draws what the batch holds, in its order, and empties it. The rows are drawn band by band, a
// band every figure over it draws its part of before the next, so that the lines, frames and
// texts drawn over a large fill find its rows still in the cache; a kept picture is drawn
// whole in its turn (it may stream its rows past the cache, pixel_image.h).
void FlushPixelBatch(PixelBatch* batch, const PixelTarget& target);
