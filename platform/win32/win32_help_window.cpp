// Help without WinHelp: the topic's text from the help the program carries, in a window of its
// own beside the main window. It stays open while the user goes on editing.
#include <windows.h>

#include <string>

#include "app/help/help_text.h"
#include "boundary/window_services.h"
#include "platform/win32/win32_shared.h"

namespace {

constexpr char kHelpClass[] = "KVN Model Editor Help";
HWND help_window = nullptr;

LRESULT CALLBACK HelpWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE) {
    MoveWindow(GetWindow(window, GW_CHILD), 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
    return 0;
  }
  if (message == WM_DESTROY) help_window = nullptr;
  return DefWindowProcA(window, message, wparam, lparam);
}

HWND CreateHelpWindow() {
  WNDCLASSA help_class = {};
  help_class.lpfnWndProc = HelpWindowProc;
  help_class.hInstance = win32_instance;
  help_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  help_class.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  help_class.lpszClassName = kHelpClass;
  RegisterClassA(&help_class);  // fails harmlessly when it is already registered
  HWND window =
      CreateWindowExA(0, kHelpClass, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 460,
                      420, Win32MainWindow(), nullptr, win32_instance, nullptr);
  CreateWindowExA(0, "EDIT", "",
                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                  0, 0, 0, 0, window, nullptr, win32_instance, nullptr);
  RECT client;
  GetClientRect(window, &client);
  MoveWindow(GetWindow(window, GW_CHILD), 0, 0, client.right, client.bottom, TRUE);
  return window;
}

// An edit box breaks lines at CR LF only.
std::string WithCrLf(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) {
    if (*c == '\n') out += '\r';
    out += *c;
  }
  return out;
}

}  // namespace

void PlatformShowHelp(const char* keyword) {
  const HelpPage page = HelpPageFor(keyword);
  if (!help_window) help_window = CreateHelpWindow();
  SetWindowTextW(help_window, ToWide(page.caption).c_str());
  SetWindowTextW(GetWindow(help_window, GW_CHILD), ToWide(WithCrLf(page.text).c_str()).c_str());
  ShowWindow(help_window, SW_SHOWNORMAL);
  SetForegroundWindow(help_window);
}
