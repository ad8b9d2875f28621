#include "estimate/speed_target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kScanSteps = 64;

// What the search asks of the estimates, with the closest miss kept as it goes.
struct Search {
  PerformanceInputs inputs;
  int input;
  int target;
  int32_t wanted;
  double start;
  TargetResult nearest;
};

int32_t SpeedAt(Search& s, double value) {
  SetPerformanceInput(&s.inputs, s.input, value);
  const SpeedPair speeds = EstimateSpeeds(s.inputs);
  return s.target == kTargetMaxSpeed ? speeds.max_speed : speeds.min_speed;
}

// Where the estimate stands against the wanted speed: -1 below, 0 on it, 1 above, 2 undefined.
int Side(Search& s, double value) {
  const int32_t speed = SpeedAt(s, value);
  if (speed == kSpeedUndefined) return 2;
  const int64_t miss = int64_t{speed} - s.wanted;
  const int64_t best = s.nearest.speed == kSpeedUndefined
                           ? INT64_MAX
                           : std::llabs(int64_t{s.nearest.speed} - s.wanted);
  const bool closer = std::fabs(value - s.start) < std::fabs(s.nearest.value - s.start);
  if (std::llabs(miss) < best || (std::llabs(miss) == best && closer)) {
    s.nearest = {0, value, speed};
  }
  return miss < 0 ? -1 : (miss > 0 ? 1 : 0);
}

// `near` is on `near_side`, `far` is not: narrows them to neighbouring values and returns the
// first one past near's side, seen from near.
double Bisect(Search& s, double near, int near_side, double far) {
  for (;;) {
    const double middle = RoundToInputType(s.input, near + (far - near) / 2);
    if (middle == near || middle == far) return far;
    if (Side(s, middle) == near_side) {
      near = middle;
    } else {
      far = middle;
    }
  }
}

// The value closest to the start, toward `end`, at which the estimate is the wanted one; 1 when
// there is one.
int SearchToward(Search& s, double end, double* found) {
  double previous = s.start;
  int previous_side = Side(s, previous);
  for (int step = 1; step <= kScanSteps; ++step) {
    const double value = RoundToInputType(s.input, s.start + (end - s.start) * step / kScanSteps);
    if (value == previous) continue;
    const int side = Side(s, value);
    if (side != previous_side) {
      const double first = Bisect(s, previous, previous_side, value);
      if (Side(s, first) == 0) {
        *found = first;
        return 1;
      }
    }
    previous = value;
    previous_side = side;
  }
  return 0;
}

}  // namespace

TargetResult FindInputForSpeed(const PerformanceInputs& inputs, int input, int target,
                               int32_t wanted) {
  const double now = GetPerformanceInput(inputs, input);
  Search s{inputs, input, target, wanted, now, {0, now, kSpeedUndefined}};
  if (input < 0 || input >= kParameterInputCount) {
    s.nearest.speed = SpeedAt(s, now);
    return s.nearest;
  }
  const InputRange range = PerformanceInputRange(inputs, input);
  // A value that is no number (a file may hold "nan") is nowhere within the limits to start
  // from: the search starts from their middle and covers both sides.
  const double within = std::isnan(now) ? range.low + (range.high - range.low) / 2
                                        : std::clamp(now, range.low, range.high);
  s.start = RoundToInputType(input, within);
  s.nearest.value = s.start;
  if (Side(s, s.start) == 0) return {1, s.start, wanted};
  double up = 0;
  double down = 0;
  const int found_up = SearchToward(s, range.high, &up);
  const int found_down = SearchToward(s, range.low, &down);
  if (found_up && (!found_down || up - s.start <= s.start - down)) return {1, up, wanted};
  if (found_down) return {1, down, wanted};
  return s.nearest;
}
