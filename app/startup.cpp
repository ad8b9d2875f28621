/*
 * Takes the editor from cleared records through window creation and the message loop to its exit
 * code.
 */
#include "app/startup.h"

#include "app/document_life.h"
#include "app/platform.h"
#include "app/program_records.h"
#include "app/project_directory.h"
#include "render/renderer.h"
#include "resources/shell_resources.h"

// Centres the window: a screen 200 wider than it gives x = 100, and one 200 narrower gives x =
// -100.
WindowPosition MainWindowPosition(int32_t screen_width, int32_t screen_height) {
  return {(screen_width - kMainWindowWidth) / 2, (screen_height - kMainWindowHeight) / 2};
}

void CreateMainWindow() {
  int32_t screen_width = 0;
  int32_t screen_height = 0;
  PlatformGetScreenSize(&screen_width, &screen_height);
  const WindowPosition at = MainWindowPosition(screen_width, screen_height);
  PlatformCreateMainWindow(at.x, at.y, kMainWindowWidth, kMainWindowHeight, kEditorTitle, kMenu1);
}

int RunEditor() {
  ResetProgramRecords();
  if (!PlatformRegisterWindowClass(kWindowClassName)) return 0;
  ReadProjectDirectory();  // also resets the model
  CreateMainWindow();
  PlatformShowMainWindow();
  const int exit_code = PlatformRunMessageLoop();
  // Released only after the message loop has ended, so the palette lasts as long as messages are
  // handled.
  DestroyDrawingPalette();
  return exit_code;
}
