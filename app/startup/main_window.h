// The main window's message handler as a plain function: the window system turns its events
// into messages (app/window/window_event.h), and the handler hands each to the room that
// takes it.
#pragma once

#include "app/window/window_event.h"

// kHandled for the messages it handles, except the end-of-session query: kSessionMayEnd or
// kSessionMustNotEnd (without may_ask, it lets end only what needs no question: an unchanged
// document). Unknown commands, and keys the editor does not take, give kDefaultHandling.
MessageResult MainWindowProc(const WindowEvent& event);
