// The date picker: a month calendar, OK and Cancel, and five buttons that step a year
// or a month or go back to the starting date.
#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "foundation/dates.h"

class QCalendarWidget;
class QPushButton;
class QToolButton;

namespace nrx {

class TfrmCalendar : public QDialog {
  Q_OBJECT

 public:
  TfrmCalendar(const std::string& caption, TDateTime workingDate, QWidget* parent = nullptr);

  TDateTime WorkingDate() const { return workingDate_; }

  QCalendarWidget* Calendar1;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  // Left to right: previous year, previous month, back to the working date, next month,
  // next year.
  QToolButton* epFocusButton1;
  QToolButton* epFocusButton3;
  QToolButton* epFocusButton5;
  QToolButton* epFocusButton2;
  QToolButton* epFocusButton4;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;  // the close box and Esc: Cancel

 private:
  bool FormKeyDown(QKeyEvent* event);
  void btnOKClick();
  void StepMonths(int months);
  void ShowWorkingDate();

  TDateTime workingDate_;
};

// Lets the user pick a date; `date` 0 starts on today. The date becomes the working
// date in every case. Returns 1 (OK) with a changed day, else 2.
int PickDate(TDateTime& date, const std::string& caption);

}  // namespace nrx
