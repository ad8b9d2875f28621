#include "render/plan_panel.h"

#include "model/numeric.h"
#include "render/blueprint_layer.h"
#include "render/palette.h"
#include "view/view_state.h"

namespace {

constexpr double kFeetPerMetre = 3.281;
constexpr double kGridFeet = 0.2;  // the imperial grid is drawn every fifth of a foot
constexpr int kDarkLineEvery = 5;  // the origin line and every fifth line from it are darker

}  // namespace

namespace {

bool Panned() {
  return view_state.pan_x != 0 || view_state.pan_y != 0;
}

// Lines from the origin line on that the clip hides before the family enters the panel: the
// pan can put the origin billions of pixels away. `near` is the first position the clip shows.
int64_t HiddenLines(int32_t origin, int32_t step, int64_t near) {
  const int64_t distance = step > 0 ? near - origin : int64_t{origin} - near;
  const int64_t magnitude = step > 0 ? step : -int64_t{step};
  return distance > 0 ? (distance + magnitude - 1) / magnitude : 0;
}

// One family of lines, from the origin line outward by step for as long as the position has
// not passed the limit; each line spans the panel across. Panned, the lines the clip would hide
// on the way in are skipped, the darker every fifth still counted from the origin.
void DrawGridFamily(DrawingSurface* surface, const ClientRect& panel, bool vertical, int32_t origin,
                    int32_t step, int32_t limit) {
  const int64_t near = vertical ? (step > 0 ? panel.left : panel.right - 1)
                                : (step > 0 ? panel.top : panel.bottom - 1);
  const int64_t skipped = Panned() ? HiddenLines(origin, step, near) : 0;
  int counter = int(skipped % kDarkLineEvery);
  for (int64_t v = origin + skipped * step; step > 0 ? v <= limit : v >= limit; v += step) {
    SelectPen(surface, counter == 0 ? drawing_palette.grey_pen : drawing_palette.pale_grey_pen);
    const int32_t at = static_cast<int32_t>(v);
    if (vertical) {
      SurfaceMoveTo(surface, at, panel.top);
      SurfaceLineTo(surface, at, panel.bottom);
    } else {
      SurfaceMoveTo(surface, panel.left, at);
      SurfaceLineTo(surface, panel.right, at);
    }
    counter = counter + 1 < kDarkLineEvery ? counter + 1 : 0;
  }
}

void DrawGrid(DrawingSurface* surface, const ClientRect& panel, int32_t ox, int32_t oy) {
  // Every zoom and units setting gives at least 8; a step below 1 would never advance.
  const int32_t spacing = GridSpacing() > 0 ? GridSpacing() : 1;
  DrawGridFamily(surface, panel, true, ox, spacing, panel.right);
  DrawGridFamily(surface, panel, true, ox, -spacing, panel.left);
  DrawGridFamily(surface, panel, false, oy, spacing, panel.bottom);
  DrawGridFamily(surface, panel, false, oy, -spacing, panel.top);
}

void DrawAxes(DrawingSurface* surface, const ClientRect& panel, int32_t ox, int32_t oy) {
  SelectPen(surface, drawing_palette.red_pen);
  SurfaceMoveTo(surface, panel.left, oy);
  SurfaceLineTo(surface, panel.right, oy);
  SurfaceMoveTo(surface, ox, panel.top);
  SurfaceLineTo(surface, ox, panel.bottom);
}

}  // namespace

int32_t GridSpacing() {
  double s = double(view_state.units_per_meter) * double(view_state.zoom);
  if (display_options.metric_units == 0) s = s * kFeetPerMetre * kGridFeet;
  return TruncateToInt32(s + 0.5);
}

// Panned, the clip is set before the fill, though the fill lies inside it: the grid's lines
// are then drawn under the clip the fill (or the picture) was, which lets a surface copy one
// row with them into every row, rather than walk down each line.
void DrawPlanPanel(DrawingSurface* surface) {
  const ClientRect panel = PlanPanelRect();
  const int clipped = BeginModelClip(surface);
  SurfaceFillRect(surface, panel.left, panel.top, panel.right, panel.bottom, kWhiteBrush.colour);
  DrawBlueprint(surface, panel);
  if (display_options.show_grid != 0) {
    const int32_t ox = ModelToScreenX(0);
    const int32_t oy = ModelToScreenY(0);
    DrawGrid(surface, panel, ox, oy);
    DrawAxes(surface, panel, ox, oy);
  }
  EndModelClip(surface, clipped);
}

bool ModelClip(ClientRect* clip) {
  constexpr int32_t kFar = 1 << 24;  // within what every surface takes
  if (!Panned()) {
    *clip = {-kFar, -kFar, kFar, kFar};
    return false;
  }
  *clip = PlanPanelRect();
  return true;
}

int BeginModelClip(DrawingSurface* surface) {
  if (!Panned()) return 0;
  const ClientRect panel = PlanPanelRect();
  SurfaceSetClip(surface, &panel);
  return 1;
}

void EndModelClip(DrawingSurface* surface, int clipped) {
  if (clipped) SurfaceSetClip(surface, nullptr);
}
