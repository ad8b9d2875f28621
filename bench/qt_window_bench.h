// What the benchmarks of the real main window share: the window opened with a client area of an
// exact size, closed again, the wait for the X server to have put a picture on the screen,
// medians of timings, and a main() that starts Qt (offscreen unless QT_QPA_PLATFORM says
// otherwise, at the device scale --device_scale gives) around Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/document/model_reset.h"
#include "bench/device_scale_flag.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "render/renderer.h"

// Events handled until the window system has exposed the widget's window (for two seconds at
// most): before that a repaint paints nothing, and would be timed as a skipped paint.
inline void WaitForExposed(QWidget* widget) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  QWindow* window = widget->window()->windowHandle();
  while ((!window || !window->isExposed()) && std::chrono::steady_clock::now() < until) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    window = widget->window()->windowHandle();
  }
  QApplication::processEvents();
}

// The main window with a drawing area of width x height, shown, exposed and painted. The caller
// checks the size: a window manager may refuse it.
inline QtDrawingArea* OpenSizedMainWindow(int width, int height) {
  ResetModel();
  CreateMainWindow();
  PlatformShowMainWindow();
  QtMainWindow* window = QtCurrentMainWindow();
  for (int attempt = 0; attempt < 5; ++attempt) {
    QApplication::processEvents();
    const QSize missing = QSize(width, height) - window->drawing_area()->size();
    if (missing.isNull()) break;
    window->resize(window->size() + missing);
  }
  WaitForExposed(window);
  return window->drawing_area();
}

inline void CloseMainWindow() {
  delete QtCurrentMainWindow();
  QApplication::processEvents();
}

// Under xcb, a repaint returns once its picture is sent to the X server; the user sees it only
// once the server has copied it to the window. One request answered (a round trip) comes after
// everything sent before it, that copy too. Returns whether there was a server to wait for.
inline bool WaitForDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return true;
}

inline double Microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// One action on the real window timed in the same loop as a whole PaintView of a client area of
// the same size into a plain image at the windows' device scale, so that both see the same load
// of the machine: each
// iteration's action until it returned, until the X server has shown it (a round trip; the
// same as returned offscreen), and the paint. The iteration's time is the shown one.
struct BesidePaintTimes {
  std::vector<double> returned, shown, paint;
  bool on_display = false;
};

template <typename Action>
BesidePaintTimes TimeBesidePaintView(benchmark::State& state, int width, int height,
                                     Action action) {
  BesidePaintTimes t;
  QImage plain = DevicePictureFor(width, height);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto acted = std::chrono::steady_clock::now();
    t.on_display = WaitForDisplay();
    const auto on_screen = std::chrono::steady_clock::now();
    PaintViewAtDeviceScale(plain, width, height);
    benchmark::DoNotOptimize(plain.constBits());
    const auto painted = std::chrono::steady_clock::now();
    t.returned.push_back(Microseconds(acted - start));
    t.shown.push_back(Microseconds(on_screen - start));
    t.paint.push_back(Microseconds(painted - on_screen));
    state.SetIterationTime(Microseconds(on_screen - start) / 1e6);
  }
  return t;
}

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (TakeDeviceScaleFlag(&argc, argv)) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(BenchDeviceScale()));
  }
  QApplication app(argc, argv);
  // The windows' own scale, whatever gave it (the flag, QT_SCALE_FACTOR, Xft.dpi).
  BenchDeviceScale() = DeviceScale(qApp->devicePixelRatio());
  NameDeviceScale();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
