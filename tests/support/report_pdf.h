// Prints the recorded report into a PDF file through the toolkit's printer, as a
// secretary prints it, for the tests to check the file and for looking at its pages
// (pdftoppm). Header-only.
#pragma once

#include <gtest/gtest.h>

#include <QPageSize>

#include <filesystem>
#include <fstream>
#include <string>

#include "print/engine/print_engine.h"
#include "print/ui/qt_report_printer.h"
#include "support/golden_file.h"

namespace nrx::test {

// The file `name` in the folder of the actual outputs of the goldens, e.g.
// "awards/abc_applications.pdf".
inline std::filesystem::path ActualPdf(const std::string& name) {
  const std::filesystem::path file = GoldenPlaces::FromEnvironment().Actual(name, "");
  std::filesystem::create_directories(file.parent_path());
  return file;
}

inline void PrintRecordedReportToPdf(const std::filesystem::path& pdf) {
  TQtReportPrinter pdfPrinter;
  pdfPrinter.Printer().setPageSize(QPageSize(QPageSize::Letter));
  pdfPrinter.PrintToPdf(pdf.string());
  TPrintEngine& e = PrintEngine();
  e.SetReportPrinter(&pdfPrinter);
  e.SkipPrintDialog = true;
  e.PrnPrintReport();
  e.SetReportPrinter(nullptr);
  std::ifstream in(pdf, std::ios::binary);
  std::string start(4, '\0');
  in.read(start.data(), 4);
  EXPECT_EQ("%PDF", start) << pdf;
}

}  // namespace nrx::test
