// The open document and the file-name buffer shared by the file commands and dialogs.
#pragma once

#include <cstdint>

constexpr int kPathBufferSize = 256;  // at most 255 characters

struct Document {
  char current_path[kPathBufferSize];  // without the project directory; '*' first = untitled
  int32_t dirty;                       // 1 = unsaved changes
  int32_t format_version;              // 1 old model file, 2 new model file
  char project_dir[kPathBufferSize];   // prefix of every model file name
};

// The name of a document never saved. It is also the wildcard the file dialogs list the
// project directory's model files with, so a name beginning with '*' is never a file's.
constexpr const char* kUntitledName = "*.fmd";

inline bool IsUntitled(const char* name) {
  return name[0] == '*';
}

// The document as the program starts: untitled, unchanged, version 1, no project directory.
constexpr Document UntitledDocument() {
  Document untitled{};
  for (int i = 0; kUntitledName[i] != '\0'; ++i) untitled.current_path[i] = kUntitledName[i];
  untitled.format_version = 1;
  return untitled;
}

extern Document document;
extern char dialog_path[kPathBufferSize];

// Copies text into a path buffer, cut at 255 characters.
void CopyPath(char (&buffer)[kPathBufferSize], const char* text);

// The unsaved-changes flag is written only here, so that the title's mark follows it.
// An edit: the document now differs from its file. The title gains its " *" mark.
void MarkDocumentChanged();
// Opened, saved, new or reset: the document is what its file holds. The mark goes.
void MarkDocumentUnchanged();
// After an undo or a redo: unchanged when the state reached is the one last opened or saved.
void FollowSavedState(int at_saved_state);

constexpr const char* kEditorTitle = "KVN Model Editor";
// "KVN Model Editor" for an untitled name, else "KVN Model Editor - name", the name on one line
// (document/shown_text.h); while there are unsaved changes, " *" follows.
void SetDocumentTitle(const char* name);
