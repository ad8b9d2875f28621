#include "app/help/about_dialog.h"

#include "boundary/window_services.h"
#include "resources/shell_resources.h"

namespace {

// OK ends the box with 1; Escape, the caption's close button and Alt+F4 (all arriving as
// Cancel) end it with 0.
int AboutDialogHandler(int event, int control, int) {
  if (event == kDialogInitialise) return 1;
  if (event != kDialogCommand) return 0;
  if (control == kIdOk) PlatformEndDialog(1);
  if (control == kIdCancel) PlatformEndDialog(0);
  return 0;
}

}  // namespace

void ShowAboutBox() {
  PlatformRunDialog(kDialog1, AboutDialogHandler);
}
