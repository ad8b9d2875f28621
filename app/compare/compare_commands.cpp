#include "app/compare/compare_commands.h"

#include <cstdio>

#include "app/compare/difference_rows.h"
#include "app/files/model_file.h"
#include "app/files/recovery_file.h"
#include "app/window/menu_marks.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "resources/shell_resources.h"
#include "view/comparison.h"
#include "view/view_state.h"

namespace {

// Room for a path of the file dialog's length and the words around it.
constexpr int kCompareMessageSize = kComparedPathSize + 128;

// The title and the menu follow the comparison, and the ghost appears or goes.
void ComparisonChanged() {
  MarkCompareMenu();
  SetDocumentTitle(document.current_path);
  RequestRepaint();
}

int DifferencesHandler(int event, int control, int) {
  if (event == kDialogInitialise) {
    char text[kCompareMessageSize];
    std::snprintf(text, sizeof text, "Compared with %s", comparison.path);
    PlatformSetControlText(kIdComparedName, text);
    static DifferenceRows rows;
    FormatDifferenceRows(CurrentModelFileContent(), comparison.content, &rows);
    for (int i = 0; i < rows.count; ++i) PlatformAddListLine(kIdDifferenceList, rows.text[i]);
    return 1;
  }
  if (event == kDialogDestroy || control == kIdOk || control == kIdCancel) PlatformEndDialog(1);
  return 0;
}

}  // namespace

int HandleCompareCommand(int command) {
  switch (command) {
    case kCommandCompareWith:
      CompareWith();
      return 1;
    case kCommandStopComparing:
      StopComparing();
      return 1;
    case kCommandCompareWithSaved:
      CompareWithSaved();
      return 1;
    case kCommandDifferences:
      ShowDifferences();
      return 1;
    default:
      return 0;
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

int CompareWithFile(const char* path, const char* shown) {
  static ModelFileContent content;
  if (!ReadModelFileAt(path, &content)) {
    WarnCouldNotRead(shown, ModelReadFailureReason());
    return 0;
  }
  StartComparison(path, content);
  ComparisonChanged();
  return 1;
}

void CompareWithSaved() {
  if (IsUntitled(document.current_path) || document.current_path[0] == '\0') {
    ShowWarning("The document has not been saved yet: there is no file to compare it with.");
    return;
  }
  char path[kPathBufferSize];
  std::snprintf(path, sizeof path, "%s", ResolveProjectPath(document.current_path));
  CompareWithFile(path, document.current_path);
}

void StopComparing() {
  if (!comparison.active) return;
  ClearComparison();
  ComparisonChanged();
}

void EndComparison() {
  if (!comparison.active) return;
  ClearComparison();
  MarkCompareMenu();
}

void ShowDifferences() {
  if (!comparison.active) return;
  PlatformRunDialog(kDialog19, DifferencesHandler);
}
