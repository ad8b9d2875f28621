#include "app/display/view_navigation.h"

#include <algorithm>
#include <cmath>

#include "app/display/display_commands.h"
#include "boundary/window_services.h"
#include "model/numeric.h"
#include "model/outline.h"
#include "render/plan_panel.h"
#include "resources/templates.h"
#include "view/blueprint.h"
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

// The extent of what is drawn of the model, in model units.
struct ModelExtent {
  double left, top, right, bottom;
};

void Include(ModelExtent* e, double x, double y) {
  e->left = std::min(e->left, x);
  e->right = std::max(e->right, x);
  e->top = std::min(e->top, y);
  e->bottom = std::max(e->bottom, y);
}

// The outline's drawn points (the editable ones and the tail-cone corners; the spare point is
// not drawn) and the blueprint's picture when it is drawn.
ModelExtent DrawnExtent() {
  DeriveTailConeCorners();
  ModelExtent e = {double(outline[0].x), double(outline[0].y), double(outline[0].x),
                   double(outline[0].y)};
  for (int i = 0; i < kOutlinePointCount; ++i) {
    if (i == kEditablePointCount) continue;  // the spare point
    Include(&e, outline[i].x, outline[i].y);
  }
  if (blueprint.present && blueprint.shown && blueprint.picture) {
    const double half_width = blueprint.width * blueprint.scale / 2;
    const double half_height = blueprint.height * blueprint.scale / 2;
    Include(&e, blueprint.centre_x - half_width, blueprint.centre_y - half_height);
    Include(&e, blueprint.centre_x + half_width, blueprint.centre_y + half_height);
  }
  return e;
}

// The pans along one axis that keep the pixels first..last (at no pan) within low..high; the
// one nearest to none, or, when there is none, the one that centres them. Returns 1 when they fit.
int FitPan(double first, double last, int32_t low, int32_t high, int32_t* pan) {
  const double least = std::ceil(low - first);
  const double most = std::floor(high - last);
  const int fits = least <= most ? 1 : 0;
  const double chosen = fits ? std::clamp(0.0, least, most)
                             : std::round((double(low) + high - first - last) / 2);
  *pan = TruncateToInt32(chosen);
  return fits;
}

// The pans that fit the extent into the plan panel at the zoom z; 1 when it fits.
int FitAtZoom(const ModelExtent& e, double z, int32_t* pan_x, int32_t* pan_y) {
  const ViewState& v = view_state;
  // The mappings truncate toward zero, which never leaves [floor, ceil] of the exact position.
  const int fits_x = FitPan(std::floor(v.x_centre + e.left * z), std::ceil(v.x_centre + e.right * z),
                            v.panel_left + kFitMargin, v.panel_right - kFitMargin, pan_x);
  const int fits_y = FitPan(std::floor(v.y_centre + e.top * z), std::ceil(v.y_centre + e.bottom * z),
                            v.plan_top + kFitMargin, v.plan_bottom - kFitMargin, pan_y);
  return fits_x && fits_y;
}

}  // namespace

void ZoomToFit() {
  if (PointDragActive()) return;
  const ModelExtent extent = DrawnExtent();
  int level = kZoomLevelCount;
  int32_t pan_x = 0, pan_y = 0;
  while (!FitAtZoom(extent, ZoomFactor(level), &pan_x, &pan_y) && level > 1) --level;
  view_state.pan_x = pan_x;
  view_state.pan_y = pan_y;
  SetZoomLevel(level);
}

namespace {

// The pixels to move s by to bring it within low..high.
int64_t ShiftInto(int32_t s, int32_t low, int32_t high) {
  if (s < low) return int64_t{low} - s;
  if (s > high) return int64_t{high} - s;
  return 0;
}

}  // namespace

int KeepInView(int32_t x, int32_t y) {
  const ClientRect panel = PlanPanelRect();
  const int64_t dx = ShiftInto(ModelToScreenX(x), panel.left + kFitMargin, panel.right - kFitMargin);
  const int64_t dy = ShiftInto(ModelToScreenY(y), panel.top + kFitMargin, panel.bottom - kFitMargin);
  view_state.pan_x = SaturateToInt32(int64_t{view_state.pan_x} + dx);
  view_state.pan_y = SaturateToInt32(int64_t{view_state.pan_y} + dy);
  return dx != 0 || dy != 0;
}

void ResetView() {
  if (PointDragActive()) return;
  ResetPan();
  SetZoomLevel(kZoomLevel100);
}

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

void StepZoom(int step) {
  if (PointDragActive()) return;
  const int level = CurrentZoomLevel() + step;
  if (level < 1 || level > kZoomLevelCount) return;
  const ClientRect panel = PlanPanelRect();
  ZoomAt(level, int32_t((int64_t{panel.left} + panel.right) / 2),
         int32_t((int64_t{panel.top} + panel.bottom) / 2));
}

void PanByGridStep(int dx, int dy) {
  if (PointDragActive()) return;
  const int64_t step = GridSpacing();
  PanView(-dx * step, -dy * step);
}

void ZoomAt(int level, int32_t x, int32_t y) {
  const float zoom = ZoomFactor(level);
  if (zoom == 0.0f) return;
  const int32_t mx = ScreenToModelX(x);
  const int32_t my = ScreenToModelY(y);
  view_state.pan_x = PanKeeping(mx, ModelToScreenX(mx), view_state.x_centre, zoom);
  view_state.pan_y = PanKeeping(my, ModelToScreenY(my), view_state.y_centre, zoom);
  SetZoomLevel(level);
}
