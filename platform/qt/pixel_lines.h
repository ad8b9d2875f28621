// One-pixel lines written straight into 32-bit pixel memory, with the rule the drawing relies
// on: the start pixel is drawn, the end pixel is left out. QPainter's lines do not follow that
// rule in every direction, and the XOR drag marker needs each pixel drawn exactly once.
#pragma once

#include <cstddef>
#include <cstdint>

struct PixelTarget {
  uint32_t* pixels;          // the first row
  int32_t width;             // pixels in a row
  int32_t height;            // rows
  std::ptrdiff_t row_pitch;  // pixels from one row to the next
};

enum class PixelMix { kCopy, kXor };

// Draws from (x0, y0) to (x1, y1), leaving out (x1, y1). `value` is written (kCopy) or XORed
// into the pixels (kXor). Only the part inside the target is visited, so a line whose ends lie
// far outside costs no more than one across the target.
void DrawPixelLine(const PixelTarget& target, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                   uint32_t value, PixelMix mix);

// Sets count pixels from p on to value.
void FillPixels(uint32_t* p, int64_t count, uint32_t value);
