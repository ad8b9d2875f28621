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

constexpr const char* kUntitledName = "*.fmd";

extern Document document;
extern char dialog_path[kPathBufferSize];

// Copies text into a path buffer, cut at 255 characters.
void CopyPath(char (&buffer)[kPathBufferSize], const char* text);
