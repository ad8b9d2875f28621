/*
 * Clears the fake platform first, so any platform call ResetProgramRecords makes stays on record.
 */
#include "tests/support/core_fixture.h"

#include "app/startup/program_records.h"
#include "tests/support/fake_platform.h"

void ResetProgramState() {
  fake::Reset();
  ResetProgramRecords();
}
