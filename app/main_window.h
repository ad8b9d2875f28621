// The main window's message handler as a plain function: the window system turns its events
// into these messages and the handler decides what they do.
#pragma once

#include <cstdint>

#include "app/display_commands.h"
#include "render/surface.h"

enum WindowMessage {
  kWindowCreate,           // the window exists; nothing has been shown yet
  kWindowSize,             // the client area has a new size
  kWindowPaint,            // draw the whole client area on the surface
  kWindowClose,            // the user asks to close the window
  kWindowQueryEndSession,  // the session is ending: may it?
  kWindowDestroy,          // the window is going away
  kWindowCommand,          // a menu command
  kMouseMove,
  kLeftButtonDown,
  kLeftButtonUp,
  kLeftButtonDoubleClick,
  kRightButtonDown,
  kRightButtonUp,
  kRightButtonDoubleClick,
  kMiddleButtonDown,  // the middle button pans the view
  kMiddleButtonUp,
  kMouseWheel,  // a turn of the wheel over the client area
  kKeyDown,     // a key pressed while the main window has the keyboard
};

struct WindowEvent {
  WindowMessage message;
  WindowHandle window = nullptr;      // create: the new window
  uint16_t width = 0, height = 0;     // size: the client area, as the size message holds it
  DrawingSurface* surface = nullptr;  // paint
  ClientRect client = {0, 0, 0, 0};   // paint: the whole client area
  int command = 0;                    // command: the whole command number
  int16_t x = 0, y = 0;               // mouse: client position, negative left of or above it
  int left_button_down = 0;           // mouse move: the left button is held
  int middle_button_down = 0;         // mouse move: the middle button is held
  int32_t wheel_delta = 0;            // wheel: 120 a notch, positive away from the user
  int key = 0;                        // key: the key's code (resources/templates.h)
  int modifiers = 0;                  // key, wheel and mouse: Shift and Ctrl held
  int may_ask = 1;                    // end-of-session query: the user may be asked
};

// What a message the handler does not take is given: the window system's default handling.
constexpr int kDefaultHandling = -1;

// The main window, recorded at its creation; the Display operations are given it.
extern WindowHandle main_window;

// Returns 0 for the messages it handles, except the end-of-session query: 1 allows the session
// to end, 0 refuses (without may_ask, it allows only what needs no question: an unchanged
// document). Unknown commands, and keys the editor does not take, return kDefaultHandling.
int MainWindowProc(const WindowEvent& event);
