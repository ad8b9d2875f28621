// A window that goes with the main window (the Performance window, the help), placed beside
// it within the work area of the monitor that holds it, as the core decides.
#pragma once

#include <windows.h>

// Moves the top-level `window` (its outer frame, at its size now) where the core places it.
void Win32PlaceBesideMainWindow(HWND window);
