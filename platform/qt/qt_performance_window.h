// The Performance window on Qt: a modeless QDialog built from its template beside the main
// window. The platform functions are declared in boundary/window_services.h; this is for tests.
#pragma once

class QDialog;
class QWidget;

// The window once it has been made (shown or hidden), else null.
QDialog* QtPerformanceWindow();
// Its control with the id, or null.
QWidget* QtPerformanceControl(int control);
