// The outline's points chosen and placed by keyboard: Tab and Shift+Tab step the selection,
// Edit > Point... (Enter) types the selected point's place.
#pragma once

#include <cstdint>

#include "app/window/window_event.h"

// The point commands (next, previous, Point...); every other command goes on to HandleCommand.
// Says whether the command was taken.
Taken HandleEditingCommand(int command);

// Selects the next (step 1) or previous (-1) of the points the user can move, 0..18 in the
// status strip's numbering, wrapping at the ends, and repaints as a click on it does.
void StepSelectedPoint(int step);

// Edit > Point...: the dialog for the selected point; OK places it there.
void EditSelectedPointPlace();

// Puts point n (0..18) at (x, y) and applies the outline rules as a release does; marks the
// document changed and records one undo step (joined to the last with the same run, see
// RecordEdit), then repaints.
void PlacePoint(int n, int32_t x, int32_t y, int run);
