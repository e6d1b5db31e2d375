// The bylaws printouts: the sentence builders, the blank worksheet and the league's own
// rules from its settings, as recorded words, with reviewed goldens of both reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "foundation/real48.h"
#include "league/records/week_record.h"
#include "league/rosters/name_index.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "reports/forms/bylaws_paragraphs.h"
#include "reports/forms/bylaws_worksheet.h"
#include "reports/forms/league_rules_print.h"
#include "reports/standing/report_heading.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/report_goldens.h"
#include "treasury/prize_fund.h"

namespace nrx {
namespace {

class BylawsPrint : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    heading = std::make_unique<TLeagueReportHeading>(PrintEngine());
    PrintEngine().SetReportHeading(heading.get());
    PrintEngine().PrnDefaults();
    CreateFourTeamLeague("Bylaws");
    FillNumberedBowlers(false);
    Rules().Set(rules::LeagueName, "Tuesday Mixers");
  }
  void TearDown() override {
    PrintEngine().SetReportHeading(nullptr);
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }
  static TLeagueRules& Rules() { return OpenLeague().Rules; }
  static void Set8(At<std::uint8_t> f, int v) { Rules().Set(f, static_cast<std::uint8_t>(v)); }
  static void Set16(At<std::int16_t> f, int v) { Rules().Set(f, static_cast<std::int16_t>(v)); }

  // The words of the recorded texts from item `from` on, one blank between them.
  static std::string Words(std::size_t from = 0) {
    std::string text;
    TRecordFields reader;
    const auto& items = PrintEngine().Recording.Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      TRecItem item;
      DecodeRecItem(items[i], reader, item);
      if (i < from || item.Text.empty() || item.Text.rfind("LL", 0) == 0) continue;
      if (!text.empty()) text += ' ';
      text += item.Text;
    }
    return text;
  }
  static bool Has(const std::string& words, const std::string& part) {
    return words.find(part) != std::string::npos;
  }
  // A report started for a builder to print into; the items it recorded so far.
  static std::size_t StartBuilderReport() {
    TPrintEngine& e = PrintEngine();
    e.PrnPrepareRecording();
    e.PrnStartReport(false, true, "Builders", 11.0f, 8.5f, "Builders", "", 0, true, false, 0, false,
                     0, false, true);
    RuleParagraph(12, 7.5f, 0.5f, 0.85f);
    return e.Recording.Items.size();
  }
  static std::string LeagueRulesWords() {
    PrintLeagueRules();
    return Words();
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  std::unique_ptr<TLeagueReportHeading> heading;
};

TEST_F(BylawsPrint, TheBuildersPrintTheSentenceTheirValuesSelect) {
  struct Case {
    const char* name;
    void (*print)();
    const char* expected;
  };
  const Case cases[] = {
      {"item 1 of 3", [] { PrintListSeparator(1, 3); }, ","},
      {"item 2 of 3", [] { PrintListSeparator(2, 3); }, "and"},
      {"item 3 of 3", [] { PrintListSeparator(3, 3); }, "."},
      {"no points", [] { EXPECT_FALSE(PrintPointsPhrase(0, false, TBylawsMode::Filled)); }, ""},
      {"a point", [] { PrintPointsPhrase(1, false, TBylawsMode::Filled); }, "1 point is"},
      {"two bonus points", [] { PrintPointsPhrase(2, true, TBylawsMode::Filled); },
       "2 bonus points are"},
      {"blank points", [] { PrintPointsPhrase(0, false, TBylawsMode::Blank); }, "_____ points are"},
      {"tie rule past the table",
       [] { PrintPlayerOpponentRule(3, 0, 2, "BYE", TBylawsMode::Filled); },
       "When bowling against a BYE: The player must beat the absentee/vacancy score. In case "
       "of a tie,"},
  };
  for (const Case& c : cases) {
    const std::size_t from = StartBuilderReport();
    c.print();
    EXPECT_EQ(c.expected, Words(from)) << c.name;
  }
}

