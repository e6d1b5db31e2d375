// The panels that open over the weekly fees screen for the league's own money: the
// transaction panel (deposit, withdrawal, transfer, bank adjustment), the lineage panel
// and the sanctions panel. Each is a frame of its own, testable without the screen.
#pragma once

#include <QFrame>

#include <cstdint>
#include <string>
#include <string_view>

#include "treasury/account_transactions.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace nrx {

// A money box the program fills: it pays exactly the cents it was filled with until the
// treasurer types over them, so the number of decimals shown cannot change the amount.
class TMoneyBox {
 public:
  explicit TMoneyBox(QLineEdit* edit) : edit_(edit) {}
  void Fill(std::int32_t cents);
  std::int32_t Cents() const;
  // Exit: typed text is shown again as money. Text that holds no amount, or too large
  // one, is refused with a message naming `field` and the box shows its last amount
  // again; false then.
  bool Tidy(std::string_view field);
  QLineEdit* Edit() const { return edit_; }

 private:
  QLineEdit* edit_;
  std::int32_t cents_ = 0;
  std::string filled_;
};

class TAccountPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TAccountPanel(QWidget* parent);
  ~TAccountPanel() override;

  // A new transaction of `kind` (1..4) for the shown week.
  void Start(int kind, int week);
  const TAccountTransaction& Transaction() const { return t_; }

 signals:
  // A transaction was written to the journal.
  void Saved();

 private:
  void ShowTransactionPanel();
  void clbLinesFromClick(QListWidgetItem* item);
  void edtLineAmountExit();
  void clbLinesToClick(QListWidgetItem* item);
  void btnTADoneClick();
  void btnTACancelClick();
  void btnTAClearClick();
  void picTransDateChange();
  void Close();

  TAccountTransaction t_;
  int week_ = 0;
  bool busy_ = false;
  std::int32_t totalBefore_ = 0;  // the total as the box was last filled
  QLabel* lblTransactions;
  QLabel* lblFrom;
  QLabel* lblTotal;
  QLabel* Label15;
  QLabel* lblTransferTotal;
  QLabel* lblTransferAmt;
  QLabel* lblLineAmount;
  QListWidget* clbLinesFrom;
  QListWidget* clbLinesTo;
  QLineEdit* edtTotal;
  QLineEdit* edtLineDesc;
  QLineEdit* edtLineAmount;
  QPushButton* btnAccept;
  QPlainTextEdit* memNote;
  QDateEdit* picTransDate;
};

// Lists of TAB-separated entries drawn as the fees due panels show them.
class TFeesDueList;

class TLineagePanel : public QFrame {
  Q_OBJECT

 public:
  explicit TLineagePanel(QWidget* parent);
  ~TLineagePanel() override;
  void Open(int week);

 signals:
  void Closed(bool paid);

 private:
  void ShowLineageDue(int week);
  void btnPayClick();
  void btnLineCancelClick();

  int week_ = 0;
  QLabel* lblCaption;
  TFeesDueList* lbLineage;
  QLabel* lblFeesTotal;
  QLabel* lblPaidWeek;
  QLabel* lblPaidSeason;
  TMoneyBox edtLineage;
};

class TSanctionPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TSanctionPanel(QWidget* parent);
  ~TSanctionPanel() override;
  void Open(int week);
  int Association() const { return assoc_; }

 signals:
  void Closed();

 private:
  int SetSanctionAssociationButtons();
  void ShowSanctionFeesDue(int week, int assoc);
  void btnABCClick(int assoc);
  bool Pay();

  int week_ = 0;
  int assoc_ = 10;  // the association "Pay" pays
  QLabel* lblCaption;
  QPushButton* btnAssoc[5] = {};
  TFeesDueList* lbSanctions;
  QLabel* lblTotalDue;
  QLabel* lblLevel[5] = {};  // National, State, Local, Sport
  QLabel* lblDisc;
  TMoneyBox edtSanction;
};

}  // namespace nrx
