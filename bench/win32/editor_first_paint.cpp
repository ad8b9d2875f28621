// The Windows editor as a user starts it, closing after its first complete paint: what the
// start-up benchmark times and weighs.
#include <windows.h>

#include "app/startup/startup.h"
#include "bench/win32/first_paint_probe.h"
#include "platform/win32/win32_shared.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  InstallFirstPaintProbe();
  win32_instance = instance;
  win32_show_command = show_command;
  return RunEditor();
}