TEST_F(BylawsPrint, TheHandicapLimitOf999IsNoLimitAndAClassPastTheTablesIsNotSet) {
  Set8(rules::LeagueFlags1, Rules().Get(rules::LeagueFlags1) | 0x01);
  Set16(rules::HdcpPercent[1], 90);
  Set16(rules::HdcpBase[1], 200);
  for (int limit : {999, 998}) {
    Set16(rules::HdcpMax[1], limit);
    const std::size_t from = StartBuilderReport();
    PrintIndividualHandicapRules(1, "Men", TBylawsMode::Filled);
    const std::string words = Words(from);
    EXPECT_TRUE(Has(words, "--Men-- The handicap shall be 90 percent"));
    EXPECT_EQ(limit == 999, Has(words, "The handicap shall not be limited."));
    EXPECT_EQ(limit == 998, Has(words, "The handicap shall be limited to 998 pins per game."));
  }
  // Class 7 reads nothing past the per-class tables: every value is 0.
  const std::size_t from = StartBuilderReport();
  PrintIndividualHandicapRules(7, "", TBylawsMode::Filled);
  EXPECT_TRUE(Has(Words(from), "The handicap shall be 0 percent"));
}

TEST_F(BylawsPrint, AnOfficerLineNamesTheBowlerOrLeavesARuleAndTheEmptyPhoneMask) {
  Program().PhoneMask = "\\(999\\)999\\-9999;0;_";
  for (int id : {0, -3, 1001}) {
    const std::size_t from = StartBuilderReport();
    PrintOfficerLine("Secretary:", static_cast<std::int16_t>(id));
    EXPECT_EQ("Secretary: (___)___-____", Words(from)) << id;
    bool rule = false;
    TRecordFields reader;
    const auto& items = PrintEngine().Recording.Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      TRecItem item;
      DecodeRecItem(items[i], reader, item);
      if (i >= from && item.Text == "LL") rule = rule || (item.Width > 1.9f && item.Width < 2.1f);
    }
    EXPECT_TRUE(rule) << id << ": a 2-inch fill-in rule";
  }
  const std::size_t from = StartBuilderReport();
  PrintOfficerLine("President:", ids[0][0]);
  EXPECT_TRUE(Has(Words(from), "President: B11 Bowler"));
}

TEST_F(BylawsPrint, TheWorksheetPrintsOnlyTheSectionsAskedFor) {
  const std::vector<std::string> optional = {"Team Handicap", "Individual Handicaps",
                                             "Individual Match Points and Results",
                                             "Team Divisions", "Bowler Divisions"};
  PrintBlankBylaws(false, false, false, false, true);
  std::string words = Words();
  for (const char* always :
       {"General League Specifications", "Team Points and Team Results", "Team Awards",
        "Individual Awards", "Sanction/Team Fees", "Weekly Bowler Fees", "Prize Fund Break Down"})
    EXPECT_TRUE(Has(words, always)) << always;
  for (const std::string& title : optional) EXPECT_FALSE(Has(words, title)) << title;
  EXPECT_FALSE(Has(words, "___handicap"));
  EXPECT_FALSE(Has(words, "C. 1 scratch prize"));
  EXPECT_FALSE(Has(words, "2-A."));
  EXPECT_TRUE(Has(words, "weeks: ___ , ___ , ___ , ___ , ___ , ___ , ___ and ___ ."));

  PrintBlankBylaws(true, true, true, true, true);
  words = Words();
  for (const std::string& title : optional) EXPECT_TRUE(Has(words, title)) << title;
}

TEST_F(BylawsPrint, TheFirstNightScratchNoteNeedsTheHandicapSectionsAndTheSetting) {
  const struct {
    bool handicap;
    int setting;
    bool note;
  } cases[] = {{true, 1, true}, {false, 1, false}, {true, 0, false}};
  for (const auto& c : cases) {
    Set8(rules::FirstNightScratch, c.setting);
    PrintBlankBylaws(c.handicap, false, false, false, true);
    EXPECT_EQ(c.note, Has(Words(), "Note: While this is a handicap league"))
        << c.handicap << " " << c.setting;
  }
}

