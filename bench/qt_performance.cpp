// The Performance window on the editor's real windows (offscreen, or on an X server with
// QT_QPA_PLATFORM=xcb, where each action counts until the server has shown it), at the default
// size: a full refresh of its panel (every estimate, sensitivity and curve sample worked out and
// the panel painted and shown) beside one paint of the main view; and, each timed in one loop
// beside the same without the window, a drag move (to and fro, and along a line as a hand drags)
// and a repaint of the main view that changes nothing the window shows (a pan), the window's own
// cost included.

#include <QApplication>
#include <QDialog>
#include <chrono>
#include <vector>

#include "app/startup/main_window.h"
#include "app/editing/mouse_editing.h"
#include "app/performance/performance_window.h"
#include "boundary/window_services.h"
#include "bench/qt_window_bench.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_performance_window.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr int kWidth = 464;
constexpr int kHeight = 496;

bool OpenWindows(benchmark::State& state, bool with_performance) {
  QtDrawingArea* area = OpenSizedMainWindow(kWidth, kHeight);
  if (area->width() != kWidth || area->height() != kHeight) {
    state.SkipWithError("the window did not take the size");
    CloseMainWindow();
    return false;
  }
  if (with_performance) TogglePerformanceWindow();
  QApplication::processEvents();
  return true;
}

// The main view's whole client area painted and shown, the Performance window hidden.
void BM_MainViewPaint(benchmark::State& state) {
  if (!OpenWindows(state, false)) return;
  for (auto _ : state) PlatformRepaintNow();
  CloseMainWindow();
}

// What a refresh is for: the picture after a change. The wing tip goes to and fro between the
// two places the drag below gives it, so that each refresh shows other figures than the last.
void BM_PerformanceRefresh(benchmark::State& state) {
  if (!OpenWindows(state, true)) return;
  const OutlinePoint tip = outline[7];
  const OutlinePoint moved = {ScreenToModelX(ModelToScreenX(tip.x) + 5),
                              ScreenToModelY(ModelToScreenY(tip.y) + 3)};
  int step = 0;
  for (auto _ : state) {
    outline[7] = (step++ & 1) ? moved : tip;
    PlatformRepaintPerformancePanel();
  }
  outline[7] = tip;
  CloseMainWindow();
}

// The window shown or hidden between two timed actions, outside their time; shown, it is
// exposed and painted before the next.
void ShowPerformanceWindow(bool shown) {
  QDialog* window = QtPerformanceWindow();
  window->setVisible(shown);
  if (shown) WaitForExposed(window);
  QApplication::processEvents();
}

// Each iteration times the action with the window shown, then with it hidden: the floor, in the
// same loop so that both see the same load of the machine. An action counts until the X server
// has shown what it drew (offscreen, until it returned). After each show or hide the action runs
// once untimed, so that each timed one follows an action of its own kind in the same state, as
// in a drag or a pan, where a move follows a move: not the window's showing, its whole paint
// and expose, which left the caches to the window's picture. The iteration's time is the one
// with the window; the counters give both medians and their ratio.
template <typename Action>
void BesideNoWindow(benchmark::State& state, Action action) {
  std::vector<double> with, without;
  const auto shown = [&] {
    action();
    WaitForDisplay();
  };
  const auto timed = [&](std::vector<double>* times) {
    const auto start = std::chrono::steady_clock::now();
    shown();
    times->push_back(Microseconds(std::chrono::steady_clock::now() - start));
  };
  for (auto _ : state) {
    timed(&with);
    ShowPerformanceWindow(false);
    shown();
    timed(&without);
    ShowPerformanceWindow(true);
    shown();
    state.SetIterationTime(with.back() / 1e6);
  }
  state.counters["with_window_us"] = Median(with);
  state.counters["without_us"] = Median(without);
  state.counters["ratio"] = Median(with) / Median(without);
  state.SetLabel(WaitForDisplay() ? "X server round trip" : "no display server");
}

// Point 7 pressed and held past the delay, each move given the step's offset from it.
template <typename Offset>
void DragBesideNoWindow(benchmark::State& state, Offset offset) {
  if (!OpenWindows(state, true)) return;
  const int32_t x = ModelToScreenX(outline[7].x), y = ModelToScreenY(outline[7].y);
  HandleButtonDown(x, y, kLeftButton);
  drag_state.press_time = PlatformMilliseconds() - 1000;
  int step = 0;
  BesideNoWindow(state, [&] {
    int32_t dx = 0, dy = 0;
    offset(step++, &dx, &dy);
    HandleDragMove(x + dx, y + dy);
  });
  HandleButtonUp(x, y, kLeftButton);
  CloseMainWindow();
}

// As the drag benchmark: to and fro between two places, each move changing the speeds, with
// the same few texts again and again.
void BM_DragMoveWithWindowBesideWithout(benchmark::State& state) {
  DragBesideNoWindow(state, [](int step, int32_t* dx, int32_t* dy) {
    *dx = (step & 1) * 5;
    *dy = (step & 1) * 3;
  });
}

// As a hand drags: out along a line a pixel at a time and back, 120 moves, each with a new
// place in the live text and now and then new figures in the window.
void BM_DragAlongALineWithWindowBesideWithout(benchmark::State& state) {
  DragBesideNoWindow(state, [](int step, int32_t* dx, int32_t* dy) {
    const int along = step % 120 < 60 ? step % 120 : 120 - step % 120;
    *dx = along;
    *dy = along / 2;
  });
}

// A repaint of the main view after a pan of a pixel, to and fro: nothing the window shows
// changes.
void BM_MainViewRepaintWithWindowBesideWithout(benchmark::State& state) {
  if (!OpenWindows(state, true)) return;
  int step = 0;
  BesideNoWindow(state, [&] {
    view_state.pan_x = step++ & 1;
    PlatformRepaintNow();
  });
  view_state.pan_x = 0;
  CloseMainWindow();
}

BENCHMARK(BM_MainViewPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerformanceRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveWithWindowBesideWithout)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragAlongALineWithWindowBesideWithout)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainViewRepaintWithWindowBesideWithout)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
