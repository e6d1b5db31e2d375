#include "planner/bowler_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

class BowlerFieldsTest : public test::LeagueTest {};

TEST_F(BowlerFieldsTest, GradeKIsKindergarten) {
  struct Case {
    const char* typed;
    std::uint8_t stored;
    const char* shown;
  } cases[] = {{"K", 13, "K"}, {"k", 13, "K"}, {"7", 7, "7"}, {"12", 12, "12"}, {"", 0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.stored, ParseGradeText(c.typed)) << c.typed;
    EXPECT_EQ(c.shown, GradeText(ParseGradeText(c.typed))) << c.typed;
  }
}

TEST_F(BowlerFieldsTest, TheNationalIdPairIsReadOrRefused) {
  struct Case {
    const char* typed;
    bool valid;
    std::int32_t first, second;
    const char* shown;
  } cases[] = {
      {"12345-678", true, 12345, 678, "12345-678"},
      {"", true, 0, 0, ""},
      {"12345-", false, 7, 8, "7-8"},
      {"abc", false, 7, 8, "7-8"},
      {"-678", false, 7, 8, "7-8"},
  };
  for (const Case& c : cases) {
    TBowlerRec b;
    b.Set(bowler::NationalID1, std::int32_t{7});
    b.Set(bowler::NationalID2, std::int32_t{8});
    EXPECT_EQ(c.valid, SetNationalIdText(b, c.typed)) << c.typed;
    EXPECT_EQ(c.first, b.Get(bowler::NationalID1)) << c.typed;
    EXPECT_EQ(c.second, b.Get(bowler::NationalID2)) << c.typed;
    EXPECT_EQ(c.shown, NationalIdText(b)) << c.typed;
  }
}

TEST_F(BowlerFieldsTest, BirthdaysFollowTheProgramsDateOrder) {
  struct Case {
    const char* typed;
    bool dayFirst;
    TBirthdayText kind;
    int year;
    unsigned month, day;
  } cases[] = {
      {"02/30/1985", false, TBirthdayText::Invalid, 0, 0, 0},
      {"01/02/1985", true, TBirthdayText::Valid, 1985, 2, 1},
      {"01/02/1985", false, TBirthdayText::Valid, 1985, 1, 2},
      {"01/02/0085", false, TBirthdayText::Valid, 1985, 1, 2},
      {"29/02/1984", true, TBirthdayText::Valid, 1984, 2, 29},
      {"29/02/1985", true, TBirthdayText::Invalid, 0, 0, 0},
      {"00/00/0000", false, TBirthdayText::None, 0, 0, 0},
      {"  /  /    ", false, TBirthdayText::Empty, 0, 0, 0},
      {"13/01/1990", false, TBirthdayText::Invalid, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TBirthdayParse p = ParseBirthdayText(c.typed, c.dayFirst);
    EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(p.Kind)) << c.typed;
    if (c.kind != TBirthdayText::Valid) continue;
    EXPECT_EQ(DateToDayNumber(c.year, c.month, c.day), p.DayNumber) << c.typed;
    // Shown again with the same digits (the year in full).
    std::string again = c.typed;
    again.replace(6, 4, std::to_string(c.year));
    EXPECT_EQ(again, BirthdayText(p.DayNumber, c.dayFirst)) << c.typed;
  }
  EXPECT_EQ("", BirthdayText(0, false));
}

TEST_F(BowlerFieldsTest, TheDateFormatIsForcedToOneOfTwo) {
  struct Case {
    const char* format;
    const char* forced;
  } cases[] = {{"M/d/yyyy", "mm/dd/yyyy"},
               {"dd.MM.yyyy", "dd/mm/yyyy"},
               {"yyyy-MM-dd", "dd/mm/yyyy"},
               {"mm/dd/yy", "mm/dd/yyyy"}};
  for (const Case& c : cases) {
    Program().ShortDateFormat = c.format;
    ForceAddressBookDateFormat();
    EXPECT_EQ(c.forced, Program().ShortDateFormat) << c.format;
    EXPECT_EQ(std::string(c.forced)[0] == 'd', DayFirstDates()) << c.format;
  }
}

TEST_F(BowlerFieldsTest, TheAssociationBoxSetsExactlyItsFlags) {
  EXPECT_EQ("YABA and WIBC", AssociationItemText(6));
  TBowlerRec b;
  for (std::size_t k = 0; k < 4; ++k) b.Set(bowler::SanctionFlags[k], std::uint8_t{1});
  SetAssociationIndex(b, 6);
  EXPECT_EQ(0, b.Get(bowler::SanctionFlags[0])) << "ABC";
  EXPECT_EQ(1, b.Get(bowler::SanctionFlags[1])) << "WIBC";
  EXPECT_EQ(1, b.Get(bowler::SanctionFlags[2])) << "YABA";
  EXPECT_EQ(0, b.Get(bowler::SanctionFlags[3])) << "NABA";
  for (int i = 0; i < kAssociationItems; ++i) {
    SetAssociationIndex(b, i);
    EXPECT_EQ(i, AssociationIndex(b)) << AssociationItemText(i);
  }
}

TEST_F(BowlerFieldsTest, AChangedAverageAsksForARecompute) {
  TBowlerRec b;
  b.Set(bowler::BookAverage, std::int16_t{150});
  Rules().Set(rules::NeedsRecompute, std::uint8_t{0});
  SetAverageText(b, bowler::BookAverage, "150");
  EXPECT_EQ(0, Rules().Get(rules::NeedsRecompute)) << "unchanged";
  SetAverageText(b, bowler::BookAverage, "162");
  EXPECT_EQ(162, b.Get(bowler::BookAverage));
  EXPECT_EQ(255, Rules().Get(rules::NeedsRecompute));
}

TEST_F(BowlerFieldsTest, TheTeamStatusLine) {
  struct Case {
    int team;
    char status;
    int home;
    const char* text;
  } cases[] = {{2, 'S', 0, "as a Substitute"},
               {2, 'P', 0, "as a Permanent Substitute"},
               {2, 'T', 0, "as a Temporary Substitute"},
               {2, ' ', 0, ""},
               {0, 'S', 0, ""},
               {3, 'L', 1, "Loaned from team 1"}};
  for (const Case& c : cases) {
    TBowlerRec b;
    b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(c.team));
    b.Set(bowler::Status, c.status);
    b.Set(bowler::HomeTeam, static_cast<std::uint8_t>(c.home));
    EXPECT_EQ(c.text, TeamStatusText(b)) << c.team << c.status;
  }
}

}  // namespace
}  // namespace nrx
