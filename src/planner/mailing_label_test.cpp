#include "planner/mailing_label.h"

#include <gtest/gtest.h>

#include "league/records/owner_record.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

class MailingLabelTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetDefaultOwnerRecord(OwnerRecord());
    SetImportantAddressText(1, address_entry::Company, "Monday Mixed");
    SetImportantAddressText(9, address_entry::Name, "Pat Lee");
    SetImportantAddressText(9, address_entry::Company, "County WIBC");
    SetImportantAddressText(9, address_entry::Street, "1 Pin Rd");
    SetImportantAddressText(9, address_entry::City, "Akron");
    SetImportantAddressText(9, address_entry::State, "OH");
    SetImportantAddressText(9, address_entry::Zip, "44301");
  }
};

// A bowler's label carries the e-mail address as its second line, an address entry's
// its company; both return to the league owner's entry.
TEST_F(MailingLabelTest, TheLinesOfABowlerAndOfAnAddress) {
  TBowlerRec b;
  b.Set(bowler::FirstName, "Ann");
  b.Set(bowler::LastName, "Zeller");
  b.Set(bowler::Email, "ann@example.org");
  b.Set(bowler::Street, "9 Oak St");
  b.Set(bowler::City, "Kent");
  b.Set(bowler::State, "OH");
  b.Set(bowler::Zip, "44240");
  const struct {
    TMailingLabelLines lines;
    const char *name, *second, *street, *city;
  } cases[] = {
      {BowlerLabelLines(b), "Ann Zeller", "ann@example.org", "9 Oak St", "Kent, OH  44240"},
      {AddressLabelLines(9), "Pat Lee", "County WIBC", "1 Pin Rd", "Akron, OH  44301"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.name, c.lines.Name);
    EXPECT_EQ(c.second, c.lines.SecondLine);
    EXPECT_EQ(c.street, c.lines.Street);
    EXPECT_EQ(c.city, c.lines.CityLine);
    EXPECT_EQ("Monday Mixed", c.lines.ReturnAddress.Get(address_entry::Company));
  }
}

}  // namespace
}  // namespace nrx
