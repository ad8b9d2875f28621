// Saving loses nothing: a save that cannot be completed leaves the file on the disk as it was,
// reports 0 and leaves no stray file behind.
#include "platform/posix/file_access.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "app/model_file.h"
#include "tests/model/model_file_fixture.h"

namespace {

class SaveTest : public ModelFileFixture {
 protected:
  mode_t ModeOf(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(0, stat(PathOf(name).c_str(), &status));
    return status.st_mode & 07777;
  }
};

TEST_F(SaveTest, SaveReplacesTheFileAndKeepsItsPermissions) {
  WriteFile("jet.fmd", "old");
  chmod(PathOf("jet.fmd").c_str(), 0640);
  ASSERT_EQ(1, SaveModelFile("jet.fmd"));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("jet.fmd"));
  EXPECT_EQ(0640u, ModeOf("jet.fmd"));
  EXPECT_EQ(std::vector<std::string>{"jet.fmd"}, Listing());

  const mode_t mask = umask(022);
  ASSERT_EQ(1, SaveModelFile("new.fmd"));
  umask(mask);
  EXPECT_EQ(0644u, ModeOf("new.fmd"));  // as a newly created file
}

TEST_F(SaveTest, MissingOrUnwritableDirectoryReportsZero) {
  CopyPath(document.project_dir, (dir_ + "/missing/").c_str());
  EXPECT_EQ(0, SaveModelFile("jet.fmd"));
  EXPECT_TRUE(Listing().empty());
  // /proc takes no new files, not even from root, whom permission bits do not stop.
  CopyPath(document.project_dir, "/proc/");
  EXPECT_EQ(0, SaveModelFile("jet.fmd"));
  if (geteuid() == 0) return;
  WriteFile("jet.fmd", "old");
  chmod(dir_.c_str(), 0555);
  CopyPath(document.project_dir, (dir_ + "/").c_str());
  EXPECT_EQ(0, SaveModelFile("jet.fmd"));
  EXPECT_EQ("old", ReadFile("jet.fmd"));
}

// A full disk: the file size limit makes the write fail the way ENOSPC does, halfway through.
TEST_F(SaveTest, FailedWriteKeepsThePreviousFileAndLeavesNoStrayFile) {
  WriteFile("jet.fmd", "the previous model");
  rlimit saved{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  const int result = SaveModelFile("jet.fmd");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_EQ(0, result);
  EXPECT_EQ("the previous model", ReadFile("jet.fmd"));
  EXPECT_EQ(std::vector<std::string>{"jet.fmd"}, Listing());
}

TEST_F(SaveTest, OnlyRegularFilesAreReadOrReplaced) {
  ASSERT_EQ(0, mkfifo(PathOf("pipe.fmd").c_str(), 0644));
  std::filesystem::create_directory(PathOf("folder.fmd"));
  EXPECT_EQ(0, SaveModelFile("pipe.fmd"));
  EXPECT_EQ(0, LoadModelFile("pipe.fmd"));  // at once: nobody writes into the pipe
  EXPECT_EQ(0, SaveModelFile("folder.fmd"));
  EXPECT_EQ(0, SaveModelFile(""));  // the directory itself
  EXPECT_TRUE(std::filesystem::is_fifo(PathOf("pipe.fmd")));
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder.fmd")));
  EXPECT_EQ((std::vector<std::string>{"folder.fmd", "pipe.fmd"}), Listing());
}

}  // namespace
