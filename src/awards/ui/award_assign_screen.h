// The award assignment screen: the awards no rule can find (splits, strike strings and
// the other miscellaneous definitions) given by hand to a bowler of a team, tied to a
// game of the week or to none, and the bowler's two award eligibility switches. Every
// change is saved to the league award file at once.
#pragma once

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace nrx {

class TfrmAwardAssign : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmAwardAssign(int teamNumber, QWidget* parent = nullptr);

  // The group of the chosen group entry.
  int ChosenGroup() const;
  // The award list position of the assigned line selected; -1 for none.
  int SelectedAward() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void lstTeamNameClick();
  void lstTeamClick();
  void lstAwardCatClick();
  void lstAssignedClick();
  void btnAssignClick();
  void btnRemoveClick();
  void SelectGame(int cell);
  void cbNoneClick();
  void btnNoneClick();
  // The selected award is tied to no game.
  void ScoreDoesNotMatter();
  void CloseScoreDialog();
  void btnCancelClick();
  void FillBowlers();
  void FillAwards();
  void FillAssigned();
  void CheckEligibility();
  void ShowWhichScore(bool gameShown);
  int ChosenSlot() const;
  void FillGameCells(QTableWidget* grid);

  QListWidget* lstTeamName;
  QListWidget* lstTeam;
  QListWidget* lstAwardCat;
  QListWidget* lstAwards;
  QListWidget* lstAssigned;
  QWidget* pnlScreen;
  QWidget* pnlWhichScore;
  QLabel* lblWhichScore;
  QTableWidget* sgGames;
  QWidget* pnlScoreDlg;
  QLabel* lblScoreDlgBowler;
  QLabel* lblScoreDlgAward;
  QTableWidget* sgScoreDlg;
  QPushButton* btnCloseDlg;
  QPushButton* btnCancel;
  QPushButton* btnNone;
  QCheckBox* chkAssociation;
  QCheckBox* chkLeague;
  QCheckBox* cbNone;
  QLabel* lblNotEligible;
  QPushButton* btnAssign;
  QPushButton* btnRemove;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnPrintScreen;
  QPushButton* btnPrint;
  QPushButton* btnDone;

  int team_ = 1;
  int lengthBefore_ = -1;  // the list's length before the last assignment
  bool filling_ = false;
};

// Opens the screen on a team; its modal result.
int ShowAwardAssign(int teamNumber);

}  // namespace nrx
