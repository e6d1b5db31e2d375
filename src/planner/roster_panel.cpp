#include "planner/roster_panel.h"

#include <array>
#include <utility>

#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_lists.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "planner/address_book.h"

namespace nrx {

namespace {

bool TeamLoaded() {
  const int team = AddrBookState().LoadedTeam;
  return team > 0 && CurrentTeam().Team.Get(team::TeamNumber) == team;
}

std::int16_t PlaceID(int place) {
  return TeamLoaded() && place >= 1 && place <= kRosterSlots
             ? CurrentTeam().Team.Get(team::RosterID[place])
             : std::int16_t{0};
}

// The roster operations leave another team in the current-team record: the panel's
// own team comes back.
int ReloadPanelTeam(int result) {
  const int team = AddrBookState().LoadedTeam;
  if (team > 0) ReadTeamByNumber(team);
  return result;
}

}  // namespace

std::vector<TRosterRow> RosterPanelRows() {
  std::vector<TRosterRow> rows;
  if (!TeamLoaded()) return rows;
  for (int p = 1; p <= kRosterSlots; ++p) {
    TRosterRow row;
    row.ID = PlaceID(p);
    if (row.ID > 0) {
      row.Name = BowlerNameById(row.ID, true);
      const TNameIndexEntry* e = NameIndexEntry(row.ID);
      row.SubMark = e && e->Status == 'S' ? "sub" : " ";
    }
    rows.push_back(row);
  }
  return rows;
}

int RosterRowOf(std::int16_t id) {
  if (id <= 0) return -1;
  for (int p = 1; p <= kRosterSlots; ++p)
    if (PlaceID(p) == id) return p - 1;
  return -1;
}

TRosterButtons RosterButtonStates(int row) {
  TRosterButtons b;
  const bool picked = row >= 0 && row < kRosterSlots && PlaceID(row + 1) > 0;
  b.MoveUp = picked && row > 0 && PlaceID(row) > 0;
  b.MoveDown = picked && row < kRosterSlots - 1 && PlaceID(row + 2) > 0;
  b.AddToTeam = row < 0 && TeamLoaded();
  b.DropFromTeam = picked;
  return b;
}

int ShowTeamRoster(int teamNumber) {
  TAddrBookState& s = AddrBookState();
  if (teamNumber <= 0) return -1;
  const int rc = ReadTeamByNumber(teamNumber);
  s.LoadedTeam = rc == 0 ? teamNumber : 0;
  return rc;
}

int SwapRosterSlots(int first, int second) {
  if (!TeamLoaded() || first < 1 || second < 1 || first > kRosterSlots || second > kRosterSlots)
    return -1;
  TLeagueChange change;
  TTeamRec& t = CurrentTeam().Team;
  const std::int16_t a = t.Get(team::RosterID[first]), b = t.Get(team::RosterID[second]);
  const char la = t.Get(team::RosterLetter[first]), lb = t.Get(team::RosterLetter[second]);
  t.Set(team::RosterID[first], b);
  t.Set(team::RosterLetter[first], lb);
  t.Set(team::RosterID[second], a);
  t.Set(team::RosterLetter[second], la);
  int rc = WriteTeamByNumber();
  // Each bowler's own record says where on the roster it stands.
  for (const auto& [id, place] : {std::pair{a, second}, std::pair{b, first}}) {
    if (rc != 0 || id <= 0) continue;
    TBowlerRec stored;
    rc = read_any_bowler(id, stored);
    if (rc == 0) {
      stored.Set(bowler::RosterPosition, static_cast<std::uint8_t>(place));
      rc = WriteAnyBowler(id, stored);
    }
    if (WorkBowler().Get(bowler::ID) == id)
      WorkBowler().Set(bowler::RosterPosition, static_cast<std::uint8_t>(place));
  }
  return ReloadPanelTeam(change.Finish(rc));
}

int AddWorkBowlerToTeam() {
  SaveCurrentEntry();
  if (!TeamLoaded() || WorkBowler().Get(bowler::ID) <= 0) return -1;
  TLeagueChange change;
  const int rc = MoveBowlerToTeam(2, 0, AddrBookState().LoadedTeam, false, false);
  return ReloadPanelTeam(change.Finish(rc));
}

int DropWorkBowlerFromTeam() {
  SaveCurrentEntry();
  if (WorkBowler().Get(bowler::ID) <= 0) return -1;
  TLeagueChange change;
  const int rc = RemoveBowlerFromTeam(2, 0, false, true, true);
  return ReloadPanelTeam(change.Finish(rc));
}

int NewBowlerForTeam() {
  SaveCurrentEntry();
  LoadBowlerEntry(0);
  if (!TeamLoaded()) return -1;
  WorkBowler().Set(bowler::TeamNumber, static_cast<std::uint8_t>(AddrBookState().LoadedTeam));
  for (int p = 1; p <= kRosterSlots; ++p)
    if (PlaceID(p) == 0) return p - 1;
  return -1;
}

int TeamBoxIndex() {
  const TBowlerRec& b = WorkBowler();
  const char status = b.Get(bowler::Status);
  if (status == 'Q') return kTeamBoxQuit;
  if (status == 'X') return kTeamBoxNotOnLeague;
  return b.Get(bowler::TeamNumber) + kTeamBoxSubstitute;
}

int ChooseTeamBoxItem(int index) {
  SaveCurrentEntry();
  TBowlerRec& b = WorkBowler();
  if (b.Get(bowler::ID) <= 0 || index < 0) return -1;
  TLeagueChange change;
  int rc = 0;
  if (index > kTeamBoxSubstitute) {
    rc = MoveBowlerToTeam(2, 0, index - kTeamBoxSubstitute, false, false);
  } else {
    rc = RemoveBowlerFromTeam(2, 0, false, true, true);
    if (rc == kRosterDone && index != kTeamBoxSubstitute) {
      b.Set(bowler::Status, index == kTeamBoxQuit ? 'Q' : 'X');
      rc = SaveBowler(2, 0);
    }
  }
  return ReloadPanelTeam(change.Finish(rc));
}

void MarkWorkBowlerSubstitute(char letter) {
  TBowlerRec& b = WorkBowler();
  b.Set(bowler::Status, b.Get(bowler::TeamNumber) > 0 ? letter : 'S');
  if (b.Get(bowler::ID) > 0) SetNameIndexEntry(b);
  AddrBookState().Modified = true;
}

bool CanDeleteWorkBowler() {
  const TBowlerRec& b = WorkBowler();
  constexpr std::size_t kReportBlock = 12;
  return b.Get(bowler::ID) > 0 && b.Get(bowler::TeamNumber) == 0 &&
         b.Get(bowler::InBlock(kReportBlock, bowler_block::Games)) == 0;
}

int DeleteWorkBowler() {
  if (!CanDeleteWorkBowler()) return -1;
  AddrBookState().Modified = false;
  // The record and the offices it gives up are written together.
  TLeagueChange change;
  int rc = DeleteBowlerRecord(2, 0);
  if (rc == 0) rc = WriteLeagueRules();
  rc = change.Finish(rc);
  IndexBowlerSearchLetters();
  return rc;
}

}  // namespace nrx
