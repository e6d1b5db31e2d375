#include "weekly/week_change.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "compute/bowler_parts.h"
#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/prebowl_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/records/bowler_record.h"
#include "league/records/part_totals.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/team_sides.h"
#include "weekly/week_archive.h"

namespace nrx {

namespace {

void SetCurrentWeek(int week) {
  Rules().Set(rules::CurrentWeek, static_cast<std::int16_t>(week));
  Rules().Set(rules::CurrentSplitPart, static_cast<std::uint8_t>(SplitPartOfWeek(Rules(), week)));
}

// Writes the side's roster bowlers and its team.
int WriteSide(int side) {
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (SlotBowler(side, slot).Get(bowler::ID) < 1) continue;
    if (WriteBowler(side, slot) == -99) return -99;
  }
  return WriteTeam(side) == -99 ? -99 : 0;
}

// Ends week `week` for every team of the league and its bowlers: each bowler's week
// recomputed as it is read, then carried into the totals of the next week.
int CloseWeek(int week) {
  const int part = SplitPartOfWeek(Rules(), week);
  const bool startingPart = SplitPartOfWeek(Rules(), week + 1) != part;
  const bool saved = TeamSides().RecomputeOnRead;
  TeamSides().RecomputeOnRead = true;
  int result = 0;
  const int numTeams = Rules().Get(rules::NumTeams);
  for (int t = 1; t <= numTeams && result == 0; ++t) {
    const int rc = ReadTeamBowlers(1, t);
    if (rc == -99) result = -99;
    if (rc != 0) continue;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      TBowlerRec& b = SlotBowler(1, slot);
      if (b.Get(bowler::ID) > 0) StartBowlerPart(b, part, true, startingPart);
    }
    StoreTeamPartTotals(TeamSides()[1].Team, part);
    result = WriteSide(1);
  }
  TeamSides().RecomputeOnRead = saved;
  TeamSides()[1] = TTeamSide{};
  return result;
}

int Finish() {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  if (!LeagueOpenState().LeagueOpen) return -99;
  return WriteLeagueRules() == 0 ? 0 : -1;
}

int MoveToWeek(int newWeek) {
  if (!LeagueOpenState().LeagueOpen) return -1;
  const int numWeeks = Rules().Get(rules::NumWeeks);
  if (newWeek < 1 || newWeek > numWeeks) {
    ShowInfo("Please pick a week from 1 to " + std::to_string(numWeeks) + ".");
    return -1;
  }
  const int current = Rules().Get(rules::CurrentWeek);
  if (newWeek == current) return 0;

  RecomputeLeagueIfChanged();
  if (const int rc = WriteWeekArchive(); rc != 0) return rc;

  if (newWeek < current) {
    // Check the archive before leaving the current week.
    if (!std::filesystem::exists(WeekArchiveFileName(newWeek))) {
      ShowInfo("Week " + std::to_string(newWeek) +
               " has no archive to go back to, so the league stays in week " +
               std::to_string(current) + ".");
      return -1;
    }
    SetCurrentWeek(newWeek);
    const int rc = ReadWeekArchive(0, newWeek);
    if (rc < 0) {
      SetCurrentWeek(current);
      if (rc == -99) return rc;
      ReadWeekArchive(0, current);
      return -1;
    }
    return Finish();
  }

  for (int week = current; week < newWeek; ++week) {
    if (week > current) {
      // A week passed on the way: its own scores, if it had any, before closing it.
      // A damaged archive stops the change: the week would stand without its scores.
      if (const int rc = ReadWeekArchive(1, week); rc < 0) return rc;
      RecomputeLeagueIfChanged();
      if (const int rc = WriteWeekArchive(); rc != 0) return rc;
    }
    if (const int rc = CloseWeek(week); rc != 0) return rc;
    SetCurrentWeek(week + 1);
    Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
  }
  if (const int rc = ReadWeekArchive(1, newWeek); rc < 0) return rc;
  return Finish();
}

}  // namespace

int ChangeWeek(int newWeek) {
  TLeagueChange change;
  return change.Finish(MoveToWeek(newWeek));
}

int NextWeek() {
  if (!LeagueOpenState().LeagueOpen) return -1;
  const int current = Rules().Get(rules::CurrentWeek);
  if (current >= Rules().Get(rules::NumWeeks)) {
    ShowInfo("Week " + std::to_string(current) + " is the last week of the season.");
    return -1;
  }
  return ChangeWeek(current + 1);
}

int RestartLeague() {
  if (!LeagueOpenState().LeagueOpen) return -1;
  TLeagueChange change;
  TLeagueRules& r = Rules();
  // The old season's archives could never be read into the new one.
  for (int week = 1; week <= 100; ++week)
    if (GuardedRemove(WeekArchiveFileName(week)) != 0) return -1;

  const bool saved = TeamSides().RecomputeOnRead;
  TeamSides().RecomputeOnRead = false;
  int result = 0;
  const int numTeams = r.Get(rules::NumTeams);
  for (int t = 1; t <= numTeams && result == 0; ++t) {
    const int rc = ReadTeamBowlers(1, t);
    if (rc == -99) result = -99;
    if (rc != 0) continue;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      TBowlerRec& b = SlotBowler(1, slot);
      if (b.Get(bowler::ID) < 1) continue;
      ClearBowlerPartTotals(b);
      ClearBowlerWeek(b);
      ClearPendingEntries(b);
      for (std::size_t i = 0; i < bowler::GameHistory.count; ++i)
        b.Set(bowler::GameHistory[i], std::int16_t{0});
      b.Set(bowler::AbsencesA, std::uint8_t{0});
      b.Set(bowler::AbsencesB, std::uint8_t{0});
      b.Set(bowler::WeekSlot, std::uint8_t{1});
    }
    ResetTeamPartTotals(TeamSides()[1].Team, true);
    result = WriteSide(1);
  }
  TeamSides().RecomputeOnRead = saved;
  TeamSides()[1] = TTeamSide{};
  if (result != 0) return result;

  ClearPendingList();
  r.Set(rules::LeagueStartStamp, Now());
  // The money of the old season goes with it; the sanction lines stay with the bowlers.
  if (FinancePort().ResetFinanceFiles(OpenLeague().Files.Stem, false, false) != 0) return -1;
  SetCurrentWeek(1);
  return change.Finish(Finish());
}

}  // namespace nrx
