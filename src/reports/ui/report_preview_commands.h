// The preview's Layout, Export and label buttons for the league reports: the layout step of
// the general reports screen, or another style for a standing-sheet section.
#pragma once

#include <functional>
#include <utility>

#include "print/preview/preview_commands.h"

namespace nrx {

// The Layout button for the running report (its number and kind are the list reports').
int ChangeReportLayout();
// The Export button; 1.
int ExportPreviewText(int report);

class TReportPreviewCommands final : public PreviewCommandsPort {
 public:
  // `sendToWeb` opens the report page upload, which lives above the reports.
  explicit TReportPreviewCommands(std::function<void()> sendToWeb = {})
      : sendToWeb_(std::move(sendToWeb)) {
    InstallPreviewCommands(this);
  }
  ~TReportPreviewCommands() override { InstallPreviewCommands(nullptr); }
  TReportPreviewCommands(const TReportPreviewCommands&) = delete;
  TReportPreviewCommands& operator=(const TReportPreviewCommands&) = delete;

  int ChangeReportLayout() override { return nrx::ChangeReportLayout(); }
  int ExportPreviewText(int report) override { return nrx::ExportPreviewText(report); }
  void PrintLabelsFromPreview(int kind) override;
  void SendReportToWeb() override {
    if (sendToWeb_) sendToWeb_();
  }

 private:
  std::function<void()> sendToWeb_;
};

}  // namespace nrx
