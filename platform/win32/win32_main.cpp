// The editor's entry on Windows: the whole run is the core's.
#include <windows.h>

#include "app/startup.h"
#include "platform/win32/win32_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  win32_instance = instance;
  win32_show_command = show_command;
  return RunEditor();
}
