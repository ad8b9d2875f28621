// The blueprint's costs: a paint of a view that moves (a pan, a zoom step) with a picture shown
// behind the outline beside the same paint without one, at 1080p and 4K (at the device scale
// --device_scale gives, bench/device_scale_flag.h), and loading a 4,000 x 3,000 JPEG: its peak memory, and its time
// beside the same file decoded bare by the decoder the load uses.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/document/model_reset.h"
#include "app/files/blueprint_file.h"
#include "bench/device_scale_flag.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/blueprint.h"
#include "view/blueprint_image.h"
#include "view/view_state.h"

namespace {

// A drawing-like picture: lines and text on white, 4,000 x 3,000, as JPEG bytes; black, as a
// plan drawing or a scan is, or in colour.
QByteArray DrawingJpeg(bool colour = false) {
  QImage picture(4000, 3000, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(colour ? QColor(200, 30, 30) : QColor(Qt::black), 3));
  for (int i = 0; i < 4000; i += 37) painter.drawLine(i, 0, 4000 - i, 3000);
  painter.setFont(QFont("DejaVu Sans", 60));
  painter.drawText(200, 300, "SPITFIRE Mk IX - PLAN VIEW");
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG", 90);
  return bytes;
}

std::shared_ptr<const BlueprintPixels> Decode(const QByteArray& bytes) {
  const char* reason = "";
  int32_t w = 0, h = 0;
  return DecodeBlueprintImage(reinterpret_cast<const unsigned char*>(bytes.constData()),
                              size_t(bytes.size()), &reason, &w, &h);
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// How the view changes between two paints.
enum class Move { kPan, kZoom };

// The view at that size with the picture placed to cover the whole panel, as a drawing traced at
// a high zoom does, and not shown yet.
void SetUpView(int width, int height, bool colour) {
  ResetModel();
  CreateDrawingPalette();
  UpdateLayout(width, height);
  static const auto grey = Decode(DrawingJpeg());
  static const auto coloured = Decode(DrawingJpeg(true));
  const auto& picture = colour ? coloured : grey;
  blueprint.present = 1;
  blueprint.picture = picture;
  PlaceBlueprint(&blueprint, picture->width, picture->height, 1.2 * width);
}

// The view moved as the user moves it: a middle-button pan of a pixel or two a move, there and
// back, or a zoom step in and out again; every paint sees a view the last did not.
void MoveView(Move move, int64_t step) {
  if (move == Move::kPan) {
    const int32_t phase = int32_t(step % 400);
    const int32_t along = phase < 200 ? phase : 400 - phase;
    view_state.pan_x = along;
    view_state.pan_y = along / 2;
    return;
  }
  static const float base = view_state.zoom;
  view_state.zoom = step % 2 ? base * 1.25f : base;
}

// Each iteration moves the view and paints it with the blueprint shown, then paints the same
// view without it: the floor, in the same loop so that both see the same load of the machine.
// The iteration's time is the paint with the blueprint; the counters give both medians and
// their ratio.
void MovingPaint(benchmark::State& state, Move move) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  SetUpView(width, height, state.range(2) != 0);
  QImage image = DevicePictureFor(width, height);
  const auto paint = [&] {
    const auto start = std::chrono::steady_clock::now();
    PaintViewAtDeviceScale(image, width, height);
    benchmark::ClobberMemory();
    return Milliseconds(std::chrono::steady_clock::now() - start);
  };
  std::vector<double> with, without;
  int64_t step = 0;
  for (auto _ : state) {
    MoveView(move, ++step);
    blueprint.shown = 1;
    with.push_back(paint());
    blueprint.shown = 0;
    without.push_back(paint());
    state.SetIterationTime(with.back() / 1e3);
  }
  state.counters["with_ms"] = Median(with);
  state.counters["without_ms"] = Median(without);
  state.counters["ratio"] = Median(with) / Median(without);
  blueprint = Blueprint{};
  view_state.pan_x = view_state.pan_y = 0;
}

// 1080p and 4K, the picture grey (as a plan drawing or a scan is) or in colour.
void MovingSizes(benchmark::internal::Benchmark* b) {
  for (int colour = 0; colour < 2; ++colour) {
    b->Args({1920, 1080, colour})->Args({3840, 2160, colour});
  }
  b->ArgNames({"width", "height", "colour"})->UseManualTime()->Unit(benchmark::kMillisecond);
}

void BM_PanMoveBesideNoBlueprint(benchmark::State& state) {
  MovingPaint(state, Move::kPan);
}
BENCHMARK(BM_PanMoveBesideNoBlueprint)->Apply(MovingSizes);

void BM_ZoomStepBesideNoBlueprint(benchmark::State& state) {
  MovingPaint(state, Move::kZoom);
}
BENCHMARK(BM_ZoomStepBesideNoBlueprint)->Apply(MovingSizes);

// --- loading ---

constexpr const char* kPicturePath = "/tmp/kvn-bench-blueprint.jpg";
constexpr const char* kLoadProbe = "--blueprint-load-probe";

void WritePictureFile(double* megabytes) {
  const QByteArray bytes = DrawingJpeg();
  *megabytes = double(bytes.size()) / 1e6;
  std::FILE* file = std::fopen(kPicturePath, "wb");
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
  std::fclose(file);
}

// A line of /proc/self/status, in kilobytes ("VmRSS", "VmHWM").
long StatusKilobytes(const char* key) {
  long value = -1;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
      if (std::strncmp(line, key, length) == 0 && line[length] == ':') {
        value = std::strtol(line + length + 1, nullptr, 10);
      }
    }
    std::fclose(status);
  }
  return value;
}

