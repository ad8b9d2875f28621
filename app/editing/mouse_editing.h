// Editing the outline with the mouse: a press picks the nearest point, a move with the left
// button held drags it (shown by an XOR marker, a live coordinate text and, while Rule Preview
// is on, the outline as the release will leave it; with Ctrl held the point lands on the grid),
// the release applies the outline rules and repaints. A double-click arms a parameter dialog that opens on
// the release that follows.
#pragma once

#include <cstdint>

#include "view/drag_state.h"

struct DrawingSurface;

// The button flag the window's mouse messages pass; the press and release make no difference
// between the two, the double-click chooses the dialog by it.
enum MouseButton { kRightButton = 0, kLeftButton = 1 };

// Client positions in pixels; left of or above the client area they are negative.
void HandleButtonDown(int32_t x, int32_t y, int button);
// Called only for moves with the left button held; with kModifierControl among the modifiers
// (resources/templates.h) the point goes to the nearest grid crossing.
void HandleDragMove(int32_t x, int32_t y, int modifiers = 0);
void HandleButtonUp(int32_t x, int32_t y, int button);
void HandleDoubleClick(int32_t x, int32_t y, int button);
// After a paint on the surface: a drag that has moved draws its marker and rule preview again,
// since the paint drew over them and each later move XORs away what it believes is shown.
void RedrawDragFeedback(DrawingSurface* surface);

// Selects the pickable point (0..18) nearest to the client position, in model units; the lowest
// index wins a tie, and nothing closer than kPickStartDistance keeps the current selection.
void PickNearestPoint(int32_t x, int32_t y);
// The distance between two model positions, truncated toward zero.
int32_t PointDistance(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// Moves the point to the client position and marks the document changed; no outline rule.
void SetPointFromScreen(int index, int32_t x, int32_t y);
// XORs the 7 x 7 square around the selected point: a second call at the same place erases it.
void DrawDragMarker(DrawingSurface* surface);
