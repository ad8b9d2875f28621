// Puts every program-wide record back to its start-up state, so each test starts from known
// values: the records as the program starts, the reset it runs, and a fresh fake platform.
#pragma once

#include <gtest/gtest.h>

void ResetProgramState();
// Points the folders of what outlives a run at a temporary folder of the test program's.
void KeepSavedStateApart();

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
};
