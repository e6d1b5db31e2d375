// The weekly score entry screen: one pair of opposing teams of the current week, their
// games typed into one grid, each side's totals and points following the typing.
#pragma once

#include <functional>
#include <vector>

#include "screens/ui/screen_frame.h"

class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace nrx {

class TfrmEnter : public TScreenForm {
  Q_OBJECT

 public:
  // `mode` 1000 + n opens on the pair of team n; any other mode on the lane pair last shown.
  explicit TfrmEnter(int mode, QWidget* parent = nullptr);

  // Shows the pair, writing the one shown before.
  void ShowPair(int pair);
  // Writes the pair shown and closes with `result`.
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct TGridRow {
    int Side = 0;
    int Slot = 0;  // 1..12 a line of the line-up
    int Kind = 0;  // see the .cpp
  };

  void FillGrid();
  // The first game of the pair's first bowler, the grid scrolled to its top.
  void GoToFirstGame();
  // Once a screen: book averages typed in that the league's rules leave unused.
  void NoteUnusedBookAverages();
  void tblEnterCellChanged(QTableWidgetItem* item);
  void cmbPairChange(int index);
  // The bowler of the line picked, opened in the address book.
  void btnBowlerInfoClick();
  // The hand-assigned awards of the line picked's team.
  void btnAwardsClick();
  // The weekly fees of the line picked's team.
  void btnFeesClick();
  // Opens a screen on the line picked's team with the pair stored around it.
  void OpenForLineTeam(const std::function<void(int team)>& open);
  void btnReportClick();

  QComboBox* cmbPair = nullptr;
  QLabel* lblWeek = nullptr;
  QLabel* lblLanes = nullptr;
  QTableWidget* tblEnter = nullptr;
  QLabel* lblLineup = nullptr;
  QPushButton* btnBowlerInfo = nullptr;
  QPushButton* btnAwards = nullptr;
  QPushButton* btnReport = nullptr;
  QPushButton* btnFees = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnFaq = nullptr;
  QPushButton* btnDone = nullptr;
  QLabel* pnlStatus = nullptr;

  std::vector<TGridRow> rows_;
  int pair_ = 0;
  bool filling_ = false;
  bool bookNoteShown_ = false;
};

// Opens score entry modally, then brings the league up to date with what was entered.
// Returns the modal result; 0 when there is no pair to enter.
int ShowScoreEntry(int mode, int unused);

}  // namespace nrx
