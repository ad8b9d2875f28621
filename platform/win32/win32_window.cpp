// The main window on Windows: a window class of the core's name, the window centred where the
// core puts it, and its messages turned into the core's window events for MainWindowProc.
#include "platform/win32/win32_shared.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstdio>

#include "app/startup/main_window.h"
#include "boundary/window_services.h"
#include "platform/win32/gdi_surface.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/win32_performance_window.h"
#include "platform/win32/win32_text_font.h"
#include "render/device_scale.h"
#include "render/minimum_size.h"
#include "resources/templates.h"

namespace {

const char* class_name = nullptr;

int HeldModifiers(WPARAM key_state) {
  return ((key_state & MK_SHIFT) ? kModifierShift : 0) |
         ((key_state & MK_CONTROL) ? kModifierControl : 0);
}

// The logical pixel whose device pixels (render/device_scale.h) hold the device pixel, so that
// a click lands on what it is seen on.
int16_t Logical(int device, HWND window) {
  return int16_t(LogicalPosition(device, Win32WindowScale(window)));
}

WindowEvent MouseEvent(HWND window, WindowMessage message, WPARAM wparam, LPARAM lparam) {
  WindowEvent e{message};
  // Signed 16-bit positions: left of or above the client area they are negative.
  e.x = Logical(int16_t(LOWORD(lparam)), window);
  e.y = Logical(int16_t(HIWORD(lparam)), window);
  e.left_button_down = (wparam & MK_LBUTTON) ? 1 : 0;
  e.modifiers = HeldModifiers(wparam);
  e.middle_button_down = (wparam & MK_MBUTTON) ? 1 : 0;
  return e;
}

// The wheel's position comes in screen coordinates. A tilt to the right (WM_MOUSEHWHEEL,
// positive) looks further right, so the model moves left: a Shift+wheel turn toward the user.
WindowEvent WheelEvent(HWND window, WPARAM wparam, LPARAM lparam, bool horizontal) {
  WindowEvent e{kMouseWheel};
  POINT at = {int16_t(LOWORD(lparam)), int16_t(HIWORD(lparam))};
  ScreenToClient(window, &at);
  e.x = Logical(int(at.x), window);
  e.y = Logical(int(at.y), window);
  e.modifiers = HeldModifiers(GET_KEYSTATE_WPARAM(wparam));
  e.wheel_delta = GET_WHEEL_DELTA_WPARAM(wparam);
  if (horizontal) {
    e.wheel_delta = -e.wheel_delta;
    e.modifiers |= kModifierShift;
  }
  return e;
}

// Virtual-key codes are the core's key codes.
WindowEvent KeyEvent(WPARAM wparam) {
  WindowEvent e{kKeyDown};
  e.key = int(wparam);
  e.modifiers = (GetKeyState(VK_SHIFT) < 0 ? kModifierShift : 0) |
                (GetKeyState(VK_CONTROL) < 0 ? kModifierControl : 0);
  return e;
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  GdiSurface gdi;
  WindowEvent e{kWindowPaint};
  e.surface = GdiSurfaceBegin(&gdi, dc, Win32TextFont(window));
  e.device_scale = Win32WindowScale(window);
  e.client = {0, 0, Win32LogicalCover(client.right, e.device_scale),
              Win32LogicalCover(client.bottom, e.device_scale)};
  MainWindowProc(e);
  GdiSurfaceEnd(&gdi);
  EndPaint(window, &paint);
}

// The client area's new size in device pixels, as the logical size the core lays out.
WindowEvent SizeEvent(HWND window, int device_width, int device_height) {
  WindowEvent e{kWindowSize};
  const double scale = Win32WindowScale(window);
  e.width = uint16_t(Win32LogicalCover(device_width, scale));
  e.height = uint16_t(Win32LogicalCover(device_height, scale));
  return e;
}

// The core's answer as the window procedure returns it: 0 for a message handled, TRUE or FALSE
// to the end-session query.
LRESULT Answered(MessageResult result) {
  return result == MessageResult::kSessionMayEnd ? TRUE : 0;
}

// What the core does not handle takes the window system's default handling.
LRESULT Routed(HWND window, UINT message, WPARAM wparam, LPARAM lparam, const WindowEvent& e) {
  const MessageResult result = MainWindowProc(e);
  if (result == MessageResult::kDefaultHandling) {
    return DefWindowProcA(window, message, wparam, lparam);
  }
  return Answered(result);
}

// The messages of the mouse and the event each one becomes.
struct MouseRoute {
  UINT message;
  WindowMessage event;
};

constexpr MouseRoute kMouseRoutes[] = {
    {WM_MOUSEMOVE, kMouseMove},
    {WM_LBUTTONDOWN, kLeftButtonDown},
    {WM_LBUTTONUP, kLeftButtonUp},
    {WM_LBUTTONDBLCLK, kLeftButtonDoubleClick},
    {WM_RBUTTONDOWN, kRightButtonDown},
    {WM_RBUTTONUP, kRightButtonUp},
    {WM_RBUTTONDBLCLK, kRightButtonDoubleClick},
    {WM_MBUTTONDOWN, kMiddleButtonDown},
    {WM_MBUTTONUP, kMiddleButtonUp},
};

// The frame's smallest size is the one around the client area below which the status texts
// would overlap.
void KeepMinimumClientSize(HWND window, MINMAXINFO* limits) {
  const ClientSize least = MinimumClientSize();
  const double scale = Win32WindowScale(window);
  RECT frame = {0, 0, DeviceLength(least.width, scale), DeviceLength(least.height, scale)};
  AdjustWindowRectEx(&frame, DWORD(GetWindowLongA(window, GWL_STYLE)), TRUE,
                     DWORD(GetWindowLongA(window, GWL_EXSTYLE)));
  limits->ptMinTrackSize.x = frame.right - frame.left;
  limits->ptMinTrackSize.y = frame.bottom - frame.top;
}

// The first file of a drop; the core decides what it does.
void DropFile(HDROP drop) {
  char path[MAX_PATH * 4] = "";
  const UINT length = DragQueryFileA(drop, 0, path, sizeof path);
  DragFinish(drop);
  if (length == 0 || length >= sizeof path) return;
  WindowEvent e{kFileDropped};
  e.path = path;
  MainWindowProc(e);
}

LRESULT CALLBACK EditorWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  for (const MouseRoute& route : kMouseRoutes) {
    if (route.message != message) continue;
    return Answered(MainWindowProc(MouseEvent(window, route.event, wparam, lparam)));
  }
  WindowEvent e{kWindowCreate};
  switch (message) {
    case WM_CREATE:
      Win32KeepMainWindow(window);
      return Answered(MainWindowProc(e));
    case WM_DROPFILES:
      DropFile(reinterpret_cast<HDROP>(wparam));
      return 0;
    case WM_GETMINMAXINFO:
      KeepMinimumClientSize(window, reinterpret_cast<MINMAXINFO*>(lparam));
      return 0;
    case WM_SIZE:
      return Answered(MainWindowProc(SizeEvent(window, LOWORD(lparam), HIWORD(lparam))));
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: its texts in the font of that DPI, the size
      // Windows suggests for it, painted anew.
      Win32NoteWindowDpi(window, HIWORD(wparam));
      const RECT* r = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      // The same device size is another logical one at the new scale.
      RECT client;
      GetClientRect(window, &client);
      MainWindowProc(SizeEvent(window, int(client.right), int(client.bottom)));
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    }
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_CLOSE:
      return Answered(MainWindowProc(WindowEvent{kWindowClose}));
    case WM_QUERYENDSESSION:
      return Answered(MainWindowProc(WindowEvent{kWindowQueryEndSession}));
    case WM_DESTROY:
      Win32KeepMainWindow(nullptr);
      Win32ForgetWindowDpi(window);
      return Answered(MainWindowProc(WindowEvent{kWindowDestroy}));
    case WM_COMMAND:
      e.message = kWindowCommand;
      e.command = int(wparam);
      return Routed(window, message, wparam, lparam, e);
    case WM_KEYDOWN:
      return Routed(window, message, wparam, lparam, KeyEvent(wparam));
    case WM_TIMER:
      KillTimer(window, wparam);  // the core's timers run out once
      e.message = kTimer;
      e.timer = int(wparam);
      return Answered(MainWindowProc(e));
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerAccessibleObject(window, wparam, lparam, plan_view_texts)) {
        return answer;
      }
      return DefWindowProcA(window, message, wparam, lparam);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      MainWindowProc(WheelEvent(window, wparam, lparam, message == WM_MOUSEHWHEEL));
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

}  // namespace

