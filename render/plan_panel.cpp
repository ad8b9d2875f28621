#include "render/plan_panel.h"

#include "model/numeric.h"
#include "render/blueprint_layer.h"
#include "render/palette.h"
#include "view/view_state.h"

namespace {

constexpr double kFeetPerMetre = 3.281;
constexpr double kGridFeet = 0.2;  // the imperial grid is drawn every fifth of a foot
constexpr int kDarkLineEvery = 5;  // the origin line and every fifth line from it are darker

ClientRect PlanPanelRect() {
  return {LayoutToScreenX(view_state.panel_left), LayoutToScreenY(view_state.plan_top),
          LayoutToScreenX(view_state.panel_right), LayoutToScreenY(view_state.plan_bottom)};
}

// One family of lines, from the origin line outward by step for as long as the position has
// not passed the limit; each line spans the panel across.
void DrawGridFamily(DrawingSurface* surface, const ClientRect& panel, bool vertical, int32_t origin,
                    int32_t step, int32_t limit) {
  int counter = 0;
  for (int64_t v = origin; step > 0 ? v <= limit : v >= limit; v += step) {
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

void DrawPlanPanel(DrawingSurface* surface) {
  const ClientRect panel = PlanPanelRect();
  SurfaceFillRect(surface, panel.left, panel.top, panel.right, panel.bottom, kWhiteBrush.colour);
  DrawBlueprint(surface, panel);
  if (display_options.show_grid == 0) return;
  const int32_t ox = ModelToScreenX(0);
  const int32_t oy = ModelToScreenY(0);
  DrawGrid(surface, panel, ox, oy);
  DrawAxes(surface, panel, ox, oy);
}
