// "Bowlers Sanctioning": every bowler's memberships and sanction fees, and the addresses
// of the league's people and offices. The letter tabs and the name list on the left; at
// the right the address panel, the payments page and the reports page; the team rosters
// on both pages. The work itself is sanctions/sanction_book.h and sanction_work.h.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QWidget;

namespace nrx {

class TListHeader;

class TOrvLineEdit;
class TClockPane;

class TfrmSancBook : public TScreenForm {
  Q_OBJECT

 public:
  // `mode` above 0 a position code (tab x 100000 + position), 0 the first bowler under
  // "A", below 0 the same in the compact form; `team` above 0 shows that team's roster;
  // `bowler` above 0 is read first.
  TfrmSancBook(int mode, int team, int bowler, QWidget* parent = nullptr);

  // The sanction file's code at the opening (below 0 the payments panel is hidden).
  void SetSanctionFileCode(int code);

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLeft();
  void BuildAddressPage(QWidget* page);
  void BuildPaymentsPage(QWidget* page);
  void BuildReportsPage(QWidget* page);
  void BuildBottomBar(QWidget* bar);
  void Start();

  // The state into the controls.
  void RefreshEntry();
  void FillNameList();
  void ShowSancBowler();
  void ShowAddressEntry();
  void ShowAddressPhone();
  void ShowSancMemberships();
  void ShowAssociationControls();
  void ShowItemSwitches();
  void ShowSanctionBalance();
  void FillSanctionLines();
  void FillRosterLists();
  void ShowNameLine();
  void AfterAction(bool changed);
  void AfterLinesLoaded();

  // Handlers.
  bool PreviewKey(QKeyEvent* e);
  bool PaymentKey(int key);
  void Tab1Change(int index);
  void NameListClick(int row);
  void PageTo(bool forward);
  void FieldEdited(TOrvLineEdit* edit);
  void BirthdayExit();
  void FirstExit();
  void IdEdited(TOrvLineEdit* edit);
  void NabaEdited(TOrvLineEdit* edit);
  void MemberBoxClick(QCheckBox* box);
  void SeeMeClick(bool clearAll);
  void AssociationClick(int assoc);
  void SwitchClick(QCheckBox* sw);
  void ChargeClick(int type);
  void PayClick(int kind);
  void PayThisClick();
  void HidePartPayment();
  void CleanUpClick();
  void UndoClick();
  void CloseClick();
  void SortClick();
  void ShowClick();
  void TeamListChange(QListWidget* list);
  void RosterClick(QListWidget* list);
  void PrintClick(bool allBowlers);
  void HistoryClick();
  void InfoPageChange(int index);
  void EditedBowler();
  void FocusAfter();
  void ShowReportOptions(int report);
  void ReportOptionClick(int option);
  void PrintReportClick();
  void SancResetClick();
  // The sanction file opened again after a tool closed the money files; the payments
  // panel only while it can be used.
  void ReopenSanctionFile();
  // Commits the bowler and flushes the lines around `action`, then loads it again.
  void KeepBowlerAround(const std::function<void()>& action);

  bool filling_ = false;
  bool closing_ = false;
  bool typed_ = false;
  int phone_ = 1;
  int fileCode_ = 0;
  int mode_ = 0;
  int teamArg_ = 0;
  int bowlerArg_ = 0;
  bool opened_ = false;

  QTabBar* Tab1;
  QListWidget* NameList;
  QTabWidget* tabSancInfo;
  QWidget *tsAddress, *tsSancPymnt, *tsReports;
  QWidget* NamePanel;
  QLabel *MagicLabel1, *lblShow, *lblTeam, *lblbadID, *lblbadID2, *lblbadIDz, *lblName, *lblTotal,
      *label8, *Label2, *lblLife, *lblHints, *lblNABANum;
  TOrvLineEdit *txtBlr_ID, *txtMaster_ID, *txtFirst, *txtMiddle, *txtLast, *txtNickName,
      *txtVintage, *txtCompany, *txtAddress, *txtCity, *txtState, *txtZIP, *txtCountry, *txtEmail,
      *txtSSN, *txtBirthday, *txtGradeYear, *txtPhone1, *txtPhone2, *txtExtension1, *txtExtension2,
      *txtBookAve, *txtEnteringAve, *txtIDnumber, *edtSancNum1, *edtSancNum2, *txtNABAid,
      *edtNABANum1, *edtNABANum2, *AssocIDBox, *LabsBox, *edtPartPay;
  QComboBox *HandBox, *SexBox, *cboBlr_team;
  QCheckBox* ckSeeMe;
  QPushButton *spdP1, *spdP2, *spdP3, *spdP4, *btnShow;
  QGroupBox* panSancInfo;
  // Membership boxes by association 1..4: member, life, sport, other league, other assoc.
  std::array<std::array<QCheckBox*, 5>, 5> memberBoxes_{};
  QGroupBox* pnlRoster;
  QListWidget *lstTeams, *lstTeamRoster, *lstSancTeams, *lstTRoster, *lstSancSumm;
  TListHeader* hdrNames;
  QWidget *pnlSancCodes, *pnlSanctioning, *pnlItems, *pnlSanc, *pnlNABA, *pnlSanctions, *pnlPayment,
      *pnlPartPayment;
  QPushButton *btnABC, *btnWIBC, *btnYABA, *btnOther, *btnNone;
  QCheckBox *swAll, *swNational, *swState, *swLocal, *swLife, *swSport, *swSenior;
  QPushButton *btnCharge, *btnRefund, *btnRemove, *btnPayFull, *btnPayPart, *btnCash, *btnCheck,
      *btnCredit, *btnPayThis, *btnPayCancel, *btnCleanUp;
  QPushButton *btnSort, *btnSanctionForm, *btnFAQ, *btnCancel, *btnHistory, *btnDone, *btnHelp,
      *btnPrintAll, *btnWorksheet, *btnPrint, *btnPrintScreen, *btnMember, *SpeedButton1;
  TClockPane* RzClockStatus1;
  int partKind_ = 0;
  bool fillingOptions_ = false;
  QListWidget* lstReports;
  QGroupBox *gbSancWS, *gbSanctionReset;
  std::array<QCheckBox*, 3> chOb_{};
  std::array<QRadioButton*, 3> rbOb_{};
  QLabel *lblShowWhich, *lblSeparate;
  QComboBox *cbShowWhich, *cbSeparate;
  QGroupBox* gbMemObs;
  QButtonGroup* memSides_;
  QCheckBox *chSanctions, *chPayments, *chRecalc;
  QPushButton *btnPrintReport, *btnReset, *btnCleanSanction, *btnSancReset;
};

// Opens the screen modally (Setup page: 0, 0, 0; the weekly fees screen: the position
// of a bowler, the team and its ID). The work record's ID when closed with OK on a letter
// tab, else 0; -1 when the league's sanction file cannot be used at all.
int ShowSanctioning(int mode, int team, int bowler);

}  // namespace nrx
