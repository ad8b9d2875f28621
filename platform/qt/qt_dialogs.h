// Modal dialogs built from their templates (resources/), driven by the core's dialog handlers.
// The platform functions themselves are declared in boundary/window_services.h; these are for tests that
// act on the real widgets while a dialog runs (from a single-shot timer, say).
#pragma once

class QDialog;
class QWidget;

// When a modal dialog or box has ended: the window under it, the dialog it came from or else the
// main window, is activated and takes the keyboard focus again, as a window manager would (on a
// bare X server nothing else gives it back).
void QtActivateOwnerAfterModal();

// The window a message box belongs to: the dialog running now, else the main window. The box is
// modal to it and stays above it.
QWidget* QtModalOwner();

// The dialog running now (the innermost one when dialogs nest), or null.
QDialog* QtActiveDialog();

// The control with the given id in the running dialog, or null. Every control with an id is
// also named "control_<id>".
QWidget* QtDialogControl(int control);

