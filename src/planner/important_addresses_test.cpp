#include "planner/important_addresses.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

class ImportantAddressesTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    UseProgramFolders();
    SetDefaultOwnerRecord(OwnerRecord());
  }
  // The text at `off` (a length byte and its characters) of a record's bytes.
  template <class Record>
  static std::string TextAtOffset(const Record& r, std::size_t off) {
    return std::string(r.bytes.begin() + static_cast<std::ptrdiff_t>(off) + 1,
                       r.bytes.begin() + static_cast<std::ptrdiff_t>(off) + 1 + r.bytes[off]);
  }
};

// Entries 1..3 lie in the rules record at 217 e - 139, entries 4..13 in the owner record
// at 435 + 217 (e - 4); the company is the entry's first field, the fax its phone 4 at 173.
TEST_F(ImportantAddressesTest, EachEntryLivesWhereItsRecordKeepsIt) {
  struct Case {
    int entry;
    bool inRules;
    std::size_t at;
    const char* title;
  } cases[] = {{1, true, 78, "This Belongs to..."},
               {2, true, 295, "Bowling Center"},
               {3, true, 512, "This League's Bank"},
               {4, false, 435, "ABC National Office"},
               {12, false, 435 + 217 * 8, "YABA Local Association"},
               {13, false, 435 + 217 * 9, "Other Assoc/Tourn. Dir."}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.title, ImportantAddressTitle(c.entry));
    const std::string company = "Company " + std::to_string(c.entry);
    SetImportantAddressText(c.entry, address_entry::Company, company);
    SetImportantAddressText(c.entry, AddressPhoneField(4), "555-0100");
    SetImportantAddressText(c.entry, AddressPhoneLabelField(4), "Fax");
    if (c.inRules) {
      EXPECT_EQ(company, TextAtOffset(Rules(), c.at)) << c.entry;
      EXPECT_EQ("555-0100", TextAtOffset(Rules(), c.at + 173)) << c.entry;
      EXPECT_EQ("Fax", TextAtOffset(Rules(), c.at + 209)) << c.entry;
    } else {
      EXPECT_EQ(company, TextAtOffset(OwnerRecord(), c.at)) << c.entry;
      EXPECT_EQ("555-0100", TextAtOffset(OwnerRecord(), c.at + 173)) << c.entry;
    }
    EXPECT_EQ(company, ImportantAddress(c.entry).Get(address_entry::Company)) << c.entry;
  }
  EXPECT_EQ("", ImportantAddressTitle(14));
}

TEST_F(ImportantAddressesTest, APhoneChangeTouchesOnlyThatPhone) {
  const TImportantAddress before = ImportantAddress(1);
  SetImportantAddressText(1, AddressPhoneField(4), "5551234");
  const TImportantAddress after = ImportantAddress(1);
  EXPECT_EQ("5551234", after.Get(address_entry::Phones[3]));
  // Phone 4 is the 12 bytes from 173; every other byte is as it was.
  for (std::size_t i = 0; i < after.bytes.size(); ++i) {
    if (i < 173 || i >= 185) {
      EXPECT_EQ(before.bytes[i], after.bytes[i]) << i;
    }
  }
}

// The association offices are the program's, the same in every league; the owner,
// center and bank are each league's own.
TEST_F(ImportantAddressesTest, AssociationAddressesAreSharedByEveryLeague) {
  SetImportantAddressText(5, address_entry::City, "Lansing");
  SetImportantAddressText(2, address_entry::City, "Flint");
  ASSERT_EQ(0, SaveOwnerRecord());
  // Another league: its own rules, the owner record read again at the next start.
  Rules().Clear();
  SetDefaultOwnerRecord(OwnerRecord());
  ASSERT_EQ(0, LoadOwnerRecord());
  EXPECT_EQ("Lansing", ImportantAddressText(5, address_entry::City));
  EXPECT_EQ("", ImportantAddressText(2, address_entry::City));
}

TEST_F(ImportantAddressesTest, TheExtraBoxesOfTheCenterAndTheLocalAssociations) {
  for (int e = 1; e <= kImportantAddresses; ++e) {
    EXPECT_EQ(e == 2, HasLaneCertification(e)) << e;
    EXPECT_EQ(e == 6 || e == 9 || e == 12, HasAssociationNumber(e)) << e;
  }
  SetLaneCertificationText("K-12");
  EXPECT_EQ("K-12", Rules().Get(rules::LaneCertification));
  EXPECT_EQ("K-12", Program().LeagueDefaults.LaneCertification);
  struct Case {
    int entry;
    std::size_t number;  // of the three association numbers at 2646
    std::size_t labs;    // rules offset of the LABS ID code
  } cases[] = {{6, 0, 1508}, {9, 1, 1514}, {12, 2, 1520}};
  for (const Case& c : cases) {
    SetAssociationNumberText(c.entry, "N" + std::to_string(c.entry));
    SetLabsIdText(c.entry, "L" + std::to_string(c.entry));
    EXPECT_EQ("N" + std::to_string(c.entry), TextAtOffset(OwnerRecord(), 2646 + 10 * c.number));
    EXPECT_EQ("L" + std::to_string(c.entry), TextAtOffset(Rules(), c.labs));
    EXPECT_EQ("N" + std::to_string(c.entry), AssociationNumberText(c.entry));
    EXPECT_EQ("L" + std::to_string(c.entry), LabsIdText(c.entry));
  }
  EXPECT_EQ("", AssociationNumberText(5));
}

}  // namespace
}  // namespace nrx
