#include "league/rosters/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/team_sides.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

constexpr std::size_t kRec = 3328;
const std::string kDashes(30, '-');

class NameIndexTest : public test::LeagueFixture {
 protected:
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < BowlerSearchList().Count(); ++i)
      lines.push_back(BowlerSearchList().Line(i));
    return lines;
  }
  static std::vector<std::string> Headings() {
    std::vector<std::string> h{"!\x04 " + kDashes + "\t\t\t"};
    for (char c = 'A'; c <= 'Z'; ++c) h.push_back(std::string(1, c) + "\x04 " + kDashes + "\t\t\t");
    return h;
  }
  TBowlerRec Stored(int id) const {
    TBowlerRec b;
    const std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
    std::copy_n(bytes.begin() + id * static_cast<std::ptrdiff_t>(kRec), kRec, b.bytes.begin());
    return b;
  }
};

TEST_F(NameIndexTest, NamesByIdFromTheIndex) {
  TBowlerRec b;
  ClearBowler(b);
  b.Set(bowler::ID, std::int16_t{7});
  b.Set(bowler::FirstName, "John");
  b.Set(bowler::LastName, "Smith");
  b.Set(bowler::Suffix, "Jr");
  SetNameIndexEntry(b);
  struct TCase {
    int id;
    bool lastFirst;
    const char* name;
  };
  const TCase cases[] = {
      {7, true, "Smith Jr, John"},
      {7, false, "John Smith Jr"},
      {0, true, ""},
      {-3, false, ""},
      {12, false, "Blr-12"},
      {1001, true, ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.name, BowlerNameById(c.id, c.lastFirst)) << c.id << " " << c.lastFirst;

  // Set again from the record as it changes: shorter names, a suffix dropped, and a
  // damaged length byte that claims more than the field holds.
  b.Set(bowler::FirstName, "Al");
  b.Set(bowler::Suffix, "");
  SetNameIndexEntry(b);
  EXPECT_EQ("Smith, Al", BowlerNameById(7, true));
  b.bytes[bowler::LastName.off] = 200;
  SetNameIndexEntry(b);
  EXPECT_EQ(b.Get(bowler::LastName), NameIndexEntry(7)->LastName);
  EXPECT_EQ(15u, NameIndexEntry(7)->LastName.size());
}

TEST_F(NameIndexTest, FormattedNamesOfASlot) {
  struct TCase {
    const char* name;
    const char* nickname;
    bool lastFirst, initial, instead, quotes, seeMe;
    const char* text;
  };
  const TCase cases[] = {
      {"plain", "Bud", false, false, false, false, false, "John Smith"},
      {"nickname in quotes", "Bud", false, false, false, true, false, "John \"Bud\" Smith"},
      {"nickname instead", "Bud", false, false, true, false, false, "Bud Smith"},
      {"both options: quotes win", "Bud", false, false, true, true, false, "John \"Bud\" Smith"},
      {"nickname equal to the first name", "John", false, false, true, true, false, "John Smith"},
      {"middle initial, last name first", "", true, true, false, false, false, "Smith, John Q."},
      {"see-me mark", "", false, false, false, false, true, "**John Smith"},
  };
  for (const TCase& c : cases) {
    TBowlerRec& b = SlotBowler(2, 4);
    ClearBowler(b);
    b.Set(bowler::ID, std::int16_t{3});
    b.Set(bowler::FirstName, "John");
    b.Set(bowler::MiddleInitial, "Q");
    b.Set(bowler::LastName, "Smith");
    b.Set(bowler::Nickname, c.nickname);
    b.Set(bowler::SeeMe, std::uint8_t{1});
    NameIndex().SeeMeMarkPrinted = false;
    EXPECT_EQ(c.text, FormatBowlerName(2, 4, c.lastFirst, c.initial, c.instead, c.quotes, c.seeMe))
        << c.name;
    EXPECT_EQ(c.seeMe, NameIndex().SeeMeMarkPrinted) << c.name;
  }
  SlotBowler(2, 4).Set(bowler::ID, std::int16_t{0});
  EXPECT_EQ("", FormatBowlerName(2, 4, false, false, false, false, false));
}

TEST_F(NameIndexTest, ListLinesAreExactly42Characters) {
  struct TCase {
    const char* name;
    std::int16_t id;
    int team;
    char status;
    const char* first;
    const char* initial;
    const char* last;
    std::string line;
  };
  const TCase cases[] = {
      {"short name", 7, 3, ' ', "John", "Q", "Smith",
       "Smith, John Q" + std::string(17, ' ') + "\t7\t3\t" + std::string(7, ' ')},
      {"long ID and team cut the tail", 123, 12, 'S', "John", "", "Smith",
       "Smith, John " + std::string(18, ' ') + "\t123\t12\tS" + std::string(3, ' ')},
      {"names trimmed", 8, 0, 'P', " Ann ", "", " Lee ",
       "Lee, Ann " + std::string(21, ' ') + "\t8\t0\tP" + std::string(6, ' ')},
      {"long names cut to 30", 9, 1, ' ', "Pqrstuvwxyzabcd", "R", "Abcdefghijklmno",
       "Abcdefghijklmno, Pqrstuvwxyzab\t9\t1\t" + std::string(7, ' ')},
      {"nameless", 10, 0, 'Q', "Vacant", "", "",
       ", Vacant " + std::string(21, ' ') + "\t10\t0\tQ" + std::string(5, ' ')},
  };
  for (const TCase& c : cases) {
    TBowlerRec b;
    ClearBowler(b);
    b.Set(bowler::ID, c.id);
    b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(c.team));
    b.Set(bowler::Status, c.status);
    b.Set(bowler::FirstName, c.first);
    b.Set(bowler::MiddleInitial, c.initial);
    b.Set(bowler::LastName, c.last);
    EXPECT_EQ(c.line, AlphaListLine(b)) << c.name;
    EXPECT_EQ(42u, AlphaListLine(b).size()) << c.name;
  }
}

