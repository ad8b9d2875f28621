#include "tests/support/core_fixture.h"

#include <cstdlib>
#include <string>
#ifdef _WIN32
#include <windows.h>
#endif

#include "app/startup/program_records.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_directory.h"

namespace {

#ifdef _WIN32
// The user's registry key, as the recent-files list finds it, is one of this test process's
// own for as long as it runs: parallel test processes would otherwise share one list.
HKEY own_user_key = nullptr;

void ForgetOwnUserKey() {
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(own_user_key);
  const std::string name = "Software\\KVN Model Editor Tests\\" +
                           std::to_string(GetCurrentProcessId());
  RegDeleteTreeA(HKEY_CURRENT_USER, name.c_str());
}

void KeepUserKeyApart() {
  if (own_user_key != nullptr) return;
  const std::string name = "Software\\KVN Model Editor Tests\\" +
                           std::to_string(GetCurrentProcessId());
  if (RegCreateKeyExA(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &own_user_key, nullptr) == ERROR_SUCCESS &&
      RegOverridePredefKey(HKEY_CURRENT_USER, own_user_key) == ERROR_SUCCESS) {
    std::atexit(ForgetOwnUserKey);
  }
}
#endif

void SetVariable(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

}  // namespace

// What a run keeps between runs (recovery files, the recent-files list) goes to a folder of the
// test program's own, never to the user's.
void KeepSavedStateApart() {
  static const std::string folder = MakeTempDirectory("kvn-saved-state-").string();
  SetVariable("XDG_STATE_HOME", folder + "/state");
  SetVariable("XDG_CONFIG_HOME", folder + "/config");
  SetVariable("LOCALAPPDATA", folder);
#ifdef _WIN32
  KeepUserKeyApart();
#endif
}

void ResetProgramState() {
  KeepSavedStateApart();
  fake::Reset();
  ResetProgramRecords();
}
