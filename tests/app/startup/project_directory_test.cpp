/*
 * Checks where ReadProjectDirectory gets the project directory from: the first token of
 * project.dat, or the current directory when that file is absent or cannot be read. The result is
 * left in the global document, and the same call resets the model. project.dat is looked up in the
 * current directory, so the fixture makes its temporary directory current first.
 */
#include "app/startup/project_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/files/model_file.h"
#include "document/document.h"
#include "tests/model/model_file_fixture.h"
#include "view/view_state.h"

namespace {

// The one the editor appends to the current directory: the platform's own.
const std::string kSeparator(1, char(std::filesystem::path::preferred_separator));

// Runs in a fresh directory, made the current one for the test.
class ProjectDirectoryTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    // Emptied so that a value from an earlier test cannot pass for a result.
    document.project_dir[0] = '\0';
  }
  void TearDown() override {
    // The reverse of SetUp: the directory stops being current before the base fixture cleans up.
    std::filesystem::current_path(previous_);
    ModelFileFixture::TearDown();
  }
  std::filesystem::path previous_;
};

struct ProjectFileCase {
  std::string text;
  std::string project_dir;
};

TEST_F(ProjectDirectoryTest, FirstTokenOfProjectDatIsTakenVerbatim) {
  const ProjectFileCase cases[] = {
      {"D:\\models\\ and further words\r\n", "D:\\models\\"},
      {"D:\\models", "D:\\models"},
      {" \r\n\t/srv/models/\nnext line", "/srv/models/"},
      {"", ""},
      {" \r\n ", ""},
  };
  // No separator is added to "D:\\models". An empty file gives an empty directory and not the
  // current one, and since that case follows "/srv/models/" it also shows that the old value is
  // overwritten.
  for (const ProjectFileCase& c : cases) {
    WriteFile("project.dat", c.text);
    ReadProjectDirectory();
    EXPECT_EQ(c.project_dir, document.project_dir) << c.text;
  }
}

TEST_F(ProjectDirectoryTest, WithoutProjectDatTheCurrentDirectoryAndASeparator) {
  ReadProjectDirectory();
  EXPECT_EQ(std::filesystem::current_path().string() + kSeparator, document.project_dir);
  std::filesystem::create_directory("project.dat");  // opens, but cannot be read
  // Replaces the right answer left by the first read, so the second read has to produce it again.
  CopyPath(document.project_dir, "x");
  ReadProjectDirectory();
  EXPECT_EQ(std::filesystem::current_path().string() + kSeparator, document.project_dir);
}

TEST_F(ProjectDirectoryTest, OverlongTokenMakesEveryPathFailRatherThanPointElsewhere) {
  // Of the 300 characters 255 are kept. Adding "a.fmd" would make 260, so resolving gives an empty
  // path instead of a shortened one.
  WriteFile("project.dat", std::string(300, 'p') + " x");
  ReadProjectDirectory();
  EXPECT_EQ(std::string(255, 'p'), document.project_dir);
  EXPECT_STREQ("", ResolveProjectPath("a.fmd"));
}

TEST_F(ProjectDirectoryTest, ThenTheModelIsReset) {
  document.dirty = 1;
  view_state.zoom = 2.0f;
  flight_model.thrust = 1;
  // There is no project.dat here, so the reset is shown to happen on the fallback path too.
  ReadProjectDirectory();
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(1.0f, view_state.zoom);
  EXPECT_EQ(kModelDefaults.thrust, flight_model.thrust);
}

}  // namespace
