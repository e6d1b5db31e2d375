// The reprint of a week's scores, opened from the score entry screen: the layout, the
// copies, the message, and which lane pairs print.
#pragma once

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace nrx {

class TfrmReprintScores : public TScreenForm {
  Q_OBJECT

 public:
  // `pair`: the pair the score entry screen shows ("This Pair").
  TfrmReprintScores(int mode, int pair, QWidget* parent = nullptr);

  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void DrawReprintPaper();
  void btnPrintClick();

  QComboBox* comLabelType;
  QLabel* PaperImage;
  QSpinBox* SpinEdit1;
  QLineEdit* edMessage;
  QCheckBox* ckNoColor;
  QCheckBox* ck95PerCent;
  QLabel* lblWhatPrinter;
  QRadioButton* optAllLanes;
  QRadioButton* optSelectedLanes;
  QRadioButton* optThisPair;
  QLabel* Label5;
  QSpinBox* SpinEdit2;
  QSpinBox* SpinEdit3;
  QPushButton* btnSetup;
  QPushButton* btnhelp;
  QPushButton* btnDone;
  QPushButton* btnPrint;
  int pair_;
};

// Brings a changed league up to date first. `pair` is the score entry screen's pair.
int ShowReprintScores(int mode, int pair);

}  // namespace nrx
