#include "tools/batch_runner.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "tools/result_printer.h"
#include "tools/result_ring.h"

namespace {

// As a new FileResult, but keeping the room its strings have: a batch does many files, each
// with one or two lines of text.
void ClearResult(FileResult& result) {
  result.status = 0;
  result.out.clear();
  result.err.clear();
}

// The results of this many files in turn are kept until their text is written, at once.
constexpr size_t kKeptResults = 32;

void RunInProcess(Printer& p) {
  if (p.batch.setup) p.batch.setup();
  std::vector<FileResult> kept(kKeptResults);
  for (size_t i = 0; i < p.batch.files.size(); ++i) {
    FileResult& result = kept[i % kKeptResults];
    if (i % kKeptResults == 0) WriteQueuedOutput(p);
    ClearResult(result);
    p.batch.task(p.batch.files[i], result);
    Deliver(p, i, ArrivalOf(result, true));
  }
  WriteQueuedOutput(p);  // before the results it points into go
}

// --- the workers' side: runs of files to do come in, a record of each file goes out and
// its text into the ring ---

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// False at the end of the input, or when it fails.
bool ReadAll(int fd, void* data, size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// What a worker tells the parent of each file, through its pipe: its status, and where its
// text lies: in the worker's ring, or (one too large for the ring) right after the record.
struct Record {
  uint32_t index;
  uint32_t status;
  uint32_t out_size;
  uint32_t err_size;
  uint64_t where;  // the text's position in the ring, or kTextFollows
};
constexpr uint64_t kTextFollows = UINT64_MAX;

// A worker's way to the parent: records gather in `records` and go in batches, so that a
// pipe write and a wake-up of the parent carry many small results.
struct WorkerOutput {
  int pipe;
  ResultRing* ring;
  std::string records;
};

void SendRecords(WorkerOutput& o) {
  if (!WriteAll(o.pipe, o.records.data(), o.records.size())) _exit(2);
  o.records.clear();
}

void AddRecord(WorkerOutput& o, size_t index, const FileResult& r) {
  Record record{static_cast<uint32_t>(index), static_cast<uint32_t>(r.status),
                static_cast<uint32_t>(r.out.size()), static_cast<uint32_t>(r.err.size()),
                kTextFollows};
  const size_t size = r.out.size() + r.err.size();
  const bool in_ring = size > 0 && size <= ResultRingCapacity();
  if (in_ring) {
    // Waiting for room, the parent is first told of everything already in the ring.
    record.where = ReserveResultRoom(
        o.ring, size, [](void* context) { SendRecords(*static_cast<WorkerOutput*>(context)); },
        &o);
    if (record.where == kTextFollows) _exit(2);  // the parent has gone
    char* text = ResultText(o.ring, record.where);
    std::memcpy(text, r.out.data(), r.out.size());
    std::memcpy(text + r.out.size(), r.err.data(), r.err.size());
  }
  o.records.append(reinterpret_cast<const char*>(&record), sizeof record);
  if (!in_ring) {
    o.records += r.out;
    o.records += r.err;
  }
}

// A batch goes when it is this large, or this old, so that slow work (pictures) still moves
// the progress bar, and always at the end of a run.
constexpr size_t kRecordBatchSize = 16384;
constexpr auto kRecordBatchAge = std::chrono::milliseconds(20);

// A run of files to do: `count` files from `first` on.
struct FileRun {
  uint32_t first;
  uint32_t count;
};

// Does the runs it is given, until the parent has no more.
[[noreturn]] void RunWorker(const Batch& batch, int runs, int results, ResultRing* ring) {
  if (batch.setup) batch.setup();
  WorkerOutput output{results, ring, {}};
  auto sent = std::chrono::steady_clock::now();
  FileRun run;
  FileResult result;
  while (ReadAll(runs, &run, sizeof run)) {
    const size_t end = std::min<size_t>(size_t{run.first} + run.count, batch.files.size());
    for (size_t i = run.first; i < end; ++i) {
      ClearResult(result);
      batch.task(batch.files[i], result);
      AddRecord(output, i, result);
      const auto now = std::chrono::steady_clock::now();
      if (i + 1 < end && output.records.size() < kRecordBatchSize && now - sent < kRecordBatchAge) {
        continue;
      }
      SendRecords(output);
      sent = now;
    }
  }
  _exit(0);
}

// --- the parent's side ---

using Clock = std::chrono::steady_clock;

struct Worker {
  pid_t pid = -1;
  int runs = -1;              // where its runs are sent (a socket: a dead worker is no SIGPIPE)
  int results = -1;           // read end of its results; -1 once it has ended
  ResultRing* ring = nullptr;  // where it leaves the text of its results
  std::string received;       // bytes not yet taken as records
  std::deque<FileRun> given;  // runs not wholly reported on, oldest first, as it does them
  Clock::time_point progress;  // when it last reported, or was given work after none
  bool stalled = false;        // ended for making no progress
};

// How the files are handed out: in runs of `run` files, each worker `ahead` runs at most, so
// that a worker has the next run at hand when it finishes one.
struct Dispatch {
  size_t next_file = 0;
  uint32_t run = 1;
  size_t ahead = 2;
  std::string last_end;      // how the last worker to die ended
  std::deque<FileRun> redo;  // files an ended worker left, each alone, handed out first
  std::vector<bool> retried;  // by file: once left by an ended worker
};

// Runs of up to 64 files, fewer where there are few files, so that every worker gets some. Far
// smaller runs, and so a smaller window, leave the workers waiting on the slowest of them.
Dispatch PlanDispatch(size_t files, int jobs) {
  Dispatch d;
  d.run = static_cast<uint32_t>(std::clamp<size_t>(files / (size_t(jobs) * 4), 1, 64));
  d.retried.assign(files, false);
  return d;
}

// Room for every run given out, and as much again for the workers that are ahead of the
// slowest.
size_t WindowSize(const Dispatch& d, int jobs) {
  return 2 * size_t(jobs) * d.ahead * d.run;
}

bool Alive(const Worker& w) {
  return w.results >= 0;
}

// A run is far smaller than a socket's buffer, and a worker has at most a few waiting: it goes
// whole or not at all. False when the worker has gone.
bool SendRun(int fd, const FileRun& run) {
  ssize_t n;
  do {
    n = send(fd, &run, sizeof run, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n == ssize_t(sizeof run);
}

// The next run to hand out: a file an ended worker left, else new files inside the window.
// False when there is none.
bool NextRun(const Printer& p, const Dispatch& d, FileRun* run) {
  if (!d.redo.empty()) {
    *run = d.redo.front();
    return true;
  }
  const size_t limit = std::min(p.batch.files.size(), p.next + p.window.size());
  if (d.next_file >= limit) return false;
  *run = {static_cast<uint32_t>(d.next_file),
          static_cast<uint32_t>(std::min<size_t>(d.run, limit - d.next_file))};
  return true;
}

// Hands the worker runs of files while it has room for them.
void FillWorker(Printer& p, Dispatch& d, Worker& w) {
  FileRun run;
  while (Alive(w) && !w.stalled && w.runs >= 0 && w.given.size() < d.ahead &&
         NextRun(p, d, &run)) {
    if (!SendRun(w.runs, run)) break;
    if (w.given.empty()) w.progress = Clock::now();
    w.given.push_back(run);
    if (!d.redo.empty()) {
      d.redo.pop_front();
    } else {
      d.next_file += run.count;
    }
  }
}

// Starts the workers, each with its first runs at once, so that the first are at work while
// the others are started; returns false when the system refuses a pipe, a socket or a
// process, leaving those started so far in `workers`.
bool StartWorkers(Printer& p, Dispatch& d, int jobs, std::vector<Worker>& workers) {
  const Batch& batch = p.batch;
  std::fflush(stdout);
  std::fflush(stderr);
  for (int slot = 0; slot < jobs; ++slot) {
    int runs[2], results[2];
    ResultRing* ring = CreateResultRing();
    if (ring == nullptr) return false;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, runs) != 0) {
      DestroyResultRing(ring);
      return false;
    }
    if (pipe(results) != 0) {
      close(runs[0]);
      close(runs[1]);
      DestroyResultRing(ring);
      return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      for (int fd : {runs[0], runs[1], results[0], results[1]}) close(fd);
      DestroyResultRing(ring);
      return false;
    }
    if (pid == 0) {
      close(runs[0]);
      close(results[0]);
      for (const Worker& w : workers) {
        close(w.runs);
        close(w.results);
        DestroyResultRing(w.ring);
      }
      RunWorker(batch, runs[1], results[1], ring);
    }
    close(runs[1]);
    close(results[1]);
    workers.push_back({pid, runs[0], results[0], ring, {}, {}, Clock::now(), false});
    FillWorker(p, d, workers.back());
  }
  return true;
}

// Hands out runs of files to the workers that have room, and tells every worker once every
// file is printed (until then a worker that ends may leave files for the others).
void GiveWork(Printer& p, Dispatch& d, std::vector<Worker>& workers) {
  for (Worker& w : workers) FillWorker(p, d, w);
  if (p.next < p.batch.files.size()) return;
  for (Worker& w : workers) {
    if (w.runs >= 0) close(w.runs);
    w.runs = -1;
  }
}

// A worker reports on its files in the order it was given them.
bool NextOfWorker(Worker& w, size_t index) {
  if (w.given.empty() || w.given.front().first != index) return false;
  FileRun& run = w.given.front();
  ++run.first;
  if (--run.count == 0) w.given.pop_front();
  return true;
}

// Takes every complete record out of what the worker has sent; a partial one stays for the
// next read.
void TakeRecords(Printer& p, Worker& w) {
  size_t taken = 0;
  while (w.received.size() - taken >= sizeof(Record)) {
    Record record;
    std::memcpy(&record, w.received.data() + taken, sizeof record);
    const size_t size = size_t{record.out_size} + record.err_size;
    const bool follows = record.where == kTextFollows;
    if (follows && w.received.size() - taken < sizeof record + size) break;
    const char* text = follows ? w.received.data() + taken + sizeof record
                               : ResultText(w.ring, record.where);
    const Arrival arrival{{static_cast<int>(record.status), {text, record.out_size},
                           {text + record.out_size, record.err_size}},
                          follows ? RingRoom{} : RingRoom{w.ring, record.where + size}, true};
    taken += sizeof record + (follows ? size : 0);
    if (NextOfWorker(w, record.index)) Deliver(p, record.index, arrival);
  }
  WriteQueuedOutput(p);  // some of it may lie in what is dropped now
  w.received.erase(0, taken);
}

std::string WorkerEnd(int wait_status) {
  if (WIFSIGNALED(wait_status)) {
    return "worker process killed by signal " + std::to_string(WTERMSIG(wait_status));
  }
  return "worker process ended with status " + std::to_string(WEXITSTATUS(wait_status));
}

void Fail(Printer& p, size_t index, const std::string& end) {
  FileResult lost;
  p.batch.failure(p.batch.files[index], end + " before it reported on this file", lost);
  Deliver(p, index, ArrivalOf(lost, false));
}

std::string StallEnd(const Batch& batch) {
  return "worker process made no progress for " + std::to_string(batch.stall_seconds) +
         (batch.stall_seconds == 1 ? " second" : " seconds");
}

// The files the worker was given and did not report on go to the workers left, each alone, so
// that the one a worker ends at is known: the file it was at, when a worker ended at it once
// already, is left to `failure`.
void HandOn(Printer& p, Dispatch& d, Worker& w) {
  bool at_it = true;
  for (const FileRun& run : w.given) {
    for (uint32_t i = 0; i < run.count; ++i, at_it = false) {
      const size_t index = size_t{run.first} + i;
      if (at_it && d.retried[index]) {
        Fail(p, index, d.last_end);
        continue;
      }
      d.retried[index] = true;
      d.redo.push_back({static_cast<uint32_t>(index), 1});
    }
  }
  w.given.clear();
}

// The worker has ended: the files it did not report on are handed on.
void EndWorker(Printer& p, Dispatch& d, Worker& w) {
  close(w.results);
  w.results = -1;
  if (w.runs >= 0) close(w.runs);
  w.runs = -1;
  int wait_status = 0;
  while (waitpid(w.pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
  d.last_end = w.stalled ? StallEnd(p.batch) : WorkerEnd(wait_status);
  HandOn(p, d, w);
}

void ReadFromWorker(Printer& p, Dispatch& d, Worker& w) {
  char buffer[65536];
  const ssize_t n = read(w.results, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return;
  if (n <= 0) {
    EndWorker(p, d, w);
    return;
  }
  w.progress = Clock::now();
  w.received.append(buffer, static_cast<size_t>(n));
  TakeRecords(p, w);
}

// With every worker gone, the files left by them and those never handed out are left to
// `failure` too.
void FailTheRest(Printer& p, Dispatch& d) {
  for (const FileRun& run : d.redo) Fail(p, run.first, d.last_end);
  d.redo.clear();
  for (; d.next_file < p.batch.files.size(); ++d.next_file) Fail(p, d.next_file, d.last_end);
}

// Ends each worker that has files and has reported nothing for the batch's time (stopped, or
// caught in a file), unless it waits for the printing to give its room back. Its files are
// handed on once it has gone.
void EndStalledWorkers(const Batch& batch, std::vector<Worker>& workers) {
  const Clock::time_point now = Clock::now();
  for (Worker& w : workers) {
    if (!Alive(w) || w.stalled || w.given.empty()) continue;
    if (WaitsForResultRoom(w.ring)) {
      w.progress = now;
    } else if (now - w.progress >= std::chrono::seconds(batch.stall_seconds)) {
      w.stalled = true;
      kill(w.pid, SIGKILL);  // a stopped process ends too; its pipe then ends
    }
  }
}

// How long a poll waits before the workers are looked at again, in milliseconds.
int PollTime(const Batch& batch) {
  return std::clamp(batch.stall_seconds * 250, 10, 1000);
}

void CollectResults(Printer& p, Dispatch& d, std::vector<Worker>& workers) {
  for (;;) {
    WriteQueuedOutput(p);  // before the window's slots are handed out again
    GiveWork(p, d, workers);
    std::vector<pollfd> polled;
    std::vector<Worker*> owners;
    for (Worker& w : workers) {
      if (!Alive(w)) continue;
      polled.push_back({w.results, POLLIN, 0});
      owners.push_back(&w);
    }
    if (polled.empty()) break;
    if (poll(polled.data(), polled.size(), PollTime(p.batch)) < 0 && errno != EINTR) break;
    for (size_t i = 0; i < polled.size(); ++i) {
      if (polled[i].revents != 0) ReadFromWorker(p, d, *owners[i]);
    }
    EndStalledWorkers(p.batch, workers);
  }
  for (Worker& w : workers) {
    if (Alive(w)) EndWorker(p, d, w);
  }
  FailTheRest(p, d);
}

// Once every result is printed, or before any is.
void ForgetWorkers(std::vector<Worker>& workers) {
  for (Worker& w : workers) DestroyResultRing(w.ring);
  workers.clear();
}

// Used only when not every worker could be started: the work is then done here instead.
void StopWorkers(std::vector<Worker>& workers) {
  for (Worker& w : workers) {
    kill(w.pid, SIGKILL);
    close(w.runs);
    close(w.results);
    while (waitpid(w.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ForgetWorkers(workers);
}

}  // namespace

int RunBatch(const Batch& batch) {
  std::fflush(stdout);  // the printer writes standard output itself, after what stdio holds
  const int jobs = static_cast<int>(std::min<size_t>(std::max(batch.jobs, 1), batch.files.size()));
  if (jobs <= 1) {
    Printer p = StartPrinter(batch, 1);
    RunInProcess(p);
    FinishPrinting(p);
    return p.status;
  }
  Dispatch d = PlanDispatch(batch.files.size(), jobs);
  Printer p = StartPrinter(batch, WindowSize(d, jobs));
  std::vector<Worker> workers;
  if (StartWorkers(p, d, jobs, workers)) {
    CollectResults(p, d, workers);
    FinishPrinting(p);  // some of what is printed last may still lie in the rings
    ForgetWorkers(workers);
    return p.status;
  }
  std::fprintf(stderr, "fmdtool: cannot start worker processes (%s); working alone\n",
               std::strerror(errno));
  StopWorkers(workers);
  RunInProcess(p);
  FinishPrinting(p);
  return p.status;
}

int AvailableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}
