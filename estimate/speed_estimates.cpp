#include "estimate/speed_estimates.h"

#include <algorithm>
#include <cmath>

#include "model/flight_model.h"
#include "model/numeric.h"
#include "view/view_state.h"

// The arithmetic follows the editor's historic results to the bit: the work is done in the
// x86 extended type (long double, 64-bit significand) and rounded to double or float exactly
// where a value is stored.
using Extended = long double;

ScaledOutline scaled_outline{};

namespace {

int32_t ToDecimetres(int32_t c) {
  const int32_t upm = view_state.units_per_meter;
  if (upm == 0) return 0;
  return SaturateToInt32(int64_t{c} * 10 / upm);
}

// The square root of a stored double, truncated; kSpeedUndefined when there is none.
int32_t SpeedFromSquare(double square) {
  if (std::isnan(square) || square < 0) return kSpeedUndefined;
  const Extended root = std::sqrt(Extended{square});
  if (!FitsInt32(root)) return kSpeedUndefined;
  return static_cast<int32_t>(root);
}

double Side(const OutlinePoint& p, const OutlinePoint& q) {
  const Extended dx = Extended(int64_t{q.x} - p.x);
  const Extended dy = Extended(int64_t{q.y} - p.y);
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

void BuildScaledOutline() {
  for (int i = 0; i < kDefaultOutlineCount; ++i) {
    scaled_outline[i] = {ToDecimetres(outline[i].x), ToDecimetres(outline[i].y)};
  }
}

int32_t TriangleArea(int i, int j, int k) {
  const OutlinePoint& p = scaled_outline[i];
  const OutlinePoint& q = scaled_outline[j];
  const OutlinePoint& r = scaled_outline[k];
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

int32_t WingArea() {
  return SaturateToInt32(int64_t{TriangleArea(1, 7, 2)} + TriangleArea(8, 2, 7));
}

int32_t WingSemiSpan() {
  return std::max(scaled_outline[7].y, scaled_outline[8].y);
}

int32_t TailplaneSemiSpan() {
  return std::max(scaled_outline[11].y, scaled_outline[12].y);
}

int32_t FinHeight() {
  return SaturateToInt32(int64_t{scaled_outline[18].y} -
                         std::min(scaled_outline[15].y, scaled_outline[16].y));
}

int32_t RootChord() {
  return SaturateToInt32(int64_t{scaled_outline[1].x} - scaled_outline[2].x);
}

int32_t WingFactor() {
  const int32_t q = WingArea() / 20;
  const int32_t c = RootChord();
  if (c == 0) return 0;
  const float span_area = static_cast<float>(int64_t{WingSemiSpan()} * q);
  const Extended sum = Extended{span_area} / c + Extended{4} * q;
  if (!FitsInt32(sum)) return 0;
  return static_cast<int32_t>(sum) / 4;
}

int32_t EstimateMaxSpeed() {
  BuildScaledOutline();
  const FlightModel& m = flight_model;
  if (m.airframe_weight == 0) return kSpeedUndefined;
  double a = static_cast<double>(int64_t{m.thrust} * m.num_engines);
  a = static_cast<double>(Extended{a} * 1024 / m.airframe_weight);
  const float s = static_cast<float>(WingSemiSpan());
  const float u = static_cast<float>(Extended(TailplaneSemiSpan()) + s);
  double b = static_cast<double>((Extended(FinHeight()) + u) * m.airframe_drag);
  b = static_cast<double>(Extended{b} * 1024 / m.airframe_weight);
  if (b == 0) return kSpeedUndefined;
  return SpeedFromSquare(static_cast<double>(Extended{a} * 4096 / b));
}

int32_t EstimateMinSpeed() {
  BuildScaledOutline();
  const FlightModel& m = flight_model;
  if (m.airframe_weight == 0) return kSpeedUndefined;
  const int32_t k = WingFactor();
  double d = static_cast<double>(Extended(k) * m.wing_efficiency);
  d = static_cast<double>(Extended{d} * 1024 / m.airframe_weight);
  const double e = static_cast<double>((Extended{m.stall_angle} - 1) * d);
  if (e == 0) return kSpeedUndefined;
  const Extended numerator = Extended{1228.8} * 1200;
  return SpeedFromSquare(static_cast<double>(numerator / e));
}
