// The modeless Performance window on Windows: made once with CreateDialogIndirectParamA from its
// template, hidden and shown again. The message loop gives it its keyboard through
// IsDialogMessageA, after turning the main window's shortcut keys into the main window's
// commands, so that they work while it has the focus. Its panel is a window class of our own
// that the core paints through a GDI surface.
#include "platform/win32/win32_performance_window.h"

#include <windows.h>

#include <vector>

#include "app/editing/keyboard_editing.h"
#include "boundary/window_services.h"
#include "platform/win32/gdi_surface.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/win32_box_names.h"
#include "platform/win32/win32_dialog_template.h"
#include "platform/win32/win32_shared.h"
#include "platform/win32/win32_text_font.h"
#include "platform/win32/win32_window_placement.h"
#include "render/device_scale.h"
#include "resources/shell_resources.h"
#include "resources/templates.h"

namespace {

HWND performance_window = nullptr;
DialogHandler performance_handler = nullptr;
PanelPainter panel_painter = nullptr;
const DialogTemplate* performance_made_from = nullptr;
AccessibleTexts panel_texts;  // what a screen reader reads of the panel

static_assert(kNotifySelectionChange == CBN_SELCHANGE && kNotifyEditChange == EN_CHANGE);

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETOBJECT) {
    if (const LRESULT answer = AnswerAccessibleObject(window, wparam, lparam, panel_texts)) {
      return answer;
    }
  }
  if (message != WM_PAINT) return DefWindowProcA(window, message, wparam, lparam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  if (panel_painter) {
    GdiSurface gdi;
    DeviceScaledSurface scaled;  // drawn in logical pixels, at the monitor's scale
    const double scale = Win32WindowScale(window);
    DrawingSurface* surface = ScaleSurface(&scaled, GdiSurfaceBegin(&gdi, dc, Win32TextFont(window)), scale);
    panel_painter(surface, ClientRect{0, 0, Win32LogicalCover(client.right, scale),
                                      Win32LogicalCover(client.bottom, scale)});
    GdiSurfaceEnd(&gdi);
  }
  EndPaint(window, &paint);
  return 0;
}

// Whether the panel's window class is registered: once a process, kept as Windows keeps it.
bool panel_class_registered = false;

void RegisterPanelClass() {
  if (panel_class_registered) return;
  WNDCLASSA panel = {};
  panel.lpfnWndProc = PanelProc;
  panel.hInstance = win32_instance;
  panel.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  panel.lpszClassName = kWin32PanelClass;
  panel_class_registered = RegisterClassA(&panel) != 0;
}

INT_PTR CALLBACK PerformanceProc(HWND window, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      performance_window = window;
      NameDialogBoxes(window, *performance_made_from);
      return performance_handler(kDialogInitialise, 0, 0);
    case WM_COMMAND:
      performance_handler(kDialogCommand, LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case WM_CLOSE:  // the caption's close button
      performance_handler(kDialogCommand, kIdCancel, kNotifyClicked);
      return TRUE;
    case WM_DESTROY:
      performance_window = nullptr;
      return TRUE;
    default:
      return FALSE;
  }
}

HWND Control(int control) {
  return performance_window ? GetDlgItem(performance_window, control) : nullptr;
}

int Modifiers() {
  return (GetKeyState(VK_SHIFT) < 0 ? kModifierShift : 0) |
         (GetKeyState(VK_CONTROL) < 0 ? kModifierControl : 0);
}

}  // namespace

int Win32TranslatePerformanceMessage(MSG* message) {
  if (!performance_window || !IsWindowVisible(performance_window)) return 0;
  if (message->hwnd != performance_window && !IsChild(performance_window, message->hwnd)) {
    return 0;
  }
  if (message->message == WM_KEYDOWN) {
    const int command = FindAcceleratorCommand(int(message->wParam), Modifiers());
    if (command != 0 && Win32MainWindow()) {
      SendMessageA(Win32MainWindow(), WM_COMMAND, WPARAM(command), 0);
      return 1;
    }
  }
  return IsDialogMessageA(performance_window, message) ? 1 : 0;
}

HWND Win32PerformanceWindow() {
  return performance_window;
}

// --- the platform boundary ---

void PlatformShowPerformanceWindow(const DialogTemplate& dialog, DialogHandler handler,
                                   PanelPainter paint) {
  if (!performance_window) {
    RegisterPanelClass();
    performance_handler = handler;
    panel_painter = paint;
    performance_made_from = &dialog;
    const std::vector<WORD> layout = BuildDialogTemplate(dialog, WidenToFitTexts(dialog));
    CreateDialogIndirectParamA(win32_instance, reinterpret_cast<LPCDLGTEMPLATEA>(layout.data()),
                               Win32MainWindow(), PerformanceProc, 0);
    if (!performance_window) return;
  }
  if (!IsWindowVisible(performance_window)) {
    Win32PlaceBesideMainWindow(performance_window);
    ShowWindow(performance_window, SW_SHOW);
  }
  SetActiveWindow(performance_window);
}

void PlatformHidePerformanceWindow() {
  if (!performance_window || !IsWindowVisible(performance_window)) return;
  ShowWindow(performance_window, SW_HIDE);
  if (Win32MainWindow()) SetActiveWindow(Win32MainWindow());
}

int PlatformIsPerformanceWindowShown() {
  return performance_window && IsWindowVisible(performance_window) ? 1 : 0;
}

void PlatformRepaintPerformancePanel() {
  if (!PlatformIsPerformanceWindowShown()) return;
  for (HWND child = GetWindow(performance_window, GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char name[32];
    if (GetClassNameA(child, name, sizeof name) && lstrcmpA(name, kWin32PanelClass) == 0) {
      RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
  }
}

void PlatformDescribePerformancePanel(const char* name, const char* description) {
  HWND panel = performance_window ? GetDlgItem(performance_window, kIdPerformancePanel) : nullptr;
  DescribeWindow(panel, &panel_texts, name, description);
}

void PlatformSetPerformanceText(int control, const char* text) {
  if (performance_window) SetDlgItemTextA(performance_window, control, text);
}

int PlatformGetPerformanceText(int control, char* buffer, int size) {
  if (size <= 0) return 0;
  buffer[0] = '\0';
  if (!performance_window) return 0;
  return int(GetDlgItemTextA(performance_window, control, buffer, size));
}

// A control greyed while it has the focus (Apply, once it has applied) hands it on to the
// next tab stop first, as Qt does: a window without a focus would lose the keys that follow.
void PlatformEnablePerformanceControl(int control, int enabled) {
  HWND window = Control(control);
  if (!window) return;
  if (!enabled && GetFocus() == window) {
    SendMessageA(performance_window, WM_NEXTDLGCTL, 0, FALSE);
  }
  EnableWindow(window, enabled ? TRUE : FALSE);
}

void PlatformAddPerformanceChoice(int control, const char* text) {
  if (HWND list = Control(control)) SendMessageA(list, CB_ADDSTRING, 0, LPARAM(text));
}

void PlatformSetPerformanceChoice(int control, int index) {
  if (HWND list = Control(control)) SendMessageA(list, CB_SETCURSEL, WPARAM(index), 0);
}

int PlatformGetPerformanceChoice(int control) {
  HWND list = Control(control);
  if (!list) return -1;
  const LRESULT chosen = SendMessageA(list, CB_GETCURSEL, 0, 0);
  return chosen == CB_ERR ? -1 : int(chosen);
}
