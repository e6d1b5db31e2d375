#include "league/lifecycle/league_utilities.h"

#include <algorithm>
#include <cstdint>

#include "foundation/message_dialog.h"
#include "foundation/sounds.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_lists.h"
#include "league/rosters/team_sides.h"

namespace nrx {
namespace {

constexpr int kWorkSide = 2;
constexpr int kWorkSlot = 13;
constexpr int kQuestionSound = 5;

// The stored IDs: below the next-ID counter, and never past the last record a bowler
// may hold.
int EndOfIds() {
  return std::clamp<int>(OpenLeague().Rules.Get(rules::NextBowlerID), 0, 1001);
}

bool IsRemovableQuitter(const TBowlerRec& b) {
  // The report block's pins and the season's games must both be empty: either alone
  // would do, but a bowler is deleted only when nothing at all says it bowled.
  return b.Get(bowler::Status) == 'Q' && b.Get(bowler::InBlock(12, bowler_block::Pins)) == 0 &&
         b.Get(bowler::InBlock(11, bowler_block::Games)) == 0 &&
         b.Get(bowler::SanctionChainHead) == 0 && b.Get(bowler::FeeChainHead) == 0;
}

int DeleteQuittersNow(bool ask) {
  if (NoLeagueOpen()) return -1;
  if (ask) {
    PlayWave(kQuestionSound, 0);
    const int answer = ShowDialogHelp(
        "This will delete people with no scores\r\nand allow you to re-use those\r\nbowler ID "
        "numbers. Continue?",
        kKindQuestion, kBtnYes | kBtnNo, "Delete_Quitters");
    if (answer != kResultYes) return -1;
  }
  int deleted = 0;
  TBowlerRec& work = SlotBowler(kWorkSide, kWorkSlot);
  for (int id = 1; id < EndOfIds(); ++id) {
    // An unreadable record tells nothing about the bowler: leave it alone.
    if (read_any_bowler(static_cast<std::int16_t>(id), work) != 0) continue;
    if (!IsRemovableQuitter(work)) continue;
    if (DeleteBowlerRecord(kWorkSide, kWorkSlot) == 0) ++deleted;
  }
  WeekComputationPort().BuildAlphaList();
  return deleted;
}

}  // namespace

int DeleteQuitters(bool ask) {
  TLeagueChange change;
  return change.Finish(DeleteQuittersNow(ask));
}

}  // namespace nrx
