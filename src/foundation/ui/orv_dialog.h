// The message dialog's form: a caption line and icon by kind, the message, the buttons
// the flag word chooses, and an optional countdown that answers by itself.
#pragma once

#include <QDialog>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/dialog_layout.h"
#include "foundation/message_dialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace nrx {

class TfrmOrvDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmOrvDialog(QWidget* parent = nullptr);
  ~TfrmOrvDialog() override;

  // Fills the form for one request and starts its timer when it needs one; the form can
  // then be shown or run.
  void Setup(const TDialogRequest& request);

  int IconNumber() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  bool HandleKey(QKeyEvent* event);
  void ButtonClicked(DialogSlot slot);
  void OpenHelp();
  void OpenLog();
  void TimerTick();
  void CountdownClicked();
  void ShowIcon(int number);
  std::int64_t NowMs() const;

  QLabel* lblCaption_;
  QLabel* dlgIcon_;
  QLabel* Label1_;
  QLabel* Label2_;
  QLabel* Label3_;
  QTimer* Timer1_;
  std::array<QPushButton*, 6> buttons_{};  // by DialogSlot

  std::vector<TDialogButton> chosen_;
  std::unique_ptr<TDialogCountdown> countdown_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::string helpTopic_;
  int helpTag_ = -1;  // > 0: a topic was given
  std::string logFile_;
};

// Runs one request modally and returns its result. One dialog at a time: a request made
// while another dialog is open waits, keeping the screens alive, until that one closes.
int ShowOrvDialog(const TDialogRequest& request);

// The picture of an icon number, drawn at the given size in pixels.
QPixmap DialogIconPixmap(int number, int size);

}  // namespace nrx
