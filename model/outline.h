// The airframe outline: 22 integer points in model units, and the rules that keep it
// symmetric, ordered from nose to tail and inside the view.
#pragma once

#include <cstdint>

struct OutlinePoint {
  int32_t x;
  int32_t y;
};

constexpr int kOutlinePointCount = 22;    // 0..18 editable, 19 spare, 20 and 21 derived
constexpr int kDefaultOutlineCount = 21;  // points 0..20: what a model file stores
constexpr int kEditablePointCount = 19;   // points 0..18: what the mouse picks and drags
constexpr int kFinRootY = 288;            // the fin's base line in the side view

using Outline = OutlinePoint[kOutlinePointCount];

extern const OutlinePoint kDefaultOutline[kDefaultOutlineCount];

// The program's one outline; all zero until the start-up reset.
extern Outline outline;

// What the rules need of the view: where the model origin stands in the plan (x_centre, in
// pixels from the plan's left edge) and the plan's width. The nose stays inside the plan, the
// tail points right of its left edge.
struct OutlineBounds {
  int32_t x_centre;
  int32_t plan_width;
};

// The point each editable point mirrors across the centre line (the +y and -y corners of the
// fuselage, the wings and the tailplane), or -1: the nose, the tail cone and the fin lie on it.
inline constexpr int kMirrorPartners[kEditablePointCount] = {-1, 3,  4,  1,  2,  -1, -1, 9,  10, 7,
                                                             8,  13, 14, 11, 12, -1, -1, -1, -1};

constexpr int MirrorPartner(int n) {
  return n >= 0 && n < kEditablePointCount ? kMirrorPartners[n] : -1;
}

// Re-establishes the rules for point n (0..18) after it was moved; any other n is ignored. It
// moves point n and its mirror partner, never another point.
void ApplyOutlineConstraints(int n, const OutlineBounds& view);
// The most points a release moves: the point and its partner.
constexpr int kMostPointsMovedByRelease = 2;

struct FlightModel;
// The +y tail-cone corner (point 20) of an outline with these points and this engine type; point
// 21 is its mirror image.
OutlinePoint TailConeCornerOf(const OutlinePoint* points, const FlightModel& model);
// Recomputes the tail-cone corners, points 20 and 21, from y2, x5 and jet_engine.
void DeriveTailConeCorners();
// The same for any outline of 22 points.
void DeriveTailConeCornersOf(OutlinePoint* points, const FlightModel& model);
