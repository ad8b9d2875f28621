#include "app/view_navigation.h"

#include <cmath>

#include "app/display_commands.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "model/numeric.h"
#include "resources/templates.h"
#include "view/drag_state.h"
#include "view/view_state.h"

NavigationState navigation_state = {};

namespace {

// The view must not move under a point drag: its marker is erased where it was drawn.
bool PointDragActive() {
  return drag_state.drag_active != 0;
}

// The pan that draws model coordinate m at pixel s with the zoom z, for one axis whose origin
// stands at centre + pan: trunc(pan + centre + m z) = s. m z is a multiple of a quarter, so its
// whole part is taken on the side that truncation toward zero brings back to s.
int32_t PanKeeping(int32_t m, int32_t s, int32_t centre, float z) {
  const double scaled = double(m) * double(z);
  const double whole = s >= 0 ? std::floor(scaled) : std::ceil(scaled);
  return TruncateToInt32((long double)s - centre - whole);
}

// Whole steps out of an accumulated turn; the rest stays for the next turn.
int32_t TakeSteps(int32_t* turn, int64_t add, int32_t per_step) {
  const int64_t total = int64_t{*turn} + add;
  const int64_t steps = total / per_step;
  *turn = static_cast<int32_t>(total - steps * per_step);
  return SaturateToInt32(steps);
}

void WheelZoom(int32_t x, int32_t y, int32_t delta) {
  const int32_t steps = TakeSteps(&navigation_state.zoom_turn, delta, kWheelNotch);
  const int64_t wanted = int64_t{CurrentZoomLevel()} + steps;
  const int level = int(wanted < 1 ? 1 : wanted > kZoomLevelCount ? kZoomLevelCount : wanted);
  if (level != CurrentZoomLevel()) ZoomAt(level, x, y);
}

}  // namespace

void PanView(int64_t dx, int64_t dy) {
  view_state.pan_x = SaturateToInt32(int64_t{view_state.pan_x} + dx);
  view_state.pan_y = SaturateToInt32(int64_t{view_state.pan_y} + dy);
  RequestRepaint();
}

void ResetPan() {
  view_state.pan_x = 0;
  view_state.pan_y = 0;
}

void HandleMiddleButtonDown(int32_t x, int32_t y) {
  if (PointDragActive()) return;
  navigation_state.pan_drag_active = 1;
  navigation_state.last_x = x;
  navigation_state.last_y = y;
  PlatformCaptureMouse();
}

void HandleMiddleButtonMove(int32_t x, int32_t y) {
  if (!navigation_state.pan_drag_active || PointDragActive()) return;
  const int64_t dx = int64_t{x} - navigation_state.last_x;
  const int64_t dy = int64_t{y} - navigation_state.last_y;
  navigation_state.last_x = x;
  navigation_state.last_y = y;
  if (dx != 0 || dy != 0) PanView(dx, dy);
}

void HandleMiddleButtonUp() {
  if (!navigation_state.pan_drag_active) return;
  navigation_state.pan_drag_active = 0;
  if (!PointDragActive()) PlatformReleaseMouse();  // a point drag keeps its capture
}

void HandleWheel(int32_t x, int32_t y, int32_t delta, int modifiers) {
  if (PointDragActive() || delta == 0) return;
  if (modifiers & kModifierControl) {
    WheelZoom(x, y, delta);
    return;
  }
  const int32_t pixels =
      TakeSteps(&navigation_state.pan_turn, int64_t{delta} * kWheelPanPixels, kWheelNotch);
  if (pixels == 0) return;
  if (modifiers & kModifierShift) {
    PanView(pixels, 0);
  } else {
    PanView(0, pixels);
  }
}

void ZoomAt(int level, int32_t x, int32_t y) {
  const float zoom = ZoomFactor(level);
  if (zoom == 0.0f) return;
  const int32_t mx = ScreenToModelX(x);
  const int32_t my = ScreenToModelY(y);
  view_state.pan_x = PanKeeping(mx, ModelToScreenX(mx), view_state.x_centre, zoom);
  view_state.pan_y = PanKeeping(my, ModelToScreenY(my), view_state.y_centre, zoom);
  SetZoomLevel(main_window, level);
}
