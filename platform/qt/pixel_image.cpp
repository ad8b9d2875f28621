#include "platform/qt/pixel_image.h"

#include <algorithm>
#include <cstring>

void DrawScaledPicture(const PixelTarget& target, const ScaledPicture& s) {
  const int32_t top = std::max(s.top, target.top);
  const int32_t bottom = std::min(s.bottom, target.bottom);
  const int32_t left = std::max(s.left, target.left);
  const int32_t right = std::min(s.right, target.right);
  if (top >= bottom || left >= right) return;
  const size_t width = size_t(s.right - s.left);
  const size_t bytes = size_t(right - left) * sizeof(uint32_t);
  for (int32_t y = top; y < bottom; ++y) {
    std::memcpy(target.pixels + y * target.row_pitch + left,
                s.pixels.data() + size_t(y - s.top) * width + size_t(left - s.left), bytes);
  }
}
