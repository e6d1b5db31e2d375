#include "foundation/ui/orv_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"

namespace nrx {
namespace {

// A panel painted with a vertical gradient.
class GradientPanel final : public QWidget {
 public:
  GradientPanel(QColor top, QColor bottom, QWidget* parent)
      : QWidget(parent), top_(top), bottom_(bottom) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, top_);
    g.setColorAt(1, bottom_);
    p.fillRect(rect(), g);
  }

 private:
  QColor top_, bottom_;
};

QFont ArialBold(int pixels, bool italic = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(ScaleToScreen(pixels));
  f.setBold(true);
  f.setItalic(italic);
  return f;
}

void SetTextColour(QLabel* label, QColor colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

const char* const kButtonNames[] = {"btnAll", "btnHelp", "btnAbort", "btnNo", "btnYes", "btnLog"};

std::size_t Index(DialogSlot slot) {
  return static_cast<std::size_t>(slot);
}

// Only one message dialog is open at a time.
bool g_dialogBusy = false;

}  // namespace

TfrmOrvDialog::TfrmOrvDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOrvDialog"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setFixedWidth(ScaleToScreen(488));

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);

  auto* fill = new GradientPanel(QColor(24, 48, 120), QColor(70, 120, 200), this);
  fill->setObjectName(QStringLiteral("LMDFill1"));
  root->addWidget(fill, 1);
  auto* grid = new QGridLayout(fill);
  grid->setContentsMargins(ScaleToScreen(16), ScaleToScreen(10), ScaleToScreen(16),
                           ScaleToScreen(10));
  grid->setHorizontalSpacing(ScaleToScreen(20));

  dlgIcon_ = new QLabel(fill);
  dlgIcon_->setObjectName(QStringLiteral("dlgIcon"));
  dlgIcon_->setFixedSize(ScaleToScreen(32), ScaleToScreen(32));
  grid->addWidget(dlgIcon_, 0, 0, Qt::AlignTop);

  lblCaption_ = new QLabel(fill);
  lblCaption_->setObjectName(QStringLiteral("lblCaption"));
  lblCaption_->setFont(ArialBold(27));
  SetTextColour(lblCaption_, Qt::yellow);
  auto* shadow = new QGraphicsDropShadowEffect(lblCaption_);
  shadow->setBlurRadius(0);
  shadow->setOffset(2, 2);
  shadow->setColor(Qt::black);
  lblCaption_->setGraphicsEffect(shadow);
  grid->addWidget(lblCaption_, 0, 1);

  // The message twice, black under white one pixel apart, as its own shadow.
  Label2_ = new QLabel(fill);
  Label1_ = new QLabel(fill);
  const int width = ScaleToScreen(400);
  for (QLabel* l : {Label2_, Label1_}) {
    l->setFont(ArialBold(15));
    l->setWordWrap(true);
    l->setFixedWidth(width + 1);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    grid->addWidget(l, 1, 1);
  }
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label2_->setObjectName(QStringLiteral("Label2"));
  SetTextColour(Label1_, Qt::white);
  SetTextColour(Label2_, Qt::black);
  Label1_->setContentsMargins(0, 0, 1, 1);
  Label2_->setContentsMargins(1, 1, 0, 0);
  Label1_->raise();

  Label3_ = new QLabel(fill);
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setFont(ArialBold(24, true));
  SetTextColour(Label3_, Qt::yellow);
  Label3_->setCursor(Qt::PointingHandCursor);
  Label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label3_->hide();
  Label3_->installEventFilter(this);
  grid->addWidget(Label3_, 2, 1);
  grid->setRowStretch(3, 1);

  auto* panel = new GradientPanel(QColor(200, 200, 210), QColor(120, 120, 135), this);
  panel->setObjectName(QStringLiteral("lmdFill2"));
  panel->setFixedHeight(ScaleToScreen(49));
  root->addWidget(panel);
  auto* row = new QHBoxLayout(panel);
  row->setSpacing(ScaleToScreen(10));
  row->setContentsMargins(ScaleToScreen(10), 0, ScaleToScreen(10), 0);

  // Created in tab order; placed left to right in display order.
  for (DialogSlot slot : kDialogTabOrder) {
    auto* b = new QPushButton(panel);
    b->setObjectName(QLatin1String(kButtonNames[Index(slot)]));
    b->setFont(ArialBold(13));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    b->hide();
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, slot] { ButtonClicked(slot); });
    buttons_[Index(slot)] = b;
  }
  row->addStretch(1);
  for (DialogSlot slot : kDialogDisplayOrder) row->addWidget(buttons_[Index(slot)]);
  row->addStretch(1);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(100);
  connect(Timer1_, &QTimer::timeout, this, &TfrmOrvDialog::TimerTick);
}

