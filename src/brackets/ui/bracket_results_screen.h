// The Bracket Results screen: the current week's diagrams of one bracket set paged on
// screen, the lock of its shuffle, every entrant's opponents, and the random score
// generator for side games.
#pragma once

#include <QColor>
#include <random>
#include <utility>

#include "brackets/bracket_opponents.h"
#include "brackets/bracket_results.h"
#include "brackets/random_score.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace nrx {

class TClockPane;
class TDarizavuGridWidget;
struct TBracketReportDef;

class TfrmBrackets : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmBrackets(QWidget* parent = nullptr);

  int ShownSet() const { return shownSet_; }
  const TGraphicPaging& Paging() const { return paging_; }
  // The brackets the Graphic View drew last: the first and how many.
  int DrawnFirst() const { return drawnFirst_; }
  int DrawnCount() const { return drawnCount_; }
  void SetClockForTest(std::minstd_rand::result_type seed) { picks_.seed(seed); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // The help topic of the page in front, in the bracket module's help file.
  void ShowScreenHelp() override;
  void done(int result) override;
  // Over the pages, the picture and the panels the hint pane is cleared.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ShowCaption();
  // The week selector's neighbours follow the week chosen.
  void ShowWeekButtons();
  // The league's current week becomes the one chosen, and every view follows it.
  void ChangeWeek(int index);
  // Background and text colour of a payout grid cell.
  std::pair<QColor, QColor> PayoutCellColours(int zone, int column, int record) const;
  void ShowSetStatus();
  void DrawGraphicView();
  void ChangeSet(int index);
  void Page(void (*step)(TGraphicPaging&, int));
  void LockToggled(bool on);
  void Shuffle();
  void BuildOpponentView();
  void ShowOpponents();
  void OpponentDoubleClicked();
  void RefreshPayouts();
  void SortPayouts(int item);
  std::string PayoutCell(int zone, int column, int record) const;
  void ShowRandomScoreState();
  void GenerateScore();
  void FetchScores();
  TBracketReportDef* SelectedReport() const;
  void ShowReportOptions();
  void PrintReport(bool preview);

  QComboBox* cmbBracketList;
  QPushButton* btnPrevBracket;
  QPushButton* btnNextBracket;
  QLabel* lblSquadList;
  QComboBox* cmbSquadList;
  QPushButton* btnPrevSquad;
  QPushButton* btnNextSquad;
  QCheckBox* btnLock;
  TClockPane* RzClockStatus1;
  QLabel* lblHelp;
  QPushButton* btnShuffle2;
  QPushButton* btnDone;
  QPushButton* btnFetchScores;
  QFrame* pnlShuffle;
  QLabel* lblShuffle;
  QLabel* lblNone;
  QPushButton* btnShuffle;
  QTabWidget* epcBracket;
  QWidget* tabGraphic;
  QLabel* Image1;
  QPushButton* btnPlus;
  QPushButton* btnMinus;
  QComboBox* cmPayoutSort;
  TDarizavuGridWidget* grdPayouts;
  QTreeWidget* lstBowlers;
  QTreeWidget* lstOpp;
  QSpinBox* spMinScore;
  QSpinBox* spMaxScore;
  QSpinBox* spRepeats;
  QLabel* lblNUmber;
  QListWidget* lstNumbers;
  QListWidget* lstReport;
  QLabel* lblReportOptions;
  QGroupBox* pnlOptions;
  QRadioButton* cbAllBrackets;
  QRadioButton* cbFinished;
  QRadioButton* cbUnfinished;
  QRadioButton* cbSpecific;
  QSpinBox* seStartBrac;
  QSpinBox* seEndBrac;
  QCheckBox* cbLandscape;
  QCheckBox* cb14Inch;
  QCheckBox* cbBlackInk;
  QPushButton* btnPreview;
  QPushButton* btnPrintReport;

  int shownSet_ = 0;
  TGraphicPaging paging_;
  int drawnFirst_ = 0, drawnCount_ = 0;
  bool filling_ = false;
  TOpponentView view_;
  std::vector<TOpponentLine> opponents_;
  TRandomScoreSettings random_;
  std::minstd_rand picks_;
};

// With no enabled set the message and no screen; else the screen, modally.
void ShowBracketResults();

}  // namespace nrx
