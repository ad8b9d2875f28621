// What outlives a run on Windows: the recovery files under %LOCALAPPDATA%, the recent-files
// list in the user's registry, and LockFileEx locks.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "boundary/file_access.h"
#include "boundary/saved_state.h"

namespace {

constexpr const char* kRecentFilesKey = "Software\\KVN Model Editor\\Recent Files";
constexpr int kMostStoredFiles = 16;

}  // namespace

std::string RecoveryFolder() {
  const char* local = std::getenv("LOCALAPPDATA");
  if (local == nullptr || local[0] == '\0') return {};
  return std::string(local) + "\\KVN Model Editor\\Recovery\\";
}

std::string RecentFilesPlace() {
  return std::string("HKEY_CURRENT_USER\\") + kRecentFilesKey;
}

// Values "1", "2", ... of the key, newest first; the first one missing ends the list.
std::vector<std::string> LoadRecentFiles() {
  std::vector<std::string> paths;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kRecentFilesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return paths;
  }
  for (int i = 1; i <= kMostStoredFiles; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "%d", i);
    char value[kLongestFilePath];
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
      break;
    }
    value[size] = '\0';
    if (value[0] != '\0') paths.push_back(value);
  }
  RegCloseKey(key);
  return paths;
}

// Values "1" to "N" for the list, and none after them: a shorter list leaves no old value.
int StoreRecentFiles(const std::vector<std::string>& paths) {
  HKEY key = nullptr;
  LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, kRecentFilesKey, 0, nullptr, 0,
                                KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
  for (int i = 1; result == ERROR_SUCCESS && i <= kMostStoredFiles; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "%d", i);
    if (size_t(i) <= paths.size()) {
      const std::string& path = paths[size_t(i - 1)];
      result = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                              DWORD(path.size() + 1));
    } else if (RegDeleteValueA(key, name) != ERROR_SUCCESS) {
      break;  // the list ended there already
    }
  }
  if (key != nullptr) RegCloseKey(key);
  if (result != ERROR_SUCCESS) NoteSystemError(int(result));
  return result == ERROR_SUCCESS;
}

int MakeFolders(const char* path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    KeepSystemReason(error.message().c_str());
    return 0;
  }
  return std::filesystem::is_directory(path, error) ? 1 : 0;
}

// Shared for delete, so that the one who finds the lock free may remove the file.
intptr_t LockFileExclusively(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    NoteSystemError(int(GetLastError()));
    return kNoFileLock;
  }
  OVERLAPPED at = {};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    NoteSystemError(int(GetLastError()));
    CloseHandle(file);
    return kNoFileLock;
  }
  return reinterpret_cast<intptr_t>(file);
}

void ReleaseFileLock(intptr_t lock) {
  if (lock != kNoFileLock) CloseHandle(reinterpret_cast<HANDLE>(lock));
}
