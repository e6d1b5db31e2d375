// The internet settings dialog: the user's e-mail account and the proxy and firewall
// settings every internet feature uses. It edits its own copy of the settings; only OK
// writes them (passwords to the owner-only credentials file), any other way out
// discards the changes.
#pragma once

#include "internet/internet_settings.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace nrx {

class TClockPane;

class TFrmNetStuff2002a : public TScreenForm {
  Q_OBJECT

 public:
  explicit TFrmNetStuff2002a(QWidget* parent = nullptr);

  // The settings as the dialog holds them (for its tests).
  const TOrvWEBINFO& Settings() const { return info_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Fill();
  // Copies the controls into the settings (nothing is written to disk here); a bad
  // e-mail address is left out.
  void SaveChanges();
  void EmailExit();
  void PortExit(QLineEdit* port, const char* defaultText);
  void Done();
  void LookUpWebHost();

  TOrvWEBINFO info_;
  bool loading_ = false;

  QLineEdit* edName;
  QLineEdit* edEmail;
  QLineEdit* edSMTP;
  QLineEdit* edPOP;
  QLineEdit* edLogin;
  QLineEdit* edPassword;
  QCheckBox* cbAuthenticate;
  QCheckBox* cbPlainLogin;
  QCheckBox* cbEmailProxy;
  QComboBox* cbSMTPAuth;
  QCheckBox* cbConnectProxy;
  QLineEdit* edHTTPProxSvr;
  QLineEdit* edHTTPPort;
  QLineEdit* edFTPProxysvr;
  QLineEdit* edFTPPort;
  QCheckBox* cbftppassive;
  QCheckBox* cbftpplain;
  QLineEdit* edsmtpport;
  QLineEdit* edpopport;
  QPushButton* btnDone;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnPrintScreen;
  QPushButton* btnConvertIP;
  TClockPane* pnlClock;
};

// Shows the dialog modally.
void ShowInternetSettings();

}  // namespace nrx
