// The few platform services that the model's records reach (the view's repaint and menu checks),
// as no-ops: the fuzz target has no window.
#include "app/platform.h"

void PlatformRepaintNow() {}
void PlatformCheckMenuItem(int, int) {}
