// Saving loses nothing: a save that cannot be completed leaves the file on the disk as it was,
// reports 0 and leaves no stray file behind. A save writes the file a name stands for, through
// links, keeping what the file is: its other names, its owner, group and permissions.
#include "boundary/file_access.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>

#include "app/document/document_life.h"
#include "app/files/model_file.h"
#include "tests/model/model_file_fixture.h"

namespace {

// The user "nobody", whom the tests become when they run as root: root writes through every
// permission and may give a file any owner, which would hide what an ordinary user meets.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

class SaveTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    if (geteuid() == 0) {
      ASSERT_EQ(0, chown(dir_.c_str(), kOrdinaryUser, kOrdinaryGroup));
    }
  }

  struct stat StatusOf(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(0, stat(PathOf(name).c_str(), &status)) << name;
    return status;
  }

  mode_t ModeOf(const std::string& name) const { return StatusOf(name).st_mode & 07777; }

  // A file that belongs to the user the save runs as.
  void WriteOwnFile(const std::string& name, const std::string& bytes, mode_t mode) const {
    WriteFile(name, bytes);
    if (geteuid() == 0) {
      EXPECT_EQ(0, chown(PathOf(name).c_str(), kOrdinaryUser, kOrdinaryGroup));
    }
    EXPECT_EQ(0, chmod(PathOf(name).c_str(), mode));
  }

  // Runs body in a child process as an ordinary user and returns what it returned.
  static int AsOrdinaryUser(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kOrdinaryGroup) != 0 ||
                             setuid(kOrdinaryUser) != 0)) {
        _exit(99);
      }
      _exit(body());
    }
    int status = 0;
    EXPECT_EQ(child, waitpid(child, &status, 0));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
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

// Writing the file in place would fail, so the save fails as well, though the directory would
// take a new file: the editor reports it and keeps the changes.
TEST_F(SaveTest, AFileTheUserMayNotWriteIsNotReplaced) {
  WriteOwnFile("jet.fmd", "old", 0444);
  EXPECT_EQ(0, AsOrdinaryUser([] { return SaveModelFile("jet.fmd"); }));
  // Nor by root, whom the permissions would not stop: the owner made it read-only.
  EXPECT_EQ(0, SaveModelFile("jet.fmd"));
  EXPECT_EQ(EACCES, errno);
  EXPECT_EQ(1, AsOrdinaryUser([] {
              CopyPath(document.current_path, "jet.fmd");
              document.dirty = 1;
              SaveDocument();
              return document.dirty;
            }));
  EXPECT_EQ("old", ReadFile("jet.fmd"));
  EXPECT_EQ(0444u, ModeOf("jet.fmd"));
  EXPECT_EQ(std::vector<std::string>{"jet.fmd"}, Listing());
}

TEST_F(SaveTest, SymbolicLinksAreFollowedToTheFileTheyName) {
  std::filesystem::create_directory(PathOf("real"));
  WriteFile("real/jet.fmd", "old");
  chmod(PathOf("real/jet.fmd").c_str(), 0604);
  std::filesystem::create_symlink("real/jet.fmd", PathOf("relative.fmd"));
  std::filesystem::create_symlink("relative.fmd", PathOf("chain.fmd"));
  std::filesystem::create_symlink(PathOf("real/new.fmd"), PathOf("dangling.fmd"));
  std::filesystem::create_symlink("loop.fmd", PathOf("loop.fmd"));
  const std::string saved = ReadTestData("default_v1.fmd");

  ASSERT_EQ(1, SaveModelFile("chain.fmd"));
  EXPECT_EQ(saved, ReadFile("real/jet.fmd"));
  EXPECT_EQ(0604u, ModeOf("real/jet.fmd"));
  ASSERT_EQ(1, SaveModelFile("dangling.fmd"));  // makes the file the link names
  EXPECT_EQ(saved, ReadFile("real/new.fmd"));
  EXPECT_EQ(0, SaveModelFile("loop.fmd"));

  for (const char* link : {"relative.fmd", "chain.fmd", "dangling.fmd", "loop.fmd"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(link))) << link;
  }
  EXPECT_EQ(
      (std::vector<std::string>{"chain.fmd", "dangling.fmd", "loop.fmd", "real", "relative.fmd"}),
      Listing());
}

