// The weekly fees screen's tabs of money read back (League Funds, Transaction Summary,
// Team Payment Summary) and the week done button, kept apart from the fee grids.
#pragma once

#include <QObject>

#include <array>
#include <vector>

#include "treasury/funds_grid.h"
#include "treasury/payment_summary.h"
#include "treasury/transaction_list.h"

class QComboBox;
class QHBoxLayout;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace nrx {

class TCellModel;
class TCellView;
class TfrmWeeklyFees;
class TTextListModel;

class TSummaryTabs : public QObject {
  Q_OBJECT

 public:
  // Fills the form's three tabs and puts the week done buttons into `top`.
  TSummaryTabs(TfrmWeeklyFees* form, QHBoxLayout* top);

  // The form entered tab `index`, or moved to another week or team.
  void TabEntered(int index);
  void WeekShown();

  void FilterTransactionList(int mode);
  // The list read again from the journal, then shown by `mode`.
  void BuildTransactionList(int mode);
  void EnableAccountButtons(bool on);
  // The League Funds tab for the shown week; the sort the pressed button asks for (date 1,
  // week 2, type 3).
  void ShowLeagueFunds();
  int SortMode() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeLeagueFunds(QWidget* page);
  void MakeTransactionSummary(QWidget* page);
  QHBoxLayout* AccountButtonRow(QWidget* page, bool sanctions);
  void ShowWeekDoneState(int week);
  void WeekDoneClicked();
  void RefreshTransactionList();
  void FilterClicked();
  void TransactionSelected(int item);
  void ShowJournalNote(std::int32_t note);
  void SaveNoteIfChanged();
  void MakePaymentSummary(QWidget* page);
  void ShowPaymentSummaryHeader(int week);
  void BuildPaymentSummary();
  void SetWeekControls(bool enabled);
  void SetTeamControls(bool enabled);

  TfrmWeeklyFees* form_;
  TTransactionList trans_;
  bool filling_ = false;
  bool noteChanged_ = false;
  int selectedItem_ = -1;

  QPushButton* btnWkDone = nullptr;
  QPushButton* btnChgWk = nullptr;
  // League Funds.
  TCellModel* fundsCells_ = nullptr;
  TCellView* tblLeagFunds = nullptr;
  QLabel* lblFundsDate = nullptr;
  QLabel* lblFundsWeek = nullptr;
  QLabel* lblFundsThru = nullptr;
  QLineEdit* edtBankFunds = nullptr;
  QLineEdit* edtBankDeposit = nullptr;
  QPushButton* btnLineage = nullptr;
  std::array<QLabel*, kFundsCounts> fundsCounts_{};
  // Transaction Summary.
  TTextListModel* transModel_ = nullptr;
  QHeaderView* btnHeader2 = nullptr;
  QListView* lstTransSummary = nullptr;
  QPushButton* btnSortDate = nullptr;
  QPushButton* btnSortWeek = nullptr;
  QPushButton* btnSortType = nullptr;
  QPushButton* btnFilter = nullptr;
  QComboBox* cboFilterType = nullptr;
  QComboBox* cbDateWeek = nullptr;
  QPlainTextEdit* memMessage = nullptr;
  QPushButton* btnPaySanc = nullptr;
  QPushButton* btnDelTrans = nullptr;
  std::vector<QPushButton*> accountButtons_;  // the ten the payment panels switch off
  // Team Payment Summary.
  TPaymentSummary pay_;
  TTextListModel* payModel_ = nullptr;
  bool payBuilt_ = false;
  QLabel* lblPymntCaption = nullptr;
  QHeaderView* btnHeader1 = nullptr;
  QListView* lstPymntSummary = nullptr;
  QPushButton* btnWeek = nullptr;
  QPushButton* btnTeam = nullptr;
  QPushButton* btnTmBlr = nullptr;
  // The widths of the "No" and "Team"/"Week" sections, by view (by week, by team).
  std::array<std::array<int, 2>, 2> nameWidths_{{{28, 130}, {28, 130}}};
};

}  // namespace nrx
