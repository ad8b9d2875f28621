/*
 * Carries the open document through new, open, save and save as, keeping its path, title, dirty
 * flag, edit history and blueprint in step. New and Open first pass MayLeaveDocument, which may
 * itself run a save. A chosen name travels between the dialogs and the file code in dialog_path
 * and reaches document.current_path only after the load or write has succeeded.
 */
#include "app/document_life.h"

#include <cstdio>
#include <cstring>

#include "app/blueprint_commands.h"
#include "app/blueprint_file.h"
#include "app/edit_history.h"
#include "app/file_dialogs.h"
#include "app/model_file.h"
#include "app/model_reset.h"
#include "app/platform.h"
#include "app/view_navigation.h"
#include "platform/posix/file_access.h"
#include "resources/shell_resources.h"
#include "view/blueprint.h"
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

// Writes the document and its blueprint's side file; a failure is reported, since the caller
// must not treat it as saved.
// Where the failed write may have left the file half written, the user learns where its
// previous contents were kept.
int WriteDocument(const char* name) {
  // The side file is written only once the model file is, and its result becomes the result of the
  // whole save.
  if (SaveModelFile(name)) return WriteBlueprintSideFile(name);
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

void MarkZoom100() {
  // Clears the whole range before setting the one mark, which needs the zoom commands to be
  // numbered consecutively.
  for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
    PlatformCheckMenuItem(command, 0);
  }
  PlatformCheckMenuItem(kCommandZoom100, 1);
}

}  // namespace

void OpenChosenFile() {
  // Loading comes first: when it fails nothing below runs, so the name, title, history and
  // blueprint stay those of the document already open.
  if (!LoadModelFile(dialog_path)) {
    WarnCouldNotRead(dialog_path);
    return;
  }
  CopyPath(document.current_path, dialog_path);
  MarkDocumentUnchanged();
  SetDocumentTitle(document.current_path);
  ResetPan();
  ClearEditHistory();
  // Noted before the side file is read, so that the menu is also marked afresh when the previous
  // blueprint has gone.
  const bool had_blueprint = blueprint.present;
  ReadBlueprintSideFile(document.current_path);
  if (had_blueprint || blueprint.present) MarkBlueprintMenu();
}

void WarnCouldNotRead(const char* name) {
  WarnAboutFile("Could not read model file '%s'", name);
}

void NewDocument() {
  if (!MayLeaveDocument()) return;
  const bool had_blueprint = blueprint.present;
  ResetModel();
  ClearEditHistory();
  CopyPath(document.current_path, kUntitledName);
  SetDocumentTitle(document.current_path);
  MarkZoom100();
  if (had_blueprint) MarkBlueprintMenu();
  RequestRepaint();
}

void OpenDocument() {
  if (!MayLeaveDocument()) return;
  CopyPath(dialog_path, ResolveProjectPath(kUntitledName));
  if (ChooseFileToOpen()) OpenChosenFile();
  RequestRepaint();
}

void SaveDocument() {
  if (document.current_path[0] == '\0' || IsUntitled(document.current_path)) {
    SaveDocumentAs();
  } else if (WriteDocument(document.current_path)) {
    MarkDocumentUnchanged();
    MarkEditHistorySaved();
  }
}

int SaveDocumentAs() {
  CopyPath(dialog_path, document.current_path);
  if (!ChooseFileToSave()) return 0;
  // The version chosen in the dialog stands even when the name is refused.
  if (!ForceModelExtension(dialog_path)) {
    // ForceModelExtension refuses for two reasons; an untitled name ends the save without a
    // message, and only an overlong one is reported.
    if (!IsUntitled(dialog_path)) WarnAboutFile("The file name '%s' is too long", dialog_path);
    return 0;
  }
  if (!WriteDocument(dialog_path)) return 0;
  CopyPath(document.current_path, dialog_path);
  MarkDocumentUnchanged();
  SetDocumentTitle(document.current_path);
  MarkEditHistorySaved();
  return 1;
}

int AskSaveChanges() {
  int answer = PlatformAskYesNoCancel("Save current changes?", kEditorTitle);
  if (answer == kAnswerYes && !SaveDocumentAs()) answer = kAnswerCancel;
  return answer;
}

int MayLeaveDocument() {
  // The prompt runs only when dirty is nonzero; answering No leaves the changes unsaved and still
  // returns 1.
  return !document.dirty || AskSaveChanges() != kAnswerCancel;
}

int ForceModelExtension(char (&name)[kPathBufferSize]) {
  if (IsUntitled(name)) return 0;
  char* dot = std::strrchr(name, '.');
  const size_t stem = dot ? size_t(dot - name) : std::strlen(name);
  // Keeps a byte for the terminator: a stem of 251 plus 4 makes 255 and fits, while 252 makes 256
  // and is refused.
  if (stem + std::strlen(kModelExtension) >= kPathBufferSize) return 0;
  // The extra byte copies the terminator, which cuts off the rest of a longer old extension.
  std::memcpy(name + stem, kModelExtension, std::strlen(kModelExtension) + 1);
  return 1;
}

void ShowWarning(const char* text) {
  PlatformShowWarning(text, "KVN Model Editor: Warning");
}
