// The wait window and the progress window, and the ports that show them.
#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>

#include "foundation/wait_window.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace nrx {

class TfrmWaiting : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmWaiting(QWidget* parent = nullptr);

  void ApplyLook(const TWaitingLook& look);
  // Whether the label shows its blink colour at the moment.
  bool BlinkOn() const { return blinkOn_; }

 public slots:
  void reject() override;  // Esc or closing the window hides it as the routines do

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintLabel();

  QLabel* pnlWaiting;
  QLabel* lblMessage;
  QTimer* blinkTimer_;
  TWaitingLook look_;
  bool blinkOn_ = false;
};

// Shows the one wait window, created with the port and kept for the program's run.
class QtWaitWindow final : public WaitWindowPort {
 public:
  // closingSound: the wave file played when the window closes; empty for none.
  explicit QtWaitWindow(std::filesystem::path closingSound = {});
  ~QtWaitWindow() override;

  void Show(const TWaitingLook& look) override;
  void Hide(const TWaitingLook& look) override;
  void ProcessMessages() override;
  void PlayClosingSound() override;

  TfrmWaiting* Form() const { return form_.get(); }

 private:
  void RestoreCursor();

  std::unique_ptr<TfrmWaiting> form_;
  std::filesystem::path closingSound_;
  bool cursorSet_ = false;
};

class TfrmStatus : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmStatus(QWidget* parent = nullptr);

  void Apply(const TStatusWindow& window);

 public slots:
  void reject() override;  // Esc is the Cancel button; the caller closes the window

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QFrame* Bevel1;
  QLabel* Label1;
  QLabel* lblMsg1;
  QLabel* lblMsg2;
  QProgressBar* Gauge1;
  QPushButton* btnCancel;
};

// Creates a progress window for each open call and frees it at the close call.
class QtStatusWindow final : public StatusWindowPort {
 public:
  QtStatusWindow();
  ~QtStatusWindow() override;

  void Open(const TStatusWindow& window) override;
  void Refresh(const TStatusWindow& window) override;
  void Close() override;

  TfrmStatus* Form() const { return form_.get(); }

 private:
  std::unique_ptr<TfrmStatus> form_;
};

}  // namespace nrx
