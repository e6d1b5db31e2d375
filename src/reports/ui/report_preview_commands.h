// The preview's Layout, Export and label buttons for the league reports: the layout step of
// the general reports screen, or another style for a standing-sheet section.
#pragma once

#include "print/preview/preview_commands.h"

namespace nrx {

// The Layout button for the running report (its number and kind are the list reports').
int ChangeReportLayout();
// The Export button without the data export dialog: 1, closing the preview.
int ExportPreviewText(int report);

// The program adds the data export dialog and the report page upload, which sit above
// the reports, by overriding the Export and Web buttons.
class TReportPreviewCommands : public PreviewCommandsPort {
 public:
  TReportPreviewCommands() { InstallPreviewCommands(this); }
  ~TReportPreviewCommands() override { InstallPreviewCommands(nullptr); }
  TReportPreviewCommands(const TReportPreviewCommands&) = delete;
  TReportPreviewCommands& operator=(const TReportPreviewCommands&) = delete;

  int ChangeReportLayout() override { return nrx::ChangeReportLayout(); }
  int ExportPreviewText(int report) override { return nrx::ExportPreviewText(report); }
  void PrintLabelsFromPreview(int kind) override;
  // The reports alone upload nothing.
  void SendReportToWeb() override {}
};

}  // namespace nrx
