#include "view/view_state.h"

#include "boundary/window_services.h"
#include "model/numeric.h"

ViewState view_state = kInitialViewState;
DisplayOptions display_options = kInitialDisplayOptions;

namespace {

// Pixels between the panels and the client area's right and bottom edges.
constexpr int32_t kLayoutMargin = 6;
// The status strip under the plan panel, in pixels.
constexpr int32_t kStatusStripHeight = 24;
// The origin stands 6/10 of the plan panel's width across and 4/10 of its height down.
constexpr int32_t kOriginTenthsAcross = 6;
constexpr int32_t kOriginTenthsDown = 4;

}  // namespace

void UpdateLayout(int32_t width, int32_t height) {
  view_state.panel_right = width - kLayoutMargin;
  view_state.plan_bottom = height - kLayoutMargin - kStatusStripHeight;
  view_state.status_top = view_state.plan_bottom;
  view_state.status_bottom = height - kLayoutMargin;
  view_state.plan_width = width - 2 * kLayoutMargin;
  view_state.plan_height = height - 2 * kLayoutMargin - kStatusStripHeight;
  PlaceOriginByLayout();
}

void PlaceOriginByLayout() {
  view_state.x_centre = (view_state.plan_width * kOriginTenthsAcross) / 10;
  view_state.y_centre = (view_state.plan_height * kOriginTenthsDown) / 10;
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
