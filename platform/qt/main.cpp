// The editor's entry: the whole run, its command line included, is the core's; Qt is put away
// afterwards.
#include "app/startup/command_line.h"
#include "platform/qt/qt_window_system.h"

int main(int argc, char** argv) {
  const int exit_code = RunEditorFromCommandLine(argc, argv);
  QtShutDownWindowSystem();
  return exit_code;
}
