// The outline by the rule render/surface.h states: a midpoint walk over one quarter (after
// Alois Zingl, "A Rasterizing Algorithm for Drawing Curves", 2012), mirrored into the other
// three. The error terms of a box up to the reach need up to 80 bits.
#include "render/ellipse_pixels.h"

namespace {

__extension__ using Wide = __int128;

bool WithinReach(int64_t v) {
  return v >= -kEllipseReach && v <= kEllipseReach;
}

struct Box {
  int64_t left, top, width, height;
  void (*set)(void*, int32_t, int32_t);
  void* context;
};

// The pixel at (u, v) from the box's top-left corner, and its mirror images in the box's
// middle column and middle row, each pixel once.
void SetMirrored(const Box& box, int64_t u, int64_t v) {
  const int64_t mirror_u = box.width - 1 - u;
  const int64_t mirror_v = box.height - 1 - v;
  const auto set = [&](int64_t x, int64_t y) {
    box.set(box.context, int32_t(box.left + x), int32_t(box.top + y));
  };
  set(u, v);
  if (mirror_u != u) set(mirror_u, v);
  if (mirror_v != v) set(u, mirror_v);
  if (mirror_u != u && mirror_v != v) set(mirror_u, mirror_v);
}

}  // namespace

bool EllipseBoxDrawn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return right > left && bottom > top && WithinReach(left) && WithinReach(top) &&
         WithinReach(right) && WithinReach(bottom);
}

void ForEachEllipsePixel(int32_t left, int32_t top, int32_t right, int32_t bottom,
                         void (*set)(void* context, int32_t x, int32_t y), void* context) {
  if (!EllipseBoxDrawn(left, top, right, bottom)) return;
  const Box box = {left, top, int64_t{right} - left, int64_t{bottom} - top, set, context};
  const int64_t w = box.width, h = box.height;
  if (w <= 2 || h <= 2) {  // one or two pixels across: every pixel of the box is on the outline
    for (int64_t v = 0; v < h; ++v) {
      for (int64_t u = 0; u < w; ++u) box.set(box.context, int32_t(left + u), int32_t(top + v));
    }
    return;
  }
  // The lower right quarter, from the right end of the middle row to the middle column.
  const int64_t a = w - 1, b = h - 1;
  const Wide step_x = Wide{8} * b * b;
  const Wide step_y = Wide{8} * a * a;
  Wide dx = Wide{4} * b * b * (1 - a);
  Wide dy = Wide{4} * a * a * (1 + b % 2);
  Wide err = dx + dy + Wide{a} * a * (b % 2);
  int64_t u = a, v = h / 2, last_v = v;
  while (u >= w / 2) {
    SetMirrored(box, u, v);
    last_v = v;
    const Wide e2 = 2 * err;
    if (e2 >= dx) {
      --u;
      err += dx += step_x;
    }
    if (e2 <= dy) {
      ++v;
      err += dy += step_y;
    }
  }
  // A narrow box's walk reaches the middle column above the bottom row: the column goes on.
  while (last_v < b) SetMirrored(box, w / 2, ++last_v);
}
