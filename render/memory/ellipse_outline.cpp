/*
 * Plots an ellipse's outline in 32-bit pixels: the shared walk calls back for each pixel, and the
 * callback drops those outside the target.
 */
#include "render/memory/ellipse_outline.h"

#include "render/ellipse_pixels.h"

namespace {

struct OutlineTarget {
  const PixelTarget& target;
  uint32_t value;
};

void SetPixel(void* context, int32_t x, int32_t y) {
  const OutlineTarget& o = *static_cast<OutlineTarget*>(context);
  if (x >= o.target.left && x < o.target.right && y >= o.target.top && y < o.target.bottom) {
    // Counted from the picture's origin, not the target's corner: (3, 2) at pitch 10 is index 23.
    o.target.pixels[y * o.target.row_pitch + x] = o.value;
  }
}

}  // namespace

void DrawEllipseOutline(const PixelTarget& target, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, uint32_t value) {
  OutlineTarget outline = {target, value};
  ForEachEllipsePixel(left, top, right, bottom, SetPixel, &outline);
}
