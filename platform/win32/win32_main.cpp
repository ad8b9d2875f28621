// The editor's entry on Windows: the whole run, its command line included, is the core's. The
// command line comes split by the C runtime by the Windows rules (a name with spaces in quotes),
// in the ANSI code page, as the file names of the rest of the program are; the manifest makes
// that code page UTF-8, so a name in any script arrives whole.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/startup/command_line.h"
#include "platform/win32/win32_shared.h"

namespace {

// Held from the start to the end of the process, so that the installer and the uninstaller
// (packaging/windows/kvn-model-editor.nsi, which names it too) can tell that an editor runs
// and replace or remove nothing of it meanwhile. Closed by the system when the process ends.
constexpr wchar_t kRunningMutexName[] = L"KVN.ModelEditor.Running";

bool HasStandardHandle(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A Windows program has no console of its own: --help, --version and a usage error go to the
// standard handles when it was given them (redirected from a console, or started by a shell
// under Wine), and otherwise into a message box.
void ReplyOnWindows(const char* text, int is_error) {
  if (HasStandardHandle(is_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
    PrintCommandLineReply(text, is_error);
    return;
  }
  Win32UseCommonControls();
  MessageBoxW(nullptr, ToWide(text).c_str(), L"KVN Model Editor",
              MB_OK | (is_error ? MB_ICONERROR : MB_ICONINFORMATION));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  win32_instance = instance;
  win32_show_command = show_command;
  CreateMutexW(nullptr, FALSE, kRunningMutexName);
  return RunEditorFromCommandLine(__argc, __argv, ReplyOnWindows);
}
