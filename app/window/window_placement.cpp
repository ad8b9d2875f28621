#include "app/window/window_placement.h"

#include <algorithm>

namespace {

// The start of a span of `size` that begins at `wanted`, moved back inside low..high where it
// would stand out; at `low` where it is longer than the room.
int32_t KeepInside(int32_t wanted, int32_t size, int32_t low, int32_t high) {
  return std::max(low, std::min(wanted, high - size));
}

}  // namespace

ScreenPoint PlaceBesideMainWindow(const ScreenRect& work_area, const ScreenRect& main_window,
                                  int32_t width, int32_t height) {
  const int32_t room_right = work_area.right - main_window.right;
  const int32_t room_left = main_window.left - work_area.left;
  int32_t x;
  if (room_right >= width) {
    x = main_window.right;
  } else if (room_left >= width) {
    x = main_window.left - width;
  } else {
    x = room_right >= room_left ? work_area.right - width : work_area.left;
  }
  return {KeepInside(x, width, work_area.left, work_area.right),
          KeepInside(main_window.top, height, work_area.top, work_area.bottom)};
}
