// fmdtool check over 100,000 generated model files, side by side in each iteration with a raw
// read of the same files (this program started again to open, fstat, read and close each one),
// the floor of merely reading them: files per second of both and the ratio of their times, with
// one job and with one per processor (the raw read then runs as that many processes, each with
// its share of the files: one started with every name, as fmdtool is, and the rest forked by
// it). And fmdtool info of one 60 MiB file (blanks, then a model) beside cat
// of it; fmdtool check of one file beside the raw read of it, and fmdtool diff of two beside
// cmp, each a whole process as a script starts it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "model/flight_model.h"
#include "model/model_file_text.h"
#include "model/outline.h"

namespace {

constexpr int kFileCount = 100000;

// The generated files, in a temporary directory removed at exit.
struct Corpus {
  std::filesystem::path directory;
  std::vector<std::string> names;
  ~Corpus() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

// A model a collector might hold: parameters spread over and a little beyond their limits,
// an outline with its points moved a little, both versions.
ModelFileContent RandomContent(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 99);
  ModelFileContent content{};
  content.version = pick(random) < 30 ? 1 : 2;
  content.model = kModelDefaults;
  content.model.airframe_weight = 300 + pick(random) * 1000;
  content.model.airframe_drag = 0.1f * float(pick(random));
  content.model.thrust = 500 * pick(random);
  content.model.num_engines = pick(random) % 6;
  std::copy(kDefaultOutline, kDefaultOutline + kDefaultOutlineCount, content.points);
  for (OutlinePoint& p : content.points) {
    p.x += pick(random) % 7 - 3;
    p.y += pick(random) % 7 - 3;
  }
  content.units_per_meter = 24;
  content.grid_space = 8;
  content.x_centre = 271;
  return content;
}

void WriteFile(const std::filesystem::path& path, const char* text, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(text, 1, size, file) != size || std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

// Written with the editor's own formatter, as the editor would save them.
Corpus& GetCorpus() {
  static Corpus corpus = [] {
    Corpus c;
    char pattern[] = "/tmp/fmdtool-bench-XXXXXX";
    c.directory = mkdtemp(pattern);
    std::mt19937 random(8);
    char text[kModelFileTextSize];
    for (int i = 0; i < kFileCount; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "m%05d.fmd", i);
      const size_t size = FormatModelFile(RandomContent(random), text, sizeof text);
      WriteFile(c.directory / name, text, size);
      c.names.push_back(name);
    }
    sync();  // so that writing them back to the disk does not fall into the measured runs
    return c;
  }();
  return corpus;
}

// Starts the program in the corpus directory with its output thrown away.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& directory) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || chdir(directory.c_str()) != 0) _exit(127);
  execvp(argv[0], argv.data());
  _exit(127);
}

// Waits for every process; false unless each ended with a status of at most `worst`.
bool WaitAll(const std::vector<pid_t>& pids, int worst) {
  bool ok = true;
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) <= worst;
  }
  return ok;
}

// Runs the commands at once in the directory and returns the seconds until the last has
// ended, or -1.
double TimeRunsIn(const std::vector<std::vector<std::string>>& commands, int worst,
                  const std::filesystem::path& directory) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> pids;
  for (const auto& args : commands) pids.push_back(Spawn(args, directory));
  const bool ok = WaitAll(pids, worst);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return ok ? elapsed.count() : -1;
}

double TimeRuns(const std::vector<std::vector<std::string>>& commands, int worst) {
  return TimeRunsIn(commands, worst, GetCorpus().directory);
}

constexpr const char* kRawRead = "--raw-read";
std::string self_path;

// Run as its own process (this program started again with kRawRead, the number of processes
// and every name, as fmdtool is started): in that many processes, this one and the ones it
// forks, each file opened, its size asked for, read whole and closed, as fmdtool's reader
// does, and nothing else. The files are taken in turn.
bool RawReadShare(int count, char** names, int share, int processes) {
  static char buffer[65536];
  long total = 0;
  for (int i = share; i < count; i += processes) {
    const int fd = open(names[i], O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status;
    if (fstat(fd, &status) != 0) return false;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) total += got;
    close(fd);
  }
  return total > 0;
}

int RawRead(int processes, int count, char** names) {
  std::vector<pid_t> others;
  for (int share = 1; share < processes; ++share) {
    const pid_t pid = fork();
    if (pid == 0) _exit(RawReadShare(count, names, share, processes) ? 0 : 1);
    if (pid < 0) return 1;
    others.push_back(pid);
  }
  const bool read = RawReadShare(count, names, 0, processes);
  return WaitAll(others, 0) && read ? 0 : 1;
}

// The raw read of every file by that many processes, started once with every name.
std::vector<std::string> RawReadCommand(int processes) {
  std::vector<std::string> args = {self_path, kRawRead, std::to_string(processes)};
  const auto& names = GetCorpus().names;
  args.insert(args.end(), names.begin(), names.end());
  return args;
}

std::vector<std::string> CheckCommand(int jobs) {
  std::vector<std::string> args = {KVN_FMDTOOL, "check", "--jobs", std::to_string(jobs)};
  const auto& names = GetCorpus().names;
  args.insert(args.end(), names.begin(), names.end());
  return args;
}

