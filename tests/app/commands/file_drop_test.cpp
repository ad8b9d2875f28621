/*
 * Checks how a dropped path is sorted by its name, and what the drop then does to the document. A
 * model replaces the document once the question about unsaved changes allows it, a picture becomes
 * the blueprint, and other files are refused with a warning. The tests share the global document
 * and the fake's queued answers, so an answer has to be queued before the drop that asks for it.
 */
#include "app/commands/file_drop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/files/model_file.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_files.h"
#include "view/blueprint.h"

namespace {

namespace fs = std::filesystem;

using FileDropTest = ModelFileFixture;

// Only the ending after the last dot of the file name counts, in either case: "/m.fmd/readme" has
// its dot in a folder, and "fmd" has none.
TEST_F(FileDropTest, TheNameSaysWhatADroppedFileIs) {
  const struct {
    const char* path;
    DroppedKind kind;
  } cases[] = {
      {"/m/jet.fmd", DroppedKind::kModelFile},
      {"C:\\m\\JET.FMD", DroppedKind::kModelFile},
      {"plan.PNG", DroppedKind::kPicture},
      {"/p/plan.jpeg", DroppedKind::kPicture},
      {"plan.Jpg", DroppedKind::kPicture},
      {"plan.bmp", DroppedKind::kPicture},
      {"notes.txt", DroppedKind::kOther},
      {"/m.fmd/readme", DroppedKind::kOther},
      {"fmd", DroppedKind::kOther},
  };
  for (const auto& c : cases) EXPECT_EQ(c.kind, DroppedKindOf(c.path)) << c.path;
}

TEST_F(FileDropTest, AModelOpensInItsFolderAfterTheQuestionAndAPictureIsTheBlueprint) {
  fs::create_directories(dir_ + "/hangar");
  const std::string project = document.project_dir;
  // The save goes to the project folder, so that is pointed at hangar and then put back: the drop
  // has to change folder by itself. Weight 5150 is on the disk and 1 in memory, which tells the
  // two apart.
  CopyPath(document.project_dir, (dir_ + "/hangar/").c_str());
  flight_model.airframe_weight = 5150;
  ASSERT_EQ(1, SaveModelFile("dropped.fmd"));
  CopyPath(document.project_dir, project.c_str());
  flight_model.airframe_weight = 1;
  // Without this mark there would be nothing unsaved to ask about.
  MarkDocumentChanged();

  fake::state.answers = {kAnswerCancel};
  HandleDroppedFile((dir_ + "/hangar/dropped.fmd").c_str());
  EXPECT_EQ(1, flight_model.airframe_weight);
  fake::state.answers = {kAnswerNo};
  HandleDroppedFile((dir_ + "/hangar/dropped.fmd").c_str());
  EXPECT_EQ(5150, flight_model.airframe_weight);
  EXPECT_STREQ("dropped.fmd", document.current_path);
  EXPECT_EQ(fs::path(dir_ + "/hangar/").make_preferred().string(), document.project_dir);

  WriteFile("plan.png", FakePicture(40, 20, 0x123456));
  HandleDroppedFile(PathOf("plan.png").c_str());
  EXPECT_TRUE(blueprint.present);
  EXPECT_EQ(40, blueprint.width);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ(2u, fake::state.questions.size());  // a picture asks nothing
}

TEST_F(FileDropTest, AnythingElseIsRefusedWithAMessage) {
  WriteFile("notes.txt", "notes");
  HandleDroppedFile(PathOf("notes.txt").c_str());
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_NE(std::string::npos, fake::state.warnings[0].find("notes.txt' was not opened: only a "
                                                            "model file (.fmd) or a picture"));
  EXPECT_EQ(0, document.dirty);
  EXPECT_FALSE(blueprint.present);
}

}  // namespace
