// The bracket reports as the preview shows them: the report definitions and their file,
// the payouts and refunds, the alive lists and the diagrams of a played week, their
// recorded items and pages against reviewed reference files.
#include "brackets/bracket_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "brackets/bracket_account.h"
#include "brackets/bracket_opponents.h"
#include "brackets/bracket_state.h"
#include "foundation/program_globals.h"
#include "league/files/team_file.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/bracket_week_fixture.h"
#include "support/fake_paint_device.h"
#include "support/file_bytes.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

namespace rd = bracket_report;
namespace def_ = bracket_def;

const std::vector<std::int16_t> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};

// The report's title heads its page, as the league's heading puts it there.
class TitleHeading final : public IReportHeading {
 public:
  void BuildReportHeading(std::string_view source, int) override {
    PrintEngine().Header.Title = std::string(source);
  }
};

// Game 1: B11 150-140 B12, B21 200-130 B22, B31 120-160 B32, B41 175-150 B42;
// game 2: B11 160-100 B21, B32 160-125 B41; game 3: B11 170-160 B32.
class BracketReportsPrint : public test::BracketWeekFixture {
 protected:
  void SetUp() override {
    BracketWeekFixture::SetUp();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log).SetReportHeading(&heading);
    SetDefaultBracketReportDefs();
    Brackets().CurrentSet = 1;
  }
  void TearDown() override {
    ResetPrintEngine();
    SetDefaultBracketReportDefs();
    BracketWeekFixture::TearDown();
  }
  static int ItemsWith(const std::string& text) { return test::RecordedItemsWith(text); }
  // Sets 1 and 3 played out; set 3 is handicapped and has a refund for B11.
  void PlayedWeek() {
    Brackets().Block.Def(2).Set(def_::Enabled, std::uint8_t{0});
    Brackets().Block.Def(1).Set(def_::Handicapped, std::uint8_t{0});
    Brackets().Block.Def(3).Set(def_::Handicapped, std::uint8_t{1});
    Brackets().Block.Def(3).Set(def_::Title, "Friday Handicap");
    Brackets().Block.Def(1).Set(def_::Title, "Friday Scratch");
    Shuffled(1, {kInOrder, {2, 1, 4, 3, 6, 5, 8, 7}});
    Shuffled(3, {kInOrder});
    TBracketStateHeader& h = Brackets().Process.Header;
    h.Set(bracket_state::RefundEntrant[0], static_cast<std::uint16_t>(Id(1, 1)));
    h.Set(bracket_state::RefundEntries[0], std::uint8_t{1});
    ASSERT_EQ(0, SaveWeekBracketFile(Brackets().Process, stem));
    RegisterAll({1, 3});
    // B32's winnings were paid out to the last cent: nothing is owed.
    ASSERT_EQ(0, ReadTeamRoster(1, 3));
    TBracketAccount a = BowlerAccount(SlotBowler(1, 2));
    a.Set(bracket_account::AmountPaidOut, std::int32_t{2 * 2000 + 2000});
    SetBowlerAccount(SlotBowler(1, 2), a);
    ASSERT_EQ(0, StoreTeamSlot(1));
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  TitleHeading heading;
};

TEST_F(BracketReportsPrint, TheDefaultDefinitionsAndTheirFile) {
  const auto& defs = BracketReportDefs();
  const std::vector<std::pair<std::string, int>> expected = {
      {"Bracket Diagrams", 0},          {"Bracket Payouts by Amount", 5},
      {"Bracket Payouts by Name", 0},   {"Bracket Payouts by Lane", 1},
      {"Bracket Refunds by Amount", 3}, {"Bracket Refunds by Name", 0},
      {"Bracket Refunds by Lane", 1},   {"Alive List by Name", 0},
      {"Alive List by Lane", 1}};
  for (std::size_t n = 0; n < static_cast<std::size_t>(kBracketReportDefs); ++n) {
    SCOPED_TRACE(n);
    const TBracketReportDef& d = defs[n];
    EXPECT_EQ(n < expected.size() ? expected[n].first : "", d.Get(rd::Title));
    EXPECT_EQ(n < expected.size() ? expected[n].second : 0, d.Get(rd::SortKey));
    EXPECT_EQ(1, d.Get(rd::ColourInk));
    EXPECT_EQ(1, d.Get(rd::FirstBracket));
    EXPECT_EQ(1, d.Get(rd::LastBracket));
    EXPECT_EQ(0, d.Get(rd::WhichBrackets));
    EXPECT_EQ(4, d.Get(rd::Reserved68));
  }
  EXPECT_EQ(Program().SystemFolder / "nrx2k4.brx", BracketReportDefsPath());

  // A missing file leaves the defaults; a saved one comes back whole.
  LoadBracketReportDefs();
  EXPECT_EQ("Alive List by Lane", BracketReportDefs()[8].Get(rd::Title));
  BracketReportDefs()[2].Set(rd::Landscape, std::uint8_t{1});
  BracketReportDefs()[12].Set(rd::Title, "Mine");
  ASSERT_EQ(0, SaveBracketReportDefs());
  const test::Bytes bytes = test::ReadBytes(BracketReportDefsPath());
  ASSERT_EQ(21u * 128u, bytes.size());
  SetDefaultBracketReportDefs();
  LoadBracketReportDefs();
  EXPECT_EQ(1, BracketReportDefs()[2].Get(rd::Landscape));
  EXPECT_EQ("Mine", BracketReportDefs()[12].Get(rd::Title));

  // A short file: the records it holds are read, the others keep their values.
  test::WriteBytes(BracketReportDefsPath(),
                   test::Bytes(bytes.begin(), bytes.begin() + 3 * 128 + 20));
  SetDefaultBracketReportDefs();
  BracketReportDefs()[5].Set(rd::Landscape, std::uint8_t{1});
  LoadBracketReportDefs();
  EXPECT_EQ(1, BracketReportDefs()[2].Get(rd::Landscape));
  EXPECT_EQ(1, BracketReportDefs()[5].Get(rd::Landscape));
  EXPECT_EQ("", BracketReportDefs()[12].Get(rd::Title));
  ExpectNoMessages();
}

