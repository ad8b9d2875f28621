/*
 * Takes the editor from reset records to its exit code. The folder is settled before the window
 * exists, but the file is opened, or a warning shown, only after it is visible, so entered carries
 * the folder step's result across. Recovery offers run in between and can cancel the named file.
 */
#include "app/startup/startup.h"

#include <cstdio>

#include "app/document/document_life.h"
#include "app/document/recovery_offer.h"
#include "app/files/recent_files.h"
#include "app/files/recovery_file.h"
#include "app/startup/file_argument.h"
#include "app/startup/models_folder.h"
#include "app/startup/program_records.h"
#include "app/startup/project_directory.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "render/renderer.h"
#include "resources/shell_resources.h"

// A 1920 by 1080 screen gives (720, 240); one 400 wide gives x = -40.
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

int RunEditor(const char* model_file, int models_folder) {
  ResetProgramRecords();
  if (!PlatformRegisterWindowClass(kWindowClassName)) {
    std::fprintf(stderr, "kvn-model-editor: cannot open the display: %s\n",
                 PlatformWindowSystemFailure());
    return kNoDisplayExitCode;
  }
  int entered = 0;  // every way resets the model
  if (model_file != nullptr) {
    entered = EnterFileArgumentFolder(model_file);
  } else if (models_folder) {
    entered = EnterModelsFolder();
  } else {
    ReadProjectDirectory();
  }
  CreateMainWindow();
  PlatformShowMainWindow();
  StartRecentFiles();
  StartRecovery();
  // A restored document is left for the file named only when the user lets it go; its folder
  // was the project directory's until then. Restored from the file named, it is that file.
  if (OfferLeftRecoveries() && model_file != nullptr) {
    // The file test comes first, so a document restored from the named file raises no question;
    // clearing model_file skips the opening below.
    if (FileArgumentIsTheDocument(model_file) || !MayLeaveDocument()) model_file = nullptr;
    if (model_file != nullptr) entered = EnterFileArgumentFolder(model_file);
  }
  if (model_file != nullptr) {
    OpenFileArgument(model_file, entered);
  } else if (models_folder) {
    ReportModelsFolder(entered);
  }
  const int exit_code = PlatformRunMessageLoop();
  EndRecovery();
  // MainWindowProc made the palette on kWindowCreate and paints with it, so it is released only
  // once the message loop has returned.
  DestroyDrawingPalette();
  return exit_code;
}
