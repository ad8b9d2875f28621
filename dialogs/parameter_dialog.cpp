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

int HandleParameterDialog(const ParameterDialogSteps& steps, int event, int control) {
  if (event == kDialogInitialise) {
    steps.initialise();
    PlatformFocusControl(steps.first_box);
    return 0;
  }
  if (event == kDialogDestroy) {
    PlatformEndDialog(0);
  } else if (control == kIdOk) {
    steps.confirm();
    MarkDocumentChanged();
    PlatformEndDialog(1);
  } else if (control == kIdCancel) {
    PlatformEndDialog(0);
  } else if (steps.click) {
    steps.click(control);
  }
  return 0;
}
