#include "view/blueprint.h"

#include <cmath>
#include <memory>
#include <new>

#include "view/view_state.h"

Blueprint blueprint;
BlueprintEdit blueprint_edit;

namespace {

bool CentreValid(double v) {
  return std::isfinite(v) && std::fabs(v) <= kFarthestBlueprintCentre;
}

// A client position rounded to the nearest pixel; the limits keep it well within 32 bits.
int32_t RoundToPixel(double v) {
  return static_cast<int32_t>(std::floor(v + 0.5));
}

}  // namespace

void ForgetBlueprint() {
  // Made anew where it stands: assigning a new record would clear its long path in the new
  // record and then copy it, twice the memory of clearing it once.
  std::destroy_at(&blueprint);
  ::new (static_cast<void*>(&blueprint)) Blueprint;
}

bool BlueprintPlacementValid(double scale, double centre_x, double centre_y) {
  return std::isfinite(scale) && scale >= kSmallestBlueprintScale &&
         scale <= kLargestBlueprintScale && CentreValid(centre_x) && CentreValid(centre_y);
}

bool BlueprintOpacityValid(int32_t opacity) {
  for (int32_t allowed : kBlueprintOpacities) {
    if (opacity == allowed) return true;
  }
  return false;
}

void PlaceBlueprint(Blueprint* b, int32_t width, int32_t height, double fuselage_length) {
  b->width = width;
  b->height = height;
  b->centre_x = 0;
  b->centre_y = 0;
  const double scale = width > 0 ? fuselage_length / width : 0;
  b->scale = BlueprintPlacementValid(scale, 0, 0) ? scale : 1.0;
  b->opacity = 50;
  b->shown = 1;
}

int RescaleBlueprint(Blueprint* b, double factor, double ax, double ay) {
  const double scale = b->scale * factor;
  const double cx = ax + (b->centre_x - ax) * factor;
  const double cy = ay + (b->centre_y - ay) * factor;
  if (!BlueprintPlacementValid(scale, cx, cy)) return 0;
  b->scale = scale;
  b->centre_x = cx;
  b->centre_y = cy;
  return 1;
}

int MoveBlueprint(Blueprint* b, double dx, double dy) {
  const double cx = b->centre_x + dx;
  const double cy = b->centre_y + dy;
  if (!BlueprintPlacementValid(b->scale, cx, cy)) return 0;
  b->centre_x = cx;
  b->centre_y = cy;
  return 1;
}

// The mapping of the view, in double precision throughout.
BlueprintRect BlueprintScreenRect(const Blueprint& b) {
  const double zoom = double(view_state.zoom);
  const double ox = double(int64_t{view_state.pan_x} + view_state.x_centre);
  const double oy = double(int64_t{view_state.pan_y} + view_state.y_centre);
  const double half_width = b.width * b.scale / 2;
  const double half_height = b.height * b.scale / 2;
  return {RoundToPixel(ox + (b.centre_x - half_width) * zoom),
          RoundToPixel(oy + (b.centre_y - half_height) * zoom),
          RoundToPixel(ox + (b.centre_x + half_width) * zoom),
          RoundToPixel(oy + (b.centre_y + half_height) * zoom)};
}

double ScreenToModelExactX(int32_t sx) {
  return double(int64_t{sx} - view_state.pan_x - view_state.x_centre) / double(view_state.zoom);
}

double ScreenToModelExactY(int32_t sy) {
  return double(int64_t{sy} - view_state.pan_y - view_state.y_centre) / double(view_state.zoom);
}
