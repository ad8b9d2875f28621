// Help without WinHelp: the topic's text from the help the program carries, in a window of its
// own beside the main window, with the program's icon. It stays open while the user goes on
// editing; the keys go to its text (Page Down reads on), Escape closes it.
#include <windows.h>

#include <algorithm>
#include <string>

#include "app/help/help_text.h"
#include "boundary/window_services.h"
#include "platform/win32/win32_shared.h"
#include "platform/win32/win32_text_font.h"
#include "platform/win32/win32_window_placement.h"
#include "render/device_scale.h"

namespace {

constexpr char kHelpClass[] = "KVN Model Editor Help";
HWND help_window = nullptr;
WNDPROC edit_procedure = nullptr;

HWND TextOf(HWND window) {
  return GetWindow(window, GW_CHILD);
}

// Escape in the text closes the window, and the main window has the keys again: it is made
// active first, while the window that has the keys still stands (a window manager told of the
// change only after the active window has gone keeps the keys nowhere).
LRESULT CALLBACK HelpTextProc(HWND text, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN && wparam == VK_ESCAPE) {
    if (Win32MainWindow()) SetActiveWindow(Win32MainWindow());
    DestroyWindow(GetParent(text));
    return 0;
  }
  if (message == WM_CHAR && wparam == 0x1B) return 0;  // no beep for the Escape handled
  return CallWindowProcW(edit_procedure, text, message, wparam, lparam);
}

LRESULT CALLBACK HelpWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      MoveWindow(TextOf(window), 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
      return 0;
    case WM_DPICHANGED: {  // on a monitor of another scale: its size and its text's font
      Win32NoteWindowDpi(window, HIWORD(wparam));
      const RECT* r = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessageW(TextOf(window), WM_SETFONT, WPARAM(Win32TextFont(window)), TRUE);
      return 0;
    }
    case WM_SETFOCUS:  // activated again: the keys go on to its text
      SetFocus(TextOf(window));
      return 0;
    case WM_DESTROY:
      help_window = nullptr;
      Win32ForgetWindowDpi(window);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

HWND CreateHelpWindow() {
  WNDCLASSA help_class = {};
  help_class.lpfnWndProc = HelpWindowProc;
  help_class.hInstance = win32_instance;
  help_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  help_class.hIcon = LoadIconA(win32_instance, MAKEINTRESOURCEA(1));  // the program's
  help_class.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  help_class.lpszClassName = kHelpClass;
  RegisterClassA(&help_class);  // fails harmlessly when it is already registered
  // 460 x 420 at 100 %, grown with the main window's scale as its text's font is.
  const double scale = Win32WindowScale(Win32MainWindow());
  HWND window = CreateWindowExA(0, kHelpClass, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, DeviceLength(460, scale), DeviceLength(420, scale),
                                Win32MainWindow(), nullptr, win32_instance, nullptr);
  Win32UseCommonControls();
  HWND text = CreateWindowExW(
      0, L"EDIT", L"",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 0,
      0, window, nullptr, win32_instance, nullptr);
  edit_procedure =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(text, GWLP_WNDPROC, LONG_PTR(HelpTextProc)));
  SendMessageW(text, WM_SETFONT, WPARAM(Win32TextFont(window)), FALSE);
  RECT client;
  GetClientRect(window, &client);
  MoveWindow(text, 0, 0, client.right, client.bottom, TRUE);
  return window;
}

// The tables' lines hold a tab between their columns: one tab stop, two spaces beyond the
// widest first column, lines them up in the text's own font. The edit box counts tab stops
// in quarters of its font's average character width.
void SetTabStopForColumns(HWND text, const std::wstring& page) {
  HDC dc = GetDC(text);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0));
  const HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  LONG widest = 0;
  for (size_t start = 0; start < page.size();) {
    size_t end = page.find(L'\n', start);
    if (end == std::wstring::npos) end = page.size();
    const size_t tab = page.find(L'\t', start);
    SIZE size;
    if (tab < end && GetTextExtentPoint32W(dc, page.c_str() + start, int(tab - start), &size)) {
      widest = std::max(widest, size.cx);
    }
    start = end + 1;
  }
  SIZE space = {};
  GetTextExtentPoint32W(dc, L" ", 1, &space);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  if (widest == 0 || metrics.tmAveCharWidth <= 0) return;
  int stop = int((4 * (widest + 2 * space.cx) + metrics.tmAveCharWidth - 1) / metrics.tmAveCharWidth);
  SendMessageW(text, EM_SETTABSTOPS, 1, LPARAM(&stop));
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
  const std::wstring text = ToWide(WithCrLf(page.text).c_str());
  SetTabStopForColumns(TextOf(help_window), text);
  SetWindowTextW(TextOf(help_window), text.c_str());
  if (!IsWindowVisible(help_window)) Win32PlaceBesideMainWindow(help_window);
  ShowWindow(help_window, SW_SHOWNORMAL);
  SetForegroundWindow(help_window);
  SetFocus(TextOf(help_window));
}
