#include "tools/editor_session.h"

#include <cerrno>
#include <cstring>

#include "app/files/model_file.h"
#include "app/startup/program_records.h"
#include "document/document.h"
#include "model/outline.h"
#include "tools/file_failure.h"
#include "view/view_state.h"

void StartEditorSession(int32_t client_width, int32_t client_height) {
  ResetProgramRecords();
  UpdateLayout(client_width, client_height);
}

namespace {

// The editor takes a name beginning with '*' for the untitled document and opens nothing;
// "./" in front names the same file without that meaning. Returns the name to give the
// editor (`file` itself, or that name kept in `storage`), or null with `reason` filled.
const char* EditorName(const char* file, std::string& storage, std::string& reason) {
  const char* name = file;
  if (file[0] == '*') {
    storage = std::string("./") + file;
    name = storage.c_str();
  }
  const size_t length = std::strlen(name);
  if (length == 0) {
    reason = "empty file name";
    return nullptr;
  }
  if (length >= kPathBufferSize) {
    reason = "name longer than 255 characters, which the editor cannot open";
    return nullptr;
  }
  return name;
}

}  // namespace

int OpenModelFile(const char* file, std::string& reason) {
  std::string storage;
  const char* name = EditorName(file, storage, reason);
  if (name == nullptr) return 0;
  if (!LoadModelFile(name)) {
    reason = ModelReadFailureReason();
    return 0;
  }
  DeriveTailConeCorners();
  return 1;
}

int SaveModelFileAs(const char* file, int32_t version, std::string& reason) {
  std::string storage;
  const char* name = EditorName(file, storage, reason);
  if (name == nullptr) return 0;
  document.format_version = version;
  errno = 0;
  if (!SaveModelFile(name)) {
    reason = WriteFailureReason(name, errno);
    return 0;
  }
  reason = KeptCopyWarning();
  return 1;
}
