// The windows that the core draws, as MSAA (and screen readers through it) sees them: the
// standard client object, with the name and the description the core gives: the main window's
// plan view and the Performance window's panel.
#pragma once

#include <windows.h>

#include <string>

// A drawn window's texts as the core last gave them, in UTF-16 for MSAA; empty until then.
struct AccessibleTexts {
  std::wstring name;
  std::wstring description;
};

// WM_GETOBJECT: for OBJID_CLIENT, the client object with these texts; 0 (let the default
// answer) for any other object.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wparam, LPARAM lparam,
                               const AccessibleTexts& texts);

// Sets the texts from UTF-8.
void DescribeTexts(AccessibleTexts* texts, const char* name, const char* description);

// Keeps the texts (UTF-8) and raises EVENT_OBJECT_DESCRIPTIONCHANGE on the window's client
// (none while window is null).
void DescribeWindow(HWND window, AccessibleTexts* texts, const char* name, const char* description);

// The main window's plan view's texts.
extern AccessibleTexts plan_view_texts;
