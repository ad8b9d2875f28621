// The menu commands of "MENU_1" (resources/shell_resources.h, view/view_state.h).
#pragma once

#include "app/window/window_event.h"

// Carries out the command; Taken::kNo when it is none of the menu's (the window system's
// default handling then applies).
Taken HandleCommand(int command);

// Exit: asks about unsaved changes, then ends the message loop with exit code 0 without
// destroying the window first.
void ExitEditor();
