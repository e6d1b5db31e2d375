// "Bowler Information Maintenance": the address book. A column of tabs (the important
// addresses, then the bowlers by letter), the entries of the tab, and the panel that
// edits the entry picked; every edit goes into the record at once and the entry is
// written when it is left. A team's roster panel hangs beside the bowler.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QWidget;

namespace nrx {

class TListHeader;

class TOrvLineEdit;

class TfrmAddrBook : public TScreenForm {
  Q_OBJECT

 public:
  // `tag` says where to open (see ApplyShowTag); `team` above 0 shows that team's roster.
  TfrmAddrBook(int tag, int team, QWidget* parent = nullptr);

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The controls and their layout; then what each group of them does.
  void BuildControls();
  void ConnectEntryPanel();
  void ConnectRosterPanel();
  void ConnectToolButtons();

  // Screen state into the controls.
  void RefreshEntryView();
  void FillEntryList();
  void ShowBowlerFromSlot();
  void ShowImportantAddress();
  void ShowAddressPhone();
  void ShowBowlerPhones();
  void FillStatistics();
  void FillRosterList();
  void UpdateRosterPanels();
  void SetRosterPanelsVisible(bool visible);

  // Handlers.
  bool HandleKey(QKeyEvent* e);
  bool BirthdayCheck();
  void FieldEdited(QObject* field, const QString& text);
  void IdNumberEdited(const QString& text);
  void Tab1Change(int index);
  void NameListClick(int row);
  void PageTo(bool forward);
  void CloseBook();
  void OfficerBoxChange(int index);
  void TeamBoxChange(int index);
  void AssocBoxClick(int index);
  void RosterRowClick(int row);
  void MoveRosterBowler(int step);
  void RunOverBook(void (*run)());

  bool filling_ = false;
  int phone_ = 1;  // the phone shown on the address tab

  QTabBar* Tab1;
  QListWidget* NameList;
  TListHeader* hdrNames;
  QWidget* NamePanel;
  QLabel* MagicLabel1;
  QLabel* lblHints;
  QLabel* lblbadID;
  QLabel* lblSub;
  QLabel* lblShow;
  TOrvLineEdit *txtBlr_ID, *txtMaster_ID, *txtFirst, *txtMiddle, *txtLast, *txtNickName,
      *txtVintage, *txtCompany, *txtAddress, *txtCity, *txtState, *txtZIP, *txtCountry, *txtEmail,
      *txtSSN, *txtBirthday, *txtGradeYear, *txtPhone1, *txtPhone2, *txtExtension1, *txtExtension2,
      *txtIDnumber, *txtBookAve, *txtBookGames, *txtEnteringAve, *txtAltGames, *txtNABAid, *Edit2,
      *txtLaneCertification, *txtAssociationNumber, *txtLabsID;
  QComboBox *HandBox, *OfficerBox, *SexBox, *AssocBox, *cboBlr_team;
  QCheckBox *chkCaptain, *ckDelegate, *ckSeeMe;
  QPushButton *spdP1, *spdP2, *spdP3, *spdP4;
  QPushButton *btnCancel, *btnNew, *btnSort, *btnLabels, *btnInstantLabel, *btnHistory, *btnPrint,
      *btnCalculator, *btnPrintScreen, *btnDone, *btnCalendar, *btnHelp, *btnFAQ, *SpeedButton1;
  QPushButton *btnQuit, *btnNotPart, *btnSub, *btnTempSub, *btnDelete, *btnAdd, *btnDrop, *btnShow;
  QListWidget* ListBox1;
  QWidget* RzPanel1;
  QWidget* RzPanel2;
  QPushButton *btnShowInfo, *btnShowTeam;
  QListWidget* lstTeams;
  QWidget* pnlRoster;
  QListWidget* lstTeamRoster;
  TOrvLineEdit* edTeamName;
  QWidget* pnlActions;
  QPushButton *btnUp, *btnDown, *epFocusButton4;
  std::vector<QPushButton*> hiddenInCompact_;
  QWidget* namePanelScroll_ = nullptr;  // the entry fields' scroll area
};

// Opens the address book modally (a negative tag at the top left, compact), saves the
// association addresses after it, and returns the chosen bowler's ID on a bowler tab,
// else 0.
int ShowBowlerInfo(int tag, int team);

}  // namespace nrx
