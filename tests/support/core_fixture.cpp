#include "tests/support/core_fixture.h"

#include <cstdlib>
#include <string>

#include "app/startup/program_records.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_directory.h"

namespace {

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
}

void ResetProgramState() {
  KeepSavedStateApart();
  fake::Reset();
  ResetProgramRecords();
}
