#include "league/rosters/officer_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/program_globals.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

class OfficerTextsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    john = AddBowler({"John", "Smith", 1, 1, ' '});
    mary = AddBowler({"Mary", "Jones", 1, 2, ' '});
    bud = AddBowler({"Bud", "Adams", 2, 1, ' '});
    sub = AddBowler({"Sue", "Black", 0, 2, 'S'});
    // The report week: team 2 on lane 7, team 1 on lane 8.
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NextWeek, std::uint8_t{1});
    const std::uint8_t pairing[] = {2, 1, 4, 3};
    for (std::size_t i = 0; i < 4; ++i) {
      OpenLeague().Weeks[1].Set(week::Pairing[i + 1], pairing[i]);
      r.Set(rules::LaneTable[i + 1], static_cast<std::uint8_t>(7 + i));
    }
  }

  static void SetAddress(std::int16_t id, const char* street, const char* city, const char* state,
                         const char* zip) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::Street, street);
    b.Set(bowler::City, city);
    b.Set(bowler::State, state);
    b.Set(bowler::Zip, zip);
    b.Set(bowler::Phone, "2175551234");
    b.Set(bowler::WorkPhone, "3125550000");
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }

  std::int16_t john = 0, mary = 0, bud = 0, sub = 0;
};

TEST_F(OfficerTextsTest, SecretaryAndTreasurerLines) {
  struct TCase {
    const char* name;
    std::int16_t secretary, treasurer;
    bool treasurerLine, showLane;
    std::string expected;
  } cases[] = {
      {"secretary", john, mary, false, false, "Secretary: John Smith is on Lane ___     "},
      {"secretary's lane", john, mary, false, true, "Secretary: John Smith is on 8     "},
      {"treasurer's lane", john, bud, true, true, "Treasurer: Bud Adams is on 7"},
      {"treasurer, lane not shown", john, bud, true, false, "Treasurer: Bud Adams is on Lane ___"},
      {"officer without a team", john, sub, true, true, "Treasurer: Sue Black is on Lane ___"},
      {"one officer, treasurer line", john, john, true, true, ""},
      {"one officer, secretary line", john, john, false, false,
       "Secretary/Treasurer: John Smith is on Lane ___     "},
      {"no secretary", 0, mary, false, true, ""},
      {"no treasurer", john, 0, true, true, ""},
  };
  for (const TCase& c : cases) {
    OpenLeague().Rules.Set(rules::SecretaryID, c.secretary);
    OpenLeague().Rules.Set(rules::TreasurerID, c.treasurer);
    EXPECT_EQ(c.expected, SecretaryLineText(c.treasurerLine, c.showLane)) << c.name;
  }
  ExpectNoMessages();
}

TEST_F(OfficerTextsTest, AddressBlockOfABowler) {
  Program().DefaultAreaCode = "217";
  SetAddress(john, "12 Main St", "Springfield", "IL", "62701");
  EXPECT_EQ("John Smith\r\n12 Main St\r\nSpringfield, IL  62701\r\n555-1234\r\n(312)555-0000",
            BowlerAddressBlock(john));
  EXPECT_EQ("", BowlerAddressBlock(0));
  EXPECT_EQ("", BowlerAddressBlock(-1));
  ExpectNoMessages();
}

