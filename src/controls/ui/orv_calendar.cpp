#include "controls/ui/orv_calendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/date_steps.h"
#include "foundation/ui/qt_text.h"

namespace nrx {

namespace {

const QDate kDayZero(1899, 12, 30);

QDate QDateOf(std::int32_t dayNumber) {
  return kDayZero.addDays(dayNumber);
}

std::int32_t DayNumberOfQDate(const QDate& d) {
  return static_cast<std::int32_t>(kDayZero.daysTo(d));
}

QTextCharFormat Coloured(const QColor& c) {
  QTextCharFormat f;
  f.setForeground(c);
  return f;
}

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const char* hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(parent->style()->standardIcon(picture));
  b->setToolTip(QString::fromLatin1(hint));
  b->setStatusTip(QString::fromLatin1(hint));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

TfrmCalendar::TfrmCalendar(const std::string& caption, TDateTime workingDate, QWidget* parent)
    : QDialog(parent), workingDate_(workingDate) {
  setObjectName(QStringLiteral("frmCalendar"));
  setWindowTitle(ToQString(caption));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  Calendar1 = new QCalendarWidget(this);
  Calendar1->setObjectName(QStringLiteral("Calendar1"));
  Calendar1->setCursor(Qt::PointingHandCursor);
  Calendar1->setGridVisible(false);
  Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  Calendar1->setNavigationBarVisible(true);
  QPalette pal = Calendar1->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);  // days of other months
  Calendar1->setPalette(pal);
  Calendar1->setHeaderTextFormat(Coloured(QColor(0x80, 0, 0)));
  for (Qt::DayOfWeek d : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
    Calendar1->setWeekdayTextFormat(d, Coloured(Qt::black));
  for (Qt::DayOfWeek d : {Qt::Saturday, Qt::Sunday})
    Calendar1->setWeekdayTextFormat(d, Coloured(Qt::red));
  QTextCharFormat today = Coloured(Qt::red);
  today.setFontWeight(QFont::Bold);
  Calendar1->setDateTextFormat(QDateOf(DayNumberOf(Now())), today);
  Calendar1->setStyleSheet(QStringLiteral(
      "QToolButton#qt_calendar_monthbutton, QToolButton#qt_calendar_yearbutton { color: blue; }"));

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOK, &QPushButton::clicked, this, &TfrmCalendar::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmCalendar::reject);

  epFocusButton1 =
      PictureButton(this, "epFocusButton1", QStyle::SP_MediaSeekBackward, "Back one year");
  epFocusButton3 = PictureButton(this, "epFocusButton3", QStyle::SP_ArrowLeft, "Back one month");
  epFocusButton5 = PictureButton(this, "epFocusButton5", QStyle::SP_DialogResetButton,
                                 "Back to the date you started with");
  epFocusButton2 = PictureButton(this, "epFocusButton2", QStyle::SP_ArrowRight, "Ahead one month");
  epFocusButton4 =
      PictureButton(this, "epFocusButton4", QStyle::SP_MediaSeekForward, "Ahead one year");
  connect(epFocusButton1, &QToolButton::clicked, this, [this] { StepMonths(-12); });
  connect(epFocusButton3, &QToolButton::clicked, this, [this] { StepMonths(-1); });
  connect(epFocusButton5, &QToolButton::clicked, this, &TfrmCalendar::ShowWorkingDate);
  connect(epFocusButton2, &QToolButton::clicked, this, [this] { StepMonths(1); });
  connect(epFocusButton4, &QToolButton::clicked, this, [this] { StepMonths(12); });

  auto* steps = new QHBoxLayout;
  for (QToolButton* b :
       {epFocusButton1, epFocusButton3, epFocusButton5, epFocusButton2, epFocusButton4})
    steps->addWidget(b);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* all = new QVBoxLayout(this);
  all->addWidget(Calendar1);
  all->addLayout(steps);
  all->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // Keys are seen before the calendar gets them.
  Calendar1->installEventFilter(this);
  for (QWidget* w : Calendar1->findChildren<QWidget*>()) w->installEventFilter(this);
  ShowWorkingDate();
}

void TfrmCalendar::ShowWorkingDate() {
  Calendar1->setSelectedDate(QDateOf(DayNumberOf(workingDate_)));
}

void TfrmCalendar::showEvent(QShowEvent* event) {
  ShowWorkingDate();
  Calendar1->setFocus();
  QDialog::showEvent(event);
}

void TfrmCalendar::reject() {
  done(2);
}

void TfrmCalendar::StepMonths(int months) {
  const QDate d = QDateOf(nrx::StepMonths(DayNumberOfQDate(Calendar1->selectedDate()), months));
  Calendar1->setSelectedDate(d);
  Calendar1->setCurrentPage(d.year(), d.month());
}

void TfrmCalendar::btnOKClick() {
  workingDate_ = DayNumberOfQDate(Calendar1->selectedDate());
  done(1);
}

bool TfrmCalendar::FormKeyDown(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    btnOKClick();
    return true;
  }
  if (key == Qt::Key_Escape) {
    reject();
    return true;
  }
  // Keys that would turn pages or leave the day are swallowed; Left, Right and the
  // rest reach the calendar.
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return key >= Qt::Key_F1 && key <= Qt::Key_F12;
  }
}

bool TfrmCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void TfrmCalendar::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

int PickDate(TDateTime& date, const std::string& caption) {
  const TDateTime before = date;
  TfrmCalendar form(caption, date == 0 ? Now() : date, QApplication::activeWindow());
  const int result = form.exec();
  date = form.WorkingDate();
  return PickDateResult(before, date, result);
}

}  // namespace nrx