TfrmOrvDialog::~TfrmOrvDialog() = default;

void TfrmOrvDialog::Setup(const TDialogRequest& request) {
  Timer1_->stop();
  setWindowTitle(ToQString(Program().ApplicationTitle));
  lblCaption_->setText(ToQString(DialogCaption(request.Kind)));

  int icon = DialogIconNumber(request.Kind, Program().DialogIconSet);
  ShowIcon(icon);
  countdown_ =
      std::make_unique<TDialogCountdown>(request.Seconds, request.DefaultAnswer, icon, NowMs());
  Label3_->setText(ToQString(countdown_->Text()));
  Label3_->setVisible(countdown_->Shown());

  QString text = ToQString(request.Message);
  Label1_->setText(text);
  Label2_->setText(text);

  bool helpGiven = request.HelpTopicGiven || !request.HelpTopic.empty();
  helpTag_ = helpGiven ? std::max<int>(1, static_cast<int>(request.HelpTopic.size())) : -1;
  helpTopic_ = request.HelpTopic;
  logFile_ = request.LogFile;

  chosen_ = DialogButtons(request.Flags, helpGiven);
  const QFontMetrics metrics(buttons_[0]->font());
  for (QPushButton* b : buttons_) b->hide();
  for (const TDialogButton& c : chosen_) {
    QPushButton* b = buttons_[Index(c.Slot)];
    QString caption = ToQString(c.Caption);
    b->setText(caption);
    // View Log keeps its own width; the others fit their caption.
    b->setFixedWidth(c.Slot == DialogSlot::ViewLog
                         ? ScaleToScreen(75)
                         : metrics.horizontalAdvance(caption) + ScaleToScreen(60));
    b->show();
  }
  for (DialogSlot slot : kDialogTabOrder) {
    if (FindSlot(chosen_, slot)) {
      buttons_[Index(slot)]->setFocus();
      break;
    }
  }

  if (DialogTimerOn(request.Kind, request.DefaultAnswer)) Timer1_->start();
  adjustSize();
}

int TfrmOrvDialog::IconNumber() const {
  return dlgIcon_->property("iconNumber").toInt();
}

void TfrmOrvDialog::ShowIcon(int number) {
  dlgIcon_->setProperty("iconNumber", number);
  dlgIcon_->setPixmap(DialogIconPixmap(number, ScaleToScreen(32)));
}

std::int64_t TfrmOrvDialog::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               started_)
      .count();
}

bool TfrmOrvDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched != Label3_) {
    if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
  } else if (event->type() == QEvent::MouseButtonPress && watched == Label3_) {
    CountdownClicked();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmOrvDialog::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

void TfrmOrvDialog::reject() {
  done(DialogEscapeResult(chosen_));
}

// The form sees the keys before its buttons do.
bool TfrmOrvDialog::HandleKey(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    reject();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && std::find(buttons_.begin(), buttons_.end(), focused) != buttons_.end() &&
        focused->isVisibleTo(this))
      focused->click();
    return true;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const TDialogButton* hit = FindHotKey(chosen_, static_cast<char>('A' + (key - Qt::Key_A)));
    if (hit && hit->Slot == DialogSlot::Help) {
      OpenHelp();
    } else if (hit) {
      done(hit->Result);
    }
    return true;
  }
  return false;
}

void TfrmOrvDialog::ButtonClicked(DialogSlot slot) {
  if (slot == DialogSlot::Help) {
    OpenHelp();
  } else if (slot == DialogSlot::ViewLog) {
    OpenLog();
  } else if (const TDialogButton* b = FindSlot(chosen_, slot)) {
    done(b->Result);
  }
}

void TfrmOrvDialog::OpenHelp() {
  if (helpTag_ <= 0) {
    ShowHelpContents();
  } else {
    ShowHelpTopic(helpTopic_);
  }
}

// The log opens in the desktop's viewer with its path as one argument; the dialog stays.
void TfrmOrvDialog::OpenLog() {
  if (logFile_.empty()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(logFile_.c_str())));
}

