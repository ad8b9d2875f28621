// The modeless Performance window on Windows: made once with CreateDialogIndirectParamA from its
// template, hidden and shown again; the core reaches its controls through the dialogs' control
// services (app/window/open_dialogs.h). The message loop gives it its keyboard through
// IsDialogMessageA, after turning the main window's shortcut keys into the main window's
// commands, so that they work while it has the focus. Its panel is a window class of our own
// that the core paints through a GDI surface.
#include "platform/win32/win32_performance_window.h"

#include <windows.h>

#include <vector>

#include "app/editing/keyboard_editing.h"
#include "app/window/open_dialogs.h"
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
// The window's record for the core, from its making.
OpenDialog performance_dialog;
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
      performance_dialog.window = window;
      SetModelessDialog(&performance_dialog);
      NameDialogBoxes(window, *performance_made_from);
      return TellDialog(&performance_dialog, kDialogInitialise);
    case WM_COMMAND:
      TellDialog(&performance_dialog, kDialogCommand, LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case WM_CLOSE:  // the caption's close button
      TellDialog(&performance_dialog, kDialogCommand, kIdCancel, kNotifyClicked);
      return TRUE;
    case WM_DESTROY:
      performance_window = nullptr;
      SetModelessDialog(nullptr);
      return TRUE;
    default:
      return FALSE;
  }
}

int Modifiers() {
  // A negative state has its high bit set: the key was down as of the message being handled.
  return (GetKeyState(VK_SHIFT) < 0 ? kModifierShift : 0) |
         (GetKeyState(VK_CONTROL) < 0 ? kModifierControl : 0);
}

}  // namespace

int Win32TranslatePerformanceMessage(MSG* message) {
  if (!performance_window || !IsWindowVisible(performance_window)) return 0;
  if (message->hwnd != performance_window && !IsChild(performance_window, message->hwnd)) {
    return 0;
  }
  // Tested before IsDialogMessageA, which would otherwise take keys for the dialog's own use. Alt
  // combinations come as WM_SYSKEYDOWN and skip this.
  if (message->message == WM_KEYDOWN) {
    const int command = FindAcceleratorCommand(int(message->wParam), Modifiers());
    if (command != 0 && Win32MainWindow()) {
      SendMessageA(Win32MainWindow(), WM_COMMAND, WPARAM(command), 0);
      return 1;
    }
  }
  // IsDialogMessageA dispatches what it accepts, so 1 keeps the loop from dispatching it twice.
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
    performance_dialog = OpenDialog{handler};
    panel_painter = paint;
    performance_made_from = &dialog;
    const std::vector<WORD> layout = BuildDialogTemplate(dialog, WidenToFitTexts(dialog));
    Win32UseCommonControls();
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
  // The main window made active before the hide, while this one still has the keys: a window
  // manager told only after the active window has gone keeps the keys nowhere.
  if (Win32MainWindow()) SetActiveWindow(Win32MainWindow());
  ShowWindow(performance_window, SW_HIDE);
}

int PlatformIsPerformanceWindowShown() {
  return performance_window && IsWindowVisible(performance_window) ? 1 : 0;
}

void PlatformRepaintPerformancePanel() {
  if (!PlatformIsPerformanceWindowShown()) return;
  // The panel is found by class, not by a control id, among the direct children; RDW_UPDATENOW
  // paints it before this returns.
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
