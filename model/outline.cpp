#include "model/outline.h"

#include <cstdint>

#include "model/flight_model.h"
#include "model/numeric.h"

const OutlinePoint kDefaultOutline[kDefaultOutlineCount] = {
    {141, 0},    {50, 19},    {-72, 19},   {50, -19},   {-72, -19},  {-125, 0},  {-192, 0},
    {-24, 118},  {-72, 118},  {-24, -118}, {-72, -118}, {-170, 59},  {-197, 59}, {-170, -59},
    {-197, -59}, {-208, 216}, {-240, 216}, {-129, 288}, {-224, 288}, {-125, 19}, {-125, -19}};

Outline outline{};

// Points read from a file are not checked, so "one unit beyond" a neighbour at the end of the
// 32-bit range saturates instead of wrapping around.
namespace {

OutlinePoint& Point(int i) {
  return outline[i];
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return v;
}

void MirrorTo(int moved, int partner) {
  Point(partner).x = Point(moved).x;
  Point(partner).y = SaturateToInt32(-int64_t{Point(moved).y});
}

void ConstrainNose(const OutlineBounds& view) {
  Point(0).y = 0;
  if (int64_t{Point(0).x} + view.x_centre > view.plan_width) {
    Point(0).x = SaturateToInt32(int64_t{view.plan_width} - view.x_centre);
  }
  if (Point(0).x <= Point(1).x) Point(0).x = SaturateToInt32(int64_t{Point(1).x} + 1);
}

// Points 1 and 3: the forward fuselage corner; sign is +1 for the +y side, -1 for the -y side.
void ConstrainForwardCorner(int n, int partner, int sign) {
  Point(n).y = sign > 0 ? Clamp(Point(n).y, 1, 40) : Clamp(Point(n).y, -40, -1);
  if (Point(n).x <= 0) Point(n).x = 1;
  if (Point(n).x >= Point(0).x) Point(n).x = SaturateToInt32(int64_t{Point(0).x} - 1);
  MirrorTo(n, partner);
}

// Points 2 and 4: the wing-root trailing edge.
void ConstrainRootTrailingEdge(int n, int partner, int sign) {
  Point(n).y = sign > 0 ? Clamp(Point(n).y, 1, 40) : Clamp(Point(n).y, -40, -1);
  if (Point(n).x >= 0) Point(n).x = -1;
  if (Point(n).x <= Point(5).x) Point(n).x = SaturateToInt32(int64_t{Point(5).x} + 1);
  MirrorTo(n, partner);
}

void ConstrainTailConeStart() {
  Point(5).y = 0;
  if (Point(5).x >= Point(2).x) Point(5).x = SaturateToInt32(int64_t{Point(2).x} - 1);
  if (Point(5).x <= Point(6).x) Point(5).x = SaturateToInt32(int64_t{Point(6).x} + 1);
}

void ConstrainTailEnd(const OutlineBounds& view) {
  Point(6).y = 0;
  if (Point(6).x >= Point(5).x) Point(6).x = SaturateToInt32(int64_t{Point(5).x} - 1);
  if (Point(6).x < -view.x_centre) Point(6).x = -view.x_centre;
}

// The y rule of a tip point: outside its fuselage point `inner`, on the side of `sign`.
void KeepOutside(int n, int inner, int sign) {
  if (sign > 0) {
    if (Point(n).y <= Point(inner).y) Point(n).y = SaturateToInt32(int64_t{Point(inner).y} + 1);
  } else {
    if (Point(n).y >= Point(inner).y) Point(n).y = SaturateToInt32(int64_t{Point(inner).y} - 1);
  }
}

// Points 7 and 9: wing-tip leading edge, ahead of its trailing edge and behind the nose.
void ConstrainWingTipLeading(int n, int trailing, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (Point(n).x >= Point(0).x) Point(n).x = SaturateToInt32(int64_t{Point(0).x} - 1);
  if (Point(n).x <= Point(trailing).x) Point(n).x = SaturateToInt32(int64_t{Point(trailing).x} + 1);
  MirrorTo(n, partner);
}

// Points 8 and 10: wing-tip trailing edge, ahead of the tail cone and behind its leading edge.
void ConstrainWingTipTrailing(int n, int leading, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (Point(n).x <= Point(5).x) Point(n).x = SaturateToInt32(int64_t{Point(5).x} + 1);
  if (Point(n).x >= Point(leading).x) Point(n).x = SaturateToInt32(int64_t{Point(leading).x} - 1);
  MirrorTo(n, partner);
}

// Points 11 and 13: tailplane-tip leading edge, behind the wing root, ahead of its trailing edge.
void ConstrainTailplaneLeading(int n, int trailing, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (Point(n).x >= Point(root).x) Point(n).x = SaturateToInt32(int64_t{Point(root).x} - 1);
  if (Point(n).x <= Point(trailing).x) Point(n).x = SaturateToInt32(int64_t{Point(trailing).x} + 1);
  MirrorTo(n, partner);
}

// Points 12 and 14: tailplane-tip trailing edge, inside the view, behind its leading edge.
void ConstrainTailplaneTrailing(int n, int leading, int root, int partner, int sign,
                                const OutlineBounds& view) {
  KeepOutside(n, root, sign);
  if (Point(n).x < -view.x_centre) Point(n).x = -view.x_centre;
  if (Point(n).x >= Point(leading).x) Point(n).x = SaturateToInt32(int64_t{Point(leading).x} - 1);
  MirrorTo(n, partner);
}

// Points 15 and 17: the fin's leading points, `gap` units ahead of their trailing partner
// and never ahead of x = 0; the spacing rule wins over the limit.
void ConstrainFinLeading(int n, int trailing, int gap) {
  if (Point(n).x <= int64_t{Point(trailing).x} + gap) {
    Point(n).x = SaturateToInt32(int64_t{Point(trailing).x} + gap);
  } else if (Point(n).x >= 0) {
    Point(n).x = 0;
  }
}

// Points 16 and 18: the fin's trailing points, inside the view and `gap` units behind.
void ConstrainFinTrailing(int n, int leading, int gap, const OutlineBounds& view) {
  if (Point(n).x <= -view.x_centre) {
    Point(n).x = -view.x_centre;
  } else if (Point(n).x >= int64_t{Point(leading).x} - gap) {
    Point(n).x = SaturateToInt32(int64_t{Point(leading).x} - gap);
  }
}

}  // namespace

