// The editor's entry: the whole run is the core's; Qt is put away afterwards.
#include "app/startup.h"
#include "platform/qt/qt_window_system.h"

int main() {
  const int exit_code = RunEditor();
  QtShutDownWindowSystem();
  return exit_code;
}