TEST_F(NameIndexTest, UpdatingAListLine) {
  BowlerSearchList().Add(AlphaListHeading('S'));
  BowlerSearchList().Add(AlphaListHeading('T'));
  TBowlerRec b;
  ClearBowler(b);
  b.Set(bowler::ID, std::int16_t{4});
  b.Set(bowler::FirstName, "Tom");
  b.Set(bowler::LastName, "Smith");
  b.Set(bowler::TeamNumber, std::uint8_t{2});

  // Not listed yet: the short line.
  UpdateAlphaListEntry(b);
  EXPECT_EQ("T S", b.Get(bowler::Initials));
  EXPECT_EQ((std::vector<std::string>{AlphaListHeading('S'), "Smith, Tom\t4\t2\tS",
                                      AlphaListHeading('T')}),
            Lines());

  // Listed: replaced by the full line, and sorted again.
  b.Set(bowler::LastName, "Turner");
  b.Set(bowler::MiddleInitial, "K");
  UpdateAlphaListEntry(b);
  EXPECT_EQ("TKT", b.Get(bowler::Initials));
  EXPECT_EQ(
      (std::vector<std::string>{AlphaListHeading('S'), AlphaListHeading('T'), AlphaListLine(b)}),
      Lines());

  // A deleted bowler is not added.
  b.Set(bowler::ID, std::int16_t{5});
  b.Set(bowler::FirstName, "Deleted");
  UpdateAlphaListEntry(b);
  EXPECT_EQ(3u, BowlerSearchList().Count());
}

TEST_F(NameIndexTest, EmptyLeagueListsTheHeadingsOnly) {
  // A new league's file: record 0 only.
  Put(BowlersFile(), std::vector<std::uint8_t>(kRec, 0));
  EXPECT_EQ(0, BuildAlphaListAsStored());
  ExpectNoMessages();
  EXPECT_EQ(Headings(), Lines());
  // Record 0: a cleared record with ID 0.
  const std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
  ASSERT_EQ(kRec, bytes.size());
  EXPECT_EQ(0, bytes[0] | bytes[1] << 8);
  EXPECT_EQ('S', bytes[41]);
  EXPECT_TRUE(TeamSides().RecomputeOnRead);
}

