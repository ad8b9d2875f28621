// A repaint of the editor's real window, the whole path a user waits for (the core's paint, the
// flush to the display and, under xcb, the X server's copy to the window: a round trip), beside
// PaintView into a plain image of the same size, the least any repaint must do. Both are timed
// in every iteration, in turn, so that they see the same load; the counters give their medians
// and ratios, for the repaint on screen and for its return alone (before the server's copy).
// Runs on the platform QT_QPA_PLATFORM names (offscreen when unset; xcb on Xvfb for the real
// flush).

#include <QApplication>
#include <QImage>
#include <chrono>
#include <vector>

#include "app/document/model_reset.h"
#include "app/startup/startup.h"
#include "bench/qt_window_bench.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

void BM_RepaintBesidePaintView(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  QtDrawingArea* area = OpenSizedMainWindow(width, height);
  if (area->width() != width || area->height() != height) {
    state.SkipWithError("the window did not take the size");
    CloseMainWindow();
    return;
  }
  QImage plain(width, height, QImage::Format_RGB32);
  std::vector<double> returned, shown, paint;
  bool on_display = false;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PlatformRepaintNow();
    const auto repainted = std::chrono::steady_clock::now();
    on_display = WaitForDisplay();
    const auto on_screen = std::chrono::steady_clock::now();
    {
      QtSurface surface(plain);
      PaintView(surface.surface(), ClientRect{0, 0, width, height});
    }
    benchmark::DoNotOptimize(plain.constBits());
    const auto painted = std::chrono::steady_clock::now();
    returned.push_back(Microseconds(repainted - start));
    shown.push_back(Microseconds(on_screen - start));
    paint.push_back(Microseconds(painted - on_screen));
    state.SetIterationTime(Microseconds(on_screen - start) / 1e6);
  }
  CloseMainWindow();
  state.counters["repaint_returned_us"] = Median(returned);
  state.counters["repaint_shown_us"] = Median(shown);
  state.counters["paint_view_us"] = Median(paint);
  state.counters["shown_ratio"] = Median(shown) / Median(paint);
  state.counters["returned_ratio"] = Median(returned) / Median(paint);
  state.SetLabel(on_display ? "X server round trip" : "no display server");
}

BENCHMARK(BM_RepaintBesidePaintView)
    ->Args({464, 496})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
