// The device scale the Qt benchmarks run at: --device_scale=S on the command line (1 to 4; 1
// when not given), taken out before Google Benchmark reads the rest, and named in the run's
// context. The benchmarks keep their client areas in logical pixels: at S their pictures hold S
// times as many device pixels each way, painted by render/device_scale.h's rule, as on a
// screen at S x 100 %. The window benchmarks open their windows under QT_SCALE_FACTOR=S and
// take the scale their screen then has. (BM_PaintViewBesideFill names its scale among its
// arguments, and a picture of device pixels: the flag leaves it as it is.)
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qt/qt_surface.h"
#include "render/device_scale.h"
#include "render/renderer.h"

inline double& BenchDeviceScale() {
  static double scale = 1.0;
  return scale;
}

// True when the flag was given.
inline bool TakeDeviceScaleFlag(int* argc, char** argv) {
  constexpr char kFlag[] = "--device_scale=";
  bool given = false;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
      BenchDeviceScale() = DeviceScale(std::atof(argv[i] + sizeof kFlag - 1));
      given = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  argv[kept] = nullptr;
  return given;
}

inline void NameDeviceScale() {
  benchmark::AddCustomContext("device_scale", std::to_string(BenchDeviceScale()));
}

// The picture of a client area of width x height logical pixels, in device pixels.
inline QImage DevicePictureFor(int width, int height) {
  const double scale = BenchDeviceScale();
  return QImage(DeviceLength(width, scale), DeviceLength(height, scale), QImage::Format_RGB32);
}

// PaintView of that client area into its picture, as the window paints it.
inline void PaintViewAtDeviceScale(QImage& picture, int width, int height) {
  QtSurface surface(picture, BenchDeviceScale());
  PaintView(surface.surface(), ClientRect{0, 0, width, height}, BenchDeviceScale());
}
