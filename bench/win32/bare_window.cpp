// The least a Win32 program with a window and a menu does: a class, a 480 x 600 overlapped
// window centred on the screen with a two-popup menu, the default window procedure, the message
// loop. What the editor's start-up is weighed against.
#include <windows.h>

#include "bench/win32/first_paint_probe.h"

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

HMENU BareMenu() {
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 1, "&New");
  AppendMenuA(file, MF_STRING, 2, "&Open...");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING, 3, "E&xit");
  HMENU help = CreatePopupMenu();
  AppendMenuA(help, MF_STRING, 4, "&About...");
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(help), "&Help");
  return bar;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  InstallFirstPaintProbe();
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = BareWindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  window_class.lpszClassName = "BareWindow";
  if (!RegisterClassA(&window_class)) return 1;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - 480) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - 600) / 2;
  HWND window = CreateWindowExA(0, "BareWindow", "Bare window", WS_OVERLAPPEDWINDOW, x, y, 480, 600,
                                nullptr, BareMenu(), instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show_command);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
