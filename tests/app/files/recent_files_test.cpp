/*
 * Runs the list of recent model files against real files on disk and a fake platform that records
 * menu texts, warnings and the window title. Tests write models with a helper that leaves the list
 * alone, then open, save or choose them through the same functions the menu uses. What follows is
 * checked in the list in memory, in its stored copy and in the menu. The stored list must be
 * emptied before it is loaded, or entries from an earlier test would appear.
 */
#include "app/files/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/commands.h"
#include "app/document/document_life.h"
#include "app/files/model_file.h"
#include "boundary/saved_state.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "resources/shell_resources.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

namespace fs = std::filesystem;

// The native separator is a wide character on Windows, so it is narrowed to append to ordinary
// strings.
constexpr char kSeparator = char(fs::path::preferred_separator);

class RecentFilesTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    ASSERT_EQ(1, StoreRecentFiles({}));
    StartRecentFiles();
    // The project directory as the list names it: resolved, with the platform's separator.
    folder_ = fs::weakly_canonical(fs::path(dir_)).string() + kSeparator;
  }

  // A model file of the given weight, written in the folder (the project directory's when
  // empty) and left out of the list.
  std::string WriteModel(const std::string& name, int weight, const std::string& sub = "") {
    const std::string folder = sub.empty() ? folder_ : folder_ + sub + kSeparator;
    fs::create_directories(folder);
    // SaveModelFile takes its folder from document.project_dir and its content from flight_model,
    // so both are borrowed for the write and put back afterwards. A test thus finds its model and
    // project directory as they were.
    const FlightModel before = flight_model;
    char project[kPathBufferSize];
    CopyPath(project, document.project_dir);
    CopyPath(document.project_dir, folder.c_str());
    flight_model.airframe_weight = weight;
    EXPECT_EQ(1, SaveModelFile(name.c_str()));
    flight_model = before;
    CopyPath(document.project_dir, project);
    return folder + name;
  }

  std::string folder_;
};

TEST_F(RecentFilesTest, OpenedAndSavedFilesHeadTheListFourAtMostAndStayStored) {
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i)
    paths.push_back(WriteModel("m" + std::to_string(i) + ".fmd", 1000 + i));
  for (const std::string& path : paths) ASSERT_EQ(1, OpenModelFileAt(path.c_str()));
  ASSERT_EQ(1, OpenModelFileAt(paths[2].c_str()));  // again: to the front, once
  // Opening m0 to m4 leaves m4, m3, m2, m1, since the fifth pushes m0 out of the four slots.
  // Opening m2 again moves it to the front without a second entry, which gives m2, m4, m3, m1.
  const std::vector<std::string> expected = {paths[2], paths[4], paths[3], paths[1]};
  EXPECT_EQ(expected, RecentFiles());
  EXPECT_EQ(expected, LoadRecentFiles());
  EXPECT_EQ(1, fake::state.menu_shown[kCommandRecentGroup]);
  EXPECT_EQ("&1 " + paths[2], fake::state.menu_texts[kCommandRecentFile1]);
  EXPECT_EQ("&4 " + paths[1], fake::state.menu_texts[kCommandRecentFile1 + 3]);

  // m0 has dropped off the list by now, so finding it at the head shows that a save adds a file
  // just as an open does.
  CopyPath(document.current_path, "m0.fmd");
  CopyPath(document.project_dir, folder_.c_str());
  SaveDocument();
  EXPECT_EQ(folder_ + "m0.fmd", RecentFiles()[0]);

  // The next run starts with the list as it was stored.
  StartRecentFiles();
  EXPECT_EQ(folder_ + "m0.fmd", RecentFiles()[0]);
  EXPECT_EQ(4u, RecentFiles().size());
}

TEST_F(RecentFilesTest, AnEmptyListHidesItsGroupAndNamesAreShownEscaped) {
  EXPECT_EQ(0, fake::state.menu_shown[kCommandRecentGroup]);
  for (int i = 0; i < kRecentFileSlots; ++i) {
    EXPECT_EQ(0, fake::state.menu_shown[kCommandRecentFile1 + i]);
  }
  // A single ampersand would mark a menu mnemonic, so one in the name is doubled, and a line break
  // is spelled out to keep the item on one line. Slot index 1 is shown as number 2.
  EXPECT_EQ("&2 /models/r&&d\\nnew.fmd", RecentMenuText(1, "/models/r&d\nnew.fmd"));
#ifndef _WIN32
  // A backslash is part of a name here, as the file lists show it; on Windows it separates.
  EXPECT_EQ("&1 /models/a\\\\b.fmd", RecentMenuText(0, "/models/a\\b.fmd"));
#endif
}

TEST_F(RecentFilesTest, ChoosingOneAsksFirstThenOpensItInItsOwnFolder) {
  const std::string other = WriteModel("hangar.fmd", 4321, "hangar");
  ASSERT_EQ(1, OpenModelFileAt(other.c_str()));
  // The project directory is moved away from hangar first, so that the later check proves the
  // command set it.
  CopyPath(document.project_dir, folder_.c_str());
  fake::Reset();
  NewDocument();
  MarkDocumentChanged();

  // Cancel must stop the command before anything is loaded, leaving the untitled document and its
  // unsaved mark.
  fake::state.answers = {kAnswerCancel};
  HandleCommand(kCommandRecentFile1);
  EXPECT_EQ(1, document.dirty);
  EXPECT_TRUE(IsUntitled(document.current_path));

  fake::state.answers = {kAnswerNo};
  HandleCommand(kCommandRecentFile1);
  EXPECT_EQ(4321, flight_model.airframe_weight);
  EXPECT_STREQ("hangar.fmd", document.current_path);
  EXPECT_EQ(folder_ + "hangar" + kSeparator, document.project_dir);
  EXPECT_EQ("KVN Model Editor - hangar.fmd", fake::state.title);
}

TEST_F(RecentFilesTest, AFileThatIsGoneSaysSoAndLeavesTheList) {
  const std::string kept = WriteModel("kept.fmd", 1111);
  const std::string gone = WriteModel("gone.fmd", 2222);
  ASSERT_EQ(1, OpenModelFileAt(kept.c_str()));
  ASSERT_EQ(1, OpenModelFileAt(gone.c_str()));
  // The file goes while the list still names it. It was opened last, so it sits in the first slot,
  // which the command below chooses.
  fs::remove(gone);
  HandleCommand(kCommandRecentFile1);
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_EQ("KVN Model Editor: Warning: The model file '" + gone +
                "' is no longer there. It leaves the list of recent files.",
            fake::state.warnings[0]);
  EXPECT_EQ(std::vector<std::string>{kept}, RecentFiles());
  EXPECT_EQ(std::vector<std::string>{kept}, LoadRecentFiles());
  EXPECT_EQ(0, fake::state.menu_shown[kCommandRecentFile1 + 1]);
  EXPECT_STREQ("gone.fmd", document.current_path);  // what was open stays open
}

TEST_F(RecentFilesTest, AFileThatCannotBeReadLeavesTheProjectDirectory) {
  const std::string project = document.project_dir;
  WriteFile("notes.fmd", "");
  // An empty file is no model, so the open fails. The failure must neither switch to the folder in
  // the path nor put the file on the list.
  EXPECT_EQ(0, OpenModelFileAt((folder_ + "sub/../notes.fmd").c_str()));
  EXPECT_EQ(project, document.project_dir);
  EXPECT_TRUE(RecentFiles().empty());
}

}  // namespace
