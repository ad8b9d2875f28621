// Where a window that goes with the main window (the Performance window, the help) stands:
// beside the main window, always within the work area of the monitor that holds it.
#pragma once

#include <cstdint>

// A rectangle in screen pixels; right and bottom are one past its last column and row.
struct ScreenRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct ScreenPoint {
  int32_t x;
  int32_t y;
};

// The top-left corner of a window's outer frame of width x height beside the main window's
// outer frame: to its right where the work area has room, else to its left, top edges
// aligned; where neither side has room, on the side with more room, as far from the main
// window as the work area lets it (so that it covers as little of it as it can). Always
// inside the work area, but where the window is larger than the work area: then its top-left
// corner is the work area's.
ScreenPoint PlaceBesideMainWindow(const ScreenRect& work_area, const ScreenRect& main_window,
                                  int32_t width, int32_t height);
