#include "treasury/team_money.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "league/files/league_change.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/fee_entry.h"
#include "treasury/fee_grids.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

class TeamMoneyTest : public test::WeeklyFeesFixture {
 protected:
  static std::int16_t RowBowler(int row) {
    const int line = LineOfRow(row);
    return line < 0 ? std::int16_t{-1} : S().Work.Line(1, line).BowlerID;
  }
  // Types a code and an amount for the bowler row in the shown week.
  static void Pay(int row, const char* code, const char* amount) {
    TypeBowlerCell(row, kColCode, code);
    ASSERT_EQ(0, ValidateBowlerCell());
    TypeBowlerCell(row, kColPaid, amount);
    ASSERT_EQ(0, ValidateBowlerCell());
  }
  static std::int32_t Count(At<std::int32_t> f) { return Treasury().Header.Get(f); }
  // Account line k of a stored bowler or team record: flag, paid, owed, due.
  static std::string BowlerLine(std::int16_t id, std::size_t k) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return std::to_string(b.Get(bowler::AccountLineFlag[k])) + " " +
           std::to_string(b.Get(bowler::AccountLinePaid[k])) + " " +
           std::to_string(b.Get(bowler::AccountLineOwed[k])) + " " +
           std::to_string(b.Get(bowler::AccountLineDue[k]));
  }
  static std::string TeamLine(int t, std::size_t k) {
    EXPECT_EQ(0, ReadTeamByNumber(t));
    const TTeamRec& r = CurrentTeam().Team;
    return std::to_string(r.Get(team::AccountLineFlag[k])) + " " +
           std::to_string(r.Get(team::AccountLinePaid[k])) + " " +
           std::to_string(r.Get(team::AccountLineOwed[k])) + " " +
           std::to_string(r.Get(team::AccountLineDue[k]));
  }
  // A roster snapshot of the team for week w.
  static void StoreTeamRoster(int t, int w, std::initializer_list<std::int16_t> roster) {
    ASSERT_EQ(0, ReadTeam(1, t));
    TTeamPayRec p;
    ClearTeamTransaction(p);
    p.Set(team_pay::TeamNumber, static_cast<std::uint16_t>(t));
    p.Set(team_pay::Week, static_cast<std::uint8_t>(w));
    std::size_t k = 0;
    for (std::int16_t id : roster) p.Set(team_pay::BowlerIDs[k++], id);
    ASSERT_GT(AppendTeamTransaction(p, 0), 0);
  }
};

TEST_F(TeamMoneyTest, ASubstituteIsListedAfterTheRegularBowlers) {
  const std::int16_t dora = ids[5];  // a substitute of team 3
  StoreTeamRoster(1, 4, {ids[0], dora});
  StoreBowlerPay(dora, 1, 4, 800, 800, 'S');
  Show(1);
  EXPECT_EQ(3, S().RowCount);
  EXPECT_EQ(ids[0], RowBowler(1));
  EXPECT_EQ(ids[1], RowBowler(2));
  EXPECT_EQ(dora, RowBowler(3));
  EXPECT_EQ(800, RowWeek(3, 4).Paid) << "her money of week 4 on her line";
  EXPECT_EQ("S", BowlerCellText(3, 2));
}

TEST_F(TeamMoneyTest, OfTwoLinesWithOneNumberTheLaterChangedKeepsTheRow) {
  StoreBowlerPay(ids[0], 1, 1, kRegularFee, kRegularFee, ' ', 1, kStart);
  StoreBowlerPay(ids[1], 1, 1, kRegularFee, kRegularFee, ' ', 1, kStart + 3);
  Show(1);
  EXPECT_EQ(ids[1], RowBowler(1));
  EXPECT_EQ(ids[0], RowBowler(2));
  TBowlerPayRec t;
  ReadBowlerTransaction(t, 1);
  EXPECT_EQ(2, t.Get(bowler_pay::LineNumber)) << "John's stored line follows his row";
}

TEST_F(TeamMoneyTest, UpAndDownSwapNeighboursOnly) {
  Show(1);
  S().BowlerRow = 2;
  EXPECT_FALSE(MoveBowlerDown()) << "the bottom bowler";
  EXPECT_EQ(ids[1], RowBowler(2));
  EXPECT_TRUE(MoveBowlerUp());
  EXPECT_EQ(ids[1], RowBowler(1));
  EXPECT_EQ(ids[0], RowBowler(2));
  EXPECT_EQ(1, S().BowlerRow) << "the selection follows";
  EXPECT_FALSE(MoveBowlerUp());
}

TEST_F(TeamMoneyTest, TheNoticeReachesTheBowlerWithTheSave) {
  Show(1);
  S().BowlerRow = 2;
  ASSERT_TRUE(ToggleSeeSecretary());
  EXPECT_EQ("**", BowlerCellText(2, 1).substr(BowlerCellText(2, 1).size() - 2));
  ASSERT_EQ(0, SaveTeamMoney());
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[1], b));
  EXPECT_EQ(1, b.Get(bowler::SeeMe));
  ASSERT_EQ(0, read_any_bowler(ids[0], b));
  EXPECT_EQ(0, b.Get(bowler::SeeMe));
}

