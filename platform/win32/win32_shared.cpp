/*
 * Holds the handles the Windows layer shares and converts UTF-8 to wide text, measuring first and
 * then filling.
 */
#include "platform/win32/win32_shared.h"

HINSTANCE win32_instance = nullptr;
int win32_show_command = SW_SHOWDEFAULT;

namespace {

HWND main_window = nullptr;

}  // namespace

HWND Win32MainWindow() {
  return main_window;
}

void Win32KeepMainWindow(HWND window) {
  main_window = window;
}

std::wstring ToWide(const char* utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  // n counts the terminator: 1 is an empty text, 0 a failure.
  if (n <= 1) return {};
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n);
  wide.resize(size_t(n - 1));
  return wide;
}
