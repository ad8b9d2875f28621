// An undo of one drag beside a whole paint of the client area. The step itself puts back two
// records (the flight model and the outline, about 300 bytes); on the window it then repaints
// the whole client area and puts it on the screen, as every edit's end does, so what an undo
// costs is that repaint: the history adds next to nothing to it.

#include <QApplication>
#include <QImage>

#include "app/edit_history.h"
#include "app/main_window.h"
#include "app/model_reset.h"
#include "app/mouse_editing.h"
#include "app/platform.h"
#include "app/startup.h"
#include "bench/qt_window_bench.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

// One drag of the wing tip, recorded as one step.
void DragWingTip() {
  const int32_t x = ModelToScreenX(outline[7].x), y = ModelToScreenY(outline[7].y);
  HandleButtonDown(main_window, x, y, kLeftButton);
  drag_state.press_time = PlatformMilliseconds() - 1000;  // past the delay, without waiting
  HandleDragMove(main_window, x + 12, y + 9);
  HandleButtonUp(main_window, x + 12, y + 9, kLeftButton);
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

void BM_UndoDragOnWindow(benchmark::State& state) {
  ResetModel();
  ForgetEditHistory();
  CreateMainWindow();
  PlatformShowMainWindow();
  QApplication::processEvents();
  DragWingTip();
  TakeSteps(state);
  delete QtCurrentMainWindow();
  QApplication::processEvents();
}

void BM_PaintView(benchmark::State& state) {
  ResetModel();
  UpdateLayout(464, 496);
  CreateDrawingPalette();
  QImage image(464, 496, QImage::Format_RGB32);
  for (auto _ : state) {
    QtSurface surface(image);
    PaintView(surface.surface(), ClientRect{0, 0, 464, 496});
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(BM_UndoDragWithoutPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoDragOnWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintView)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
