// The editor's start to its first complete paint, and its peak memory, beside a bare Qt 6
// window with a menu bar, offscreen and under Xvfb. Each run starts the program afresh; the
// time runs from the spawn to the end of the client area's first paint (the program prints
// the clock then, and quits), the peak resident set comes from wait4.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double seconds = 0;
  double peak_megabytes = 0;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The environment with the variables given replacing their namesakes.
std::vector<std::string> Environment(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!overrides.count(text.substr(0, text.find('=')))) result.push_back(text);
  }
  for (const auto& [name, value] : overrides) result.push_back(name + "=" + value);
  return result;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  return text;
}

Run RunOnce(const char* program, const std::vector<std::string>& environment) {
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Qt's notes on stderr would only clutter the table.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const long long start = MonotonicNanoseconds();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  const std::string printed = spawned == 0 ? ReadAll(out[0]) : "";
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return {};
  Run run;
  const long long painted = std::atoll(printed.c_str());
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > start;
  run.seconds = double(painted - start) / 1e9;
  run.peak_megabytes = double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
  return run;
}

// One Xvfb for the whole run, started when first needed and stopped at exit.
class VirtualDisplay {
 public:
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The DISPLAY value, or empty when Xvfb could not be started.
  const std::string& Name() {
    if (!tried_) Start();
    return name_;
  }

 private:
  void Start() {
    tried_ = true;
    const int number = 90 + int(getpid() % 100);
    const std::string display = ":" + std::to_string(number);
    char xvfb[] = "Xvfb";
    char screen[] = "-screen", zero[] = "0", size[] = "3840x2400x24";
    char nolisten[] = "-nolisten", tcp[] = "tcp";
    char* argv[] = {xvfb,   const_cast<char*>(display.c_str()), screen, zero, size, nolisten, tcp,
                    nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) return;
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    struct stat info {};
    for (int i = 0; i < 100 && stat(socket.c_str(), &info) != 0; ++i) usleep(50000);
    if (stat(socket.c_str(), &info) == 0) name_ = display;
  }

  bool tried_ = false;
  pid_t pid_ = -1;
  std::string name_;
};

VirtualDisplay virtual_display;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
  std::vector<double> milliseconds;
  std::vector<double> peak_megabytes;
};

// One iteration starts the editor and the bare window, in turn, so that both see the same
// load on the machine; the iteration's time is the editor's. The counters give the medians
// and the editor's ratios to the bare window (the target is 1.2 or less for both).
// With a client size, both programs resize their window to it before the paint that counts.
void BM_EditorBesideBareWindow(benchmark::State& state, const char* platform,
                               const char* client_size) {
  std::map<std::string, std::string> overrides = {{"QT_QPA_PLATFORM", platform},
                                                  {"KVN_PROBE_CLIENT_SIZE", client_size}};
  if (std::string(platform) == "xcb") {
    if (virtual_display.Name().empty()) {
      state.SkipWithError("Xvfb could not be started (Debian package xvfb)");
      return;
    }
    overrides["DISPLAY"] = virtual_display.Name();
  }
  const std::vector<std::string> environment = Environment(overrides);
  Series editor, bare;
  for (auto _ : state) {
    const Run editor_run = RunOnce(KVN_EDITOR_PROBE, environment);
    const Run bare_run = RunOnce(KVN_BARE_WINDOW, environment);
    if (!editor_run.ok || !bare_run.ok) {
      state.SkipWithError("a program did not paint and end with exit code 0");
      return;
    }
    state.SetIterationTime(editor_run.seconds);
    for (auto [run, series] : {std::pair{editor_run, &editor}, std::pair{bare_run, &bare}}) {
      series->milliseconds.push_back(run.seconds * 1000);
      series->peak_megabytes.push_back(run.peak_megabytes);
    }
  }
  state.counters["editor_ms"] = Median(editor.milliseconds);
  state.counters["bare_ms"] = Median(bare.milliseconds);
  state.counters["time_ratio"] = Median(editor.milliseconds) / Median(bare.milliseconds);
  state.counters["editor_MB"] = Median(editor.peak_megabytes);
  state.counters["bare_MB"] = Median(bare.peak_megabytes);
  state.counters["peak_ratio"] = Median(editor.peak_megabytes) / Median(bare.peak_megabytes);
}

constexpr int kRuns = 30;

BENCHMARK_CAPTURE(BM_EditorBesideBareWindow, offscreen, "offscreen", "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRuns);
BENCHMARK_CAPTURE(BM_EditorBesideBareWindow, xvfb, "xcb", "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRuns);
// At 3840 x 2160 the window's own pixels are most of the memory: what the editor adds to them.
BENCHMARK_CAPTURE(BM_EditorBesideBareWindow, offscreen_4k, "offscreen", "3840x2160")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRuns);
BENCHMARK_CAPTURE(BM_EditorBesideBareWindow, xvfb_4k, "xcb", "3840x2160")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRuns);

}  // namespace

BENCHMARK_MAIN();
