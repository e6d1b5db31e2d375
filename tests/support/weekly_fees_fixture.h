// The four teams of two of the small league with a fee setup made by hand: Regular
// 10.00, Substitute 8.00, the senior discount 2.00 off, over fund line 1; the treasurer
// in week 5 of a 30-week season, the league in week 6; a fresh weekly fees working set.
// Header-only, like the treasury fixture it builds on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/records/week_record.h"
#include "support/treasury_fixture.h"
#include "treasury/fee_grids.h"
#include "treasury/journal.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fees_set.h"

namespace nrx::test {

class WeeklyFeesFixture : public TreasuryFixture {
 protected:
  static constexpr int kTreasurerWeek = 5;
  static constexpr std::int32_t kRegularFee = 1000;

  void SetUp() override {
    TreasuryFixture::SetUp();
    ResetWeeklyFeesSet();
    for (int w = 1; w <= 30; ++w) {
      TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
      week.Set(week::WeekDate, kStartDay + 7 * (w - 1));
      week.Set(week::WeekTeamCount, std::uint8_t{4});
      for (std::size_t t = 1; t <= 4; ++t) {
        week.Set(week::TeamRecordOf[t], static_cast<std::uint8_t>(t));
        week.Set(week::Pairing[t], static_cast<std::uint8_t>(t));
      }
    }
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{6});
    OpenLeague().Rules.Set(rules::BowlersPerTeam, std::uint16_t{2});
    OpenLeague().Rules.Set(rules::GamesPerWeek, std::uint16_t{3});
    for (int t = 1; t <= 4; ++t) ReadTeam(1, t);  // a new league: the teams are made
    ids = AddSmallLeague();
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeam(1, t));
      TTeamRec& team = TeamSides()[1].Team;
      team.Set(team::Name, "Team " + std::to_string(t));
      for (int s = 1; s <= 2; ++s) {
        team.Set(team::RosterID[s], ids[static_cast<std::size_t>(2 * (t - 1) + s - 1)]);
        team.Set(team::RosterLetter[s], ' ');
      }
      ASSERT_EQ(0, WriteSideTeam(1, false));
    }
    messages.Reset();
    ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
    ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    ASSERT_EQ(0, LoadWeeklySummaries());
    FeeSetup();
    Treasury().Header.Set(treasury::TreasurerWeek, std::uint8_t{kTreasurerWeek});
    Treasury().Header.Set(treasury::HighestBowlersPerTeam, std::uint8_t{2});
    Program().ExpertiseLevel = 3;
    WeeklyFeesSet().Work.ShownWeek = kTreasurerWeek;
  }

  static void FeeSetup() {
    for (std::size_t w = 0; w < TreasuryFiles().FeeCodesByWeek.size(); ++w) {
      TFeeCodeSet& set = TreasuryFiles().FeeCodesByWeek[w];
      for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
      for (auto [code, amount] : {std::pair{1, kRegularFee}, {4, 800}, {5, 200}}) {
        set[static_cast<std::size_t>(code)].Set(fee_code::Amount[0], amount);
        set[static_cast<std::size_t>(code)].Set(fee_code::Amount[1], amount);
      }
    }
    TreasuryFiles().FeeCodes = TreasuryFiles().FeeCodesByWeek[1];
  }

  // A one-time fee slot of the header: team fee k (1..3) or bowler fee k.
  static void OneTimeFee(bool team, int k, std::int32_t amount, const std::string& name, int start,
                         bool optional) {
    const std::size_t off =
        (team ? treasury::TeamFeeSlot(k - 1) : treasury::BowlerFeeSlot(k - 1)).off;
    TTreasuryHeader& h = Treasury().Header;
    h.Set(At<std::int32_t>{off + fee_slot::Amount.off}, amount);
    h.Set(TextAt{off + fee_slot::Description.off, fee_slot::Description.cap}, name);
    h.Set(At<std::uint8_t>{off + fee_slot::DueWeek.off}, static_cast<std::uint8_t>(start));
    h.Set(At<std::uint8_t>{off + fee_slot::Optional.off},
          std::uint8_t{optional ? std::uint8_t{1} : std::uint8_t{0}});
  }

  // Team record 5, named `name`, on the teams file while no number of the current week
  // leads to it: a team that has left the league.
  static void WriteGoneTeam(const std::string& name) {
    TWeekRec& current = OpenLeague().Weeks[6];
    current.Set(week::TeamRecordOf[5], std::uint8_t{5});  // to write it as record 5
    ASSERT_EQ(0, ReadTeam(1, 5));
    TeamSides()[1].Team.Set(team::Name, name);
    ASSERT_EQ(0, WriteSideTeam(1, false));
    current.Set(week::TeamRecordOf[5], std::uint8_t{0});
  }

  // The team as the screen shows it: the team list, the team loaded, the grids laid out.
  void Show(int t) {
    TWeeklyFeesSet& S = WeeklyFeesSet();
    BuildReportTeamOrder(S.Work.ShownWeek);
    S.Entry = t;
    ASSERT_EQ(0, LoadTeamMoney(t, TeamRecordNumber(t, kOutOfRangeTeamRecord)));
    LayoutFeeGrids();
  }

  // A stored fee transaction of the bowler for team t in week w.
  static void StoreBowlerPay(std::int16_t id, int t, int w, std::int32_t due, std::int32_t paid,
                             char status = ' ', int line = 0, double date = 0) {
    TBowlerPayRec p;
    ClearBowlerTransaction(p);
    p.Set(bowler_pay::BowlerID, id);
    p.Set(bowler_pay::Week, static_cast<std::uint16_t>(w));
    p.Set(bowler_pay::TeamIndex, static_cast<std::uint8_t>(t));
    p.Set(bowler_pay::FeeCode, std::string(due > 0 ? "R" : ""));
    p.Set(bowler_pay::Due, due);
    p.Set(bowler_pay::Paid, paid);
    p.Set(bowler_pay::Status, status);
    p.Set(bowler_pay::LineNumber, static_cast<std::uint8_t>(line));
    if (date > 0) p.Set(bowler_pay::Date, date);
    ASSERT_GT(AppendBowlerTransaction(p, 0), 0);
  }

 public:
  static TWeeklyFeesSet& S() { return WeeklyFeesSet(); }
  // The bowler week of row `row` in week w.
  static TBowlerWeekMoney& RowWeek(int row, int w) { return S().Work.Line(w, LineOfRow(row)); }

 protected:
  std::vector<std::int16_t> ids;
};

}  // namespace nrx::test
