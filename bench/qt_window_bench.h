// What the benchmarks of the real main window share: the window opened with a client area of an
// exact size, closed again, and a main() that starts Qt (offscreen unless QT_QPA_PLATFORM says
// otherwise) around Google Benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSize>

#include "app/model_reset.h"
#include "app/platform.h"
#include "app/startup.h"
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

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
