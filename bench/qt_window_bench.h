// What the benchmarks of the real main window share: the window opened with a client area of an
// exact size, closed again, the wait for the X server to have put a picture on the screen,
// medians of timings, and a main() that starts Qt (offscreen unless QT_QPA_PLATFORM says
// otherwise) around Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QSize>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/document/model_reset.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window.h"

// The main window with a drawing area of width x height, shown and painted. The caller checks
// the size: a window manager may refuse it.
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
  QApplication::processEvents();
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

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
