// "Internet Setup": the league site's upload account (host, path, login, password,
// passive mode), an FTP firewall to log on through, and the e-mail fields kept for the
// user. Edits go to the run's record at once; Exit stores them, "Exit without saving
// changes" puts back what the screen opened with.
#pragma once

#include "internet/internet_setup.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace nrx {

class TfrmInternetSetup : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmInternetSetup(QWidget* parent = nullptr);

  QGroupBox* grpEmail;
  QGroupBox* grpUpload;
  QGroupBox* grpFirewall;
  QLineEdit* edReplyto;
  QLineEdit* edSMTP;
  QLineEdit* edPOP3;
  QLineEdit* edEmailName;
  QLineEdit* edEmailPassword;
  QLineEdit* edURL;
  QLineEdit* edPath;
  QLineEdit* edUserName;
  QLineEdit* edPassword;
  QCheckBox* cbPassive;
  QCheckBox* cbPlainLogin;
  QCheckBox* cbProxy;
  QLineEdit* edProxyName;
  QLineEdit* edProxyUser;
  QSpinBox* edPort;
  QLineEdit* edProxyPassword;
  QComboBox* cmProxyType;
  QPlainTextEdit* meNote;
  QPushButton* btnAOL;
  QWidget* pnlAOL;
  QPushButton* btnDoneset;
  QWidget* pnlBar;
  QPushButton* btndone;
  QPushButton* btnF2;
  QPushButton* BtnPrintScreen;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void cbProxyClick();
  void ShowSuggestions(bool on);
  void ExitSaving();

  TInternetSetup opened_;
  QList<QWidget*> firewallLabels_;
};

// Opens "Internet Setup" on the stored settings, modally.
void ShowInternetSetup(QWidget* parent = nullptr);

}  // namespace nrx
