#include "render/speed_texts.h"

#include <cstdio>

#include "estimate/speed_estimates.h"

namespace {

constexpr Colour kNavy = Rgb(0, 0, 128);
constexpr int32_t kSpeedTextLeft = 12;
constexpr int32_t kMaxSpeedTop = 10;

void DrawSpeedText(DrawingSurface* surface, const char* label, int32_t speed, int32_t top) {
  char text[kSpeedTextBufferSize];
  const int length = FormatSpeedText(text, label, speed);
  SurfaceTextOut(surface, kSpeedTextLeft, top, text, length);
}

}  // namespace

// An outline or parameters for which a formula divides by zero or takes the root of a negative
// number have no speed; "--" says so rather than printing a made-up number.
int FormatSpeedValue(char* buffer, int size, int32_t speed) {
  const int wanted = speed == kSpeedUndefined ? std::snprintf(buffer, size_t(size), "--")
                                              : std::snprintf(buffer, size_t(size), "%d", speed);
  if (wanted < 0) return 0;
  return wanted < size ? wanted : size - 1;
}

int FormatSpeedText(char* buffer, const char* label, int32_t speed) {
  char value[kSpeedTextBufferSize];
  FormatSpeedValue(value, sizeof value, speed);
  return std::snprintf(buffer, kSpeedTextBufferSize, "%s speed = %s", label, value);
}

void DrawSpeedTexts(DrawingSurface* surface) {
  SurfaceSetBackgroundMode(surface, BackgroundMode::kOpaque);
  SurfaceSetTextColour(surface, kNavy);
  const int32_t max_speed = EstimateMaxSpeed();
  DrawSpeedText(surface, "Max", max_speed, kMaxSpeedTop);
  const int32_t min_speed = EstimateMinSpeed();
  DrawSpeedText(surface, "Min", min_speed, kMinSpeedTop);
}
