/*
 * Runs the comparison of the document with a model file. Both ways of starting one meet in
 * CompareWithFile, which reads the file into scratch and then hands it to StartComparison. The
 * shared `comparison` holds the result until it is cleared, and the Differences dialog reads its
 * path and content. After a change here, the menu marks, the title and the drawing have to be
 * brought into step.
 */
#include "app/compare/compare_commands.h"

#include <cstdio>
#include <string>

#include "app/compare/difference_rows.h"
#include "app/files/model_file.h"
#include "app/files/recovery_file.h"
#include "app/window/menu_marks.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/shown_text.h"
#include "resources/shell_resources.h"
#include "view/comparison.h"
#include "view/view_state.h"

namespace {

// The title and the menu follow the comparison, and the ghost appears or goes.
void ComparisonChanged() {
  MarkCompareMenu();
  SetDocumentTitle(document.current_path);
  RequestRepaint();
}

// Scratch: the rows the Differences dialog lists, made afresh each time it opens (too large
// for the stack).
DifferenceRows difference_rows;

int DifferencesHandler(int event, int control, int) {
  if (event == kDialogInitialise) {
    const std::string line = "Compared with " + OneLine(comparison.path);
    PlatformSetControlText(kIdComparedName, line.c_str());
    // The document's side is taken as the dialog opens, so the rows include edits not yet saved.
    FormatDifferenceRows(CurrentModelFileContent(), comparison.content, &difference_rows);
    for (int i = 0; i < difference_rows.count; ++i) {
      PlatformAddListLine(kIdDifferenceList, difference_rows.text[i]);
    }
    return 1;
  }
  // Closing the window, OK and Cancel all end the dialog alike, since it only displays.
  if (event == kDialogDestroy || control == kIdOk || control == kIdCancel) PlatformEndDialog(1);
  return 0;
}

}  // namespace

Taken HandleCompareCommand(int command) {
  switch (command) {
    case kCommandCompareWith:
      CompareWith();
      return Taken::kYes;
    case kCommandStopComparing:
      StopComparing();
      return Taken::kYes;
    case kCommandCompareWithSaved:
      CompareWithSaved();
      return Taken::kYes;
    case kCommandDifferences:
      ShowDifferences();
      return Taken::kYes;
    default:
      return Taken::kNo;
  }
}

void CompareWith() {
  char path[kComparedPathSize];
  KeepRecoveryNow();
  if (!PlatformAskFileToOpen("Compare With", "Model files (*.fmd)", "*.fmd;*.FMD",
                             document.project_dir, path, sizeof path)) {
    return;
  }
  CompareWithFile(path, path);
}

namespace {

// Scratch: the compared file as read, before the comparison takes its copy (too large for the
// stack).
ModelFileContent compared_content;

}  // namespace

int CompareWithFile(const char* path, const char* shown) {
  // The file is read into scratch, not into `comparison`, so a failed read cannot spoil the
  // comparison already running.
  if (!ReadModelFileAt(path, &compared_content)) {
    WarnCouldNotRead(shown, ModelReadFailureReason());
    return 0;
  }
  StartComparison(path, OneLine(FileNameOf(path)), compared_content);
  ComparisonChanged();
  return 1;
}

void CompareWithSaved() {
  // Without a name of its own the document has no file on the disk to read.
  if (IsUntitled(document.current_path) || document.current_path[0] == '\0') {
    ShowWarning("The document has not been saved yet: there is no file to compare it with.");
    return;
  }
  char path[kPathBufferSize];
  // The resolved path is used for reading, while the name as the document holds it is kept for the
  // warning.
  std::snprintf(path, sizeof path, "%s", ResolveProjectPath(document.current_path));
  CompareWithFile(path, document.current_path);
}

void StopComparing() {
  if (!comparison.active) return;
  ClearComparison();
  ComparisonChanged();
}

// Unlike StopComparing, this neither sets the title nor asks for a repaint; a caller that needs
// them must do both.
void EndComparison() {
  if (!comparison.active) return;
  ClearComparison();
  MarkCompareMenu();
}

void ShowDifferences() {
  // The dialog's handler reads `comparison` without checking it, so it must run only while a
  // comparison is active.
  if (!comparison.active) return;
  PlatformRunDialog(kDialog19, DifferencesHandler);
}
