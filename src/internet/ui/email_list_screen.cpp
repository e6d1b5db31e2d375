#include "internet/ui/email_list_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <utility>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "internet/mail_sending.h"
#include "internet/transfer_window.h"
#include "internet/ui/internet_settings_dialog.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "reports/ui/print_labels_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

constexpr const char* kHelpTopic = "Internet_Upload_and_Email_settings";
constexpr int kLabelsMode = 0;
constexpr int kCouponsMode = 2;

QPushButton* SelectButton(QWidget* parent, const char* name, const char* caption,
                          const char* hint) {
  return MakeToolButton(parent, name, caption, hint);
}

constexpr int kMark = 16;

void DrawEnvelope(QPainter& p, double left) {
  p.setPen(QPen(Qt::darkBlue, 1.2));
  const QRectF envelope(left + 1, 3, kMark - 2, kMark - 6);
  p.drawRect(envelope);
  p.drawPolyline(QPolygonF{envelope.topLeft(),
                           QPointF(envelope.center().x(), envelope.center().y()),
                           envelope.topRight()});
}

void DrawHouse(QPainter& p, double left) {
  p.setPen(QPen(Qt::darkBlue, 1.2));
  p.drawPolygon(QPolygonF{QPointF(left + 1, 7), QPointF(left + kMark / 2.0, 1),
                          QPointF(left + kMark - 1, 7)});
  p.drawRect(QRectF(left + 3, 7, kMark - 6, kMark - 8));
}

// An envelope for the e-mail address and a house for the street address, each crossed
// out in red when the bowler has none.
QIcon AddressMarks(bool email, bool street) {
  QPixmap marks(2 * kMark + 4, kMark);
  marks.fill(Qt::transparent);
  QPainter p(&marks);
  p.setRenderHint(QPainter::Antialiasing);
  DrawEnvelope(p, 0);
  const double x = kMark + 4;
  DrawHouse(p, x);
  p.setPen(QPen(Qt::red, 2));
  for (const auto& [has, left] : {std::pair{email, 0.0}, std::pair{street, x}})
    if (!has) {
      p.drawLine(QPointF(left + 1, 1), QPointF(left + kMark - 1, kMark - 1));
      p.drawLine(QPointF(left + kMark - 1, 1), QPointF(left + 1, kMark - 1));
    }
  return QIcon(marks);
}

// What was done for an entry since the list was filled: the envelope of an e-mailed
// entry or the house of a labelled one, ticked in green; none for the rest.
QPixmap DoneMarkPicture(std::uint8_t done) {
  if ((done & (kSpamEmailed | kSpamLabelled)) == 0) return {};
  QPixmap mark(kMark, kMark);
  mark.fill(Qt::transparent);
  QPainter p(&mark);
  p.setRenderHint(QPainter::Antialiasing);
  if (done & kSpamEmailed)
    DrawEnvelope(p, 0);
  else
    DrawHouse(p, 0);
  p.setPen(QPen(QColor(0, 160, 0), 2.5));
  p.drawPolyline(QPolygonF{QPointF(3, kMark / 2.0), QPointF(kMark / 2.0 - 1, kMark - 3),
                           QPointF(kMark - 2, 2)});
  return mark;
}

constexpr int kDoneRole = Qt::UserRole + 7;

// Each entry as the list draws it, with its done mark at the right end.
class TDoneMarkDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(p, option, index);
    const QPixmap mark = DoneMarkPicture(static_cast<std::uint8_t>(index.data(kDoneRole).toInt()));
    if (mark.isNull()) return;
    const QRect& r = option.rect;
    p->drawPixmap(r.right() - mark.width() - 2, r.top() + (r.height() - mark.height()) / 2, mark);
  }
};

}  // namespace

