// The Display menu's Blueprint submenu and the blueprint's mouse editing: loading a picture,
// showing or hiding it, its opacity, Set Scale (two clicks on the drawing and their real
// distance), Shift+left drag to move it, and removing it. Every change marks the document
// changed. The presses of Set Scale and of a Shift+left drag never pick or drag a point.
#pragma once

#include "app/window/window_event.h"

// The submenu's commands; Taken::kYes when the command was one of them.
Taken HandleBlueprintCommand(int command);

void LoadBlueprint();
// Loads the picture at path as the blueprint, as Load Blueprint does once it is chosen (a dropped
// picture); one that cannot be read is reported and changes nothing.
void LoadBlueprintFrom(const char* path);
void ToggleShowBlueprint();
void SetBlueprintOpacity(int percent);
// Waits for two clicks on the drawing, then asks their real distance in the current units.
void StartSetBlueprintScale();
void RemoveBlueprint();

// A mouse message the blueprint takes: every press while Set Scale waits for a click (a right
// press cancels it), and a Shift+left press, its moves and release while there is a picture to
// move. When taken, the outline sees nothing of it.
Taken HandleBlueprintMouse(const WindowEvent& event);
// Escape cancels Set Scale.
Taken HandleBlueprintKey(int key);
