#include "tools/batch_runner.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "tools/progress_bar.h"

namespace {

// Prints the results that are ready, in file order, and keeps the progress bar.
struct Printer {
  const Batch& batch;
  ProgressBar bar;
  bool stdout_on_terminal;  // then the bar shares its line with the output
  std::vector<std::optional<FileResult>> pending;
  size_t next = 0;
  int status = 0;
};

void PrintOne(Printer& p, const FileResult& result) {
  const OutputFraming& f = p.batch.framing;
  std::fputs(p.next == 0 ? f.open : f.between, stdout);
  std::fwrite(result.out.data(), 1, result.out.size(), stdout);
  if (!result.err.empty()) {
    std::fflush(stdout);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  }
  p.status = std::max(p.status, result.status);
}

void Deliver(Printer& p, size_t index, FileResult&& result) {
  p.pending[index] = std::move(result);
  while (p.next < p.pending.size() && p.pending[p.next]) {
    // Text for the bar's terminal starts on a clean line; output to a file leaves it alone.
    if (p.stdout_on_terminal || !p.pending[p.next]->err.empty()) HideProgressBar(p.bar);
    PrintOne(p, *p.pending[p.next]);
    p.pending[p.next].reset();
    ++p.next;
  }
  // What is printed goes out before the bar is drawn after it.
  if (p.bar.shown && p.stdout_on_terminal) std::fflush(stdout);
  AdvanceProgressBar(p.bar);
}

void Finish(Printer& p) {
  if (!p.pending.empty()) std::fputs(p.batch.framing.close, stdout);
  std::fflush(stdout);
}

void RunInProcess(Printer& p) {
  if (p.batch.setup) p.batch.setup();
  for (size_t i = 0; i < p.batch.files.size(); ++i) {
    FileResult result;
    p.batch.task(p.batch.files[i], result);
    Deliver(p, i, std::move(result));
  }
}

// --- the workers' side: records of (index, status, out, err) down a pipe ---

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
// the progress bar.
constexpr size_t kRecordBatchSize = 16384;
constexpr auto kRecordBatchAge = std::chrono::milliseconds(20);

// Worker `slot` of `jobs` takes every jobs-th file from its slot on, so that the files come
// back roughly in order and the parent can print early.
[[noreturn]] void RunWorker(const Batch& batch, int slot, int jobs, int fd) {
  if (batch.setup) batch.setup();
  std::string records;
  auto sent = std::chrono::steady_clock::now();
  for (size_t i = slot; i < batch.files.size(); i += jobs) {
    FileResult result;
    batch.task(batch.files[i], result);
    AddRecord(records, i, result);
    const auto now = std::chrono::steady_clock::now();
    const bool last = i + jobs >= batch.files.size();
    if (!last && records.size() < kRecordBatchSize && now - sent < kRecordBatchAge) continue;
    if (!WriteAll(fd, records.data(), records.size())) _exit(2);
    records.clear();
    sent = now;
  }
  _exit(0);
}

// --- the parent's side ---

struct Worker {
  pid_t pid = -1;
  int fd = -1;           // read end of the worker's pipe; -1 once it has ended
  std::string received;  // bytes not yet taken as records
};

// Starts the workers; returns false when the system refuses a pipe or a process, leaving those
// started so far in `workers`.
bool StartWorkers(const Batch& batch, int jobs, std::vector<Worker>& workers) {
  std::fflush(stdout);
  std::fflush(stderr);
  for (int slot = 0; slot < jobs; ++slot) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    if (pid == 0) {
      close(fds[0]);
      for (const Worker& w : workers) close(w.fd);
      RunWorker(batch, slot, jobs, fds[1]);
    }
    close(fds[1]);
    workers.push_back({pid, fds[0], {}});
  }
  return true;
}

uint32_t HeaderField(const char* record, int i) {
  uint32_t value;
  std::memcpy(&value, record + i * sizeof value, sizeof value);
  return value;
}