TEST_F(NameIndexTest, BuildRepairsDeletedNamelessAndBadlyTypedBowlers) {
  AddBowler({"John", "Smith", 1});
  AddBowler({"deleted", "Gone", 2});
  AddBowler({"", "", 1});
  const std::int16_t lee = AddBowler({"Ann", "Lee", 3});
  {
    TBowlerRec b = Stored(lee);
    b.Set(bowler::City, "Sp\x01ngfield");
    ASSERT_EQ(0, WriteAnyBowler(lee, b));
  }
  // Before the build only SaveSlotBowler takes "deleted" for a free ID.
  {
    TBowlerRec& b = SlotBowler(2, 1);
    ClearBowler(b);
    b.Set(bowler::FirstName, "Probe");
    b.Set(bowler::LastName, "New");
    EXPECT_EQ(0, WriteSlotBowler(2, 1));
    EXPECT_EQ(5, b.Get(bowler::ID));
  }

  EXPECT_EQ(0, BuildAlphaListAsStored());
  ExpectMessages(
      {"Invalid characters were detected in data for bowler #4(Ann Lee) and was "
       "replaced with question marks",
       "Bad characters were probably due to converting old league files which had "
       "been used for many seasons to NRX-2003."});

  std::vector<std::string> expected = Headings();
  // Each after its heading: "!" 0, then L 13, N 16 and S 22 as the list grows.
  expected.insert(expected.begin() + 1,
                  ", Vacant" + std::string(22, ' ') + "\t3\t1\tQ" + std::string(6, ' '));
  expected.insert(expected.begin() + 14,
                  "Lee, Ann" + std::string(22, ' ') + "\t4\t3\t" + std::string(7, ' '));
  expected.insert(expected.begin() + 17,
                  "New, Probe" + std::string(20, ' ') + "\t5\t0\tS" + std::string(6, ' '));
  expected.insert(expected.begin() + 23,
                  "Smith, John" + std::string(19, ' ') + "\t1\t1\t" + std::string(7, ' '));
  EXPECT_EQ(expected, Lines());

  EXPECT_EQ("DELETED", Stored(2).Get(bowler::FirstName));
  EXPECT_EQ('Q', Stored(2).Get(bowler::Status));
  EXPECT_EQ(0, Stored(2).Get(bowler::TeamNumber));
  EXPECT_EQ("Vacant", Stored(3).Get(bowler::FirstName));
  EXPECT_EQ('Q', Stored(3).Get(bowler::Status));
  EXPECT_EQ("Sp?ngfield", Stored(4).Get(bowler::City));
  EXPECT_EQ("Vacant", NameIndex().Entries[3].FirstName);

  // After the build the stored "DELETED" frees ID 2 for WriteSlotBowler too.
  TBowlerRec& b = SlotBowler(2, 1);
  ClearBowler(b);
  b.Set(bowler::FirstName, "Next");
  EXPECT_EQ(0, WriteSlotBowler(2, 1));
  EXPECT_EQ(2, b.Get(bowler::ID));
  EXPECT_EQ(6, OpenLeague().Rules.Get(rules::NextBowlerID));
}

TEST_F(NameIndexTest, SaveBowlerReusesALowerCaseDeletedBeforeTheBuild) {
  AddBowler({"John", "Smith", 1});
  AddBowler({"deleted", "Gone", 2});
  TBowlerRec& b = SlotBowler(2, 1);
  ClearBowler(b);
  b.Set(bowler::FirstName, "Probe");
  EXPECT_EQ(0, SaveSlotBowler(2, 1));
  EXPECT_EQ(2, b.Get(bowler::ID));
  EXPECT_EQ("Probe", Stored(2).Get(bowler::FirstName));
}

TEST_F(NameIndexTest, UnreadableBowlerIsNeitherRepairedNorListed) {
  AddBowler({"John", "Smith", 1});
  AddBowler({"Ann", "Lee", 3});
  std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
  bytes.resize(2 * kRec + 10);
  Put(BowlersFile(), bytes);
  EXPECT_EQ(0, BuildAlphaListAsStored());
  ExpectMessages({"Error reading bowler #2", "wrong bowler ID in record: 2"});
  std::vector<std::string> expected = Headings();
  expected.insert(expected.begin() + 20,
                  "Smith, John" + std::string(19, ' ') + "\t1\t1\t" + std::string(7, ' '));
  EXPECT_EQ(expected, Lines());
  // Bowlers 1 and 2 as they were (record 0 is rewritten as a cleared record).
  const std::vector<std::uint8_t> after = Bytes(BowlersFile());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + kRec, bytes.end()),
            std::vector<std::uint8_t>(after.begin() + kRec, after.end()));
}

}  // namespace
}  // namespace nrx
