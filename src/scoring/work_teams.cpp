#include "scoring/work_teams.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "compute/bowler_week.h"
#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_lists.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "scoring/imported_player.h"

namespace nrx {

std::array<TWorkTeam, 13>& WorkTeams() {
  return RecapData().Teams;
}

namespace {

void CheckSlot(int slot) {
  if (slot < 1 || slot > 12) throw std::out_of_range("roster slot " + std::to_string(slot));
}

}  // namespace

void SwapSlotBowlers(int teamA, int slotA, int teamB, int slotB) {
  CheckSlot(slotA);
  CheckSlot(slotB);
  TBowlerRec& a = SlotBowler(teamA, slotA);
  TBowlerRec& b = SlotBowler(teamB, slotB);
  std::swap(a.bytes, b.bytes);
  a.Set(bowler::RosterPosition, static_cast<std::uint8_t>(slotA));
  b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(slotB));
  TTeamRec& from = TeamSides()[static_cast<std::size_t>(teamA)].Team;
  const std::int16_t id = from.Get(team::RosterID[slotA]);
  for (int s = slotA; s < 12; ++s) from.Set(team::RosterID[s], from.Get(team::RosterID[s + 1]));
  from.Set(team::RosterID[12], std::int16_t{0});
  TTeamRec& to = TeamSides()[static_cast<std::size_t>(teamB)].Team;
  for (int s = 12; s > slotB; --s) to.Set(team::RosterID[s], to.Get(team::RosterID[s - 1]));
  to.Set(team::RosterID[slotB], id);
}

void SwapPlayerSlots(int a, int b) {
  CheckSlot(a);
  CheckSlot(b);
  // Record 0 of the block is the scratch record of the exchange.
  TPlayerRec& scratch = BlockPlayer(1, 0);
  TPlayerRec& ra = BlockPlayer(1, a);
  TPlayerRec& rb = BlockPlayer(1, b);
  scratch = ra;
  ra = rb;
  rb = scratch;
  ra.Set(player::Slot, static_cast<std::uint8_t>(a));
  rb.Set(player::Slot, static_cast<std::uint8_t>(b));
  std::swap(WorkTeams()[1].RosterIds[static_cast<std::size_t>(a)],
            WorkTeams()[1].RosterIds[static_cast<std::size_t>(b)]);
  SwapSlotBowlers(1, a, 1, b);
}

void MovePlayerSlot(int destination, int source) {
  CheckSlot(destination);
  CheckSlot(source);
  if (source > destination)
    for (int s = source; s > destination; --s) SwapPlayerSlots(s - 1, s);
  else
    for (int s = source; s < destination; ++s) SwapPlayerSlots(s, s + 1);
}

int SaveScoringTeam(int workTeam, const std::array<std::int16_t, 13>& orderedIds,
                    bool keepSlotOrder, bool acceptTeamName) {
  const TWorkTeam& entry = WorkTeams().at(static_cast<std::size_t>(workTeam));
  TTeamRec& t = TeamSides()[workTeam].Team;
  if (acceptTeamName) t.Set(team::Name, entry.Name);
  for (int slot = 1; slot <= 12; ++slot)
    t.Set(team::RosterID[slot],
          static_cast<std::int16_t>(entry.RosterIds[static_cast<std::size_t>(slot)] & 0xFFFF));
  if (!keepSlotOrder) {
    ApplyRosterOrder(workTeam, orderedIds);
    // The slots follow the rebuilt list, so that each bowler's record, player and roster
    // letter keep step with its place in it.
    if (workTeam == 1) {
      std::array<std::int16_t, 13> order{};
      for (int slot = 1; slot <= 12; ++slot) {
        order[static_cast<std::size_t>(slot)] = t.Get(team::RosterID[slot]);
        t.Set(team::RosterID[slot],
              static_cast<std::int16_t>(entry.RosterIds[static_cast<std::size_t>(slot)] & 0xFFFF));
      }
      for (int slot = 1; slot <= 12; ++slot) {
        const std::int16_t id = order[static_cast<std::size_t>(slot)];
        if (id <= 0) break;
        for (int at = slot + 1; at <= 12; ++at)
          if (WorkTeams()[1].RosterIds[static_cast<std::size_t>(at)] == id) {
            MovePlayerSlot(slot, at);
            break;
          }
      }
    }
  }
  return SaveTeamSlot(workTeam);
}

int CheckBowlerForTeam(std::int16_t bowlerId, int teamNumber) {
  TBowlerRec b;
  if (read_any_bowler(bowlerId, b) != 0) return 0;
  // Handicap pins of this week: the bowler has bowled for its team already.
  if (b.Get(bowler::InBlock(9, bowler_block::HdcpPins)) > 0) return 10;
  const int lender = b.Get(bowler::HomeTeam);
  return lender != 0 && lender != teamNumber ? 9 : 0;
}

