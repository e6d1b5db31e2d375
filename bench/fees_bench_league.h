// A league whose season so far is stored as fee transactions, one a bowler and one a team
// each week, opened with the weekly fees working set on its first team: what the treasury
// benchmarks run on, typical (40 teams of 6 bowlers in week 36 of 40) and at the limit
// (166 teams of 6 in week 95 of 99, about 94,000 bowler transactions). The week's
// transactions are stored week by week, as a season stores them.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "bench_folder.h"
#include "compute/pair_work.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_entry.h"
#include "treasury/fee_grids.h"
#include "treasury/journal.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fees_session.h"
#include "treasury/weekly_fees_set.h"

namespace nrx::bench {

namespace fs = std::filesystem;

struct TFeesSize {
  int Teams, Bowlers, Weeks, Week;
};
inline constexpr TFeesSize kTypicalFees{40, 6, 40, 36};
inline constexpr TFeesSize kLimitFees{166, 6, 99, 95};
// Argument 0 of a benchmark: 0 typical, 1 at the limit.
inline const TFeesSize& FeesSizeOf(std::int64_t arg) {
  return arg == 0 ? kTypicalFees : kLimitFees;
}

class QuietMessages final : public MessagePort {
 public:
  int Run(const TDialogRequest& r) override {
    return r.DefaultAnswer ? r.DefaultAnswer : kResultYes;
  }
};

class FeesLeague {
 public:
  explicit FeesLeague(const TFeesSize& size = kTypicalFees) : size_(size) {
    const int kTeams = size.Teams, kBowlers = size.Bowlers, kWeeks = size.Weeks, kWeek = size.Week;
    SetMessagePort(&quiet_);
    folder_ = MakeBenchFolder("bench-fees");
    TProgramGlobals& program = Program();
    program.ProgramFolder = folder_ / "program";
    program.SystemFolder = program.ProgramFolder / "system_files";
    program.ReportDefinitionFile = program.SystemFolder / "nrx2k4.rpt";
    program.CenterLanes = 200;
    program.ExpertiseLevel = 3;
    fs::create_directories(program.SystemFolder);
    events_.OnCloseFinanceFiles = [] { CloseFinanceFiles(); };
    events_.OnResetTreasuryFiles = [] { ResetTreasuryFiles(); };
    events_.OnTreasurerHeaderLoaded = [](const fs::path& s) { CheckFeeCodeFiles(s); };
    InstallLeagueEvents(&events_);
    InstallBracketsPort(&brackets_);
    Open_League(folder_, "FEES", true, false);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(kTeams));
    r.Set(rules::BowlersPerTeam, static_cast<std::uint16_t>(kBowlers));
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::NumWeeks, static_cast<std::int16_t>(kWeeks));
    Create_League();
    r.Set(rules::CurrentWeek, static_cast<std::int16_t>(kWeek));
    for (int t = 1; t <= kTeams; ++t) {
      ReadTeamBowlers(1, t);
      for (int j = 1; j <= kBowlers; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
        // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
        NRX_GCC12_STRING_COPY_BEGIN;
        b.Set(bowler::FirstName, "B" + std::to_string(j));
        NRX_GCC12_STRING_COPY_END;
        b.Set(bowler::LastName, "Team" + std::to_string(t));
      }
      SaveTeamSlot(1);
    }
    const fs::path stem = OpenLeague().Files.Stem;
    OpenTreasurerFiles(stem);
    OpenPaymentFiles(stem);
    LoadWeeklySummaries();
    for (TFeeCodeSet& set : TreasuryFiles().FeeCodesByWeek) {
      for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
      set[1].Set(fee_code::Amount[0], 1000);
      set[1].Set(fee_code::Amount[1], 1000);
    }
    TreasuryFiles().FeeCodes = TreasuryFiles().FeeCodesByWeek[1];
    TTreasuryHeader& h = Treasury().Header;
    h.Set(treasury::TreasurerWeek, static_cast<std::uint8_t>(kWeek));
    h.Set(treasury::HighestNumWeeks, static_cast<std::uint8_t>(kWeeks));
    h.Set(treasury::HighestBowlersPerTeam, static_cast<std::uint8_t>(kBowlers));
    StoreSeason();
    WeeklyFeesSet().Work.ShownWeek = kWeek;
    BuildReportTeamOrder(kWeek);
    WeeklyFeesSet().Entry = 1;
    LoadTeamMoney(1, WeeklyFeesSet().Teams[0].Record);
    LayoutFeeGrids();
  }
  ~FeesLeague() {
    ResetWeeklyFeesSet();
    ResetTreasuryFiles();
    Close_League();
    ClearOpenLeague();
    InstallLeagueEvents(nullptr);
    InstallBracketsPort(nullptr);
    std::error_code ec;
    fs::remove_all(folder_, ec);
    SetMessagePort(nullptr);
  }

  const TFeesSize& Size() const { return size_; }

 private:
  // The weeks before the current one paid in full: each bowler's chain and each team's,
  // written week by week as the files hold them.
  void StoreSeason() const {
    const int kTeams = size_.Teams, kBowlers = size_.Bowlers, kWeek = size_.Week;
    TTreasuryHeader& h = Treasury().Header;
    {  // the files made, with their filler records, before the counts are set
      TBowlerPayRec b;
      ReadBowlerTransaction(b, 1);
      TTeamPayRec t;
      ReadTeamTransaction(t, 1);
    }
    h.Set(treasury::BowlerTransactionCount, kTeams * kBowlers * (kWeek - 1));
    h.Set(treasury::TeamTransactionCount, kTeams * (kWeek - 1));
    TLeagueChange change;
    // Week w's transactions follow week w - 1's: bowler j of team t is number
    // (w - 1) * bowlers + (t - 1) * kBowlers + j of the bowler file.
    const std::int32_t bowlers = kTeams * kBowlers;
    for (int t = 1; t <= kTeams; ++t) {
      ReadTeamBowlers(1, t);
      TTeamSide& side = TeamSides()[1];
      for (int j = 1; j <= kBowlers; ++j) {
        TBowlerRec& b = side.Slots[static_cast<std::size_t>(j)];
        const std::int32_t first = (t - 1) * kBowlers + j;
        for (int w = 1; w < kWeek; ++w) {
          const std::int32_t bn = (w - 1) * bowlers + first;
          TBowlerPayRec p;
          ClearBowlerTransaction(p);
          p.Set(bowler_pay::Number, bn);
          p.Set(bowler_pay::BowlerID, b.Get(bowler::ID));
          p.Set(bowler_pay::Week, static_cast<std::uint16_t>(w));
          p.Set(bowler_pay::TeamIndex, static_cast<std::uint8_t>(t));
          p.Set(bowler_pay::FeeCode, std::string("R"));
          p.Set(bowler_pay::Due, 1000);
          p.Set(bowler_pay::Paid, 1000);
          p.Set(bowler_pay::LineNumber, static_cast<std::uint8_t>(j));
          p.Set(bowler_pay::Previous, w == 1 ? 0 : bn - bowlers);
          p.Set(bowler_pay::Next, w + 1 < kWeek ? bn + bowlers : 0);
          WriteBowlerTransaction(p, bn);
        }
        b.Set(bowler::FeeChainHead, first);
      }
      for (int w = 1; w < kWeek; ++w) {
        const std::int32_t tn = (w - 1) * kTeams + t;
        TTeamPayRec p;
        ClearTeamTransaction(p);
        p.Set(team_pay::Number, tn);
        p.Set(team_pay::TeamNumber, static_cast<std::uint16_t>(t));
        p.Set(team_pay::Week, static_cast<std::uint8_t>(w));
        p.Set(team_pay::Due, 1000 * kBowlers);
        p.Set(team_pay::Paid, 1000 * kBowlers);
        for (int j = 1; j <= kBowlers; ++j)
          p.Set(team_pay::BowlerIDs[static_cast<std::size_t>(j - 1)],
                side.Team.Get(team::RosterID[j]));
        p.Set(team_pay::Previous, w == 1 ? 0 : tn - kTeams);
        p.Set(team_pay::Next, w + 1 < kWeek ? tn + kTeams : 0);
        WriteTeamTransaction(p, tn);
      }
      side.Team.Set(team::FeeChainHead, t);
      SaveTeamSlot(1);
    }
    WriteTreasuryHeader(OpenLeague().Files.Stem);
    change.Commit();
  }

  TFeesSize size_;
  QuietMessages quiet_;
  fs::path folder_;
  test::TComputedLeagueEvents events_;
  test::TTestBracketsPort brackets_;
};

}  // namespace nrx::bench
