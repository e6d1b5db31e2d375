// A league of 40 teams of 6 bowlers in week 36 of 40 whose season so far is stored as
// fee transactions, one a bowler and one a team each week, opened with the weekly fees
// working set on its first team: what the treasury benchmarks run on.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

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

inline constexpr int kTeams = 40;
inline constexpr int kBowlers = 6;
inline constexpr int kWeeks = 40;
inline constexpr int kWeek = 36;

class QuietMessages final : public MessagePort {
 public:
  int Run(const TDialogRequest& r) override {
    return r.DefaultAnswer ? r.DefaultAnswer : kResultYes;
  }
};

class FeesLeague {
 public:
  FeesLeague() {
    SetMessagePort(&quiet_);
    folder_ = fs::temp_directory_path() / "nrx-bench-fees";
    fs::remove_all(folder_);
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

 private:
  // Weeks 1..35 paid in full: each bowler's chain and each team's, written as the
  // files hold them.
  static void StoreSeason() {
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
    std::int32_t bn = 0, tn = 0;
    for (int t = 1; t <= kTeams; ++t) {
      ReadTeamBowlers(1, t);
      TTeamSide& side = TeamSides()[1];
      for (int j = 1; j <= kBowlers; ++j) {
        TBowlerRec& b = side.Slots[static_cast<std::size_t>(j)];
        const std::int32_t head = bn + 1;
        for (int w = 1; w < kWeek; ++w) {
          TBowlerPayRec p;
          ClearBowlerTransaction(p);
          p.Set(bowler_pay::Number, ++bn);
          p.Set(bowler_pay::BowlerID, b.Get(bowler::ID));
          p.Set(bowler_pay::Week, static_cast<std::uint16_t>(w));
          p.Set(bowler_pay::TeamIndex, static_cast<std::uint8_t>(t));
          p.Set(bowler_pay::FeeCode, std::string("R"));
          p.Set(bowler_pay::Due, 1000);
          p.Set(bowler_pay::Paid, 1000);
          p.Set(bowler_pay::LineNumber, static_cast<std::uint8_t>(j));
          p.Set(bowler_pay::Previous, w == 1 ? 0 : bn - 1);
          p.Set(bowler_pay::Next, w + 1 < kWeek ? bn + 1 : 0);
          WriteBowlerTransaction(p, bn);
        }
        b.Set(bowler::FeeChainHead, head);
      }
      const std::int32_t head = tn + 1;
      for (int w = 1; w < kWeek; ++w) {
        TTeamPayRec p;
        ClearTeamTransaction(p);
        p.Set(team_pay::Number, ++tn);
        p.Set(team_pay::TeamNumber, static_cast<std::uint16_t>(t));
        p.Set(team_pay::Week, static_cast<std::uint8_t>(w));
        p.Set(team_pay::Due, 1000 * kBowlers);
        p.Set(team_pay::Paid, 1000 * kBowlers);
        for (int j = 1; j <= kBowlers; ++j)
          p.Set(team_pay::BowlerIDs[static_cast<std::size_t>(j - 1)],
                side.Team.Get(team::RosterID[j]));
        p.Set(team_pay::Previous, w == 1 ? 0 : tn - 1);
        p.Set(team_pay::Next, w + 1 < kWeek ? tn + 1 : 0);
        WriteTeamTransaction(p, tn);
      }
      side.Team.Set(team::FeeChainHead, head);
      SaveTeamSlot(1);
    }
    WriteTreasuryHeader(OpenLeague().Files.Stem);
    change.Commit();
  }

  QuietMessages quiet_;
  fs::path folder_;
  test::TComputedLeagueEvents events_;
  test::TTestBracketsPort brackets_;
};

}  // namespace nrx::bench
