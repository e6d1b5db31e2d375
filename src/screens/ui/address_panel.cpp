#include "screens/ui/address_panel.h"

#include "screens/ui/screen_frame.h"

namespace nrx {

QComboBox* MakePanelCombo(QWidget* owner, const char* name,
                          std::initializer_list<const char*> items) {
  auto* c = new QComboBox(owner);
  c->setObjectName(QString::fromLatin1(name));
  for (const char* item : items) c->addItem(QString::fromLatin1(item));
  return c;
}

QComboBox* MakeHandBox(QWidget* owner) {
  return MakePanelCombo(owner, "HandBox", {"L or R handed???", "Right Handed", "Left Handed"});
}

QComboBox* MakeSexBox(QWidget* owner) {
  return MakePanelCombo(owner, "SexBox", {"Don't Know", "Male", "Female", "Boy", "Girl"});
}

std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*> MakePhoneButtons(
    QWidget* owner) {
  // A braced list makes them from left to right.
  return {MakeToolButton(owner, "spdP1", "1", "Main Phone Number"),
          MakeToolButton(owner, "spdP2", "2", "Other Phone Numbers"),
          MakeToolButton(owner, "spdP3", "3", "Other Phone Numbers"),
          MakeToolButton(owner, "spdP4", "Fax", "Other Phone Numbers")};
}

void ShowBowlerAddress(const std::array<QLineEdit*, 12>& edits, const TBowlerRec& b) {
  const TextAt fields[] = {bowler::FirstName, bowler::MiddleInitial, bowler::LastName,
                           bowler::Nickname,  bowler::Suffix,        bowler::Company,
                           bowler::Street,    bowler::City,          bowler::State,
                           bowler::Zip,       bowler::Country,       bowler::Email};
  for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(ToQString(b.Get(fields[i])));
}

}  // namespace nrx
