// "Weekly Fees": the treasurer's screen for one team and one week. The "Weekly Fees"
// tab holds the team grid (the team's weeks) and the bowler grid (its bowler lines);
// the team and week combos move between teams and weeks; closing writes the team's
// money, the weekly fee line, the summaries and the treasurer header.
#pragma once

#include <array>
#include <string>

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QListWidget;
class QRadioButton;
class QPushButton;
class QTabWidget;
class QWidget;

namespace nrx {

class TAccountPanel;
class TLineagePanel;
class TSanctionPanel;
class TCellModel;
class TCellView;
class TSummaryTabs;
class TFinesTab;

class TfrmWeeklyFees : public TScreenForm {
  Q_OBJECT

 public:
  // `team`: the team to show first; below 1 the screen was opened from the menu.
  explicit TfrmWeeklyFees(int team, QWidget* parent = nullptr);

 public slots:
  void reject() override;  // "Close" and Esc

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // The league account: starts a deposit (1), withdrawal (2), transfer (3) or bank
  // adjustment (4) on the transaction panel; deletes the selected journal line by
  // reversal.
  void StartAccountTransaction(int kind);
  void DeleteSelectedJournalLine();
  // Opens the lineage (false) or sanction (true) fees panel.
  void StartFeePayment(bool sanctions);
  // The ten account buttons of the League Funds and Transaction Summary tabs; off while
  // a payment panel is open.
  void EnableAccountButtons(bool on);
  // After an account change: the bank figures and the transaction list shown again.
  void AccountChanged();
  // The transaction summary list shown by date (1), week (2) or type (3).
  void FilterTransactionList(int mode);

  // The League Funds, Transaction Summary and Team Payment Summary tabs and the week
  // done button live in their own part of the screen.
  friend class TSummaryTabs;
  TSummaryTabs* summaryTabs_ = nullptr;  // a child of the form

  void MakeResetGroup(QWidget* page);
  void ResetGroupInit();
  void FillControls();
  void LoadOptionBoxes();
  void Relayout();
  void RefreshGrids();
  // The caption over the bowler grid for its view, the team shown and the week.
  void SetBowlerGridCaptions();
  bool GridsAccept();
  void TeamChanged(int index);
  void WeekChanged(int index);
  void StepTeam(int by);
  void StepWeek(int by);
  void TabChanged(int index);
  void OptionClicked(QCheckBox* box);
  void TeamOnlyClicked(bool teamOnly);
  void ViewClicked(bool summary);
  void FeesKindClicked(bool other);
  void EnterScores();
  void CycleView(bool forward);
  void ShowWeekInControls();

  int tag_;
  bool shown_ = false;
  bool closing_ = false;
  // The last entry refused, until its cell takes an entry: every move checks it again.
  struct TRefusedEntry {
    TCellView* View = nullptr;
    int Row = 0, Column = 0;
    std::string Text;
  } refused_;
  int commits_ = 0;
  int lastTab_ = 0;
  QTabWidget* tabFinance = nullptr;
  QComboBox* cbTeam = nullptr;
  QComboBox* cbWeek = nullptr;
  TCellModel* teamCells_ = nullptr;
  TCellModel* bowlerCells_ = nullptr;
  TCellView* tblTeam = nullptr;
  TCellView* tblBlrFees = nullptr;
  QWidget* pnlOptions = nullptr;
  QLabel* lblHints = nullptr;
  QLabel* lblBlrInfo = nullptr;
  QLabel* lblBlrInfo2 = nullptr;
  QLabel* lblBlrInfo3 = nullptr;
  QPushButton* btnRegFees = nullptr;
  QPushButton* btnOtherFees = nullptr;
  QPushButton* btnSummary = nullptr;
  QPushButton* btnDetail = nullptr;
  QCheckBox* ckTeam = nullptr;
  QCheckBox* ckIndividual = nullptr;
  QCheckBox* ckFirst = nullptr;
  QCheckBox* ckNickname = nullptr;
  QCheckBox* ckMiddle = nullptr;
  QCheckBox* ckJr = nullptr;
  QCheckBox* ckLastFirst = nullptr;
  QCheckBox* ckAlways = nullptr;
  QCheckBox* ckLonger = nullptr;
  QGroupBox* gbFeesReset = nullptr;
  QCheckBox* chVerify = nullptr;
  QCheckBox* chReset = nullptr;
  QCheckBox* chDelete = nullptr;
  QPushButton* btnFeesReset = nullptr;
  // The league account's panels, made when first opened.
  TAccountPanel* pnlTransactions = nullptr;
  TLineagePanel* pnlLineage = nullptr;
  TSanctionPanel* pnlSanctions = nullptr;
  // The Fines tab (its own widget) and the treasurer inspector on Shift+Ctrl+F12.
  TFinesTab* finesTab_ = nullptr;
  void OpenTreasurerDebug();

  // The Reports tab and the print buttons of the tool bar (reports_tab.cpp).
  void MakeReportsTab(QWidget* page, QHBoxLayout* toolBar);
  void ShowReportOptions(int report);
  void chOb1Click();
  void rbOb4Click();
  void btnPrintReportClick();
  void btnPrintClick();
  void btnPrint2Click();
  void btnPrint3Click();
  void FillTeamBowlerList();
  QListWidget* lstReports = nullptr;
  QGroupBox* gbReportOptions = nullptr;
  std::array<QCheckBox*, 6> chOb{};
  std::array<QRadioButton*, 4> rbOb{};
  QLabel* lblTmBowler = nullptr;
  QListWidget* lstTmBowler = nullptr;
  struct TReportChoices {
    bool WorksheetThisWeek = false;
    bool EnvelopeDetail = true;
    int Arrears = 1;
    int History = 1;
    int Record = 1;
    bool BankDeposits = true;
  } reportChoices_;
  bool fillingReports_ = false;

  // The bottom bar's help, print screen, calculator, fee setup and Un-Do, and the keys the
  // screen takes before a grid's editor sees them (weekly_fees_commands.cpp).
 protected:
  void ShowScreenHelp() override;  // the help topic of the tab in front
  // Off a control the pane is empty, as over the form itself.
  void ShowStatusTip(const QString& tip) override;

 private:
  void MakeCommandButtons(QHBoxLayout* bar);
  bool PreviewKey(QKeyEvent* e);
  void GoToFeeSetup();
  // The typed money kept and the finance files closed before another screen works on
  // them, and opened again after it; false when the money could not be kept.
  bool KeepMoneyForOtherScreen();
  void ReopenFinanceFiles();
  void SancBookClick();
  void UndoTeam();
  void SetColumnHints();
  QPushButton* btnCancel = nullptr;
  QPushButton* btnSancBook = nullptr;
};

// The fee setup is complete: week 1 has a regular fee (the fee codes form is opened
// until it has one or the treasurer gives up), and the shown week has its fee codes.
bool CheckWeeklyFeesSetup();

// Opens the screen modally for team `team` (below 1: from the menu); returns when it is
// closed. Nothing is shown when the league's finance files cannot be opened or the fee
// setup is not complete.
void ShowWeeklyFees(int team);

}  // namespace nrx
