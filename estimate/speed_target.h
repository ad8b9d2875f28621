// The value of one parameter at which an estimate reaches a wanted speed: within the parameter's
// limits, the one closest to its value now. Nothing program-wide is read or written.
#pragma once

#include <cstdint>

#include "estimate/performance_inputs.h"

enum TargetSpeed { kTargetMaxSpeed, kTargetMinSpeed };

struct TargetResult {
  int reached;    // 1: the estimate equals the wanted speed at `value`
  double value;   // reached: the value closest to the one now; else the one whose estimate
                  // comes nearest the wanted speed (of those, the closest to the value now)
  int32_t speed;  // the estimate at `value`; kSpeedUndefined where it has none
};

// Searches outwards from the parameter's value now (brought within its limits first; one that
// is not a number starts from the middle of its limits), on both
// sides, in 64 even steps to each end with a bisection wherever the estimate passes or reaches
// the wanted speed, down to neighbouring values of the parameter's own type. `input` is one of
// the parameters (below kParameterInputCount); for another input the value now is returned,
// not reached.
TargetResult FindInputForSpeed(const PerformanceInputs& inputs, int input, int target,
                               int32_t wanted);
