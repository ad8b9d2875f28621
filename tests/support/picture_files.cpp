/*
 * Writes the header as text, then appends one prepared four-byte pixel width x height times,
 * counted in 64 bits against int overflow.
 */
#include "tests/support/picture_files.h"

std::string FakePicture(int width, int height, uint32_t colour, int alpha) {
  std::string bytes = "fake picture " + std::to_string(width) + " " + std::to_string(height) + "\n";
  const char pixel[4] = {char((colour >> 16) & 0xFF), char((colour >> 8) & 0xFF),
                         char(colour & 0xFF), char(alpha)};
  for (int64_t i = 0; i < int64_t{width} * height; ++i) bytes.append(pixel, 4);
  return bytes;
}
