#include "tools/progress_bar.h"

#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kMostCells = 40;
constexpr int kFewestCells = 10;
constexpr long long kRedrawIntervalMs = 100;

long long NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// "[####....] " and " done/total" fit in one line less its last column, so that drawing the
// bar never wraps it onto a second line that "\r" could not take back.
int CellsFor(size_t total) {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return kMostCells;
  const int counter = 2 * static_cast<int>(std::to_string(total).size()) + 2;
  const int room = static_cast<int>(size.ws_col) - 1 - counter - 2;
  return room < kFewestCells ? 0 : std::min(room, kMostCells);
}

void DrawProgressBar(ProgressBar& bar) {
  std::string line = "\r";
  if (bar.cells > 0) {
    const size_t filled = bar.done * static_cast<size_t>(bar.cells) / bar.total;
    line += '[';
    line.append(filled, '#');
    line.append(static_cast<size_t>(bar.cells) - filled, '.');
    line += "] ";
  }
  // Never shorter than the bar it draws over: the count only grows.
  line += std::to_string(bar.done) + "/" + std::to_string(bar.total);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  bar.drawn_width = static_cast<int>(line.size()) - 1;
  bar.last_draw_ms = NowMs();
}

}  // namespace

ProgressBar StartProgressBar(size_t total) {
  const bool shown = total > 1 && isatty(STDERR_FILENO) == 1;
  return ProgressBar{shown, total, 0, shown ? CellsFor(total) : 0, 0, NowMs()};
}

void AdvanceProgressBar(ProgressBar& bar) {
  ++bar.done;
  if (!bar.shown) return;
  if (bar.done >= bar.total) {
    HideProgressBar(bar);
  } else if (NowMs() - bar.last_draw_ms >= kRedrawIntervalMs) {
    DrawProgressBar(bar);
  }
}

void HideProgressBar(ProgressBar& bar) {
  if (!bar.shown || bar.drawn_width == 0) return;
  std::fprintf(stderr, "\r%*s\r", bar.drawn_width, "");
  std::fflush(stderr);
  bar.drawn_width = 0;
}
