#include "view/outline.h"

#include <cstdint>

#include "model/flight_model.h"
#include "view/view_state.h"

const OutlinePoint kDefaultOutline[kDefaultOutlineCount] = {
    {141, 0},    {50, 19},    {-72, 19},   {50, -19},   {-72, -19},  {-125, 0},  {-192, 0},
    {-24, 118},  {-72, 118},  {-24, -118}, {-72, -118}, {-170, 59},  {-197, 59}, {-170, -59},
    {-197, -59}, {-208, 216}, {-240, 216}, {-129, 288}, {-224, 288}, {-125, 19}, {-125, -19}};

Outline outline{};

namespace {

OutlinePoint& P(int i) {
  return outline[i];
}

// Points read from a file are not checked, so "one unit beyond" a neighbour at the end of the
// 32-bit range saturates instead of wrapping around.
int32_t Sat(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return v;
}

void MirrorTo(int moved, int partner) {
  P(partner).x = P(moved).x;
  P(partner).y = Sat(-int64_t{P(moved).y});
}

void ConstrainNose() {
  P(0).y = 0;
  if (int64_t{P(0).x} + view_state.x_centre > view_state.plan_width) {
    P(0).x = Sat(int64_t{view_state.plan_width} - view_state.x_centre);
  }
  if (P(0).x <= P(1).x) P(0).x = Sat(int64_t{P(1).x} + 1);
}

// Points 1 and 3: the forward fuselage corner; sign is +1 for the +y side, -1 for the -y side.
void ConstrainForwardCorner(int n, int partner, int sign) {
  P(n).y = sign > 0 ? Clamp(P(n).y, 1, 40) : Clamp(P(n).y, -40, -1);
  if (P(n).x <= 0) P(n).x = 1;
  if (P(n).x >= P(0).x) P(n).x = Sat(int64_t{P(0).x} - 1);
  MirrorTo(n, partner);
}

// Points 2 and 4: the wing-root trailing edge.
void ConstrainRootTrailingEdge(int n, int partner, int sign) {
  P(n).y = sign > 0 ? Clamp(P(n).y, 1, 40) : Clamp(P(n).y, -40, -1);
  if (P(n).x >= 0) P(n).x = -1;
  if (P(n).x <= P(5).x) P(n).x = Sat(int64_t{P(5).x} + 1);
  MirrorTo(n, partner);
}

void ConstrainTailConeStart() {
  P(5).y = 0;
  if (P(5).x >= P(2).x) P(5).x = Sat(int64_t{P(2).x} - 1);
  if (P(5).x <= P(6).x) P(5).x = Sat(int64_t{P(6).x} + 1);
}

void ConstrainTailEnd() {
  P(6).y = 0;
  if (P(6).x >= P(5).x) P(6).x = Sat(int64_t{P(5).x} - 1);
  if (P(6).x < -view_state.x_centre) P(6).x = -view_state.x_centre;
}

// The y rule of a tip point: outside its fuselage point `inner`, on the side of `sign`.
void KeepOutside(int n, int inner, int sign) {
  if (sign > 0) {
    if (P(n).y <= P(inner).y) P(n).y = Sat(int64_t{P(inner).y} + 1);
  } else {
    if (P(n).y >= P(inner).y) P(n).y = Sat(int64_t{P(inner).y} - 1);
  }
}

// Points 7 and 9: wing-tip leading edge, ahead of its trailing edge and behind the nose.
void ConstrainWingTipLeading(int n, int trailing, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (P(n).x >= P(0).x) P(n).x = Sat(int64_t{P(0).x} - 1);
  if (P(n).x <= P(trailing).x) P(n).x = Sat(int64_t{P(trailing).x} + 1);
  MirrorTo(n, partner);
}

// Points 8 and 10: wing-tip trailing edge, ahead of the tail cone and behind its leading edge.
void ConstrainWingTipTrailing(int n, int leading, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (P(n).x <= P(5).x) P(n).x = Sat(int64_t{P(5).x} + 1);
  if (P(n).x >= P(leading).x) P(n).x = Sat(int64_t{P(leading).x} - 1);
  MirrorTo(n, partner);
}

// Points 11 and 13: tailplane-tip leading edge, behind the wing root, ahead of its trailing edge.
void ConstrainTailplaneLeading(int n, int trailing, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (P(n).x >= P(root).x) P(n).x = Sat(int64_t{P(root).x} - 1);
  if (P(n).x <= P(trailing).x) P(n).x = Sat(int64_t{P(trailing).x} + 1);
  MirrorTo(n, partner);
}

// Points 12 and 14: tailplane-tip trailing edge, inside the view, behind its leading edge.
void ConstrainTailplaneTrailing(int n, int leading, int root, int partner, int sign) {
  KeepOutside(n, root, sign);
  if (P(n).x < -view_state.x_centre) P(n).x = -view_state.x_centre;
  if (P(n).x >= P(leading).x) P(n).x = Sat(int64_t{P(leading).x} - 1);
  MirrorTo(n, partner);
}

// Points 15 and 17: the fin's leading points, `gap` units ahead of their trailing partner
// and never ahead of x = 0; the spacing rule wins over the limit.
void ConstrainFinLeading(int n, int trailing, int gap) {
  if (P(n).x <= int64_t{P(trailing).x} + gap) {
    P(n).x = Sat(int64_t{P(trailing).x} + gap);
  } else if (P(n).x >= 0) {
    P(n).x = 0;
  }
}

// Points 16 and 18: the fin's trailing points, inside the view and `gap` units behind.
void ConstrainFinTrailing(int n, int leading, int gap) {
  if (P(n).x <= -view_state.x_centre) {
    P(n).x = -view_state.x_centre;
  } else if (P(n).x >= int64_t{P(leading).x} - gap) {
    P(n).x = Sat(int64_t{P(leading).x} - gap);
  }
}

}  // namespace

