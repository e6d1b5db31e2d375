#include "internet/ui/internet_settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "internet/email_address.h"
#include "internet/host_lookup.h"
#include "internet/internet_endpoints.h"
#include "internet/mail_sending.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr const char* kMethods[] = {"DEFAULT", "NONE", "LOGIN", "PLAIN", "CRAM-MD5", "NTLM"};

QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength, const char* hint) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edit->setStatusTip(QString::fromLatin1(hint));
  return edit;
}

QLineEdit* MakePortEdit(QWidget* parent, const char* name, const char* hint) {
  QLineEdit* edit = MakeEdit(parent, name, 5, hint);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
  edit->setMaximumWidth(80);
  return edit;
}

std::uint16_t PortOf(const QLineEdit* edit, std::uint16_t defaultPort) {
  bool ok = false;
  const int port = edit->text().toInt(&ok);
  return ok && port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : defaultPort;
}

std::string Cut(const QLineEdit* edit, std::size_t length) {
  return FromQString(edit->text()).substr(0, length);
}

// A field with its caption and, under it, the small note.
QWidget* Captioned(QWidget* parent, const char* caption, const char* note) {
  auto* box = new QWidget(parent);
  auto* lines = new QVBoxLayout(box);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(0);
  lines->addWidget(new QLabel(QString::fromLatin1(caption), box));
  auto* small = new QLabel(QString::fromLatin1(note), box);
  QFont f = small->font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  small->setFont(f);
  lines->addWidget(small);
  return box;
}

}  // namespace

