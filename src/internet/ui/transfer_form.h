// The transfer window: one for the whole run, hidden between jobs. A job shows it with
// its heading and title; the window lights the four stages as the job's steps go by,
// keeps the details log, and takes Cancel while the transfer runs.
#pragma once

#include <QDialog>

#include "internet/transfer_window.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace nrx {

class TFrmInternet2002A : public QDialog, public TransferWindowPort, public TTransferView {
  Q_OBJECT

 public:
  explicit TFrmInternet2002A(QWidget* parent = nullptr);

  // The window's part of the jobs (transfer_window.h).
  TTransferView* Show(std::string_view header, std::string_view process) override;
  void Hide() override;

  void SetAction(std::string_view text) override;
  void Log(std::string_view line) override;
  void SetProgress(int percent) override;
  // Keeps the window alive: handles what the user did since the last look.
  bool CancelRequested() override;
  bool DetailsShown() override;

  // The stage lit last, 0 to 4.
  int Stage() const { return stage_; }

 private:
  void LightStage(int stage);
  void AskCancel();
  void ToggleDetails();

  QLabel* lblHeader;
  QLabel* lblProcess;
  QLabel* stages_[4];
  QLabel* lblaction;
  QProgressBar* Progress;
  QWidget* Panel2;
  QPlainTextEdit* Memo_Details;
  QPushButton* btnCancel;
  QPushButton* btnDetails;
  int stage_ = 0;
  bool cancel_ = false;
};

}  // namespace nrx