TEST_F(BylawsPrint, TheWorksheetMatchesItsGoldenAndPutsTheLineSpacingBack) {
  Set16(rules::PresidentID, ids[0][0]);
  PrintBlankBylaws(true, true, true, true, false);
  EXPECT_FLOAT_EQ(1.0f, PrintEngine().LineSpacing);
  EXPECT_TRUE(PrintEngine().ColorOut);
  test::ExpectReportMatchesGoldens("reports/bylaws_worksheet",
                                   {{"_p1", 1}, {"_p3", 3}, {"_p12", 12}});
}

TEST_F(BylawsPrint, TheSanctionSentenceListsTheAssociationsInOrder) {
  const struct {
    int flags;
    int naba;
    const char* sentence;
  } cases[] = {
      {0, 0, "This league will not be sanctioned."},
      {0x08, 0, "This league will be sanctioned with the ABC. This is a"},
      {0x18, 1,
       "This league will be sanctioned with the ABC, the WIBC and the North American Bowling "
       "Association."},
      {0x38, 1,
       "This league will be sanctioned with the ABC, the WIBC, the YABA and the North "
       "American Bowling Association."},
  };
  for (const auto& c : cases) {
    Set8(rules::LeagueFlags1, (Rules().Get(rules::LeagueFlags1) & ~0x38) | c.flags);
    Rules().Set(rules::LeagueFlags6, static_cast<std::uint16_t>(c.naba));
    EXPECT_TRUE(Has(LeagueRulesWords(), c.sentence)) << c.sentence;
  }
}

TEST_F(BylawsPrint, PositionRoundsAndNoPointNightsListTheirWeeksAndBlanks) {
  Set8(rules::NumSpecialWeeks, 3);
  OpenLeague().Weeks[12].Set(week::PositionRound, std::uint8_t{1});
  Set16(rules::NumWeeks, 12);
  Set16(rules::FinalWeek, 11);
  for (int w = 1; w <= 12; ++w)
    OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::PointsKind, std::uint8_t{1});
  const std::string words = LeagueRulesWords();
  EXPECT_TRUE(Has(words, "They will be the following weeks: 12 , ___ and ___ ."));
  EXPECT_TRUE(Has(words, "No-Point Nights: The final night of bowling will be a sweeps/fun-night"));
  EXPECT_FALSE(Has(words, "In addition, no points"));
}

TEST_F(BylawsPrint, FeesAndPrizesNeedTheTreasurerAndThePrizeFile) {
  SetReal48(Rules(), rules::WeeklyFee(0, 0), 5.0);
  SetReal48(Rules(), rules::WeeklyFee(0, 48), 5.0);
  Set8(rules::LeagueFlags1, Rules().Get(rules::LeagueFlags1) & ~0x80);
  std::string words = LeagueRulesWords();
  EXPECT_FALSE(Has(words, "Weekly Bowler Fees"));

  Set8(rules::LeagueFlags1, Rules().Get(rules::LeagueFlags1) | 0x80);
  words = LeagueRulesWords();
  EXPECT_TRUE(Has(words, "Weekly Bowler Fees"));
  EXPECT_TRUE(Has(words, "Lineage 5.00"));
  EXPECT_FALSE(Has(words, "Sub Total")) << "no optional fees";
  EXPECT_TRUE(Has(words, "Total 5.00"));
  EXPECT_FALSE(Has(words, "Prize List")) << "no prize file";
  EXPECT_FALSE(std::filesystem::exists(PrizeFundFileName())) << "the printout makes none";

  TPrizeFundRec& fund = PrizeFund();
  InitPrizeFund(fund);
  ASSERT_TRUE(AddPrize(fund, "High Game", 2));
  fund.Set(prize_row::Place(2), std::int16_t{12});
  fund.Set(prize_row::Cash(2), std::int32_t{1500});
  ASSERT_EQ(0, SavePrizeFund());
  words = LeagueRulesWords();
  EXPECT_TRUE(Has(words, "Prize List High Game - 1st :"));
  EXPECT_TRUE(Has(words, "High Game - 12 :"));
  EXPECT_EQ(std::string(kFollowingPlace), PrizeFund().Get(prize_row::Description(2)))
      << "the fund keeps its ditto mark";
}