// The league's roster routines write the teams themselves: side 1 is read again
// afterwards rather than written back over them from its older copy.
int RemovePlayerFromTeam(TPlayerRec& rec) {
  const int teamNumber = rec.Get(player::TeamNumber);
  if (ReadTeamRoster(1, teamNumber) != 0) return -1;
  if (ReadSlotBowler(1, 0, static_cast<std::int16_t>(rec.Get(player::BowlerId))) != 0) return -1;
  const int code = RemoveBowlerFromTeam(1, 0, false, true, false);
  ReadTeamRoster(1, teamNumber);
  InitPlayerRecord(rec);
  return code;
}

int MovePlayerToTeam(TPlayerRec& rec, int teamNumber) {
  if (ReadTeamRoster(1, teamNumber) != 0) return -1;
  if (ReadSlotBowler(1, 0, static_cast<std::int16_t>(rec.Get(player::BowlerId))) != 0) return -1;
  const int code = MoveBowlerToTeam(1, 0, teamNumber, true, false);
  if (code >= 0 && code < 10) {
    TBowlerRec& b = SlotBowler(1, 0);
    rec.Set(player::TeamNumber, static_cast<std::int16_t>(teamNumber));
    if (b.Get(bowler::Status) != 'L') b.Set(bowler::Status, RosterStatusLetter(1, ' '));
    rec.Set(player::RosterStatus, b.Get(bowler::Status));
    SaveBowler(1, 0);
  }
  ReadTeamRoster(1, teamNumber);
  return code;
}

void CopyPlayerNameToBowler(int workTeam, int slot) {
  CheckSlot(slot);
  const TPlayerRec& p = BlockPlayer(workTeam, slot);
  TBowlerRec& b = SlotBowler(workTeam, slot);
  b.Set(bowler::FirstName, p.Get(player::FirstName));
  b.Set(bowler::LastName, p.Get(player::LastName));
  b.Set(bowler::Nickname, p.Get(player::Nickname));
  b.Set(bowler::MiddleInitial, p.Get(player::MiddleInitial));
  b.Set(bowler::Suffix, p.Get(player::Suffix));
  if (SaveBowler(workTeam, slot) == 0) UpdateAlphaListEntry(b);
}

void RenameImportedTeam(const TPlayerRec& line) {
  if (ReadTeamByNumber(line.Get(player::TeamNumber)) != 0) return;
  const std::string name = line.Get(player::FullName);
  if (IsNonBlank(name)) CurrentTeam().Team.Set(team::Name, name);
  WriteTeamByNumber();
}

int ApplyImportedGame(TPlayerRec& line, bool makeAverages, int mode) {
  const int slot = line.Get(player::Slot);
  CheckSlot(slot);
  const int game = line.Get(player::GameNumber);
  if (game < 1 || game > 6) throw std::out_of_range("game " + std::to_string(game));
  const std::size_t g = static_cast<std::size_t>(game);
  TBowlerRec& b = SlotBowler(1, slot);
  const std::uint8_t sexClass = b.Get(bowler::SexClass);
  int result = kGameStored;
  bool apply = true;
  const std::int16_t stored = b.Get(bowler::GameScore[g]);
  if (static_cast<unsigned char>(b.Get(bowler::GameCode[g])) > ' ') {
    if (mode == kImportKeep) {
      apply = false;
    } else if (mode == kImportAsk && stored != line.Get(player::GameScore)) {
      const std::string question = line.Get(player::FullName) + " game " + std::to_string(game) +
                                   "\r\nReplace " + std::to_string(stored) +
                                   " with imported score of " +
                                   std::to_string(line.Get(player::GameScore)) + " ?";
      if (ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) != kResultYes) {
        apply = false;
        result = kGameUnchanged;
      }
    }
  }
  if (apply) {
    const std::int16_t score = line.Get(player::GameScore);
    const char code = line.Get(player::GameCode);
    if (code == 'A') {
      const std::int16_t absentee =
          ComputeAbsenteeScore(b.Get(bowler::CurrentGameAverage), 0, sexClass);
      if (score != absentee) {
        result = kAbsentNotAbsenteeScore;
        line.Set(player::GameCode, 'I');
        line.Set(player::Average, absentee);
      }
    } else if (code == 'V') {
      const std::int16_t vacancy =
          Rules().Get(rules::VacancyScore[std::min<std::size_t>(sexClass, 4)]);
      if (score != vacancy) {
        result = kVacantNotVacancyScore;
        line.Set(player::GameCode, 'Y');
        line.Set(player::Average, vacancy);
      }
    }
    if (stored == score && b.Get(bowler::GameCode[g]) == line.Get(player::GameCode))
      result = kGameUnchanged;
    b.Set(bowler::GameScore[g], score);
    b.Set(bowler::GameCode[g], line.Get(player::GameCode));
    if (makeAverages)
      b.Set(bowler::BookAverage, AverageFromHandicap(line.Get(player::Handicap), sexClass));
    b.Set(bowler::BowlerOption, line.Get(player::Bumpers));
    ProcessBowlerWeek(1, slot);
  }
  WriteBowler(1, slot);
  return result;
}

}  // namespace nrx
