// A league built straight into its files for the benchmarks: teams of bowlers with
// birthdays, week records with rotating opponents, and scores entered week by week,
// computed with the real computation. Its files live in a memory-backed folder when
// the system has one (/dev/shm), else in the temporary folder, one of its own for each
// league. Header-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "compute/bowler_parts.h"
#include "compute/bowler_summary.h"
#include "compute/league_tables.h"
#include "compute/league_week.h"
#include "compute/pair_work.h"
#include "compute/standings_ranking.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/part_totals.h"
#include "league/records/rules_derived.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"

namespace nrx::bench {

class BenchLeague {
 public:
  // Teams 1, 1 + divisions, ... form division 1, and so on; standings by division
  // when there are several.
  BenchLeague(int teams, int bowlers, int weeks, int games, int divisions = 1)
      : teams_(teams), bowlers_(bowlers), games_(games) {
    folder_ = MakeBenchFolder("league-bench");
    PrepareLeagueFiles(folder_, "BENCH");
    TLeagueRules& r = OpenLeague().Rules;
    r.Clear();
    r.Set(rules::NextBowlerID, std::int16_t{1});
    r.Set(rules::CurrentWeek, std::int16_t{1});
    r.Set(rules::NumWeeks, static_cast<std::int16_t>(weeks));
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    r.Set(rules::NumTeamDivisions, static_cast<std::uint16_t>(divisions));
    if (divisions > 1) r.Set(rules::DivisionFlags, std::uint8_t{0x01});
    r.Set(rules::NumBowlerDivisions, std::uint16_t{1});
    r.Set(rules::SexClassSwitch[0], std::uint8_t{1});
    r.Set(rules::SexClassSwitch[1], std::uint8_t{1});
    r.Set(rules::BowlersPerTeam, static_cast<std::uint16_t>(bowlers));
    r.Set(rules::LegalLineup, static_cast<std::uint16_t>(bowlers - 1));
    r.Set(rules::GamesPerWeek, static_cast<std::uint16_t>(games));
    // Averages are capped to the highest allowed one: 0 would leave every bowler without.
    r.Set(rules::MaxScore, std::uint16_t{300});
    r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
    r.Set(rules::SplitParts, std::uint8_t{1});
    r.Set(rules::CurrentSplitPart, std::uint8_t{1});
    r.Set(rules::LeagueFlags5, std::uint8_t{0x08});
    r.Set(rules::HdcpPercent[1], std::int16_t{90});
    r.Set(rules::HdcpBase[1], std::int16_t{220});
    r.Set(rules::HdcpPercent[2], std::int16_t{90});
    r.Set(rules::HdcpBase[2], std::int16_t{220});
    for (std::size_t g = 1; g <= 7; ++g) r.Set(rules::GamePoints[g], std::int16_t{1});
    r.Set(rules::PlacePointsGame, std::int16_t{2});
    for (std::size_t w = 0; w < OpenLeague().Weeks.size(); ++w) {
      TWeekRec& wk = OpenLeague().Weeks[w];
      wk = TWeekRec{};
      wk.Set(week::WeekDate, static_cast<std::int32_t>(45173 + 7 * static_cast<int>(w)));
      wk.Set(week::PointsKind, std::uint8_t{1});
      wk.Set(week::PositionRound, static_cast<std::uint8_t>(w % 4 == 0 ? 1 : 0));
      wk.Set(week::RoundStartPosition, std::int8_t{1});
      wk.Set(week::WeekTeamCount, static_cast<std::uint8_t>(teams));
      for (std::size_t t = 0; t <= 200; ++t) {
        wk.Set(week::TeamRecordOf[t], static_cast<std::uint8_t>(t));
        // Rotate the opponents a little from week to week.
        const int shift = teams > 0 ? static_cast<int>(w) % teams : 0;
        const int team = t >= 1 && static_cast<int>(t) <= teams
                             ? 1 + (static_cast<int>(t) - 1 + shift) % teams
                             : static_cast<int>(t);
        wk.Set(week::Pairing[t], static_cast<std::uint8_t>(team));
      }
    }
    RefreshRulesDerived(r);
    LeagueTables() = TLeagueTables{};
    ClearStandingsRows();
    ClearNameIndex();
    InstallLeagueEvents(&events_);
    InstallBracketsPort(&brackets_);
    TeamSides().RecomputeOnRead = false;

    // Teams are written as records of their own: a team read from nothing would be
    // filled with vacancy bowlers.
    auto writeTeam = [divisions](int number, const std::vector<std::int16_t>& roster) {
      TCurrentTeam& c = CurrentTeam();
      ClearTeam(c.Team);
      c.Unreadable = false;
      c.Team.Set(team::RecordNumber, static_cast<std::int16_t>(number));
      c.Team.Set(team::TeamNumber, static_cast<std::int16_t>(number));
      if (number > 0) {
        c.Team.Set(team::Name, "Team " + std::to_string(number));
        c.Team.Set(team::Division, static_cast<std::uint8_t>(1 + (number - 1) % divisions));
      }
      for (std::size_t p = 0; p < roster.size(); ++p)
        c.Team.Set(team::RosterID[static_cast<int>(p) + 1], roster[p]);
      WriteTeamByNumber();
    };
    writeTeam(0, {});
    for (int t = 1; t <= teams; ++t) {
      std::vector<std::int16_t> roster;
      for (int p = 1; p <= bowlers; ++p) {
        TBowlerRec& b = SlotBowler(1, 0);
        ClearBowler(b);
        b.Set(bowler::FirstName, "First" + std::to_string(p));
        b.Set(bowler::LastName, "Last" + std::to_string(t));
        b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(t));
        b.Set(bowler::Status, ' ');  // regulars: a new record is a substitute
        b.Set(bowler::SexClass, static_cast<std::uint8_t>(1 + p % 2));
        b.Set(bowler::Birthday, std::int32_t{25000 + t * 37 + p * 11});
        WriteBowler(1, 0);
        roster.push_back(b.Get(bowler::ID));
      }
      writeTeam(t, roster);
      rosters_.push_back(roster);
    }
    TeamSides().RecomputeOnRead = true;
  }
  ~BenchLeague() {
    CloseLeagueFiles();
    InstallLeagueEvents(nullptr);
    InstallBracketsPort(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void EnterScores(int week) {
    for (std::size_t t = 0; t < rosters_.size(); ++t)
      for (std::size_t p = 0; p < rosters_[t].size(); ++p) {
        TBowlerRec b;
        read_any_bowler(rosters_[t][p], b);
        for (int g = 1; g <= games_; ++g) {
          const int pins =
              120 + static_cast<int>(
                        (t * 31 + p * 17 + static_cast<std::size_t>(g * 13 + week * 7)) % 140);
          b.Set(bowler::GameScore[static_cast<std::size_t>(g)], static_cast<std::int16_t>(pins));
          b.Set(bowler::GameCode[static_cast<std::size_t>(g)], 'S');
        }
        WriteAnyBowler(rosters_[t][p], b);
      }
  }

  static void Recompute() {
    const TLeagueRules& r = OpenLeague().Rules;
    ComputeLeagueWeek();
    RankTeamStandings(r.Get(rules::TeamByPercent) != 0);
    RankBowlerLists(r.Get(rules::BowlerPointsByPercent) != 0);
    ComputeWeekResults();
    RankTeamStandings(r.Get(rules::TeamByPercent) != 0);
  }

  void CloseWeek() {
    for (int t = 1; t <= teams_; ++t) {
      ReadTeam(1, t);
      StoreTeamPartTotals(TeamSides()[1].Team, 1);
      WriteTeam(1);
    }
    for (const auto& roster : rosters_)
      for (std::int16_t id : roster) {
        TBowlerRec b;
        read_any_bowler(id, b);
        StartBowlerPart(b, 1, true, false);
        WriteAnyBowler(id, b);
      }
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::CurrentWeek, static_cast<std::int16_t>(r.Get(rules::CurrentWeek) + 1));
    RefreshRulesDerived(r);
  }

  int Teams() const { return teams_; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  int teams_, bowlers_, games_;
  std::filesystem::path folder_;
  std::vector<std::vector<std::int16_t>> rosters_;
  test::TComputedLeagueEvents events_;
  test::TTestBracketsPort brackets_;
};

}  // namespace nrx::bench
