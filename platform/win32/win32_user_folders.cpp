// The user's folders on Windows: Documents (the shell's "Personal" folder), and an "examples"
// folder beside the program, where a copy of the program may bring its example aircraft (the
// installer puts them straight into Documents\KVN Models instead).
#include <shlobj.h>
#include <windows.h>

#include <string>

#include "boundary/window_services.h"

namespace {

std::wstring FolderPath(UserFolder folder) {
  wchar_t path[MAX_PATH];
  if (folder == UserFolder::kDocuments) {
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) {
      return L"";
    }
    return path;
  }
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  std::wstring program(path, length);
  return program.substr(0, program.find_last_of(L'\\')) + L"\\examples";
}

}  // namespace

int PlatformGetUserFolder(UserFolder folder, char* buffer, int size) {
  const std::wstring path = FolderPath(folder);
  if (path.empty()) return 0;
  const int length = WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, buffer, size, nullptr,
                                         nullptr);
  return length > 0 ? 1 : 0;
}
