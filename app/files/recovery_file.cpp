/*
 * Keeps the unsaved document in a file of this run's own and finds the files that ended runs have
 * left. StartRecovery takes a lock and then sets own.path; while that is empty, recovery is off.
 * KeepRecovery writes or removes the file by the dirty and given_up flags, and EndRecovery calls
 * it one last time before letting the lock go. FindLeftRecoveries returns files with their locks
 * held, so each must afterwards go to just one of RemoveLeftRecovery, SetAsideLeftRecovery or
 * LeaveLeftRecovery, which release the lock.
 */
#include "app/files/recovery_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "app/files/file_name_path.h"
#include "app/files/model_file.h"
#include "document/shown_text.h"
#include "app/files/whole_file.h"
#include "boundary/file_access.h"
#include "boundary/saved_state.h"
#include "boundary/window_services.h"
#include "document/recovery_watch.h"
#include "view/blueprint.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecoveryExtension = ".recovery";
constexpr const char* kLockExtension = ".lock";
constexpr const char* kDamagedExtension = ".damaged";

struct OwnRecovery {
  std::string path;  // empty while recovery is off
  intptr_t lock = kNoFileLock;
  bool written = false;  // the file is on the disk
  bool warned = false;   // the user was told it cannot be written
};
OwnRecovery own;

// Cuts the extension off by its length without looking at it, so a path given here must end in
// ".recovery": "a/x.recovery" gives "a/x.lock". An empty path gives just ".lock", because the
// count wraps round and substr then takes all there is, which is nothing.
std::string LockPathOf(const std::string& recovery_path) {
  return recovery_path.substr(0, recovery_path.size() - std::string(kRecoveryExtension).size()) +
         kLockExtension;
}

// Unique to this run: the moment it started and a random number.
std::string OwnName() {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::random_device device;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  char name[64];
  // The time stands in front, year first and padded with zeros, so that sorting the names sorts
  // them by start. The random part sets apart two editors started in the same second.
  std::snprintf(name, sizeof name, "%s-%08x", stamp, unsigned(device() ^ uint32_t(ticks)));
  return name;
}

void WarnOnce(const std::string& folder, const char* reason) {
  if (own.warned) return;
  own.warned = true;
  std::string text = "Unsaved changes cannot be kept for recovery in the folder '" + ShownPath(folder) + "'";
  if (reason[0] != '\0') text += std::string(": ") + reason;
  text += ".\nThe editor works on as before, without a recovery file.";
  ShowWarning(text.c_str());
}

void RemoveQuietly(const std::string& path) {
  std::error_code error;
  // With the error_code form a file that is already gone or cannot be removed raises no exception,
  // and the error is dropped.
  fs::remove(PathOfName(path.c_str()), error);
}

void WriteOwn() {
  const std::string text = FormatRecoveryText(CurrentRecoveredDocument());
  // An empty text means the document could not be formatted. ReplaceFileContents is then not
  // called, so the file of an earlier write stays as it was.
  if (!text.empty() && ReplaceFileContents(own.path.c_str(), text.data(), text.size())) {
    own.written = true;
    return;
  }
  WarnOnce(RecoveryFolder(), LastSystemReason());
}

void RemoveOwn() {
  // Only a file this run has written is removed; later calls do nothing until WriteOwn succeeds
  // again.
  if (!own.written) return;
  RemoveQuietly(own.path);
  own.written = false;
}

// A run that ended before its recovery file was written leaves its lock file alone. One made
// a moment ago may belong to an editor starting now that has not locked it yet: it stays.
void RemoveLeftLockFiles(const std::string& folder) {
  const auto moment_ago = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code error;
  const std::string extension = kLockExtension;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(PathOfName(folder.c_str()), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= extension.size() || !name.ends_with(extension)) continue;
    const std::string path = folder + name;
    const std::string recovery =
        path.substr(0, path.size() - extension.size()) + kRecoveryExtension;
    // With a recovery file beside it, a lock file is left to FindLeftRecoveries. While recovery is
    // off, LockPathOf gives ".lock", which equals no path here, since names no longer than the
    // extension were passed over above.
    if (path == LockPathOf(own.path) || PathExists(recovery.c_str()) ||
        entry.last_write_time(error) > moment_ago) {
      continue;
    }
    // Getting the lock shows that no running editor holds it; if one does, the file stays.
    const intptr_t lock = LockFileExclusively(path.c_str());
    if (lock == kNoFileLock) continue;
    ReleaseFileLock(lock);
    RemoveQuietly(path);
  }
}

}  // namespace

