// Shared by the two programs the start-up benchmark runs (the editor and a bare Qt window):
// once the first paint of the watched widget has finished, the program prints the monotonic
// clock in nanoseconds on stdout and quits. Nothing else in either program changes.
#pragma once

// Call before the QApplication is created; `widget_class` is the class name whose first paint
// counts (the client area).
void InstallFirstPaintProbe(const char* widget_class);
