/*
 * Draws from the shared blueprint, edit and view state and changes none of it. DrawBlueprint and
 * BlueprintDrawnArea take the same test and the same BlueprintScreenRect, so the area reported
 * matches the picture drawn. The measure's points are kept in model coordinates and turned into
 * pixels at each drawing, so they follow pan and zoom.
 */
#include "render/blueprint_layer.h"

#include <algorithm>
#include <cmath>

#include "render/plan_panel_rect.h"
#include "view/blueprint.h"
#include "view/view_state.h"

namespace {

constexpr Colour kMeasureColour = Rgb(255, 0, 255);
constexpr int32_t kCrossHalfSize = 5;

// A model position on the client area, rounded to the nearest pixel.
SurfacePoint ScreenPoint(double x, double y) {
  // Floor after adding a half also rounds rightly below zero, where a bare cast would cut toward
  // zero: -2.7 gives -3, not -2.
  const double zoom = double(view_state.zoom);
  return {
      static_cast<int32_t>(std::floor(view_state.pan_x + view_state.x_centre + x * zoom + 0.5)),
      static_cast<int32_t>(std::floor(view_state.pan_y + view_state.y_centre + y * zoom + 0.5))};
}

void DrawCross(DrawingSurface* surface, SurfacePoint p) {
  SurfaceMoveTo(surface, p.x - kCrossHalfSize, p.y);
  // A line stops short of its end pixel, hence the + 1: about x = 100 it covers 95 to 105.
  SurfaceLineTo(surface, p.x + kCrossHalfSize + 1, p.y);
  SurfaceMoveTo(surface, p.x, p.y - kCrossHalfSize);
  SurfaceLineTo(surface, p.x, p.y + kCrossHalfSize + 1);
}


bool BlueprintShown() {
  return blueprint.present && blueprint.shown && blueprint.picture;
}

}  // namespace

void DrawBlueprint(DrawingSurface* surface, const ClientRect& panel) {
  if (!BlueprintShown()) return;
  const BlueprintPixels& picture = *blueprint.picture;
  const BlueprintRect r = BlueprintScreenRect(blueprint);
  const SurfaceImage image = {picture.pixels.get(), picture.width, picture.height, picture.id,
                              picture.grey};
  SurfaceDrawImage(surface, image, ClientRect{r.left, r.top, r.right, r.bottom}, panel,
                   blueprint.opacity);
}

bool BlueprintDrawnArea(ClientRect* area) {
  if (!BlueprintShown()) return false;
  const BlueprintRect r = BlueprintScreenRect(blueprint);
  const ClientRect panel = PlanPanelRect();
  *area = {std::max(r.left, panel.left), std::max(r.top, panel.top),
           std::min(r.right, panel.right), std::min(r.bottom, panel.bottom)};
  // A picture wholly outside the panel leaves the edges crossed or touching; area is written even
  // so.
  return area->left < area->right && area->top < area->bottom;
}

void DrawScaleMeasure(DrawingSurface* surface) {
  // The count runs one ahead of the points: at 1 the first is still awaited, at 2 it is set.
  if (blueprint_edit.scale_clicks < 2) return;
  const SurfacePoint first = ScreenPoint(blueprint_edit.first_x, blueprint_edit.first_y);
  SurfaceSelectPen(surface, kMeasureColour);
  DrawCross(surface, first);
  if (!blueprint_edit.second_clicked) return;
  const SurfacePoint second = ScreenPoint(blueprint_edit.second_x, blueprint_edit.second_y);
  DrawCross(surface, second);
  SurfaceMoveTo(surface, first.x, first.y);
  SurfaceLineTo(surface, second.x, second.y);
}

const char* ScaleMeasurePrompt() {
  if (blueprint_edit.scale_clicks == 1) return "Scale: click the first point";
  if (blueprint_edit.scale_clicks == 2 && !blueprint_edit.second_clicked) {
    return "Scale: click the second point";
  }
  return nullptr;
}