TEST_F(TeamMoneyTest, ANumberAboveTheStoredCountIsAppendedNotWrittenOver) {
  StoreBowlerPay(ids[0], 1, 3, kRegularFee, kRegularFee);
  Show(1);
  Pay(1, "R", "10.00");
  const int line = LineOfRow(1);
  S().Work.LinePay(5, line).Set(bowler_pay::Number, 1 + Count(treasury::BowlerTransactionCount));
  ASSERT_EQ(0, SaveTeamMoney());
  EXPECT_EQ(2, Count(treasury::BowlerTransactionCount));
  TBowlerPayRec t;
  ReadBowlerTransaction(t, 1);
  EXPECT_EQ(3, t.Get(bowler_pay::Week)) << "transaction 1 is still week 3's";
  EXPECT_EQ(2, t.Get(bowler_pay::Next)) << "and leads to the new one";
  ReadBowlerTransaction(t, 2);
  EXPECT_EQ(5, t.Get(bowler_pay::Week));
  EXPECT_EQ(kRegularFee, t.Get(bowler_pay::Paid));
}

TEST_F(TeamMoneyTest, AByeTeamsSummaryHasTheNotTheByeFlagOff) {
  ASSERT_EQ(0, ReadTeam(1, 2));
  TeamSides()[1].Team.Set(team::Name, "bye");
  ASSERT_EQ(0, WriteSideTeam(1, false));
  for (int t : {1, 2}) {
    Show(t);
    ASSERT_EQ(0, SaveTeamMoney());
  }
  EXPECT_EQ("1 0 0 0", TeamLine(1, 2));
  EXPECT_EQ("0 0 0 0", TeamLine(2, 2));
}

TEST_F(TeamMoneyTest, UndoShowsTheStoredFiguresAndSavesNothing) {
  StoreBowlerPay(ids[0], 1, 5, kRegularFee, 400);
  Show(1);
  const TBytes py3 = test::ReadBytes(File(".py3"));
  Pay(1, "R", "10.00");
  EXPECT_TRUE(S().UndoShown);
  ASSERT_EQ(0, UndoTeamMoney());
  EXPECT_EQ(400, RowWeek(1, 5).Paid);
  EXPECT_EQ(-600, RowWeek(1, 5).FeeBalance);
  EXPECT_FALSE(S().UndoShown);
  EXPECT_EQ(py3, test::ReadBytes(File(".py3")));
  EXPECT_EQ(1, Count(treasury::BowlerTransactionCount));
}

// A week of payments saved, another team shown and the first again: the same figures,
// and the records' account lines as the save works them out.
TEST_F(TeamMoneyTest, AWeekOfPaymentsComesBackAsItWasSaved) {
  StoreBowlerPay(ids[1], 1, 4, kRegularFee, 0);  // Mary owes 10.00 from week 4
  BuildReportTeamOrder(kTreasurerWeek);
  S().Entry = 1;
  ASSERT_EQ(0, ReloadTeamAt(1));
  LayoutFeeGrids();
  Pay(1, "R", "10.00");
  Pay(2, "R", "25.00");  // this week and the arrears, and 5.00 ahead
  auto figures = [] {
    std::string s;
    for (int row = 1; row <= 2; ++row) {
      const TBowlerWeekMoney& r = RowWeek(row, 5);
      s += std::to_string(r.PreviousBalance) + "/" + std::to_string(r.Due) + "/" +
           std::to_string(r.Paid) + "/" + std::to_string(r.FeeBalance) + "/" + r.PayMethod + " ";
    }
    const TTeamWeekMoney& m = S().Work.TeamWeeks[5];
    return s + std::to_string(m.Due) + "/" + std::to_string(m.Paid) + "/" +
           std::to_string(m.Credits) + "/" + std::to_string(m.Arrears);
  };
  const std::string typed = figures();
  EXPECT_EQ("0/1000/1000/0/C -1000/1000/2500/500/C 2000/3500/500/0", typed);
  ASSERT_EQ(0, ReloadTeamAt(2));
  ASSERT_EQ(0, ReloadTeamAt(1));
  EXPECT_EQ(typed, figures());

  // Team: due 10.00 (week 4) + 20.00, paid 35.00, no arrears in week 5.
  EXPECT_EQ("1 3500 0 3000", TeamLine(1, 2));
  EXPECT_EQ("1 3500 0 3000", TeamLine(1, 0));
  // John: 10.00 due and paid; Mary: 20.00 due, 25.00 paid.
  EXPECT_EQ("1 1000 0 1000", BowlerLine(ids[0], 2));
  EXPECT_EQ("1 2500 0 2000", BowlerLine(ids[1], 2));
  EXPECT_EQ(Treasury().TeamTable[0], kTreasurerWeek);
  // The week's fee journal line holds both payments.
  EXPECT_EQ(5, S().Work.Pending.Line.Get(payment::Week));
}

