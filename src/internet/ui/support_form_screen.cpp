#include "internet/ui/support_form_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

#include "foundation/file_names.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "internet/internet_endpoints.h"
#include "internet/league_backup.h"
#include "internet/mail_sending.h"
#include "internet/program_update.h"
#include "internet/transfer_window.h"
#include "internet/ui/internet_settings_dialog.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

constexpr const char* kHelpTopic = "Problems_getting_updates";
constexpr const char* kBoardFirst =
    "Remember - Orv's Public Message Board is the best way to get answers. Read existing posts "
    "and you just might find your question has already been answered.";
constexpr const char* kBusyTimes =
    "And Remember - During busy times, it may take up to a week to receive an email response. "
    "We urge you to try the public message board first.";
constexpr const char* kWebVersionHint = "Click to display the current version on the web";

QLineEdit* Field(QWidget* parent, const char* name, const char* hint) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setStatusTip(hint);
  return edit;
}

QPushButton* Link(QWidget* parent, const char* name, const char* caption, const char* hint) {
  QPushButton* b = MakeToolButton(parent, name, caption, hint);
  b->setFlat(true);
  return b;
}

bool Yes(std::string_view question, int kind = kKindQuestion) {
  return ShowDialog(question, kind, kBtnYes | kBtnNo) == kResultYes;
}

}  // namespace

