#include "app/document/document_life.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/compare/compare_commands.h"
#include "app/display/display_commands.h"
#include "app/display/view_navigation.h"
#include "app/document/file_dialogs.h"
#include "app/document/model_reset.h"
#include "app/files/blueprint_file.h"
#include "app/files/file_name_path.h"
#include "app/files/model_file.h"
#include "app/files/recent_files.h"
#include "app/files/recovery_file.h"
#include "app/files/shown_text.h"
#include "app/history/edit_history.h"
#include "app/window/menu_marks.h"
#include "boundary/file_access.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "model/version1_losses.h"
#include "resources/shell_resources.h"
#include "view/blueprint.h"
#include "view/comparison.h"
#include "view/view_state.h"

namespace {

constexpr const char* kModelExtension = ".fmd";

// Room for the longest name in either message, so neither is ever cut short.
constexpr int kMessageBufferSize = kPathBufferSize + 64;

void WarnAboutFile(const char* format, const char* name) {
  char text[kMessageBufferSize];
  std::snprintf(text, sizeof text, format, name);
  ShowWarning(text);
}

// A save that succeeded but could not remove the copy of the file's previous contents says so,
// lest the user wonder where the stray file came from.
void WarnAboutKeptCopy(const char* name) {
  const char* copy = KeptCopyPath();
  if (copy[0] == '\0') return;
  char text[kMessageBufferSize + 2 * kLongestFilePath];
  std::snprintf(text, sizeof text,
                "The model file '%s' was saved, but the copy of its previous contents '%s' could "
                "not be removed:\n%s",
                name, copy, LastSystemReason());
  ShowWarning(text);
}

// Writes the document and its blueprint's side file; a failure is reported, since the caller
// must not treat it as saved.
// Where the failed write may have left the file half written, the user learns where its
// previous contents were kept.
int WriteDocument(const char* name) {
  if (SaveModelFile(name)) {
    WarnAboutKeptCopy(name);
    return WriteBlueprintSideFile(name);
  }
  const char* copy = KeptCopyPath();
  if (copy[0] == '\0') {
    WarnAboutFile("Could not write model file '%s'", name);
    return 0;
  }
  char text[kMessageBufferSize + kLongestFilePath];
  std::snprintf(text, sizeof text,
                "Could not write model file '%s'; its previous contents are kept in '%s'", name,
                copy);
  ShowWarning(text);
  return 0;
}

// A file other than the document's own is replaced only when the user says so.
int MayReplaceFile(const char* name) {
  if (std::strcmp(name, document.current_path) == 0) return 1;
  if (!PathExists(ResolveProjectPath(name))) return 1;
  char text[kMessageBufferSize];
  std::snprintf(text, sizeof text, "'%s' already exists. Replace it?", name);
  return PlatformAskYesNo(text, kEditorTitle) == kAnswerYes;
}

// The old model file keeps only some of a version-2 document's values: the user is told which
// would come back otherwise before they are written away.
int MayDropVersion2Values() {
  Version1Loss losses[kMostVersion1Losses];
  const int count = ListVersion1Losses(CurrentModelFileContent(), losses);
  if (count == 0) return 1;
  std::string text = "The old model file (version 1) does not keep these values:\n";
  for (int i = 0; i < count; ++i) {
    text += std::string("\n") + losses[i].what + " (reads back as " + losses[i].read_back + ")";
  }
  text += "\n\nSave as version 1 all the same?";
  return PlatformAskYesNo(text.c_str(), kEditorTitle) == kAnswerYes;
}

// A file cut short opens all the same; the user learns from where its values are defaults,
// before a save writes them over what was lost.
void WarnEndsEarly(const char* name, const char* entry) {
  char text[kMessageBufferSize + 64];
  std::snprintf(text, sizeof text,
                "Model file '%s' ends early: it has no %s, which takes its default value, as does "
                "everything after it",
                name, entry);
  ShowWarning(text);
}

}  // namespace

int OpenChosenFile() {
  if (!LoadModelFile(dialog_path)) {
    WarnCouldNotRead(dialog_path, ModelReadFailureReason());
    return 0;
  }
  EndComparison();
  CopyPath(document.current_path, dialog_path);
  MarkDocumentUnchanged();
  SetDocumentTitle(document.current_path);
  ResetPan();
  ClearEditHistory();
  const bool had_blueprint = blueprint.present;
  ReadBlueprintSideFile(document.current_path);
  if (had_blueprint || blueprint.present) MarkBlueprintMenu();
  if (MissingModelEntry()[0] != '\0') WarnEndsEarly(document.current_path, MissingModelEntry());
  NoteRecentFile(ResolveProjectPath(document.current_path));
  return 1;
}

int OpenModelFileAt(const char* path) {
  char folder[kPathBufferSize];
  char name[kPathBufferSize];
  if (!SplitFileArgument(path, folder, name)) {
    WarnCouldNotRead(path, "its folder or name is longer than 255 characters");
    return 0;
  }
  char project_before[kPathBufferSize];
  CopyPath(project_before, document.project_dir);
  CopyPath(document.project_dir, folder);
  CopyPath(dialog_path, name);
  if (OpenChosenFile()) return 1;
  CopyPath(document.project_dir, project_before);
  return 0;
}

