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
#include <optional>
#include <string>
#include <vector>

#include "tools/progress_bar.h"

namespace {

// Prints the results that are ready, in file order, and keeps the progress bar. Results wait
// in a window of slots for the files from `next` on, by index modulo its size: work is handed
// out only for files inside it, so that however many files there are, few results wait.
struct Printer {
  const Batch& batch;
  ProgressBar bar;
  bool stdout_on_terminal;  // then the bar shares its line with the output
  std::vector<std::optional<FileResult>> window;
  size_t next = 0;
  int status = 0;
};

std::optional<FileResult>& SlotOf(Printer& p, size_t index) {
  return p.window[index % p.window.size()];
}

void PrintOne(Printer& p, const FileResult& result) {
  const OutputFraming& f = p.batch.framing;
  const char* before = p.next == 0 ? f.open : f.between;
  if (before[0] != '\0') std::fputs(before, stdout);  // a check's text has none
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  if (!result.err.empty()) {
    std::fflush(stdout);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  }
  p.status = std::max(p.status, result.status);
}

// The result of the file at `next`.
void PrintNext(Printer& p, const FileResult& result) {
  // Text for the bar's terminal starts on a clean line; output to a file leaves it alone.
  if (p.stdout_on_terminal || !result.err.empty()) HideProgressBar(p.bar);
  PrintOne(p, result);
  ++p.next;
}

// `index` lies in the window: from next on, before next plus its size. The result of the file
// at `next` is printed from where it is, so a caller that gives each file the same FileResult
// keeps its strings' room from file to file; a later file's waits in the window.
void Deliver(Printer& p, size_t index, FileResult& result) {
  if (index == p.next) {
    PrintNext(p, result);
  } else {
    SlotOf(p, index) = std::move(result);
  }
  while (p.next < p.batch.files.size() && SlotOf(p, p.next)) {
    std::optional<FileResult>& slot = SlotOf(p, p.next);
    PrintNext(p, *slot);
    slot.reset();
  }
  // What is printed goes out before the bar is drawn after it.
  if (p.bar.shown && p.stdout_on_terminal) std::fflush(stdout);
  AdvanceProgressBar(p.bar);
}

void Finish(Printer& p) {
  if (!p.batch.files.empty()) std::fputs(p.batch.framing.close, stdout);
  std::fflush(stdout);
}

// As a new FileResult, but keeping the room its strings have: a batch does many files, each
// with one or two lines of text.
void ClearResult(FileResult& result) {
  result.status = 0;
  result.out.clear();
  result.err.clear();
}

void RunInProcess(Printer& p) {
  if (p.batch.setup) p.batch.setup();
  FileResult result;
  for (size_t i = 0; i < p.batch.files.size(); ++i) {
    ClearResult(result);
    p.batch.task(p.batch.files[i], result);
    Deliver(p, i, result);
  }
}

// --- the workers' side: runs of files to do come in, records of (index, status, out, err)
// go out ---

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

// Appends one record; the worker sends its records in batches, so that a pipe write and a
// wake-up of the parent carry many small results.
void AddRecord(std::string& batch, size_t index, const FileResult& r) {
  const uint32_t header[4] = {static_cast<uint32_t>(index), static_cast<uint32_t>(r.status),
                              static_cast<uint32_t>(r.out.size()),
                              static_cast<uint32_t>(r.err.size())};
  batch.append(reinterpret_cast<const char*>(header), sizeof header);
  batch += r.out;
  batch += r.err;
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
[[noreturn]] void RunWorker(const Batch& batch, int runs, int results) {
  if (batch.setup) batch.setup();
  std::string records;
  auto sent = std::chrono::steady_clock::now();
  FileRun run;
  FileResult result;
  while (ReadAll(runs, &run, sizeof run)) {
    const size_t end = std::min<size_t>(size_t{run.first} + run.count, batch.files.size());
    for (size_t i = run.first; i < end; ++i) {
      ClearResult(result);
      batch.task(batch.files[i], result);
      AddRecord(records, i, result);
      const auto now = std::chrono::steady_clock::now();
      if (i + 1 < end && records.size() < kRecordBatchSize && now - sent < kRecordBatchAge) {
        continue;
      }
      if (!WriteAll(results, records.data(), records.size())) _exit(2);
      records.clear();
      sent = now;
    }
  }
  _exit(0);
}

// --- the parent's side ---

struct Worker {
  pid_t pid = -1;
  int runs = -1;              // where its runs are sent (a socket: a dead worker is no SIGPIPE)
  int results = -1;           // read end of its results; -1 once it has ended
  std::string received;       // bytes not yet taken as records
  std::deque<FileRun> given;  // runs not wholly reported on, oldest first, as it does them
};

// How the files are handed out: in runs of `run` files, each worker `ahead` runs at most, so
// that a worker has the next run at hand when it finishes one.
struct Dispatch {
  size_t next_file = 0;
  uint32_t run = 1;
  size_t ahead = 2;
  std::string last_end;  // how the last worker to die ended
};

// Runs of up to 64 files, fewer where there are few files, so that every worker gets some. Far
// smaller runs, and so a smaller window, leave the workers waiting on the slowest of them.
Dispatch PlanDispatch(size_t files, int jobs) {
  Dispatch d;
  d.run = static_cast<uint32_t>(std::clamp<size_t>(files / (size_t(jobs) * 4), 1, 64));
  return d;
}

// Room for every run given out, and as much again for the workers that are ahead of the
// slowest.
size_t WindowSize(const Dispatch& d, int jobs) {
  return 2 * size_t(jobs) * d.ahead * d.run;
}

// Starts the workers; returns false when the system refuses a pipe, a socket or a process,
// leaving those started so far in `workers`.
bool StartWorkers(const Batch& batch, int jobs, std::vector<Worker>& workers) {
  std::fflush(stdout);
  std::fflush(stderr);
  for (int slot = 0; slot < jobs; ++slot) {
    int runs[2], results[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, runs) != 0) return false;
    if (pipe(results) != 0) {
      close(runs[0]);
      close(runs[1]);
      return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      for (int fd : {runs[0], runs[1], results[0], results[1]}) close(fd);
      return false;
    }
    if (pid == 0) {
      close(runs[0]);
      close(results[0]);
      for (const Worker& w : workers) {
        close(w.runs);
        close(w.results);
      }
      RunWorker(batch, runs[1], results[1]);
    }
    close(runs[1]);
    close(results[1]);
    workers.push_back({pid, runs[0], results[0], {}, {}});
  }
  return true;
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

// Hands out runs of files inside the window to the workers that have room, and tells every
// worker once there is nothing more to hand out.
void GiveWork(Printer& p, Dispatch& d, std::vector<Worker>& workers) {
  const size_t files = p.batch.files.size();
  const size_t limit = std::min(files, p.next + p.window.size());
  for (Worker& w : workers) {
    while (Alive(w) && w.runs >= 0 && w.given.size() < d.ahead && d.next_file < limit) {
      const FileRun run{static_cast<uint32_t>(d.next_file),
                        static_cast<uint32_t>(std::min<size_t>(d.run, limit - d.next_file))};
      if (!SendRun(w.runs, run)) break;
      w.given.push_back(run);
      d.next_file += run.count;
    }
  }
  if (d.next_file < files) return;
  for (Worker& w : workers) {
    if (w.runs >= 0) close(w.runs);
    w.runs = -1;
  }
}

uint32_t HeaderField(const char* record, int i) {
  uint32_t value;
  std::memcpy(&value, record + i * sizeof value, sizeof value);
  return value;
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
  constexpr size_t kHeaderSize = 4 * sizeof(uint32_t);
  size_t taken = 0;
  FileResult result;
  while (w.received.size() - taken >= kHeaderSize) {
    const char* record = w.received.data() + taken;
    const size_t out_size = HeaderField(record, 2);
    const size_t err_size = HeaderField(record, 3);
    if (w.received.size() - taken < kHeaderSize + out_size + err_size) break;
    const size_t index = HeaderField(record, 0);
    result.status = static_cast<int>(HeaderField(record, 1));
    result.out.assign(record + kHeaderSize, out_size);
    result.err.assign(record + kHeaderSize + out_size, err_size);
    taken += kHeaderSize + out_size + err_size;
    if (NextOfWorker(w, index)) Deliver(p, index, result);
  }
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
  Deliver(p, index, lost);
}

// The worker has ended: each file it was given and did not report on is left to `failure`.
void EndWorker(Printer& p, Dispatch& d, Worker& w) {
  close(w.results);
  w.results = -1;
  if (w.runs >= 0) close(w.runs);
  w.runs = -1;
  int wait_status = 0;
  while (waitpid(w.pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
  d.last_end = WorkerEnd(wait_status);
  for (const FileRun& run : w.given) {
    for (uint32_t i = 0; i < run.count; ++i) Fail(p, size_t{run.first} + i, d.last_end);
  }
  w.given.clear();
}

void ReadFromWorker(Printer& p, Dispatch& d, Worker& w) {
  char buffer[65536];
  const ssize_t n = read(w.results, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return;
  if (n <= 0) {
    EndWorker(p, d, w);
    return;
  }
  w.received.append(buffer, static_cast<size_t>(n));
  TakeRecords(p, w);
}

// With every worker gone, the files never handed out are left to `failure` too.
void FailTheRest(Printer& p, Dispatch& d) {
  for (; d.next_file < p.batch.files.size(); ++d.next_file) Fail(p, d.next_file, d.last_end);
}

void CollectResults(Printer& p, Dispatch& d, std::vector<Worker>& workers) {
  for (;;) {
    GiveWork(p, d, workers);
    std::vector<pollfd> polled;
    std::vector<Worker*> owners;
    for (Worker& w : workers) {
      if (!Alive(w)) continue;
      polled.push_back({w.results, POLLIN, 0});
      owners.push_back(&w);
    }
    if (polled.empty()) break;
    if (poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) break;
    for (size_t i = 0; i < polled.size(); ++i) {
      if (polled[i].revents != 0) ReadFromWorker(p, d, *owners[i]);
    }
  }
  for (Worker& w : workers) {
    if (Alive(w)) EndWorker(p, d, w);
  }
  FailTheRest(p, d);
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
  workers.clear();
}

// Standard output to a file or a pipe goes out in large writes: a check of many files writes
// a few lines for each, and stdio's usual buffer of a few kilobytes would make that a write
// for every two or three files. On a terminal it stays as it is, beside the progress bar.
void BufferStandardOutput() {
  static char buffer[1 << 16];
  if (isatty(STDOUT_FILENO) != 1) std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

}  // namespace

int RunBatch(const Batch& batch) {
  BufferStandardOutput();
  Printer p{batch, StartProgressBar(batch.files.size()), isatty(STDOUT_FILENO) == 1, {}, 0, 0};
  const int jobs = static_cast<int>(std::min<size_t>(std::max(batch.jobs, 1), batch.files.size()));
  if (jobs <= 1) {
    p.window.resize(1);
    RunInProcess(p);
  } else {
    Dispatch d = PlanDispatch(batch.files.size(), jobs);
    p.window.resize(WindowSize(d, jobs));
    std::vector<Worker> workers;
    if (StartWorkers(batch, jobs, workers)) {
      CollectResults(p, d, workers);
    } else {
      std::fprintf(stderr, "fmdtool: cannot start worker processes (%s); working alone\n",
                   std::strerror(errno));
      StopWorkers(workers);
      RunInProcess(p);
    }
  }
  Finish(p);
  return p.status;
}

int AvailableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}