// A team that left the league kept its old number, which a team of the current order now
// has: the old team is loaded and saved through its own record, the other team's record
// is left as it is.
TEST_F(TeamMoneyTest, ATeamThatLeftTheLeagueIsLoadedFromItsOwnRecord) {
  ASSERT_NO_FATAL_FAILURE(WriteGoneTeam("Gone Team"));
  for (std::size_t w = 1; w <= 3; ++w)  // number 2 was the gone team until week 3
    OpenLeague().Weeks[w].Set(week::TeamRecordOf[2], std::uint8_t{5});
  messages.Reset();
  ASSERT_EQ(0, ReadTeamByNumber(2));
  const TTeamRec team2 = CurrentTeam().Team;
  BuildReportTeamOrder(kTreasurerWeek);
  ASSERT_EQ(5u, S().Teams.size());
  const TFeeTeamEntry old = S().Teams[4];
  ASSERT_TRUE(old.Old);
  ASSERT_EQ(2, old.Number);
  ASSERT_EQ(5, old.Record);

  ASSERT_EQ(0, ReloadTeamAt(5));
  EXPECT_EQ("Gone Team", TeamSides()[1].Team.Get(team::Name));
  EXPECT_EQ(5, TeamSides()[1].Team.Get(team::RecordNumber));
  ASSERT_EQ(0, SaveTeamMoney());
  ASSERT_EQ(0, ReadTeamByNumber(2));
  EXPECT_TRUE(team2 == CurrentTeam().Team) << "team 2's record untouched";
  EXPECT_EQ("Gone Team", TeamNameAtRecord(5));
  ExpectNoMessages();
}

// While a report has moved the treasurer's week, a save writes the transactions but the
// records keep the summaries of the treasurer's own week; the report week's are held in
// the working set.
TEST_F(TeamMoneyTest, AReportWeekLeavesTheRecordsSummariesAlone) {
  Show(1);
  ASSERT_EQ(0, SaveTeamMoney());
  const std::string before = BowlerLine(ids[0], 2);
  BeginReportWeek(6);
  S().Work.ShownWeek = 6;
  Show(1);
  Pay(1, "R", "10.00");
  const std::int32_t stored = Count(treasury::BowlerTransactionCount);
  ASSERT_EQ(0, SaveTeamMoney());
  EXPECT_GT(Count(treasury::BowlerTransactionCount), stored);
  EXPECT_EQ(before, BowlerLine(ids[0], 2));
  const TAccountLines* lines = ReportBowlerAccountLines(ids[0]);
  ASSERT_NE(nullptr, lines);
  TBowlerRec b;
  std::copy(lines->begin(), lines->end(), b.bytes.begin() + bowler::AccountLineFlag.off);
  EXPECT_EQ(kRegularFee, b.Get(bowler::AccountLinePaid[2]));
  ASSERT_NE(nullptr, ReportTeamAccountLines(1));
  EndReportWeek();
  EXPECT_EQ(kTreasurerWeek, Treasury().Header.Get(treasury::TreasurerWeek));
  EXPECT_EQ(nullptr, ReportBowlerAccountLines(ids[0]));
}

// Every crash of a save leaves the league's files as they were or as the save made them.
TEST_F(TeamMoneyTest, AKilledSaveLeavesTheOldMoneyOrTheNew) {
  using TState = test::LeagueFileSet;
  auto state = [&] { return test::ReadLeagueFiles(Stem()); };
  StoreBowlerPay(ids[1], 1, 4, kRegularFee, 0);
  Show(1);
  Pay(1, "R", "10.00");
  Pay(2, "R", "20.00");
  // A week before the pending line's, so the save also writes a journal line.
  S().Work.Pending.Line.Set(payment::Week, std::int8_t{3});
  S().Work.Pending.Line.Set(payment::Description, "Week Fees");
  S().Work.Pending.Line.Set(payment::Income, 100);
  const TState saved = state();
  const TWeeklyFeesSet set = S();
  const TTreasuryState header = Treasury();
  const TTeamSides sides = TeamSides();
  auto reset = [&] {
    test::LayLeagueFiles(Stem(), saved);
    S() = set;
    Treasury() = header;
    TeamSides() = sides;
    CloseFinanceFiles();
    TreasuryFiles().SummariesLoaded = false;
  };
  const auto save = [] { return SaveTeamMoney(); };
  reset();
  ASSERT_EQ(0, save());
  const TState after = state();
  ASSERT_NE(saved, after);
  const int kills = test::ForEachKillPoint(reset, save, [&](int n) {
    ASSERT_GE(RecoverLeagueChange(), 0) << "write " << n;
    messages.Reset();
    const TState now = state();
    EXPECT_TRUE(now == saved || now == after) << "killed after write " << n;
  });
  EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace nrx
