// The Bracket Registration screen: a week's entries, payments and pay-outs of every
// bowler and team, 24 entrants at a time, with the sign-up and score sheets.
#pragma once

#include <memory>

#include "brackets/bracket_registration.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPoint;
class QPushButton;
class QScrollBar;

namespace nrx {

class TCellModel;
class TCellView;

class TfrmBracReg : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmBracReg(int mode, QWidget* parent = nullptr);

  TRegistrationWindow& Window() { return window_; }
  // Writes what the screen holds, in one league change; 0, or the failed write's result.
  int SaveAll();

  TCellView* tblRoster;
  TCellModel* cells;
  QScrollBar* ScrollBar1;
  QComboBox* cmbSortBy;
  QLabel* lblHelp;
  QPushButton *btnSignUp, *btnScoreSheet, *btnPrintScreen, *btnAddrBook, *btnOptions, *btnDone,
      *btnHelp;
  QGroupBox* pnlOptions;
  QCheckBox *ckFirst, *ckNick, *ckMI, *ckVintage, *ckBook, *ckEdit, *ckOptions, *ckHand;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void ShowScreenHelp() override;

 private:
  void Layout();
  void Reload();
  void SetOptionBoxes();
  void OptionClicked(int tag, bool checked);
  void Print(bool signUp);
  void Page(bool down);
  void CellEntered(int row, int column);
  // Makes the editable cell nearest to a point of the grid current and opens it.
  void ClickNearestCell(const QPoint& at);
  void Done();

  TRegistrationWindow window_;
  bool settingOptions_ = false;
  bool closed_ = false;
};

int ShowBracketRegistration(int mode);

}  // namespace nrx
