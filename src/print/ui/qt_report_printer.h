// Recorded pages on the toolkit's printer: the print dialog (whose PDF choice writes a
// file), a PDF file chosen directly, and one job at a time on the printer.
#pragma once

#include <QPrinter>

#include <memory>
#include <string>

#include "print/engine/report_printer.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

class TQtReportPrinter final : public IReportPrinter {
 public:
  TQtReportPrinter();

  // The next jobs write this PDF file; an empty name goes back to the printer.
  void PrintToPdf(const std::string& file) { WriteJobsToPdf(file, 0, 0); }
  QPrinter& Printer() { return printer_; }

  bool HasPrinter() const override;
  bool PrintDialog(TPrintDialogSettings& settings) override;
  bool PrinterSetupDialog() override;
  bool PrinterLandscape() const override;
  void SetPrinterLandscape(bool landscape) override;
  bool PrinterMakesCopies() const override;
  std::string PrinterName() const override;
  std::vector<std::string> InstalledPrinters() const override;
  std::string DefaultPrinter() const override;
  void SelectPrinter(const std::string& name) override;
  int PrinterCopies() const override;
  void WriteJobsToPdf(const std::string& file, double widthInches, double heightInches) override;
  void UseReportPaper(double widthIn, double heightIn) override;
  IPaintDevice* BeginJob(const std::string& title, std::string& error) override;
  bool EndJob(bool abort, std::string& error) override;

 private:
  std::string Target() const;
  // Puts the PDF file name back after a job; with `keep` the job's file takes the
  // target's place. True when it did.
  bool RestorePdfTarget(bool keep);

  QPrinter printer_;
  std::unique_ptr<TQtPaintDevice> device_;
  // A PDF job writes beside its file and takes its place only when it ends well, so a
  // dropped or failed job leaves the file that was there.
  QString pdfTarget_;
  // The printer's page while PDF jobs take a page size of their own.
  std::unique_ptr<QPageLayout> keptLayout_;
};

}  // namespace nrx
