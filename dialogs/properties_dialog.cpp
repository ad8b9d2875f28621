/*
 * Constant tables tie each control to a FlightModel field, so that filling, reading back and
 * marking walk the same lists. Those three steps and the dry weight control go into
 * kPropertiesSteps, which the handler hands with every event to HandleParameterDialog;
 * OpenPropertiesDialog runs the dialog with that handler. A box added to a table joins every step
 * that walks that table.
 */
#include "dialogs/properties_dialog.h"

#include "dialogs/parameter_boxes.h"
#include "dialogs/parameter_dialog.h"
#include "document/document.h"
#include "resources/parameter_dialogs.h"

namespace {

// The boxes in the order they are filled and read back.
constexpr IntegerBox kDryWeightBox = {kIdDryWeight, &FlightModel::airframe_weight,
                                      NumberRule::kDigits};

constexpr DecimalBox kDecimalBoxes[] = {
    {kIdAirframeDrag, &FlightModel::airframe_drag},
    {kIdUcDrag, &FlightModel::uc_drag},
    {kIdAirbrakeDrag, &FlightModel::airbrake_drag},
    {kIdDihedral, &FlightModel::dihedral, "°"},
    {kIdIncidence, &FlightModel::incidence, "°"},
    {kIdStallAngle, &FlightModel::stall_angle, "°"},
    {kIdEfficiency, &FlightModel::wing_efficiency},
    {kIdControlPower, &FlightModel::control_power},
    {kIdRollInertia, &FlightModel::roll_inertia},
    {kIdPitchInertia, &FlightModel::pitch_inertia},
};

constexpr IntegerBox kMiscellaneousBoxes[] = {
    {kIdCargo, &FlightModel::cargo_load, NumberRule::kNumber},
    {kIdHighSpeed, &FlightModel::fast_shape_speed, NumberRule::kNumber},
    {kIdMaxCeiling, &FlightModel::max_ceiling, NumberRule::kNumber},
};

constexpr FlagBox kFlagBoxes[] = {
    {kIdRetracts, &FlightModel::retracts},        {kIdFlaps, &FlightModel::flaps},
    {kIdAirbrakes, &FlightModel::airbrakes},      {kIdBiplane, &FlightModel::biplane},
    {kIdTailDragger, &FlightModel::tail_dragger}, {kIdEjector, &FlightModel::ejector},
    {kIdAutopilot, &FlightModel::autopilot},
};

// An old model file does not store these, so they are shown but cannot be edited.
constexpr int kNewFileOnlyControls[] = {kIdCargo, kIdHighSpeed, kIdMaxCeiling, kIdAutopilot};

void InitialiseProperties() {
  ShowBox(kDryWeightBox);
  ShowBoxes(kDecimalBoxes);
  ShowBoxes(kMiscellaneousBoxes);
  ShowBoxes(kFlagBoxes);
  // Only the old format, version 1, goes on to the disabling. It comes after the filling, so the
  // controls are given their values first.
  if (document.format_version != 1) return;
  for (int control : kNewFileOnlyControls) PlatformEnableControl(control, 0);
}

// Fills the record it is given and does not touch flight_model itself. The tables are walked whole
// whatever the format version, including the controls disabled for an old file.
void ConfirmProperties(FlightModel& into) {
  ReadBox(kDryWeightBox, into);
  ReadBoxes(kDecimalBoxes, into);
  ReadBoxes(kMiscellaneousBoxes, into);
  ReadBoxes(kFlagBoxes, into);
}

// The flag boxes take no part: only the tables of number boxes are compared.
void MarkProperties(const FlightModel& read, const FlightModel& kept) {
  MarkBox(kDryWeightBox, read, kept);
  MarkBoxes(kDecimalBoxes, read, kept);
  MarkBoxes(kMiscellaneousBoxes, read, kept);
}

// The members are set by position, so their order must match ParameterDialogSteps; the null one is
// a step this dialog does not supply.
constexpr ParameterDialogSteps kPropertiesSteps = {InitialiseProperties, ConfirmProperties,
                                                   nullptr, MarkProperties, kIdDryWeight};

int PropertiesDialogHandler(int event, int control, int notification) {
  return HandleParameterDialog(kPropertiesSteps, event, control, notification);
}

}  // namespace

int OpenPropertiesDialog() {
  return RunParameterDialog(kDialog3, PropertiesDialogHandler);
}
