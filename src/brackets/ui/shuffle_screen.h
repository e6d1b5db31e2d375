// The shuffle screen: closes a set's registration and assigns its entries to brackets
// with a live display of the shuffle, STOP, Un-Do and re-opening.
#pragma once

#include "brackets/shuffle_session.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLCDNumber;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace nrx {

class TfrmShuffle : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmShuffle(QWidget* parent = nullptr);

  void RefreshSummary();
  // Start: the shuffle runs here, on the screen's own thread, letting messages run.
  void Start();
  // The timer's tick (every 500 ms while shuffling).
  void Tick();

  QWidget *pnlStart, *pnlTIME, *pnlConflicts, *pnlSTOP, *pnlTRIES, *bPanel1;
  QLabel *lblHeading, *lblStatus, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7,
      *Label8, *Label8a, *Label12, *lblFewest, *lblFewest2, *z3DLabel2;
  QLabel *lblColLevel1, *lblMostCollisions, *lblMostCollisionsEntries, *lblMostColPerBowler,
      *lblMostColPerBowlerEntries, *lblRating;
  QPushButton *btnNoBYEs, *btnBYEs, *btnFILL, *btnStart, *btnReOpen, *btnStop, *EfBtn3, *EfBtn4,
      *btnUnDo, *btnAdvanced, *epFocusButton1;
  QSpinBox* edFILL;
  QCheckBox *ckRating1, *ckRating2, *ckLuck, *cbBYEfill, *cbGame2;
  QLCDNumber *lblLED1, *lblLed2;
  QLabel* lblLED3;
  QProgressBar *colFewest, *colFewest2, *Indigauge1;
  QTimer* Timer1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void ShowScreenHelp() override;

 private:
  void Lamp(QPushButton* b, bool lit);
  void ShowRunning(bool running);
  bool formBusy_ = false;
};

// Shows the screen on the process state; OK (true) when bowlers were assigned and saved.
bool ShowBracketShuffle();

// The program's shuffle screen, for ShuffleSetForWeek.
class TShuffleScreen : public TShuffleScreenPort {
 public:
  bool ShowBracketShuffle() override { return nrx::ShowBracketShuffle(); }
};

}  // namespace nrx