TEST_F(OfficerTextsTest, AwardMailingAddress) {
  SetAddress(john, "12 Main St", "Springfield", "IL", "62701");
  SetAddress(mary, "9 Elm St", "Springfield", "IL", "");
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(InAddress(rules::CenterAddress, address::Name), "Sunset Lanes");
  r.Set(InAddress(rules::CenterAddress, address::Contact), "Al Manager");
  r.Set(InAddress(rules::CenterAddress, address::Street), "1 Alley Way");
  r.Set(InAddress(rules::CenterAddress, address::City), "Decatur");
  r.Set(InAddress(rules::CenterAddress, address::State), "IL");
  r.Set(InAddress(rules::CenterAddress, address::Zip), "62521");
  r.Set(InAddress(rules::OwnerAddress, address::Name), "Owner Co");

  const std::string incomplete = "You failed to enter complete address information for ";
  struct TCase {
    const char* name;
    int kind;
    std::int16_t secretary, president, bowlerID;
    bool complete;
    std::string message;  // empty: none
    std::string mailName;
  } cases[] = {
      {"secretary", kMailSecretary, john, 0, 0, true, "", "John Smith"},
      {"no secretary", kMailSecretary, 0, 0, 0, false,
       "You failed to indicate a League Secretary to mail the awards to. Designate the "
       "Secretary on the bowler maintenance screen.",
       ""},
      {"secretary without a ZIP", kMailSecretary, mary, 0, 0, false,
       incomplete + " the league secretary", "Mary Jones"},
      {"president", kMailPresident, 0, mary, 0, false, incomplete + " the league president",
       "Mary Jones"},
      {"no president", kMailPresident, john, 0, 0, false,
       "You failed to indicate a League President to mail the awards to. Designate the "
       "President on the bowler maintenance screen.",
       ""},
      {"no coach", kMailCoach, john, 0, 0, false,
       "You failed to indicate a YABA Coach to mail the awards to. Designate the YABA Coach on "
       "the bowler maintenance screen.",
       ""},
      {"bowling center", kMailCenter, 0, 0, 0, true, "", "Al Manager"},
      {"program owner", kMailOwner, 0, 0, 0, false, incomplete + " program owner's name & address.",
       ""},
      {"a given bowler", kMailBowler, 0, 0, mary, false, incomplete + "Mary Jones", "Mary Jones"},
  };
  for (const TCase& c : cases) {
    r.Set(rules::SecretaryID, c.secretary);
    r.Set(rules::PresidentID, c.president);
    AwardMailAddress().Name = "left from before";
    EXPECT_EQ(c.complete, SetAwardMailAddress(c.kind, c.bowlerID)) << c.name;
    const std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(c.message.empty() ? 0u : 1u, shown.size()) << c.name;
    if (!shown.empty()) {
      EXPECT_EQ(c.message, shown[0].Message) << c.name;
      EXPECT_EQ(kKindWarning, shown[0].Kind) << c.name;
      EXPECT_EQ(kBtnOk, shown[0].Flags) << c.name;
    }
    EXPECT_EQ(c.mailName, AwardMailAddress().Name) << c.name;
  }
  ASSERT_TRUE(SetAwardMailAddress(kMailCenter, 0));
  const TAwardMailAddress& a = AwardMailAddress();
  EXPECT_EQ("Sunset Lanes", a.Line1);
  EXPECT_EQ("1 Alley Way", a.Line2);
  EXPECT_EQ("Decatur", a.City);
  EXPECT_EQ("IL", a.State);
  EXPECT_EQ("62521", a.Zip);
}

TEST_F(OfficerTextsTest, AssociationAddressCheck) {
  const std::string warning =
      "Either you failed to enter your association address, the return address or you failed to "
      "indicate which address to use (if YABA).\r\nGo to bowler maintenance, Sanctioning or YABA "
      "screen to fill in the required addresses.";
  const TextAt fields[] = {address_entry::Company, address_entry::Street, address_entry::City,
                           address_entry::State, address_entry::Zip};
  for (int blank = -1; blank < 5; ++blank) {
    TAddressEntry e;
    const char* texts[] = {"County Association", "5 Pin Rd", "Peoria", "IL", "61602"};
    for (int f = 0; f < 5; ++f) e.Set(fields[f], f == blank ? " " : texts[f]);
    EXPECT_EQ(blank < 0, CheckAwardAddresses(e)) << "blank field " << blank;
    if (blank < 0) {
      ExpectNoMessages();
    } else {
      ExpectMessages({warning});
    }
  }
}

}  // namespace
}  // namespace nrx
