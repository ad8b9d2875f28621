/*
 * Hands the core's PlaceBesideMainWindow the work area, the main window's outer rectangle and the
 * other window's size, then moves that window to the point it returns; if either rectangle cannot
 * be read, the window stays where it is.
 */
#include "platform/win32/win32_window_placement.h"

#include "app/window/window_placement.h"
#include "platform/win32/win32_shared.h"

namespace {

ScreenRect ToScreenRect(const RECT& r) {
  return {int32_t(r.left), int32_t(r.top), int32_t(r.right), int32_t(r.bottom)};
}

}  // namespace

void Win32PlaceBesideMainWindow(HWND window) {
  RECT main;
  RECT own;
  if (!Win32MainWindow() || !GetWindowRect(Win32MainWindow(), &main) ||
      !GetWindowRect(window, &own)) {
    return;
  }
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  const HMONITOR holder = MonitorFromWindow(Win32MainWindow(), MONITOR_DEFAULTTONEAREST);
  if (!GetMonitorInfoA(holder, &monitor)) {
    // Without the monitor's details, the primary monitor's work area stands in.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
  }
  const ScreenPoint at =
      PlaceBesideMainWindow(ToScreenRect(monitor.rcWork), ToScreenRect(main),
                            int32_t(own.right - own.left), int32_t(own.bottom - own.top));
  SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