// Run as a fresh process (this program started again with kLoadProbe): one load, as the editor
// does it, and what it added to the process's memory at its peak, in megabytes on stdout. A
// fresh process, because memory a process freed before is reused without showing as new.
int RunLoadProbe(const char* path) {
  const long before = StatusKilobytes("VmRSS");
  if (!ReadBlueprintPicture(path)) return 1;
  std::printf("%.2f\n", double(StatusKilobytes("VmHWM") - before) / 1024);
  return 0;
}

double LoadPeakMegabytes(const char* self) {
  const std::string command = std::string("'") + self + "' " + kLoadProbe + " " + kPicturePath;
  double added = -1;
  if (std::FILE* probe = popen(command.c_str(), "r")) {
    if (std::fscanf(probe, "%lf", &added) != 1) added = -1;
    pclose(probe);
  }
  return added;
}

const char* self_path = "";

// Reading the file and decoding it, as Load Blueprint does, and the most memory one load adds
// to a fresh process (the decoded pixels are 48 MB).
void BM_LoadJpeg4000x3000(benchmark::State& state) {
  double file_megabytes = 0;
  WritePictureFile(&file_megabytes);
  for (auto _ : state) {
    blueprint = Blueprint{};
    benchmark::DoNotOptimize(ReadBlueprintPicture(kPicturePath));
  }
  blueprint = Blueprint{};
  state.counters["file_MB"] = file_megabytes;
  state.counters["load_peak_MB"] = LoadPeakMegabytes(self_path);
  std::remove(kPicturePath);
}
BENCHMARK(BM_LoadJpeg4000x3000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of a load: the same file read and decoded by the decoder the load uses, bare, with
// nothing of the editor's around it.
bool BareDecode(const char* path) {
  QImageReader reader(QString::fromUtf8(path));
  const QImage picture = reader.read();
  return !picture.isNull();
}

// The load and the bare decode in turn in every iteration, so that both see the same load of
// the machine; the counters give their medians and the ratio.
void BM_LoadBesideBareDecode(benchmark::State& state) {
  double file_megabytes = 0;
  WritePictureFile(&file_megabytes);
  std::vector<double> load, decode;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    blueprint = Blueprint{};
    const bool loaded = ReadBlueprintPicture(kPicturePath);
    blueprint = Blueprint{};
    const auto middle = std::chrono::steady_clock::now();
    const bool decoded = BareDecode(kPicturePath);
    const auto end = std::chrono::steady_clock::now();
    if (!loaded || !decoded) {
      state.SkipWithError("the picture could not be loaded");
      break;
    }
    load.push_back(Milliseconds(middle - start));
    decode.push_back(Milliseconds(end - middle));
    state.SetIterationTime(Milliseconds(middle - start) / 1e3);
  }
  state.counters["load_ms"] = Median(load);
  state.counters["bare_decode_ms"] = Median(decode);
  state.counters["ratio"] = Median(load) / Median(decode);
  std::remove(kPicturePath);
}
BENCHMARK(BM_LoadBesideBareDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
  self_path = argv[0];
  // The probe starts Qt first, as the editor has it before any load: its image readers are
  // plugins that Qt finds and loads then.
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], kLoadProbe) == 0) return RunLoadProbe(argv[2]);
  TakeDeviceScaleFlag(&argc, argv);
  NameDeviceScale();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
