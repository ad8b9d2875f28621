// The edit transaction around the two parameter dialogs, and the shape their handlers share.
#pragma once

#include "boundary/window_services.h"

struct DialogTemplate;
struct FlightModel;

// Copies flight_model, runs the dialog, puts the copy back when the dialog ends with 0, then
// ClampModel and one repaint, whatever the result. Returns the dialog's result: 1 for OK.
int RunParameterDialog(const DialogTemplate& dialog, DialogHandler handler);

// What a parameter dialog does on its own; the rest is common to both.
struct ParameterDialogSteps {
  void (*initialise)();                    // fill the boxes and set the enabling
  void (*confirm)(FlightModel& into);      // read the boxes back, as OK does
  void (*click)(int control);              // a click on one of its own controls; may be null
  // Mark the boxes whose text OK would not keep: `read` as confirm gives it, `kept` within the
  // limits as the end of the dialog leaves it.
  void (*mark)(const FlightModel& read, const FlightModel& kept);
  int first_box;  // the edit box the keyboard starts in, its text selected
};

// A parameter dialog's handler: initialise (then the focus in its first box), OK reads the boxes
// back into flight_model, sets dirty and ends with 1; Cancel, Escape, the close button and a
// destroy without either end with 0 (a result already given stands). Once the boxes are filled,
// and after every change of a box's text, the boxes whose text OK would change are marked:
// what confirm reads from them into a copy of the model, within the limits.
int HandleParameterDialog(const ParameterDialogSteps& steps, int event, int control,
                          int notification);
