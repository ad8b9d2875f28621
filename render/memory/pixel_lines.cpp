#include "render/memory/pixel_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cwchar>

#include "render/surface.h"

namespace {

// A line seen along its major axis (the one it moves along by one pixel at every step) and its
// minor axis (the one it moves along by the rounded slope), with the target's range on each:
// its columns, or its rows top..bottom-1.
struct LineAxes {
  int64_t major_start, major_sign, major_from, major_to;  // from..to-1: inside the target
  int64_t minor_start, minor_sign, minor_from, minor_to;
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
    return {x0,    Sign(dx), t.left,        t.right,       y0,  Sign(dy),
            t.top, t.bottom, Magnitude(dx), Magnitude(dy), true};
  }
  return {y0,     Sign(dy), t.top,         t.bottom,      x0,   Sign(dx),
          t.left, t.right,  Magnitude(dy), Magnitude(dx), false};
}

// The steps 0..major_length-1 whose major coordinate lies inside the target; empty when
// first > last.
void VisibleSteps(const LineAxes& a, int64_t* first, int64_t* last) {
  if (a.major_sign > 0) {
    *first = a.major_from - a.major_start;
    *last = a.major_to - 1 - a.major_start;
  } else {
    *first = a.major_start - (a.major_to - 1);
    *last = a.major_start - a.major_from;
  }
  *first = std::max<int64_t>(*first, 0);
  *last = std::min<int64_t>(*last, a.major_length - 1);
}

bool MinorInside(const LineAxes& a, int64_t minor) {
  return minor >= a.minor_from && minor < a.minor_to;
}

// The first step whose minor offset (see DrawSlopedSteps) is at least k: the least s with
// 2 s minor + major >= 2 major k. Kept within -1..major_length, the range that matters.
int64_t FirstStepReaching(const LineAxes& a, int64_t k) {
  const WideInt needed = WideInt{2} * a.major_length * k - a.major_length;
  int64_t remainder;
  const WideInt s = -DivideFloor(-needed, 2 * a.minor_length, &remainder);  // the ceiling
  return static_cast<int64_t>(std::clamp<WideInt>(s, -1, a.major_length));
}

// Narrows the steps first..last of a sloped line to those whose minor coordinate lies inside
// the target: the clip's rows, for a line that runs far beyond them.
void MinorVisibleSteps(const LineAxes& a, int64_t* first, int64_t* last) {
  const int64_t lowest =
      a.minor_sign > 0 ? a.minor_from - a.minor_start : a.minor_start - (a.minor_to - 1);
  const int64_t highest =
      a.minor_sign > 0 ? a.minor_to - 1 - a.minor_start : a.minor_start - a.minor_from;
  *first = std::max(*first, FirstStepReaching(a, lowest));
  *last = std::min(*last, FirstStepReaching(a, highest + 1) - 1);
}

uint32_t* PixelAt(const PixelTarget& t, const LineAxes& a, int64_t major, int64_t minor) {
  return a.x_major ? t.pixels + minor * t.row_pitch + major
                   : t.pixels + major * t.row_pitch + minor;
}

// Horizontal and vertical lines (the grid, the frames, the handles) are one pointer walk: most
// of a paint's line pixels are on them.
void DrawStraightSteps(const PixelTarget& t, const LineAxes& a, int64_t first, int64_t last,
                       uint32_t value, PixelMix mix) {
  if (!MinorInside(a, a.minor_start)) return;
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
// to step, so the first step costs one division and the rest additions. Every step given has
// its minor coordinate inside the target (MinorVisibleSteps).
template <PixelMix kMix>
void DrawSlopedSteps(const PixelTarget& t, const LineAxes& a, int64_t step, int64_t last,
                     uint32_t value) {
  const int64_t divisor = 2 * a.major_length;
  const int64_t per_step = 2 * a.minor_length;
  int64_t remainder;
  const int64_t offset = static_cast<int64_t>(
      DivideFloor(WideInt{per_step} * step + a.major_length, divisor, &remainder));
  const int64_t minor = a.minor_start + a.minor_sign * offset;
  const int64_t major = a.major_start + a.major_sign * step;
  uint32_t* p = PixelAt(t, a, major, minor);
  const std::ptrdiff_t major_stride = a.major_sign * (a.x_major ? 1 : t.row_pitch);
  const std::ptrdiff_t minor_stride = a.minor_sign * (a.x_major ? t.row_pitch : 1);
  for (int64_t count = last - step + 1; count > 0; --count, p += major_stride) {
    *p = kMix == PixelMix::kXor ? *p ^ value : value;
    remainder += per_step;
    if (remainder >= divisor) {
      remainder -= divisor;
      p += minor_stride;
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
    return;
  }
  MinorVisibleSteps(a, &first, &last);
  if (first > last) return;
  if (mix == PixelMix::kXor) {
    DrawSlopedSteps<PixelMix::kXor>(target, a, first, last, value);
  } else {
    DrawSlopedSteps<PixelMix::kCopy>(target, a, first, last, value);
  }
}

// Four pixels at a time where the processor has SSE2 (a see-through fill over a blueprint
// covers much of the panel), by the same formula.
void MeanPixels(uint32_t* p, int64_t count, uint32_t value) {
  int64_t i = 0;
#if defined(__SSE2__)
  const __m128i b = _mm_set1_epi32(static_cast<int>(value));
  const __m128i low_bits_off = _mm_set1_epi32(static_cast<int>(0xFEFEFEFEu));
  for (; i + 4 <= count; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(p + i);
    const __m128i a = _mm_loadu_si128(at);
    const __m128i half = _mm_srli_epi32(_mm_and_si128(_mm_xor_si128(a, b), low_bits_off), 1);
    _mm_storeu_si128(at, _mm_add_epi32(_mm_and_si128(a, b), half));
  }
#endif
  for (; i < count; ++i) p[i] = MeanOfChannels(p[i], value);
}

// wmemset, where wchar_t is a 32-bit unit, is the C library's fill of 32-bit values, chosen for
// the processor at load time (wide vector stores); it is as fast as QImage::fill and about half
// again as fast as any loop the compiler makes for every processor. Fills are most of a
// paint's pixels. Where wchar_t has 16 bits (Windows), a plain fill.

void FillPixels(uint32_t* p, int64_t count, uint32_t value) {
  if (count <= 0) return;
  if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), size_t(count));
  } else {
    std::fill_n(p, count, value);
  }
}
