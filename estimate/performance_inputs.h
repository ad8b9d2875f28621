// What the speed estimates read, as one record that "what if" questions can change freely: the
// six parameters of a flight model and the outline's five figures. Each input is named, has a
// range and a kind (whole number or single-precision), and can be read and set as a double.
#pragma once

#include <cstdint>

#include "estimate/speed_estimates.h"
#include "model/flight_model.h"

enum PerformanceInput {
  kInputDryWeight,  // airframe_weight
  kInputAirframeDrag,
  kInputStallAngle,
  kInputWingEfficiency,
  kInputThrust,
  kInputEngines,  // num_engines
  // The outline's figures, in decimetres (the area in square decimetres).
  kInputWingArea,
  kInputWingSemiSpan,
  kInputTailplaneSemiSpan,
  kInputFinHeight,
  kInputRootChord,
  kPerformanceInputCount
};

// The inputs before kInputWingArea are flight-model parameters: those a target can set.
constexpr int kParameterInputCount = kInputWingArea;

struct PerformanceInputs {
  FlightModel model;
  AirframeFigures figures;
};

struct InputRange {
  double low;
  double high;
};

// Both estimates of the inputs; kSpeedUndefined where a formula has no value.
struct SpeedPair {
  int32_t max_speed;
  int32_t min_speed;
};

// The program's flight model and outline as the estimates read them now; during a drag, the
// outline as the release will leave it.
PerformanceInputs CurrentPerformanceInputs();

SpeedPair EstimateSpeeds(const PerformanceInputs& inputs);

// "Dry weight", "Airframe drag", ... "Root chord".
const char* PerformanceInputName(int input);
// 1 for the whole-number inputs (weight, thrust, engines and the outline's figures).
int IsWholeNumberInput(int input);
// 1 for an input that counts (the number of engines): a tenth of it would round back to itself.
int IsCountInput(int input);
// A parameter's limits as ClampModel applies them; thrust's lower one is the model's idle
// thrust (within 0..500000), which ClampModel would raise it to. The outline's figures have no
// limits of their own: their range is the 32-bit one.
InputRange PerformanceInputRange(const PerformanceInputs& inputs, int input);

double GetPerformanceInput(const PerformanceInputs& inputs, int input);
// Stores the value in the input's own type: a whole number rounded half away from zero (and
// saturated at the 32-bit ends), a float rounded to single precision. It is not clamped.
void SetPerformanceInput(PerformanceInputs* inputs, int input, double value);
// The value as SetPerformanceInput would store it.
double RoundToInputType(int input, double value);
