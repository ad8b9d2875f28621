#include "bench/win32/first_paint_probe.h"

#include <windows.h>
// The process status calls want windows.h first.
#include <psapi.h>

#include <cstdio>
#include <cstdlib>

namespace {

HHOOK hook = nullptr;

// Runs after each message a window procedure of the thread has handled.
LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_PAINT && !GetParent(message->hwnd)) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    std::printf("%lld\n", static_cast<long long>(now.QuadPart));
    std::fflush(stdout);
    UnhookWindowsHookEx(hook);
    PostMessageA(message->hwnd, WM_CLOSE, 0, 0);
    return 0;
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

// The process's peak working set and peak private bytes, as it ends: Wine keeps no figures of
// a process that has ended for the one that started it.
void WritePeakMemory() {
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof memory;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory)) return;
  std::printf("%llu %llu\n", static_cast<unsigned long long>(memory.PeakWorkingSetSize),
              static_cast<unsigned long long>(memory.PeakPagefileUsage));
  std::fflush(stdout);
}

}  // namespace

void InstallFirstPaintProbe() {
  std::atexit(WritePeakMemory);
  hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
}
