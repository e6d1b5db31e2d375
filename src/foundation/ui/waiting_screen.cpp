#include "foundation/ui/waiting_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/ui/qt_text.h"

namespace nrx {
namespace {

constexpr int kBlinkMilliseconds = 500;
// Showing and hiding wait for the change this many rounds at most: a window system
// that never reports the change must not hang the program.
constexpr int kMaxVisibilityRounds = 1000;
constexpr int kStatusWidth = 340;

QColor ToQColor(const TRgb& c) {
  return QColor(c.R, c.G, c.B);
}

// The program's window colour, a Windows colour value 0x00BBGGRR.
QColor WindowsColor(std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

QString DialogText(const std::string& text) {
  QString s = ToQString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

// The pumping never hands user input over: a click on another window must not start
// work while the caller is in the middle of its own.
void PumpOnce() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QLabel* Line(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(ToQString(name));
  return l;
}

}  // namespace

TfrmWaiting::TfrmWaiting(QWidget* parent) : QDialog(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TfrmWaiting"));
  setWindowTitle(QStringLiteral("Dialog"));
  setModal(false);

  // The panel's own caption shows when the message label is hidden.
  pnlWaiting = new QLabel(QStringLiteral("One moment please ..."), this);
  pnlWaiting->setObjectName(QStringLiteral("pnlWaiting"));
  pnlWaiting->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlWaiting->setAlignment(Qt::AlignCenter);
  pnlWaiting->setMinimumSize(260, 90);

  lblMessage = new QLabel(pnlWaiting);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setAlignment(Qt::AlignCenter);
  lblMessage->setWordWrap(true);
  lblMessage->setAutoFillBackground(true);
  QFont bold = lblMessage->font();
  bold.setBold(true);
  lblMessage->setFont(bold);
  lblMessage->installEventFilter(this);

  auto* inner = new QVBoxLayout(pnlWaiting);
  inner->setContentsMargins(6, 6, 6, 6);
  inner->addWidget(lblMessage);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(pnlWaiting);

  blinkTimer_ = new QTimer(this);
  blinkTimer_->setInterval(kBlinkMilliseconds);
  connect(blinkTimer_, &QTimer::timeout, this, [this] {
    blinkOn_ = !blinkOn_;
    PaintLabel();
  });
  ApplyLook(look_);
}

void TfrmWaiting::ApplyLook(const TWaitingLook& look) {
  look_ = look;
  lblMessage->setText(DialogText(look.Message));
  lblMessage->setEnabled(look.LabelEnabled);
  lblMessage->setVisible(look.LabelVisible);
  bool blink = look.Blinking && look.LabelVisible;
  if (blink && !blinkTimer_->isActive()) blinkTimer_->start();
  if (!blink) {
    blinkTimer_->stop();
    blinkOn_ = false;
  }
  PaintLabel();
}

void TfrmWaiting::PaintLabel() {
  QPalette p = lblMessage->palette();
  QColor back = ToQColor(blinkOn_ ? look_.BlinkColor : look_.LabelColor);
  QColor text = ToQColor(look_.TextColor);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Window, back);
    p.setColor(g, QPalette::WindowText, text);
  }
  lblMessage->setPalette(p);
}

bool TfrmWaiting::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease) {
    HideWaiting();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmWaiting::reject() {
  HideWaiting();
}

QtWaitWindow::QtWaitWindow(std::filesystem::path closingSound)
    : form_(std::make_unique<TfrmWaiting>()), closingSound_(std::move(closingSound)) {}

QtWaitWindow::~QtWaitWindow() {
  RestoreCursor();
}

void QtWaitWindow::Show(const TWaitingLook& look) {
  form_->ApplyLook(look);
  if (!cursorSet_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
  }
  form_->show();
  form_->raise();
  for (int i = 0; i < kMaxVisibilityRounds && !form_->isVisible(); ++i) PumpOnce();
  form_->repaint();
  PumpOnce();
}

void QtWaitWindow::Hide(const TWaitingLook& look) {
  form_->ApplyLook(look);
  form_->hide();
  for (int i = 0; i < kMaxVisibilityRounds && form_->isVisible(); ++i) PumpOnce();
  RestoreCursor();
}

void QtWaitWindow::ProcessMessages() {
  PumpOnce();
}

void QtWaitWindow::PlayClosingSound() {
  if (!closingSound_.empty()) PlaySoundPath(closingSound_, kSoundAsync);
}

void QtWaitWindow::RestoreCursor() {
  if (!cursorSet_) return;
  QApplication::restoreOverrideCursor();
  cursorSet_ = false;
}

TfrmStatus::TfrmStatus(QWidget* parent) : QDialog(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TfrmStatus"));
  setWindowTitle(QStringLiteral("One Moment Please ..."));

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label1 = Line(this, "Label1");
  Label1->setAlignment(Qt::AlignCenter);
  lblMsg1 = Line(this, "lblMsg1");
  lblMsg2 = Line(this, "lblMsg2");
  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnCancel, &QPushButton::clicked, this, [] { CancelStatusWindow(); });
}

