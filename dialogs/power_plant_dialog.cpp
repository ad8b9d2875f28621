#include "dialogs/power_plant_dialog.h"

#include "dialogs/parameter_boxes.h"
#include "dialogs/parameter_dialog.h"
#include "document/document.h"
#include "resources/parameter_dialogs.h"

namespace {

constexpr IntegerBox kFuelWeight = {kIdFuelWeight, &FlightModel::fuel_weight,
                                    NumberRule::kDigits, " lb"};
constexpr IntegerBox kNumEngines = {kIdNumEngines, &FlightModel::num_engines,
                                    NumberRule::kDigits};
constexpr IntegerBox kMaxVectorAngle = {kIdMaxVectorAngle, &FlightModel::max_vector_thrust_angle,
                                        NumberRule::kDigits, "°"};
constexpr IntegerBox kFuelConsumption = {kIdFuelConsumption, &FlightModel::fuel_consumption,
                                         NumberRule::kDigits, " lb per hr"};
constexpr IntegerBox kIdleThrust = {kIdIdleThrust, &FlightModel::idle_thrust, NumberRule::kDigits,
                                    " lb"};
// The limits bind the thrust figures together: maximum at least idle, afterburner from the
// maximum to half as much again.
constexpr IntegerBox kMaxThrust = {kIdMaxThrust, &FlightModel::thrust, NumberRule::kDigits, " lb",
                                   "at least the idle thrust"};
constexpr IntegerBox kAfterburnerThrust = {kIdAfterburnerThrust, &FlightModel::reheat_thrust,
                                           NumberRule::kDigits, " lb",
                                           "from the maximum thrust to 1.5 x it"};
// The only box read as a number with a fraction and an exponent.
constexpr IntegerBox kRestartHeight = {kIdRestartHeight, &FlightModel::restart_alt,
                                       NumberRule::kNumber, " ft"};

constexpr const IntegerBox* kFillOrder[] = {
    &kFuelWeight, &kNumEngines, &kMaxVectorAngle,    &kFuelConsumption,
    &kIdleThrust, &kMaxThrust,  &kAfterburnerThrust, &kRestartHeight,
};
// Holds the same eight boxes as kFillOrder. A box added to one table must go into the other too:
// left out here, its edits would be dropped on OK.
constexpr const IntegerBox* kReadOrder[] = {
    &kFuelWeight,    &kNumEngines, &kMaxVectorAngle, &kFuelConsumption,
    &kRestartHeight, &kIdleThrust, &kMaxThrust,      &kAfterburnerThrust,
};

constexpr FlagBox kOptionBoxes[] = {
    {kIdAfterburner, &FlightModel::reheat},
    {kIdVectoredThrust, &FlightModel::vectored_thrust},
};

// An old model file has no afterburner, vectoring or fuel consumption.
constexpr int kNewFileOnlyControls[] = {kIdVectoredThrust, kIdMaxVectorAngle, kIdAfterburner,
                                        kIdAfterburnerThrust, kIdFuelConsumption};

// The options belong to jets only.
void EnableEngineOptions() {
  // Reads the button on screen, not the model, so "Jet" must already show its new state when this
  // runs.
  const int jet = PlatformIsButtonChecked(kIdJet);
  PlatformEnableControl(kIdAfterburner, jet);
  PlatformEnableControl(kIdVectoredThrust, jet);
}

void EnableOptionFigure(int option, int figure) {
  PlatformEnableControl(figure, PlatformIsButtonChecked(option));
}

void InitialisePowerPlant() {
  for (const IntegerBox* box : kFillOrder) ShowBox(*box);
  PlatformSetButtonCheck(kIdProp, flight_model.jet_engine == 0 ? 1 : 0);
  PlatformSetButtonCheck(kIdJet, flight_model.jet_engine == 1 ? 1 : 0);
  ShowBoxes(kOptionBoxes);
  // Returns before the enabling below, which would switch the afterburner and vectoring controls
  // back on whenever a jet is shown.
  if (document.format_version == 1) {
    for (int control : kNewFileOnlyControls) PlatformEnableControl(control, 0);
    return;
  }
  EnableEngineOptions();
  EnableOptionFigure(kIdAfterburner, kIdAfterburnerThrust);
  EnableOptionFigure(kIdVectoredThrust, kIdMaxVectorAngle);
}

// "Prop" and "Jet" act as a pair of radio buttons, and the model follows at once.
void ChooseEngine(int32_t jet_engine) {
  flight_model.jet_engine = jet_engine;
  PlatformSetButtonCheck(kIdProp, jet_engine == 0 ? 1 : 0);
  PlatformSetButtonCheck(kIdJet, jet_engine == 1 ? 1 : 0);
  // The same guard as at initialisation: under version 1 a click on "Jet" must not enable the
  // options.
  if (document.format_version > 1) EnableEngineOptions();
}

void ClickPowerPlant(int control) {
  if (control == kIdProp) ChooseEngine(0);
  if (control == kIdJet) ChooseEngine(1);
  // The engine type exists in both formats, so its clicks are handled above this return.
  if (document.format_version <= 1) return;
  if (control == kIdAfterburner) EnableOptionFigure(kIdAfterburner, kIdAfterburnerThrust);
  if (control == kIdVectoredThrust) EnableOptionFigure(kIdVectoredThrust, kIdMaxVectorAngle);
}

void ConfirmPowerPlant(FlightModel& into) {
  for (const IntegerBox* box : kReadOrder) ReadBox(*box, into);
  into.jet_engine = PlatformIsButtonChecked(kIdProp) ? 0 : 1;
  ReadBoxes(kOptionBoxes, into);
}

void MarkPowerPlant(const FlightModel& read, const FlightModel& kept) {
  for (const IntegerBox* box : kFillOrder) MarkBox(*box, read, kept);
}

constexpr ParameterDialogSteps kPowerPlantSteps = {InitialisePowerPlant, ConfirmPowerPlant,
                                                   ClickPowerPlant, MarkPowerPlant, kIdNumEngines};

int PowerPlantDialogHandler(int event, int control, int notification) {
  return HandleParameterDialog(kPowerPlantSteps, event, control, notification);
}

}  // namespace

int OpenPowerPlantDialog() {
  return RunParameterDialog(kDialog7, PowerPlantDialogHandler);
}