void OpenRecentFile(int index) {
  if (index < 0 || size_t(index) >= RecentFiles().size() || !MayLeaveDocument()) return;
  const std::string path = RecentFiles()[size_t(index)];
  if (!PathExists(path.c_str())) {
    const std::string text = "The model file '" + ShownPath(path) +
                             "' is no longer there. It leaves the list of recent files.";
    ShowWarning(text.c_str());
    ForgetRecentFile(path);
  } else {
    OpenModelFileAt(path.c_str());
  }
  if (document.dirty) NoteDocumentChange();  // still open after a No: kept again
  RequestRepaint();
}

void NewDocument() {
  if (!MayLeaveDocument()) return;
  const bool had_blueprint = blueprint.present;
  ResetModel();
  ClearEditHistory();
  EndComparison();
  CopyPath(document.current_path, kUntitledName);
  SetDocumentTitle(document.current_path);
  MarkZoomMenu(kZoomLevel100);
  if (had_blueprint) MarkBlueprintMenu();
  RequestRepaint();
}

void OpenDocument() {
  if (!MayLeaveDocument()) return;
  CopyPath(dialog_path, ResolveProjectPath(kUntitledName));
  const int chosen = ChooseFileToOpen();
  if (chosen == kChosenElsewhere) {
    OpenModelFileAt(BrowsedFilePath());
  } else if (chosen) {
    OpenChosenFile();
  }
  if (document.dirty) NoteDocumentChange();  // still open after a No: kept again
  RequestRepaint();
}

void SaveDocument() {
  if (document.current_path[0] == '\0' || IsUntitled(document.current_path)) {
    SaveDocumentAs();
  } else if (WriteDocument(document.current_path)) {
    MarkDocumentUnchanged();
    MarkEditHistorySaved();
    DiscardRecovery();
    NoteRecentFile(ResolveProjectPath(document.current_path));
  }
}

int SaveDocumentAs() {
  const int32_t version_before = document.format_version;
  CopyPath(dialog_path, document.current_path);
  for (;;) {
    const int32_t version_shown = document.format_version;
    const int chosen = ChooseFileToSave();
    if (!chosen) return 0;
    if (chosen == kChosenElsewhere) {
      if (version_before != 2 || document.format_version != 1 || MayDropVersion2Values()) {
        return SaveDocumentAt(BrowsedFilePath());
      }
      document.format_version = version_shown;
      continue;
    }
    char typed[kPathBufferSize];
    CopyPath(typed, dialog_path);
    // The version chosen in the dialog stands even when the name is refused.
    if (!ForceModelExtension(dialog_path)) {
      if (!IsUntitled(dialog_path)) WarnAboutFile("The file name '%s' is too long", dialog_path);
      return 0;
    }
    int go_on = MayReplaceFile(dialog_path);
    if (go_on && version_before == 2 && document.format_version == 1) {
      go_on = MayDropVersion2Values();
      if (!go_on) document.format_version = version_shown;
    }
    if (go_on) break;
    CopyPath(dialog_path, typed);  // back to the dialog with the name as it was typed
  }
  return SaveUnder(dialog_path);
}

int SaveDocumentAt(const char* path) {
  char folder[kPathBufferSize];
  char name[kPathBufferSize];
  if (!SplitFileArgument(path, folder, name)) {
    WarnAboutFile("The file name '%s' is too long", path);
    return 0;
  }
  char project_before[kPathBufferSize];
  CopyPath(project_before, document.project_dir);
  CopyPath(document.project_dir, folder);
  if (SaveUnder(name)) return 1;
  CopyPath(document.project_dir, project_before);
  return 0;
}

int SaveUnder(const char* name) {
  if (!WriteDocument(name)) return 0;
  CopyPath(document.current_path, name);
  MarkDocumentUnchanged();
  SetDocumentTitle(document.current_path);
  MarkEditHistorySaved();
  DiscardRecovery();
  NoteRecentFile(ResolveProjectPath(document.current_path));
  return 1;
}

int AskSaveChanges() {
  int answer = PlatformAskYesNoCancel("Save current changes?", kEditorTitle);
  if (answer == kAnswerYes && !SaveDocumentAs()) answer = kAnswerCancel;
  if (answer == kAnswerNo) DiscardRecovery();
  return answer;
}

int MayLeaveDocument() {
  return !document.dirty || AskSaveChanges() != kAnswerCancel;
}

int ForceModelExtension(char (&name)[kPathBufferSize]) {
  if (IsUntitled(name)) return 0;
  char* dot = std::strrchr(name, '.');
  const size_t stem = dot ? size_t(dot - name) : std::strlen(name);
  if (stem + std::strlen(kModelExtension) >= kPathBufferSize) return 0;
  std::memcpy(name + stem, kModelExtension, std::strlen(kModelExtension) + 1);
  return 1;
}
