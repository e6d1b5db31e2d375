#include "sanctions/form_fields.h"

#include <gtest/gtest.h>

#include <functional>

#include "compute/pair_work.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/records/owner_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "support/treasury_fixture.h"

namespace nrx {
namespace {

class FormFieldsTest : public test::TreasuryFixture {
 protected:
  // Writes the bowler in side 1, slot 0 after `set`; its ID.
  static std::int16_t Officer(const char* first, const std::function<void(TBowlerRec&)>& set) {
    const std::int16_t id = AddBowler({first, "Lee", 1, 1, ' '});
    TBowlerRec& b = SlotBowler(1, 0);
    set(b);
    EXPECT_EQ(0, WriteBowler(1, 0)) << first;
    return id;
  }
  static TSanctionRec Dues(std::int32_t num, int assoc, std::int32_t due) {
    TSanctionRec r;
    r.Clear();
    r.Set(sanction::Num, num);
    r.Set(sanction::Code, "Nat'l");
    r.Set(sanction::Week, std::uint8_t{1});
    r.Set(sanction::Assoc, static_cast<std::uint8_t>(assoc));
    r.Set(sanction::Organ, std::uint8_t{4});
    r.Set(sanction::Credit, std::uint8_t{1});
    r.Set(sanction::AmountDue, due);
    return r;
  }
};

TEST_F(FormFieldsTest, EveryFieldBySectionAndCode) {
  WriteSanctionFile(2, {Dues(1, 1, 12345), Dues(2, 3, 1234567)});
  const std::int16_t sam = Officer("Sam", [](TBowlerRec& b) {
    b.Set(bowler::MiddleInitial, "j");
    b.Set(bowler::Zip, "12345-6789");
    b.Set(bowler::Email, "sam@lanes.example");
    b.Set(bowler::SexClass, std::uint8_t{2});
    b.Set(bowler::NationalID1, 12);
    b.Set(bowler::NationalID2, 3456);
    b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    b.Set(bowler::SanctionChainHead, 1);
  });
  const std::int16_t yuri = Officer("Yuri", [](TBowlerRec& b) {
    b.Set(bowler::SanctionFlags[2], std::uint8_t{1});
    b.Set(bowler::SanctionChainHead, 2);
  });
  ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
  const TOwnerRecord owner = OwnerRecord();
  OwnerRecord().Set(TextAt{owner::Entry(3).off + address_entry::Company.off, 35}, "Metro Abc");
  OwnerRecord().Set(owner::AssociationNumbers[0], "77-12");
  OpenLeague().Weeks[1].Set(week::WeekDate, kStartDay);
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::SecretaryID, sam);
  r.Set(rules::TreasurerID, yuri);
  r.Set(rules::CoachID, yuri);
  r.Set(rules::DelegateID, sam);
  r.Set(rules::PresidentID, std::int16_t{0});
  const TLeagueRules rules = r;

  auto flags = [](std::uint8_t f) {
    return [f] { OpenLeague().Rules.Set(rules::LeagueFlags1, f); };
  };
  auto teamSize = [] {
    OpenLeague().Rules.Set(rules::BowlersPerTeam, std::uint16_t{7});
    OpenLeague().Rules.Set(rules::PlayingStrength, std::uint8_t{2});
  };
  auto bankZip = [](const char* zip) {
    return [zip] {
      OpenLeague().Rules.Set(InAddress(rules::AssocAddress, address::Zip), std::string(zip));
    };
  };
  auto youth = [](bool boys, bool girls) {
    return [boys, girls] {
      TLeagueRules& l = OpenLeague().Rules;
      for (std::size_t k = 0; k < 4; ++k) l.Set(rules::SexClassSwitch[k], std::uint8_t{0});
      l.Set(rules::SexClassSwitch[2], std::uint8_t{boys});
      l.Set(rules::SexClassSwitch[3], std::uint8_t{girls});
      l.Set(rules::LeagueFlags2, std::uint8_t{0x20});
    };
  };
  auto debug = [] { Program().DebugMode = true; };
  auto totals = [] { SetFormTotalsStale(true); };
  auto none = [] {};
  const struct {
    int section, field;
    std::function<void()> set;
    const char* text;
  } cases[] = {
      {1, 23, flags(0x08 | 0x10), "5"},
      {1, 23, flags(0x08 | 0x20), "2"},
      {1, 23, flags(0x08 | 0x10 | 0x20), "6"},
      {1, 23, flags(0x10), "3"},
      {1, 26, teamSize, "5"},
      {1, 25, teamSize, "05"},
      {1, 24, teamSize, "02"},
      {22, 8, bankZip("12345"), "12345"},
      {22, 8, bankZip("-12345"), "12345"},
      {22, 8, bankZip("12-34-5"), "1234-5"},
      {5, 8, none, "123456789"},
      {9, 33, totals, " 12345"},
      {10, 33, totals, "   000"},
      {11, 33, totals, "12,345.67"},
      {11, 41, totals, "12,345.67"},
      {11, 42, totals, ""},
      {9, 27, totals, "001"},
      {9, 28, totals, "000"},
      {11, 32, totals, "001"},
      {9, 1, none, "METRO ABC"},
      {9, 10, none, "77-12"},
      {10, 10, none, ""},
      {1, 50, youth(true, true), "M"},
      {1, 50, youth(false, false), "T"},
      {1, 50, youth(true, false), "B"},
      {1, 39, none, "N"},
      {1, 39,
       [] {
         OpenLeague().Rules.Set(rules::TreasurerID, OpenLeague().Rules.Get(rules::SecretaryID));
       },
       "Y"},
      {1, 18, none, "09042023"},
      {1, 38, totals, "      0"},
      {8, 48, none, ""},
      {8, 48, debug, "[8 48]"},
      {21, 10, none, "1234567890"},
      {5, 10, none, "12-3456"},
      {5, 51, none, "SAM@LANES.EXAMPLE"},
      {5, 37, none, "F"},
      {7, 40, none, "LEE, SAM J"},
      {7, 49, none, "SAM J LEE"},
      {6, 2, none, ""},
      {6, 2, debug, "[6 2]"},
      {1, 4, debug, "[1 4]"},
      {1, 2, debug, ""},
      {2, 1, none, ""},
  };
  for (const auto& c : cases) {
    OpenLeague().Rules = rules;
    Program().DebugMode = false;
    c.set();
    EXPECT_EQ(c.text, GetFormFieldText(c.section, c.field)) << c.section << ", " << c.field;
  }
  Program().DebugMode = false;
  OwnerRecord() = owner;
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
