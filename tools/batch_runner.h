// Runs a command's work over many files, in this process or spread over worker processes, and
// prints each file's result in the order the files were given.
//
// Workers are processes, not threads: the editor's core keeps one program-wide model, outline
// and view, so each worker has its own copy by being its own process. The parent does no work
// on files; it hands out runs of files to the workers as they finish, never further ahead than
// a window of a few thousand files, and prints their results in order, so that what it holds
// does not grow with the number of files. A worker sends each file's status through a pipe and
// leaves its text in memory it shares with the parent (tools/result_ring.h), which writes it
// from there.
#pragma once

#include <span>
#include <string>

struct FileResult {
  int status = 0;   // 0 done, 1 the check found something, 2 the file could not be handled
  std::string out;  // for standard output
  std::string err;  // for standard error, one "file: reason" line per problem
};

// The work on one file.
using FileTask = void (*)(const char* file, FileResult& result);
// Reports a file that could not be handled, for the reason given: status 2, the "file: reason"
// line and whatever stands for the file in standard output.
using FileFailure = void (*)(const char* file, const std::string& reason, FileResult& result);
// Runs once in each worker before its first file (and once in this process when there are no
// workers), for what must not be inherited across a fork, such as the GUI application.
using WorkerSetup = void (*)();

// Text around and between the files' standard output (a JSON array, blank lines).
struct OutputFraming {
  const char* open;
  const char* between;
  const char* close;
};

struct Batch {
  std::span<const char* const> files;  // not copied: a batch may hold a great many
  FileTask task = nullptr;
  FileFailure failure = nullptr;  // for the files a dying worker leaves; needed with workers
  WorkerSetup setup = nullptr;
  int jobs = 1;  // 1: everything in this process
  OutputFraming framing{"", "", ""};
  // A worker that reports nothing for this long while it has files (stopped, or caught in one
  // file) is ended, as one that dies is.
  int stall_seconds = 60;
};

// Returns the highest status of all the files. The files a worker that dies (or is ended for
// making no progress) was given and did not report on go to the workers left, each alone; one
// that was being read when a second worker ended is left to `failure`, with the reason, as is
// everything when no worker is left.
int RunBatch(const Batch& batch);

// The processors this process may run on (at least 1): the default number of jobs.
int AvailableProcessors();
