/*
 * Keeps the layer's shared handles in plain globals, beside helpers for text, scale and control
 * registration.
 */
#include "platform/win32/win32_shared.h"

#include <commctrl.h>

#include "platform/win32/win32_text_font.h"
#include "render/device_scale.h"

HINSTANCE win32_instance = nullptr;
int win32_show_command = SW_SHOWDEFAULT;

namespace {

HWND main_window = nullptr;

}  // namespace

void Win32UseCommonControls() {
  // Becomes true only on success, so a failed registration is tried again at the next call.
  static bool registered = false;
  if (registered) return;
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  registered = InitCommonControlsEx(&controls) != FALSE;
}

HWND Win32MainWindow() {
  return main_window;
}

void Win32KeepMainWindow(HWND window) {
  main_window = window;
}

std::wstring ToWide(const char* utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  // The count includes the ending null: 1 means an empty text, 0 a failed conversion.
  if (n <= 1) return {};
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n);
  wide.resize(size_t(n - 1));
  return wide;
}

double Win32WindowScale(HWND window) {
  return DeviceScale(Win32WindowDpi(window) / 96.0);
}

int32_t Win32LogicalCover(int32_t device, double scale) {
  // Maps the last device pixel's index, device - 1, then adds one to turn it into a size.
  return device > 0 ? LogicalPosition(device - 1, scale) + 1 : 0;
}
