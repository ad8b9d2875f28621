// The menu commands of "MENU_1" (resources/shell_resources.h, view/view_state.h).
#pragma once

// Carries out the command; returns 1 when it is one of the menu's, 0 otherwise (the window
// system's default handling then applies).
int HandleCommand(int command);

// Exit: asks about unsaved changes, then ends the message loop with exit code 0 without
// destroying the window first.
void ExitEditor();