void ApplyOutlineConstraints(int n, const OutlineBounds& view) {
  switch (n) {
    case 0:
      ConstrainNose(view);
      break;
    case 1:
      ConstrainForwardCorner(1, MirrorPartner(1), +1);
      break;
    case 2:
      ConstrainRootTrailingEdge(2, MirrorPartner(2), +1);
      break;
    case 3:
      ConstrainForwardCorner(3, MirrorPartner(3), -1);
      break;
    case 4:
      ConstrainRootTrailingEdge(4, MirrorPartner(4), -1);
      break;
    case 5:
      ConstrainTailConeStart();
      break;
    case 6:
      ConstrainTailEnd(view);
      break;
    case 7:
      ConstrainWingTipLeading(7, 8, 1, MirrorPartner(7), +1);
      break;
    case 8:
      ConstrainWingTipTrailing(8, 7, 2, MirrorPartner(8), +1);
      break;
    case 9:
      ConstrainWingTipLeading(9, 10, 3, MirrorPartner(9), -1);
      break;
    case 10:
      ConstrainWingTipTrailing(10, 9, 4, MirrorPartner(10), -1);
      break;
    case 11:
      ConstrainTailplaneLeading(11, 12, 2, MirrorPartner(11), +1);
      break;
    case 12:
      ConstrainTailplaneTrailing(12, 11, 2, MirrorPartner(12), +1, view);
      break;
    case 13:
      ConstrainTailplaneLeading(13, 14, 4, MirrorPartner(13), -1);
      break;
    case 14:
      ConstrainTailplaneTrailing(14, 13, 4, MirrorPartner(14), -1, view);
      break;
    case 15:
      ConstrainFinLeading(15, 16, 4);
      Point(15).y = Clamp(Point(15).y, 100, 286);
      break;
    case 16:
      ConstrainFinTrailing(16, 15, 4, view);
      Point(16).y = Clamp(Point(16).y, 100, 286);
      break;
    case 17:
      ConstrainFinLeading(17, 18, 6);
      Point(17).y = kFinRootY;
      break;
    case 18:
      ConstrainFinTrailing(18, 17, 6, view);
      Point(18).y = kFinRootY;
      break;
    default:
      break;
  }
}

OutlinePoint TailConeCornerOf(const OutlinePoint* points, const FlightModel& model) {
  const int32_t y2 = points[2].y;
  return {points[5].x, model.jet_engine <= 1 ? y2 / 2 : y2};
}

void DeriveTailConeCorners() {
  DeriveTailConeCornersOf(outline, flight_model);
}

void DeriveTailConeCornersOf(OutlinePoint* points, const FlightModel& model) {
  const OutlinePoint corner = TailConeCornerOf(points, model);
  points[20] = corner;
  points[21] = {corner.x, -corner.y};
}
