#include "render/point_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/decimal_text.h"
#include "model/numeric.h"
#include "model/outline.h"
#include "view/view_state.h"

namespace {

constexpr int kNumberTextSize = 48;  // the widest float with two decimals, and a terminator

// A value as "%5.2f" writes it in the "C" locale, whatever numeric locale the C library follows
// (it follows the user's once the GUI has started).
void FormatMetres(char* out, float value) {
  char digits[kFixed2TextSize];
  FormatFixed2(digits, sizeof digits, value);
  std::snprintf(out, kNumberTextSize, "%5s", digits);
}

int32_t RoundedInches(float metres) {
  const float inches = static_cast<float>(double(metres) * kTextInchesPerMetre);
  return inches >= 0 ? TruncateToInt32(inches + 0.5) : TruncateToInt32(inches - 0.5);
}

// Feet and inches with the sign in front of the whole, so that the inch part is never
// negative and -1 to -11 inches still reads as negative: -7 inches shows as -0'7".
void FormatFeetInches(char* out, float metres) {
  const int64_t inches = RoundedInches(metres);
  const int64_t size = std::llabs(inches);
  std::snprintf(out, kNumberTextSize, "%s%lld'%lld\"", inches < 0 ? "-" : "",
                static_cast<long long>(size / 12), static_cast<long long>(size % 12));
}

// snprintf's result is the length it wanted; what is in the buffer may be shorter.
int WrittenLength(int wanted) {
  if (wanted < 0) return 0;
  return wanted < kPointTextBufferSize ? wanted : kPointTextBufferSize - 1;
}

}  // namespace

int FormatPointText(char* buffer, int index, float x_metres, float y_metres) {
  char x_text[kNumberTextSize];
  char y_text[kNumberTextSize];
  if (display_options.metric_units) {
    FormatMetres(x_text, x_metres);
    FormatMetres(y_text, y_metres);
    return WrittenLength(std::snprintf(buffer, kPointTextBufferSize, "Vertex %d:  %s, %s     ",
                                       index + 1, x_text, y_text));
  }
  FormatFeetInches(x_text, x_metres);
  FormatFeetInches(y_text, y_metres);
  return WrittenLength(std::snprintf(buffer, kPointTextBufferSize, "Vertex %d: %s, %s     ",
                                     index + 1, x_text, y_text));
}

int FormatCoordinateText(char* buffer, int size, int32_t units) {
  const float metres = static_cast<float>(units / double(view_state.units_per_meter));
  char text[kNumberTextSize];
  if (display_options.metric_units) {
    FormatFixed2(text, sizeof text, metres);
  } else {
    FormatFeetInches(text, metres);
  }
  const int wanted = std::snprintf(buffer, size_t(size), "%s", text);
  if (wanted < 0) return 0;
  return wanted < size ? wanted : size - 1;
}

int FormatPositionText(char* buffer, int size, OutlinePoint p) {
  char x_text[kNumberTextSize];
  char y_text[kNumberTextSize];
  FormatCoordinateText(x_text, sizeof x_text, p.x);
  FormatCoordinateText(y_text, sizeof y_text, p.y);
  const int wanted = std::snprintf(buffer, size_t(size), "%s, %s", x_text, y_text);
  if (wanted < 0) return 0;
  return wanted < size ? wanted : size - 1;
}

int FormatOutlinePointText(char* buffer, int index) {
  const OutlinePoint& p = outline[index];
  const double upm = view_state.units_per_meter;
  return FormatPointText(buffer, index, static_cast<float>(p.x / upm),
                         static_cast<float>(p.y / upm));
}