int AllProcessors() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// range(0): the jobs, 0 for one per processor. The iteration time is fmdtool's; the ratio is
// the median of the iterations' own ratios, each pair run back to back.
void BM_CheckBesideRawRead(benchmark::State& state) {
  const int jobs = state.range(0) > 0 ? int(state.range(0)) : AllProcessors();
  const auto raw = RawReadCommand(jobs);
  const auto check = CheckCommand(jobs);
  double raw_seconds = 0;
  double check_seconds = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double r = TimeRuns({raw}, 0);
    const double f = TimeRuns({check}, 1);  // 1: the check found something, as it should
    if (r < 0 || f < 0) {
      state.SkipWithError("the raw read or fmdtool check failed");
      return;
    }
    raw_seconds += r;
    check_seconds += f;
    ratios.push_back(f / r);
    state.SetIterationTime(f);
  }
  std::sort(ratios.begin(), ratios.end());
  const double files = double(kFileCount) * double(state.iterations());
  state.counters["jobs"] = jobs;
  state.counters["fmdtool_files_per_s"] = files / check_seconds;
  state.counters["raw_files_per_s"] = files / raw_seconds;
  state.counters["time_ratio"] = ratios[ratios.size() / 2];
}

BENCHMARK(BM_CheckBesideRawRead)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// A model file of 60 MiB: blanks of every kind, then a model, as the editor saved it.
const std::string& BlankFile() {
  static const std::string name = [] {
    std::string text;
    std::mt19937 random(9);
    const char blanks[] = {' ', ' ', ' ', '\t', '\n', '\r', '\v', '\f'};
    text.reserve(60u << 20);
    while (text.size() < (60u << 20) - kModelFileTextSize) text += blanks[random() % 8];
    char model[kModelFileTextSize];
    text.append(model, FormatModelFile(RandomContent(random), model, sizeof model));
    WriteFile(GetCorpus().directory / "blanks.fmd", text.data(), text.size());
    sync();
    return std::string("blanks.fmd");
  }();
  return name;
}

// fmdtool info of the 60 MiB file beside cat of it, both to /dev/null: the reader's own cost
// over the floor of reading the bytes.
void BM_InfoOfBlankFileBesideCat(benchmark::State& state) {
  const std::string& name = BlankFile();
  double cat_seconds = 0;
  double info_seconds = 0;
  for (auto _ : state) {
    const double c = TimeRuns({{"cat", name}}, 0);
    const double f = TimeRuns({{KVN_FMDTOOL, "info", name}}, 0);
    if (c < 0 || f < 0) {
      state.SkipWithError("cat or fmdtool info failed");
      return;
    }
    cat_seconds += c;
    info_seconds += f;
    state.SetIterationTime(f);
  }
  state.counters["time_ratio"] = info_seconds / cat_seconds;
}

BENCHMARK(BM_InfoOfBlankFileBesideCat)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

// Two model files of their own, differing in one parameter, in a directory removed at exit.
const Corpus& TwoFiles() {
  static const Corpus two = [] {
    Corpus c;
    char pattern[] = "/tmp/fmdtool-bench-XXXXXX";
    c.directory = mkdtemp(pattern);
    std::mt19937 random(10);
    ModelFileContent content = RandomContent(random);
    char text[kModelFileTextSize];
    for (const char* name : {"a.fmd", "b.fmd"}) {
      WriteFile(c.directory / name, text, FormatModelFile(content, text, sizeof text));
      c.names.push_back(name);
      content.model.thrust += 1;
    }
    sync();
    return c;
  }();
  return two;
}

// What a script meets that runs fmdtool once a file: the whole process, started and ended,
// beside its floor, in turn in every iteration; the ratio is the median of the pairs' ratios.
void TimeBesideFloor(benchmark::State& state, const std::vector<std::string>& command,
                     int worst, const std::vector<std::string>& floor, int floor_worst) {
  const std::filesystem::path& directory = TwoFiles().directory;
  std::vector<double> ratios, times, floors;
  for (auto _ : state) {
    const double r = TimeRunsIn({floor}, floor_worst, directory);
    const double f = TimeRunsIn({command}, worst, directory);
    if (r < 0 || f < 0) {
      state.SkipWithError("a run failed");
      return;
    }
    ratios.push_back(f / r);
    times.push_back(f * 1e3);
    floors.push_back(r * 1e3);
    state.SetIterationTime(f);
  }
  for (auto* v : {&ratios, &times, &floors}) std::sort(v->begin(), v->end());
  state.counters["ms"] = times[times.size() / 2];
  state.counters["floor_ms"] = floors[floors.size() / 2];
  state.counters["time_ratio"] = ratios[ratios.size() / 2];
}

// fmdtool check of one file beside the raw open, fstat, read and close of it by a program of
// its own (bench/raw_read_probe.cpp), which loads no more than the C library.
void BM_CheckOneFileBesideRawRead(benchmark::State& state) {
  TimeBesideFloor(state, {KVN_FMDTOOL, "check", "a.fmd"}, 1, {KVN_RAW_READ, "a.fmd"}, 0);
}
BENCHMARK(BM_CheckOneFileBesideRawRead)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(301);

// fmdtool diff of two files that differ in one parameter beside cmp of them.
void BM_DiffBesideCmp(benchmark::State& state) {
  TimeBesideFloor(state, {KVN_FMDTOOL, "diff", "a.fmd", "b.fmd"}, 1,
                  {"cmp", "-s", "a.fmd", "b.fmd"}, 1);
}
BENCHMARK(BM_DiffBesideCmp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(301);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], kRawRead) == 0) {
    return RawRead(std::max(1, std::atoi(argv[2])), argc - 3, argv + 3);
  }
  self_path = std::filesystem::canonical("/proc/self/exe").string();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
