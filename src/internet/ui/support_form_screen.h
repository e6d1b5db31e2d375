// "Ask Orv": the help page's form for a question to technical support. It collects the
// user's names, customer number, e-mail address and answers to a questionnaire, can
// attach the open league (zipped on the spot) or any file, and mails everything to
// support with a description of the computer; it also shows the installed version and
// the one on the web.
#pragma once

#include <string>

#include "internet/internet_settings.h"
#include "internet/support_mail.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace nrx {

class TfrmCustForm2002A : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmCustForm2002A(QWidget* parent = nullptr);

  // The confirmation notice to the user's own address; true when it went out.
  bool ValidateEmail();
  // One mail, to support or the user's copy; the transfer's answer.
  std::string MakeEmail(bool toSupport);
  // Fills the fields from the settings and the names kept.
  void FillUser();
  void SetMode(int mode) { mode_ = mode; }

  QLineEdit *txtEmail, *txtFirstName, *txtLastName, *txtCustomer;
  QPlainTextEdit* meCustomer;
  QLineEdit* cleattachFile;
  QPushButton *sbSendLeague, *sbSendFile;
  QCheckBox *cbSendFile, *cbCCME, *cbSendComputer;
  QPushButton* btnSendEmail;
  QLabel *lblCurrentVersion, *lblWebVersion;
  QPushButton* btnCheck;
  QPushButton *btnWebsite, *btnForums, *btnChat;
  QPushButton *btnSettings, *btnPrintScreen, *btnDone, *btnHelp, *btnFAQ;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Send();
  void SetWorking(bool working);
  // False when the user keeps the names given so far and adds nothing.
  bool MayAttach();
  void AddAttachment(const std::string& path);
  void AttachLeague();
  void FetchWebVersion();
  TSupportRequest Request() const;

  TOrvWEBINFO info_;
  std::vector<std::string> computer_;
  std::vector<std::string> fonts_;
  int mode_ = 0;
  bool webVersionShown_ = false;
};

// Asks the message-board questions, then opens the form (once) without waiting.
void ShowSupportForm(int mode);

}  // namespace nrx
