#include "app/document/file_dialogs.h"

#include <cstdio>

#include "app/files/recovery_file.h"
#include "boundary/file_access.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "resources/shell_resources.h"

namespace {

// Names are read into dialog_path as at most 254 characters and a terminator.
constexpr int kChosenNameSize = kPathBufferSize - 1;

// Scratch while Save As runs: its listing pattern, kept apart so that dialog_path keeps the
// document's name; room for the longest project directory and "*.fmd".
char save_list_pattern[kPathBufferSize + 8];

constexpr const char* kModelKind = "Model files (*.fmd)";
constexpr const char* kModelPatterns = "*.fmd;*.FMD";
char browsed_path[kLongestFilePath];

// The platform's own dialog, from the project directory: a file chosen ends the dialog.
void Browse(const char* caption, bool save) {
  KeepRecoveryNow();
  char chosen[kLongestFilePath];
  const int done = save ? PlatformAskFileToSave(
                              caption, kModelKind, kModelPatterns, "fmd", document.project_dir,
                              IsUntitled(dialog_path) ? "" : dialog_path, chosen, sizeof chosen)
                        : PlatformAskFileToOpen(caption, kModelKind, kModelPatterns,
                                                document.project_dir, chosen, sizeof chosen);
  if (!done) return;
  std::snprintf(browsed_path, sizeof browsed_path, "%s", chosen);
  if (save) document.format_version = PlatformIsButtonChecked(kIdNewModelFile) ? 2 : 1;
  PlatformEndDialog(kChosenElsewhere);
}

// Reaching the open list by keyboard selects its first name, so that Enter opens a file and the
// arrow keys move from there.
void SelectFirstNameIfNone() {
  char name[kPathBufferSize];
  if (!PlatformGetListSelection(kIdOpenFileList, name, sizeof name)) {
    PlatformSelectListItem(kIdOpenFileList, 0);
  }
}

// The keyboard starts on the list with its first name selected: Enter opens it, the arrow
// keys move from there.
int OpenDialogHandler(int event, int control, int notification) {
  if (event == kDialogInitialise) {
    PlatformFillFileList(kIdOpenFileList, dialog_path);
    PlatformSelectListItem(kIdOpenFileList, 0);
    PlatformFocusControl(kIdOpenFileList);
    return 0;
  }
  if (event == kDialogDestroy) {
    PlatformEndDialog(0);  // a result already given by OK or Cancel stands
  } else if (control == kIdOpenFileList && notification == kNotifyFocus) {
    SelectFirstNameIfNone();
  } else if (control == kIdOk) {
    // With nothing selected (an empty list) OK does nothing: the user cancels.
    if (PlatformGetListSelection(kIdOpenFileList, dialog_path, kChosenNameSize)) {
      PlatformEndDialog(1);
    }
  } else if (control == kIdBrowse) {
    Browse("Open", false);
  } else if (control == kIdCancel) {
    PlatformEndDialog(0);
  }
  return 0;
}

void InitialiseSaveDialog() {
  std::snprintf(save_list_pattern, sizeof save_list_pattern, "%s%s", document.project_dir,
                kUntitledName);
  PlatformSetControlText(kIdNameBox, dialog_path);
  PlatformSetButtonCheck(kIdNewModelFile, document.format_version > 1 ? 1 : 0);
  PlatformFillFileList(kIdSaveFileList, save_list_pattern);
}

void ConfirmSaveDialog() {
  PlatformGetControlText(kIdNameBox, dialog_path, kChosenNameSize);
  document.format_version = PlatformIsButtonChecked(kIdNewModelFile) ? 2 : 1;
  PlatformEndDialog(1);
}

// The keyboard starts in the name box with its text selected, so that a name typed at once
// replaces it.
int SaveDialogHandler(int event, int control, int notification) {
  if (event == kDialogInitialise) {
    InitialiseSaveDialog();
    PlatformFocusControl(kIdNameBox);
    return 0;
  }
  if (event != kDialogCommand) return 0;
  if (control == kIdSaveFileList && notification == kNotifySelectionChange) {
    PlatformGetListSelection(kIdSaveFileList, dialog_path, kChosenNameSize);
    PlatformSetControlText(kIdNameBox, dialog_path);
  } else if (control == kIdOk) {
    ConfirmSaveDialog();
  } else if (control == kIdBrowse) {
    PlatformGetControlText(kIdNameBox, dialog_path, kChosenNameSize);  // offered there
    Browse("Save File As", true);
  } else if (control == kIdCancel) {
    PlatformEndDialog(0);
  }
  return 0;
}

}  // namespace

int ChooseFileToOpen() {
  KeepRecoveryNow();  // the list reads a folder, which may hang
  return PlatformRunDialog(kDialog5, OpenDialogHandler);
}

const char* BrowsedFilePath() {
  return browsed_path;
}

int ChooseFileToSave() {
  KeepRecoveryNow();
  return PlatformRunDialog(kDialog14, SaveDialogHandler);
}