TEST_F(BylawsPrint, APrizeChoiceRanksOnlyTheKindsTheLeagueAwards) {
  Set8(rules::TeamScratchAwards, 1);
  Set8(rules::TeamHdcpAwards, 0);
  Set8(rules::TeamSeasonPriority, 7);
  Set8(rules::TeamWeeklyPriority, 11);  // past the table: not set
  const std::string words = LeagueRulesWords();
  EXPECT_TRUE(Has(words,
                  "If a Team qualifies for more than one Season game and/or series prize, the "
                  "Team may receive only 1 award. The prize will be awarded based on the "
                  "following priority: Scratch-Series Scratch-Game In the event of a tie:"));
  EXPECT_FALSE(Has(words, "Team qualifies for more than one Weekly"));
}

TEST_F(BylawsPrint, ValuesPastTheRecordsTablesPrintAsNotSet) {
  Set16(rules::SecretaryID, 2000);
  Set8(rules::SplitParts, 9);
  Rules().Set(rules::NumTeamDivisions, std::uint16_t{18});
  Rules().Set(rules::NumBowlerDivisions, std::uint16_t{16});
  const std::string words = LeagueRulesWords();
  EXPECT_TRUE(Has(words, "Secretary: (")) << "no name";
  EXPECT_FALSE(Has(words, "Split Season"));
  EXPECT_FALSE(Has(words, "Divisions"));
}

TEST_F(BylawsPrint, TheLeagueRulesMatchTheirGolden) {
  TLeagueRules& r = Rules();
  Set16(rules::PresidentID, ids[0][0]);
  Set16(rules::TreasurerID, ids[1][1]);
  Set8(rules::LeagueFlags1, r.Get(rules::LeagueFlags1) | 0x01 | 0x08 | 0x10 | 0x80);
  Set8(rules::PlayingStrength, 2);
  for (int c : {1, 2}) Set8(rules::SexClassSwitch[static_cast<std::size_t>(c - 1)], 1);
  Set8(rules::NumSexClasses, 2);
  Set8(rules::SexClassList[0], 1);
  Set8(rules::SexClassList[1], 2);
  Set16(rules::HdcpPercent[1], 90);
  Set16(rules::HdcpBase[1], 210);
  Set16(rules::HdcpMax[1], 999);
  Set16(rules::HdcpPercent[2], 80);
  Set16(rules::HdcpBase[2], 200);
  Set16(rules::HdcpMax[2], 60);
  Set8(rules::TeamHdcpMethod, 1);
  Set16(rules::TeamHdcpMax, 999);
  Set8(rules::TeamScratchAwards, 1);
  Set8(rules::TeamHdcpAwards, 1);
  Set8(rules::TeamHdcpWeeks, 3);
  Set8(rules::BowlerScratchAwards, 1);
  Set8(rules::BowlerHdcpAwards, 1);
  Set16(rules::HdcpScoresFromGame, 9);
  Set8(rules::BowlerSeasonPriority, 2);
  Set8(rules::BowlerWeeklyPriority, 9);
  SetReal48(r, rules::NationalDues(0), 12.0);
  SetReal48(r, rules::TotalDues(0), 12.0);
  SetReal48(r, rules::TeamFeeAmount1, 50.0);
  Set8(rules::TeamFeeWeek1, 4);
  SetReal48(r, rules::SpecialFeeAmount, 20.0);
  r.Set(rules::SpecialFeeName, "Banquet");
  TPrizeFundRec& fund = PrizeFund();
  InitPrizeFund(fund);
  ASSERT_TRUE(AddPrize(fund, "Team Champions", 2));
  fund.Set(prize_row::Cash(1), std::int32_t{20000});
  fund.Set(prize_row::Team(1), std::uint8_t{1});
  fund.Set(prize_row::TrophyBudget(1), std::int32_t{4000});
  ASSERT_EQ(0, SavePrizeFund());
  PrintLeagueRules();
  test::ExpectReportMatchesGoldens("reports/league_rules", {{"_p1", 1}, {"_p3", 3}});
}

}  // namespace
}  // namespace nrx
