#include "model/decimal_text.h"

#include <charconv>
#include <cstring>

// std::to_chars never consults the locale and rounds the exact binary value as glibc's printf
// does. Every text it gives here has at least three characters ("0.00", "nan"), so the width 3
// of "%3.2f" never pads.
int FormatFixed2(char* buffer, int size, float value) {
  return FormatFixed(buffer, size, value, 2);
}

int FormatFixed(char* buffer, int size, float value, int decimals) {
  if (size <= 0) return 0;
  char digits[kFixedTextSize];
  const auto result = std::to_chars(digits, digits + sizeof digits, double{value},
                                    std::chars_format::fixed, decimals);
  const int length = int(result.ptr - digits);
  if (result.ec != std::errc{} || length >= size) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, digits, size_t(length));
  buffer[length] = '\0';
  return length;
}

int DecimalsToTellApart(float a, float b) {
  char a_text[kFixedTextSize];
  char b_text[kFixedTextSize];
  for (int decimals = 2; decimals <= kMostDecimals; ++decimals) {
    FormatFixed(a_text, sizeof a_text, a, decimals);
    FormatFixed(b_text, sizeof b_text, b, decimals);
    if (std::strcmp(a_text, b_text) != 0) return decimals;
  }
  return 2;
}
