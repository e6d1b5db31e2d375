// The sanction payment inspector: the raw sanction lines of the bowler the Bowlers
// Sanctioning screen holds, field by field, beside the three sets of sanction totals,
// with the two wipe tools. It stays open beside that screen and follows its changes.
#pragma once

#include "screens/ui/screen_frame.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace nrx {

class TfrmSancDebug : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmSancDebug(QWidget* parent = nullptr);
  ~TfrmSancDebug() override;

  // Shows the work bowler's lines and the totals of the chosen association again.
  void Refresh();

 signals:
  // All payments were cleared: the sanctioning screen opens its sanction file again.
  void PaymentsCleared();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void ClearPaymentsClick();
  void ClearSanctionsClick();

  int assoc_ = 0;  // 1..4, 0 the total
  QLabel *lblName, *lblID, *lblFirstLine, *lblTempSport, *lblSportSumm;
  QTableWidget *tblPayItems, *tblSummary;
  QPushButton *btnABC, *btnWIBC, *btnYABA, *btnOther, *btnTotal, *btnUpdate, *btnClearP, *btnClearS,
      *btnPrintHowSanc, *btnPrintScreen, *btnDone;
};

// The inspector while it exists (it is created once, on the first call of
// ShowSanctionInspector), else nullptr.
TfrmSancDebug* SanctionInspector();
// Creates the inspector once, as a window of `owner`, and shows it without blocking.
TfrmSancDebug* ShowSanctionInspector(QWidget* owner);
// Refreshes the inspector when it exists and is showing.
void RefreshSanctionInspector();

}  // namespace nrx
