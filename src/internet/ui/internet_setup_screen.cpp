#include "internet/ui/internet_setup_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <string>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "internet/internet_endpoints.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

constexpr const char* kHelpTopic = "Internet_Upload_and_Email_settings";

// A text field whose every change goes to its field of the record, cut to its length.
QLineEdit* Field(QWidget* parent, const char* name, std::string& target, std::size_t length,
                 bool secret = false) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(static_cast<int>(length));
  if (secret) edit->setEchoMode(QLineEdit::Password);
  edit->setText(ToQString(target));
  QObject::connect(edit, &QLineEdit::textChanged, edit, [&target, length](const QString& text) {
    target = FromQString(text);
    if (target.size() > length) target.resize(length);
  });
  return edit;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name, const QStringList& lines) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setPlainText(lines.join('\n'));
  return memo;
}

}  // namespace

TfrmInternetSetup::TfrmInternetSetup(QWidget* parent) : TScreenForm(parent) {
  setObjectName("frmInternetSetup");
  setWindowTitle("Internet Setup");
  ReadInternetSetup();
  TInternetSetup& s = InternetSetup();
  opened_ = s;
  using namespace setup_len;

  grpEmail = new QGroupBox("Email Settings", this);
  grpEmail->setObjectName("grpEmail");
  edReplyto = Field(grpEmail, "edReplyto", s.ReplyTo, kReplyTo);
  edSMTP = Field(grpEmail, "edSMTP", s.SMTP, kServer);
  edPOP3 = Field(grpEmail, "edPOP3", s.POP3, kServer);
  edEmailName = Field(grpEmail, "edEmailName", s.EmailName, kEmailName);
  edEmailPassword = Field(grpEmail, "edEmailPassword", s.EmailPassword, kPassword, true);
  auto* email = new QFormLayout(grpEmail);
  email->addRow("Reply to:", edReplyto);
  email->addRow("SMTP Server:\n(Outgoing mail)", edSMTP);
  email->addRow("POP3 Server:\n(Incoming mail)", edPOP3);
  email->addRow("Login Name:", edEmailName);
  email->addRow("Password:", edEmailPassword);

  grpUpload = new QGroupBox("Upload Settings", this);
  grpUpload->setObjectName("grpUpload");
  edURL = Field(grpUpload, "edURL", s.URL, kServer);
  edPath = Field(grpUpload, "edPath", s.Path, kServer);
  edUserName = Field(grpUpload, "edUserName", s.UploadName, kUploadName);
  edPassword = Field(grpUpload, "edPassword", s.UploadPassword, kPassword, true);
  cbPassive = MakeCheckBox(grpUpload, "cbPassive", "Passive Mode",
                           "Use passive FTP: the program opens every connection");
  cbPassive->setChecked(s.PassiveMode);
  connect(cbPassive, &QCheckBox::clicked, this,
          [this] { InternetSetup().PassiveMode = cbPassive->isChecked(); });
  cbPlainLogin = MakeCheckBox(grpUpload, "cbPlainLogin", "Log on without encryption",
                              "Only for a host that offers no encryption: the password then "
                              "travels unencrypted");
  cbPlainLogin->setChecked(s.PlainLogin);
  connect(cbPlainLogin, &QCheckBox::clicked, this,
          [this] { InternetSetup().PlainLogin = cbPlainLogin->isChecked(); });
  auto* upload = new QFormLayout(grpUpload);
  upload->addRow("Host Name/Address:", edURL);
  upload->addRow("Upload Path:", edPath);
  upload->addRow("Login Name:", edUserName);
  upload->addRow("Password:", edPassword);
  upload->addRow(cbPassive);
  upload->addRow(cbPlainLogin);
  upload->addRow(
      new QLabel("Ticked, the password travels UNENCRYPTED to a host that offers no "
                 "encryption.",
                 grpUpload));
  upload->addRow(new QLabel("Note: Unix web hosts are case sensitive", grpUpload));

  grpFirewall = new QGroupBox("Firewall", this);
  grpFirewall->setObjectName("grpFirewall");
  cbProxy = MakeCheckBox(grpFirewall, "cbProxy", "Use firewall",
                         "Log on to the web site through an FTP firewall");
  cbProxy->setChecked(s.UseFirewall);
  edProxyName = Field(grpFirewall, "edProxyName", s.ProxyName, kProxy);
  edProxyUser = Field(grpFirewall, "edProxyUser", s.ProxyUserID, kProxy);
  edPort = new QSpinBox(grpFirewall);
  edPort->setObjectName("edPort");
  edPort->setRange(0, 65535);
  edPort->setValue(s.Port);
  connect(edPort, &QSpinBox::valueChanged, this,
          [](int port) { InternetSetup().Port = static_cast<std::uint16_t>(port); });
  edProxyPassword = Field(grpFirewall, "edProxyPassword", s.ProxyPassword, kProxy, true);
  cmProxyType = new QComboBox(grpFirewall);
  cmProxyType->setObjectName("cmProxyType");
  cmProxyType->addItems({"User with no logon", "Use FireID@Remotehost"});
  auto* firewall = new QGridLayout(grpFirewall);
  firewall->addWidget(cbProxy, 0, 0, 1, 2);
  const std::pair<const char*, QWidget*> rows[] = {{"Proxy Name:", edProxyName},
                                                   {"User ID:", edProxyUser},
                                                   {"Port:", edPort},
                                                   {"Password:", edProxyPassword},
                                                   {"Firewall Type:", cmProxyType}};
  int row = 1;
  for (const auto& [caption, field] : rows) {
    auto* label = new QLabel(caption, grpFirewall);
    firewallLabels_ << label;
    firewall->addWidget(label, row, 0);
    firewall->addWidget(field, row++, 1);
  }
  connect(cbProxy, &QCheckBox::clicked, this, [this] { cbProxyClick(); });

  meNote = Memo(this, "meNote",
                {"NOTE: Certain Internet Service ", "Providers may not be able to ",
                 "provide direct access to your ", "web hosting area or your e-mail ",
                 "server.  For information about ", "how to configure your internet ",
                 "settings, contact your ISP for ", "information regarding FTP ",
                 "uploads to your website."});
  meNote->setMaximumHeight(150);
  btnAOL = MakeToolButton(this, "btnAOL", "Click Here for\nsuggested settings\nfor AOL's My Place",
                          "Settings suggested for AOL's member web pages");
  connect(btnAOL, &QPushButton::clicked, this, [this] { ShowSuggestions(true); });

  // The suggested settings, over the groups until Done.
  pnlAOL = new QGroupBox("Suggested AOL Upload Settings", this);
  pnlAOL->setObjectName("pnlAOL");
  auto* aol = new QFormLayout(pnlAOL);
  auto* host = new QLabel(ToQString(InternetEndpoints().AolMembersHost), pnlAOL);
  host->setTextInteractionFlags(Qt::TextSelectableByMouse);
  aol->addRow("Host Name/Address:", host);
  aol->addRow("Upload Path:", new QLabel("/memberxyz", pnlAOL));
  aol->addRow("Login Name:", new QLabel("anonymous", pnlAOL));
  aol->addRow("Password:", new QLabel("memberxyz@aol.com", pnlAOL));
  aol->addRow(new QLabel("memberxyz is your AOL Screen Name", pnlAOL));
  aol->addRow(Memo(pnlAOL, "meAOL",
                   {"IMPORTANT NOTE:  You must be currently signed ",
                    "on with the screen name used in the internet settings ",
                    "before attempting to upload images."}));
  btnDoneset = MakeToolButton(pnlAOL, "btnDoneset", "Done", "Back to the settings");
  aol->addRow(btnDoneset);
  connect(btnDoneset, &QPushButton::clicked, this, [this] { ShowSuggestions(false); });
  pnlAOL->hide();

  pnlBar = new QWidget(this);
  pnlBar->setObjectName("pnlBar");
  btndone = MakeToolButton(pnlBar, "btndone", "E&xit", "Return to previous screen");
  btnF2 = MakeToolButton(pnlBar, "btnF2", "Exit without\nsaving changes",
                         "Exit without saving changes");
  BtnPrintScreen =
      MakeToolButton(pnlBar, "BtnPrintScreen", "Print Screen", "Shift-F7:  Print Screen");
  btnHelp = MakeToolButton(pnlBar, "btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ = MakeToolButton(pnlBar, "btnFAQ", "FAQ",
                          "Ctrl-F1 -- A list of frequently asked questions; list of latest "
                          "updates; and more!");
  connect(btndone, &QPushButton::clicked, this, [this] { ExitSaving(); });
  connect(btnF2, &QPushButton::clicked, this, [this] {
    InternetSetup() = opened_;
    reject();
  });
  connect(BtnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Internet Settings"); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  auto* bar = new QHBoxLayout(pnlBar);
  bar->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {btndone, btnF2, BtnPrintScreen, btnHelp, btnFAQ}) bar->addWidget(b);

  auto* left = new QVBoxLayout;
  left->addWidget(grpEmail);
  left->addWidget(grpUpload);
  auto* right = new QVBoxLayout;
  right->addWidget(grpFirewall);
  right->addWidget(meNote);
  right->addWidget(btnAOL);
  right->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 3);
  body->addLayout(right, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(pnlAOL);
  layout->addWidget(pnlBar);
  layout->addWidget(MakeStatusPane("lblHints"));

  cbProxyClick();
  ApplyHints(this);
}