TEST_F(SaveTest, HardLinkedFileIsWrittenInPlaceForAllItsNames) {
  WriteOwnFile("jet.fmd", "old", 0640);
  ASSERT_EQ(0, link(PathOf("jet.fmd").c_str(), PathOf("other.fmd").c_str()));
  const ino_t inode = StatusOf("jet.fmd").st_ino;
  EXPECT_EQ(1, AsOrdinaryUser([] { return SaveModelFile("jet.fmd"); }));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("other.fmd"));
  EXPECT_EQ(inode, StatusOf("jet.fmd").st_ino);
  EXPECT_EQ(0640u, ModeOf("jet.fmd"));
  EXPECT_EQ((std::vector<std::string>{"jet.fmd", "other.fmd"}), Listing());
}

TEST_F(SaveTest, OwnerAndGroupAreKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file that belongs to another user";
  // Root gives the new file the old one's owner.
  WriteOwnFile("mine.fmd", "old", 0640);
  ASSERT_EQ(1, SaveModelFile("mine.fmd"));
  EXPECT_EQ(kOrdinaryUser, StatusOf("mine.fmd").st_uid);
  EXPECT_EQ(kOrdinaryGroup, StatusOf("mine.fmd").st_gid);
  EXPECT_EQ(0640u, ModeOf("mine.fmd"));
  // An ordinary user cannot: root's file, which anyone may write, is written in place.
  WriteFile("roots.fmd", "old");
  ASSERT_EQ(0, chmod(PathOf("roots.fmd").c_str(), 0666));
  EXPECT_EQ(1, AsOrdinaryUser([] { return SaveModelFile("roots.fmd"); }));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("roots.fmd"));
  EXPECT_EQ(0u, StatusOf("roots.fmd").st_uid);
  EXPECT_EQ(0u, StatusOf("roots.fmd").st_gid);
  EXPECT_EQ((std::vector<std::string>{"mine.fmd", "roots.fmd"}), Listing());
}

// The copy of the old contents takes the file size limit's first 100 bytes; the new contents
// are then cut short, and the old ones are written back.
TEST_F(SaveTest, FailedWriteInPlaceWritesTheOldContentsBack) {
  WriteOwnFile("jet.fmd", "the previous model", 0644);
  ASSERT_EQ(0, link(PathOf("jet.fmd").c_str(), PathOf("other.fmd").c_str()));
  EXPECT_EQ(0, AsOrdinaryUser([] {
              std::signal(SIGXFSZ, SIG_IGN);
              const rlimit small{100, 100};
              if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 9;
              return SaveModelFile("jet.fmd") + (KeptCopyPath()[0] != '\0' ? 2 : 0);
            }));
  EXPECT_EQ("the previous model", ReadFile("other.fmd"));
  EXPECT_EQ((std::vector<std::string>{"jet.fmd", "other.fmd"}), Listing());
}

// A file ends where its size said when it was opened: what is added later is not read, and the
// end comes without another read. A file of the system's, whose size says 0, is read to its end.
TEST_F(SaveTest, FileIsReadToItsSizeWhenOpened) {
  WriteFile("jet.fmd", std::string(100000, 'x'));
  RegularFile file;
  ASSERT_EQ(1, OpenRegularFile(PathOf("jet.fmd").c_str(), &file));
  char piece[65536];
  EXPECT_EQ(65536, ReadRegularFile(&file, piece, sizeof piece));
  EXPECT_EQ(100000 - 65536, ReadRegularFile(&file, piece, sizeof piece));
  std::FILE* more = std::fopen(PathOf("jet.fmd").c_str(), "ab");
  ASSERT_NE(nullptr, more);
  std::fputs("added later", more);
  std::fclose(more);
  EXPECT_EQ(0, ReadRegularFile(&file, piece, sizeof piece));
  CloseRegularFile(&file);

  ASSERT_EQ(1, OpenRegularFile("/proc/self/status", &file));
  long total = 0;
  for (long got; (got = ReadRegularFile(&file, piece, sizeof piece)) > 0;) total += got;
  EXPECT_GT(total, 0);
  CloseRegularFile(&file);
}

// The reason of a failed read is the error the read met, not what a second look finds.
TEST_F(SaveTest, AReadErrorIsNamedAsItHappened) {
  CopyPath(document.project_dir, "");
  EXPECT_EQ(0, LoadModelFile("/proc/self/mem"));  // its first page is no memory: EIO
  EXPECT_STREQ("cannot read: Input/output error", ModelReadFailureReason());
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
