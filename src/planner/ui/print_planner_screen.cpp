#include "planner/ui/print_planner_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/dates.h"
#include "foundation/help_calls.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

int ScheduleWeeks(const TPlannerPrintSource& source) {
  return static_cast<int>(source.Book.Schedule.Weeks.size());
}

}  // namespace

TfrmPrintPlanner::TfrmPrintPlanner(TPlannerPrintSource& source, QWidget* parent)
    : TScreenForm(parent), source_(source) {
  setObjectName("frmPrintPlanner");
  setWindowTitle("Print League Planner");

  radStyle = new QGroupBox(" Planner Style ", this);
  radStyle->setObjectName("radStyle");
  styleMonthly = new QRadioButton("Monthly Planner", radStyle);
  styleWeekly = new QRadioButton("Weekly Planner", radStyle);
  styleBowling = new QRadioButton("Only Bowling Days", radStyle);
  styleMonthly->setObjectName("styleMonthly");
  styleWeekly->setObjectName("styleWeekly");
  styleBowling->setObjectName("styleBowling");
  auto* styles = new QVBoxLayout(radStyle);
  for (QRadioButton* b : {styleMonthly, styleWeekly, styleBowling}) {
    styles->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { StyleClick(); });
  }
  styleMonthly->setChecked(true);

  auto* options = new QGroupBox(" Options ", this);
  options->setObjectName("grpOptions");
  optOptions1 = new QRadioButton("Whole Season", options);
  optOptions2 = new QRadioButton("Month:", options);
  optOptions3 = new QRadioButton("Week:", options);
  optOptions1->setObjectName("optOptions1");
  optOptions2->setObjectName("optOptions2");
  optOptions3->setObjectName("optOptions3");
  optOptions2->setChecked(true);
  cboMonth = new QComboBox(options);
  cboMonth->setObjectName("cboMonth");
  for (const char* name : kMonthNames) cboMonth->addItem(name);
  spnYear = new QSpinBox(options);
  spnYear->setObjectName("spnYear");
  // Any four-digit year: seasons after 2020 print their own year.
  spnYear->setRange(1000, 9999);
  spnWeek = new QSpinBox(options);
  spnWeek->setObjectName("spnWeek");
  spnWeek->setRange(1, 6);
  Label1 = new QLabel("week of the Month", options);
  Label1->setObjectName("Label1");
  auto* grid = new QGridLayout(options);
  grid->addWidget(optOptions1, 0, 0, 1, 3);
  grid->addWidget(optOptions2, 1, 0);
  grid->addWidget(cboMonth, 1, 1);
  grid->addWidget(spnYear, 1, 2);
  grid->addWidget(optOptions3, 2, 0);
  grid->addWidget(spnWeek, 2, 1);
  grid->addWidget(Label1, 2, 2);
  for (QRadioButton* b : {optOptions1, optOptions2, optOptions3})
    connect(b, &QRadioButton::clicked, this, [this] { OptionClick(); });

  // Changing a box chooses the option it belongs to.
  const auto choose = [this](QRadioButton* option) {
    if (settingUp_ || !option->isEnabled()) return;
    option->setChecked(true);
    OptionClick();
  };
  connect(cboMonth, &QComboBox::currentIndexChanged, this, [this, choose] { choose(optOptions2); });
  connect(spnYear, &QSpinBox::valueChanged, this, [this, choose] { choose(optOptions2); });
  connect(spnWeek, &QSpinBox::valueChanged, this, [this, choose] { choose(optOptions3); });

  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "F1 -- Help on this program");
  btnPrint = MakeToolButton(this, "btnPrint", "&Preview", "F7 -- Preview the planner");
  btnOK = MakeToolButton(this, "btnOK", "&Done", "Exit and return back to previous screen.");
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpContents(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { Preview(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnHelp, btnPrint, btnOK}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(radStyle);
  layout->addWidget(options);
  layout->addStretch(1);
  layout->addLayout(buttons);
  layout->addWidget(MakeStatusPane("StatusPane"));

  StyleClick();
  ApplyHints(this);
}

void TfrmPrintPlanner::StyleClick() {
  settingUp_ = true;
  const bool monthly = styleMonthly->isChecked();
  const bool bowling = styleBowling->isChecked();
  optOptions3->setEnabled(!monthly);
  Label1->setText(bowling ? "week of Bowling" : "week of the Month");
  if (bowling) {
    spnWeek->setRange(1, std::max(1, ScheduleWeeks(source_)));
    spnWeek->setValue(1);
  } else {
    spnWeek->setRange(1, 6);
    spnWeek->setValue(WeekOfMonth(source_.Calendar.Date()));
  }
  if (monthly && optOptions3->isChecked()) optOptions2->setChecked(true);
  settingUp_ = false;
  OptionClick();
}

void TfrmPrintPlanner::OptionClick() {
  const bool season = optOptions1->isChecked();
  const bool week = optOptions3->isChecked();
  cboMonth->setEnabled(!season);
  spnYear->setEnabled(!season);
  spnWeek->setEnabled(week);
  Label1->setEnabled(week);
}

void TfrmPrintPlanner::Preview() {
  const int monthIndex = cboMonth->currentIndex();
  const int year = spnYear->value();
  if (monthIndex < 0 || year < 1 || year > 9999) return;
  const int month = monthIndex + 1;
  const int scope = optOptions1->isChecked() ? 0 : optOptions2->isChecked() ? 1 : 2;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (styleMonthly->isChecked())
    PrintMonthlyPlanner(source_, month, year, scope);
  else if (styleWeekly->isChecked())
    PrintWeeklyPlanner(source_, month, year, spnWeek->value(), scope);
  else
    PrintBowlingPlanner(source_, month, year, spnWeek->value(), scope);
  QApplication::restoreOverrideCursor();
}

void TfrmPrintPlanner::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  switch (event->key()) {
    case Qt::Key_Escape:
      reject();
      return;
    case Qt::Key_F1:
      if (mods & Qt::ShiftModifier) return;
      if (mods & Qt::ControlModifier)
        ShowHelpFaq();
      else
        ShowHelpContents();
      return;
    case Qt::Key_F7:
      if (mods & Qt::ShiftModifier)
        PrintScreenService().ShowPrintScreen(this, "Print League Planner");
      else
        Preview();
      return;
    default:
      TScreenForm::keyPressEvent(event);
  }
}

void ShowPrintPlanner(TPlannerPrintSource& source, int monthIndex, int year, int weekOfMonth,
                      QWidget* parent) {
  TfrmPrintPlanner form(source, parent);
  // Each box set as the user would set it, in this order.
  form.cboMonth->setCurrentIndex(monthIndex);
  form.spnYear->setValue(year);
  form.spnWeek->setValue(weekOfMonth);
  form.exec();
}

}  // namespace nrx
