// What the main of a benchmark that measures or draws with Qt does: the offscreen
// platform first, then a GUI application for the whole run around the benchmarks (a
// QApplication for a benchmark that shows widgets).
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

template <class App = QGuiApplication>
int RunOffscreenBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