TfrmEmailList2002A::TfrmEmailList2002A(QWidget* parent) : TScreenForm(parent, kHelpTopic) {
  setObjectName("frmEmailList2002A");
  setWindowTitle(ToQString(Rules().Get(rules::LeagueName) + " -- Mass Emailing"));
  setWindowFlag(Qt::WindowStaysOnTopHint);

  pnlTop = new QWidget(this);
  cbSendTo = new QComboBox(pnlTop);
  cbSendTo->setObjectName("cbSendTo");
  cbSendTo->addItems({"All Bowlers ", "Captains", "Captains and Officers"});
  cbSendTo->setStatusTip("Who the list holds");
  lstemail = new QListWidget(pnlTop);
  lstemail->setObjectName("lstemail");
  lstemail->setStatusTip("Tick the bowlers to send to or print labels for");
  lstemail->setIconSize(QSize(2 * kMark + 4, kMark));
  lstemail->setItemDelegate(new TDoneMarkDelegate(lstemail));
  auto* select = new QGroupBox("           Select Bowlers Here", pnlTop);
  btnReselect =
      SelectButton(select, "btnReselect", "Reselect", "Forget what was sent and labelled");
  btnAll = SelectButton(select, "btnAll", "All", "Tick every bowler");
  btnNone = SelectButton(select, "btnNone", "None", "Untick every bowler");
  btnInverse = SelectButton(select, "btnInverse", "Inverse", "Flip every tick");
  auto* selectRow = new QHBoxLayout(select);
  for (QPushButton* b : {btnReselect, btnAll, btnNone, btnInverse}) selectRow->addWidget(b);
  lstStatus = new QTableWidget(4, 4, pnlTop);
  lstStatus->setObjectName("lstStatus");
  lstStatus->horizontalHeader()->hide();
  lstStatus->verticalHeader()->hide();
  lstStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstStatus->setSelectionMode(QAbstractItemView::NoSelection);
  lstStatus->setFixedHeight(4 * 24 + 2 * lstStatus->frameWidth() + 2);
  for (int r = 0; r < 4; ++r) lstStatus->setRowHeight(r, 24);
  lstStatus->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* left = new QVBoxLayout(pnlTop);
  auto* sendTo = new QFormLayout;
  sendTo->addRow("Send To", cbSendTo);
  left->addLayout(sendTo);
  left->addWidget(lstemail, 1);
  left->addWidget(select);
  left->addWidget(lstStatus);

  pnlMessage = new QWidget(this);
  cleReplyTo = new QLineEdit(pnlMessage);
  cleReplyTo->setObjectName("cleReplyTo");
  cleReplyTo->setReadOnly(true);
  cleReplyTo->setStatusTip("Your e-mail address, from the internet settings");
  cleSubject = new QLineEdit(pnlMessage);
  cleSubject->setObjectName("cleSubject");
  meBitch = new QPlainTextEdit(pnlMessage);
  meBitch->setObjectName("meBitch");
  swSendFile = MakeCheckBox(pnlMessage, "swSendFile", "Attach File(s)?",
                            "Send one or more files with the message");
  cleAttachFile = new QLineEdit(pnlMessage);
  cleAttachFile->setObjectName("cleAttachFile");
  ldbAttach = MakeToolButton(pnlMessage, "ldbAttach", "Select File", "Pick the files to send");
  auto* attachRow = new QHBoxLayout;
  lblAttach = new QLabel("Send This File(s) With Your Message", pnlMessage);
  attachRow->addWidget(lblAttach);
  attachRow->addWidget(cleAttachFile, 1);
  attachRow->addWidget(ldbAttach);
  auto* message = new QFormLayout(pnlMessage);
  message->addRow("Reply To Address", cleReplyTo);
  message->addRow("Subject", cleSubject);
  message->addRow(meBitch);
  message->addRow(swSendFile);
  message->addRow(attachRow);

  pnlBar = new QWidget(this);
  btnSetup = MakeToolButton(pnlBar, "btnSetup", "Internet Setup",
                            "Your e-mail account and the internet settings");
  btnPrintScreen =
      MakeToolButton(pnlBar, "btnPrintScreen", "Print Screen", "Shift-F7:  Print Screen");
  btnDone = MakeToolButton(pnlBar, "btnDone", "E&xit", "Return to previous screen");
  btnLabels = MakeToolButton(pnlBar, "btnLabels", "Print Labels",
                             "Print mailing labels for the ticked bowlers");
  btnSend = MakeToolButton(pnlBar, "btnSend", "Send Email",
                           "Send the message to the ticked bowlers with an e-mail address");
  btnCoupons =
      MakeToolButton(pnlBar, "btnCoupons", "Print Coupons", "Print coupons for the ticked bowlers");
  btnHelp = MakeToolButton(pnlBar, "btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ = MakeToolButton(pnlBar, "btnFAQ", "FAQ",
                          "Ctrl-F1 -- A list of frequently asked questions; list of latest "
                          "updates; and more!");
  auto* bar = new QHBoxLayout(pnlBar);
  bar->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b :
       {btnSetup, btnPrintScreen, btnDone, btnLabels, btnSend, btnCoupons, btnHelp, btnFAQ})
    bar->addWidget(b);

  auto* body = new QHBoxLayout;
  body->addWidget(pnlTop, 1);
  body->addWidget(pnlMessage, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pnlBar);
  layout->addLayout(body, 1);
  layout->addWidget(MakeStatusPane("lblHints"));
  resize(1000, 640);

  connect(cbSendTo, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) Refill();
  });
  connect(lstemail, &QListWidget::itemChanged, this, [this] { TakeTicks(); });
  connect(btnReselect, &QPushButton::clicked, this, [this] { Reselect(); });
  connect(btnAll, &QPushButton::clicked, this, [this] {
    list_.TickAll();
    Reselect();
  });
  connect(btnNone, &QPushButton::clicked, this, [this] {
    list_.TickNone();
    Reselect();
  });
  connect(btnInverse, &QPushButton::clicked, this, [this] {
    TakeTicks();
    list_.TickInverse();
    Reselect();
  });
  connect(swSendFile, &QCheckBox::clicked, this, [this] { SwitchAttach(); });
  connect(ldbAttach, &QPushButton::clicked, this, [this] { SelectFiles(); });
  connect(btnSend, &QPushButton::clicked, this, [this] { SendEmail(); });
  connect(btnLabels, &QPushButton::clicked, this, [this] { PrintLabels(kLabelsMode); });
  connect(btnCoupons, &QPushButton::clicked, this, [this] { PrintLabels(kCouponsMode); });
  connect(btnSetup, &QPushButton::clicked, this, [this] {
    ShowInternetSettings();
    ReadInternetSettings(info_);
    cleReplyTo->setText(ToQString(info_.Email.EmailAddress));
  });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Email List"); });
  connect(btnDone, &QPushButton::clicked, this, [this] { close(); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });

  ReadInternetSettings(info_);
  while (!IsNonBlank(info_.Email.EmailAddress)) {
    if (ShowDialog("You have not set up your Return email Address.Do you want to view your "
                   "internet setting now?",
                   kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
      break;
    ShowInternetSettings();
    ReadInternetSettings(info_);
  }
  cleReplyTo->setText(ToQString(info_.Email.EmailAddress));
  filling_ = true;
  cbSendTo->setCurrentIndex(0);
  filling_ = false;
  swSendFile->setChecked(false);
  for (QWidget* w : {static_cast<QWidget*>(lblAttach), static_cast<QWidget*>(cleAttachFile),
                     static_cast<QWidget*>(ldbAttach)})
    w->hide();
  ApplyHints(this);
  Refill();
  if (Program().DebugMode) {
    cleSubject->setText("THIS IS A TEST IGNORE OR DELETE!!!");
    meBitch->setPlainText("Please disregard this message it is an internal test");
  }
}

void TfrmEmailList2002A::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  ApplyHints(this);
}

