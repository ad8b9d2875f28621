// How the two estimates answer each input: the change of each speed for the input 10 % higher
// and 10 % lower (a count one higher and one lower), and both speeds over the whole range of one input. Nothing program-wide is
// read or written: the inputs are given.
#pragma once

#include <cstdint>

#include "estimate/performance_inputs.h"

// The change of a speed where it or the speed it is measured from is undefined.
constexpr int32_t kChangeUndefined = kSpeedUndefined;

struct SpeedSensitivity {
  SpeedPair higher;  // each speed's change with the input 10 % higher (a count one higher)
  SpeedPair lower;   // and 10 % lower (one lower)
};

// The input 10 % higher (factor 1.1) or lower (0.9), within its range and in its own type: a
// whole number rounded half away from zero. A count moves by one whole step the factor's way,
// so that its figures never show a change of nothing that only rounding made.
double ScaledInputValue(const PerformanceInputs& inputs, int input, double factor);

SpeedSensitivity SensitivityOf(const PerformanceInputs& inputs, int input);
// The same from the speeds of the inputs as they are, worked out once for every input.
SpeedSensitivity SensitivityFrom(const PerformanceInputs& inputs, const SpeedPair& now, int input);

constexpr int kCurveSampleCount = 24;

struct SpeedCurve {
  InputRange range;  // what the curve spans
  int count;         // samples taken: 24, or one per whole number of a shorter range
  double values[kCurveSampleCount];
  SpeedPair speeds[kCurveSampleCount];
  double current;  // the input's value now, where the curve marks it
};

// The span a curve of the input covers: a parameter's limits; for an outline figure, from 0 to
// twice its value now (at least 1).
InputRange CurveRange(const PerformanceInputs& inputs, int input);

// Both speeds at evenly spaced values from the range's low end to its high end, each in the
// input's own type.
void SampleSpeedCurve(const PerformanceInputs& inputs, int input, SpeedCurve* curve);
