// A printer for print-engine tests whose jobs are fake pages: each job's device is
// kept with how the job ended, and the print dialog's settings are recorded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/engine/report_printer.h"
#include "support/fake_paint_device.h"

namespace nrx::test {

class FakeReportPrinter final : public IReportPrinter {
 public:
  struct Job {
    std::unique_ptr<FakePaintDevice> Device;
    bool Ended = false, Aborted = false;
  };

  bool HasPrinter() const override { return hasPrinter; }
  void WriteJobsToPdf(const std::string& file, double w, double h) override {
    pdfFile = file;
    pdfWidth = w;
    pdfHeight = h;
    if (!file.empty()) pdfJobs.push_back({file, w, h});
  }
  bool PrintDialog(TPrintDialogSettings& s) override {
    shown = s;
    if (answer) answer(s);
    return !cancelDialog;
  }
  bool PrinterSetupDialog() override {
    ++setupShown;
    return !cancelDialog;
  }
  bool PrinterLandscape() const override { return landscape; }
  void SetPrinterLandscape(bool l) override { landscape = l; }
  bool PrinterMakesCopies() const override { return makesCopies; }
  std::string PrinterName() const override { return "Front Office"; }
  std::vector<std::string> InstalledPrinters() const override { return installed; }
  std::string DefaultPrinter() const override { return defaultPrinter; }
  void SelectPrinter(const std::string& name) override { selected.push_back(name); }
  int PrinterCopies() const override { return 1; }
  IPaintDevice* BeginJob(const std::string&, std::string& error) override {
    if (refuse) {
      error = "The printer \"Front Office\" did not take the job.";
      return nullptr;
    }
    Job job;
    job.Device = std::make_unique<FakePaintDevice>(300);
    job.Device->info.PrintableWidth = job.Device->info.PhysicalWidth = 2550;
    job.Device->info.PrintableHeight = 3150;
    job.Device->info.PhysicalHeight = 3300;
    jobs.push_back(std::move(job));
    return jobs.back().Device.get();
  }
  bool EndJob(bool abort, std::string&) override {
    jobs.back().Ended = !abort;
    jobs.back().Aborted = abort;
    return true;
  }

  std::vector<Job> jobs;
  TPrintDialogSettings shown;
  std::function<void(TPrintDialogSettings&)> answer;
  int setupShown = 0;
  // The PDF file the next jobs write ("" the printer), its page, and each file chosen.
  std::string pdfFile;
  double pdfWidth = 0, pdfHeight = 0;
  struct PdfJob {
    std::string File;
    double Width, Height;
  };
  std::vector<PdfJob> pdfJobs;
  bool hasPrinter = true;
  // The installed printers offered, the default one and each printer selected in turn.
  std::vector<std::string> installed;
  std::string defaultPrinter;
  std::vector<std::string> selected;
  bool cancelDialog = false, landscape = false, makesCopies = false, refuse = false;
};

}  // namespace nrx::test
