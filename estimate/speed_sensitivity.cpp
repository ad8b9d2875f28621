/*
 * Answers "what if" by changing one input in a private copy of the record and estimating both
 * speeds again. SensitivityFrom compares a step up and a step down with the present speeds, while
 * SampleSpeedCurve walks the input's range; both go through WhatIf and SpeedsWith, so the caller's
 * record is never written.
 */
#include "estimate/speed_sensitivity.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t Change(int32_t from, int32_t to) {
  if (from == kSpeedUndefined || to == kSpeedUndefined) return kChangeUndefined;
  return to - from;  // both are square roots, so never negative: no overflow
}

SpeedPair ChangeBetween(const SpeedPair& from, const SpeedPair& to) {
  return {Change(from.max_speed, to.max_speed), Change(from.min_speed, to.min_speed)};
}

// A parameter leaves the outline's wing factor as it is, so it is worked out once for all the
// values of one; an outline figure's value changes it.
struct WhatIf {
  PerformanceInputs inputs;
  int input;
  int32_t wing_factor;
};

WhatIf WhatIfOf(const PerformanceInputs& inputs, int input) {
  return {inputs, input, WingFactorOf(inputs.figures)};
}

SpeedPair SpeedsWith(WhatIf& w, double value) {
  SetPerformanceInput(&w.inputs, w.input, value);
  if (w.input >= kParameterInputCount) return EstimateSpeeds(w.inputs);
  return {MaxSpeedOf(w.inputs.model, w.inputs.figures),
          MinSpeedOfWingFactor(w.inputs.model, w.wing_factor)};
}

}  // namespace

double ScaledInputValue(const PerformanceInputs& inputs, int input, double factor) {
  const InputRange range = PerformanceInputRange(inputs, input);
  const double now = GetPerformanceInput(inputs, input);
  // With 2 engines, 1.1 gives 3 and 0.9 gives 1; multiplied, 2.2 and 1.8 would both round back to
  // 2.
  const double value = IsCountInput(input) ? now + (factor > 1 ? 1 : -1) : now * factor;
  // An input already at its upper limit is clamped back to it, so its step up changes nothing.
  return RoundToInputType(input, std::clamp(value, range.low, range.high));
}

SpeedSensitivity SensitivityOf(const PerformanceInputs& inputs, int input) {
  return SensitivityFrom(inputs, EstimateSpeeds(inputs), input);
}

// `now` must be the estimate of these same inputs; a caller asking about several inputs can work
// it out once.
SpeedSensitivity SensitivityFrom(const PerformanceInputs& inputs, const SpeedPair& now, int input) {
  WhatIf w = WhatIfOf(inputs, input);
  const SpeedPair higher = SpeedsWith(w, ScaledInputValue(inputs, input, 1.1));
  const SpeedPair lower = SpeedsWith(w, ScaledInputValue(inputs, input, 0.9));
  return {ChangeBetween(now, higher), ChangeBetween(now, lower)};
}

InputRange CurveRange(const PerformanceInputs& inputs, int input) {
  if (input < kParameterInputCount) return PerformanceInputRange(inputs, input);
  // A figure of 40 gives 0 to 80, the present value in the middle; the floor of 1 keeps the range
  // from being empty at 0.
  return {0, std::max(1.0, 2 * GetPerformanceInput(inputs, input))};
}

void SampleSpeedCurve(const PerformanceInputs& inputs, int input, SpeedCurve* curve) {
  curve->range = CurveRange(inputs, input);
  curve->current = GetPerformanceInput(inputs, input);
  const double span = curve->range.high - curve->range.low;
  WhatIf w = WhatIfOf(inputs, input);
  curve->count = kCurveSampleCount;
  // A narrow whole-number range gets one sample per value, so none repeats: 1 to 8 has a span of 7
  // and takes 8 samples, if that is below kCurveSampleCount.
  if (IsWholeNumberInput(input) && span + 1 < kCurveSampleCount) {
    curve->count = std::max(1, int(span) + 1);
  }
  for (int i = 0; i < curve->count; ++i) {
    // A single sample would divide by zero, so it takes the low end.
    const double t = curve->count > 1 ? double(i) / (curve->count - 1) : 0;
    const double value = RoundToInputType(input, curve->range.low + span * t);
    curve->values[i] = value;
    curve->speeds[i] = SpeedsWith(w, value);
  }
}
