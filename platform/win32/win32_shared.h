// What the pieces of the Windows layer share: the program's instance, its show command and
// the main window (kept in win32_shared.cpp, so that every window of the layer can reach them
// without reaching into another's file).
#pragma once

#include <windows.h>

#include <string>

// Set by WinMain before the core starts.
extern HINSTANCE win32_instance;
extern int win32_show_command;

// The main window while it exists; null before it is created and once it is destroyed.
HWND Win32MainWindow();
// The main window's procedure keeps it at its creation, and null at its destruction.
void Win32KeepMainWindow(HWND window);

// The device pixels per logical pixel of the window's monitor (its DPI over 96; the system's for
// no window): the scale the plan view is drawn at (render/device_scale.h).
double Win32WindowScale(HWND window);
// The logical client size that covers `device` pixels at the scale.
int32_t Win32LogicalCover(int32_t device, double scale);

// The manifest asks for Common Controls 6: its themed buttons, edits and lists are registered
// by the first call, before the first dialog, message box or control is made (not at start: the
// main window has none).
void Win32UseCommonControls();

// The window a message box belongs to: the dialog running now, else the main window.
HWND Win32ModalOwner();

// When a modal dialog or box has ended: the window under it, the dialog it came from or else the
// main window, is activated again, as a window manager would (Wine without one leaves it be).
void Win32ActivateOwnerAfterModal();

// The menu of a template: popups, items with their mnemonics and check marks, separators.
struct MenuTemplate;
// Built afresh, the menu keeps what the core set since: note each change here.
HMENU BuildMenu(const MenuTemplate& menu);
void Win32NoteMenuCheck(int command, int checked);
void Win32NoteMenuEnabled(int command, int enabled);
void Win32NoteMenuText(int command, const char* text);
// Hides or shows an item (or a separator with a command number) of the window's menu.
void Win32ShowMenuItem(HWND window, int command, int shown);

// A UTF-8 text of the core's (templates, help) in the wide form windows show.
std::wstring ToWide(const char* utf8);
