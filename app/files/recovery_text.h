// The text of a recovery file: the whole open document as it was when its unsaved changes were
// last kept (its name, project folder, version, blueprint settings, and the model in the new
// layout, which loses nothing), read and written in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/document.h"
#include "model/model_file_text.h"
#include "view/blueprint_text.h"

struct RecoveredDocument {
  char name[kPathBufferSize];         // as current_path held it ('*' first: untitled)
  char project_dir[kPathBufferSize];  // as document.project_dir held it
  int32_t version;                    // the version the document is saved in: 1 or 2
  char written[20];                   // local time of the write: "YYYY-MM-DD HH:MM"
  int32_t has_blueprint;
  BlueprintSettings blueprint;  // its picture by an absolute path
  ModelFileContent content;
};

// Recovery files are small; anything larger is no recovery file.
constexpr size_t kLargestRecoveryText = 65536;

std::string FormatRecoveryText(const RecoveredDocument& document);
// Returns 1 with *document filled; 0 when the text is not a whole recovery file of this
// editor's (another file, one cut short, a value out of its limits).
int ParseRecoveryText(const char* text, size_t size, RecoveredDocument* document);
