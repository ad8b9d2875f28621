// The platform's own dialog for opening a file anywhere on the disk: GetOpenFileNameA.
#include <windows.h>  // with commdlg.h, GetOpenFileNameA

#include <cstring>
#include <string>

#include "boundary/window_services.h"
#include "platform/win32/win32_shared.h"

int PlatformAskFileToOpen(const char* caption, const char* kind, const char* patterns,
                          const char* start_dir, char* path, int size) {
  // "kind\0patterns\0\0": the dialog's own form of a filter, ';' between the patterns.
  std::string filter = std::string(kind) + '\0' + patterns + '\0';
  char chosen[MAX_PATH * 4] = "";
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Win32MainWindow();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = sizeof chosen;
  dialog.lpstrInitialDir = start_dir[0] != '\0' ? start_dir : nullptr;
  dialog.lpstrTitle = caption;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  const BOOL chosen_one = GetOpenFileNameA(&dialog);
  Win32ActivateOwnerAfterModal();
  if (!chosen_one) return 0;
  const size_t length = std::strlen(chosen);
  if (size <= 0 || length + 1 > size_t(size)) return 0;
  std::memcpy(path, chosen, length + 1);
  return 1;
}
