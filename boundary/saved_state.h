// What outlives a run of the editor: the recovery files of unsaved changes and the list of
// recent files, kept where the platform keeps such things for a user, and the locks that tell
// a running editor's recovery file from one left by a run that ended. Realised by
// platform/posix/ on Linux and platform/win32/ on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The folder of the recovery files, ending in a separator: on Linux
// $XDG_STATE_HOME/kvn-model-editor/ (~/.local/state/kvn-model-editor/ without it), on Windows
// "%LOCALAPPDATA%\KVN Model Editor\Recovery\". Empty when neither the variable nor a home
// folder is known. The folder may not exist yet.
std::string RecoveryFolder();

// Where the recent-files list is kept, as the user is told: a file's path on Linux
// ($XDG_CONFIG_HOME/kvn-model-editor/recent-files, ~/.config/... without it), a registry key on
// Windows (HKCU\Software\KVN Model Editor). Empty when it cannot be known.
std::string RecentFilesPlace();
// The list as it was last stored, newest first; empty when nothing was stored or it cannot be
// read.
std::vector<std::string> LoadRecentFiles();
// Stores the list, newest first, wholly or not at all. Returns 1 when done, 0 when the place
// cannot be written (LastSystemReason says why).
int StoreRecentFiles(const std::vector<std::string>& paths);

// Makes the folder and those it stands in. Returns 1 when it exists afterwards.
int MakeFolders(const char* path);

constexpr intptr_t kNoFileLock = -1;
// Takes the exclusive lock on the file at path, made empty when missing, without waiting (flock
// on Linux, LockFileEx on Windows). Returns the lock, held until ReleaseFileLock or the end of
// the process, or kNoFileLock when someone else holds it or the file cannot be opened.
intptr_t LockFileExclusively(const char* path);
void ReleaseFileLock(intptr_t lock);
