// The Performance window on the editor's real windows (offscreen), at the default size: a full
// refresh of its panel (every estimate, sensitivity and curve sample worked out and the panel
// painted and shown) beside one paint of the main view, and a drag move with the window shown
// beside one without it. A refresh must cost no more than the main view's paint, and a move
// with the window no more than a move without it plus one refresh.

#include <QApplication>

#include "app/startup/main_window.h"
#include "app/editing/mouse_editing.h"
#include "app/performance/performance_window.h"
#include "boundary/window_services.h"
#include "bench/qt_window_bench.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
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

// As the drag benchmark: point 7 moved to and fro past the delay.
void DragMoves(benchmark::State& state, bool with_performance) {
  if (!OpenWindows(state, with_performance)) return;
  const int32_t x = ModelToScreenX(outline[7].x), y = ModelToScreenY(outline[7].y);
  HandleButtonDown(x, y, kLeftButton);
  drag_state.press_time = PlatformMilliseconds() - 1000;
  int step = 0;
  for (auto _ : state) {
    HandleDragMove(x + (step & 1) * 5, y + (step & 1) * 3);
    ++step;
  }
  HandleButtonUp(x, y, kLeftButton);
  CloseMainWindow();
}

void BM_DragMoveWithoutWindow(benchmark::State& state) {
  DragMoves(state, false);
}

void BM_DragMoveWithWindow(benchmark::State& state) {
  DragMoves(state, true);
}

BENCHMARK(BM_MainViewPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerformanceRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveWithoutWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveWithWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
