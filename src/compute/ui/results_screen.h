// The results screen: the open league's standings, team and bowler high scores,
// individual match points, birthdays and the week's statistics, rebuilt from the
// league data each time it opens or a page or filter changes. The one screen is
// created on first use and kept for the whole run.
#pragma once

#include "screens/ui/screen_frame.h"

#include <array>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QEvent;
class QHeaderView;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTabBar;
class QToolButton;

namespace nrx {

class TClockPane;

class TfrmResults : public TScreenForm {
  Q_OBJECT

 public:
  enum PageKind { kTeamKind, kBowlerKind, kBirthdayKind, kStatsKind };
  // What the Team and Bowler sub-tabs show.
  enum SubPage { kStandings, kSeasonHighs, kWeeklyHighs, kMatchPoints };

  explicit TfrmResults(QWidget* parent = nullptr);

  // Fills the list for page 0 (Team), 1 (Bowler), 7 (Birthdays) or 8 (Stats) and sets
  // the caption; any other page leaves the list empty.
  void ShowResultsPage(int page);
  int Page() const { return page_; }
  PageKind Kind() const { return kind_; }
  SubPage Sub() const { return sub_; }
  // The header whose sections the list's fields are drawn in.
  const QHeaderView* CurrentHeader() const { return header_; }

 protected:
  // The page keys and F-keys act on the screen whichever control has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void SetUpFilters();
  void ShowHeader(QHeaderView* header);
  void FillTeamPage();
  void FillBowlerPage();
  void FillBirthdays();
  void FillStats();
  void cbStatsClick();
  void btnPrintAwardsClick();
  int SexButton() const;
  void GoToTab(int tab);
  bool HandleKey(QKeyEvent* event);

  QTabBar* tabResults;
  QHeaderView* hdrTStandings;
  QHeaderView* hdrHighScores;
  QHeaderView* hdrBStandings;
  QHeaderView* HeaderBirthday;
  QHeaderView* HeaderStats;
  QListWidget* ListBox1;
  QTabBar* TabSet2;
  QComboBox* cmbTDivision;
  QComboBox* cmbDivision;
  std::array<QToolButton*, 5> sexButtons{};  // Men, Women, Boys, Girls, Everyone
  QButtonGroup* grpSex;
  QLabel* lblGrayNote;
  QComboBox* cbStats;
  QLabel* lblStatsNotes;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnDone;
  QPushButton* btnPrintScreen;
  QPushButton* btnPrintAwards;  // the page's printout
  QLabel* lblHints;
  TClockPane* pnlClock;

  QHeaderView* header_ = nullptr;
  int page_ = 0;
  PageKind kind_ = kTeamKind;
  SubPage sub_ = kStandings;
  bool filling_ = false;  // refills caused by filling itself are ignored
};

// The one results screen, created on first use.
TfrmResults& ResultsScreen();
// Deletes the screen while Qt still runs (at the application's end and between tests).
void ReleaseResultsScreen();

// Brings the league up to date and shows the results screen modally; returns its
// modal result.
int ShowResults();
// Fills the screen's list for `page` without showing it (the statistics printout).
void ShowResultsPage(int page);

}  // namespace nrx
