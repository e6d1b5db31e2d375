// The recap sheet screen: the form kind, what is pre-filled, the lanes and copies, the
// print offsets, and printing, previewing or a test sheet.
#pragma once

#include <QWidget>

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace nrx {

class TClockPane;

struct TRecapData;

// The lane picker: 40 lanes a row, a click selects or deselects a lane, Shift-clicks
// choose a range.
class TRecapLanePicker : public QWidget {
  Q_OBJECT

 public:
  explicit TRecapLanePicker(QWidget* parent);
  // The lane under a point, 0 when none; with paired lanes the odd lane of the pair.
  int LaneAtPoint(const QPoint& p) const;
  // The middle of a lane's cell.
  QPoint CellCentre(int lane) const;
  bool PairedLanes = false;

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int pressedLane_ = 0;
  int rangeStart_ = 0, rangeEnd_ = 0;
};

class TfrmRecap2 : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmRecap2(int mode, QWidget* parent = nullptr);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FormShow();
  void DrawRecapPaper();
  void ShowOptions();
  void Print(int output);
  void ShowPrinterName();
  void ShowSquadLabels();
  void OffsetEdited(QLineEdit* edit, float& offset);

  QComboBox* comLabelType;
  QLabel* PaperImage;
  QLabel* Label2;
  QLabel* Label4;
  QLineEdit* edRepStyle;
  QPushButton* Button2;
  QLabel* lblDS;
  QSlider* zSlideBar1;
  QSlider* zSlideBar2;
  QLineEdit* txtLM;
  QLineEdit* txtTM;
  QCheckBox* ckNoColor;
  QCheckBox* ck95percent;
  QCheckBox* ckDoubleSpace;
  QCheckBox* ckNoNames;
  QCheckBox* ckNoHDCP;
  QCheckBox* ckNoAve;
  QCheckBox* ckNoID;
  QCheckBox* ckNoTeamAve;
  QCheckBox* ckNoThdcp;
  QCheckBox* ckOmitTeamName;
  QCheckBox* ckLaneNumbers;
  QCheckBox* ckBlrTotalHDCP;
  QCheckBox* ckPreBowl;
  QCheckBox* ckMultiple;
  QCheckBox* ckSecTreas;
  QCheckBox* ckOmitWins;
  QCheckBox* ckUseNicknames;
  QLabel* Label1;
  QSpinBox* SpinEdit1;
  QLineEdit* edMessage;
  QCheckBox* ckAllLanes;
  QLabel* label5;
  QSpinBox* SpinEdit2;
  QSpinBox* SpinEdit3;
  TRecapLanePicker* Image1;
  QPushButton* btnAll;
  QPushButton* btnUsed;
  QPushButton* btnEmpty;
  QPushButton* btnNone;
  QComboBox* ck2plus2;
  QLabel* lblStatus;
  QLabel* lblDate;
  QLabel* lblTime;
  QLabel* lblEvent;
  QLabel* lblWeekSquad;
  QLabel* lblDay;
  QLabel* lblDate2;
  QLabel* lblTime2;
  QLabel* lblEvent2;
  QLabel* lblWeekSquad2;
  QLabel* lblDay2;
  QLabel* lblAssociated;
  QLabel* lblShifts;
  QLabel* lblWhatPrinter;
  QPushButton* btnPrinterInfo;
  QPushButton* btnSetup;
  QPushButton* btnPrint;
  QPushButton* btnPreview;
  QPushButton* btnAlignment;
  QPushButton* btnfontsgraphics;
  QPushButton* btnPrintScreen;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnDone;
  TClockPane* pnlClock;
  QLabel* lblHints;
  QLineEdit* typing_ = nullptr;
  bool shown_ = false;
  bool filling_ = false;
};

int ShowRecap(int mode);

}  // namespace nrx
