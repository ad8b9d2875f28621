// An undo of one drag beside a whole paint of the client area of the same size. The step itself
// puts back two records (the flight model and the outline, about 300 bytes); on the window it
// then repaints the whole client area and puts it on the screen, as every edit's end does, so
// what an undo costs is that repaint: the history adds next to nothing to it.

#include <QApplication>
#include <QImage>
#include <chrono>
#include <vector>

#include "app/document/model_reset.h"
#include "app/editing/mouse_editing.h"
#include "app/history/edit_history.h"
#include "app/startup/main_window.h"
#include "app/startup/startup.h"
#include "bench/qt_window_bench.h"
#include "boundary/window_services.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

// One drag of the wing tip, recorded as one step.
void DragWingTip() {
  const int32_t x = ModelToScreenX(outline[7].x), y = ModelToScreenY(outline[7].y);
  HandleButtonDown(x, y, kLeftButton);
  drag_state.press_time = PlatformMilliseconds() - 1000;  // past the delay, without waiting
  HandleDragMove(x + 12, y + 9);
  HandleButtonUp(x + 12, y + 9, kLeftButton);
}

// Undo and redo in turn, so every iteration takes one step. With a window, each repaints it.
void TakeSteps(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize((step++ & 1) ? RedoEdit() : UndoEdit());
  }
}

// The history's own work: no window, so nothing is painted.
void BM_UndoDragWithoutPaint(benchmark::State& state) {
  ResetModel();
  ForgetEditHistory();
  UpdateLayout(464, 496);
  DragWingTip();
  TakeSteps(state);
}

// On the default window: each step repaints it and (under xcb) waits for the X server to show
// it, timed in the same loop as a PaintView into a plain image of the window's client size, so
// that both see the same load; the counters give their medians and the ratio.
void BM_UndoDragBesidePaintView(benchmark::State& state) {
  ResetModel();
  ForgetEditHistory();
  CreateMainWindow();
  PlatformShowMainWindow();
  QApplication::processEvents();
  QtDrawingArea* area = QtCurrentMainWindow()->drawing_area();
  const int width = area->width(), height = area->height();
  DragWingTip();
  int step = 0;
  const BesidePaintTimes t = TimeBesidePaintView(state, width, height, [&] {
    benchmark::DoNotOptimize((step++ & 1) ? RedoEdit() : UndoEdit());
  });
  delete QtCurrentMainWindow();
  QApplication::processEvents();
  state.counters["width"] = width;
  state.counters["height"] = height;
  state.counters["undo_us"] = Median(t.shown);
  state.counters["paint_view_us"] = Median(t.paint);
  state.counters["ratio"] = Median(t.shown) / Median(t.paint);
  state.SetLabel(t.on_display ? "X server round trip" : "no display server");
}

BENCHMARK(BM_UndoDragWithoutPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoDragBesidePaintView)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
