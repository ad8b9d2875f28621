#include "app/startup/program_records.h"

#include <gtest/gtest.h>

#include <string>

#include "app/files/model_file.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "tests/model/model_file_fixture.h"

namespace {

using ProgramRecordsTest = ModelFileFixture;

// What the last read found is a record like any other: fmdtool's next file, or a test, must
// not see the last one's failure or its early end.
TEST_F(ProgramRecordsTest, TheLastReadsAnswersGoWithTheReset) {
  document.format_version = 2;
  ASSERT_EQ(1, SaveModelFile("jet.fmd"));
  const std::string whole = ReadFile("jet.fmd");
  WriteFile("short.fmd", whole.substr(0, whole.find("restart_alt")));
  ASSERT_EQ(1, LoadModelFile("short.fmd"));
  EXPECT_STREQ("restart_alt", MissingModelEntry());
  EXPECT_EQ(0, LoadModelFile("absent.fmd"));
  EXPECT_STRNE("", ModelReadFailureReason());

  ResetProgramRecords();
  EXPECT_STREQ("", MissingModelEntry());
  EXPECT_STREQ("", ModelReadFailureReason());
  EXPECT_EQ(kModelDefaults.restart_alt, flight_model.restart_alt);
}

}  // namespace
