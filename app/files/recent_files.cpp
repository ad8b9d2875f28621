/*
 * Keeps a list of paths in one global record and mirrors it in a fixed row of menu items and in a
 * stored copy. Changes are made in the vector first; Store then updates the menu before it tries
 * to write, so the menu is right even when storing fails. StartRecentFiles has to run first, as
 * NoteRecentFile does nothing until then.
 */
#include "app/files/recent_files.h"

#include <algorithm>

#include "app/files/file_name_path.h"
#include "document/shown_text.h"
#include "boundary/file_access.h"
#include "boundary/saved_state.h"
#include "boundary/window_services.h"
#include "resources/shell_resources.h"

namespace {

struct RecentList {
  bool on = false;
  bool warned = false;  // the user was told it cannot be stored
  std::vector<std::string> paths;
};
RecentList recent;

void ShowInMenu() {
  PlatformShowMenuItem(kCommandRecentGroup, !recent.paths.empty());
  // Runs over the slots and not the paths, so items past the end of a shortened list are hidden:
  // with two paths, items 0 and 1 get a text and the rest disappear.
  for (int i = 0; i < kRecentFileSlots; ++i) {
    const bool filled = size_t(i) < recent.paths.size();
    if (filled)
      PlatformSetMenuItemText(kCommandRecentFile1 + i,
                              RecentMenuText(i, recent.paths[size_t(i)]).c_str());
    PlatformShowMenuItem(kCommandRecentFile1 + i, filled);
  }
}

void Store() {
  ShowInMenu();
  // Storing is tried at each change; warned only holds back the message after the first failure.
  if (StoreRecentFiles(recent.paths) || recent.warned) return;
  recent.warned = true;
  const std::string text = "The list of recent files cannot be kept in '" +
                           ShownPath(RecentFilesPlace()) + "': " + LastSystemReason() +
                           ".\nThe editor works on as before.";
  ShowWarning(text.c_str());
}

// A full path, links and dots resolved in its folder, as the list keeps it.
std::string FullPath(const char* path) {
  char folder[kPathBufferSize];
  char name[kPathBufferSize];
  if (!SplitFileArgument(path, folder, name)) return path;
  return std::string(folder) + name;
}

}  // namespace

void StartRecentFiles() {
  recent = RecentList{};
  recent.on = true;
  recent.paths = LoadRecentFiles();
  if (recent.paths.size() > size_t(kRecentFileSlots)) recent.paths.resize(size_t(kRecentFileSlots));
  ShowInMenu();
}

const std::vector<std::string>& RecentFiles() {
  return recent.paths;
}

void NoteRecentFile(const char* path) {
  if (!recent.on) return;
  const std::string full = FullPath(path);
  std::vector<std::string>& paths = recent.paths;
  // The old entry goes before the new one is put in front, so a known file moves up instead of
  // appearing twice: A, B, C becomes C, A, B when C is noted.
  paths.erase(std::remove(paths.begin(), paths.end(), full), paths.end());
  paths.insert(paths.begin(), full);
  if (paths.size() > size_t(kRecentFileSlots)) paths.resize(size_t(kRecentFileSlots));
  Store();
}

void ForgetRecentFile(const std::string& path) {
  std::vector<std::string>& paths = recent.paths;
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  if (recent.on) Store();
}

std::string RecentMenuText(int index, const std::string& path) {
  std::string text = "&" + std::to_string(index + 1) + " ";
  for (const char c : ShownPath(path)) {
    text += c;
    // A doubled '&' shows as one character instead of marking a shortcut key: "R&D" becomes
    // "R&&D".
    if (c == '&') text += '&';
  }
  return text;
}
