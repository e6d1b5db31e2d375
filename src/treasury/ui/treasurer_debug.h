// The treasurer inspector: a window beside the weekly fees screen over the treasury's
// records as the screen holds them, field by field, with a loader and writer for single
// stored transactions and three clean-up tools. The one window of the treasury that does
// not wait: the weekly fees screen stays usable and keeps it current.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QLineEdit;
class QModelIndex;
class QTabWidget;
class QTreeWidget;

namespace nrx {

class TCellModel;
class TCellView;

class TfrmWeeklyFeesDebug : public QWidget {
  Q_OBJECT

 public:
  // `owner` is the weekly fees screen: the window goes with it. `reload` has the screen
  // load its selected team again after "Payments" cleared its records.
  TfrmWeeklyFeesDebug(QWidget* owner, std::function<void()> reload);

  void ShowForWeek(int week);
  void Refresh(int week);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct TColumn {
    std::string Heading;
    std::function<std::string(int row)> Text;
  };
  void LayoutColumns();
  void SetColumns(TCellModel* model, TCellView* view, std::vector<TColumn> columns);
  std::vector<TColumn> SummaryColumns();
  std::vector<TColumn> PaymentColumns(bool selected);
  std::vector<TColumn> FinBlrColumns();
  void OpenNearestCell(const QModelIndex& at);
  int CursorRow() const;
  void LoadRecord(bool next);
  bool CommitSelected(int row, int column, const std::string& text);
  void SaveSelected();
  void btnPaymentsClick();
  void btnLeagueFundsClick();
  void btnRemoveAllClick();
  void GetTransactions();
  void GetLeagueFunds();
  void JournalView(int view);
  void LineageGroup(int group);

  std::function<void()> reload_;
  int week_ = 1;
  bool teams_ = false;
  std::vector<std::string> transactions_;
  QTabWidget* tabDebug = nullptr;
  QLabel* lblHints = nullptr;
  QLabel* lblSummary = nullptr;
  QLabel* lblPayments = nullptr;
  QLabel* lblSelected = nullptr;
  QLineEdit* edtRecNum = nullptr;
  TCellModel* summaryCells_ = nullptr;
  TCellModel* paymentCells_ = nullptr;
  TCellModel* selectedCells_ = nullptr;
  TCellModel* finBlrCells_ = nullptr;
  TCellModel* blrIndexCells_ = nullptr;
  TCellView* tblSummary = nullptr;
  TCellView* tblPayments = nullptr;
  TCellView* tblSelected = nullptr;
  QWidget* imgSelected = nullptr;  // the cover of the selected grid
  TCellView* tblFinBlr = nullptr;
  TCellView* tblBlrIndex = nullptr;
  QTreeWidget* lstTransactions = nullptr;
  QTreeWidget* lstLeagueFunds = nullptr;
  std::vector<TColumn> selectedColumns_;
};

// Opens the inspector for week `week` beside the weekly fees screen `owner` (created on
// first use, then shown again), without waiting.
void ShowTreasurerDebug(int week, QWidget* owner, std::function<void()> reload);
// The inspector, when it is open, shows week `week`.
void RefreshTreasurerDebug(int week);

}  // namespace nrx