TFrmNetStuff2002a::TFrmNetStuff2002a(QWidget* parent) : TScreenForm(parent, "Internet_Settings") {
  setObjectName(QStringLiteral("FrmNetStuff2002a"));
  setWindowTitle(QStringLiteral("Internet Settings"));

  // E-mail.
  auto* mail = new QWidget(this);
  edName = MakeEdit(mail, "edName", 50, "Your name as the receivers of your e-mail see it");
  edEmail = MakeEdit(mail, "edEmail", 100, "Your return e-mail address");
  edSMTP = MakeEdit(mail, "edSMTP", 100, "The server your e-mail is sent through");
  edPOP = MakeEdit(mail, "edPOP", 100, "The server your e-mail is received from");
  edLogin = MakeEdit(mail, "edLogin", 30, "Your e-mail account's login name");
  edPassword = MakeEdit(mail, "edPassword", 20, "Your e-mail account's password");
  edPassword->setEchoMode(QLineEdit::Password);
  cbAuthenticate = MakeCheckBox(mail, "cbAuthenticate", "POP-Before-SMTP",
                                "Check this if your e-mail server require authentication before "
                                "sending e-mail.");
  cbEmailProxy = MakeCheckBox(mail, "cbEmailProxy", "Use Proxy Settings",
                              "Check this if you are connected to a proxy. Settings are found "
                              "in the Proxy Settings tab.");
  cbPlainLogin = MakeCheckBox(mail, "cbPlainLogin", kPlainLoginCaption,
                              "Only for a mail server that offers no encryption: your password "
                              "then travels unencrypted.");
  cbSMTPAuth = new QComboBox(mail);
  cbSMTPAuth->setObjectName(QStringLiteral("cbSMTPAuth"));
  for (const char* m : kMethods) cbSMTPAuth->addItem(QString::fromLatin1(m));
  cbSMTPAuth->setStatusTip(QStringLiteral("The authentication method of your mail server"));

  auto* mailGroup = new QGroupBox(QStringLiteral("E-Mail Settings "), mail);
  auto* mailForm = new QFormLayout(mailGroup);
  mailForm->addRow(QStringLiteral("Name:"), edName);
  mailForm->addRow(QStringLiteral("E-mail Address:"), edEmail);
  auto* serverGroup = new QGroupBox(QStringLiteral(" Server Settings "), mail);
  auto* serverForm = new QFormLayout(serverGroup);
  serverForm->addRow(Captioned(serverGroup, "SMTP Server:", "(Outgoing mail)"), edSMTP);
  serverForm->addRow(Captioned(serverGroup, "POP Server:", "(Incoming mail)"), edPOP);
  serverForm->addRow(QStringLiteral("Login:"), edLogin);
  serverForm->addRow(QStringLiteral("Password:"), edPassword);
  serverForm->addRow(cbAuthenticate);
  serverForm->addRow(new QLabel(QStringLiteral("Check this if your e-mail server require "
                                               "authentication before sending e-mail."),
                                serverGroup));
  serverForm->addRow(cbEmailProxy);
  serverForm->addRow(new QLabel(QStringLiteral("Check this if you are connected to a proxy. "
                                               "Settings are found in the Proxy Settings tab."),
                                serverGroup));
  serverForm->addRow(QStringLiteral("SMTP Authentication:"), cbSMTPAuth);
  serverForm->addRow(new QLabel(QStringLiteral("Select which authentication method used for "
                                               "your mail server. \nThis should normally be set "
                                               "to DEFAULT."),
                                serverGroup));
  serverForm->addRow(cbPlainLogin);
  serverForm->addRow(new QLabel(QStringLiteral("Ticked, your password travels UNENCRYPTED to a "
                                               "mail server that offers no encryption; anyone "
                                               "on the way can read it. \nLeft clear, the "
                                               "password is sent only over an encrypted "
                                               "connection."),
                                serverGroup));
  auto* mailPage = new QVBoxLayout(mail);
  mailPage->addWidget(mailGroup);
  mailPage->addWidget(serverGroup);
  mailPage->addStretch();

  // Proxy and firewall.
  auto* proxy = new QWidget(this);
  cbConnectProxy =
      MakeCheckBox(proxy, "cbConnectProxy", "Internet Connection via Proxy Server/Firewall",
                   "Connect to the internet through the proxy server below");
  edHTTPProxSvr = MakeEdit(proxy, "edHTTPProxSvr", 100,
                           "The IP address or computer name of the proxy/firewall for the web");
  edHTTPPort = MakePortEdit(proxy, "edHTTPPort", "The proxy's HTTP port");
  edFTPProxysvr = MakeEdit(proxy, "edFTPProxysvr", 100,
                           "The IP address or computer name of the proxy/firewall for file "
                           "transfers");
  edFTPPort = MakePortEdit(proxy, "edFTPPort", "The proxy's FTP port");
  cbftppassive = MakeCheckBox(proxy, "cbftppassive", "Allow FTP Passive Transfers",
                              "File transfers open their data connections from this computer");
  cbftpplain = MakeCheckBox(proxy, "cbftpplain", "Log on to FTP sites without encryption",
                            "Only for FTP sites that offer no encryption: your FTP passwords "
                            "then travel unencrypted.");
  edsmtpport = MakePortEdit(proxy, "edsmtpport", "The port e-mail is sent to");
  edpopport = MakePortEdit(proxy, "edpopport", "The port e-mail is received from");

  auto* proxyGroup = new QGroupBox(QStringLiteral("Proxy/Firewall Settings "), proxy);
  auto* proxyForm = new QFormLayout(proxyGroup);
  proxyForm->addRow(new QLabel(QStringLiteral("(The Majority of Internet connections do NOT "
                                              "require the use of Proxy or Firewall settings)"),
                               proxyGroup));
  proxyForm->addRow(cbConnectProxy);
  proxyForm->addRow(QStringLiteral("HTTP Proxy Server:"), edHTTPProxSvr);
  proxyForm->addRow(Captioned(proxyGroup, "Port:", "(Default - 80)"), edHTTPPort);
  proxyForm->addRow(QStringLiteral("FTP Proxy Server"), edFTPProxysvr);
  proxyForm->addRow(Captioned(proxyGroup, "Port:", "(Default - 21)"), edFTPPort);
  proxyForm->addRow(cbftppassive);
  proxyForm->addRow(cbftpplain);
  proxyForm->addRow(new QLabel(QStringLiteral("Ticked, your FTP passwords travel UNENCRYPTED to "
                                              "sites that offer no encryption."),
                               proxyGroup));
  proxyForm->addRow(Captioned(proxyGroup, "SMTP Port:", "(Default - 25)"), edsmtpport);
  proxyForm->addRow(Captioned(proxyGroup, "POP Port:", "(Default - 110)"), edpopport);
  auto* memo = new QPlainTextEdit(proxy);
  memo->setObjectName(QStringLiteral("memoProxy"));
  memo->setReadOnly(true);
  memo->setPlainText(QStringLiteral(
      "If your Internet connection is behind a Proxy server or a Firewall, you may need to "
      "enter specific settings to be able to properly connect and use all features of "
      "the program.\n\n"
      "The HTTP Server is the IP address or computer name of the proxy/firewall. You will need "
      "to enter the HTTP port as well. This is for web communication.\n"
      "The FTP Server is the IP address or computer name of the proxy/firewall. You will need "
      "to enter the FTP port as well. This is for File transfers.\n"
      "The POP and SMTP ports are for e-mail communications. Normally they do not need to be "
      "changed."));
  memo->setMinimumHeight(120);
  auto* proxyPage = new QVBoxLayout(proxy);
  proxyPage->addWidget(proxyGroup);
  proxyPage->addWidget(memo);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("pgSettings"));
  tabs->addTab(mail, QStringLiteral("E-Mail Settings"));
  tabs->addTab(proxy, QStringLiteral("Proxy Settings"));

  btnDone = MakeToolButton(this, "btnDone", "OK", "ESC -- Exit and return to previous screen.");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  btnConvertIP = MakeToolButton(this, "btnConvertIP", "Look Up Server",
                                "Tests the connection: looks up the program's web host");
  connect(btnDone, &QPushButton::clicked, this, [this] { Done(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnConvertIP, &QPushButton::clicked, this, [this] { LookUpWebHost(); });

  // Every field's exit copies it into the settings.
  for (QLineEdit* e : {edName, edSMTP, edPOP, edLogin, edPassword, edHTTPProxSvr, edFTPProxysvr})
    connect(e, &QLineEdit::editingFinished, this, [this] { SaveChanges(); });
  connect(edEmail, &QLineEdit::editingFinished, this, [this] { EmailExit(); });
  const std::pair<QLineEdit*, const char*> ports[] = {
      {edHTTPPort, "80"}, {edFTPPort, "21"}, {edsmtpport, "25"}, {edpopport, "110"}};
  for (const auto& [edit, text] : ports)
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit = edit, text = text] { PortExit(edit, text); });
  for (QCheckBox* c :
       {cbAuthenticate, cbEmailProxy, cbConnectProxy, cbftppassive, cbPlainLogin, cbftpplain})
    connect(c, &QCheckBox::toggled, this, [this] { SaveChanges(); });
  connect(cbSMTPAuth, &QComboBox::currentIndexChanged, this, [this] { SaveChanges(); });

  auto* bar = new QHBoxLayout;
  bar->addWidget(btnDone);
  bar->addWidget(btnHelp);
  bar->addStretch();
  bar->addWidget(btnConvertIP);
  auto* status = new QHBoxLayout;
  status->addWidget(MakeStatusPane("pnlStatus"), 1);
  StatusPane()->setText(QStringLiteral("Watch this space for HELP"));
  pnlClock = new TClockPane(this);
  status->addWidget(pnlClock);
  auto* all = new QVBoxLayout(this);
  all->addWidget(tabs);
  all->addLayout(bar);
  all->addLayout(status);

  ReadInternetSettings(info_);
  ApplyHints(this);
}

