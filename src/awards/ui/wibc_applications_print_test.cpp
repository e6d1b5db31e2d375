// The women's association's awards and recognition application as recorded items
// against reviewed reference files, and a points page as drawn.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "awards/award_print_list.h"
#include "awards/awards_state.h"
#include "forms/award_applications.h"
#include "foundation/dates.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/officer_texts.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/award_forms_fixture.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

constexpr std::uint16_t kOmitPinPoints = 0x0400;

class WibcApplicationsPrint : public test::AwardFormsTest<test::FourTeamLeagueTest> {
 protected:
  void SetUp() override {
    AwardFormsTest::SetUp();
    CreateFourTeamLeague("WOMEN");
    FillBowlers([](int t, int j) { return "Last" + std::to_string(2 * t + j - 2); },
                [](int t, int j) { return "First" + std::to_string(2 * t + j - 2); }, false);
    StartPrinting();
    TLeagueRules& r = Rules();
    r.Set(rules::LeagueName, "Wednesday Women");
    r.Set(rules::AwardProgram, std::uint8_t{1});
    r.Set(rules::AwardMailTo, std::uint8_t{kMailCenter});
    TAddressEntry office = OwnerRecord().EntryAt(6);
    office.Set(address_entry::Company, "Greendale WBA");
    office.Set(address_entry::Street, "6 Main St");
    office.Set(address_entry::City, "Greendale");
    office.Set(address_entry::State, "WI");
    office.Set(address_entry::Zip, "53129");
    OwnerRecord().SetEntry(6, office);
    OpenLeague().Weeks[3].Set(week::WeekDate, DateToDayNumber(2024, 9, 25));
  }
  void TearDown() override {
    SetDefaultOwnerRecord(OwnerRecord());
    AwardFormsTest::TearDown();
  }

  static void Award(std::int16_t id, int kind) { Add({3, id, kind}); }
  static void Print() { PrintWibcAwardApplications(false, true, true, 11.0f); }

  // The marks drawn on page p (0: every page).
  static int Marks(int p = 0) {
    const auto& r = PrintEngine().Recording;
    const auto items = test::RecordedFields();
    int n = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int at = static_cast<int>(i);
      if (p > 0 && (at < r.PageFirst(p) || at >= r.PageEnd(p))) continue;
      n += items[i][1] == "Rive Rarovuri-4tt" && items[i][14] == "M";
    }
    return n;
  }
};

TEST_F(WibcApplicationsPrint, ATraditionalLeaguesPerfectGameGivesAnEmptyReport) {
  Rules().Set(rules::AwardProgram, std::uint8_t{0});
  Award(ids[0][0], 84);  // a 300 game
  Print();
  EXPECT_EQ(0, Count(Items(), "NO WIBC AWARDS TO PRINT"));
  EXPECT_EQ(0, Count(Items(), "APPLICATION"));
  EXPECT_EQ(0, Count(Items(), "Points Earned"));
}

TEST_F(WibcApplicationsPrint, TwoAwardsOfOneBowlerGiveOnePointsPage) {
  Award(ids[0][0], 93);  // triplicate: 20 points
  Award(ids[0][0], 80);  // 200 game: 100 points
  Print();
  EXPECT_EQ(1, PrintEngine().TotalPages);
  test::ExpectReportMatchesGoldens("awards/wibc_applications_points", {{"", 1}});
}

TEST_F(WibcApplicationsPrint, TheSecondTriplicateGetsASecondPageMarkingOnlyIt) {
  Award(ids[0][0], 93);
  Award(ids[0][0], 93);
  Award(ids[0][0], 96);  // Dutch 200
  Print();
  ASSERT_EQ(2, PrintEngine().TotalPages);
  EXPECT_EQ(0, Count(Items(), "Note: This report includes scores")) << "no heading on page 2";
  // Each marked achievement: its check box and its points box; one more for the average
  // and one for the local association the league bowls in.
  EXPECT_EQ(6, Marks(1));
  EXPECT_EQ(4, Marks(2));
}

