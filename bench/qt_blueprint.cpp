// The blueprint's costs: a full paint with a picture shown behind the outline beside the same
// paint without one, at 1080p and 4K (the picture covering the whole plan panel, as a drawing
// traced at a high zoom does), and loading a 4,000 x 3,000 JPEG, with its peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/blueprint_file.h"
#include "app/model_reset.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"
#include "view/blueprint.h"
#include "view/blueprint_image.h"
#include "view/view_state.h"

namespace {

void ClientSizes(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

// A drawing-like picture: lines and text on white, 4,000 x 3,000, as JPEG bytes.
QByteArray DrawingJpeg() {
  QImage picture(4000, 3000, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 3));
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

void PaintWith(benchmark::State& state, bool with_blueprint) {
  const int width = int(state.range(0));
  const int height = int(state.range(1));
  ResetModel();
  CreateDrawingPalette();
  UpdateLayout(width, height);
  if (with_blueprint) {
    static const auto picture = Decode(DrawingJpeg());
    blueprint.present = 1;
    blueprint.picture = picture;
    // Scaled so that the picture covers the whole panel.
    PlaceBlueprint(&blueprint, picture->width, picture->height, 1.2 * width);
  }
  QImage image(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    QtSurface surface(image);
    PaintView(surface.surface(), ClientRect{0, 0, width, height});
    benchmark::ClobberMemory();
  }
  blueprint = Blueprint{};
}

void BM_PaintWithoutBlueprint(benchmark::State& state) {
  PaintWith(state, false);
}
BENCHMARK(BM_PaintWithoutBlueprint)->Apply(ClientSizes);

void BM_PaintWithBlueprint(benchmark::State& state) {
  PaintWith(state, true);
}
BENCHMARK(BM_PaintWithBlueprint)->Apply(ClientSizes);

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr const char* kLoadPeakOption = "--kvn-load-peak";

// What one load adds to the memory of a process that has nothing else large: measured in a
// fresh process of this program (a forked copy of this one would wait forever on the threads
// Qt converts large pictures with, which a fork leaves behind), once its Qt is started.
double LoadPeakMegabytes(const char* path) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    execl("/proc/self/exe", "bench_qt_blueprint", kLoadPeakOption, path, nullptr);
    _exit(1);
  }
  close(pipe_ends[1]);
  char text[64] = "";
  const ssize_t got = read(pipe_ends[0], text, sizeof text - 1);
  waitpid(child, nullptr, 0);
  close(pipe_ends[0]);
  return got > 0 ? std::atof(text) : -1;
}

// The child's side: loads the picture once and tells what that added.
int MeasureLoadPeak(const char* path) {
  const long start = ResidentKilobytes();
  ReadBlueprintPicture(path);
  std::printf("%f\n", double(PeakKilobytes() - start) / 1024);
  return 0;
}

// Reading the file and decoding it, as Load Blueprint does, and the most memory one load adds.
void BM_LoadJpeg4000x3000(benchmark::State& state) {
  const char* path = "/tmp/kvn-bench-blueprint.jpg";
  double file_megabytes = 0;
  {
    const QByteArray bytes = DrawingJpeg();
    file_megabytes = double(bytes.size()) / 1e6;
    std::FILE* file = std::fopen(path, "wb");
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
    std::fclose(file);
  }
  for (auto _ : state) {
    blueprint = Blueprint{};
    benchmark::DoNotOptimize(ReadBlueprintPicture(path));
  }
  blueprint = Blueprint{};
  state.counters["file_MB"] = file_megabytes;
  state.counters["load_peak_MB"] = LoadPeakMegabytes(path);
  std::remove(path);
}
BENCHMARK(BM_LoadJpeg4000x3000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], kLoadPeakOption) == 0) return MeasureLoadPeak(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
