#include "app/about_dialog.h"

#include "app/platform.h"
#include "resources/shell_resources.h"

namespace {

// Only OK ends the box: Cancel (Escape, the close button) is ignored.
int AboutDialogHandler(int event, int control, int) {
  if (event == kDialogInitialise) return 1;
  if (event == kDialogCommand && control == kIdOk) PlatformEndDialog(1);
  return 0;
}

}  // namespace

void ShowAboutBox() {
  PlatformRunDialog(kDialog1, AboutDialogHandler);
}
