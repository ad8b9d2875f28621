#include "platform/qt/pixel_lines.h"

#include <algorithm>

namespace {

// Steps far outside the target, times a slope, need more than 64 bits for one product.
__extension__ using Wide = __int128;

// A line seen along its major axis (the one it moves along by one pixel at every step) and its
// minor axis (the one it moves along by the rounded slope).
struct LineAxes {
  int64_t major_start, major_sign, major_size;  // major_size: the target's extent on that axis
  int64_t minor_start, minor_sign, minor_size;
  int64_t major_length, minor_length;  // both non-negative, minor <= major
  bool x_major;
};

int64_t Sign(int64_t v) {
  return v < 0 ? -1 : 1;
}

int64_t Magnitude(int64_t v) {
  return v < 0 ? -v : v;
}

LineAxes AxesOf(const PixelTarget& t, int64_t x0, int64_t y0, int64_t dx, int64_t dy) {
  if (Magnitude(dx) >= Magnitude(dy)) {
    return {x0, Sign(dx), t.width, y0, Sign(dy), t.height, Magnitude(dx), Magnitude(dy), true};
  }
  return {y0, Sign(dy), t.height, x0, Sign(dx), t.width, Magnitude(dy), Magnitude(dx), false};
}

// The steps 0..major_length-1 whose major coordinate lies inside the target; empty when
// first > last.
void VisibleSteps(const LineAxes& a, int64_t* first, int64_t* last) {
  if (a.major_sign > 0) {
    *first = -a.major_start;
    *last = a.major_size - 1 - a.major_start;
  } else {
    *first = a.major_start - (a.major_size - 1);
    *last = a.major_start;
  }
  *first = std::max<int64_t>(*first, 0);
  *last = std::min<int64_t>(*last, a.major_length - 1);
}

uint32_t* PixelAt(const PixelTarget& t, const LineAxes& a, int64_t major, int64_t minor) {
  return a.x_major ? t.pixels + minor * t.row_pitch + major
                   : t.pixels + major * t.row_pitch + minor;
}

void Plot(uint32_t* p, uint32_t value, PixelMix mix) {
  *p = mix == PixelMix::kXor ? *p ^ value : value;
}

// Horizontal and vertical lines (the grid, the frames, the handles) are one pointer walk: most
// of a paint's line pixels are on them.
void DrawStraightSteps(const PixelTarget& t, const LineAxes& a, int64_t first, int64_t last,
                       uint32_t value, PixelMix mix) {
  if (a.minor_start < 0 || a.minor_start >= a.minor_size) return;
  uint32_t* p = PixelAt(t, a, a.major_start + a.major_sign * first, a.minor_start);
  const std::ptrdiff_t stride = a.major_sign * (a.x_major ? 1 : t.row_pitch);
  const int64_t count = last - first + 1;
  if (mix == PixelMix::kXor) {
    for (int64_t i = 0; i < count; ++i, p += stride) *p ^= value;
  } else {
    for (int64_t i = 0; i < count; ++i, p += stride) *p = value;
  }
}

// At step s the minor offset is round(s * minor_length / major_length), halves rounded up:
// floor((2 s minor + major) / (2 major)). The remainder of that division is carried from step
// to step, so the first visible step costs one division and the rest additions. The pixel's
// index moves with it; it is used only while the minor coordinate is inside the target.
void DrawSlopedSteps(const PixelTarget& t, const LineAxes& a, int64_t step, int64_t last,
                     uint32_t value, PixelMix mix) {
  const int64_t divisor = 2 * a.major_length;
  const Wide numerator = Wide{2} * step * a.minor_length + a.major_length;
  int64_t minor = a.minor_start + a.minor_sign * static_cast<int64_t>(numerator / divisor);
  int64_t remainder = static_cast<int64_t>(numerator % divisor);
  const int64_t major_stride = a.major_sign * (a.x_major ? 1 : t.row_pitch);
  const int64_t minor_stride = a.minor_sign * (a.x_major ? t.row_pitch : 1);
  const int64_t major = a.major_start + a.major_sign * step;
  int64_t index = a.x_major ? minor * t.row_pitch + major : major * t.row_pitch + minor;
  for (; step <= last; ++step, index += major_stride) {
    if (minor >= 0 && minor < a.minor_size) Plot(t.pixels + index, value, mix);
    remainder += 2 * a.minor_length;
    if (remainder >= divisor) {
      remainder -= divisor;
      minor += a.minor_sign;
      index += minor_stride;
    }
  }
}

}  // namespace

void DrawPixelLine(const PixelTarget& target, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                   uint32_t value, PixelMix mix) {
  const LineAxes a = AxesOf(target, x0, y0, int64_t{x1} - x0, int64_t{y1} - y0);
  int64_t first, last;
  VisibleSteps(a, &first, &last);
  if (first > last) return;
  if (a.minor_length == 0) {
    DrawStraightSteps(target, a, first, last, value, mix);
  } else {
    DrawSlopedSteps(target, a, first, last, value, mix);
  }
}

// Blocks of eight pixels with a fixed count are stored as vectors (the compiler turns the
// inner loop into wide stores, which it does not do for a plain fill loop). That keeps up with
// the memory, and fills are most of a paint's pixels.
void FillPixels(uint32_t* p, int64_t count, uint32_t value) {
  constexpr int kBlock = 8;
  for (; count >= kBlock; count -= kBlock, p += kBlock) {
    for (int i = 0; i < kBlock; ++i) p[i] = value;
  }
  for (int64_t i = 0; i < count; ++i) p[i] = value;
}
