// A window that goes with the main window (the Performance window, the help), placed beside
// it within the work area of the screen that holds it, as the core decides.
#pragma once

class QWidget;

// Moves the top-level `window` (shown or not) so that its outer frame stands where the core
// places it. Returns 1 when the frame's widths were known; 0 when they were taken as none
// (no window manager, or one that tells them only once the window is shown).
int QtPlaceBesideMainWindow(QWidget* window);

// Shows the window placed beside the main window, placed again once shown where its frame was
// not known before, and gives it the keyboard.
void QtShowBesideMainWindow(QWidget* window);