TfrmCustForm2002A::TfrmCustForm2002A(QWidget* parent) : TScreenForm(parent, kHelpTopic) {
  setObjectName("frmCustForm2002A");
  setWindowTitle("Ask Orv -- E-Mail Tech Support Questionnaire and Check for Latest Version");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  ReadInternetSettings(info_);

  auto* step1 = new QLabel("Problems? - Step 1: Fill the form below", this);
  txtEmail = Field(this, "txtEmail", "Enter your e-mail address.");
  txtFirstName = Field(this, "txtFirstName", "Your first name");
  txtLastName = Field(this, "txtLastName", "Your last name");
  txtCustomer = Field(this, "txtCustomer", "Enter your customer number");
  connect(txtEmail, &QLineEdit::textChanged, this,
          [this](const QString& text) { info_.Email.EmailAddress = FromQString(text); });
  auto* step2 = new QLabel("Step 2: Answer ALL questions in the space below", this);
  meCustomer = new QPlainTextEdit(this);
  meCustomer->setObjectName("meCustomer");
  meCustomer->setStatusTip("Enter your question to tech support ");
  QStringList questions;
  for (const std::string& line : SupportQuestionnaire()) questions << ToQString(line);
  meCustomer->setPlainText(questions.join('\n'));

  auto* step3 = new QLabel("Step 3: Select a league or file to send to Orv", this);
  cleattachFile = Field(this, "cleattachFile", "The files to send, separated by commas");
  sbSendLeague =
      MakeToolButton(this, "sbSendLeague", "Select League",
                     "Click here to select a League, Tournament or Database file to Send to Orv.");
  sbSendFile = MakeToolButton(this, "sbSendFile", "Select File",
                              "Click here to select any file to send to Orv.");
  cbSendFile = MakeCheckBox(this, "cbSendFile", "Send The Above File(s) To Orv:");
  auto* step4 = new QLabel("Step 4: ", this);
  btnSendEmail = MakeToolButton(this, "btnSendEmail", " Click Here to Send Email to Orv",
                                "Send your question to technical support");
  cbCCME = MakeCheckBox(this, "cbCCME", "Send a Copy of This Email to me");
  cbCCME->setChecked(true);
  cbSendComputer = MakeCheckBox(this, "cbSendComputer",
                                "Include computer information to assist customer support");
  cbSendComputer->setChecked(true);
  cbSendComputer->hide();
  auto* note = new QLabel(
      "If you do not get a reply, your e-mail address was wrong or your mail blocked it.", this);
  note->setWordWrap(true);

  lblCurrentVersion = new QLabel(this);
  lblCurrentVersion->setObjectName("lblCurrentVersion");
  lblWebVersion = new QLabel(this);
  lblWebVersion->setObjectName("lblWebVersion");
  lblWebVersion->installEventFilter(this);
  btnCheck = MakeToolButton(this, "btnCheck", "Click here to \nCheck for the\nLatest Update",
                            "Look for a newer version of the program and get it");
  auto* links = new QLabel("Our Favorite Links:", this);
  btnWebsite = Link(this, "btnWebsite", "Orv's Website", "The maker's web site");
  btnForums = Link(this, "btnForums", "Orv Product Forums", "The message board of the users");
  btnChat = Link(this, "btnChat", "Chat With Orv Techs", "Chat with the support staff");
  auto* more = new QLabel("For more help from Orv try ...", this);

  auto* bar = new QWidget(this);
  btnSettings = MakeToolButton(bar, "btnSettings", "F12 -- Internet Settings",
                               "Your e-mail account and the internet settings");
  btnPrintScreen = MakeToolButton(bar, "btnPrintScreen", "Print Screen", "Shift-F7:  Print Screen");
  btnDone = MakeToolButton(bar, "btnDone", "&Done", "Return to previous screen");
  btnHelp = MakeToolButton(bar, "btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ = MakeToolButton(bar, "btnFAQ", "FAQ",
                          "Ctrl-F1 -- A list of frequently asked questions; list of latest "
                          "updates; and more!");
  auto* barRow = new QHBoxLayout(bar);
  barRow->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : {btnSettings, btnPrintScreen, btnDone, btnHelp, btnFAQ})
    barRow->addWidget(b);

  auto* who = new QFormLayout;
  who->addRow("My E-Mail Address", txtEmail);
  who->addRow("First Name", txtFirstName);
  who->addRow("Last Name", txtLastName);
  who->addRow("Customer #", txtCustomer);
  auto* attach = new QHBoxLayout;
  attach->addWidget(sbSendLeague);
  attach->addWidget(sbSendFile);
  attach->addWidget(cbSendFile);
  auto* send = new QHBoxLayout;
  send->addWidget(step4);
  send->addWidget(btnSendEmail);
  send->addWidget(cbCCME);
  auto* left = new QVBoxLayout;
  left->addWidget(step1);
  left->addLayout(who);
  left->addWidget(step2);
  left->addWidget(meCustomer, 1);
  left->addWidget(step3);
  left->addWidget(cleattachFile);
  left->addLayout(attach);
  left->addLayout(send);
  left->addWidget(cbSendComputer);
  left->addWidget(note);
  auto* right = new QVBoxLayout;
  right->addWidget(lblCurrentVersion);
  right->addWidget(lblWebVersion);
  right->addWidget(btnCheck);
  right->addWidget(links);
  right->addWidget(more);
  for (QPushButton* b : {btnWebsite, btnForums, btnChat}) right->addWidget(b);
  right->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 3);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addLayout(body, 1);
  layout->addWidget(MakeStatusPane("lblHints"));
  resize(980, 700);

  connect(sbSendLeague, &QPushButton::clicked, this, [this] { AttachLeague(); });
  connect(sbSendFile, &QPushButton::clicked, this, [this] {
    if (!MayAttach()) return;
    const QString file =
        QFileDialog::getOpenFileName(this, "Select the file to be sent", QDir::homePath(), "*.*");
    if (!file.isEmpty()) AddAttachment(PathFromQString(file).native());
  });
  connect(btnSendEmail, &QPushButton::clicked, this, [this] { Send(); });
  connect(btnCheck, &QPushButton::clicked, this,
          [] { CheckForProgramUpdate(UpperCaseText(GetProductShortName() + ".txt")); });
  connect(btnWebsite, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(ToQString(InternetEndpoints().MainWebUrl))); });
  connect(btnForums, &QPushButton::clicked, this, [] { OpenSupportForums(GetProductShortName()); });
  connect(btnChat, &QPushButton::clicked, this, [] { OpenSupportChat(); });
  connect(btnSettings, &QPushButton::clicked, this, [this] {
    ShowInternetSettings();
    ReadInternetSettings(info_);
    FillUser();
  });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Support and Updates"); });
  connect(btnDone, &QPushButton::clicked, this, [this] { close(); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
}

void TfrmCustForm2002A::FillUser() {
  txtEmail->setText(ToQString(info_.Email.EmailAddress));
  const TSupportUser user = ReadSupportUser();
  txtFirstName->setText(ToQString(user.FirstName));
  txtLastName->setText(ToQString(user.LastName));
  txtCustomer->setText(ToQString(user.Customer));
}

void TfrmCustForm2002A::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  ApplyHints(this);
  TComputerFacts facts = LocalComputerFacts();
  for (const QString& p : QPrinterInfo::availablePrinterNames())
    facts.Printers.push_back(FromQString(p));
  fonts_.clear();
  for (const QString& f : QFontDatabase::families()) fonts_.push_back(FromQString(f));
  facts.Fonts = fonts_;
  computer_ = ComputerDescription(facts);
  const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
  lblCurrentVersion->setText(ToQString(Program().ApplicationTitle) + "\nver. " +
                             ToQString(ProgramVersionText()) + "\n" +
                             QLocale().toString(built, QLocale::ShortFormat));
  if (!webVersionShown_) {
    lblWebVersion->setText("Click to display\nthe current version \non the web");
    lblWebVersion->setStatusTip(kWebVersionHint);
  }
  cleattachFile->clear();
  cbSendFile->setChecked(false);
  if (mode_ == 1) {
    SetWorking(true);
    SetWorking(false);
    mode_ = 0;
  }
}

