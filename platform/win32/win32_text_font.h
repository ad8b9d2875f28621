// The font a window's texts are drawn in: the system font's face at the window's DPI, so that
// on a monitor whose DPI differs from the system's the texts are that monitor's size and not
// stretched. The window's DPI is the one its last WM_DPICHANGED said, else what Windows says of
// it (GetDpiForWindow, from Windows 10 1607), else the system's.
#pragma once

#include <windows.h>

// The window's DPI (its top-level window's, for a child).
UINT Win32WindowDpi(HWND window);
// WM_DPICHANGED: the window is now at the DPI; its texts take the font made at that size.
void Win32NoteWindowDpi(HWND window, UINT dpi);
// At the window's destruction: what it kept of its DPI goes.
void Win32ForgetWindowDpi(HWND window);
// The system's DPI, which the stock fonts are sized at.
UINT Win32SystemDpi();
// The rule: a height (or width) of the system font at the system's DPI, at another DPI,
// rounded to the nearest pixel as Windows scales its own fonts.
LONG Win32FontLengthAt(LONG system_length, UINT system_dpi, UINT dpi);
// The text font at the window's DPI, kept while the window stays at it; the layer owns it.
HFONT Win32TextFont(HWND window);
