#include "controls/ui/orv_choices.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/orv_dialog.h"
#include "foundation/ui/qt_text.h"

namespace nrx {

namespace {

// Windows colour 0x22ACFF is blue 0x22, green 0xAC, red 0xFF.
const QColor kOrange(0xFF, 0xAC, 0x22);

void SetLook(QLabel* l, const QColor& colour, bool underline) {
  QFont f = l->font();
  f.setBold(true);
  f.setUnderline(underline);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
}

}  // namespace

TChoiceLabel::TChoiceLabel(int tag, QWidget* parent) : QLabel(parent), tag_(tag) {
  setCursor(Qt::PointingHandCursor);
}

void TChoiceLabel::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  QLabel::mousePressEvent(e);
}

void TChoiceLabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (click) emit clicked(tag_);
}

TfrmOrvchoices::TfrmOrvchoices(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOrvchoices"));
  setWindowTitle(ToQString(GetProductTitle()));
  setWindowFlag(Qt::WindowStaysOnTopHint);

  RzLabel1 = new QLabel(QStringLiteral("Select One of the Following. . . . ."), this);
  RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
  lblMainTitle = new QLabel(this);
  lblMainTitle->setObjectName(QStringLiteral("lblMainTitle"));
  lblMainTitle->setWordWrap(true);
  QFont titleFont = lblMainTitle->font();
  titleFont.setBold(true);
  lblMainTitle->setFont(titleFont);
  dlgIcon = new QLabel(this);
  dlgIcon->setObjectName(QStringLiteral("dlgIcon"));
  Label3 = new QLabel(QStringLiteral("0:00"), this);
  Label3->setObjectName(QStringLiteral("Label3"));

  auto* lines = new QVBoxLayout;
  for (int i = 0; i < 4; ++i) {
    lbl[static_cast<std::size_t>(i)] = new TChoiceLabel(11 + i, this);
    lbl[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
    lines->addWidget(lbl[static_cast<std::size_t>(i)]);
    connect(lbl[static_cast<std::size_t>(i)], &TChoiceLabel::clicked, this,
            &TfrmOrvchoices::HighlightChoice);
  }
  lblYesNo = new TChoiceLabel(0, this);
  lblYesNo->setObjectName(QStringLiteral("lblYesNo"));
  connect(lblYesNo, &TChoiceLabel::clicked, this, &TfrmOrvchoices::HighlightChoice);
  btnYesNo = new QPushButton(QStringLiteral("No"), this);
  btnYesNo->setObjectName(QStringLiteral("btnYesNo"));
  btnYesNo->setCheckable(true);
  connect(btnYesNo, &QPushButton::toggled, this, [this](bool on) {
    btnYesNo->setText(on ? QStringLiteral("Yes") : QStringLiteral("No"));
  });
  auto* yesNo = new QHBoxLayout;
  yesNo->addWidget(lblYesNo, 1);
  yesNo->addWidget(btnYesNo);
  lines->addLayout(yesNo);

  btnYes = new QPushButton(QStringLiteral("Yes - Do it!"), this);
  btnYes->setObjectName(QStringLiteral("btnYes"));
  btnNo = new QPushButton(QStringLiteral("Skip to next item"), this);
  btnNo->setObjectName(QStringLiteral("btnNo"));
  btnAbort = new QPushButton(QStringLiteral("Cancel Entire Procedure"), this);
  btnAbort->setObjectName(QStringLiteral("btnAbort"));
  connect(btnYes, &QPushButton::clicked, this, [this] { done(choiceValue_); });
  connect(btnNo, &QPushButton::clicked, this, [this] {
    choiceValue_ = kChoiceSkip;
    done(choiceValue_);
  });
  connect(btnAbort, &QPushButton::clicked, this, [this] {
    choiceValue_ = kChoiceCancel;
    done(choiceValue_);
  });

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &TfrmOrvchoices::Timer1Timer);

  auto* head = new QHBoxLayout;
  head->addWidget(dlgIcon, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  titles->addWidget(RzLabel1);
  titles->addWidget(lblMainTitle);
  head->addLayout(titles, 1);
  head->addWidget(Label3, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnYes);
  buttons->addWidget(btnNo);
  buttons->addWidget(btnAbort);
  auto* all = new QVBoxLayout(this);
  all->addLayout(head);
  all->addLayout(lines);
  all->addStretch();
  all->addLayout(buttons);
}

TfrmOrvchoices::~TfrmOrvchoices() = default;

std::int64_t TfrmOrvchoices::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               started_)
      .count();
}

