#include "brackets/bracket_entries.h"

#include "brackets/bracket_account.h"
#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/file_lock_state.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"

namespace nrx {

namespace {

int StoreEntry(std::int32_t id, int set, std::uint8_t entries) {
  const auto at = bracket_account::Entries[static_cast<std::size_t>(set - 1)];
  if (id > kTeamEntrantBase && id < kByeEntrant) {
    const int number = id - kTeamEntrantBase;
    if (number > kHighestTeamNumber) return 0;
    if (const int rc = ReadTeamByNumber(number); rc != 0) return rc == -99 ? -99 : 0;
    TTeamRec& team = CurrentTeam().Team;
    TBracketAccount account = TeamAccount(team);
    account.Set(at, entries);
    SetTeamAccount(team, account);
    return WriteTeamByNumber() == -99 ? -99 : 0;
  }
  if (id < 1 || id >= kTeamEntrantBase) return 0;
  TBowlerRec bowler;
  const auto bowlerId = static_cast<std::int16_t>(id);
  if (read_any_bowler(bowlerId, bowler) != 0) return FileLockState().LeagueLocked ? -99 : 0;
  TBracketAccount account = BowlerAccount(bowler);
  account.Set(at, entries);
  SetBowlerAccount(bowler, account);
  return WriteAnyBowler(bowlerId, bowler) == -99 ? -99 : 0;
}

}  // namespace

int StoreBracketEntries(const std::filesystem::path& stem) {
  TLeagueChange change;
  TBracketsState& st = Brackets();
  const int week = BracketCurrentWeek();
  for (int s = 1; s <= BracketSetCount; ++s) {
    if (LoadWeekBracketFile(st.Process, week, s, stem) != 0) {
      SetShuffledFlag(week, s, false);
      SetEntriesChangedFlag(week, s, false);
      continue;
    }
    const TBracketStateHeader& h = st.Process.Header;
    const int count = h.Get(bracket_state::RegisteredCount);
    for (int k = 1; k <= count; ++k) {
      const auto n = static_cast<std::size_t>(k);
      const int rc = StoreEntry(h.Get(bracket_state::EntrantId[n]), s,
                                h.Get(bracket_state::EntrantEntries[n]));
      if (rc == -99) return -99;
    }
  }
  return change.Finish(0);
}

}  // namespace nrx
