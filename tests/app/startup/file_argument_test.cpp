#include "app/startup/file_argument.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/files/recovery_file.h"
#include "app/startup/main_window.h"
#include "app/startup/startup.h"
#include "boundary/saved_state.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/system_reasons.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Runs in a fresh current directory holding a "project.dat" that points elsewhere, so a test
// sees whether the argument's folder or the usual project directory was taken.
class FileArgumentTest : public CoreFixture {
 protected:
  // The order matters: project.dat and hangar are made by relative names, so the current directory
  // has to move first. previous_ is taken early because TearDown goes back to it even if SetUp
  // stops at the ASSERT.
  void SetUp() override {
    CoreFixture::SetUp();
    previous_ = fs::current_path();
    dir_ = MakeTempDirectory("kvn_argument_").string();
    ASSERT_FALSE(dir_.empty());
    fs::current_path(dir_);
    std::ofstream("project.dat") << "/srv/models/\n";
    fs::create_directory("hangar");
    std::ifstream model(KVN_TEST_DATA_DIR "/default_v2.fmd", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(model)), std::istreambuf_iterator<char>());
    // Same length as the text it replaces, so nothing else in the file shifts. A weight of 4321 in
    // the model then shows that this copy was read and not that the defaults were left in place.
    text.replace(text.find("5000"), 4, "4321");  // airframe_weight
    std::ofstream("hangar/jet.fmd", std::ios::binary) << text;
    fake::state.message_loop = [] { PlatformPostQuit(0); };
  }
  void TearDown() override {
    // The directory is left before it is removed, since Windows refuses to delete one that is
    // still current.
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  // The folder as the editor takes it: absolute, in the system's separators, one at the end.
  std::string Folder(const std::string& relative = "") const {
    fs::path folder(dir_);
    if (!relative.empty()) folder /= relative;
    return folder.make_preferred().string() + kSeparator;
  }
  static constexpr char kSeparator = char(fs::path::preferred_separator);
  fs::path previous_;
  std::string dir_;
};

TEST_F(FileArgumentTest, TheFileIsOpenedFromItsFolderOnceTheWindowIsShown) {
  // Takes the place of the loop from SetUp, so it has to post the quit itself.
  fake::state.message_loop = [this] {
    EXPECT_EQ(Folder("hangar"), document.project_dir);
    EXPECT_STREQ("jet.fmd", document.current_path);
    EXPECT_EQ(0, document.dirty);
    EXPECT_EQ(2, document.format_version);
    EXPECT_EQ(4321, flight_model.airframe_weight);
    PlatformPostQuit(0);
  };
  EXPECT_EQ(0, RunEditor("hangar/jet.fmd"));
  // The place of "title" and "repaint" is the point: the file is opened after "show" and before
  // "loop". The position is the one a 1024 by 768 screen gives, (1024 - 480) / 2 = 272 and (768 -
  // 600) / 2 = 84.
  const std::vector<std::string> expected = {"register Korvane Model Editor",
                                             "create 272 84 480 600 KVN Model Editor MENU_1",
                                             "show",
                                             "title KVN Model Editor - jet.fmd",
                                             "repaint",
                                             "loop",
                                             "quit 0"};
  EXPECT_EQ(expected, fake::state.log);
  EXPECT_TRUE(fake::state.warnings.empty());
}

TEST_F(FileArgumentTest, AnUnreadableFileIsReportedAsOpenReportsItAndStaysUntitled) {
  flight_model.airframe_weight = 1;  // the start-up reset puts the default back
  EXPECT_EQ(0, RunEditor("./hangar/../hangar/missing.fmd"));
  const std::string reason = kNoSuchFile;
  EXPECT_EQ(std::vector<std::string>{
                "KVN Model Editor: Warning: Could not read model file 'missing.fmd'\n" + reason},
            fake::state.warnings);
  // The folder of the argument is kept although the read failed; the usual project directory does
  // not come back.
  EXPECT_EQ(Folder("hangar"), document.project_dir);
  EXPECT_STREQ("*.fmd", document.current_path);
  EXPECT_EQ(kModelDefaults.airframe_weight, flight_model.airframe_weight);
  EXPECT_EQ("KVN Model Editor", fake::state.title);
}

TEST_F(FileArgumentTest, AnArgumentWithoutAFileNameUsesTheUsualProjectDirectory) {
  // The folder part alone has 302 characters, too long to be taken, while the file name would be
  // fine.
  const std::string too_long_folder = "/" + std::string(300, 'd') + "/jet.fmd";
  for (const std::string& argument : {std::string("hangar/"), too_long_folder}) {
    // Both arguments expect exactly one warning, so the fake is reset between them; the loop is
    // set again after the reset.
    fake::Reset();
    fake::state.message_loop = [] { PlatformPostQuit(0); };
    EXPECT_EQ(0, RunEditor(argument.c_str()));
    EXPECT_STREQ("/srv/models/", document.project_dir) << argument;
    ASSERT_EQ(1u, fake::state.warnings.size()) << argument;
    // The argument as given (a long one is cut short at the end of the box's text).
    const std::string shown = argument.substr(0, 200);
    // Found at position 0 means that the warning starts with this text. What follows is left open,
    // as it differs between the short and the cut argument.
    EXPECT_EQ(0u, fake::state.warnings[0].find(
                      "KVN Model Editor: Warning: Could not read model file '" + shown))
        << argument;
    EXPECT_STREQ("*.fmd", document.current_path) << argument;
  }
}

