// The edit transaction around the two parameter dialogs, and the shape their handlers share.
#pragma once

#include "boundary/window_services.h"

struct DialogTemplate;

// Copies flight_model, runs the dialog, puts the copy back when the dialog ends with 0, then
// ClampModel and one repaint, whatever the result. Returns the dialog's result: 1 for OK.
int RunParameterDialog(const DialogTemplate& dialog, DialogHandler handler);

// What a parameter dialog does on its own; the rest is common to both.
struct ParameterDialogSteps {
  void (*initialise)();        // fill the boxes and set the enabling
  void (*confirm)();           // read the boxes back into flight_model
  void (*click)(int control);  // a click on one of its own controls; may be null
  int first_box;               // the edit box the keyboard starts in, its text selected
};

// A parameter dialog's handler: initialise (then the focus in its first box), OK reads the boxes
// back, sets dirty and ends with 1; Cancel, Escape, the close button and a destroy without
// either end with 0 (a result already given stands).
int HandleParameterDialog(const ParameterDialogSteps& steps, int event, int control);
