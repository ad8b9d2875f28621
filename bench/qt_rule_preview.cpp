// One drag move with the rule preview beside one without it, on the editor's real window, at
// the default size and at 3840 x 2160, offscreen or (QT_QPA_PLATFORM=xcb) on an X server, where
// a move counts until the server has shown it. With the preview a move also XORs away the last
// preview of the wing (four segments: the tip to its neighbours and the mirrored tip) and draws
// the new one, and puts those areas on the screen; the target is a move within 1.2 x one
// without it.

#include <QApplication>
#include <chrono>
#include <vector>

#include "app/editing/mouse_editing.h"
#include "bench/qt_window_bench.h"
#include "boundary/window_services.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
#include "view/view_state.h"

namespace {

// The move until the X server has shown it (until it returned, offscreen).
double TimedMove(int32_t x, int32_t y) {
  const auto start = std::chrono::steady_clock::now();
  HandleDragMove(x, y);
  WaitForDisplay();
  return Microseconds(std::chrono::steady_clock::now() - start);
}

// Each iteration times a move with the preview and a move without it, in the same loop so
// that both see the same load; each timed move follows an untimed one with the same switch,
// so that the move without the preview does not also take the last preview away.
void BM_DragMoveWithRulePreviewBesideWithout(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  QtDrawingArea* area = OpenSizedMainWindow(width, height);
  if (area->width() != width || area->height() != height) {
    state.SkipWithError("the window did not take the size");
    CloseMainWindow();
    return;
  }
  const int32_t x = ModelToScreenX(outline[7].x), y = ModelToScreenY(outline[7].y);
  HandleButtonDown(x, y, kLeftButton);
  drag_state.press_time = PlatformMilliseconds() - 1000;  // past the delay, without waiting
  std::vector<double> with, without;
  int step = 0;
  const auto move = [&] {
    ++step;
    return TimedMove(x + (step & 1) * 5, y + (step & 1) * 3);
  };
  for (auto _ : state) {
    display_options.show_rule_preview = 1;
    move();
    with.push_back(move());
    display_options.show_rule_preview = 0;
    move();
    without.push_back(move());
    state.SetIterationTime(with.back() / 1e6);
  }
  HandleButtonUp(x, y, kLeftButton);
  display_options.show_rule_preview = 1;
  CloseMainWindow();
  state.counters["with_preview_us"] = Median(with);
  state.counters["without_preview_us"] = Median(without);
  state.counters["ratio"] = Median(with) / Median(without);
  state.SetLabel(WaitForDisplay() ? "X server round trip" : "no display server");
}

BENCHMARK(BM_DragMoveWithRulePreviewBesideWithout)
    ->Args({464, 496})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
