// The batch runner's workers: every file's result printed once, in the order given, however
// the files are shared out, standard error's lines as whole as standard output's; the files a
// worker that dies or stops was given and did not report on go to the others, and only a file
// that ends a second worker is left to the failure, with the reason.
#include "tools/batch_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

namespace {

// Where "once" files leave their mark: set by a test before the workers are started.
std::string once_mark;

// True for the first worker to ask, of all of them.
bool FirstTime() {
  const int fd = open(once_mark.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// "die" kills the worker and "stop" stops it, every time; "once die" and "once stop" only in
// the first worker to take them. A name that starts with "e" is a file that could not be
// read: its line goes to standard error. "NAME*SIZE" prints NAME and then SIZE more bytes.
void Echo(const char* file, FileResult& result) {
  const bool once = std::strncmp(file, "once ", 5) == 0;
  const char* act = once ? file + 5 : file;
  const bool acts = std::strcmp(act, "die") == 0 || std::strcmp(act, "stop") == 0;
  if (acts && (!once || FirstTime())) raise(act[0] == 'd' ? SIGKILL : SIGSTOP);  // in a worker
  result.out = std::string(file) + "\n";
  if (const char* star = std::strchr(file, '*')) result.out.append(std::atoi(star + 1), '.');
  if (file[0] == 'e') {
    result.status = 2;
    result.err = std::string(file) + ": empty file\n";
  }
}

void Lost(const char* file, const std::string& reason, FileResult& result) {
  result.status = 2;
  result.out = std::string("lost ") + file + ": " + reason + "\n";
}

// Standard output or error gathered in a file while it lives.
class Captured {
 public:
  Captured(std::FILE* stream, int fd) : stream_(stream), fd_(fd), file_(std::tmpfile()) {
    std::fflush(stream_);
    saved_ = dup(fd_);
    dup2(fileno(file_), fd_);
  }
  Captured(const Captured&) = delete;
  Captured& operator=(const Captured&) = delete;
  // What was written, and the stream as it was.
  std::string Take() {
    std::fflush(stream_);
    dup2(saved_, fd_);
    close(saved_);
    std::string text;
    std::rewind(file_);
    char piece[65536];
    for (size_t got; (got = std::fread(piece, 1, sizeof piece, file_)) > 0;) text.append(piece, got);
    std::fclose(file_);
    return text;
  }

 private:
  std::FILE* stream_;
  int fd_;
  std::FILE* file_;
  int saved_ = -1;
};

// What the batch prints on standard output (and on standard error, when err is given), and its
// status.
std::string RunCaptured(const std::vector<const char*>& files, int jobs, int* status,
                        std::string* err = nullptr, int stall_seconds = 60) {
  Batch batch;
  batch.files = files;
  batch.task = Echo;
  batch.failure = Lost;
  batch.jobs = jobs;
  batch.stall_seconds = stall_seconds;
  const std::filesystem::path marks = MakeTempDirectory("kvn-batch-");
  once_mark = (marks / "once").string();
  Captured out(stdout, STDOUT_FILENO);
  std::unique_ptr<Captured> error;
  if (err != nullptr) error = std::make_unique<Captured>(stderr, STDERR_FILENO);
  *status = RunBatch(batch);
  if (err != nullptr) *err = error->Take();
  std::error_code ignored;
  std::filesystem::remove_all(marks, ignored);
  return out.Take();
}

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("f" + std::to_string(i));
  return names;
}

std::vector<const char*> Pointers(const std::vector<std::string>& names) {
  std::vector<const char*> files;
  for (const std::string& name : names) files.push_back(name.c_str());
  return files;
}

TEST(BatchRunnerTest, EveryFileIsPrintedOnceInOrder) {
  for (const int count : {1, 7, 5000}) {
    const std::vector<std::string> names = Names(count);
    std::string expected;
    for (const std::string& name : names) expected += name + "\n";
    for (const int jobs : {1, 3, 16}) {
      int status = -1;
      EXPECT_EQ(expected, RunCaptured(Pointers(names), jobs, &status)) << count << " " << jobs;
      EXPECT_EQ(0, status);
    }
  }
}

// Texts of every size, from none to several mebibytes, many at a time larger than a few
// hundred kilobytes: each comes whole and in its place, however the workers pass them on.
TEST(BatchRunnerTest, LargeResultsArePrintedWholeInOrder) {
  std::vector<std::string> names;
  const int sizes[] = {0, 600 << 10, 200 << 10, 1, 90 << 10, 0, 250 << 10, 5};
  for (int i = 0; i < 400; ++i) {
    names.push_back("f" + std::to_string(i) + "*" + std::to_string(sizes[i % 8]));
  }
  std::string expected;
  for (int i = 0; i < 400; ++i) expected += names[i] + "\n" + std::string(sizes[i % 8], '.');
  for (const int jobs : {1, 3, 8}) {
    int status = -1;
    EXPECT_TRUE(expected == RunCaptured(Pointers(names), jobs, &status)) << jobs;
    EXPECT_EQ(0, status);
  }
}

// Many workers, each far enough ahead to fill its ring, over files a quarter of which cannot
// be read: every line of standard error is whole and in its place, as standard output is.
TEST(BatchRunnerTest, EveryErrorLineIsWholeWithManyWorkers) {
  std::vector<std::string> names;
  std::string expected_out, expected_err;
  for (int i = 0; i < 20000; ++i) {
    names.push_back((i % 4 == 0 ? "e" : "f") + std::to_string(i) + "*2000");
    expected_out += names.back() + "\n" + std::string(2000, '.');
    if (i % 4 == 0) expected_err += names.back() + ": empty file\n";
  }
  int status = -1;
  std::string err;
  const std::string out = RunCaptured(Pointers(names), 15, &status, &err);
  EXPECT_EQ(2, status);
  EXPECT_TRUE(out == expected_out) << "standard output differs";
  size_t at = 0, wrong = 0;
  for (size_t i = 0; i < names.size(); i += 4) {
    const std::string line = names[i] + ": empty file\n";
    if (err.compare(at, line.size(), line) != 0) ++wrong;
    at += line.size();
  }
  EXPECT_EQ(0u, wrong) << "of " << names.size() / 4 << " lines";
  EXPECT_EQ(expected_err.size(), err.size());
}

// Checks printed against names, where the files in `lost` are lost with `reason` and every
// other is done.
void ExpectOnlyLost(const std::string& printed, const std::vector<std::string>& names,
                    const std::vector<std::string>& lost, const std::string& reason) {
  size_t at = 0;
  for (const std::string& name : names) {
    const bool is_lost = std::find(lost.begin(), lost.end(), name) != lost.end();
    const std::string line = is_lost ? "lost " + name + ": " + reason + "\n" : name + "\n";
    ASSERT_EQ(0, printed.compare(at, line.size(), line)) << "at " << name;
    at += line.size();
  }
  EXPECT_EQ(printed.size(), at);
}

// A worker killed once, at a file, leaves its files to the others, and they do them all; the
// file that kills every worker that takes it is lost alone, once it has ended a second one.
TEST(BatchRunnerTest, AKilledWorkersFilesGoToTheOthers) {
  std::vector<std::string> names = Names(3000);
  names[700] = "once die";
  names[1234] = "die";
  int status = -1;
  // The first worker dies once, two more at "die": one is left.
  const std::string printed = RunCaptured(Pointers(names), 4, &status);
  EXPECT_EQ(2, status);
  ExpectOnlyLost(printed, names, {"die"},
                 "worker process killed by signal 9 before it reported on this file");
}

// A stopped worker holds nothing up for long: once it has reported nothing for the batch's
// time, its files go to the others; the file that stops every worker is lost, with the reason.
TEST(BatchRunnerTest, AStoppedWorkersFilesGoToTheOthers) {
  std::vector<std::string> names = Names(3000);
  names[700] = "once stop";
  int status = -1;
  EXPECT_EQ(RunCaptured(Pointers(names), 3, &status, nullptr, 1),
            [&] {
              std::string all;
              for (const std::string& name : names) all += name + "\n";
              return all;
            }());
  EXPECT_EQ(0, status);
  names[1234] = "stop";
  // The first worker stops once, two more at "stop": one is left.
  const std::string printed = RunCaptured(Pointers(names), 4, &status, nullptr, 1);
  EXPECT_EQ(2, status);
  ExpectOnlyLost(printed, names, {"stop"},
                 "worker process made no progress for 1 second before it reported on this file");
}

}  // namespace