// --- the main window's part of the platform boundary ---

// Why the window class could not be registered; empty while nothing failed.
static char registration_failure[96] = "";

int PlatformRegisterWindowClass(const char* name) {
  if (!win32_instance) win32_instance = GetModuleHandleA(nullptr);
  class_name = name;
  WNDCLASSA window_class = {};
  window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = EditorWindowProc;
  window_class.hInstance = win32_instance;
  // The program's icon (its first icon resource) in the caption, the taskbar and Alt+Tab.
  window_class.hIcon = LoadIconA(win32_instance, MAKEINTRESOURCEA(1));
  window_class.hCursor = LoadCursorA(nullptr, IDC_CROSS);
  window_class.hbrBackground = nullptr;  // the paint fills the whole client area itself
  window_class.lpszClassName = name;
  if (RegisterClassA(&window_class) != 0) return 1;
  std::snprintf(registration_failure, sizeof registration_failure,
                "the window class could not be registered (error %lu)", GetLastError());
  return 0;
}

const char* PlatformWindowSystemFailure() {
  return registration_failure;
}

void PlatformGetScreenSize(int32_t* width, int32_t* height) {
  *width = GetSystemMetrics(SM_CXSCREEN);
  *height = GetSystemMetrics(SM_CYSCREEN);
}