TEST_F(FileArgumentTest, TheFolderIsResolvedAndTheNameKeptAsGiven) {
  // Links where the system lets the test make them (Wine does not).
  std::error_code no_links;
  fs::create_directory_symlink("hangar", "shed", no_links);
  // Skipped after a failure because a call that succeeded would clear no_links, and the cases that
  // need the folder link would then run. The target is relative to the link's own folder, hangar.
  if (!no_links) fs::create_symlink("jet.fmd", "hangar/link.fmd", no_links);
  char folder[kPathBufferSize];
  char name[kPathBufferSize];
  const struct {
    const char* argument;
    std::string folder;
    const char* name;
    bool needs_links;
  } cases[] = {
      {"jet.fmd", Folder(), "jet.fmd", false},
      {"shed/link.fmd", Folder("hangar"), "link.fmd", true},
      {"./shed/./jet.fmd", Folder("hangar"), "jet.fmd", true},
      {"./hangar/../hangar/jet.fmd", Folder("hangar"), "jet.fmd", false},
      {"hangar/no such folder/jet.fmd", Folder("hangar/no such folder"), "jet.fmd", false},
  };
  for (const auto& c : cases) {
    if (c.needs_links && no_links) continue;
    // "shed/link.fmd" gives the folder hangar but the name link.fmd: a link in the folder part is
    // followed, one in the file name is not. The folder need not exist either, as the last case
    // shows.
    ASSERT_EQ(1, SplitFileArgument(c.argument, folder, name)) << c.argument;
    EXPECT_EQ(c.folder, folder) << c.argument;
    EXPECT_STREQ(c.name, name) << c.argument;
  }
  // The root of the file system; on Windows the root of a drive (Wine resolves C: to its Z:).
  ASSERT_EQ(1, SplitFileArgument("/jet.fmd", folder, name));
  EXPECT_STREQ("jet.fmd", name);
#ifdef _WIN32
  // Drive letter, colon and backslash. The letter depends on the machine, so the next check starts
  // one character in.
  EXPECT_EQ(3u, std::strlen(folder)) << folder;
  EXPECT_STREQ(":\\", folder + 1);
#else
  // The root is its own separator, so no second one is added.
  EXPECT_STREQ("/", folder);
#endif
  EXPECT_EQ(0, SplitFileArgument("", folder, name));
  // A name of 256 characters is refused and not cut short, since a cut name would stand for
  // another file.
  EXPECT_EQ(0, SplitFileArgument(("hangar/" + std::string(256, 'n')).c_str(), folder, name));
}

// A recovery file left by a run that ended with the file named unsaved: Yes restores it as that
// file with its changes, and nothing is asked after or opened over it. Left for another file,
// the restored document is left for the one named only when the user lets it go (Cancel here).
TEST_F(FileArgumentTest, ARecoveryOfTheFileNamedIsThatFileWithItsChanges) {
  const struct {
    const char* recovered;
    std::vector<std::string> asked_after;  // the questions after the offer of the changes
  } cases[] = {{"jet.fmd", {}}, {"other.fmd", {"KVN Model Editor: Save current changes?"}}};
  for (const auto& c : cases) {
    fake::Reset();
    fake::state.message_loop = [] { PlatformPostQuit(0); };
    fake::state.answers = {kAnswerYes, kAnswerCancel};
    RecoveredDocument left = CurrentRecoveredDocument();
    CopyPath(left.name, c.recovered);
    CopyPath(left.project_dir, Folder("hangar").c_str());
    std::strcpy(left.written, "2026-12-31 23:59");
    left.content.model.airframe_weight = 23456;
    fs::create_directories(RecoveryFolder());
    std::ofstream(RecoveryFolder() + "left.recovery", std::ios::binary)
        << FormatRecoveryText(left);
    EXPECT_EQ(0, RunEditor("hangar/jet.fmd"));
    EXPECT_EQ(1u, fake::state.default_yes_questions.size()) << c.recovered;
    ASSERT_FALSE(fake::state.questions.empty()) << c.recovered;
    EXPECT_EQ(c.asked_after, std::vector<std::string>(fake::state.questions.begin() + 1,
                                                      fake::state.questions.end()))
        << c.recovered;
    EXPECT_STREQ(c.recovered, document.current_path);
    EXPECT_EQ(23456, flight_model.airframe_weight) << c.recovered;
    EXPECT_EQ(1, document.dirty) << c.recovered;
    std::error_code ignored;
    fs::remove_all(RecoveryFolder(), ignored);
  }
}

}  // namespace
