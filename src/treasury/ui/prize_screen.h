// The prize fund screen: the season's prizes with their trophies and cash, the bills and
// coins to fetch, the funds they take against the estimates, and the point money
// calculator.
#pragma once

#include <vector>

#include "screens/ui/screen_frame.h"
#include "treasury/point_money.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace nrx {

class TCellModel;
class TCellView;

class TfrmPrizes : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmPrizes(QWidget* parent = nullptr);

  // The row of the prize list the cursor is on (1..100).
  int CursorRow() const { return cursor_; }

 public slots:
  void reject() override;  // Close and Esc: the pending edit, the rules and the prize file

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPrizesTab(QWidget* page);
  void BuildPointMoneyTab(QWidget* page);
  bool CommitPrizeCell(int row, int column, const std::string& text);
  void ClickPrizeGrid(const QPoint& at);
  void ClickPrizeCell(int row, int clicked);
  void LayOutBand();
  void ShowFundFigures();
  void LayOutDenominations();
  void CloseDenominations();
  void NewPrize();
  void ChangePrize();
  void DeletePrize();
  void RefreshMoneyLabel();
  void CalculateMoney();
  void PrintPrizes();

  QTabWidget* tabs_ = nullptr;
  TCellModel* prizeCells_ = nullptr;
  TCellView* tbPrizeFund_ = nullptr;
  TCellModel* totalCells_ = nullptr;
  TCellView* tbPrizeTotals_ = nullptr;
  QLabel* figures_[6] = {};
  QLineEdit* edtDescription_ = nullptr;
  QLineEdit* edtPlaces_ = nullptr;
  QWidget* pnlDenominations_ = nullptr;
  std::vector<QCheckBox*> denominations_;
  QComboBox* cbDivide_ = nullptr;
  TCellModel* pointCells_ = nullptr;
  TCellView* tblPointMoneyCalc_ = nullptr;
  QLabel* lblMoneyPerPoint_ = nullptr;
  QPushButton* btnTeamPoints_ = nullptr;
  QTableWidget* lstPointMoney_ = nullptr;
  QWidget* pnlPointMoney_ = nullptr;
  QWidget* pnlBand_ = nullptr;
  QLabel* lblTrophies_ = nullptr;
  QLabel* lblCashPrizes_ = nullptr;
  QTableView* fixedPrizes_ = nullptr;
  QTableView* fixedTotals_ = nullptr;
  std::vector<int> laidOut_;  // the column widths, scroll and width the band was laid out for
  std::vector<TPointMoneyLine> moneyLines_;
  int cursor_ = 1;
  int previousPlaces_ = 0;
};

// Opens the prize fund screen modally; the league is marked for a recompute.
int ShowPrizeFund();

}  // namespace nrx
