// One-pixel lines written straight into 32-bit pixel memory, with the rule the drawing relies
// on: the start pixel is drawn, the end pixel is left out. QPainter's lines do not follow that
// rule in every direction, and the XOR drag marker needs each pixel drawn exactly once.
#pragma once

#include <cstddef>
#include <cstdint>

// The image's pixels, and the columns and rows that may be drawn in: all of them, or the rows
// and columns a figure of the batch may touch (pixel_batch.h), or the surface's clip. Every
// routine here clips to them.
struct PixelTarget {
  uint32_t* pixels;  // row 0, column 0
  int32_t left;      // columns left..right-1, inside the image
  int32_t right;
  std::ptrdiff_t row_pitch;  // pixels from one row to the next
  int32_t top;               // rows top..bottom-1, inside the image
  int32_t bottom;
};

// kMean: each pixel becomes MeanOfChannels of itself and the value (fills only).
enum class PixelMix { kCopy, kXor, kMean };

// Draws from (x0, y0) to (x1, y1), leaving out (x1, y1). `value` is written (kCopy) or XORed
// into the pixels (kXor). Only the part inside the target is visited, so a line whose ends lie
// far outside costs no more than one across the target.
void DrawPixelLine(const PixelTarget& target, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                   uint32_t value, PixelMix mix);

// Coordinates far outside the target, times a slope, need more than 64 bits for one product.
__extension__ using WideInt = __int128;

// Floor division by a positive divisor; *remainder gets 0..divisor-1. In 64 bits when the
// numerator fits in them, as nearly always: many times faster than the 128-bit division.
inline WideInt DivideFloor(WideInt numerator, int64_t divisor, int64_t* remainder) {
  WideInt q, r;
  if (numerator >= INT64_MIN && numerator <= INT64_MAX) {
    q = static_cast<int64_t>(numerator) / divisor;
    r = static_cast<int64_t>(numerator) % divisor;
  } else {
    q = numerator / divisor;
    r = numerator % divisor;
  }
  if (r < 0) {
    q -= 1;
    r += divisor;
  }
  *remainder = static_cast<int64_t>(r);
  return q;
}

// Sets count pixels from p on to value.
void FillPixels(uint32_t* p, int64_t count, uint32_t value);
// Sets each of count pixels from p on to its mean with value (MeanOfChannels).
void MeanPixels(uint32_t* p, int64_t count, uint32_t value);
