// The Performance window's part that the message loop and the dialog templates need.
#pragma once

#include <windows.h>

// The window class of a template's panel control.
constexpr char kWin32PanelClass[] = "KvnPanel";

// A message for the Performance window or one of its controls: the main window's shortcut keys
// become its commands, and the rest go through IsDialogMessageA. Returns 1 when the message was
// handled so, 0 when the loop is to translate and dispatch it as usual.
int Win32TranslatePerformanceMessage(MSG* message);

// The window once made, else null (for tests).
HWND Win32PerformanceWindow();
