// What the X server itself says of the program's windows, for the tests on a real X server.
#pragma once

#include <xcb/xcb.h>

#include <QRect>

// The outermost window around the client: the window manager's frame, or the client itself
// when nothing frames it. In root coordinates.
QRect OutermostWindow(xcb_window_t window);

// The window the X server sends the keys to.
xcb_window_t InputFocus();

// Where the window's outermost window stands among the root's children, bottom first; -1 when
// it is not there.
int StackingPlace(xcb_window_t window);