void TfrmInternetSetup::cbProxyClick() {
  const bool on = cbProxy->isChecked();
  InternetSetup().UseFirewall = on;
  // The values stay as they are, and are stored, whether the firewall is used or not.
  for (QWidget* w : {static_cast<QWidget*>(cmProxyType), static_cast<QWidget*>(edProxyName),
                     static_cast<QWidget*>(edProxyUser), static_cast<QWidget*>(edPort),
                     static_cast<QWidget*>(edProxyPassword)})
    w->setEnabled(on);
  for (QWidget* label : firewallLabels_) label->setEnabled(on);
}

void TfrmInternetSetup::ShowSuggestions(bool on) {
  pnlAOL->setVisible(on);
  if (on) pnlAOL->raise();
  for (QWidget* w : {static_cast<QWidget*>(grpEmail), static_cast<QWidget*>(grpUpload),
                     static_cast<QWidget*>(grpFirewall), pnlBar, static_cast<QWidget*>(meNote),
                     static_cast<QWidget*>(btnAOL)})
    w->setEnabled(!on);
}

void TfrmInternetSetup::ExitSaving() {
  if (!WriteInternetSetup())
    ShowInfo("The internet settings could not be saved in " + InternetSetupPath().string() + ".");
  accept();
}

void TfrmInternetSetup::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  switch (event->key()) {
    case Qt::Key_Escape:
      ExitSaving();
      return;
    case Qt::Key_F1:
      if (mods & Qt::ControlModifier)
        ShowHelpFaq();
      else
        ShowHelpTopic(kHelpTopic);
      return;
    case Qt::Key_F7:
      if (mods & Qt::ShiftModifier) PrintScreenService().ShowPrintScreen(this, "Internet Settings");
      return;
    default:
      TScreenForm::keyPressEvent(event);
  }
}

void ShowInternetSetup(QWidget* parent) {
  TfrmInternetSetup form(parent);
  form.exec();
}

}  // namespace nrx
