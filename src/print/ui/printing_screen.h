// The small window that names the printer and the report while pages print, with one
// button to abort the job. It prints nothing itself: Cancel sets the flag the page
// loops poll, and each poll lets the window's events run.
#pragma once

#include <QDialog>

#include "print/engine/print_ports.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QPrinter;

namespace nrx {

class TfrmPrinting final : public QDialog, public IPrintProgress {
  Q_OBJECT

 public:
  // The printer whose name is the caption and whose state ends the window.
  explicit TfrmPrinting(QPrinter& printer, QWidget* parent = nullptr);

  void Show() override;
  void Hide() override;
  bool CancelPressed() override;

  QGroupBox* GroupBox1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;
  QTimer* Timer1;

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  void BitBtn1Click();
  void Timer1Timer();

  QPrinter& printer_;
  bool cancel_ = false;
};

}  // namespace nrx