TEST_F(WibcApplicationsPrint, OmittedPinPointsLeaveThePointsEmpty) {
  const struct {
    bool omit;
    int marks;
  } cases[] = {{false, 4}, {true, 3}};
  for (const auto& c : cases) {
    Awards() = TAwardsState{};
    Rules().Set(rules::LeagueFlags3, c.omit ? kOmitPinPoints : std::uint16_t{0});
    Award(ids[0][0], 80);
    Print();
    EXPECT_EQ(c.marks, Marks()) << c.omit;
    // The total's first digit in the first cell of the points grid.
    EXPECT_EQ(c.omit ? 0 : 1, Count(Items(), "\t2.56\t7.7\t")) << c.omit;
  }
}

TEST_F(WibcApplicationsPrint, FewerThan21GamesTakeLastSeasonsFinalAverage) {
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
  b.Set(bowler::InBlock(0, bowler_block::Games), std::int32_t{12});
  b.Set(bowler::InBlock(0, bowler_block::Pins), std::int32_t{12 * 130});
  b.Set(bowler::BookAverage, std::int16_t{147});
  ASSERT_EQ(0, WriteAnyBowler(ids[0][0], b));
  Award(ids[0][0], 80);
  Print();
  const std::string items = Items();
  // The average boxes hold 1, 4, 7 and the second rule's box at X 4.7 is marked.
  EXPECT_EQ(1, Count(items, "\t4.7\t6.44\t"));
  EXPECT_NE(std::string::npos, items.find("\t7\t"));
}

TEST_F(WibcApplicationsPrint, APerfectGameOnThePinPointProgramGoesOnTheHighScoreForm) {
  Award(ids[0][0], 84);
  Print();
  EXPECT_EQ(1, PrintEngine().TotalPages);
  EXPECT_EQ(1, Count(Items(), "AWARD APPLICATION FOR : 300,299,298,900 and 800."));
  EXPECT_EQ(0, Count(Items(), "Female"));  // no gender circles
}

TEST_F(WibcApplicationsPrint, TheSportPageMarksElevenStrikesInTheFirstColumn) {
  Rules().Set(rules::LeagueFlags5, std::uint8_t{0x02});
  Award(ids[0][0], 98);  // 11 strikes in a row
  Award(ids[0][0], 87);  // 700 series
  PrintWibcSportAwardApplications(false, true, true, 11.0f);
  EXPECT_EQ(1, PrintEngine().TotalPages);
  EXPECT_EQ(1, Count(Items(), "Sport Awards and Recognition Program Application"));
  const auto marked = [](const char* x, const char* y) {
    for (const auto& f : test::RecordedFields())
      if (f[1] == "Rive Rarovuri-4tt" && f[14] == "M" && f[5] == x && f[6] == y) return true;
    return false;
  };
  EXPECT_TRUE(marked("0.15", "4.6"));  // 11 strikes: first column, row 8
  EXPECT_TRUE(marked("3.4", "4.6"));   // and its points
  EXPECT_TRUE(marked("4.25", "4.3"));  // 700 series: second column, row 6
  EXPECT_EQ(0, Count(Items(), "Printed by:"));
  test::ExpectReportMatchesGoldens("awards/wibc_sport_applications_points", {{"", 1}});
}

TEST_F(WibcApplicationsPrint, NoAwardOfTheWeekPrintsTheMessage) {
  Print();
  EXPECT_EQ(1, Count(Items(), "NO WIBC AWARDS TO PRINT"));
}

TEST_F(WibcApplicationsPrint, TheBlankPageShowsTheReturnAddressButNoMemberData) {
  PrintWibcAwardApplications(false, false, false, 11.0f);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(test::GoldenItems(), "awards/wibc_applications_blank.txt");
  EXPECT_EQ(1, Count(Items(), "Greendale WBA"));
  EXPECT_EQ(0, Count(Items(), "Last1"));
  EXPECT_EQ(0, Marks());
}

}  // namespace
}  // namespace nrx