void TfrmOrvchoices::ShowIcon(int number) {
  iconNumber_ = number;
  dlgIcon->setPixmap(number > 0 ? DialogIconPixmap(number, ScaleToScreen(32)) : QPixmap());
}

void TfrmOrvchoices::HighlightChoice(int value) {
  const int line = ChoiceLine(value);
  for (int i = 0; i < 4; ++i)
    SetLook(lbl[static_cast<std::size_t>(i)], i + 1 == line ? QColor(Qt::yellow) : kOrange,
            i + 1 == line);
  choiceValue_ = value;
}

int TfrmOrvchoices::RunChoicesDialog(std::uint8_t iconKind, int buttons, int seconds,
                                     int defaultResult) {
  const bool yesNo = !lblYesNo->text().trimmed().isEmpty();
  lblYesNo->setVisible(yesNo);
  btnYesNo->setVisible(yesNo);
  resize(width(), ScaleToScreen(yesNo ? 375 : 315));

  ShowIcon(ChoicesIconNumber(iconKind, Program().DialogIconSet));
  countdown_ = std::make_unique<TChoicesCountdown>(seconds, defaultResult, iconNumber_, NowMs());
  Label3->setVisible(countdown_->Shown());
  Label3->setText(ToQString(countdown_->Text()));
  if (countdown_->Shown()) Timer1->start();

  btnAbort->setVisible((buttons & kChoicesBtnCancel) != 0);
  btnNo->setVisible((buttons & kChoicesBtnSkip) != 0);
  btnYes->setVisible((buttons & kChoicesBtnYes) != 0);

  if (highlightOnShow_) HighlightChoice(choiceValue_);
  const int result = exec();
  Timer1->stop();
  return result;
}

void TfrmOrvchoices::showEvent(QShowEvent* e) {
  HighlightChoice(choiceValue_);
  QDialog::showEvent(e);
}

void TfrmOrvchoices::reject() {
  done(choiceValue_);
}

void TfrmOrvchoices::done(int) {
  // Whichever way it closes, the result is the choice value.
  QDialog::done(choiceValue_);
}

void TfrmOrvchoices::Timer1Timer() {
  if (!countdown_) return;
  const TChoicesCountdown::TTick t = countdown_->Tick(NowMs(), choiceValue_);
  if (t.TextChanged) Label3->setText(ToQString(countdown_->Text()));
  if (t.IconChanged) ShowIcon(countdown_->IconNumber());
  if (t.Answered) {
    Timer1->stop();
    choiceValue_ = t.Result;
    done(choiceValue_);
  }
}

int ShowChoicesDialog(const std::string& title, const std::string& line1, const std::string& line2,
                      const std::string& line3, const std::string& line4, std::int32_t& value) {
  TfrmOrvchoices form(QApplication::activeWindow());
  form.lblMainTitle->setText(ToQString(title));
  const std::string* texts[] = {&line1, &line2, &line3, &line4};
  for (std::size_t i = 0; i < 4; ++i) form.lbl[i]->setText(ToQString(*texts[i]));
  form.lblYesNo->clear();
  form.btnYesNo->setChecked(false);
  form.SetChoiceValue(value);
  form.SetHighlightOnShow(true);
  const std::int32_t start = value;
  const int result = form.RunChoicesDialog(1, kChoicesBtnYes | kChoicesBtnCancel, 0, 0);
  value = ChoiceValueAfter(result, start);
  return result;
}

}  // namespace nrx
