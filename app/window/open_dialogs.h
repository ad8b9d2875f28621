// The dialogs open, as both layers (and the tests' fake) run them: the modal ones nested, the
// innermost running and the others waiting under it, and the modeless Performance window beside
// them. The rules of nesting are decided here once: a dialog that has ended hears no more
// commands and ends only once, hears of its destruction last, and the one under it runs again.
// The control services (PlatformSetControlText and the rest) act on the dialog DialogActedOn
// names, which the layers look up here.
#pragma once

#include "boundary/window_services.h"

struct OpenDialog {
  DialogHandler handler = nullptr;
  void* window = nullptr;  // the layer's own window or record of it
  bool ended = false;
  int result = 0;
};

// The modal dialog starts running inside the one running now, if any.
void BeginModalDialog(OpenDialog* dialog);
// The running modal dialog has gone (its handler has heard kDialogDestroy): the one under it
// runs again.
void FinishModalDialog();
// The innermost modal dialog, or null when none runs.
OpenDialog* RunningModalDialog();

// PlatformEndDialog's rule: the running modal dialog ends with the result, once. Returns it, for
// the layer to close its window, or null when none runs or it has ended already.
OpenDialog* EndRunningDialog(int result);

// Tells the dialog's handler of the event and returns its answer (0 for a command the dialog
// ignores once it has ended); the control services act on the dialog meanwhile. After
// kDialogDestroy the dialog has ended.
int TellDialog(OpenDialog* dialog, int event, int control = 0, int notification = 0);

// The modeless window, from when the layer makes it until it goes (null: none).
void SetModelessDialog(OpenDialog* dialog);
OpenDialog* ModelessDialog();

// The control services act on the dialog of the innermost ActOnDialog (TellDialog makes one) or
// modal dialog begun, whichever came last; null: on none.
OpenDialog* DialogActedOn();

class ActOnDialog {
 public:
  explicit ActOnDialog(OpenDialog* dialog);
  ~ActOnDialog();
  ActOnDialog(const ActOnDialog&) = delete;
  ActOnDialog& operator=(const ActOnDialog&) = delete;
};
