/*
 * Walks the recovery files that were left behind and asks about each readable one until the user
 * accepts; that one replaces the open document and counts as unsaved. Later files are passed to
 * LeaveLeftRecovery without a question. An unreadable file is set aside and reported, and the walk
 * goes on.
 */
#include "app/document/recovery_offer.h"

#include <cstring>

#include "app/compare/compare_commands.h"
#include "app/display/view_navigation.h"
#include "app/files/blueprint_file.h"
#include "app/files/model_file.h"
#include "app/files/recovery_file.h"
#include "document/shown_text.h"
#include "app/history/edit_history.h"
#include "app/window/menu_marks.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "view/blueprint.h"
#include "view/view_state.h"

std::string RestoreQuestion(const RecoveredDocument& d) {
  const std::string name = IsUntitled(d.name) ? std::string("Untitled") : OneLine(d.name);
  // The day is characters 0 to 9 of the text and the time 11 to 15; both copies take a fixed
  // length, so at least 16 characters must be there.
  const std::string day(d.written, 10);
  const std::string time(d.written + 11, 5);
  return std::string(kEditorTitle) + " closed before '" + name +
         "' was saved. Restore the unsaved changes from " + time + " on " + day + "?";
}

void RestoreDocument(const RecoveredDocument& d) {
  EndComparison();
  CopyPath(document.project_dir, d.project_dir);
  ApplyModelFileContent(d.content);
  document.format_version = d.version;
  CopyPath(document.current_path, d.name);
  ResetPan();
  // Runs even when the recovered document has no blueprint, so that the previous document's does
  // not stay.
  ForgetBlueprint();
  if (d.has_blueprint) {
    TakeBlueprintSettings(d.blueprint, d.name);
    ReadBlueprintPicture(blueprint.image_path);
  }
  MarkBlueprintMenu();
  ClearEditHistory();
  MarkEditHistoryUnsaved();
  MarkDocumentChanged();
  SetDocumentTitle(document.current_path);
  KeepRecoveryNow();  // this run's file holds them before the old one goes
  RequestRepaint();
}

int OfferLeftRecoveries() {
  int restored = 0;
  for (const LeftRecovery& left : FindLeftRecoveries()) {
    if (restored) {
      LeaveLeftRecovery(left);
      continue;
    }
    RecoveredDocument d{};
    if (!ReadLeftRecovery(left, &d)) {
      const std::string aside = SetAsideLeftRecovery(left);
      const std::string text =
          "The recovery file '" + ShownPath(left.path) +
          "' is damaged or is not one of this editor's, and was not opened." +
          (aside.empty() ? "" : "\nIt was renamed to '" + ShownPath(aside) + "'.");
      ShowWarning(text.c_str());
      continue;
    }
    if (PlatformAskYesNoDefaultYes(RestoreQuestion(d).c_str(), kEditorTitle) == kAnswerYes) {
      RestoreDocument(d);
      restored = 1;
    }
    // Reached after a Yes and after a No, so declining also gives the file up; an unreadable one
    // has already left the loop body.
    RemoveLeftRecovery(left);
  }
  return restored;
}
