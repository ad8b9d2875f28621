// One drag move on the editor's real window (offscreen) beside one whole paint of the client
// area, at the default size and at 3840 x 2160. A move erases and redraws the 7 x 7 marker,
// writes the live text and puts only that area on the screen, so its cost must not follow the
// window's size, and must stay far below a paint, which grows with it.

#include <QApplication>
#include <QImage>

#include "app/main_window.h"
#include "app/model_reset.h"
#include "app/mouse_editing.h"
#include "app/platform.h"
#include "app/startup.h"
#include "bench/qt_window_bench.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

void BM_DragMove(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  QtDrawingArea* area = OpenSizedMainWindow(width, height);
  if (area->width() != width || area->height() != height) {
    state.SkipWithError("the window did not take the size");
    CloseMainWindow();
    return;
  }
  const int32_t x = ModelToScreenX(outline[7].x), y = ModelToScreenY(outline[7].y);
  HandleButtonDown(main_window, x, y, kLeftButton);
  drag_state.press_time = PlatformMilliseconds() - 1000;  // past the delay, without waiting
  int step = 0;
  for (auto _ : state) {
    HandleDragMove(main_window, x + (step & 1) * 5, y + (step & 1) * 3);
    ++step;
  }
  HandleButtonUp(main_window, x, y, kLeftButton);
  CloseMainWindow();
  state.counters["pixels"] = double(width) * height;
}

void BM_PaintView(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  ResetModel();
  UpdateLayout(width, height);
  CreateDrawingPalette();
  QImage image(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    QtSurface surface(image);
    PaintView(surface.surface(), ClientRect{0, 0, width, height});
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pixels"] = double(width) * height;
}

BENCHMARK(BM_DragMove)->Args({464, 496})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintView)->Args({464, 496})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
