// Keys on the main window: the shortcut keys and the plan view's keys run their commands, the
// arrow keys place the selected point by whole model units.
#pragma once

#include <cstdint>

#include "app/window/window_event.h"

// A key pressed with the modifiers held (resources/templates.h). Taken::kNo leaves it to the
// window system's default handling. While a point is dragged no key does anything: the drag
// ends first.
Taken HandleKeyDown(int key, int modifiers);

struct AcceleratorTable;
// The command a table gives the key with exactly these modifiers; 0 for none.
int FindKeyCommand(const AcceleratorTable& table, int key, int modifiers);
// The same in the shortcut keys' table, which the Performance window shares.
int FindAcceleratorCommand(int key, int modifiers);

// Moves the selected point (the handle shown red) by (dx, dy) model units, then applies the
// outline rules as a release does and repaints. Consecutive moves of one point are one undo
// step.
void MoveSelectedPoint(int32_t dx, int32_t dy);