void TFrmNetStuff2002a::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  // Coming back from the task bar is no new showing: the edits stay.
  if (e->spontaneous()) return;
  pnlClock->Start();
  Fill();
}

void TFrmNetStuff2002a::Fill() {
  loading_ = true;
  ReadInternetSettings(info_);
  const tOrvemail& m = info_.Email;
  edName->setText(ToQString(m.EmailName));
  edEmail->setText(ToQString(m.EmailAddress));
  edSMTP->setText(ToQString(m.SMTPServer));
  edPOP->setText(ToQString(m.POPServer));
  edLogin->setText(ToQString(m.LoginName));
  edPassword->setText(ToQString(m.LoginPassword));
  cbAuthenticate->setChecked(m.Authenticate);
  cbPlainLogin->setChecked(m.PlainLogin);
  cbEmailProxy->setChecked(m.UseProxy);
  cbSMTPAuth->setCurrentIndex(std::min<int>(m.AuthMethod, 5));
  cbConnectProxy->setChecked(info_.ConnectViaProxy);
  edHTTPProxSvr->setText(ToQString(info_.HTTPProxyAddress));
  edHTTPPort->setText(QString::number(info_.HTTPProxyPort));
  edFTPProxysvr->setText(ToQString(info_.FTPProxyAddress));
  edFTPPort->setText(QString::number(info_.FTPProxyPort));
  cbftppassive->setChecked(info_.FTPPassive);
  cbftpplain->setChecked(info_.FTPPlainLogin);
  edsmtpport->setText(QString::number(m.SMTPProxyPort));
  edpopport->setText(QString::number(m.POPProxyPort));
  loading_ = false;
}

