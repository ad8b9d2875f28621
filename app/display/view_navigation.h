// Moving the view over the model: a middle-button drag and the wheel pan it, Ctrl+wheel steps
// the zoom about the cursor. The pan moves the model (the outline, the grid, the axes), never
// the panels and texts around it, and is not written to model files.
#pragma once

#include <cstdint>

struct NavigationState {
  int32_t pan_drag_active;  // the middle button is held
  int32_t last_x, last_y;   // where the cursor was at the last pan-drag step
  int32_t zoom_turn;        // wheel turns toward the next zoom step, less than a notch
  int32_t pan_turn;         // wheel turns toward the next pixel of pan, in 1/120 pixels
};

extern NavigationState navigation_state;

// A wheel notch as the window systems count it; positive turns away from the user.
constexpr int32_t kWheelNotch = 120;
// Pixels a notch of the wheel pans.
constexpr int32_t kWheelPanPixels = 40;

// Moves the model by (dx, dy) pixels on the screen; the pan stops at the 32-bit range.
void PanView(int64_t dx, int64_t dy);
// New and Open: the model back where the layout puts it.
void ResetPan();

// A middle-button drag at client positions: the model follows the cursor.
void HandleMiddleButtonDown(int32_t x, int32_t y);
void HandleMiddleButtonMove(int32_t x, int32_t y);
void HandleMiddleButtonUp();

// The wheel turned by delta (kWheelNotch a notch) with the cursor at client (x, y) and the
// modifiers held (resources/templates.h): Ctrl steps the zoom, turned away from the user
// zooming in; Shift pans horizontally; otherwise the wheel pans vertically.
void HandleWheel(int32_t x, int32_t y, int32_t delta, int modifiers);

// Sets the zoom level (1..5) as the Zoom menu does, with the pan chosen so that the model point
// under client (x, y) is drawn at the same pixel as before.
void ZoomAt(int level, int32_t x, int32_t y);

// Ctrl+= and Ctrl+-: the next zoom level up (step 1) or down (-1) of the nine, about the plan
// panel's centre, whose model point stays where it is drawn. At the end level nothing changes.
void StepZoom(int step);
// Ctrl+arrow keys: the view looks one grid step further that way, (dx, dy) each -1, 0 or 1;
// the drawing moves the other way.
void PanByGridStep(int dx, int dy);

// Pixels Zoom to Fit leaves free on every side of the plan panel.
constexpr int32_t kFitMargin = 8;
// Pans by as little as brings the model point (x, y) kFitMargin pixels inside the plan panel;
// nothing when it is there already. Only the pan changes: the caller repaints. Returns 1 when
// it panned.
int KeepInView(int32_t x, int32_t y);
// Zoom to Fit: the largest zoom level at which the drawn outline (and the blueprint, when it is
// shown) fits the plan panel with kFitMargin pixels to spare, with the pan nearest to none. When
// nothing fits at the smallest level, that level with the drawing centred in the panel.
void ZoomToFit();
// Reset View: 100 % and no pan.
void ResetView();
