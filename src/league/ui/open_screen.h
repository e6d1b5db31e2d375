// The league open screen: the leagues of a folder (or of a search) in a sorted list,
// the selected league described, and by its mode the command that opens, starts,
// deletes or copies a league.
#pragma once

#include "screens/ui/screen_frame.h"

#include <filesystem>
#include <string>
#include <vector>

#include "league/lifecycle/league_list.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace nrx {

class TfrmOpenfile;

// Modes of the screen.
enum OpenScreenMode : int {
  kOpenNewLeague = 0,
  kOpenLeague = 1,
  kOpenDelete = 2,
  kOpenCopy = 3,
  kOpenBackup = 4,
  kOpenEmail = 6,
};

// The file commands on the selected leagues, installed by the code that owns them; a
// mode's button shows only when its command is installed.

class TfrmOpenfile : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmOpenfile(int mode, QWidget* parent = nullptr);
  ~TfrmOpenfile() override;  // saves the list settings

  int Mode() const { return mode_; }

  // The list, its settings and what a search found.
  const TLeagueList& List() const { return list_; }
  TLeagueListState& ListState() { return state_; }
  const std::vector<std::filesystem::path>& SearchResult() const { return searchResult_; }
  // Shows a search's result (scope 1 a folder tree, 2 a drive).
  void SetSearchResult(std::vector<std::filesystem::path> paths, int scope);
  // The folder listing again (scope 0), or the search result while one is shown.
  void Refill();
  void SetWhatToShow(int whatToShow);
  void SetDayFilter(int day);
  // The header's click: the same column again reverses the order.
  void SortBy(int column);

  // Stored entry numbers of the selected rows, in visible order.
  std::vector<int> SelectedEntries() const;
  // In a search, makes the entry's own folder the current league folder.
  void UseEntryFolder(int stored);
  void ShowLeagueInfo(int visible);

  // One command at a time: a command started while busy plays the busy sound.
  bool Busy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }
  bool RefuseWhileBusy();

  // Where other commands put their buttons and pages.
  QHBoxLayout* CommandRow() const { return commandRow_; }
  QTabWidget* MainTabs() const { return mainTabs; }

  // The stem of the league opened or started, once the screen closes with OK.
  const std::string& ResultName() const { return resultName_; }
  void SetResultName(std::string name) { resultName_ = std::move(name); }

  void btnOpenClick();
  // The new league command; its result (1 created, 2 not) is the screen's.
  int StartNewLeague();

 public slots:
  void reject() override;

 protected:
  void ShowScreenHelp() override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWhatToShowPage();
  void BuildInfoPage();
  void ApplyFolderChoice();
  void SaveOpenScreenSettings();
  void ShowRows();
  void RunListAction();
  void FolderChoiceClick(int choice);
  void btnDefaultDriveClick();
  void btnHelpClick();
  void ClearInfo();

  int mode_;
  int listAction_;
  TLeagueListState state_;
  TLeagueList list_;
  std::vector<std::filesystem::path> searchResult_;
  std::string mask_ = "*.nxr;*.lg9";
  std::string resultName_;
  bool busy_ = false;
  bool convertOffered_ = false;  // a previous-version league is selected in open mode
  bool suppressFills_ = true;
  bool firstActivation_ = true;
  bool blinkOn_ = false;

  QLabel* lblHints;
  QHBoxLayout* commandRow_;
  QPushButton *btnNew, *btnOpen, *btnCancel, *btnHelp, *btnFAQ, *btnPrint, *btnReport;
  QPushButton *btnEmail, *btnCopyLeague, *btnConvert, *btnDelete, *btnBackup;
  QTabWidget* mainTabs;
  QWidget *pgMain, *pgStatus;
  QRadioButton *ShowNew, *ShowOldNew;
  QLabel *lblDefaultFolder, *lbllastFolder;
  QButtonGroup* showGroup_;
  QPushButton *btnCurrent, *btnAll, *btnCompleted, *btnFuture;
  QCheckBox* ckAutoBackup;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  QLineEdit* lblDefaultDrive;
  QPushButton* btnDefaultDrive;
  QLabel *lblLeagueName, *lblBowlingDay, *lblLeagueType, *lblType, *lblInfo, *lblWeek;
  QLabel *lblPres, *lblSec, *lblTreas, *lblPR, *lblLA, *lblOpenings, *lblDirectory;
  QTimer* tmrBlink;
  QLineEdit* Edit1;  // the path box, shown in debug mode
  QTabBar* tabsDays2Show;
  QTreeWidget* lisFileList;
};

// Opens the screen in its mode, after saving and closing the open league (the list
// reads every league's header into the rules record). `name`: the stem of the league
// opened or started, or empty when the screen was left without a result. The modal
// result.
int ShowOpenLeagueScreen(int mode, std::string& name);

// Opens the league of the current league folder and shows the league page (My Menu
// when the program starts in it); false when the league did not open.
bool OpenLeagueAndShowMenu(const std::string& stem);

}  // namespace nrx
