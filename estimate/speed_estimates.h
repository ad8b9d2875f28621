// Maximum and minimum speed estimated from the outline's areas and spans and the parameters.
#pragma once

#include <cstdint>

#include "model/outline.h"

using ScaledOutline = OutlinePoint[kDefaultOutlineCount];  // points 0..20

// The outline in decimetres, rebuilt at the start of each estimate.
extern ScaledOutline scaled_outline;

// What an estimate returns when its formula has no value for the model (a division by zero,
// the square root of a negative number, or a speed beyond the 32-bit range). Never a speed.
constexpr int32_t kSpeedUndefined = INT32_MIN;

void BuildScaledOutline();
// Heron's formula over points i, j, k of scaled_outline; 0 for a degenerate triangle.
int32_t TriangleArea(int i, int j, int k);
int32_t WingArea();
int32_t WingSemiSpan();
int32_t TailplaneSemiSpan();
int32_t FinHeight();
int32_t RootChord();
// 0 when it cannot be computed (zero root chord, or beyond the 32-bit range); the minimum
// speed is then undefined too.
int32_t WingFactor();

// kSpeedUndefined when the formula has no value.
int32_t EstimateMaxSpeed();
int32_t EstimateMinSpeed();
