// The small test league of league_fixture.h with its teams: every week in the plain
// order (team t in record t, at position t), four teams of two bowlers each, written
// through the team writers, and fresh team state (current team, hooks, pair sums and
// team names). Header-only, like the fixture it extends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"
#include "support/file_bytes.h"
#include "support/league_fixture.h"

namespace nrx::test {

class TeamFixture : public LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    ResetTeamState();
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeamDivisions, std::uint16_t{1});
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::NextWeek, std::uint8_t{2});
    PlainOrder(4);
  }
  void TearDown() override {
    ResetTeamState();
    LeagueFixture::TearDown();
  }

  static void ResetTeamState() {
    CurrentTeam() = TCurrentTeam{};
    ResetTeamNameTable();
  }

  // Every week: team t in record t at position t, `teams` teams.
  static void PlainOrder(int teams) {
    for (TWeekRec& w : OpenLeague().Weeks) {
      for (std::size_t t = 0; t <= 200; ++t) {
        w.Set(week::TeamRecordOf[t], static_cast<std::uint8_t>(t));
        w.Set(week::Pairing[t], static_cast<std::uint8_t>(t));
      }
      w.Set(week::WeekTeamCount, static_cast<std::uint8_t>(teams));
    }
  }

  // Writes team `number` at record `number` with the roster `ids` (letters blank).
  // A few bytes no field names hold a pattern, which every later write must keep.
  static void AddTeam(int number, const std::vector<std::int16_t>& ids) {
    TCurrentTeam& c = CurrentTeam();
    ClearTeam(c.Team);
    c.Unreadable = false;
    TTeamRec& t = c.Team;
    t.Set(team::RecordNumber, static_cast<std::int16_t>(number));
    t.Set(team::TeamNumber, static_cast<std::int16_t>(number));
    t.Set(team::Name, "Team " + std::to_string(number));
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const int p = static_cast<int>(i) + 1;
      t.Set(team::RosterID[p], ids[i]);
      for (int k = 1; k <= 2; ++k) t.Set(team::LineupID(k)[p], ids[i]);
    }
    for (std::size_t i = 2800; i < 2810; ++i) t.bytes[i] = static_cast<std::uint8_t>(i);
    ASSERT_EQ(0, WriteTeamByNumber()) << "team " << number;
  }

  // The small league of the base fixture (bowlers 1..8, two on each of teams 1..4)
  // and its teams, record 0 a cleared team 0.
  void AddSmallTeams() {
    ids = AddSmallLeague();
    AddTeam(0, {});
    for (int t = 1; t <= 4; ++t)
      AddTeam(t,
              {ids[static_cast<std::size_t>(2 * t - 2)], ids[static_cast<std::size_t>(2 * t - 1)]});
  }

  // The stored team record `r`.
  TTeamRec StoredTeam(int r) const {
    const auto file = ReadBytes(TeamsFile());
    TTeamRec t;
    const std::size_t at = static_cast<std::size_t>(r) * TTeamRec::Size;
    if (file.size() >= at + TTeamRec::Size)
      std::copy(file.begin() + static_cast<std::ptrdiff_t>(at),
                file.begin() + static_cast<std::ptrdiff_t>(at + TTeamRec::Size), t.bytes.begin());
    return t;
  }
  // The stored bowler `id`.
  TBowlerRec StoredBowler(int id) const {
    TBowlerRec b;
    read_any_bowler(static_cast<std::int16_t>(id), b);
    return b;
  }

  // The stored roster of team `teamNumber` up to its last bowler, and its bowlers on
  // loan to other teams.
  std::vector<std::int16_t> Roster(int teamNumber) const {
    const TTeamRec t = StoredTeam(teamNumber);
    std::vector<std::int16_t> roster;
    for (int p = 1; p <= 12; ++p) roster.push_back(t.Get(team::RosterID[p]));
    while (!roster.empty() && roster.back() == 0) roster.pop_back();
    return roster;
  }
  std::vector<std::int16_t> LoanedOut(int teamNumber) const {
    const TTeamRec t = StoredTeam(teamNumber);
    std::vector<std::int16_t> loaned;
    for (int p = 1; p <= 12; ++p)
      if (t.Get(team::LoanedOut[p]) != 0) loaned.push_back(t.Get(team::LoanedOut[p]));
    return loaned;
  }
  // Bowler 1 of team 1, in side 1, slot 1, loaned quietly to team 3.
  void LoanBowlerOne(std::uint8_t returnPlace) {
    ASSERT_EQ(0, ReadTeamRoster(1, 1));
    SlotBowler(1, 1).Set(bowler::ReturnPlace, returnPlace);
    ASSERT_EQ(kRosterLoaned, MoveBowlerToTeam(1, 1, 3, true, false));
  }

  std::filesystem::path TeamsFile() const { return LeagueFileName(".nxt"); }

  std::vector<std::int16_t> ids;
};

}  // namespace nrx::test
