// What the main of a benchmark that measures or draws with Qt does: the offscreen
// platform first, then a GUI application for the whole run around the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

inline int RunOffscreenBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