void TfrmCustForm2002A::closeEvent(QCloseEvent* e) {
  WriteInternetSettings(info_);
  WriteSupportUser({TrimText(FromQString(txtFirstName->text())),
                    TrimText(FromQString(txtLastName->text())),
                    TrimText(FromQString(txtCustomer->text()))});
  TScreenForm::closeEvent(e);
}

bool TfrmCustForm2002A::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblWebVersion && event->type() == QEvent::MouseButtonRelease &&
      lblWebVersion->isEnabled() && !webVersionShown_) {
    FetchWebVersion();
    return true;
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmCustForm2002A::FetchWebVersion() {
  SetWorking(true);
  const std::string version = FetchWebVersionText(GetProductShortName() + ".txt");
  SetWorking(false);
  const QString title = ToQString(Program().ApplicationTitle);
  if (version.empty()) {
    lblWebVersion->setText(kWebVersionHint);
    return;
  }
  webVersionShown_ = true;
  lblWebVersion->setText("The current version is\n" + title + "\nver. " + ToQString(version));
  lblWebVersion->setStatusTip("The current version on the web is " + title + " ver. " +
                              ToQString(version));
  lblWebVersion->setStyleSheet("background: white;");
}

void TfrmCustForm2002A::SetWorking(bool working) {
  for (QPushButton* b : {btnSendEmail, sbSendLeague, sbSendFile, btnCheck, btnWebsite, btnForums,
                         btnChat, btnSettings, btnPrintScreen, btnDone, btnHelp, btnFAQ})
    EnableButton(b, !working);
  lblCurrentVersion->setEnabled(!working);
  lblWebVersion->setEnabled(!working);
}

bool TfrmCustForm2002A::MayAttach() {
  if (cleattachFile->text().trimmed().isEmpty()) return true;
  if (Yes("You have already indicated a file to attach. Do you want to add additional files?"))
    return true;
  if (!Yes("Do you want to attach a different file?")) return false;
  cleattachFile->clear();
  cbSendFile->setChecked(false);
  return true;
}

void TfrmCustForm2002A::AddAttachment(const std::string& path) {
  QString names = cleattachFile->text().trimmed();
  if (!path.empty()) names += (names.isEmpty() ? "" : ",") + PathToQString(path);
  cleattachFile->setText(names);
  cbSendFile->setChecked(!names.isEmpty());
}

void TfrmCustForm2002A::AttachLeague() {
  if (!MayAttach()) return;
  if (NoLeagueOpen()) {
    std::filesystem::path chosen;
    ChooseLeagueForSupport(chosen);
    AddAttachment(chosen.string());
    return;
  }
  std::filesystem::path zip;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool made = zqAttach(zip);
  QApplication::restoreOverrideCursor();
  AddAttachment(made ? zip.string() : std::string());
}

TSupportRequest TfrmCustForm2002A::Request() const {
  TSupportRequest r;
  r.FirstName = FromQString(txtFirstName->text());
  r.LastName = FromQString(txtLastName->text());
  r.Customer = FromQString(txtCustomer->text());
  r.Email = FromQString(txtEmail->text());
  for (const QString& line : meCustomer->toPlainText().split('\n'))
    r.Questions.push_back(FromQString(line));
  r.Attachments = PathFromQString(cleattachFile->text()).native();
  r.SendFiles = cbSendFile->isChecked();
  r.IncludeComputer = cbSendComputer->isChecked();
  r.Computer = computer_;
  r.Fonts = fonts_;
  return r;
}

bool TfrmCustForm2002A::ValidateEmail() {
  std::string status;
  {
    TTransferJob job("Sending Email", "Support E-Mail");
    status = SendMailMessage(SupportConfirmationMail(FromQString(txtEmail->text())), true, info_,
                             job.View());
  }
  // The sending shows its own refusals of the server and the login; the rest is told here.
  if (status != "Success" && !status.starts_with("Unable to ")) ShowInfo(status);
  return status == "Success";
}

std::string TfrmCustForm2002A::MakeEmail(bool toSupport) {
  const TMailMessage mail = SupportMail(Request(), toSupport, InternetEndpoints().SupportMailbox);
  SetWorking(true);
  std::string status;
  {
    TTransferJob job("Sending Email", toSupport ? "Question to support" : "Your copy");
    status = SendMailMessage(mail, true, info_, job.View());
  }
  SetWorking(false);
  btnDone->setFocus();
  return status;
}

void TfrmCustForm2002A::Send() {
  ShowInfo(kBoardFirst);
  for (QLineEdit* e : {txtEmail, txtCustomer, txtFirstName, txtLastName})
    e->setText(e->text().trimmed());
  if (!IsWellFormedSupportAddress(FromQString(txtEmail->text()))) {
    ShowInfo("You need to enter a correctly formatted email address");
    return;
  }
  if (txtFirstName->text().isEmpty() || txtLastName->text().isEmpty()) {
    ShowInfo("You need to enter a valid first and last name");
    return;
  }
  SetWorking(true);
  if (ValidateEmail()) {
    // Any mail that failed is what the user is told of, not only the last one.
    std::string failed;
    const std::string toSupport = MakeEmail(true);
    if (toSupport != "Success") failed = toSupport;
    if (cbCCME->isChecked()) {
      const std::string copy = MakeEmail(false);
      if (copy != "Success" && failed.empty()) failed = copy;
    }
    ShowExcellent(failed.empty() ? "Your E-mail has been sent. If you do not receive a confirming "
                                   "email today, it is because you did not enter your correct "
                                   "email address."
                                 : failed);
  }
  SetWorking(false);
  raise();
  ShowInfo(kBusyTimes);
}

void TfrmCustForm2002A::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  switch (e->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_F12:
      btnSettings->click();
      return;
    case Qt::Key_F7:
      if (mods & Qt::ShiftModifier) {
        PrintScreenService().ShowPrintScreen(this, "Support and Updates");
        return;
      }
      break;
    default:
      break;
  }
  TScreenForm::keyPressEvent(e);
}

void ShowSupportForm(int mode) {
  if (Yes("The support form allows you to send a question to Orv. Have you already posted your "
          "question on the public message board?")) {
    ShowInfo(
        "You should look for your answer on the message board. It wastes the time of the "
        "support staff when you submit questions in more than one way.");
    return;
  }
  if (Yes("Have you previously sent your question to Orv?", kKindInformation)) {
    if (Yes("Did you receive an email with a tracking number, indicating Orv has received your "
            "question?")) {
      ShowInfo("Then please wait for a reply. Do not send the same question again. Thank you.");
      return;
    }
    ShowInfo(
        "If, after checking your email, you never received an automated reply with a "
        "tracking number, then you failed to enter a correct email address. You need to "
        "resubmit your question");
  }
  ShowInfo(kBoardFirst);
  ShowInfo(kBusyTimes);
  static QPointer<TfrmCustForm2002A> screen;
  if (!screen) {
    screen = new TfrmCustForm2002A(QApplication::activeWindow());
    screen->setAttribute(Qt::WA_DeleteOnClose);
  }
  screen->SetMode(mode);
  screen->FillUser();
  screen->show();
  screen->raise();
  screen->activateWindow();
  screen->txtEmail->setFocus();
}

}  // namespace nrx