void TFrmNetStuff2002a::SaveChanges() {
  if (loading_) return;
  tOrvemail& m = info_.Email;
  m.EmailName = Cut(edName, 50);
  const std::string email = Cut(edEmail, 100);
  if (email.empty() || !IsBadEmailAddress(email)) m.EmailAddress = email;
  m.SMTPServer = Cut(edSMTP, 100);
  m.POPServer = Cut(edPOP, 100);
  m.LoginName = Cut(edLogin, 30);
  m.LoginPassword = Cut(edPassword, 20);
  m.Authenticate = cbAuthenticate->isChecked();
  m.PlainLogin = cbPlainLogin->isChecked();
  m.UseProxy = cbEmailProxy->isChecked();
  m.AuthMethod = static_cast<std::uint8_t>(std::clamp(cbSMTPAuth->currentIndex(), 0, 5));
  info_.ConnectViaProxy = cbConnectProxy->isChecked();
  info_.HTTPProxyAddress = Cut(edHTTPProxSvr, 100);
  info_.HTTPProxyPort = PortOf(edHTTPPort, 80);
  info_.FTPProxyAddress = Cut(edFTPProxysvr, 100);
  info_.FTPProxyPort = PortOf(edFTPPort, 21);
  info_.FTPPassive = cbftppassive->isChecked();
  info_.FTPPlainLogin = cbftpplain->isChecked();
  m.SMTPProxyPort = PortOf(edsmtpport, 25);
  m.POPProxyPort = PortOf(edpopport, 110);
}

void TFrmNetStuff2002a::EmailExit() {
  if (loading_ || edEmail->text().isEmpty()) return;
  if (IsBadEmailAddress(FromQString(edEmail->text()))) {
    ShowInfoTimed("The Email address entered is not valid.", 5);
    return;
  }
  SaveChanges();
}

void TFrmNetStuff2002a::PortExit(QLineEdit* port, const char* defaultText) {
  if (loading_) return;
  if (port->text().isEmpty()) port->setText(QString::fromLatin1(defaultText));
  SaveChanges();
}

void TFrmNetStuff2002a::Done() {
  SaveChanges();
  if (!WriteInternetSettings(info_))
    ShowDialog("The internet settings could not be saved.", kKindMajorProblem, kBtnOk);
  accept();
}

void TFrmNetStuff2002a::LookUpWebHost() {
  const std::string host = HostOfUrl(InternetEndpoints().MainWebUrl);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string address = ResolveHostAddress(host);
  QApplication::restoreOverrideCursor();
  ShowInfo(host + ": " + address);
}

void ShowInternetSettings() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFrmNetStuff2002a form(QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  form.exec();
}

}  // namespace nrx