// Takes every complete record out of what the worker has sent; a partial one stays for the
// next read.
void TakeRecords(Printer& p, Worker& w) {
  constexpr size_t kHeaderSize = 4 * sizeof(uint32_t);
  size_t taken = 0;
  while (w.received.size() - taken >= kHeaderSize) {
    const char* record = w.received.data() + taken;
    const size_t out_size = HeaderField(record, 2);
    const size_t err_size = HeaderField(record, 3);
    if (w.received.size() - taken < kHeaderSize + out_size + err_size) break;
    const size_t index = HeaderField(record, 0);
    FileResult result;
    result.status = static_cast<int>(HeaderField(record, 1));
    result.out.assign(record + kHeaderSize, out_size);
    result.err.assign(record + kHeaderSize + out_size, err_size);
    taken += kHeaderSize + out_size + err_size;
    if (index < p.pending.size() && !p.pending[index]) Deliver(p, index, std::move(result));
  }
  w.received.erase(0, taken);
}

void ReadFromWorker(Printer& p, Worker& w) {
  char buffer[65536];
  const ssize_t n = read(w.fd, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return;
  if (n <= 0) {
    close(w.fd);
    w.fd = -1;
    return;
  }
  w.received.append(buffer, static_cast<size_t>(n));
  TakeRecords(p, w);
}

void CollectResults(Printer& p, std::vector<Worker>& workers) {
  for (;;) {
    std::vector<pollfd> polled;
    std::vector<Worker*> owners;
    for (Worker& w : workers) {
      if (w.fd < 0) continue;
      polled.push_back({w.fd, POLLIN, 0});
      owners.push_back(&w);
    }
    if (polled.empty()) return;
    if (poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) return;
    for (size_t i = 0; i < polled.size(); ++i) {
      if (polled[i].revents != 0) ReadFromWorker(p, *owners[i]);
    }
  }
}

std::string WorkerEnd(int wait_status) {
  if (WIFSIGNALED(wait_status)) {
    return "worker process killed by signal " + std::to_string(WTERMSIG(wait_status));
  }
  return "worker process ended with status " + std::to_string(WEXITSTATUS(wait_status));
}

// Waits for every worker, then reports each file that no worker answered for.
void EndWorkers(Printer& p, std::vector<Worker>& workers) {
  std::vector<int> wait_status(workers.size(), 0);
  for (size_t slot = 0; slot < workers.size(); ++slot) {
    if (workers[slot].fd >= 0) close(workers[slot].fd);
    while (waitpid(workers[slot].pid, &wait_status[slot], 0) < 0 && errno == EINTR) {
    }
  }
  for (size_t i = 0; i < p.pending.size(); ++i) {
    if (i < p.next || p.pending[i]) continue;
    FileResult lost;
    p.batch.failure(p.batch.files[i],
                    WorkerEnd(wait_status[i % workers.size()]) + " before it reported on this file",
                    lost);
    Deliver(p, i, std::move(lost));
  }
}

// Used only when not every worker could be started: the work is then done here instead.
void StopWorkers(std::vector<Worker>& workers) {
  for (Worker& w : workers) {
    kill(w.pid, SIGKILL);
    close(w.fd);
    while (waitpid(w.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  workers.clear();
}

}  // namespace

int RunBatch(const Batch& batch) {
  Printer p{batch, StartProgressBar(batch.files.size()), isatty(STDOUT_FILENO) == 1, {}, 0, 0};
  p.pending.resize(batch.files.size());
  const int jobs = static_cast<int>(std::min<size_t>(std::max(batch.jobs, 1), batch.files.size()));
  if (jobs <= 1) {
    RunInProcess(p);
  } else {
    std::vector<Worker> workers;
    if (StartWorkers(batch, jobs, workers)) {
      CollectResults(p, workers);
      EndWorkers(p, workers);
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
