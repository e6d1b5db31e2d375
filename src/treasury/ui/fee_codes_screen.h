// "Weekly Fee Codes": a week's fees split over the fund lines, the discounts, the
// one-time fees, the additional payment rules and the estimated budget, written back
// when the form closes.
#pragma once

#include "screens/ui/screen_frame.h"
#include "treasury/fee_setup_edit.h"

class QCheckBox;
class QKeyEvent;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace nrx {

class TCellModel;
class TCellView;

class TfrmFeeCodes : public TScreenForm {
  Q_OBJECT

 public:
  // `week`: the week whose fees are set; negative, that week and all future weeks.
  explicit TfrmFeeCodes(int week, QWidget* parent = nullptr);

  const TFeeSetupEdit& Edit() const { return edit_; }

 public slots:
  void reject() override;  // Close and Esc: commits, checks the discounts, writes it all

 protected:
  void ShowScreenHelp() override;  // the help topic of the tab in front

 private:
  bool PreviewKey(QKeyEvent* e);
  void MakeWarningBoxes(QWidget* page, QBoxLayout* layout);
  void ClickTable(TCellView* view, const QPoint& at);
  bool eventFilter(QObject* watched, QEvent* event) override;
  TCellView* Table(TCellModel* cells, const char* name, QWidget* page);
  void CommitAll();
  void RefreshAll();
  void EnterBudget();

  TFeeSetupEdit edit_;
  QTabWidget* tabs_ = nullptr;
  std::vector<TCellView*> views_;
  TCellView* tblBudget_ = nullptr;
  QLineEdit* edtWksGrace_ = nullptr;
  QPushButton* btnReset_ = nullptr;
  bool closing_ = false;
};

// Opens the form for `week` (at most the week after the league's current week). The
// form's result, or -1 when the treasurer files could not be opened.
int ShowWeeklyFeeCodes(int week);

}  // namespace nrx
