// The Performance window (Display > Performance, F2): the two estimates, what moves them and a
// target to reach, beside the main window. Its picture is worked out from the records as they
// are at every paint of the main view and every move of a point drag; a target found is set
// with Apply as one edit.
#pragma once

#include "render/surface.h"

// The command: shows the window, or hides it when it is shown; the menu item's check follows.
void TogglePerformanceWindow();
// Paints the window's picture again from the records, when it is shown.
void RefreshPerformanceWindow();

// The window's handler and its panel's painter, as the platform calls them.
int HandlePerformanceWindow(int event, int control, int notification);
void PaintPerformancePanel(DrawingSurface* surface, const ClientRect& area);

// The window's own record as the program starts: dry weight chosen, nothing found.
void ForgetPerformanceWindow();

// Sets the parameter to the value last found (one undo step when the model changes), with the
// parameter dialogs' rules after it, and repaints. Returns 0 when nothing was found to apply.
int ApplyPerformanceTarget();
