// Rectangle fills and straight lines held back and then drawn band by band of rows. A paint starts
// with two fills over nearly the whole image and a grid of lines across it; drawn one after the
// other, each is a pass over the whole image's memory (a vertical line touches a new cache line
// and page at every pixel). Drawn band by band of rows, every band is finished while it is in
// the cache, and the result is the same, since each pixel still sees the drawing in its order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/qt/pixel_lines.h"

struct PixelRect {
  int64_t left, top, right, bottom;  // right and bottom left out
  uint32_t value;
  PixelMix mix;
};

struct PixelBatch {
  std::vector<PixelRect> rects;  // in drawing order, clipped to the target
  int64_t top = 0;               // the rows they cover
  int64_t bottom = 0;
};

// Adds the rectangle, clipped to the target; nothing when nothing of it is inside.
void BatchPixelRect(PixelBatch* batch, const PixelTarget& target, PixelRect rect);
// The pixels of a horizontal or vertical line from (x0, y0) to (x1, y1), its end left out, as a
// rectangle. False for a sloped line and for a line of no pixels.
bool StraightLineRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, PixelRect* rect);
// Draws what the batch holds, band by band of rows, and empties it.
void FlushPixelBatch(PixelBatch* batch, const PixelTarget& target);
