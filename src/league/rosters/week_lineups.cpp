#include "league/rosters/week_lineups.h"

#include <algorithm>

#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/team_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

const TWeekRec* WeekAt(int week) {
  auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size())) return nullptr;
  return &weeks[static_cast<std::size_t>(week)];
}

int PositionCount() {
  return std::min<int>(kHighestTeamNumber, Rules().Get(rules::NumTeams));
}

int TeamAtPosition(const TWeekRec& w, int position) {
  if (position < 1 || position > kHighestTeamNumber) return 0;
  return w.Get(week::Pairing[static_cast<std::size_t>(position)]);
}

// The lane of a pairing position, never above the center's lanes (when they are
// known).
int LaneOfPosition(int position) {
  if (position < 1 || position > kHighestTeamNumber) return 0;
  const int lane = Rules().Get(rules::LaneTable[static_cast<std::size_t>(position)]);
  const int lanes = Program().CenterLanes;
  return lanes > 0 ? std::min(lane, lanes) : lane;
}

int LaneInWeek(int weekNumber, int teamNumber) {
  const TWeekRec* w = WeekAt(weekNumber);
  if (!w || teamNumber <= 0) return 0;
  for (int i = 1; i <= PositionCount(); ++i)
    if (TeamAtPosition(*w, i) == teamNumber) return LaneOfPosition(i);
  return 0;
}

bool HasGamesThisWeek(const TBowlerRec& b) {
  // The week's scratch series over all its games.
  return b.Get(bowler::InBlock(9, bowler_block::ScratchSeriesAll)) > 0;
}

}  // namespace

int LaneOfTeam(int teamNumber) {
  return LaneInWeek(Rules().Get(rules::CurrentWeek), teamNumber);
}

int LaneOfTeamInWeek(int teamNumber) {
  return LaneInWeek(Rules().Get(rules::NextWeek), teamNumber);
}

int LaneOfTeamInSquad(int teamNumber, int n) {
  const int teams = Rules().Get(rules::NumTeams);
  if (teams < 4 || Rules().Get(rules::OpponentsPerWeek) < 2 || n < 1) return 0;
  const TWeekRec* w = WeekAt(Rules().Get(rules::NextWeek));
  if (!w) return 0;
  const int last = std::min(n * teams, kHighestTeamNumber);
  int seen = 0;
  for (int i = 1; i <= last; ++i) {
    if (TeamAtPosition(*w, i) == teamNumber && ++seen == n) return LaneOfPosition(i);
  }
  return 0;
}

int ReadPairSides(int pair, int a, int b, int firstGame) {
  if (ReadTeamRoster(1, a) == -99 || ReadTeamRoster(2, b) == -99) return -99;
  NotePairBlock(pair, a, b, firstGame);
  return 0;
}

void NotePairBlock(int pair, int a, int b, int firstGame) {
  const int block = firstGame == 1 ? 1 : 2;
  TTeamRec& one = TeamSides()[1].Team;
  TTeamRec& two = TeamSides()[2].Team;
  one.Set(team::BlockLane[block], static_cast<std::uint8_t>(LaneOfPosition(2 * pair - 1)));
  one.Set(team::BlockOpponent[block], static_cast<std::uint8_t>(b));
  two.Set(team::BlockLane[block], static_cast<std::uint8_t>(LaneOfPosition(2 * pair)));
  two.Set(team::BlockOpponent[block], static_cast<std::uint8_t>(a));
}

int PairTeamAtPosition(int position) {
  const TWeekRec* w = WeekAt(Rules().Get(rules::CurrentWeek));
  return w ? TeamAtPosition(*w, position) : 0;
}

std::int16_t LineupSlotID(int k, int side, int position) {
  TTeamRec& t = TeamSides()[side].Team;
  std::int16_t id = t.Get(team::LineupID(k)[position]);
  t.Set(team::RosterLetter[position], t.Get(team::LineupLetter(k)[position]));
  if (id < 0 || id > Rules().Get(rules::NextBowlerID)) id = 0;
  t.Set(team::RosterID[position], id);
  return id;
}

int StoreWeekLineup(int k, int side) {
  TTeamRec& t = TeamSides()[side].Team;
  for (int p = 1; p <= kRosterSlots; ++p) {
    t.Set(team::LineupID(k)[p], t.Get(team::RosterID[p]));
    t.Set(team::LineupLetter(k)[p], t.Get(team::RosterLetter[p]));
  }
  MergeRosterIntoLineup(k, side);
  // A cleared or unreadable side has no record of its own to go to.
  const int r = t.Get(team::RecordNumber);
  if (r < 0 || r > kHighestTeamNumber) return -1;
  TRecordFile& file = OpenLeague().Files.Teams;
  NoteRecordWriting(TSideFile::Teams, r);
  const int written = RecFileWrite(file, t.data(), r, 1);
  RecFileClose(file);
  return written;
}

void MergeRosterIntoLineup(int k, int side) {
  const int other = 3 - k;
  TTeamSide& s = TeamSides()[side];
  TTeamRec& t = s.Team;
  const NumberedAt<std::int16_t> ids = team::LineupID(other);
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t id = t.Get(team::RosterID[p]);
    if (id <= 0 || !HasGamesThisWeek(s.Slots[static_cast<std::size_t>(p)])) continue;
    int empty = 0;
    bool listed = false;
    for (int q = 1; q <= kRosterSlots && !listed; ++q) {
      if (t.Get(ids[q]) == id) listed = true;
      if (!empty && t.Get(ids[q]) == 0) empty = q;
    }
    if (listed || !empty) continue;
    t.Set(ids[empty], id);
    t.Set(team::LineupLetter(other)[empty], t.Get(team::RosterLetter[p]));
  }
}

int ComputeScheduleTeamRange() {
  TLeagueRules& r = Rules();
  int highestNumber = r.Get(rules::NumTeams);
  int highestRecord = highestNumber;
  for (int weekNumber = 1; weekNumber <= 99; ++weekNumber) {
    const TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(weekNumber)];
    highestNumber = std::max<int>(highestNumber, w.Get(week::WeekTeamCount));
    const int positions = std::min(highestNumber, kHighestTeamNumber);
    for (int t = 1; t <= positions; ++t)
      highestRecord =
          std::max<int>(highestRecord, w.Get(week::TeamRecordOf[static_cast<std::size_t>(t)]));
  }
  r.Set(rules::HighestTeamNumber, static_cast<std::uint16_t>(highestNumber));
  r.Set(rules::HighestTeamRecord, static_cast<std::uint16_t>(highestRecord));
  return highestNumber;
}

}  // namespace nrx
