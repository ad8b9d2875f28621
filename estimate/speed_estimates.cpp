/*
 * Estimates the top and the lowest speed from the outline and the flight model. ScaleOutline turns
 * points into decimetres, MeasureAirframe takes areas and spans from them, and MaxSpeedOf and
 * MinSpeedOf apply the formulas, the latter by way of WingFactorOf. These work on their arguments
 * alone. The short functions at the end apply them to the program's records; those returning a
 * single figure use scaled_outline as last built, so BuildScaledOutline must run before them.
 */
#include "estimate/speed_estimates.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "view/view_state.h"

// The arithmetic follows the editor's historic results to the bit: the work is done in the
// x86 extended type (long double, 64-bit significand) and rounded to double or float exactly
// where a value is stored.
using Extended = long double;

ScaledOutline scaled_outline{};

namespace {

int32_t ToDecimetres(int32_t c, int32_t units_per_meter) {
  if (units_per_meter == 0) return 0;
  // Multiplies before dividing to keep the fraction: 7 units at 4 per metre give 70 / 4 = 17,
  // where dividing first would give 10. The product is 64-bit so that it cannot overflow.
  return SaturateToInt32(int64_t{c} * 10 / units_per_meter);
}

// The square root of a stored double, truncated; kSpeedUndefined when there is none.
int32_t SpeedFromSquare(double square) {
  // NaN needs its own test, since comparing it with 0 is false.
  if (std::isnan(square) || square < 0) return kSpeedUndefined;
  const Extended root = std::sqrt(Extended{square});
  // Converting a value beyond the 32-bit range to an integer is undefined in C++, so the test must
  // come before the cast.
  if (!FitsInt32(root)) return kSpeedUndefined;
  return static_cast<int32_t>(root);
}

double Side(const OutlinePoint& p, const OutlinePoint& q) {
  // Widened before subtracting, as the difference of two 32-bit coordinates may not fit in 32
  // bits.
  const Extended dx = Extended(int64_t{q.x} - p.x);
  const Extended dy = Extended(int64_t{q.y} - p.y);
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

void ScaleOutline(const OutlinePoint* from, int32_t units_per_meter, ScaledOutline& scaled) {
  for (int i = 0; i < kDefaultOutlineCount; ++i) {
    scaled[i] = {ToDecimetres(from[i].x, units_per_meter),
                 ToDecimetres(from[i].y, units_per_meter)};
  }
}

// Sides 3, 4 and 5 give s = 6 and a product of 3 * 6 * 2 * 1 = 36, so the area is 6. The order of
// the factors affects the rounding and must stay.
int32_t TriangleAreaOf(const ScaledOutline& scaled, int i, int j, int k) {
  const OutlinePoint& p = scaled[i];
  const OutlinePoint& q = scaled[j];
  const OutlinePoint& r = scaled[k];
  const double a = Side(p, q);
  const double b = Side(q, r);
  const double c = Side(r, p);
  const double s = static_cast<double>((Extended{a} + b + c) * 0.5L);
  const double product =
      static_cast<double>(((Extended{s} - a) * s) * (Extended{s} - b) * (Extended{s} - c));
  // Three points on one line can leave a hair below zero: the triangle has no area.
  if (!(product > 0)) return 0;
  return TruncateToInt32(std::sqrt(Extended{product}));
}

AirframeFigures MeasureAirframe(const ScaledOutline& s) {
  AirframeFigures f;
  // The wing is the four-sided shape 1, 7, 8, 2, cut into two triangles along the line from 2 to
  // 7. Each area is truncated before they are added.
  f.wing_area =
      SaturateToInt32(int64_t{TriangleAreaOf(s, 1, 7, 2)} + TriangleAreaOf(s, 8, 2, 7));
  f.wing_semi_span = std::max(s[7].y, s[8].y);
  f.tailplane_semi_span = std::max(s[11].y, s[12].y);
  f.fin_height = SaturateToInt32(int64_t{s[18].y} - std::min(s[15].y, s[16].y));
  f.root_chord = SaturateToInt32(int64_t{s[1].x} - s[2].x);
  return f;
}

AirframeFigures MeasureOutline(const OutlinePoint* from, int32_t units_per_meter) {
  // A local array, so measuring another outline leaves scaled_outline as it was.
  ScaledOutline scaled;
  ScaleOutline(from, units_per_meter, scaled);
  return MeasureAirframe(scaled);
}

int32_t WingFactorOf(const AirframeFigures& f) {
  // With area 2000, semi-span 50 and chord 20, q is 100, the sum is 5000 / 20 + 400 = 650, and the
  // result is 650 / 4 = 162.
  const int32_t q = f.wing_area / 20;
  const int32_t c = f.root_chord;
  if (c == 0) return 0;
  const float span_area = static_cast<float>(int64_t{f.wing_semi_span} * q);
  const Extended sum = Extended{span_area} / c + Extended{4} * q;
  if (!FitsInt32(sum)) return 0;
  return static_cast<int32_t>(sum) / 4;
}

int32_t MaxSpeedOf(const FlightModel& m, const AirframeFigures& f) {
  if (m.airframe_weight == 0) return kSpeedUndefined;
  double a = static_cast<double>(int64_t{m.thrust} * m.num_engines);
  // The weight divides both a and b, so it cancels out of the speed except for rounding. Thrust
  // 1000, 2 engines and weight 1024 give a = 2000; spans 50 and 20, fin 10 and drag 1 give b = 80;
  // 2000 * 4096 / 80 = 102400, whose root is 320.
  a = static_cast<double>(Extended{a} * 1024 / m.airframe_weight);
  const float s = static_cast<float>(f.wing_semi_span);
  const float u = static_cast<float>(Extended(f.tailplane_semi_span) + s);
  double b = static_cast<double>((Extended(f.fin_height) + u) * m.airframe_drag);
  b = static_cast<double>(Extended{b} * 1024 / m.airframe_weight);
  if (b == 0) return kSpeedUndefined;
  return SpeedFromSquare(static_cast<double>(Extended{a} * 4096 / b));
}

int32_t MinSpeedOf(const FlightModel& m, const AirframeFigures& f) {
  return MinSpeedOfWingFactor(m, WingFactorOf(f));
}

int32_t MinSpeedOfWingFactor(const FlightModel& m, int32_t k) {
  if (m.airframe_weight == 0) return kSpeedUndefined;
  double d = static_cast<double>(Extended(k) * m.wing_efficiency);
  d = static_cast<double>(Extended{d} * 1024 / m.airframe_weight);
  const double e = static_cast<double>((Extended{m.stall_angle} - 1) * d);
  // Zero when the wing factor is 0 or the stall angle is 1. A negative e gives a negative square,
  // which SpeedFromSquare turns into kSpeedUndefined.
  if (e == 0) return kSpeedUndefined;
  // 1228.8 is rounded to double before it is widened; an L suffix would change the value and could
  // change results.
  const Extended numerator = Extended{1228.8} * 1200;
  return SpeedFromSquare(static_cast<double>(numerator / e));
}

void BuildScaledOutline() { ScaleOutline(outline, view_state.units_per_meter, scaled_outline); }
int32_t TriangleArea(int i, int j, int k) { return TriangleAreaOf(scaled_outline, i, j, k); }
int32_t WingArea() { return MeasureAirframe(scaled_outline).wing_area; }
int32_t WingSemiSpan() { return MeasureAirframe(scaled_outline).wing_semi_span; }
int32_t TailplaneSemiSpan() { return MeasureAirframe(scaled_outline).tailplane_semi_span; }
int32_t FinHeight() { return MeasureAirframe(scaled_outline).fin_height; }
int32_t RootChord() { return MeasureAirframe(scaled_outline).root_chord; }
int32_t WingFactor() { return WingFactorOf(MeasureAirframe(scaled_outline)); }

int32_t EstimateMaxSpeed() {
  // Rebuilding first brings in changes to the outline or the scale made since the last estimate.
  BuildScaledOutline();
  return MaxSpeedOf(flight_model, MeasureAirframe(scaled_outline));
}

int32_t EstimateMinSpeed() {
  BuildScaledOutline();
  return MinSpeedOf(flight_model, MeasureAirframe(scaled_outline));
}