void TfrmStatus::Apply(const TStatusWindow& w) {
  // Positions in units of 1/96 inch, which Qt scales to the screen.
  const int buttonWidth = 80;
  const int inner = kStatusWidth - 20;
  const int client = w.Height - 20;  // the heights count the caption bar
  Label1->setText(ToQString(w.Title));
  Label1->setGeometry(10, 3, inner, 16);
  Label1->setVisible(!w.Search && !w.Title.empty());

  Bevel1->setVisible(!w.Search);
  Gauge1->setVisible(!w.Search);
  Bevel1->setGeometry(5, w.BevelTop, kStatusWidth - 10, 28);
  Gauge1->setGeometry(10, w.GaugeTop, inner - buttonWidth - 8, 22);
  Gauge1->setRange(w.Minimum, w.Maximum);
  Gauge1->setValue(w.Position);

  lblMsg1->setText(ToQString(w.FoldersLine));
  lblMsg2->setText(ToQString(w.FilesLine));
  lblMsg1->setVisible(w.Search && w.FoldersVisible);
  lblMsg2->setVisible(w.Search && w.FilesVisible);
  lblMsg1->setGeometry(10, 12, inner, 18);
  lblMsg2->setGeometry(10, 38, inner, 18);

  if (w.Search)
    btnCancel->setGeometry((kStatusWidth - buttonWidth) / 2, client - 32, buttonWidth, 26);
  else
    btnCancel->setGeometry(kStatusWidth - 10 - buttonWidth, w.GaugeTop - 2, buttonWidth, 26);

  if (w.Search && Program().WindowColor >= 0) {
    QPalette p = palette();
    p.setColor(QPalette::Window, WindowsColor(Program().WindowColor));
    setPalette(p);
    setAutoFillBackground(true);
  }
  btnCancel->setToolTip(Program().HintsOn ? QStringLiteral("Stop the search") : QString());
  setFixedSize(kStatusWidth, client);
}

void TfrmStatus::reject() {
  CancelStatusWindow();
}

void TfrmStatus::closeEvent(QCloseEvent* event) {
  CancelStatusWindow();
  event->ignore();
}

QtStatusWindow::QtStatusWindow() = default;
QtStatusWindow::~QtStatusWindow() = default;

void QtStatusWindow::Open(const TStatusWindow& window) {
  form_ = std::make_unique<TfrmStatus>(QApplication::activeWindow());
  // Only its Cancel button takes clicks while the caller works on.
  form_->setWindowModality(Qt::ApplicationModal);
  form_->Apply(window);
  form_->show();
  form_->repaint();
}

void QtStatusWindow::Refresh(const TStatusWindow& window) {
  if (!form_) return;
  form_->Apply(window);
  form_->repaint();
  // Lets a click on Cancel through to the flag the caller polls.
  QCoreApplication::processEvents();
}

void QtStatusWindow::Close() {
  if (!form_) return;
  form_->repaint();
  form_.reset();
}

}  // namespace nrx
