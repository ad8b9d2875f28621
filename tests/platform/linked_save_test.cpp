// A file with a second hard link is saved in place: two saves at the same moment follow one
// another, and at every moment the file holds a whole model, the old one or the new one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "model/model_file_text.h"
#include "platform/posix/file_access.h"
#include "tests/model/model_file_fixture.h"

namespace {

// Set in a child process: the save's first shortening of a file ends the process there, as a
// kill between the in-place write and its truncation would.
bool die_at_truncation = false;

}  // namespace

// Stands in for the C library's, for every caller in this program: the same system call,
// unless a test asks to stop before a file is cut shorter.
extern "C" int ftruncate(int fd, off_t length) {
  if (die_at_truncation && lseek(fd, 0, SEEK_END) > length) _exit(0);
  return int(syscall(SYS_ftruncate, fd, length));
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

}  // namespace
