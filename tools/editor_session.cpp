#include "tools/editor_session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/document.h"
#include "model/flight_model.h"
#include "model/model_file.h"
#include "platform/posix/file_access.h"
#include "view/drag_state.h"
#include "view/outline.h"
#include "view/view_state.h"

void StartEditorSession(int32_t client_width, int32_t client_height) {
  view_state = kInitialViewState;
  display_options = kInitialDisplayOptions;
  drag_state = DragState{};
  document = Document{};
  CopyPath(document.current_path, kUntitledName);
  document.format_version = 1;
  std::memset(outline, 0, sizeof outline);
  ResetModel();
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

std::string SystemReason(const char* what) {
  if (errno == 0) return what;
  return std::string(what) + ": " + std::strerror(errno);
}

// Why the editor's reader refused the file: asked again only after it has, so that a
// successful open costs nothing extra.
std::string LoadFailureReason(const char* name) {
  if (const uint64_t size = RefusedFileSize()) {
    return "too large: " + std::to_string(size) + " bytes";
  }
  errno = 0;
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return SystemReason("cannot open");
  char first;
  const bool empty = std::fread(&first, 1, 1, file) == 0;
  const std::string reason = std::ferror(file) ? SystemReason("cannot read")
                             : empty           ? "empty file"
                                     : "not a model file: its header gives no version number";
  std::fclose(file);
  return reason;
}

std::string SaveFailureReason(const char* name, int saved_errno) {
  struct stat info;
  if (stat(name, &info) == 0 && !S_ISREG(info.st_mode)) {
    return "not a regular file, which is never replaced";
  }
  errno = saved_errno;
  return SystemReason("cannot write");
}

}  // namespace

int OpenModelFile(const char* file, std::string& reason) {
  std::string name;
  if (!EditorName(file, name, reason)) return 0;
  if (!LoadModelFile(name.c_str())) {
    reason = LoadFailureReason(name.c_str());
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
    reason = SaveFailureReason(name.c_str(), errno);
    return 0;
  }
  return 1;
}
