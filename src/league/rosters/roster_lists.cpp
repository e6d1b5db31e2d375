#include "league/rosters/roster_lists.h"

#include <algorithm>

#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {
namespace {

// Every office of the rules record that names a bowler.
constexpr std::array<At<std::int16_t>, 9> kOfficerFields{
    rules::PresidentID, rules::VicePresidentID, rules::SecretaryID,
    rules::TreasurerID, rules::CoachID,         rules::YouthDirectorID,
    rules::OfficerID7,  rules::SergeantID,      rules::DelegateID};

// Byte 1570: this week's handicap pins, positive once any game of the week is entered.
constexpr At<std::int32_t> kWeekGamesMark = bowler::InBlock(9, bowler_block::HdcpPins);

}  // namespace

void AddToIdList(TIdList& list, std::int16_t id) {
  if (id == 0 || IndexInIdList(list, id) != 0) return;
  auto free = std::find(list.begin(), list.end(), std::int16_t{0});
  if (free != list.end()) *free = id;
}

int IndexInIdList(const TIdList& list, std::int16_t id) {
  if (id == 0) return 0;
  auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
}

void AssignTeamDivision(int side) {
  TTeamRec& t = TeamSides()[side].Team;
  const TLeagueRules& r = OpenLeague().Rules;
  if (t.Get(team::Division) == 0) t.Set(team::Division, std::uint8_t{1});
  if ((r.Get(rules::DivisionFlags) & 0x40) == 0) return;
  const int n = t.Get(team::TeamNumber);
  const int divisions = std::min<int>(r.Get(rules::NumTeamDivisions), 16);
  int sum = 0;
  for (int d = 1; d <= divisions; ++d) {
    const int size =
        static_cast<std::int8_t>(r.Get(rules::TeamDivisionSizes[static_cast<std::size_t>(d - 1)]));
    if (sum < n && n <= sum + size) {
      t.Set(team::Division, static_cast<std::uint8_t>(d));
      return;
    }
    sum += size;
  }
  t.Set(team::Division, std::uint8_t{1});
}

int DeleteBowlerRecord(int side, int slot) {
  TBowlerRec& b = SlotBowler(side, slot);
  const std::int16_t id = b.Get(bowler::ID);
  ClearBowler(b);
  b.Set(bowler::Status, 'Q');
  b.Set(bowler::FirstName, "DELETED");
  b.Set(bowler::MiddleInitial, "");
  b.Set(bowler::LastName, "");
  b.Set(bowler::ID, id);
  // A reused ID must not inherit an office.
  TLeagueRules& r = OpenLeague().Rules;
  for (const auto& field : kOfficerFields) {
    if (r.Get(field) == id) r.Set(field, std::int16_t{0});
  }
  const int written = WriteSlotBowler(side, slot);
  // Nobody to pick any more: its Bowler Search line goes.
  if (written == 0) UpdateAlphaListEntry(b);
  return written;
}

void ApplyRosterOrder(int side, const std::array<std::int16_t, 13>& ordered) {
  TTeamRec& t = TeamSides()[side].Team;
  TIdList bowled{};
  TIdList roster{};
  for (int j = 1; j <= kRosterSlots; ++j) {
    if (SlotBowler(1, j).Get(kWeekGamesMark) > 0) AddToIdList(bowled, t.Get(team::RosterID[j]));
  }
  TIdList previous{};
  std::copy(ordered.begin() + 1, ordered.end(), previous.begin());
  const bool matchPoints = (OpenLeague().Rules.Get(rules::LeagueFlags3) & 0x0001) != 0;
  for (std::int16_t id : bowled) {
    if (id == 0) continue;
    const int p = IndexInIdList(previous, id);
    if (p == 0) {
      AddToIdList(roster, id);
      continue;
    }
    for (int q = 1; q <= p; ++q) {
      const std::int16_t e = previous[static_cast<std::size_t>(q - 1)];
      if (matchPoints && IndexInIdList(bowled, e) != 0) continue;
      AddToIdList(roster, e);
    }
    AddToIdList(roster, id);
  }
  for (std::int16_t e : previous) {
    if (e > 0) AddToIdList(roster, e);
  }
  for (int j = 1; j <= kRosterSlots; ++j)
    t.Set(team::RosterID[j], roster[static_cast<std::size_t>(j - 1)]);
}

}  // namespace nrx
