/*
 * Holds the shared owner pointer, which the main window's code sets and clears.
 */
#include "platform/qt/qt_main_window_ref.h"

QWidget* qt_main_window = nullptr;
