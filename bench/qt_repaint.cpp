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
  const BesidePaintTimes t = TimeBesidePaintView(state, width, height, [] { PlatformRepaintNow(); });
  CloseMainWindow();
  state.counters["repaint_returned_us"] = Median(t.returned);
  state.counters["repaint_shown_us"] = Median(t.shown);
  state.counters["paint_view_us"] = Median(t.paint);
  state.counters["shown_ratio"] = Median(t.shown) / Median(t.paint);
  state.counters["returned_ratio"] = Median(t.returned) / Median(t.paint);
  state.SetLabel(t.on_display ? "X server round trip" : "no display server");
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