std::uint8_t TfrmEmailList2002A::DoneMarkShown(int row) const {
  const QListWidgetItem* item = lstemail->item(row);
  return item ? static_cast<std::uint8_t>(item->data(kDoneRole).toInt()) : std::uint8_t{0};
}

void TfrmEmailList2002A::Refill() {
  list_.Fill(cbSendTo->currentIndex());
  ShowEntries();
  lstemail->scrollToTop();
}

void TfrmEmailList2002A::Reselect() {
  list_.Reselect();
  ShowEntries();
  lstemail->scrollToTop();
}

void TfrmEmailList2002A::ShowEntries() {
  filling_ = true;
  const auto& entries = list_.Entries();
  if (lstemail->count() != static_cast<int>(entries.size())) {
    lstemail->clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto* item = new QListWidgetItem(lstemail);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    }
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TMassEmailEntry& e = entries[i];
    QListWidgetItem* item = lstemail->item(static_cast<int>(i));
    item->setText(ToQString(e.Text()));
    item->setCheckState(e.Ticked ? Qt::Checked : Qt::Unchecked);
    item->setIcon(AddressMarks(e.HasEmail(), e.HasAddress()));
    item->setData(kDoneRole, static_cast<int>(e.Done));
    item->setToolTip(QString("%1, %2")
                         .arg(e.HasEmail() ? ToQString(e.Bowler.Email) : QString("no e-mail"))
                         .arg(e.HasAddress() ? "street address" : "no street address"));
  }
  filling_ = false;
  ShowCounts();
}

