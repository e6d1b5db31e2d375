// Mass e-mailing: one message to the ticked bowlers of the open league (every bowler,
// the captains, or the captains and officers), blind-copied so that none sees another's
// address, and mailing labels or coupons for the same set. Each entry shows what was
// done for it since the list was filled; the status table counts it.
#pragma once

#include "internet/internet_settings.h"
#include "internet/mass_email.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace nrx {

class TfrmEmailList2002A : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmEmailList2002A(QWidget* parent = nullptr);

  // Clears every entry's done marks and the counts, and scrolls to the top.
  void Reselect();
  const TMassEmailList& List() const { return list_; }
  // The done mark drawn at the right end of entry `row`: kSpamEmailed, kSpamLabelled or 0.
  std::uint8_t DoneMarkShown(int row) const;

  QComboBox* cbSendTo;
  QListWidget* lstemail;
  QPushButton *btnReselect, *btnAll, *btnNone, *btnInverse;
  QLineEdit* cleReplyTo;
  QLineEdit* cleSubject;
  QPlainTextEdit* meBitch;
  QCheckBox* swSendFile;
  QLabel* lblAttach;
  QLineEdit* cleAttachFile;
  QPushButton* ldbAttach;
  QTableWidget* lstStatus;
  QPushButton *btnSetup, *btnPrintScreen, *btnDone, *btnLabels, *btnSend, *btnCoupons, *btnHelp,
      *btnFAQ;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Refill();
  // The list's texts and ticks and the status table from the entries.
  void ShowEntries();
  void ShowCounts();
  void TakeTicks();
  void SetWorking(bool working);
  void SendEmail();
  void PrintLabels(int mode);
  void SelectFiles();
  void SwitchAttach();
  bool AskForSettings(const char* question);

  TOrvWEBINFO info_;
  TMassEmailList list_;
  QWidget* pnlTop;
  QWidget* pnlMessage;
  QWidget* pnlBar;
  bool filling_ = false;
};

// Opens the screen (once) without waiting and brings it to the front.
void ShowEmailList();
// The same screen for a screen that waits for it (the address book), which a screen
// left open behind would outlive: shown until closed.
void RunEmailList();

}  // namespace nrx
