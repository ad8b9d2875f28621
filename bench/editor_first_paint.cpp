// The editor as a user starts it, quitting after its first complete paint: what the start-up
// benchmark times and weighs.
#include "app/startup/startup.h"
#include "platform/qt/qt_window_system.h"
#include "startup_probe.h"

int main() {
  InstallFirstPaintProbe("QtDrawingArea");
  const int exit_code = RunEditor();
  QtShutDownWindowSystem();
  return exit_code;
}
