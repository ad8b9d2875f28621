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

SpeedPair SpeedsWith(PerformanceInputs inputs, int input, double value) {
  SetPerformanceInput(&inputs, input, value);
  return EstimateSpeeds(inputs);
}

}  // namespace

double ScaledInputValue(const PerformanceInputs& inputs, int input, double factor) {
  const InputRange range = PerformanceInputRange(inputs, input);
  const double value = GetPerformanceInput(inputs, input) * factor;
  return RoundToInputType(input, std::clamp(value, range.low, range.high));
}

SpeedSensitivity SensitivityOf(const PerformanceInputs& inputs, int input) {
  const SpeedPair now = EstimateSpeeds(inputs);
  const SpeedPair higher = SpeedsWith(inputs, input, ScaledInputValue(inputs, input, 1.1));
  const SpeedPair lower = SpeedsWith(inputs, input, ScaledInputValue(inputs, input, 0.9));
  return {ChangeBetween(now, higher), ChangeBetween(now, lower)};
}

InputRange CurveRange(const PerformanceInputs& inputs, int input) {
  if (input < kParameterInputCount) return PerformanceInputRange(inputs, input);
  return {0, std::max(1.0, 2 * GetPerformanceInput(inputs, input))};
}

void SampleSpeedCurve(const PerformanceInputs& inputs, int input, SpeedCurve* curve) {
  curve->range = CurveRange(inputs, input);
  curve->current = GetPerformanceInput(inputs, input);
  const double span = curve->range.high - curve->range.low;
  curve->count = kCurveSampleCount;
  if (IsWholeNumberInput(input) && span + 1 < kCurveSampleCount) {
    curve->count = std::max(1, int(span) + 1);
  }
  for (int i = 0; i < curve->count; ++i) {
    const double t = curve->count > 1 ? double(i) / (curve->count - 1) : 0;
    const double value = RoundToInputType(input, curve->range.low + span * t);
    curve->values[i] = value;
    curve->speeds[i] = SpeedsWith(inputs, input, value);
  }
}