void TfrmOrvDialog::TimerTick() {
  if (!countdown_) return;
  TDialogCountdown::TTick t = countdown_->Tick(NowMs());
  if (t.TextChanged) Label3_->setText(ToQString(countdown_->Text()));
  if (t.IconChanged) ShowIcon(countdown_->IconNumber());
  if (t.Answer != 0) {
    Timer1_->stop();
    done(t.Answer);
  }
}

void TfrmOrvDialog::CountdownClicked() {
  if (!countdown_) return;
  countdown_->Extend(NowMs());
  Label3_->setText(ToQString(countdown_->Text()));
}

int ShowOrvDialog(const TDialogRequest& request) {
  while (g_dialogBusy)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  g_dialogBusy = true;
  int result = 0;
  {
    TfrmOrvDialog form;
    // A request made from code running inside this dialog's loop may go ahead once this
    // dialog has closed, though its own call has not returned yet.
    QObject::connect(&form, &QDialog::finished, [] { g_dialogBusy = false; });
    form.Setup(request);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    result = form.exec();
    QGuiApplication::restoreOverrideCursor();
  }
  QCoreApplication::processEvents();
  g_dialogBusy = false;
  return result;
}

namespace {

enum class Shape { Circle, Square, Triangle, Octagon };

struct TIconLook {
  Shape shape;
  QColor colour;
  const char* glyph;
};

TIconLook IconLook(int number) {
  const QColor blue(31, 95, 191), teal(0, 128, 128), green(30, 140, 60), amber(230, 170, 0),
      orange(230, 110, 20), red(200, 30, 30), darkRed(130, 0, 0), purple(120, 50, 160),
      olive(110, 120, 20), yellow(235, 200, 0), grey(110, 110, 110);
  switch (number) {
    case 0:
    case 1:
      return {Shape::Circle, blue, "?"};
    case 2:
      return {Shape::Circle, blue, "i"};
    case 3:
      return {Shape::Triangle, amber, "!"};
    case 4:
      return {Shape::Circle, red, "!"};
    case 5:
      return {Shape::Circle, orange, "!?"};
    case 6:
      return {Shape::Circle, darkRed, "X"};
    case 7:
      return {Shape::Square, teal, "?"};
    case 8:
      return {Shape::Square, green, "i"};
    case 9:
      return {Shape::Square, orange, "!"};
    case 10:
      return {Shape::Octagon, red, "!"};
    case 11:
      return {Shape::Square, orange, "!?"};
    case 12:
      return {Shape::Octagon, darkRed, "X"};
    case 19:
      return {Shape::Circle, purple, "?"};
    case 20:
      return {Shape::Circle, teal, "?"};
    case 21:
      return {Shape::Circle, green, "?"};
    case 22:
      return {Shape::Circle, olive, "?"};
    case 23:  // 23 and 24 blink in turn
      return {Shape::Circle, blue, "?"};
    case 24:
      return {Shape::Circle, yellow, "?"};
    case 25:
      return {Shape::Square, blue, "?"};
    case 26:
      return {Shape::Square, purple, "?"};
    case 27:
      return {Shape::Octagon, grey, ":("};
    default:  // the unused numbers, and 30 of the timed notice
      return {Shape::Circle, blue, "i"};
  }
}

}  // namespace

QPixmap DialogIconPixmap(int number, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const TIconLook look = IconLook(number);
  const QRectF r(1, 1, size - 2, size - 2);
  QPainterPath path;
  switch (look.shape) {
    case Shape::Circle:
      path.addEllipse(r);
      break;
    case Shape::Square:
      path.addRoundedRect(r, size / 6.0, size / 6.0);
      break;
    case Shape::Triangle:
      path.addPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft(),
                                 QPointF(r.center().x(), r.top())}));
      break;
    case Shape::Octagon: {
      QPolygonF oct;
      for (int i = 0; i <= 8; ++i) {
        double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        oct << QPointF(r.center().x() + r.width() / 2 * std::cos(a),
                       r.center().y() + r.height() / 2 * std::sin(a));
      }
      path.addPolygon(oct);
      break;
    }
  }
  p.setPen(QPen(look.colour.darker(150), 1.5));
  p.setBrush(look.colour);
  p.drawPath(path);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPixelSize(std::max(6, size * (look.shape == Shape::Triangle ? 5 : 6) / 10));
  p.setFont(f);
  p.setPen(Qt::white);
  QRectF textRect = r;
  if (look.shape == Shape::Triangle) textRect.setTop(r.top() + size / 5.0);
  p.drawText(textRect, Qt::AlignCenter, ToQString(look.glyph));
  return pm;
}

}  // namespace nrx
