#include "print/ui/qt_report_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace nrx {

TQtReportPrinter::TQtReportPrinter() : printer_(QPrinter::HighResolution) {
  if (!HasPrinter()) printer_.setOutputFormat(QPrinter::PdfFormat);
}

void TQtReportPrinter::WriteJobsToPdf(const std::string& file, double widthInches,
                                      double heightInches) {
  if (keptLayout_) {
    printer_.setPageLayout(*keptLayout_);
    keptLayout_.reset();
  }
  if (file.empty()) {
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(HasPrinter() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    return;
  }
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(QString::fromStdString(file));
  if (widthInches > 0 && heightInches > 0) {
    // A sheet of labels is printed on its own paper, so nothing is scaled to fit.
    keptLayout_ = std::make_unique<QPageLayout>(printer_.pageLayout());
    printer_.setPageLayout(
        QPageLayout(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch),
                    QPageLayout::Portrait, QMarginsF()));
  }
}

bool TQtReportPrinter::HasPrinter() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool TQtReportPrinter::PrintDialog(TPrintDialogSettings& s) {
  QPrintDialog dialog(&printer_);
  dialog.setMinMax(s.MinPage, s.MaxPage);
  dialog.setFromTo(s.FromPage, s.ToPage);
  printer_.setCopyCount(s.Copies);
  QAbstractPrintDialog::PrintDialogOptions options;
  if (s.PageNumbersEnabled) options |= QAbstractPrintDialog::PrintPageRange;
  dialog.setOptions(options);
  dialog.setPrintRange(s.RangeIsPages ? QAbstractPrintDialog::PageRange
                                      : QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted) return false;
  s.RangeIsPages = dialog.printRange() == QAbstractPrintDialog::PageRange;
  s.FromPage = dialog.fromPage();
  s.ToPage = dialog.toPage();
  s.Copies = printer_.copyCount();
  s.Landscape = PrinterLandscape();
  return true;
}

bool TQtReportPrinter::PrinterSetupDialog() {
  // The print dialog without page choices: it picks the printer, and its properties
  // the paper and orientation, as a printer setup does.
  QPrintDialog dialog(&printer_);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
  return dialog.exec() == QDialog::Accepted;
}

bool TQtReportPrinter::PrinterLandscape() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape;
}

void TQtReportPrinter::SetPrinterLandscape(bool landscape) {
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool TQtReportPrinter::PrinterMakesCopies() const {
  return printer_.outputFormat() == QPrinter::NativeFormat && printer_.supportsMultipleCopies();
}

std::string TQtReportPrinter::PrinterName() const {
  return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName().toStdString()
                                                        : printer_.printerName().toStdString();
}

std::vector<std::string> TQtReportPrinter::InstalledPrinters() const {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  return names;
}

std::string TQtReportPrinter::DefaultPrinter() const {
  return QPrinterInfo::defaultPrinterName().toStdString();
}

void TQtReportPrinter::SelectPrinter(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  if (name.empty() || !QPrinterInfo::availablePrinterNames().contains(wanted)) return;
  printer_.setOutputFormat(QPrinter::NativeFormat);
  printer_.setPrinterName(wanted);
}

int TQtReportPrinter::PrinterCopies() const {
  return printer_.copyCount();
}

std::string TQtReportPrinter::Target() const {
  return printer_.outputFormat() == QPrinter::PdfFormat
             ? "the PDF file \"" + printer_.outputFileName().toStdString() + "\""
             : "the printer \"" + printer_.printerName().toStdString() + "\"";
}

void TQtReportPrinter::UseReportPaper(double widthIn, double heightIn) {
  if (printer_.outputFormat() != QPrinter::PdfFormat || widthIn <= 0 || heightIn <= 0) return;
  // Named sizes (letter, A4, legal) keep their names; a landscape report turns the page.
  const QPageSize size(QSizeF(std::min(widthIn, heightIn), std::max(widthIn, heightIn)),
                       QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
  printer_.setPageSize(size);
  printer_.setPageOrientation(widthIn > heightIn ? QPageLayout::Landscape : QPageLayout::Portrait);
}

IPaintDevice* TQtReportPrinter::BeginJob(const std::string& title, std::string& error) {
  device_.reset();
  if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
    error = "There is no printer and no PDF file to print this report into.";
    return nullptr;
  }
  printer_.setDocName(QString::fromStdString(title));
  pdfTarget_.clear();
  if (printer_.outputFormat() == QPrinter::PdfFormat) {
    pdfTarget_ = printer_.outputFileName();
    const QFileInfo target(pdfTarget_);
    const QString part = target.dir().filePath("." + target.fileName() + ".part.pdf");
    QFile::remove(part);
    printer_.setOutputFileName(part);
  }
  device_ = PaintOnPrinter(printer_);
  if (!device_) {
    RestorePdfTarget(false);
    error = "Unable to print on " + Target() + ".";
    return nullptr;
  }
  return device_.get();
}

bool TQtReportPrinter::RestorePdfTarget(bool keep) {
  if (pdfTarget_.isEmpty()) return true;
  const QString part = printer_.outputFileName();
  printer_.setOutputFileName(pdfTarget_);
  pdfTarget_.clear();
  bool placed = false;
  if (keep && QFileInfo(part).size() > 0) {
    std::error_code ec;
    std::filesystem::rename(part.toStdString(), printer_.outputFileName().toStdString(), ec);
    placed = !ec;
  }
  if (!placed) QFile::remove(part);
  return placed;
}

bool TQtReportPrinter::EndJob(bool abort, std::string& error) {
  if (!device_) return true;
  if (abort) printer_.abort();
  device_.reset();
  if (abort) {
    // A dropped job leaves no half-written file behind, and the file that was there.
    RestorePdfTarget(false);
    return true;
  }
  const bool failed = printer_.printerState() == QPrinter::Error;
  if (!RestorePdfTarget(!failed) || failed) {
    error = "Unable to print on " + Target() + ".";
    return false;
  }
  return true;
}

}  // namespace nrx
