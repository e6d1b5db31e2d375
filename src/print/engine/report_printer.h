// What printing recorded pages asks of the toolkit: the print dialog with its page
// range and copies, the printer's orientation and copy capability, and one print job
// at a time on a device the pages are replayed onto.
#pragma once

#include <string>
#include <vector>

#include "print/engine/paint_device.h"

namespace nrx {

// The print dialog's choices, given in and read back.
struct TPrintDialogSettings {
  int MinPage = 0, MaxPage = 0;
  int FromPage = 0, ToPage = 0;
  int Copies = 1;
  // Page numbers may be chosen (a report of more than one page).
  bool PageNumbersEnabled = false;
  // The range is the given pages, else all pages.
  bool RangeIsPages = false;
  bool Landscape = false;
};

class IReportPrinter {
 public:
  virtual ~IReportPrinter() = default;
  // A printer is installed on this computer (a PDF file can be written without one).
  virtual bool HasPrinter() const = 0;
  // False when the user cancelled the dialog.
  virtual bool PrintDialog(TPrintDialogSettings& settings) = 0;
  // The printer setup dialog (printer, paper, orientation); false when cancelled.
  virtual bool PrinterSetupDialog() = 0;
  virtual bool PrinterLandscape() const = 0;
  virtual void SetPrinterLandscape(bool landscape) = 0;
  // The printer makes the copies itself.
  virtual bool PrinterMakesCopies() const = 0;
  virtual std::string PrinterName() const = 0;
  // The installed printers' names, and the system's default one ("" when none).
  virtual std::vector<std::string> InstalledPrinters() const { return {}; }
  virtual std::string DefaultPrinter() const { return {}; }
  // The next jobs go to the installed printer of this name; an unknown name keeps the
  // printer in use.
  virtual void SelectPrinter(const std::string& /*name*/) {}
  virtual int PrinterCopies() const = 0;
  // The next jobs write this PDF file on pages of the given size in inches (0 by 0: the
  // printer's paper); an empty name goes back to the printer and its paper.
  virtual void WriteJobsToPdf(const std::string& file, double widthInches, double heightInches) = 0;
  // The paper of the report about to be printed, in inches: a file takes it as its page
  // size, so nothing is scaled; a printer keeps the paper of its own setup.
  virtual void UseReportPaper(double /*widthIn*/, double /*heightIn*/) {}
  // Starts a job; the device to replay the pages on, or null with a message naming the
  // printer or the file in `error`.
  virtual IPaintDevice* BeginJob(const std::string& title, std::string& error) = 0;
  // Ends the job (or drops it); false with a message naming the printer or the file.
  virtual bool EndJob(bool abort, std::string& error) = 0;
};

}  // namespace nrx
