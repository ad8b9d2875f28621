#include "app/document/document_life.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/compare/compare_commands.h"
#include "app/display/display_commands.h"
#include "app/display/view_navigation.h"
#include "app/document/file_dialogs.h"
#include "app/document/model_reset.h"
#include "app/document/version1_question.h"
#include "app/files/blueprint_file.h"
#include "app/files/file_name_path.h"
#include "app/files/model_file.h"
#include "app/files/recent_files.h"
#include "app/files/recovery_file.h"
#include "app/history/edit_history.h"
#include "app/window/menu_marks.h"
#include "boundary/file_access.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/recovery_watch.h"
#include "document/shown_text.h"
#include "resources/shell_resources.h"
#include "view/blueprint.h"
#include "view/comparison.h"
#include "view/view_state.h"

namespace {

constexpr const char* kModelExtension = ".fmd";

// A name as the warnings show it: on one line, as the file lists show it.
std::string Quoted(const char* name) {
  std::string quoted = "'";
  AppendOneLine(quoted, name);
  return quoted + "'";
}

void WarnTooLong(const char* name) {
  ShowWarning(("The file name " + Quoted(name) + " is too long").c_str());
}

// A save that succeeded but could not remove the copy of the file's previous contents says so,
// lest the user wonder where the stray file came from.
void WarnAboutKeptCopy(const char* name) {
  const char* copy = KeptCopyPath();
  if (copy[0] == '\0') return;
  ShowWarning(("The model file " + Quoted(name) + " was saved, but the copy of its previous " +
               "contents " + Quoted(copy) + " could not be removed:\n" + LastSystemReason())
                  .c_str());
}

// Writes the model file; a failure is reported with the system's reason, since the caller must
// not treat it as saved. Where the failed write may have left the file half written, the user
// learns where its previous contents were kept.
int WriteModel(const char* name) {
  if (SaveModelFile(name)) {
    WarnAboutKeptCopy(name);
    return 1;
  }
  const char* copy = KeptCopyPath();
  const char* reason = LastSystemReason();
  std::string text = "Could not write model file " + Quoted(name);
  if (copy[0] != '\0') text += "; its previous contents are kept in " + Quoted(copy);
  if (reason[0] != '\0') text += std::string("\n") + reason;
  ShowWarning(text.c_str());
  return 0;
}

// The model's file, then its blueprint's side file.
int WriteDocument(const char* name) {
  return WriteModel(name) && WriteBlueprintSideFile(name);
}

// A file other than the document's own is replaced only when the user says so.
int MayReplaceFile(const char* name) {
  if (std::strcmp(name, document.current_path) == 0) return 1;
  if (!PathExists(ResolveProjectPath(name))) return 1;
  const std::string text = Quoted(name) + " already exists. Replace it?";
  return PlatformAskYesNo(text.c_str(), kEditorTitle) == kAnswerYes;
}

// A file cut short opens all the same; the user learns from where its values are defaults,
// before a save writes them over what was lost.
void WarnEndsEarly(const char* name, const char* entry) {
  ShowWarning(("Model file " + Quoted(name) + " ends early: it has no " + entry +
               ", which takes its default value, as does everything after it")
                  .c_str());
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
  NoteDocumentUnchangedContent();
  SetDocumentTitle(document.current_path);
  MarkCompareMenu();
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
  MarkCompareMenu();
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

namespace {

// After a save: the document as it now stands is the one on the disk, and needs no recovery.
void MarkDocumentSaved() {
  MarkDocumentUnchanged();
  NoteDocumentUnchangedContent();
  MarkEditHistorySaved();
  DiscardRecovery();
  NoteRecentFile(ResolveProjectPath(document.current_path));
}

// After a save under a new name: the document goes by it.
void TakeSavedName(const char* name) {
  CopyPath(document.current_path, name);
  SetDocumentTitle(document.current_path);
  MarkCompareMenu();
  MarkDocumentSaved();
}

}  // namespace

void SaveDocument() {
  if (document.current_path[0] == '\0' || IsUntitled(document.current_path)) {
    SaveDocumentAs();
    return;
  }
  if (document.format_version == 1 && !MayWriteVersion1(false)) return;
  if (WriteDocument(document.current_path)) MarkDocumentSaved();
}

int SaveDocumentAs() {
  const int32_t version_before = document.format_version;
  CopyPath(dialog_path, document.current_path);
  for (;;) {
    const int32_t version_shown = document.format_version;
    const int chosen = ChooseFileToSave();
    if (!chosen) return 0;
    if (chosen == kChosenElsewhere) {
      if (document.format_version != 1 || MayWriteVersion1(version_before == 2)) {
        return SaveDocumentAt(BrowsedFilePath());
      }
      document.format_version = version_shown;
      continue;
    }
    char typed[kPathBufferSize];
    CopyPath(typed, dialog_path);
    // The version chosen in the dialog stands even when the name is refused.
    if (!ForceModelExtension(dialog_path)) {
      if (!IsUntitled(dialog_path)) WarnTooLong(dialog_path);
      return 0;
    }
    int go_on = MayReplaceFile(dialog_path);
    if (go_on && document.format_version == 1) {
      go_on = MayWriteVersion1(version_before == 2);
      if (!go_on) document.format_version = version_shown;
    }
    // A file that cannot be written sends the user back to choose another name or folder.
    if (go_on && WriteModel(dialog_path)) break;
    CopyPath(dialog_path, typed);  // back to the dialog with the name as it was typed
  }
  if (!WriteBlueprintSideFile(dialog_path)) return 0;
  TakeSavedName(dialog_path);
  return 1;
}

int SaveDocumentAt(const char* path) {
  char folder[kPathBufferSize];
  char name[kPathBufferSize];
  if (!SplitFileArgument(path, folder, name)) {
    WarnTooLong(path);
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
  TakeSavedName(name);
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
