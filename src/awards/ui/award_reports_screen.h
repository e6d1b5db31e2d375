// The association award reports dialog: one association's application form (blank or
// filled), the list of all awards earned in its group, and for the youth association
// also the tournament league worksheet and the qualifier address list.
#pragma once

#include "reports/awards/youth_worksheet.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace nrx {

class TDlgYABAReps : public TScreenForm {
  Q_OBJECT

 public:
  // Mode 0 youth (YABA), 1 ABC, 2 WIBC; `form` the form selected first.
  TDlgYABAReps(int mode, int form, QWidget* parent = nullptr);

  void Preview();
  TWorksheetChoice WorksheetChoice() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormChoiceChanged();
  void MailToClicked();
  void SetFlag(bool on, int which);

  int mode_;
  QListWidget* lbForms;
  QListWidget* lbMailTo;
  QLabel* lblMailTo;
  QCheckBox* cbOmitPrevious;
  QCheckBox* cbOmitPinPoints;
  QCheckBox* cbBlackInk;
  QCheckBox* cbBlank;
  QWidget* gbPeriods;
  QCheckBox* cbPeriod1;
  QCheckBox* cbPeriod2;
  QRadioButton* rbAllDivisions;
  QRadioButton* rbOneDivision;
  QComboBox* cbDivision;
  QPushButton* btnPreview;
  QPushButton* btnDone;
};

// Value 0..2 the youth forms, 3..5 the ABC forms, 6..8 the WIBC forms, each with form
// value mod 3 selected.
int ShowAwardReports(int value);

}  // namespace nrx
