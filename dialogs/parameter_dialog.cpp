#include "dialogs/parameter_dialog.h"

#include <cstring>

#include "document/document.h"
#include "model/flight_model.h"
#include "view/view_state.h"

// The copy is taken byte for byte, so that Cancel gives back every field exactly, NaN
// payloads and negative zeros included.
int RunParameterDialog(const DialogTemplate& dialog, DialogHandler handler) {
  FlightModel snapshot;
  std::memcpy(&snapshot, &flight_model, sizeof snapshot);
  const int result = PlatformRunDialog(dialog, handler);
  if (result == 0) {
    std::memcpy(&flight_model, &snapshot, sizeof snapshot);
  }
  ClampModel();
  RequestRepaint();
  return result;
}

namespace {

// While the boxes are being filled, their changes (which the window system reports like the
// user's) wait for the marks that follow the filling.
bool filling = false;

void MarkBoxes(const ParameterDialogSteps& steps) {
  FlightModel read = flight_model;
  steps.confirm(read);
  FlightModel kept = read;
  ClampFlightModel(kept);
  steps.mark(read, kept);
}

}  // namespace

int HandleParameterDialog(const ParameterDialogSteps& steps, int event, int control,
                          int notification) {
  if (event == kDialogInitialise) {
    filling = true;
    steps.initialise();
    filling = false;
    MarkBoxes(steps);
    PlatformFocusControl(steps.first_box);
    return 0;
  }
  if (event == kDialogCommand && notification == kNotifyEditChange) {
    if (!filling) MarkBoxes(steps);
  } else if (event == kDialogDestroy) {
    PlatformEndDialog(0);
  } else if (control == kIdOk) {
    steps.confirm(flight_model);
    MarkDocumentChanged();
    PlatformEndDialog(1);
  } else if (control == kIdCancel) {
    PlatformEndDialog(0);
  } else if (steps.click) {
    steps.click(control);
  }
  return 0;
}
