// The Windows editor's start to its first complete paint, and its peak memory, beside a bare
// Win32 window with a menu, in one run (under Wine on a build machine: say so beside the
// figures). Each round starts both programs afresh, one after the other; the time runs from
// CreateProcess to the end of the first WM_PAINT (the program writes the performance counter
// then, and closes); the peak working set and peak private bytes are what the program's
// GetProcessMemoryInfo says as it ends.
//   bench_win32_startup.exe EDITOR.exe BARE.exe [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
  bool ok = false;
  double milliseconds = 0;
  double peak_working_set_mb = 0;
  double peak_private_mb = 0;
};

double CounterMilliseconds(long long ticks) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * double(ticks) / double(frequency.QuadPart);
}

// What the program wrote on its stdout until it ended.
std::string ReadAll(HANDLE pipe) {
  std::string text;
  char buffer[256];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return text;
}

Run Start(const char* program) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return {};
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write_end;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  std::string command = std::string("\"") + program + "\"";
  PROCESS_INFORMATION process = {};
  LARGE_INTEGER started;
  QueryPerformanceCounter(&started);
  const BOOL created = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(write_end);
  Run run;
  if (!created) {
    CloseHandle(read_end);
    return run;
  }
  const std::string printed = ReadAll(read_end);
  CloseHandle(read_end);
  if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  } else {
    long long painted = 0;
    unsigned long long working_set = 0, private_bytes = 0;
    if (std::sscanf(printed.c_str(), "%lld %llu %llu", &painted, &working_set, &private_bytes) ==
            3 &&
        painted > 0) {
      run.ok = true;
      run.milliseconds = CounterMilliseconds(painted - started.QuadPart);
      run.peak_working_set_mb = double(working_set) / (1024.0 * 1024.0);
      run.peak_private_mb = double(private_bytes) / (1024.0 * 1024.0);
    }
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Report(const char* name, const std::vector<Run>& runs) {
  std::vector<double> ms, working_set, private_bytes;
  for (const Run& r : runs) {
    ms.push_back(r.milliseconds);
    working_set.push_back(r.peak_working_set_mb);
    private_bytes.push_back(r.peak_private_mb);
  }
  std::printf(
      "%-14s start to first paint: median %7.1f ms, least %7.1f ms;  "
      "peak working set %6.1f MB, peak private %6.1f MB  (%zu runs)\n",
      name, Median(ms), ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()),
      Median(working_set), Median(private_bytes), runs.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s EDITOR.exe BARE.exe [ROUNDS]\n", argv[0]);
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
  std::vector<Run> editor, bare;
  Start(argv[1]), Start(argv[2]);  // once each unmeasured: the files come into the cache
  for (int i = 0; i < rounds; ++i) {
    const Run e = Start(argv[1]);
    const Run b = Start(argv[2]);
    if (!e.ok || !b.ok) {
      std::fprintf(stderr, "a program did not paint and end (editor %d, bare window %d)\n",
                   int(e.ok), int(b.ok));
      return 1;
    }
    editor.push_back(e);
    bare.push_back(b);
  }
  Report("editor", editor);
  Report("bare window", bare);
  // Each round's pair saw the same load of the machine: the median of their ratios.
  std::vector<double> time_ratios, memory_ratios;
  for (int i = 0; i < rounds; ++i) {
    time_ratios.push_back(editor[size_t(i)].milliseconds / bare[size_t(i)].milliseconds);
    memory_ratios.push_back(editor[size_t(i)].peak_working_set_mb /
                            bare[size_t(i)].peak_working_set_mb);
  }
  std::printf("ratio: start to first paint %.2f, peak working set %.2f (medians of the rounds')\n",
              Median(time_ratios), Median(memory_ratios));
  return 0;
}
