// The preview's Layout, Export and label buttons belong to the report that is shown, which
// lives above the print library; the preview reaches it through this port, installed
// once by the program (and by tests that press those buttons).
#pragma once

namespace nrx {

class PreviewCommandsPort {
 public:
  virtual ~PreviewCommandsPort() = default;
  // The Layout button: non-zero closes the preview with that result; 200 plus a style
  // number asks the report to run again.
  virtual int ChangeReportLayout() = 0;
  // The Export button: the preview's result.
  virtual int ExportPreviewText(int report) = 0;
  // The Labels (0), Cards (1) and Coupons (2) buttons; the preview stays open.
  virtual void PrintLabelsFromPreview(int kind) = 0;
  // The Web button: the report's pages as pictures, kept or sent to the league's site.
  virtual void SendReportToWeb() = 0;
};

// nullptr uninstalls; a button pressed with nothing installed throws std::logic_error.
void InstallPreviewCommands(PreviewCommandsPort* port);
PreviewCommandsPort& PreviewCommands();

}  // namespace nrx
