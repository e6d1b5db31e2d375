// The league sanctioning screen: which associations sanction the league and what kind
// of league it is, the fee table every league shares (set-up mode), and the sanction
// numbers, officers' and associations' addresses and the printed applications
// (application mode). The rules are sanctions/sanction_setup.h.
#pragma once

#include <array>

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace nrx {

class TCellModel;
class TCellView;

class TfrmSanction : public TScreenForm {
  Q_OBJECT

 public:
  // `tag` 0 set-up mode, 1 application mode.
  explicit TfrmSanction(int tag, QWidget* parent = nullptr);

  bool FeesChanged() const { return feesChanged_; }

 public slots:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildLeagueTypePage();
  QWidget* BuildFeesPage();
  QWidget* BuildNumbersPage();
  QWidget* BuildOfficersPage();
  QWidget* BuildAddressesPage();
  QWidget* BuildPrintingPage();
  void Refresh();
  void AssociationClick(int assoc, bool on);
  void LockClick(bool down);
  void PageChanging(int from, int to);
  void ChangeAddress(int entry);
  void ShowOfficer(int id);

  int tag_ = 0;
  bool filling_ = false;
  bool feesChanged_ = false;
  bool unlocked_ = false;
  int page_ = 0;
  QTabWidget* tabSanction;
  std::array<QWidget*, 6> pages_{};
  QCheckBox *chkAbc, *chkWibc, *chkYaba, *chkNaba, *chkSportsLeague, *chkMSenior, *chkMTraveling,
      *ckSancMoney, *chkRepColor;
  std::array<QCheckBox*, 4> others_{};
  TCellModel* fees_;
  TCellView* tblSancFees;
  QPushButton* btnLock;
  QLineEdit *edtABC, *Edit2, *edtLane_cert, *edtYABA, *edtNABA;
  QGroupBox *gbxAbcWibc, *gbxStrength, *gbxYaba, *gbxNaba;
  QLabel *lblSameNumber, *lblVerify;
  // Officers: president, vice president, treasurer, secretary, delegate, coach, youth
  // director; then center and bank; then the local ABC, WIBC, YABA associations.
  std::array<QLabel*, 7> officerText_{};
  std::array<QGroupBox*, 7> officerBox_{};
  QLabel *lblCenter, *lblBank;
  std::array<QLabel*, 3> localText_{};
  std::array<QGroupBox*, 3> localBox_{};
  QPushButton *btnABCWIBCsanc, *btnYABASanc, *BitBtn3;
  QPushButton *btnHelp, *btnFAQ, *btnPrintScreen, *btnDone;
};

// Opens the screen modally with the sanction file and the fee table loaded.
void ShowSanctionSetup(int tag);

}  // namespace nrx
