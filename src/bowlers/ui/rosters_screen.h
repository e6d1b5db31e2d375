// The team rosters screen: one team of the league at a time, with its name and its 12
// roster positions. Bowlers are added (for good or as this week's substitute), moved or
// loaned from another team, created new, dropped, returned from a loan, and vacancies
// filled. Every change is stored at once; the league is recomputed after the screen.
#pragma once

#include "screens/ui/screen_frame.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace nrx {

class TfrmRosters2 : public TScreenForm {
  Q_OBJECT

 public:
  // `teamNumber` 0: the first team.
  explicit TfrmRosters2(int mode, int teamNumber, QWidget* parent = nullptr);

  // The team shown (1..NumTeams).
  int ShownTeam() const { return shown_; }

 public slots:
  void done(int result) override;  // stores the team shown

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowTeam(int teamNumber);
  void StoreShownTeam();
  void ApplyTeamName();
  void Fill();
  void UpdateButtons();
  int SelectedPosition() const;

  void btnAddClick();
  void btnNewClick();
  void btnVacancyClick();
  void btnDropClick();
  void btnBowlerInfoClick();
  // The weekly fees of the team shown.
  void btnFeesClick();

  int shown_ = 0;
  bool filling_ = false;

  QListWidget* lstTeams;
  QLineEdit* edTeamName;
  QTableWidget* tblRoster;
  QLabel* lblLoanedOut;
  QLineEdit* edBowler;
  QPushButton* btnAdd;
  QPushButton* btnNew;
  QPushButton* btnVacancy;
  QPushButton* btnDrop;
  QPushButton* btnReturn;
  QPushButton* btnFees = nullptr;
  QPushButton* btnMemberCards = nullptr;
  QPushButton* btnForms = nullptr;
  QPushButton* btnSignUp;
  QPushButton* btnBowlerInfo;
  QPushButton* btnHelp;
  QPushButton* btnFaq;
  QPushButton* btnDone;
  QLabel* pnlStatus;
};

// Creates the screen in `mode` on team `teamNumber` (0: the first), runs it modally,
// releases it, recomputes the league when a roster changed and returns the result.
int ShowTeamRosters(int mode, int teamNumber);

}  // namespace nrx
