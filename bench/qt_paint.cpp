// A full paint of the default model on the Qt surface, beside its floor: one QImage::fill of an
// image of the same size, the least any paint of the whole client area must do; also on a
// scaled screen, the picture of device pixels painted by render/device_scale.h's rule; and a
// paint of a panned view beside the same unpanned. All but BM_PaintViewBesideFill run at the
// scale --device_scale gives (bench/device_scale_flag.h).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <vector>

#include "app/document/model_reset.h"
#include "bench/device_scale_flag.h"
#include "model/flight_model.h"
#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"
#include "render/renderer.h"
#include "view/view_state.h"

namespace {

void ClientSizes(benchmark::internal::Benchmark* b) {
  b->Args({464, 496})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

void BM_FillFloor(benchmark::State& state) {
  QImage image = DevicePictureFor(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    image.fill(0xFFC0C0C0u);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillFloor)->Apply(ClientSizes);

// As the window paints: a surface over the image for each paint.
void BM_PaintView(benchmark::State& state) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  ResetModel();
  CreateDrawingPalette();
  UpdateLayout(width, height);
  QImage image = DevicePictureFor(width, height);
  for (auto _ : state) {
    PaintViewAtDeviceScale(image, width, height);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintView)->Apply(ClientSizes);

double Microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The two in turn in every iteration, so that both see the same load on the machine, each
// first in every other iteration, so that neither finds what the other left in the cache more
// often; the counters give their medians and the median of each iteration's ratio of the paint
// to the fill. The picture is width x height device pixels at the scale (the third argument,
// in percent): the client area is that divided by the scale, in logical pixels.
void BM_PaintViewBesideFill(benchmark::State& state) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  const double scale = double(state.range(2)) / 100;
  const int logical_width = LogicalPosition(width, scale);
  const int logical_height = LogicalPosition(height, scale);
  ResetModel();
  CreateDrawingPalette();
  UpdateLayout(logical_width, logical_height);
  QImage image(width, height, QImage::Format_RGB32);
  const auto timed = [](auto action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    benchmark::ClobberMemory();
    return Microseconds(std::chrono::steady_clock::now() - start);
  };
  const auto fill_it = [&] { image.fill(0xFFC0C0C0u); };
  const auto paint_it = [&] {
    QtSurface surface(image, scale);
    PaintView(surface.surface(), ClientRect{0, 0, logical_width, logical_height}, scale);
  };
  std::vector<double> fill, paint, ratio;
  bool fill_first = true;
  for (auto _ : state) {
    if (fill_first) fill.push_back(timed(fill_it));
    paint.push_back(timed(paint_it));
    if (!fill_first) fill.push_back(timed(fill_it));
    fill_first = !fill_first;
    ratio.push_back(paint.back() / fill.back());
    state.SetIterationTime(paint.back() / 1e6);
  }
  state.counters["fill_us"] = Median(fill);
  state.counters["paint_view_us"] = Median(paint);
  state.counters["ratio"] = Median(ratio);
}
BENCHMARK(BM_PaintViewBesideFill)
    ->Args({464, 496, 100})
    ->Args({1920, 1080, 100})
    ->Args({3840, 2160, 100})
    ->Args({3840, 2160, 150})
    ->Args({3840, 2160, 200})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// A paint of a panned view beside the same paint unpanned, in turn in every iteration: the pan
// alternates between two places a pixel apart, as a middle-button drag moves it, and the model
// is clipped to the plan panel while panned.
void BM_PannedPaintBesideUnpanned(benchmark::State& state) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  ResetModel();
  CreateDrawingPalette();
  UpdateLayout(width, height);
  QImage image = DevicePictureFor(width, height);
  const auto paint = [&] {
    const auto start = std::chrono::steady_clock::now();
    PaintViewAtDeviceScale(image, width, height);
    benchmark::ClobberMemory();
    return Microseconds(std::chrono::steady_clock::now() - start);
  };
  std::vector<double> panned, unpanned;
  int step = 0;
  for (auto _ : state) {
    view_state.pan_x = 40 + (step & 1);
    view_state.pan_y = 25;
    ++step;
    panned.push_back(paint());
    view_state.pan_x = view_state.pan_y = 0;
    unpanned.push_back(paint());
    state.SetIterationTime(panned.back() / 1e6);
  }
  state.counters["panned_us"] = Median(panned);
  state.counters["unpanned_us"] = Median(unpanned);
  state.counters["ratio"] = Median(panned) / Median(unpanned);
}
BENCHMARK(BM_PannedPaintBesideUnpanned)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

}  // namespace

// Text needs a GUI application for its fonts; run with QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Every picture in memory of its own, mapped afresh, as the window's backing store is. The C
  // library otherwise raises this threshold past each large block freed, and a picture then
  // comes from its heap or not as the benchmarks before it left it: the 4K paint beside the
  // fill came out about 0.2 higher after any other benchmark than alone.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  TakeDeviceScaleFlag(&argc, argv);
  NameDeviceScale();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
