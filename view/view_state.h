// How the model is shown: the client area's layout, the zoom, the origin, the display switches,
// and the mappings between model units and client pixels.
#pragma once

#include <cstdint>

#include "model/outline.h"

struct ViewState {
  int32_t panel_left;
  int32_t plan_top;
  int32_t panel_right;
  int32_t plan_bottom;
  int32_t status_top;
  int32_t status_bottom;
  float zoom;
  int32_t plan_height;
  int32_t plan_width;
  int32_t grid_space;
  int32_t units_per_meter;
  int32_t x_centre;
  int32_t y_centre;
  int32_t pan_x;
  int32_t pan_y;
};

struct DisplayOptions {
  int32_t show_filled;
  int32_t show_vertices;
  int32_t show_grid;
  int32_t metric_units;
  int32_t show_rule_preview;  // a drag shows the outline as its release will leave it
};

// Values before the first layout; the window's first size change replaces the layout fields.
constexpr ViewState kInitialViewState = {4,   4, 304, 364, 368, 388, 1.0f, 450,
                                         450, 8, 24,  200, 150, 0,   0};
constexpr DisplayOptions kInitialDisplayOptions = {1, 1, 1, 1, 1};

extern ViewState view_state;
extern DisplayOptions display_options;

// Lays the client area of width w and height h out (32-bit arithmetic, truncating divisions).
void UpdateLayout(int32_t width, int32_t height);
// The origin where the layout puts it for the plan panel's size: the size message and every
// load place it there, whatever a file said.
void PlaceOriginByLayout();

int32_t ModelToScreenX(int32_t x);
int32_t ModelToScreenY(int32_t y);
int32_t ScreenToModelX(int32_t sx);
int32_t ScreenToModelY(int32_t sy);
// Layout positions (panel edges, texts) are client pixels as they are: the pan moves only what
// the model draws.
int32_t LayoutToScreenX(int32_t v);
int32_t LayoutToScreenY(int32_t v);

// What the outline rules need of the current layout.
OutlineBounds CurrentOutlineBounds();

// Repaints the whole client area; returns after the paint.
void RequestRepaint();