TEST_F(BracketReportsPrint, RangesAndBracketsAPage) {
  struct Range {
    int from, to, count, first, last;
    bool finished, unfinished;
  };
  for (const Range& c : std::vector<Range>{{9, 4, 12, 4, 9, false, false},
                                           {2, 30, 12, 2, 12, false, false},
                                           {0, 7, 7, 1, 7, true, false},
                                           {-1, 7, 7, 1, 7, false, true},
                                           {1, 5, 0, 1, 0, false, false}}) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    const TDiagramRange r = DiagramRange(c.from, c.to, c.count);
    EXPECT_EQ(c.first, r.First);
    EXPECT_EQ(c.last, r.Last);
    EXPECT_EQ(c.finished, r.FinishedOnly);
    EXPECT_EQ(c.unfinished, r.UnfinishedOnly);
  }
  TBracketReportDef d = BracketReportDefs()[0];
  EXPECT_EQ(4, DiagramsPerColumn(d, 8));
  EXPECT_EQ(4, DiagramsPerColumn(d, 0));  // taken as 8
  EXPECT_EQ(1, DiagramsPerColumn(d, 64));
  d.Set(rd::LegalPaper, std::uint8_t{1});
  EXPECT_EQ(5, DiagramsPerColumn(d, 8));
  d.Set(rd::Landscape, std::uint8_t{1});
  EXPECT_EQ(3, DiagramsPerColumn(d, 8));  // 25, landscape wins over 14-inch paper

  d.Set(rd::FirstBracket, 9);
  d.Set(rd::LastBracket, 4);
  const std::vector<std::pair<int, std::pair<int, int>>> choices = {
      {0, {1, 12}}, {1, {0, 12}}, {2, {-1, 12}}, {3, {4, 9}}, {7, {1, 12}}};
  for (const auto& [which, expected] : choices) {
    d.Set(rd::WhichBrackets, static_cast<std::uint8_t>(which));
    const TDiagramChoice c = DiagramChoice(d, 12);
    EXPECT_EQ(expected, std::make_pair(c.From, c.To)) << which;
  }
}

TEST_F(BracketReportsPrint, LandscapeOnFourteenInchPaper) {
  BracketReportDefs()[1].Set(rd::Landscape, std::uint8_t{1});
  BracketReportDefs()[1].Set(rd::LegalPaper, std::uint8_t{1});
  StartBracketReport(1, "Wide", false);
  EXPECT_FLOAT_EQ(14.0f, PrintEngine().PageSizeWide);
  EXPECT_FLOAT_EQ(8.5f, PrintEngine().PageSizeHi);
  EXPECT_TRUE(PrintEngine().Landscape);
  EndBracketReport(false);
  BracketReportDefs()[2].Set(rd::LegalPaper, std::uint8_t{1});
  BracketReportDefs()[2].Set(rd::ColourInk, std::uint8_t{0});
  StartBracketReport(2, "Tall", false);
  EXPECT_FLOAT_EQ(8.5f, PrintEngine().PageSizeWide);
  EXPECT_FLOAT_EQ(14.0f, PrintEngine().PageSizeHi);
  EXPECT_FALSE(PrintEngine().Enable_Color);
  EndBracketReport(false);
}

TEST_F(BracketReportsPrint, PayoutsAndRefunds) {
  PlayedWeek();
  struct Case {
    int record;
    const char* golden;
  };
  for (const Case& c : {Case{1, "payouts_by_amount"}, Case{6, "refunds_by_lane"}}) {
    SCOPED_TRACE(c.golden);
    PrintBracketListReport(c.record, false);
    test::ExpectReportMatchesGoldens(std::string("brackets/") + c.golden, {{"_page", 1}});
  }
  // By name the last name leads.
  PrintBracketListReport(2, false);
  EXPECT_EQ(1, ItemsWith("Bowler, B11"));
  EXPECT_EQ(0, ItemsWith("B11 Bowler"));
  // The sort key the report used stays until the results screen sets its own back.
  EXPECT_EQ(0, Brackets().Payouts.PayoutSortKey);
  ExpectNoMessages();
}

