#include "compute/league_work.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "compute/bowler_summary.h"
#include "compute/bowler_week.h"
#include "compute/pair_work.h"
#include "compute/prebowl_entry.h"
#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/record_file.h"
#include "foundation/sounds.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/rosters/name_index.h"
#include "league/rosters/prebowl_list.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"

namespace nrx {

int BuildAlphaList() {
  // Each record the build reads is kept for the summary pass.
  TRecordReadCache once;
  if (const int built = BuildAlphaListAsStored(); built != 0) return built;
  const int last = std::min(Rules().Get(rules::NextBowlerID) - 1, kMaxBowlerID);
  TBowlerRec b;
  for (int n = 1; n <= last; ++n) {
    // A record the build could not read has no entry ("x"): it is left out here too,
    // and so not reported twice.
    const TNameIndexEntry* entry = NameIndexEntry(n);
    if (entry == nullptr || entry->Status == 'x') continue;
    if (read_any_bowler(static_cast<std::int16_t>(n), b) == 0) RefreshBowlerSummary(b);
  }
  return 0;
}

namespace {

constexpr int kWorkSide = 2;
constexpr int kWorkSlot = 13;
constexpr int kQuestionSound = 5;
constexpr int kWarningSound = 12;
constexpr int kDoneSound = 9;

bool EraseThisWeeksScoresNow(bool noAsk) {
  if (NoLeagueOpen()) return false;
  PlayWave(kQuestionSound, 0);
  if (!noAsk) {
    const int answer = ShowDialog("This will erase all of this week' scores.\r\nContinue?",
                                  kKindQuestion, kBtnYes | kBtnNo);
    if (answer != kResultYes) return false;
  }
  TTeamSides& sides = TeamSides();
  const bool recomputeOnRead = sides.RecomputeOnRead;
  sides.RecomputeOnRead = false;  // the week is computed once its scores are gone
  TBowlerRec& work = SlotBowler(kWorkSide, kWorkSlot);
  // The stored IDs: below the next-ID counter, and never past the last record a bowler
  // may hold.
  const int end = std::clamp<int>(OpenLeague().Rules.Get(rules::NextBowlerID), 0, 1001);
  for (int id = 0; id < end; ++id) {
    if (ReadBowler(kWorkSide, kWorkSlot, static_cast<std::int16_t>(id)) != 0) continue;
    ClearWeekScores(work);
    ProcessBowlerWeek(kWorkSide, kWorkSlot);
    WriteBowler(kWorkSide, kWorkSlot);
  }
  sides.RecomputeOnRead = recomputeOnRead;
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  return true;
}

}  // namespace

bool LoadPrebowlList(int week, bool attachAll) {
  std::vector<TPendingAttachment> attach;
  const bool opened = ReadPrebowlList(week, attachAll, attach);
  for (const TPendingAttachment& a : attach) {
    TBowlerRec b;
    TPendingEntry e;
    if (!ReadAttachment(a, b, e)) continue;
    ComputePreBowlEntry(b, a.Position, e);
    AttachEntry(a, b, e);
  }
  if (FileLockState().LeagueLocked) CloseLeagueFiles();
  return opened;
}

void RemoveRosterBowler(int position) {
  TTeamSide& s = TeamSides()[1];
  const std::int16_t id = s.Team.Get(team::RosterID[position]);
  if (id <= 0) return;
  ReadBowler(1, position, id);
  TBowlerRec& b = SlotBowler(1, position);
  ClearTeamAssignment(b);
  b.Set(bowler::Status, 'S');
  ClearWeekScores(b);
  ProcessBowlerWeek(1, position);
  SendLoanedBowlerHome(position);
  if (b.Get(bowler::TeamNumber) == 0) b.Set(bowler::Captain, std::uint8_t{0});
  if (s.Team.Get(team::CaptainID) == id) s.Team.Set(team::CaptainID, std::int16_t{0});
  WriteBowler(1, position);
  UpdateAlphaListEntry(b);
  s.Team.Set(team::RosterID[position], std::int16_t{0});
  s.Team.Set(team::RosterLetter[position], ' ');
  ReadBowler(1, position, 0);
}

void ClearTeamRosters() {
  if (NoLeagueOpen()) return;
  PlayWave(kWarningSound, 0);
  if (ShowDialogHelp("This will remove all bowlers \r\n"
                     "from all team rosters.\r\n"
                     "Are you sure you want to do this?",
                     kKindQuestion, kBtnYes | kBtnNo, "Clear_Team_Rosters") != kResultYes)
    return;
  const int last = std::min<int>(Rules().Get(rules::NumTeams) + 20, kHighestTeamNumber);
  for (int t = 1; t <= last; ++t) {
    const int read = ReadTeam(1, t);
    if (read == -99) break;
    // A team that could not be read is never written over.
    if (read != 0) continue;
    for (int p = 1; p <= kRosterSlots; ++p) RemoveRosterBowler(p);
    if (WriteTeam(1) == -99) break;
  }
  PlayWave(kDoneSound, 0);
  ShowInfo("All team rosters are cleared");
}

bool EraseThisWeeksScores(bool noAsk) {
  TLeagueChange change;
  const bool done = EraseThisWeeksScoresNow(noAsk);
  return change.Commit() == 0 && done;
}

}  // namespace nrx
