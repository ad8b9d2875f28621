// The batch runner's workers: every file's result printed once, in the order given, however
// the files are shared out; a worker that dies leaves exactly the files it was given and did
// not report on to the failure, with the reason, and the others go on with the rest.
#include "tools/batch_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// "die" kills the worker; "NAME*SIZE" prints NAME and then SIZE more bytes.
void Echo(const char* file, FileResult& result) {
  if (std::strcmp(file, "die") == 0) raise(SIGKILL);  // only ever in a worker
  result.out = std::string(file) + "\n";
  if (const char* star = std::strchr(file, '*')) result.out.append(std::atoi(star + 1), '.');
}

void Lost(const char* file, const std::string& reason, FileResult& result) {
  result.status = 2;
  result.out = std::string("lost ") + file + ": " + reason + "\n";
}

// What the batch prints on standard output, and its status.
std::string RunCaptured(const std::vector<const char*>& files, int jobs, int* status) {
  Batch batch;
  batch.files = files;
  batch.task = Echo;
  batch.failure = Lost;
  batch.jobs = jobs;
  std::fflush(stdout);
  std::FILE* captured = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(captured), STDOUT_FILENO);
  *status = RunBatch(batch);
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text;
  std::rewind(captured);
  for (int c; (c = std::fgetc(captured)) != EOF;) text += char(c);
  std::fclose(captured);
  return text;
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

// The worker that takes "die" is killed at it: "die" and the files after it in what that worker
// was given are lost, every other file is done by the workers left.
TEST(BatchRunnerTest, DeadWorkerLeavesOnlyWhatItWasGivenToTheFailure) {
  std::vector<std::string> names = Names(3000);
  names[1234] = "die";
  int status = -1;
  const std::string printed = RunCaptured(Pointers(names), 3, &status);
  EXPECT_EQ(2, status);
  const std::string reason =
      ": worker process killed by signal 9 before it reported on this file\n";
  size_t at = 0, lost = 0;
  bool died = false;
  for (const std::string& name : names) {
    const std::string done = name + "\n", failed = "lost " + name + reason;
    if (printed.compare(at, done.size(), done) == 0) {
      at += done.size();
      continue;
    }
    ASSERT_EQ(0, printed.compare(at, failed.size(), failed)) << "at " << name;
    at += failed.size();
    ++lost;
    died = died || name == "die";
  }
  EXPECT_EQ(printed.size(), at);
  EXPECT_TRUE(died);
  EXPECT_LE(lost, 128u);  // what one worker is given at a time, not a third of the files
}

}  // namespace
