// What outlives a run on Linux: folders found as the XDG base directories say, plain files in
// them, and flock locks.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "boundary/file_access.h"
#include "boundary/saved_state.h"

namespace {

constexpr const char* kEditorFolder = "kvn-model-editor/";
constexpr const char* kRecentFilesName = "recent-files";

// $variable when it holds an absolute path (the XDG rule: a relative one is ignored), else
// $HOME followed by the fallback; empty when neither is known.
std::string BaseFolder(const char* variable, const char* fallback) {
  const char* set = std::getenv(variable);
  if (set != nullptr && set[0] == '/') return std::string(set) + "/";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return std::string(home) + "/" + fallback;
}

}  // namespace

std::string RecoveryFolder() {
  const std::string base = BaseFolder("XDG_STATE_HOME", ".local/state/");
  return base.empty() ? base : base + kEditorFolder;
}

std::string RecentFilesPlace() {
  const std::string base = BaseFolder("XDG_CONFIG_HOME", ".config/");
  return base.empty() ? base : base + kEditorFolder + kRecentFilesName;
}

// One path a line, newest first.
std::vector<std::string> LoadRecentFiles() {
  std::vector<std::string> paths;
  const std::string place = RecentFilesPlace();
  RegularFile file;
  if (place.empty() || !OpenRegularFile(place.c_str(), &file)) return paths;
  std::string text;
  char piece[4096];
  long got;
  while ((got = ReadRegularFile(&file, piece, sizeof piece)) > 0 && text.size() < 65536) {
    text.append(piece, size_t(got));
  }
  CloseRegularFile(&file);
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end > start) paths.push_back(text.substr(start, end - start));
  }
  return paths;
}

int StoreRecentFiles(const std::vector<std::string>& paths) {
  const std::string place = RecentFilesPlace();
  if (place.empty()) {
    KeepSystemReason("neither XDG_CONFIG_HOME nor HOME is set");
    return 0;
  }
  if (!MakeFolders(std::filesystem::path(place).parent_path().c_str())) return 0;
  std::string text;
  for (const std::string& path : paths) {
    if (path.find('\n') == std::string::npos) text += path + "\n";
  }
  return ReplaceFileContents(place.c_str(), text.data(), text.size());
}

int MakeFolders(const char* path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    NoteSystemError(error.value());
    return 0;
  }
  return std::filesystem::is_directory(path, error) ? 1 : 0;
}

intptr_t LockFileExclusively(const char* path) {
  const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    NoteSystemError(errno);
    return kNoFileLock;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    NoteSystemError(errno);
    close(fd);
    return kNoFileLock;
  }
  return fd;
}

void ReleaseFileLock(intptr_t lock) {
  if (lock != kNoFileLock) close(int(lock));  // closing the last descriptor drops the lock
}