void ApplyOutlineConstraints(int n) {
  switch (n) {
    case 0:
      ConstrainNose();
      break;
    case 1:
      ConstrainForwardCorner(1, 3, +1);
      break;
    case 2:
      ConstrainRootTrailingEdge(2, 4, +1);
      break;
    case 3:
      ConstrainForwardCorner(3, 1, -1);
      break;
    case 4:
      ConstrainRootTrailingEdge(4, 2, -1);
      break;
    case 5:
      ConstrainTailConeStart();
      break;
    case 6:
      ConstrainTailEnd();
      break;
    case 7:
      ConstrainWingTipLeading(7, 8, 1, 9, +1);
      break;
    case 8:
      ConstrainWingTipTrailing(8, 7, 2, 10, +1);
      break;
    case 9:
      ConstrainWingTipLeading(9, 10, 3, 7, -1);
      break;
    case 10:
      ConstrainWingTipTrailing(10, 9, 4, 8, -1);
      break;
    case 11:
      ConstrainTailplaneLeading(11, 12, 2, 13, +1);
      break;
    case 12:
      ConstrainTailplaneTrailing(12, 11, 2, 14, +1);
      break;
    case 13:
      ConstrainTailplaneLeading(13, 14, 4, 11, -1);
      break;
    case 14:
      ConstrainTailplaneTrailing(14, 13, 4, 12, -1);
      break;
    case 15:
      ConstrainFinLeading(15, 16, 4);
      P(15).y = Clamp(P(15).y, 100, 286);
      break;
    case 16:
      ConstrainFinTrailing(16, 15, 4);
      P(16).y = Clamp(P(16).y, 100, 286);
      break;
    case 17:
      ConstrainFinLeading(17, 18, 6);
      P(17).y = kFinRootY;
      break;
    case 18:
      ConstrainFinTrailing(18, 17, 6);
      P(18).y = kFinRootY;
      break;
    default:
      break;
  }
}

void DeriveTailConeCorners() {
  const int32_t y2 = outline[2].y;
  const int32_t w = flight_model.jet_engine <= 1 ? y2 / 2 : y2;
  outline[20] = {outline[5].x, w};
  outline[21] = {outline[5].x, -w};
}
