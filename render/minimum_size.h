// The smallest client area the main window keeps: below it the status strip's texts would run
// into each other, or into the speed texts above them.
#pragma once

#include <cstdint>

struct ClientSize {
  int32_t width;
  int32_t height;
};

// Pixels kept free between two texts.
constexpr int32_t kTextGap = 8;

// From the widths and the height of the texts as the platform draws them (PlatformMeasureText):
// the widest text the point's place shows (a far point's coordinates, the Set Scale prompts)
// ends kTextGap pixels before the units text, and the strip's texts stand kTextGap pixels below
// the minimum speed.
ClientSize MinimumClientSize();