void TfrmEmailList2002A::ShowCounts() {
  list_.Recount();
  const TMassEmailCounts& c = list_.Counts();
  const QString cells[4][4] = {
      {"", "E-mailed", "Labeled", "TOTAL"},
      {"Bowlers", QString::number(c.WithEmail), QString::number(c.WithAddress),
       QString::number(c.Listed)},
      {"Sent", QString::number(c.Emailed), QString::number(c.Labelled),
       QString::number(c.SentTotal())},
      {"Remaining", QString::number(c.EmailRemaining()), QString::number(c.LabelsRemaining()),
       QString::number(c.RemainingTotal())}};
  for (int r = 0; r < 4; ++r)
    for (int col = 0; col < 4; ++col) {
      auto* cell = new QTableWidgetItem(cells[r][col]);
      cell->setTextAlignment(Qt::AlignCenter);
      if (r == 0) {
        cell->setBackground(QColor(0, 0, 128));
        cell->setForeground(Qt::yellow);
      }
      lstStatus->setItem(r, col, cell);
    }
}

void TfrmEmailList2002A::TakeTicks() {
  if (filling_) return;
  auto& entries = list_.Entries();
  for (int i = 0; i < lstemail->count() && i < static_cast<int>(entries.size()); ++i)
    entries[static_cast<std::size_t>(i)].Ticked = lstemail->item(i)->checkState() == Qt::Checked;
}

void TfrmEmailList2002A::SetWorking(bool working) {
  for (QWidget* w : {pnlTop, pnlMessage, pnlBar}) w->setEnabled(!working);
}

bool TfrmEmailList2002A::AskForSettings(const char* question) {
  if (ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) != kResultYes) return false;
  ShowInternetSettings();
  ReadInternetSettings(info_);
  return true;
}

void TfrmEmailList2002A::SendEmail() {
  TakeTicks();
  SetWorking(true);
  const std::size_t count = list_.NewRecipients().size();
  if (count == 0) {
    ShowInfoTimed("You have already sent messages to " + std::to_string(list_.AlreadySent()) +
                      ". There are no new addresses to send to.",
                  5);
    SetWorking(false);
    return;
  }
  if (ShowDialog("Are you sure you want to send email to these " + std::to_string(count) +
                     " selected bowlers?",
                 kKindQuestion, kBtnYes | kBtnNo | kBtnCancel) != kResultYes) {
    SetWorking(false);
    return;
  }
  const tOrvemail& m = info_.Email;
  if ((!IsNonBlank(m.SMTPServer) &&
       !AskForSettings("You have not set up your SMTP mail Setting.Do you want to view your "
                       "internet setting now?")) ||
      (m.Authenticate && !IsNonBlank(info_.Email.POPServer) &&
       !AskForSettings("You have not set up your POP mail Setting.Do you want to view your "
                       "internet setting now?"))) {
    SetWorking(false);
    return;
  }
  // The names keep the file system's encoding all the way to the files.
  const std::string attachments =
      swSendFile->isChecked() ? PathFromQString(cleAttachFile->text()).native() : "";
  const TMailMessage mail =
      list_.BuildMail(info_.Email.EmailAddress, FromQString(cleSubject->text()),
                      FromQString(meBitch->toPlainText()), attachments);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string status;
  {
    TTransferJob job("Sending Email", "Sending your message to the league's bowlers");
    status = SendMailMessage(mail, false, info_, job.View());
  }
  QApplication::restoreOverrideCursor();
  // Entries are marked only for a mail that went out.
  if (status == "Success") {
    list_.MarkEmailed();
    ShowEntries();
    ShowInfoTimed("E-mail transmission has been completed", 5);
  } else if (!status.starts_with("Unable to ")) {
    // The transfer shows its own refusals of the servers and the login.
    ShowInfo(status);
  }
  ShowCounts();
  SetWorking(false);
}

