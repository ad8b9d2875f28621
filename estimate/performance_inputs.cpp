/*
 * Lets each input of the speed estimates be named, limited, read and set by its number. Two
 * selectors map the number to a field, one for int32_t fields and one for floats; for a valid
 * input exactly one gives a pointer, and that decides how a value is stored or rounded. Values
 * travel as double, which holds every int32_t and float exactly. CurrentPerformanceInputs fills
 * the record from the program's model and outline.
 */
#include "estimate/performance_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/numeric.h"
#include "model/outline.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

// Indexed by PerformanceInput, so the order must follow the enumeration.
constexpr const char* kInputNames[kPerformanceInputCount] = {
    "Dry weight", "Airframe drag",  "Stall angle",    "Wing efficiency", "Thrust",     "Engines",
    "Wing area",  "Wing semi-span", "Tail semi-span", "Fin height",      "Root chord",
};

// The field or figure an input stands for, when it is a whole number (const or not, as `in`).
template <typename Inputs>
auto* WholeNumberField(Inputs* in, int input) {
  using Field = decltype(&in->model.airframe_weight);
  switch (input) {
    case kInputDryWeight:
      return &in->model.airframe_weight;
    case kInputThrust:
      return &in->model.thrust;
    case kInputEngines:
      return &in->model.num_engines;
    case kInputWingArea:
      return &in->figures.wing_area;
    case kInputWingSemiSpan:
      return &in->figures.wing_semi_span;
    case kInputTailplaneSemiSpan:
      return &in->figures.tailplane_semi_span;
    case kInputFinHeight:
      return &in->figures.fin_height;
    case kInputRootChord:
      return &in->figures.root_chord;
    default:
      // Field carries the constness of `in`, so this null has the same type as the other returns,
      // as the deduced return type requires.
      return Field{nullptr};
  }
}

template <typename Inputs>
auto* FloatField(Inputs* in, int input) {
  using Field = decltype(&in->model.airframe_drag);
  switch (input) {
    case kInputAirframeDrag:
      return &in->model.airframe_drag;
    case kInputStallAngle:
      return &in->model.stall_angle;
    case kInputWingEfficiency:
      return &in->model.wing_efficiency;
    default:
      return Field{nullptr};
  }
}

// Half away from zero: the truncation of v + 0.5 or v - 0.5, saturated.
int32_t RoundHalfAway(double v) {
  // 2.5 becomes 3.0 and gives 3; -2.5 becomes -3.0 and gives -3.
  return TruncateToInt32(v < 0 ? v - 0.5 : v + 0.5);
}

// Reads the limits out of the minimum and maximum models with the ordinary getter, so a parameter
// needs no table of its own. The figures in both records are zero, so this has no meaning for an
// outline input.
InputRange LimitsOf(const FlightModel& model, int input) {
  PerformanceInputs low{kModelMinimum, {}};
  PerformanceInputs high{kModelMaximum, {}};
  if (input == kInputThrust) {
    // The record may hold an idle thrust outside its own limits, so it is brought within them
    // before it serves as a bound.
    const int32_t idle =
        std::clamp(model.idle_thrust, kModelMinimum.idle_thrust, kModelMaximum.idle_thrust);
    return {double(idle), double(kModelMaximum.thrust)};
  }
  return {GetPerformanceInput(low, input), GetPerformanceInput(high, input)};
}

}  // namespace

// The outline's rules (the mirror point, the order from nose to tail) are applied at the
// release of a drag; until then the estimates measure the outline as the release would leave
// it, worked out on the program's outline and put back.
PerformanceInputs CurrentPerformanceInputs() {
  // A drag that has not moved yet is measured like no drag at all.
  if (drag_state.drag_active == 0 || drag_state.drag_moved == 0) {
    return {flight_model, MeasureOutline(outline, view_state.units_per_meter)};
  }
  // Nothing may return between the two copies, or the constrained points would stay in the
  // program's outline in the middle of the drag.
  Outline held;
  std::memcpy(held, outline, sizeof outline);
  ApplyOutlineConstraints(drag_state.selected_point, CurrentOutlineBounds());
  const AirframeFigures figures = MeasureOutline(outline, view_state.units_per_meter);
  std::memcpy(outline, held, sizeof outline);
  return {flight_model, figures};
}

SpeedPair EstimateSpeeds(const PerformanceInputs& inputs) {
  return {MaxSpeedOf(inputs.model, inputs.figures), MinSpeedOf(inputs.model, inputs.figures)};
}

const char* PerformanceInputName(int input) {
  if (input < 0 || input >= kPerformanceInputCount) return "";
  return kInputNames[input];
}

int IsWholeNumberInput(int input) {
  const PerformanceInputs probe{};
  // Only the pointer is tested, so the probe's values do not matter.
  return WholeNumberField(&probe, input) != nullptr;
}

int IsCountInput(int input) {
  return input == kInputEngines ? 1 : 0;
}

InputRange PerformanceInputRange(const PerformanceInputs& inputs, int input) {
  if (input < kParameterInputCount) return LimitsOf(inputs.model, input);
  return {double(INT32_MIN), double(INT32_MAX)};
}

double GetPerformanceInput(const PerformanceInputs& inputs, int input) {
  if (const int32_t* whole = WholeNumberField(&inputs, input)) return *whole;
  if (const float* single = FloatField(&inputs, input)) return *single;
  return 0;
}

void SetPerformanceInput(PerformanceInputs* inputs, int input, double value) {
  // At most one of the two pointers is set, so an unknown input changes nothing.
  if (int32_t* whole = WholeNumberField(inputs, input)) *whole = RoundHalfAway(value);
  if (float* single = FloatField(inputs, input)) *single = static_cast<float>(value);
}

double RoundToInputType(int input, double value) {
  if (IsWholeNumberInput(input)) return RoundHalfAway(value);
  // Narrowing to float and widening again gives the value the field would really hold, which for
  // 0.1 is slightly more than 0.1.
  return static_cast<float>(value);
}
