// The main window's message handler as a plain function: the window system turns its events
// into messages (app/window/window_event.h), and the handler hands each to the room that
// takes it.
#pragma once

#include "app/window/window_event.h"

// Returns 0 for the messages it handles, except the end-of-session query: 1 allows the session
// to end, 0 refuses (without may_ask, it allows only what needs no question: an unchanged
// document). Unknown commands, and keys the editor does not take, return kDefaultHandling.
int MainWindowProc(const WindowEvent& event);