void TfrmEmailList2002A::PrintLabels(int mode) {
  TakeTicks();
  SetWorking(true);
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  show();
  list_.MarkLabels();
  ShowEntries();
  ShowPrintLabels(mode);
  ShowCounts();
  SetWorking(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
  raise();
  activateWindow();
}

void TfrmEmailList2002A::SwitchAttach() {
  if (swSendFile->isChecked()) {
    lblAttach->show();
    cleAttachFile->show();
    ldbAttach->show();
    cleAttachFile->setEnabled(true);
    ldbAttach->setEnabled(true);
    return;
  }
  if (!cleAttachFile->text().trimmed().isEmpty()) {
    if (ShowDialog("You have already indicated file(s) to attach. Are you sure you want not "
                   "attach a file?",
                   kKindQuestion, kBtnYes | kBtnNo) != kResultYes) {
      swSendFile->setChecked(true);
      return;
    }
    cleAttachFile->clear();
  }
  lblAttach->hide();
  cleAttachFile->hide();
  ldbAttach->hide();
}

void TfrmEmailList2002A::SelectFiles() {
  if (!cleAttachFile->text().trimmed().isEmpty() &&
      ShowDialog("You have already indicated a file to attach. Do you want to add additional "
                 "files?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes) {
    if (ShowDialog("Do you want to attach a different file?", kKindQuestion, kBtnYes | kBtnNo) !=
        kResultYes)
      return;
    cleAttachFile->clear();
  }
  const QStringList files = QFileDialog::getOpenFileNames(
      this, "Select File", PathToQString(Program().CurrentFolder), "*.*");
  QString names = cleAttachFile->text().trimmed();
  for (const QString& f : files) names += (names.isEmpty() ? "" : ",") + f;
  cleAttachFile->setText(names);
}

void TfrmEmailList2002A::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->key() == Qt::Key_F1 && (mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier)) {
    AskHintsOnOffGlobal();
    ApplyHints(this);
    return;
  }
  if (e->key() == Qt::Key_F1 &&
      (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) {
    ShowRulebookNotice();
    return;
  }
  if (e->key() == Qt::Key_F7 && (mods & Qt::ShiftModifier)) {
    PrintScreenService().ShowPrintScreen(this, "Email List");
    return;
  }
  TScreenForm::keyPressEvent(e);
}

namespace {
QPointer<TfrmEmailList2002A>& OpenEmailList() {
  static QPointer<TfrmEmailList2002A> screen;
  return screen;
}
}  // namespace

void ShowEmailList() {
  QPointer<TfrmEmailList2002A>& screen = OpenEmailList();
  if (!screen) {
    screen = new TfrmEmailList2002A(QApplication::activeWindow());
    screen->setAttribute(Qt::WA_DeleteOnClose);
  }
  screen->show();
  screen->raise();
  screen->activateWindow();
}

void RunEmailList() {
  // The one left open from the menu is closed first: there is one list at a time.
  QPointer<TfrmEmailList2002A>& open = OpenEmailList();
  if (open) open->close();
  TfrmEmailList2002A screen(QApplication::activeWindow());
  screen.exec();
}

}  // namespace nrx
