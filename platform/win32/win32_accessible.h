// The main window's client area as MSAA (and screen readers through it) sees it: the standard
// client object, with the name and the description the core gives the plan view.
#pragma once

#include <windows.h>

// WM_GETOBJECT: for OBJID_CLIENT, the client object with the plan view's texts; 0 (let the
// default answer) for any other object.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wparam, LPARAM lparam);
