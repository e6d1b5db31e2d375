#include "planner/ui/year_screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/help_calls.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "planner/planner_markers.h"
#include "planner/ui/king_calendar_widget.h"
#include "planner/year_view.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

constexpr TKingColor kYellow = 0x00FFFF, kRed = 0x0000FF;

}  // namespace

TFrmYear::TFrmYear(QWidget* parent) : TScreenForm(parent, "League_Planner_and_Calendar") {
  setObjectName("FrmYear");
  setWindowTitle("Year At A Glance");
  lblTitle = new QLabel(ToQString(Rules().Get(rules::LeagueName)), this);
  lblTitle->setObjectName("lblTitle");
  QFont titleFont = font();
  titleFont.setBold(true);
  titleFont.setPointSize(12);
  lblTitle->setFont(titleFont);
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen",
                                  "Print this screen or make a file image of this screen.");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  btnDone = MakeToolButton(this, "btnDone", "&Done", "Exit and return back to previous screen.");
  btnFAQ = MakeToolButton(this, "btnFAQ", "&F A Q",
                          "Ctrl-F1 -- A list of frequently asked questions; list of latest "
                          "updates; and more!");
  auto* tools = new QHBoxLayout;
  tools->addWidget(lblTitle, 1);
  for (QPushButton* b : {btnPrintScreen, btnHelp, btnDone, btnFAQ}) tools->addWidget(b);

  const TPlannerSchedule schedule = PlannerScheduleOfLeague();
  const TYearMonth first = YearViewFirstMonth(schedule);
  auto* grid = new QGridLayout;
  QFont labelFont("Arial");
  labelFont.setPixelSize(16);
  labelFont.setBold(true);
  for (int n = 1; n <= 12; ++n) {
    auto* cal = new TKingCalendar(this);
    cal->setObjectName(QStringLiteral("KingCalendar%1").arg(n));
    cal->setFixedSize(186, 116);
    cal->setFocusPolicy(Qt::NoFocus);
    cal->TextPlacement = TKingText::ktTopRight;
    cal->HeaderUseFixed = false;
    cal->ColorCellDay = false;
    cal->TitleColor = 0x6AC8FF;
    cal->TodayColor = 0x00FF00;
    QFont dayFont("Arial");
    dayFont.setPixelSize(12);
    dayFont.setBold(true);
    cal->setFont(dayFont);
    cal->TitleFont = font();
    cal->TitleFont.setPointSize(8);
    TKingCalendarModel& m = cal->Model();
    m.DowNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const TYearMonth shown = YearViewMonth(first, n);
    m.SetDatePart(3, 1);
    m.SetDatePart(2, shown.Month);
    m.SetDatePart(1, shown.Year);
    m.SetIsActive(false);
    cal->setEnabled(false);
    auto* label = new TKingLabel(cal, this);
    label->setObjectName(QStringLiteral("KingLabel%1").arg(n));
    label->SetDateFormat("MMMM YYYY");
    label->setAlignment(Qt::AlignCenter);
    label->setFont(labelFont);
    label->setStyleSheet("color: yellow; background: navy;");
    KingCalendars[static_cast<std::size_t>(n - 1)] = cal;
    KingLabels[static_cast<std::size_t>(n - 1)] = label;
    auto* cell = new QVBoxLayout;
    cell->addWidget(label);
    cell->addWidget(cal);
    grid->addLayout(cell, (n - 1) / 4, (n - 1) % 4);
  }
  for (const auto& w : schedule.Weeks) {
    const int index = YearViewIndex(first, w.Date);
    if (index == 0) continue;
    const int day = static_cast<int>(static_cast<unsigned>(DayNumberToDate(w.Date).day()));
    KingCalendars[static_cast<std::size_t>(index - 1)]->Model().SetDayRangeColors(day, day, kYellow,
                                                                                  kRed);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addLayout(grid, 1);
  layout->addWidget(MakeStatusPane("StatusPane"));
  connect(btnPrintScreen, &QPushButton::clicked, this, [this] { PrintScreen(); });
  connect(btnHelp, &QPushButton::clicked, this,
          [] { ShowHelpTopic("League_Planner_and_Calendar"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
  ApplyHints(this);
  btnDone->setFocus();
}

void TFrmYear::PrintScreen() {
  // The picture shows the calendars alone.
  const std::array<QWidget*, 5> hidden = {btnDone, btnHelp, btnFAQ, btnPrintScreen, StatusPane()};
  for (QWidget* w : hidden)
    if (w) w->hide();
  PrintScreenService().ShowPrintScreen(this, "League Calendar");
  for (QWidget* w : hidden)
    if (w) w->show();
}

void TFrmYear::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F7) return PrintScreen();
  TScreenForm::keyPressEvent(event);
}

void ShowYear(QWidget* parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFrmYear form(parent);
  QApplication::restoreOverrideCursor();
  form.exec();
}

}  // namespace nrx