// The frame grows with the scale, as every program's does, about the same centre.
void PlatformCreateMainWindow(int32_t x, int32_t y, int32_t width, int32_t height,
                              const char* title, const MenuTemplate& menu) {
  const double scale = Win32WindowScale(nullptr);
  const int32_t scaled_width = DeviceLength(width, scale);
  const int32_t scaled_height = DeviceLength(height, scale);
  x -= (scaled_width - width) / 2;
  y -= (scaled_height - height) / 2;
  // Files may be dropped on it: the style DragAcceptFiles would set, without loading the shell
  // at start for it.
  CreateWindowExA(WS_EX_ACCEPTFILES, class_name, title, WS_OVERLAPPEDWINDOW, x, y, scaled_width,
                  scaled_height, nullptr, BuildMenu(menu), win32_instance, nullptr);
}

void PlatformShowMainWindow() {
  if (!Win32MainWindow()) return;
  ShowWindow(Win32MainWindow(), win32_show_command);
  UpdateWindow(Win32MainWindow());
}

int PlatformRunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (Win32TranslatePerformanceMessage(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return int(message.wParam);
}

void PlatformPostQuit(int exit_code) {
  PostQuitMessage(exit_code);
}

void PlatformDestroyWindow() {
  if (Win32MainWindow()) DestroyWindow(Win32MainWindow());
}

void PlatformSetWindowTitle(const char* title) {
  if (Win32MainWindow()) SetWindowTextA(Win32MainWindow(), title);
}

// Paints before it returns, as the core's repaint request wants.
void PlatformRepaintNow() {
  if (Win32MainWindow())
    RedrawWindow(Win32MainWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// In the font the window's texts are drawn in, at its DPI.
void PlatformMeasureText(const char* text, int length, int32_t* width, int32_t* height) {
  HDC dc = GetDC(Win32MainWindow());
  const HGDIOBJ before = SelectObject(dc, Win32TextFont(Win32MainWindow()));
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text, length, &size);
  SelectObject(dc, before);
  ReleaseDC(Win32MainWindow(), dc);
  // The font is the monitor's size; the core lays its texts out in logical pixels.
  const double scale = Win32WindowScale(Win32MainWindow());
  *width = Win32LogicalCover(size.cx, scale);
  *height = Win32LogicalCover(size.cy, scale);
}

namespace {

// The menu bar shows its own items alone: a change to an item of one of its menus is seen when
// that menu opens. Drawing the bar again changes the window's frame, which costs Wine two
// milliseconds and more (a dozen items are greyed as the window is made).
void RedrawMenuBarFor(int command) {
  HMENU bar = GetMenu(Win32MainWindow());
  const int count = GetMenuItemCount(bar);
  for (int i = 0; i < count; ++i) {
    if (GetMenuItemID(bar, i) == UINT(command)) {
      DrawMenuBar(Win32MainWindow());
      return;
    }
  }
}

}  // namespace

void PlatformCheckMenuItem(int command, int checked) {
  if (!Win32MainWindow()) return;
  Win32NoteMenuCheck(command, checked);
  CheckMenuItem(GetMenu(Win32MainWindow()), UINT(command),
                MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void PlatformEnableMenuItem(int command, int enabled) {
  if (!Win32MainWindow()) return;
  Win32NoteMenuEnabled(command, enabled);
  EnableMenuItem(GetMenu(Win32MainWindow()), UINT(command),
                 MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  RedrawMenuBarFor(command);
}

void PlatformSetMenuItemText(int command, const char* text) {
  if (!Win32MainWindow()) return;
  Win32NoteMenuText(command, text);
  MENUITEMINFOA item = {};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING;
  item.dwTypeData = const_cast<char*>(text);
  SetMenuItemInfoA(GetMenu(Win32MainWindow()), UINT(command), FALSE, &item);
  RedrawMenuBarFor(command);
}

void PlatformShowMenuItem(int command, int shown) {
  if (Win32MainWindow()) Win32ShowMenuItem(Win32MainWindow(), command, shown);
}

void PlatformStartTimer(int timer, uint32_t milliseconds) {
  if (Win32MainWindow()) SetTimer(Win32MainWindow(), UINT_PTR(timer), milliseconds, nullptr);
}

void PlatformStopTimer(int timer) {
  if (Win32MainWindow()) KillTimer(Win32MainWindow(), UINT_PTR(timer));
}

void PlatformCaptureMouse() {
  if (Win32MainWindow()) SetCapture(Win32MainWindow());
}

void PlatformReleaseMouse() {
  ReleaseCapture();
}

uint32_t PlatformMilliseconds() {
  return timeGetTime();
}

// --- drawing outside a paint: the drag marker and its live text go straight to the screen ---

namespace {
GdiSurface borrowed;
DeviceScaledSurface borrowed_scaled;  // the core draws in logical pixels over the device's
DrawingSurface* lent_out = nullptr;
HDC borrowed_dc = nullptr;
}  // namespace

DrawingSurface* PlatformBorrowSurface() {
  if (!Win32MainWindow() || borrowed_dc) return nullptr;
  borrowed_dc = GetDC(Win32MainWindow());
  if (!borrowed_dc) return nullptr;
  lent_out = ScaleSurface(&borrowed_scaled,
                          GdiSurfaceBegin(&borrowed, borrowed_dc, Win32TextFont(Win32MainWindow())),
                          Win32WindowScale(Win32MainWindow()));
  return lent_out;
}

void PlatformReturnSurface(DrawingSurface* surface) {
  if (!surface || surface != lent_out || !borrowed_dc) return;
  GdiSurfaceEnd(&borrowed);
  ReleaseDC(Win32MainWindow(), borrowed_dc);
  borrowed_dc = nullptr;
}
