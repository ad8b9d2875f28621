#include "tools/progress_bar.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kBarCells = 40;
constexpr long long kRedrawIntervalMs = 50;

long long NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

void DrawProgressBar(ProgressBar& bar) {
  const size_t filled = bar.total == 0 ? kBarCells : bar.done * kBarCells / bar.total;
  std::string line = "\r[";
  line.append(filled, '#');
  line.append(kBarCells - filled, '.');
  line += "] " + std::to_string(bar.done) + "/" + std::to_string(bar.total);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  bar.drawn_width = static_cast<int>(line.size()) - 1;
  bar.last_draw_ms = NowMs();
}

}  // namespace

ProgressBar StartProgressBar(size_t total) {
  return ProgressBar{total > 1 && isatty(STDERR_FILENO) == 1, total, 0, 0, 0};
}

void AdvanceProgressBar(ProgressBar& bar) {
  ++bar.done;
  if (!bar.shown) return;
  const bool last = bar.done == bar.total;
  if (last || bar.drawn_width == 0 || NowMs() - bar.last_draw_ms >= kRedrawIntervalMs) {
    DrawProgressBar(bar);
  }
  if (last) HideProgressBar(bar);
}

void HideProgressBar(ProgressBar& bar) {
  if (!bar.shown || bar.drawn_width == 0) return;
  std::fprintf(stderr, "\r%*s\r", bar.drawn_width, "");
  std::fflush(stderr);
  bar.drawn_width = 0;
}
