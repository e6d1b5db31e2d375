// "Print League Planner": which planner to print (monthly pages, weekly pages or the
// bowling days alone) and for what: the whole season, one month or one week. It prints
// through the League Planner's own calendar and notes, and sends the pages to the
// report preview.
#pragma once

#include "planner/planner_print.h"
#include "screens/ui/screen_frame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace nrx {

class TfrmPrintPlanner : public TScreenForm {
  Q_OBJECT

 public:
  TfrmPrintPlanner(TPlannerPrintSource& source, QWidget* parent = nullptr);

  // "Monthly Planner", "Weekly Planner", "Only Bowling Days".
  QGroupBox* radStyle;
  QRadioButton* styleMonthly;
  QRadioButton* styleWeekly;
  QRadioButton* styleBowling;
  QRadioButton* optOptions1;  // "Whole Season"
  QRadioButton* optOptions2;  // "Month:"
  QRadioButton* optOptions3;  // "Week:"
  QComboBox* cboMonth;
  QSpinBox* spnYear;
  QSpinBox* spnWeek;
  QLabel* Label1;
  QPushButton* btnHelp;
  QPushButton* btnPrint;
  QPushButton* btnOK;

  // Preview: the chosen planner for the chosen scope. Nothing without a month or with
  // a year outside 1..9999.
  void Preview();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void StyleClick();
  void OptionClick();

  TPlannerPrintSource& source_;
  bool settingUp_ = false;
};

// The form on the planner's month (index 0..11), year and week of the month, modally.
void ShowPrintPlanner(TPlannerPrintSource& source, int monthIndex, int year, int weekOfMonth,
                      QWidget* parent = nullptr);

}  // namespace nrx
