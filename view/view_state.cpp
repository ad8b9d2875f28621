#include "view/view_state.h"

#include "boundary/window_services.h"
#include "model/numeric.h"

ViewState view_state = kInitialViewState;
DisplayOptions display_options = kInitialDisplayOptions;

void UpdateLayout(int32_t width, int32_t height) {
  view_state.panel_right = width - 6;
  view_state.plan_bottom = height - 30;
  view_state.status_top = height - 30;
  view_state.status_bottom = height - 6;
  view_state.plan_width = width - 12;
  view_state.plan_height = height - 36;
  view_state.x_centre = (view_state.plan_width * 6) / 10;
  view_state.y_centre = (view_state.plan_height * 4) / 10;
}

// The integer parts are summed first, the zoom applied in double precision, then truncated.
int32_t ModelToScreenX(int32_t x) {
  const double base = double(int64_t{view_state.pan_x} + view_state.x_centre);
  return TruncateToInt32(base + x * double(view_state.zoom));
}

int32_t ModelToScreenY(int32_t y) {
  const double base = double(int64_t{view_state.pan_y} + view_state.y_centre);
  return TruncateToInt32(base + y * double(view_state.zoom));
}

int32_t ScreenToModelX(int32_t sx) {
  const double offset = double(int64_t{sx} - view_state.pan_x - view_state.x_centre);
  return TruncateToInt32(offset / double(view_state.zoom));
}

int32_t ScreenToModelY(int32_t sy) {
  const double offset = double(int64_t{sy} - view_state.pan_y - view_state.y_centre);
  return TruncateToInt32(offset / double(view_state.zoom));
}

// The pan moves the model, not the panels and texts around it: the layout stays where the
// window's size puts it.
int32_t LayoutToScreenX(int32_t v) {
  return v;
}
int32_t LayoutToScreenY(int32_t v) {
  return v;
}

OutlineBounds CurrentOutlineBounds() {
  return {view_state.x_centre, view_state.plan_width};
}

void RequestRepaint() {
  PlatformRepaintNow();
}
