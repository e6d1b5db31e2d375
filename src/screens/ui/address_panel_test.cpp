#include "screens/ui/address_panel.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <string>
#include <tuple>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/person_format.h"
#include "league/records/bowler_record.h"

namespace nrx {
namespace {

// The panel's captioned edit, as little of it as the panel calls.
class TCaptionedEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  void SetCaption(const char* caption) { Caption = caption; }
  std::string Caption;
};

std::array<QLineEdit*, 12> AsArray(const TAddressEdits<TCaptionedEdit>& e) {
  return std::apply([](auto*... edit) { return std::array<QLineEdit*, 12>{edit...}; }, e);
}

TEST(AddressPanel, TheFieldsAreMadeInTabOrderAndHoldTheBowlersNameAndAddress) {
  QWidget owner;
  const auto edits = MakeAddressEdits<TCaptionedEdit>(&owner);
  const std::array<QLineEdit*, 12> all = AsArray(edits);
  const char* const names[] = {"txtFirst",   "txtMiddle",  "txtLast",    "txtNickName",
                               "txtVintage", "txtCompany", "txtAddress", "txtCity",
                               "txtState",   "txtZIP",     "txtCountry", "txtEmail"};
  const QObjectList& made = owner.children();
  ASSERT_EQ(made.size(), 12);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->objectName().toStdString(), names[i]);
    EXPECT_EQ(made[static_cast<int>(i)], all[i]);  // made in this order: the tab order
  }
  EXPECT_EQ(std::get<0>(edits)->Caption, "First ");
  EXPECT_EQ(std::get<0>(edits)->maxLength(), 25);

  TBowlerRec b;
  const TextAt fields[] = {bowler::FirstName, bowler::MiddleInitial, bowler::LastName,
                           bowler::Nickname,  bowler::Suffix,        bowler::Company,
                           bowler::Street,    bowler::City,          bowler::State,
                           bowler::Zip,       bowler::Country,       bowler::Email};
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (std::size_t i = 0; i < 12; ++i) b.Set(fields[i], i == 1 ? "Q" : "f" + std::to_string(i));
  NRX_GCC12_STRING_COPY_END;
  ShowBowlerAddress(all, b);
  NRX_GCC12_STRING_COPY_BEGIN;
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_EQ(all[i]->text().toStdString(), i == 1 ? "Q" : "f" + std::to_string(i)) << names[i];
  NRX_GCC12_STRING_COPY_END;
}

TEST(AddressPanel, AnImportantAddressFillsItsSixLinesAndCaptionsNameAndCompany) {
  QWidget owner;
  const auto edits = MakeAddressEdits<TCaptionedEdit>(&owner);
  auto* name = std::get<0>(edits);
  auto* company = std::get<5>(edits);
  ShowAddressLines(name, company,
                   {std::get<6>(edits), std::get<7>(edits), std::get<8>(edits), std::get<9>(edits)},
                   [](TextAt f) {
                     if (f.off == address_entry::Name.off) return std::string("League Office");
                     if (f.off == address_entry::Company.off) return std::string("Lanes Inc");
                     if (f.off == address_entry::Street.off) return std::string("1 Main St");
                     if (f.off == address_entry::City.off) return std::string("Springfield");
                     if (f.off == address_entry::State.off) return std::string("IL");
                     return std::string("62701");
                   });
  EXPECT_EQ(name->Caption, "Name ");
  EXPECT_EQ(company->Caption, "Company ");
  EXPECT_EQ(name->text().toStdString(), "League Office");
  EXPECT_EQ(company->text().toStdString(), "Lanes Inc");
  EXPECT_EQ(std::get<6>(edits)->text().toStdString(), "1 Main St");
  EXPECT_EQ(std::get<7>(edits)->text().toStdString(), "Springfield");
  EXPECT_EQ(std::get<8>(edits)->text().toStdString(), "IL");
  EXPECT_EQ(std::get<9>(edits)->text().toStdString(), "62701");
}

}  // namespace
}  // namespace nrx
