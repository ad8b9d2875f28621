// Maximum and minimum speed estimated from the outline's areas and spans and the parameters.
//
// The estimates are functions of what they read: a flight model, the outline's figures (its
// areas and spans in decimetres) and the scale. The program-wide calls below are one line each
// over them, for the paint; anything that asks "what if" (a sensitivity, a search, another
// model) calls the functions of records and never writes a program-wide one.
#pragma once

#include <cstdint>

#include "model/flight_model.h"
#include "model/outline.h"

using ScaledOutline = OutlinePoint[kDefaultOutlineCount];  // points 0..20

// The outline in decimetres, rebuilt at the start of each program-wide estimate.
extern ScaledOutline scaled_outline;

// What an estimate returns when its formula has no value for the model (a division by zero,
// the square root of a negative number, or a speed beyond the 32-bit range). Never a speed.
constexpr int32_t kSpeedUndefined = INT32_MIN;

// The outline quantities the estimates read, in decimetres (areas in square decimetres).
struct AirframeFigures {
  int32_t wing_area;
  int32_t wing_semi_span;
  int32_t tailplane_semi_span;
  int32_t fin_height;
  int32_t root_chord;
};

// Points 0..20 of `from` divided into decimetres (truncated toward zero); all 0 when
// units_per_meter is 0.
void ScaleOutline(const OutlinePoint* from, int32_t units_per_meter, ScaledOutline& scaled);
// Heron's formula over points i, j, k of `scaled`; 0 for a degenerate triangle.
int32_t TriangleAreaOf(const ScaledOutline& scaled, int i, int j, int k);
AirframeFigures MeasureAirframe(const ScaledOutline& scaled);
// The figures of an outline in model units at the given scale.
AirframeFigures MeasureOutline(const OutlinePoint* from, int32_t units_per_meter);
// 0 when it cannot be computed (zero root chord, or beyond the 32-bit range); the minimum
// speed is then undefined too.
int32_t WingFactorOf(const AirframeFigures& figures);
// kSpeedUndefined when the formula has no value.
int32_t MaxSpeedOf(const FlightModel& model, const AirframeFigures& figures);
int32_t MinSpeedOf(const FlightModel& model, const AirframeFigures& figures);
// The minimum from the outline's wing factor (WingFactorOf), which only the outline moves.
int32_t MinSpeedOfWingFactor(const FlightModel& model, int32_t wing_factor);

// The same over the program's records: `outline`, `view_state.units_per_meter` and
// `flight_model`, through `scaled_outline`.
void BuildScaledOutline();
int32_t TriangleArea(int i, int j, int k);
int32_t WingArea();
int32_t WingSemiSpan();
int32_t TailplaneSemiSpan();
int32_t FinHeight();
int32_t RootChord();
int32_t WingFactor();
int32_t EstimateMaxSpeed();
int32_t EstimateMinSpeed();
