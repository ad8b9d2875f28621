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
// "./" in front names the same file without that meaning.
bool EditorName(const char* file, std::string& name, std::string& reason) {
  name = file[0] == '*' ? std::string("./") + file : std::string(file);
  if (name.empty()) {
    reason = "empty file name";
    return false;
  }
  if (name.size() >= kPathBufferSize) {
    reason = "name longer than 255 characters, which the editor cannot open";
    return false;
  }
  return true;
}

}  // namespace

int OpenModelFile(const char* file, std::string& reason) {
  std::string name;
  if (!EditorName(file, name, reason)) return 0;
  if (!LoadModelFile(name.c_str())) {
    reason = ModelReadFailureReason();
    return 0;
  }
  DeriveTailConeCorners();
  return 1;
}

int SaveModelFileAs(const char* file, int32_t version, std::string& reason) {
  std::string name;
  if (!EditorName(file, name, reason)) return 0;
  document.format_version = version;
  errno = 0;
  if (!SaveModelFile(name.c_str())) {
    reason = WriteFailureReason(name.c_str(), errno);
    return 0;
  }
  reason = KeptCopyWarning();
  return 1;
}
