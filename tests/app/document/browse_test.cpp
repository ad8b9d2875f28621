// Browse... in the Open and Save As dialogs: the platform's own dialog, from the project
// directory, and a file of another folder makes that folder the project directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/document/document_life.h"
#include "app/files/model_file.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSeparator = char(fs::path::preferred_separator);

class BrowseTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    // project_dir is compared with this string byte for byte, so the folder is resolved to its
    // canonical form and keeps the closing separator that lets a bare file name be appended.
    hangar_ = fs::weakly_canonical(fs::path(dir_)).string() + kSeparator + "hangar" + kSeparator;
    fs::create_directories(hangar_);
  }

  // The script clicks Browse... and neither OK nor Cancel, so a test that uses it and then finds
  // no dialog running has seen the chosen file itself close the dialog.
  static void BrowseScript() {
    fake::state.dialog_scripts.push_back([] { fake::Click(kIdBrowse); });
  }

  std::string hangar_;
};

TEST_F(BrowseTest, OpenBrowsesFromTheProjectDirectoryAndTakesTheFilesFolder) {
  const std::string project = document.project_dir;
  CopyPath(document.project_dir, hangar_.c_str());
  flight_model.airframe_weight = 7777;
  document.format_version = 2;
  ASSERT_EQ(1, SaveModelFile("far.fmd"));
  CopyPath(document.project_dir, project.c_str());
  // New puts the weight back to its default, so the 7777 expected below can have come only from
  // reading far.fmd in the other folder.
  NewDocument();

  fake::state.chosen_files = {hangar_ + "far.fmd"};
  BrowseScript();
  OpenDocument();
  ASSERT_EQ(1u, fake::state.file_questions.size());
  EXPECT_EQ("Open|Model files (*.fmd)|*.fmd;*.FMD|" + project, fake::state.file_questions[0]);
  EXPECT_EQ(7777, flight_model.airframe_weight);
  EXPECT_STREQ("far.fmd", document.current_path);
  EXPECT_EQ(hangar_, document.project_dir);
  EXPECT_FALSE(fake::DialogRunning());
}

TEST_F(BrowseTest, ACancelledBrowseLeavesTheDialogOpen) {
  BrowseScript();
  // This replaces the script queued one line up instead of adding a second one, because the test
  // opens a single dialog.
  fake::state.dialog_scripts.back() = [] {
    fake::Click(kIdBrowse);  // nothing chosen
    EXPECT_TRUE(fake::DialogRunning());
    fake::PressCancel();
  };
  const std::string project = document.project_dir;
  OpenDocument();
  EXPECT_EQ(1u, fake::state.file_questions.size());
  EXPECT_EQ(project, document.project_dir);
}

// The chosen file already exists, so a replace question from the editor would be recorded in
// questions, which has to stay empty.
TEST_F(BrowseTest, SaveAsBrowseWritesThereWithTheDialogsOwnReplaceQuestionOnly) {
  WriteFile("hangar/old.fmd", "to be replaced\n");
  CopyPath(document.current_path, "jet.fmd");
  MarkDocumentChanged();
  fake::state.chosen_files = {hangar_ + "old.fmd"};
  fake::state.dialog_scripts.push_back([] {
    fake::Click(kIdNewModelFile);  // version 2 chosen, then Browse...
    fake::Click(kIdBrowse);
  });
  ASSERT_EQ(1, SaveDocumentAs());
  ASSERT_EQ(1u, fake::state.file_questions.size());
  EXPECT_EQ("Save File As|Model files (*.fmd)|*.fmd;*.FMD|" + std::string(dir_) + "/|jet.fmd|fmd",
            fake::state.file_questions[0]);
  EXPECT_TRUE(fake::state.questions.empty());  // no replace question of the editor's
  EXPECT_EQ(hangar_, document.project_dir);
  EXPECT_STREQ("old.fmd", document.current_path);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(2, document.format_version);
  // The first line of the file shows that the version ticked before Browse... reached the writer,
  // and that the old text is gone.
  EXPECT_EQ("KVN_Model 2", CrLfLines(ReadFile("hangar/old.fmd"))[0]);
}

// The folder in the chosen path is never created, so the write fails. The project directory may
// move to a new folder only once the file has been written there.
TEST_F(BrowseTest, ASaveThatFailsThereKeepsTheProjectDirectory) {
  const std::string project = document.project_dir;
  fake::state.chosen_files = {hangar_ + "no-such-folder" + kSeparator + "x.fmd"};
  BrowseScript();
  EXPECT_EQ(0, SaveDocumentAs());
  EXPECT_EQ(project, document.project_dir);
  EXPECT_EQ(1u, fake::state.warnings.size());
}

}  // namespace
