/*
 * Runs the whole editor start against a temporary home and checks which project directory it
 * settles on and what it puts in the models folder. The fixture sets up the documents and examples
 * folders through fake::state and makes the message loop quit at once, so RunEditor returns and
 * its lasting effects can be read from the document and the disk. A start from the menu passes 1
 * as the second argument; a file or a plain shell start must leave the models folder alone.
 */
#include "app/startup/models_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/startup/startup.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that line ends are compared as they are on disk. A file that cannot be opened
// gives an empty string.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A set, because directory iteration has no fixed order. The folder must exist, or the iterator
// throws.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A home of its own: documents/ (not made yet in every case), examples/ with two aircraft and
// a note, and a current directory whose project.dat points elsewhere, so that a test sees
// which project directory the editor took.
class ModelsFolderTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Taken before the directory changes below, since TearDown has to return to it.
    previous_ = fs::current_path();
    home_ = MakeTempDirectory("kvn_models_folder_");
    ASSERT_FALSE(home_.empty());
    fs::create_directories(home_ / "examples");
    std::ofstream(home_ / "examples" / "jet.fmd") << "example jet";
    std::ofstream(home_ / "examples" / "glider.fmd") << "example glider";
    std::ofstream(home_ / "examples" / "notes.txt") << "not a model";
    fs::create_directories(home_ / "shell");
    // Must come before the next line, which writes project.dat by a relative name.
    fs::current_path(home_ / "shell");
    std::ofstream("project.dat") << "/srv/models/\n";
    fake::state.documents_folder = (home_ / "documents").string();
    fake::state.examples_folder = (home_ / "examples").string();
    // Stands in for the user closing the editor: without a quit posted here the run would have no
    // end of its own.
    fake::state.message_loop = [] { PlatformPostQuit(0); };
  }
  void TearDown() override {
    // Leave the temporary tree before deleting it: some platforms refuse to remove the current
    // directory, and the next test needs one that exists.
    fs::current_path(previous_);
    fs::remove_all(home_);
  }
  fs::path Models() const { return home_ / "documents" / kModelsFolderName; }
  // The editor keeps project_dir with a trailing separator, so the expected text needs one too.
  std::string ModelsDir() const {
    return Models().string() + char(fs::path::preferred_separator);
  }
  fs::path previous_;
  fs::path home_;
};

TEST_F(ModelsFolderTest, TheFirstStartMakesTheFolderWithTheExamples) {
  EXPECT_EQ(0, RunEditor(nullptr, 1));
  EXPECT_EQ(ModelsDir(), document.project_dir);
  // notes.txt is missing from the set on purpose: only the .fmd files are copied.
  EXPECT_EQ((std::set<std::string>{"glider.fmd", "jet.fmd"}), Names(Models()));
  EXPECT_EQ("example jet", Contents(Models() / "jet.fmd"));
  EXPECT_TRUE(fake::state.warnings.empty());
  EXPECT_STREQ("*.fmd", document.current_path);  // untitled, the default aircraft
  EXPECT_EQ(kModelDefaults.airframe_weight, flight_model.airframe_weight);
}

// The folder's existence decides, not its contents: a single file of the user's is neither
// overwritten nor joined by glider.fmd, and an empty folder is not filled again.
TEST_F(ModelsFolderTest, OnceTheFolderExistsNothingIsCopiedAgain) {
  fs::create_directories(Models());
  std::ofstream(Models() / "jet.fmd") << "the user's own jet";
  EXPECT_EQ(0, RunEditor(nullptr, 1));
  EXPECT_EQ(ModelsDir(), document.project_dir);
  EXPECT_EQ((std::set<std::string>{"jet.fmd"}), Names(Models()));
  EXPECT_EQ("the user's own jet", Contents(Models() / "jet.fmd"));
  // Emptied by the user, it stays empty.
  fs::remove(Models() / "jet.fmd");
  // The reset drops the folders and the loop hook that SetUp installed, so they are set again
  // before the second start.
  fake::Reset();
  fake::state.documents_folder = (home_ / "documents").string();
  fake::state.examples_folder = (home_ / "examples").string();
  fake::state.message_loop = [] { PlatformPostQuit(0); };
  EXPECT_EQ(0, RunEditor(nullptr, 1));
  EXPECT_TRUE(Names(Models()).empty());
}

TEST_F(ModelsFolderTest, WhereNoFolderCanBeUsedTheUsualProjectDirectoryIsTakenWithAWarning) {
  const std::string file_in_the_way = "a file has its name";
  // (what is in the way, the warning's first line)
  const struct {
    const char* what;
    std::string warning;
  } cases[] = {
      {"file", "Could not use the models folder '" + Models().string() + "': " + file_in_the_way},
      {"no documents", "Could not use the models folder: there is no documents folder"},
  };
  // The row order matters little to the second case, which has no documents folder at all, but the
  // file made by the first stays on disk and is checked after the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake::Reset();
    fake::state.examples_folder = (home_ / "examples").string();
    fake::state.message_loop = [] { PlatformPostQuit(0); };
    // Only this row names a documents folder. A plain file is put where the models folder would
    // go, so the folder cannot be made.
    if (std::string(c.what) == "file") {
      fs::create_directories(home_ / "documents");
      std::ofstream(Models()) << "a file of the user's";
      fake::state.documents_folder = (home_ / "documents").string();
    }
    EXPECT_EQ(0, RunEditor(nullptr, 1));
    EXPECT_STREQ("/srv/models/", document.project_dir);
    ASSERT_EQ(1u, fake::state.warnings.size());
    // The full warning is the program's prefix, the cause from the row, and then the directory
    // used instead, which comes from project.dat.
    EXPECT_EQ("KVN Model Editor: Warning: " + c.warning +
                  ".\nModel files are opened and saved in /srv/models/.",
              fake::state.warnings[0]);
  }
  EXPECT_EQ("a file of the user's", Contents(Models()));  // kept as it was
}

TEST_F(ModelsFolderTest, AFileOrAShellStartKeepsItsOwnFolder) {
  fs::create_directories(home_ / "hangar");
  std::ofstream(home_ / "hangar" / "jet.fmd") << "KVN_Model 2\r\n";
  // The 1 marks a menu start, yet the file's own folder wins over the models folder.
  EXPECT_EQ(0, RunEditor((home_ / "hangar" / "jet.fmd").string().c_str(), 1));
  EXPECT_EQ((home_ / "hangar").string() + char(fs::path::preferred_separator),
            document.project_dir);
  fake::Reset();
  fake::state.documents_folder = (home_ / "documents").string();
  fake::state.message_loop = [] { PlatformPostQuit(0); };
  // No file and no menu mark: project.dat in the current directory decides, as in any shell start.
  EXPECT_EQ(0, RunEditor());
  EXPECT_STREQ("/srv/models/", document.project_dir);
  EXPECT_FALSE(fs::exists(Models()));  // made only by a start from the menu
}

}  // namespace
