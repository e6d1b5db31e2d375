// The print-screen service: a screen's client area captured at once, then sent to the
// printer as a one-page report through the preview, to a picture file or to the
// clipboard.
#pragma once

#include <QDialog>
#include <QImage>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace nrx {

class TfrmPrintScreen final : public QDialog {
  Q_OBJECT

 public:
  TfrmPrintScreen(QWidget* form, std::string title, QImage picture, bool fromPreview,
                  QWidget* parent = nullptr);

  const QImage& Picture() const { return picture_; }
  // Saves the picture as the save dialog would with this filter index (0 BMP ... 6
  // TGA) and name.
  void SaveAs(int format, const std::string& name);

  QLabel* lblInfo;
  QCheckBox* ckPaperSize;
  QCheckBox* ckLandscape;
  QPushButton *btnPrint, *btnSave, *btnCopy, *btnExit, *btnHELP;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void btnPrintClick();
  void btnSaveClick();
  void btnCopyClick();

  QWidget* form_;
  std::string title_;
  QImage picture_;
};

// Captures the form's client area and asks where it goes; modal.
void ShowPrintScreen(QWidget* form, const std::string& title);
// The same for the report preview, without the Printer button.
void ShowPrintScreenForPreview(QWidget* form, const std::string& title);
// The report preview, while it is on screen (the Printer button is then disabled).
void SetPreviewForm(QWidget* preview);

}  // namespace nrx