RecoveredDocument CurrentRecoveredDocument() {
  RecoveredDocument d{};
  CopyPath(d.name, document.current_path);
  CopyPath(d.project_dir, document.project_dir);
  d.version = document.format_version;
  const std::time_t now = std::time(nullptr);
  std::strftime(d.written, sizeof d.written, "%Y-%m-%d %H:%M", std::localtime(&now));
  d.has_blueprint = blueprint.present;
  if (blueprint.present) {
    std::error_code error;
    // A relative picture path would mean another file to a later run with another current
    // directory, so it is stored as an absolute one.
    const fs::path picture = fs::absolute(PathOfName(blueprint.image_path), error);
    std::snprintf(d.blueprint.image, sizeof d.blueprint.image, "%s",
                  picture.lexically_normal().string().c_str());
    d.blueprint.scale = blueprint.scale;
    d.blueprint.centre_x = blueprint.centre_x;
    d.blueprint.centre_y = blueprint.centre_y;
    d.blueprint.opacity = blueprint.opacity;
    d.blueprint.shown = blueprint.shown;
  }
  d.content = CurrentModelFileContent();
  return d;
}

int StartRecovery() {
  const std::string folder = RecoveryFolder();
  if (folder.empty()) {
    WarnOnce("(none)", "no home folder is known");
    return 0;
  }
  if (!MakeFolders(folder.c_str())) {
    WarnOnce(folder, LastSystemReason());
    return 0;
  }
  const std::string path = folder + OwnName() + kRecoveryExtension;
  own.lock = LockFileExclusively(LockPathOf(path).c_str());
  if (own.lock == kNoFileLock) {
    WarnOnce(folder, LastSystemReason());
    return 0;
  }
  // Set only once the lock is held, so this run never writes a recovery file that another editor
  // could take for a left one. A failure above leaves it empty and recovery off.
  own.path = path;
  recovery_watch.on = 1;
  return 1;
}

void KeepRecovery() {
  TakeWaitingChange();
  if (own.path.empty()) return;
  // given_up wins over dirty: while it is set, a document still marked dirty has its file removed
  // and not written.
  if (document.dirty && !recovery_watch.given_up) {
    WriteOwn();
  } else {
    RemoveOwn();
  }
}

void KeepRecoveryNow() {
  if (recovery_watch.waiting) KeepRecovery();
}

void DiscardRecovery() {
  StopRecoveryTimer();
  recovery_watch.given_up = 1;
  RemoveOwn();
}

void EndRecovery() {
  if (own.path.empty()) {
    own = OwnRecovery{};
    return;
  }
  // Runs while the lock is still held, or another editor could pick up the file in the middle of
  // this last write. The record is emptied at the very end because the lock's path is derived from
  // own.path.
  KeepRecovery();
  recovery_watch.on = 0;
  ReleaseFileLock(own.lock);
  RemoveQuietly(LockPathOf(own.path));
  own = OwnRecovery{};
}

std::vector<LeftRecovery> FindLeftRecoveries() {
  std::vector<LeftRecovery> left;
  const std::string folder = RecoveryFolder();
  if (folder.empty()) return left;
  std::vector<std::string> paths;
  std::error_code error;
  const std::string extension = kRecoveryExtension;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(PathOfName(folder.c_str()), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > extension.size() && name.ends_with(extension) &&
        entry.is_regular_file(error)) {
      paths.push_back(folder + name);
    }
  }
  // A directory is listed in no particular order. The names begin with the start time, so plain
  // text order puts the oldest first.
  std::sort(paths.begin(), paths.end());
  RemoveLeftLockFiles(folder);
  for (const std::string& path : paths) {
    if (path == own.path) continue;
    // The lock stays held in the returned entry, which keeps a second editor starting now from
    // offering the same file.
    const intptr_t lock = LockFileExclusively(LockPathOf(path).c_str());
    if (lock != kNoFileLock) left.push_back({path, lock});
  }
  return left;
}

int ReadLeftRecovery(const LeftRecovery& left, RecoveredDocument* document) {
  std::vector<unsigned char> bytes;
  const char* reason = "";
  // The parse runs only when the whole file was read within the limit. The reason is dropped, as
  // callers learn no more than yes or no.
  return ReadWholeFile(left.path.c_str(), kLargestRecoveryText, "", &bytes, &reason) &&
         ParseRecoveryText(reinterpret_cast<const char*>(bytes.data()), bytes.size(), document);
}

void RemoveLeftRecovery(const LeftRecovery& left) {
  // The file goes while its lock is still held. Were the lock released first, another editor could
  // find the file and offer changes already dealt with.
  RemoveQuietly(left.path);
  LeaveLeftRecovery(left);
  RemoveQuietly(LockPathOf(left.path));
}

std::string SetAsideLeftRecovery(const LeftRecovery& left) {
  // "x.recovery" becomes "x.recovery.damaged", which no longer ends in ".recovery", so
  // FindLeftRecoveries passes over it.
  const std::string aside = left.path + kDamagedExtension;
  std::error_code error;
  fs::rename(PathOfName(left.path.c_str()), PathOfName(aside.c_str()), error);
  LeaveLeftRecovery(left);
  // After a failed rename the recovery file still has its old name, so its lock file is left
  // beside it. The lock itself has been released either way.
  if (error) return {};
  RemoveQuietly(LockPathOf(left.path));
  return aside;
}

void LeaveLeftRecovery(const LeftRecovery& left) {
  ReleaseFileLock(left.lock);
}
