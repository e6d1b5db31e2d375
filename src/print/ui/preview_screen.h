// The report preview: every recorded report is shown here page by page, zoomed, printed
// (all pages, the page on view, or into a PDF file), copied to the clipboard. The form
// is made once at start and kept; each report shows it modally.
#pragma once

#include <QImage>
#include <QRect>

#include "print/engine/print_ports.h"
#include "screens/ui/screen_frame.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace nrx {

class TQtReportPrinter;

class TfrmPreview final : public TScreenForm, public IReportPreview, public IReportLog {
  Q_OBJECT

 public:
  explicit TfrmPreview(TQtReportPrinter& printer, QWidget* parent = nullptr);

  // Shows the recorded report from page 1 and returns the modal result.
  int ShowReportPreview(char flags) override;
  void Clear() override;
  void Add(std::string_view line) override;

  // The page on view and its page area (the frame of the printable part).
  const QImage& PageImage() const { return page_; }
  QRect PageArea() const { return pageArea_; }
  // Prints the report into a PDF file without the print dialog.
  void PrintReportToPdf(const std::string& file);

  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QLabel* lblHints;
  QLabel* lblSuggestion;
  QLineEdit* Edit1;
  QPushButton *btnZoomOut, *btnZoomIn, *btnPageUP, *btnPageDown, *btnPrint, *btnPrintPage, *btnPdf,
      *btnCopy, *btnLabels, *btnCards, *btnCoupons, *btnExport, *btnSendToWeb, *btnLayout,
      *btnReportInfo, *btnHelp, *btnFAQ, *btnDone;
  QGroupBox* pnlReportInfo;
  QListWidget* lstReportInfo;
  QPushButton* btnHideInfo;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Replay();
  void UpdatePreviewCaption();
  void GoToPage(int page);
  void StepPages(int steps);
  void PreviewZoomIn();
  void PreviewZoomOut();
  void PrintAll();
  void PrintThisPage();
  void CopyPreviewPageToClipboard();
  void ShowInfoPanel(bool show);
  void FormActivate();

  TQtReportPrinter& printer_;
  QImage page_;
  QRect pageArea_;
  bool pageStep_ = false;
};

}  // namespace nrx
