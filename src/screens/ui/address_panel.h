// The fields of the address panel that the address book and the Bowlers Sanctioning
// screen both carry: made with the same names, captions and lengths, in the order that is
// their tab order, and an important address shown in them. `TEdit` is the captioned
// line edit the screens use (SetCaption, and a QLineEdit underneath).
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>

#include "foundation/person_format.h"
#include "foundation/record_image.h"
#include "foundation/ui/qt_text.h"
#include "league/records/bowler_record.h"

class QWidget;

namespace nrx {

// One captioned field of the panel, as tall as its text.
template <class TEdit>
TEdit* MakePanelEdit(QWidget* owner, const char* name, const char* caption, int maxLength) {
  auto* e = new TEdit(owner);
  e->setObjectName(QString::fromLatin1(name));
  e->SetCaption(caption);
  e->setMaxLength(maxLength);
  e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return e;
}

// A drop-down list of the panel with its items.
QComboBox* MakePanelCombo(QWidget* owner, const char* name,
                          std::initializer_list<const char*> items);

// The hand and the sex of a bowler.
QComboBox* MakeHandBox(QWidget* owner);
QComboBox* MakeSexBox(QWidget* owner);

// The buttons of the phones 1, 2, 3 and the fax.
std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*> MakePhoneButtons(QWidget* owner);

// First, middle, last name, nickname, Jr/Sr, company, street, city, state, postal code,
// country and e-mail address.
template <class TEdit>
using TAddressEdits = std::tuple<TEdit*, TEdit*, TEdit*, TEdit*, TEdit*, TEdit*, TEdit*, TEdit*,
                                 TEdit*, TEdit*, TEdit*, TEdit*>;

template <class TEdit>
TAddressEdits<TEdit> MakeAddressEdits(QWidget* owner) {
  const auto edit = [owner](const char* name, const char* caption, int maxLength) {
    return MakePanelEdit<TEdit>(owner, name, caption, maxLength);
  };
  // A braced list makes them from left to right.
  return TAddressEdits<TEdit>{
      edit("txtFirst", "First ", 25),    edit("txtMiddle", "M", 1),
      edit("txtLast", "Last", 15),       edit("txtNickName", "Nickname", 15),
      edit("txtVintage", "Jr, Sr", 3),   edit("txtCompany", "Company/Parent", 30),
      edit("txtAddress", "Address", 30), edit("txtCity", "City", 20),
      edit("txtState", "State", 10),     edit("txtZIP", "Postal Code", 10),
      edit("txtCountry", "Country", 15), edit("txtEmail", "E-Mail Address", 40)};
}

// A bowler's name and address into the fields of MakeAddressEdits, in their order.
void ShowBowlerAddress(const std::array<QLineEdit*, 12>& edits, const TBowlerRec& b);

// An important address in the name, company, street, city, state and postal code fields,
// the first two captioned for an address rather than a bowler.
template <class TEdit>
void ShowAddressLines(TEdit* name, TEdit* company, const std::array<QLineEdit*, 4>& lines,
                      const std::function<std::string(TextAt)>& text) {
  name->SetCaption("Name ");
  name->setMaxLength(25);
  company->SetCaption("Company ");
  name->setText(ToQString(text(address_entry::Name)));
  company->setText(ToQString(text(address_entry::Company)));
  const TextAt fields[] = {address_entry::Street, address_entry::City, address_entry::State,
                           address_entry::Zip};
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setText(ToQString(text(fields[i])));
}

}  // namespace nrx
