// A file with one name is always replaced whole, even while another save renames its own new
// file over it: a reader that takes no lock finds the old model or the new one, never a model
// written over in place (the new text and blanks, or a mix of the two). Whether a file is
// written in place is decided again once its lock is held. The system calls the save makes
// are stood in for where a test needs a moment of another save's to come at a set time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "boundary/file_access.h"
#include "tests/model/model_file_fixture.h"

namespace {

// Set by a test: lstat gives a link count of 0, as for a file that another save's rename is
// replacing at that moment.
bool nameless_at_lstat = false;
// Set by a test: run just before the save's lock is taken, as another program would between
// the save's decision and its lock.
std::function<void()> before_lock;

}  // namespace

// Stand in for the C library's, for every caller in this program: the same system calls,
// unless a test asks for the moment above.
extern "C" int lstat(const char* path, struct stat* info) {
  const int got = int(syscall(SYS_newfstatat, AT_FDCWD, path, info, AT_SYMLINK_NOFOLLOW));
  if (got == 0 && nameless_at_lstat) info->st_nlink = 0;
  return got;
}

extern "C" int flock(int fd, int operation) {
  if (before_lock) {
    const std::function<void()> run = std::move(before_lock);
    before_lock = nullptr;
    run();
  }
  return int(syscall(SYS_flock, fd, operation));
}

namespace {

class PlainSaveTest : public ModelFileFixture {
 protected:
  // Saves text over path `rounds` times in a child process, once the parent closes the pipe.
  static pid_t SaveInChild(const std::string& path, const std::string& text, int rounds,
                           const int (&start)[2]) {
    const pid_t child = fork();
    if (child == 0) {
      close(start[1]);
      char go;
      if (read(start[0], &go, 1) != 0) _exit(3);
      for (int i = 0; i < rounds; ++i) {
        if (!ReplaceFileContents(path.c_str(), text.data(), text.size())) _exit(1);
      }
      _exit(0);
    }
    return child;
  }

  // The file's bytes, read with no lock at all, as another program would.
  static std::string ReadWithoutLock(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "(no file)";
    std::string bytes;
    char piece[4096];
    for (ssize_t got; (got = read(fd, piece, sizeof piece)) > 0;) bytes.append(piece, size_t(got));
    close(fd);
    return bytes;
  }

  static ino_t InodeOf(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }
};

// The old file seen without a name, as while another save renames over it: the save still
// puts a whole new file in its place.
TEST_F(PlainSaveTest, AFileSeenWithNoNameIsStillReplacedWhole) {
  WriteFile("jet.fmd", ReadTestData("default_v2.fmd"));
  const std::string path = PathOf("jet.fmd");
  const ino_t before = InodeOf(path);
  const std::string text = ReadTestData("default_v1.fmd");
  nameless_at_lstat = true;
  const int saved = ReplaceFileContents(path.c_str(), text.data(), text.size());
  nameless_at_lstat = false;
  EXPECT_EQ(1, saved);
  EXPECT_EQ(text, ReadFile("jet.fmd"));
  EXPECT_NE(before, InodeOf(path)) << "written in place";
  EXPECT_EQ((std::vector<std::string>{"jet.fmd"}), Listing());
}

// A file with a second name when the save looks, and only one once it holds the lock: it is
// then replaced whole, not written in place.
TEST_F(PlainSaveTest, NamesAreCountedAgainUnderTheLock) {
  WriteFile("jet.fmd", ReadTestData("default_v2.fmd"));
  const std::string path = PathOf("jet.fmd"), other = PathOf("other.fmd");
  ASSERT_EQ(0, link(path.c_str(), other.c_str()));
  const ino_t before = InodeOf(path);
  before_lock = [&] { ::unlink(other.c_str()); };
  const std::string text = ReadTestData("default_v1.fmd");
  EXPECT_EQ(1, ReplaceFileContents(path.c_str(), text.data(), text.size()));
  EXPECT_FALSE(before_lock) << "the lock was taken";
  EXPECT_EQ(text, ReadFile("jet.fmd"));
  EXPECT_NE(before, InodeOf(path)) << "written in place";
  EXPECT_EQ((std::vector<std::string>{"jet.fmd"}), Listing());
}

// A file another save renamed a new file over between this save's look and its lock: this
// save writes the file the name now stands for, whole, and nothing is lost in an unnamed one.
TEST_F(PlainSaveTest, AFileReplacedBeforeTheLockIsLookedAtAgain) {
  WriteFile("jet.fmd", ReadTestData("default_v2.fmd"));
  const std::string path = PathOf("jet.fmd"), other = PathOf("other.fmd");
  ASSERT_EQ(0, link(path.c_str(), other.c_str()));
  before_lock = [&] {
    ::unlink(other.c_str());
    std::ofstream(PathOf("new.fmd"), std::ios::binary) << "new";
    std::rename(PathOf("new.fmd").c_str(), path.c_str());
  };
  const std::string text = ReadTestData("default_v1.fmd");
  EXPECT_EQ(1, ReplaceFileContents(path.c_str(), text.data(), text.size()));
  EXPECT_EQ(text, ReadFile("jet.fmd"));
  EXPECT_EQ((std::vector<std::string>{"jet.fmd"}), Listing());
}

TEST_F(PlainSaveTest, ConcurrentSavesNeverLeaveATornFile) {
  const std::string long_text = ReadTestData("default_v2.fmd");
  const std::string short_text = ReadTestData("default_v1.fmd");
  ASSERT_GT(long_text.size(), short_text.size());
  WriteFile("jet.fmd", long_text);
  const std::string path = PathOf("jet.fmd");
  int start[2];
  ASSERT_EQ(0, pipe(start));
  // Four at once, so that a save often finds the file while another renames over it.
  std::vector<pid_t> savers;
  for (int i = 0; i < 2; ++i) {
    savers.push_back(SaveInChild(path, i % 2 == 0 ? long_text : short_text, 1000, start));
  }
  close(start[0]);
  close(start[1]);
  int reads = 0, torn = 0;
  std::string first_torn;
  for (size_t running = savers.size(); running > 0;) {
    const std::string now = ReadWithoutLock(path);
    ++reads;
    if (now != long_text && now != short_text && torn++ == 0) first_torn = now;
    running = 0;
    for (pid_t& saver : savers) {
      int status = 0;
      if (saver == 0) continue;
      if (waitpid(saver, &status, WNOHANG) == 0) {
        ++running;
        continue;
      }
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      saver = 0;
    }
  }
  EXPECT_GT(reads, 100);
  EXPECT_EQ(0, torn) << "in " << reads << " reads; the first:\n" << first_torn;
  struct stat after;
  ASSERT_EQ(0, stat(path.c_str(), &after));
  EXPECT_EQ(after.st_nlink, 1u);
  EXPECT_EQ((std::vector<std::string>{"jet.fmd"}), Listing()) << "no copy or new file is left";
}

}  // namespace
