// The platform's own dialogs for opening and saving a file anywhere on the disk:
// GetOpenFileNameA and GetSaveFileNameA.
#include <windows.h>  // with commdlg.h

#include <cstring>
#include <string>

#include "boundary/window_services.h"
#include "platform/win32/win32_shared.h"

namespace {

// Runs the dialog; the chosen path into path, 0 when cancelled or it would not fit.
int AskFile(BOOL(WINAPI* ask)(OPENFILENAMEA*), DWORD flags, const char* caption, const char* kind,
            const char* patterns, const char* extension, const char* start_dir, const char* name,
            char* path, int size) {
  // "kind\0patterns\0\0": the dialog's own form of a filter, ';' between the patterns.
  std::string filter = std::string(kind) + '\0' + patterns + '\0';
  char chosen[MAX_PATH * 4] = "";
  if (std::strlen(name) < sizeof chosen) std::strcpy(chosen, name);
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Win32MainWindow();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = sizeof chosen;
  dialog.lpstrInitialDir = start_dir[0] != '\0' ? start_dir : nullptr;
  dialog.lpstrTitle = caption;
  dialog.lpstrDefExt = extension[0] != '\0' ? extension : nullptr;
  dialog.Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  const BOOL chosen_one = ask(&dialog);
  Win32ActivateOwnerAfterModal();
  if (!chosen_one) return 0;
  const size_t length = std::strlen(chosen);
  if (size <= 0 || length + 1 > size_t(size)) return 0;
  std::memcpy(path, chosen, length + 1);
  return 1;
}

}  // namespace

int PlatformAskFileToOpen(const char* caption, const char* kind, const char* patterns,
                          const char* start_dir, char* path, int size) {
  return AskFile(GetOpenFileNameA, OFN_FILEMUSTEXIST, caption, kind, patterns, "", start_dir, "",
                 path, size);
}

// The dialog asks itself before an existing file is replaced.
int PlatformAskFileToSave(const char* caption, const char* kind, const char* patterns,
                          const char* extension, const char* start_dir, const char* name,
                          char* path, int size) {
  return AskFile(GetSaveFileNameA, OFN_OVERWRITEPROMPT, caption, kind, patterns, extension,
                 start_dir, name, path, size);
}
