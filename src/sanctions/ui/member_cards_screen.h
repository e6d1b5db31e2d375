// "Print Sanction Membership Cards": which bowlers get an association's membership cards,
// for which association and which side of the card. The choosing is member_cards.h.
#pragma once

#include "sanctions/member_cards.h"
#include "screens/ui/screen_frame.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace nrx {

class TfrmMemberShip : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmMemberShip(QWidget* parent = nullptr);

  // How many times the list was built (a sort that changes nothing builds nothing).
  int Builds() const { return builds_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FillList();
  void ApplySelection();
  void SectionClick(int section);
  void ItemChecked();
  void PrintClick();
  void BlankClick();
  int Association() const;
  std::uint8_t Sides() const;

  TMemberCardList list_;
  int builds_ = 0;
  bool filling_ = false;
  QTreeWidget* lstMemberlist;
  QButtonGroup *RadioGroup1, *RadioGroup2, *frontBack_;
  QCheckBox *chkMen, *chkWomen, *chkBoys, *chkGirls;
  QGroupBox *gbxWho, *gbxFrontBack;
  QPushButton *btnBlank, *btnMember, *btnExit;
};

// Opens the screen modally.
void ShowMembershipCards();

}  // namespace nrx
