// The messages the window system sends the main window, as plain records: each platform turns
// its events into these, and MainWindowProc (app/startup/main_window.h) decides what they do.
#pragma once

#include <cstdint>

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
  kTimer,       // a timer started by PlatformStartTimer has run out
  kFileDropped,  // a file was dropped on the window
};

struct WindowEvent {
  WindowMessage message;
  uint16_t width = 0, height = 0;     // size: the client area, as the size message holds it
  DrawingSurface* surface = nullptr;  // paint
  ClientRect client = {0, 0, 0, 0};   // paint: the whole client area, in logical pixels
  double device_scale = 1.0;          // paint: the surface's device pixels per logical pixel
  int command = 0;                    // command: the whole command number
  int16_t x = 0, y = 0;               // mouse: client position, negative left of or above it
  int left_button_down = 0;           // mouse move: the left button is held
  int middle_button_down = 0;         // mouse move: the middle button is held
  int32_t wheel_delta = 0;            // wheel: 120 a notch, positive away from the user
  int key = 0;                        // key: the key's code (resources/templates.h)
  int modifiers = 0;                  // key, wheel and mouse: Shift and Ctrl held
  int may_ask = 1;                    // end-of-session query: the user may be asked
  int timer = 0;                      // timer: its number
  const char* path = nullptr;         // drop: the file's full path, the file system's bytes
};

// What MainWindowProc did with a message, by name rather than by a window system's numbers
// (Win32 wants 0 for handled but TRUE to let a session end): each layer says it in its own.
enum class MessageResult {
  kHandled,
  kDefaultHandling,  // not taken: the window system's default handling applies
  kSessionMayEnd,    // the end-of-session query's two answers
  kSessionMustNotEnd,
};

// What a room says of a command, a key or a press it was offered: kNo passes it on.
enum class Taken { kNo, kYes };
