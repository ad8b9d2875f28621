// A file with a second hard link is saved in place: two saves at the same moment follow one
// another, and at every moment the file holds a whole model, the old one or the new one. A
// file whose mode a new file could not take is saved in place too. The system calls the save
// makes are stood in for where a test needs them to stop or fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/document/document_life.h"
#include "boundary/file_access.h"
#include "model/model_file_text.h"
#include "tests/model/model_file_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

// Set in a child process: the save's first shortening of a file ends the process there, as a
// kill between the in-place write and its truncation would.
bool die_at_truncation = false;
// Set by a test: setting a file's permissions fails, as on a file system that keeps none.
bool refuse_modes = false;
// Set by a test: removing the copy of the old contents fails.
bool keep_copies = false;

}  // namespace

// Stands in for the C library's, for every caller in this program: the same system call,
// unless a test asks to stop before a file is cut shorter.
extern "C" int ftruncate(int fd, off_t length) {
  if (die_at_truncation && lseek(fd, 0, SEEK_END) > length) _exit(0);
  return int(syscall(SYS_ftruncate, fd, length));
}

extern "C" int fchmod(int fd, mode_t mode) {
  if (refuse_modes) {
    errno = EPERM;
    return -1;
  }
  return int(syscall(SYS_fchmod, fd, mode));
}

extern "C" int unlink(const char* path) {
  if (keep_copies && std::strstr(path, ".old-") != nullptr) {
    errno = EPERM;
    return -1;
  }
  return int(syscall(SYS_unlink, path));
}

namespace {

class LinkedSaveTest : public ModelFileFixture {
 protected:
  void SetUp() override {
    ModelFileFixture::SetUp();
    long_text_ = ReadTestData("default_v2.fmd");
    short_text_ = ReadTestData("default_v1.fmd");
    ASSERT_GT(long_text_.size(), short_text_.size());
    WriteFile("jet.fmd", long_text_);
    ASSERT_EQ(0, link(PathOf("jet.fmd").c_str(), PathOf("other.fmd").c_str()));
  }

  // Saves text over jet.fmd rounds times in a child process, once the parent closes the pipe
  // `start` (whose writing end the children close).
  pid_t SaveInChild(const std::string& text, int rounds, const int (&start)[2]) const {
    const std::string path = PathOf("jet.fmd");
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

  static int ExitStatus(pid_t child) {
    int status = 0;
    EXPECT_EQ(child, waitpid(child, &status, 0));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }

  // The file's bytes, read while no save holds it.
  std::string ReadBetweenSaves() const {
    const int fd = open(PathOf("other.fmd").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(0, flock(fd, LOCK_SH));
    std::string bytes;
    char piece[4096];
    for (ssize_t got; (got = read(fd, piece, sizeof piece)) > 0;) bytes.append(piece, size_t(got));
    close(fd);
    return bytes;
  }

  std::string long_text_;
  std::string short_text_;
};

TEST_F(LinkedSaveTest, SavesAtTheSameMomentFollowOneAnother) {
  int start[2];
  ASSERT_EQ(0, pipe(start));
  const pid_t first = SaveInChild(long_text_, 300, start);
  const pid_t second = SaveInChild(short_text_, 300, start);
  close(start[0]);
  close(start[1]);
  int torn = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string now = ReadBetweenSaves();
    if (now != long_text_ && now != short_text_) ++torn;
  }
  EXPECT_EQ(0, ExitStatus(first));
  EXPECT_EQ(0, ExitStatus(second));
  EXPECT_EQ(0, torn);
  const std::string last = ReadFile("other.fmd");
  EXPECT_TRUE(last == long_text_ || last == short_text_) << last;
  EXPECT_EQ((std::vector<std::string>{"jet.fmd", "other.fmd"}), Listing());
}

// Stopped before the file is cut to the shorter text's length, the save leaves the new text
// and blanks: it reads back as the new model, field for field, and the flushed copy of the old
// contents stays beside it.
TEST_F(LinkedSaveTest, ASaveKilledBeforeTheTruncationLeavesTheWholeNewModel) {
  const std::string path = PathOf("jet.fmd");
  const pid_t child = fork();
  if (child == 0) {
    die_at_truncation = true;
    ReplaceFileContents(path.c_str(), short_text_.data(), short_text_.size());
    _exit(1);
  }
  ASSERT_EQ(0, ExitStatus(child));
  const std::string left = ReadFile("other.fmd");
  ASSERT_EQ(long_text_.size(), left.size());
  EXPECT_EQ(short_text_, left.substr(0, short_text_.size()));
  EXPECT_EQ(std::string(long_text_.size() - short_text_.size(), ' '),
            left.substr(short_text_.size()));
  ModelFileContent padded{};
  ModelFileContent whole{};
  ASSERT_EQ(1, ParseModelFile(left.data(), left.size(), 24, &padded));
  ASSERT_EQ(1, ParseModelFile(short_text_.data(), short_text_.size(), 24, &whole));
  EXPECT_EQ(0, std::memcmp(&padded, &whole, sizeof whole));
  const std::vector<std::string> names = Listing();
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ(0u, names[1].find("jet.fmd.old-")) << names[1];
  EXPECT_EQ(long_text_, ReadFile(names[1]));
}

// A new file whose permissions cannot be set would leave the model 0600: the save goes in
// place instead, and the file keeps its mode and its inode.
TEST_F(LinkedSaveTest, AModeThatCannotBeGivenToANewFileIsKeptInPlace) {
  WriteFile("alone.fmd", long_text_);
  ASSERT_EQ(0, chmod(PathOf("alone.fmd").c_str(), 0644));
  struct stat before {};
  ASSERT_EQ(0, stat(PathOf("alone.fmd").c_str(), &before));
  refuse_modes = true;
  const int saved =
      ReplaceFileContents(PathOf("alone.fmd").c_str(), short_text_.data(), short_text_.size());
  refuse_modes = false;
  EXPECT_EQ(1, saved);
  struct stat after {};
  ASSERT_EQ(0, stat(PathOf("alone.fmd").c_str(), &after));
  EXPECT_EQ(0644u, after.st_mode & 07777);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(short_text_, ReadFile("alone.fmd"));
  EXPECT_EQ((std::vector<std::string>{"alone.fmd", "jet.fmd", "other.fmd"}), Listing());
}

// The save is done, but the copy of the old contents stays: the editor says where, and why.
TEST_F(LinkedSaveTest, ACopyThatCannotBeRemovedIsReported) {
  CopyPath(document.current_path, "jet.fmd");
  document.dirty = 1;
  keep_copies = true;
  SaveDocument();
  keep_copies = false;
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(short_text_, ReadFile("other.fmd"));
  const std::vector<std::string> names = Listing();
  ASSERT_EQ(3u, names.size());
  ASSERT_EQ(1u, fake::state.warnings.size());
  EXPECT_EQ("KVN Model Editor: Warning: The model file 'jet.fmd' was saved, but the copy of its "
            "previous contents '" + PathOf(names[1]) +
                "' could not be removed:\nOperation not permitted",
            fake::state.warnings[0]);
}

}  // namespace