TEST_F(BracketReportsPrint, AnEmptyPayoutListPrintsTheHeadingsOnly) {
  PrintBracketListReport(3, false);
  EXPECT_EQ(1, ItemsWith("Amt Paid"));
  EXPECT_EQ(0, ItemsWith(" Bowler\t") + ItemsWith(".00\t"));
  EXPECT_EQ(-1, PrintBracketListReport(9, false));
}

// Team 4 has not bowled: B41 and B42 know each other, B11 waits for the winner of the
// other half; in set 3 B41 meets a bye.
TEST_F(BracketReportsPrint, AliveLists) {
  Brackets().Block.Def(2).Set(def_::Enabled, std::uint8_t{0});
  Brackets().Block.Def(3).Set(def_::Handicapped, std::uint8_t{1});
  Shuffled(1, {kInOrder});
  Shuffled(3, {{1, 2, 3, 4, 5, 6, 7, 0}});
  RegisterAll({1, 3});
  ClearTeamGames(4);
  for (const auto& [record, golden] :
       std::vector<std::pair<int, std::string>>{{7, "alive_by_name"}, {8, "alive_by_lane"}}) {
    SCOPED_TRACE(golden);
    PrintBracketListReport(record, false);
    test::ExpectReportMatchesGoldens("brackets/" + golden, {{"_page", 1}});
  }
  EXPECT_EQ(4, ItemsWith("Opponent Unknown"));  // B11 and B32 in both sets
  EXPECT_EQ(1, ItemsWith("\tBye\t"));
  ExpectNoMessages();
}

TEST_F(BracketReportsPrint, AnEntrantRunningOverAPageIsContinued) {
  // Forty brackets no one has bowled: everyone has a known opponent in each.
  std::vector<std::vector<std::int16_t>> placed(40, kInOrder);
  Shuffled(1, placed);
  RegisterAll({1});
  for (int t = 1; t <= 4; ++t) ClearTeamGames(t);
  PrintBracketListReport(7, false);
  EXPECT_GE(PrintEngine().TotalPages, 2);
  EXPECT_GE(ItemsWith("(Cont.)"), 1);
}

TEST_F(BracketReportsPrint, DiagramsOfTheResultsScreenAndTheStandingSheet) {
  Brackets().Block.Def(1).Set(def_::Title, "Friday Scratch");
  Shuffled(1, {kInOrder, {2, 1, 4, 3, 6, 5, 8, 7}, kInOrder, kInOrder, kInOrder});
  RegisterAll({1});
  ClearTeamGames(4);  // every bracket waits on team 4

  PrintBracketDiagrams(0, 1, 1, 5, 0, false, true);
  EXPECT_EQ(2, PrintEngine().TotalPages);  // 4 brackets of 8 a page
  test::ExpectReportMatchesGoldens("brackets/diagrams", {{"_page1", 1}, {"_page2", 2}});

  // Finished brackets only: none is, so the frame alone.
  PrintBracketDiagrams(0, 1, 0, 5, 0, false, true);
  EXPECT_EQ(0, ItemsWith("Friday Scratch"));

  ExpectNoMessages();
}

TEST_F(BracketReportsPrint, TheStandingSheetsDiagramsTwoAcross) {
  Brackets().Block.Def(1).Set(def_::Title, "Friday Scratch");
  Brackets().Block.Def(1).Set(def_::EliminatorStyle, std::uint8_t{0});
  Shuffled(1, {kInOrder, {2, 1, 4, 3, 6, 5, 8, 7}, kInOrder});
  RegisterAll({1});
  BracketReportDefs()[0].Set(rd::WhichBrackets, std::uint8_t{1});
  BracketReportDefs()[0].Set(rd::LeftMarginTenths, std::uint8_t{2});
  PrintBracketDiagramsReport(0, 1, 0, 0, 0, 2, true, true);
  EXPECT_EQ(1, ItemsWith("Completed Brackets Only"));
  test::ExpectReportMatchesGoldens("brackets/diagrams_printed", {{"_page", 1}});
  ExpectNoMessages();
}

TEST_F(BracketReportsPrint, TheStandingSheetsCallLeavesAnUnshuffledSetAlone) {
  RegisterAll({1});
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(stem.parent_path()))
      names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = files();
  PrintBracketDiagramsReport(0, 1, 0, 0, 0, 2, true, true);
  EXPECT_EQ(before, files());
  EXPECT_EQ(0, ItemsWith(" - #"));
  EXPECT_FALSE(IsSetShuffled(1, 1));
}

}  // namespace
}  // namespace nrx
