// One drag move on the editor's real window, of the default size and of 3840 x 2160, beside
// one whole paint of the default client area, offscreen or (QT_QPA_PLATFORM=xcb) on an X
// server, where the move counts until the server has shown it. A move erases and redraws the
// 7 x 7 marker, writes the live text and puts only that area on the screen, so its cost must
// not follow the window's size: beside the same paint, its ratio stays the same at both sizes.

#include <QApplication>
#include <QImage>
#include <chrono>
#include <vector>

#include "app/document/model_reset.h"
#include "app/editing/mouse_editing.h"
#include "app/startup/main_window.h"
#include "app/startup/startup.h"
#include "bench/qt_window_bench.h"
#include "boundary/window_services.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

// Each move, and under xcb the wait for the X server to show it (a round trip), timed in the
// same loop as a whole PaintView of the default 464 x 496 client area into a plain image, so
// that both see the same load; the counters give their medians and ratios. The paint beside is
// the small one at every size: a 4K paint between two moves would leave the moves a cache
// emptied by it, which no user's drag meets.
void BM_DragMoveBesidePaintView(benchmark::State& state) {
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
  int step = 0;
  const BesidePaintTimes t = TimeBesidePaintView(state, 464, 496, [&] {
    HandleDragMove(x + (step & 1) * 5, y + (step & 1) * 3);
    ++step;
  });
  HandleButtonUp(x, y, kLeftButton);
  CloseMainWindow();
  state.counters["pixels"] = double(width) * height;
  state.counters["move_returned_us"] = Median(t.returned);
  state.counters["move_shown_us"] = Median(t.shown);
  state.counters["paint_view_us"] = Median(t.paint);
  state.counters["shown_ratio"] = Median(t.shown) / Median(t.paint);
  state.SetLabel(t.on_display ? "X server round trip" : "no display server");
}

BENCHMARK(BM_DragMoveBesidePaintView)
    ->Args({464, 496})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
