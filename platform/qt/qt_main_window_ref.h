// The main window, for the parts of the Qt layer that need an owner for dialogs and boxes.
#pragma once

class QWidget;

// Set by the main window when it is created; null before that (and in tools without a window).
extern QWidget* qt_main_window;
