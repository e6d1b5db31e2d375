#include "league/rosters/roster_editing.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/message_dialog.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_lists.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

int FirstFreePosition(const TTeamRec& t) {
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(team::RosterID[p]) == 0) return p;
  return 0;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The free position of the side's team, or 0 after telling the user it is full.
int FreePositionOrTell(int side) {
  const int p = FirstFreePosition(TeamSides()[side].Team);
  if (p == 0)
    ShowDialogHelp(
        "Unable to add bowler to the team because the team already has 12 bowlers or 12 "
        "bowlers and vacants. Remove a bowler or vacant from the team and try again.",
        kKindQuestion, kBtnOk, "Removing_a_bowler");
  return p;
}

// Puts the written bowler of slot p on the side's roster and stores the team.
int PlaceOnRoster(int side, int p) {
  TTeamSide& s = TeamSides()[side];
  const std::int16_t id = s.Slots[static_cast<std::size_t>(p)].Get(bowler::ID);
  if (id <= 0) return -1;
  s.Team.Set(team::RosterID[p], id);
  s.Team.Set(team::RosterLetter[p], ' ');
  if (WriteSideTeam(side, false) != 0) return -1;
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  return p;
}

// Games the bowler has bowled this season before this week (the season block).
std::int32_t SeasonGames(const TBowlerRec& b) {
  constexpr std::size_t kSeasonBlock = 11;
  return b.Get(bowler::InBlock(kSeasonBlock, bowler_block::Games));
}

bool HasGamesThisWeek(const TBowlerRec& b) {
  for (std::size_t g = 1; g <= 6; ++g) {
    const char code = b.Get(bowler::GameCode[g]);
    if (b.Get(bowler::GameScore[g]) > 0 || (code != ' ' && code != '\0')) return true;
  }
  return false;
}

}  // namespace

TTypedName SplitTypedName(std::string_view text) {
  const std::string t = TrimText(text);
  TTypedName n;
  if (const auto comma = t.find(','); comma != std::string::npos) {
    n.LastName = TrimText(t.substr(0, comma));
    n.FirstName = TrimText(t.substr(comma + 1));
  } else if (const auto blank = t.find_last_of(' '); blank != std::string::npos) {
    n.FirstName = TrimText(t.substr(0, blank));
    n.LastName = TrimText(t.substr(blank + 1));
  } else {
    n.LastName = t;
  }
  return n;
}

std::int16_t FindLeagueBowler(std::string_view text) {
  const std::string t = TrimText(text);
  const int highest = std::min<int>(1000, OpenLeague().Rules.Get(rules::NextBowlerID));
  auto usable = [](int id) {
    return IsLiveNameIndexEntry(id) && UpperCaseText(NameIndexEntry(id)->FirstName) != "DELETED";
  };
  if (AllDigits(t)) {
    if (t.size() > 4) return 0;
    const int id = std::stoi(t);
    return id >= 1 && id <= highest && usable(id) ? static_cast<std::int16_t>(id) : 0;
  }
  const TTypedName want = SplitTypedName(t);
  if (want.LastName.empty()) return 0;
  const std::string first = UpperCaseText(want.FirstName);
  const std::string last = UpperCaseText(want.LastName);
  std::int16_t found = 0;
  for (int id = 1; id <= highest; ++id) {
    if (!usable(id)) continue;
    const TNameIndexEntry& e = *NameIndexEntry(id);
    if (UpperCaseText(e.LastName) != last) continue;
    if (!first.empty() && UpperCaseText(e.FirstName) != first) continue;
    // Two bowlers answer to the text: the user must say which.
    if (found != 0) return 0;
    found = static_cast<std::int16_t>(id);
  }
  return found;
}

namespace {

int AddPickedBowlerNow(int side, std::int16_t id) {
  constexpr int kWork = 13;
  const int teamNumber = TeamSides()[side].Team.Get(team::TeamNumber);
  if (ReadSlotBowler(side, kWork, id) != 0) return -1;
  TBowlerRec& b = SlotBowler(side, kWork);
  const int current = b.Get(bowler::TeamNumber);
  std::uint8_t place = 0;
  if (current > 0 && current != teamNumber && b.Get(bowler::HomeTeam) == 0 &&
      ReadTeamByNumber(current) == 0) {
    for (int p = 1; p <= kRosterSlots; ++p)
      if (CurrentTeam().Team.Get(team::RosterID[p]) == id) place = static_cast<std::uint8_t>(p);
    if (place != 0 && b.Get(bowler::Status) == 'P') place |= 0x80;
    b.Set(bowler::ReturnPlace, place);
  }
  const int result = MoveBowlerToTeam(side, kWork, teamNumber, false, true);
  if (result != kRosterLoaned && place != 0) {
    // Moved for good: there is no loan to come back from.
    TBowlerRec stored;
    if (read_any_bowler(id, stored) == 0 && stored.Get(bowler::HomeTeam) == 0 &&
        stored.Get(bowler::ReturnPlace) == place) {
      stored.Set(bowler::ReturnPlace, std::uint8_t{0});
      WriteAnyBowler(id, stored);
      ReadTeamRoster(side, teamNumber);
    }
  }
  return result;
}

}  // namespace

int AddPickedBowler(int side, std::int16_t id) {
  TLeagueChange change;
  return change.Finish(AddPickedBowlerNow(side, id));
}

namespace {

int AddNewRosterBowlerNow(int side, const TTypedName& name, std::uint8_t sexClass) {
  if (RefuseReservedFirstName(name.FirstName)) return -1;
  const int p = FreePositionOrTell(side);
  if (p == 0) return kRosterTeamFull;
  if (!CheckBowlerLimit()) return -1;
  TTeamSide& s = TeamSides()[side];
  TBowlerRec& b = s.Slots[static_cast<std::size_t>(p)];
  ClearBowler(b);
  b.Set(bowler::FirstName, name.FirstName);
  b.Set(bowler::LastName, name.LastName);
  if (sexClass != 0) b.Set(bowler::SexClass, sexClass);
  b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(s.Team.Get(team::TeamNumber)));
  b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(p));
  // A new bowler starts as "S"; on a roster it is a regular, so that the next line-up
  // keeps it.
  b.Set(bowler::Status, ' ');
  if (SaveSlotBowler(side, p) != 0) return -1;
  UpdateAlphaListEntry(b);
  return PlaceOnRoster(side, p);
}

}  // namespace

int AddNewRosterBowler(int side, const TTypedName& name, std::uint8_t sexClass) {
  TLeagueChange change;
  int rc = AddNewRosterBowlerNow(side, name, sexClass);
  // The raised bowler counter is stored with the new bowler and its team.
  if (rc >= 0 && WriteLeagueRules() != 0) rc = -1;
  return change.Finish(rc);
}

namespace {

int AddRosterVacancyNow(int side) {
  const int p = FreePositionOrTell(side);
  if (p == 0) return kRosterTeamFull;
  if (!CheckBowlerLimit()) return -1;
  TTeamSide& s = TeamSides()[side];
  if (CreateVacantBowler(side, p, s.Team.Get(team::TeamNumber), ' ') <= 0) return -1;
  s.Slots[static_cast<std::size_t>(p)].Set(bowler::RosterPosition, static_cast<std::uint8_t>(p));
  return PlaceOnRoster(side, p);
}

}  // namespace

int AddRosterVacancy(int side) {
  TLeagueChange change;
  int rc = AddRosterVacancyNow(side);
  // The raised bowler counter is stored with the new bowler and its team.
  if (rc >= 0 && WriteLeagueRules() != 0) rc = -1;
  return change.Finish(rc);
}

namespace {

int DropRosterBowlerNow(int side, int position) {
  TTeamSide& s = TeamSides()[side];
  const int teamNumber = s.Team.Get(team::TeamNumber);
  const TBowlerRec& b = s.Slots[static_cast<std::size_t>(position)];
  if (b.Get(bowler::ID) <= 0) return kRosterDone;
  const bool vacancy = b.Get(bowler::IsVacancyRecord) == 1;
  // Scores of this week are asked about on the way off the team; a season already
  // bowled is asked about here.
  if (!vacancy && !HasGamesThisWeek(b) && SeasonGames(b) > 0 &&
      ShowDialogHelp(BowlerNameById(b.Get(bowler::ID), false) + " has bowled " +
                         std::to_string(SeasonGames(b)) +
                         " games this season. Drop the bowler from the team anyway?",
                     kKindWarning, kBtnYes | kBtnNo, "Removing_a_bowler") != kResultYes)
    return kRosterKeptScores;
  // Stored first by hand, so that the slot still holds the bowler when it is gone.
  StoreRosterSlot(side);
  const int result = RemoveBowlerFromTeam(side, position, false, true, true);
  if (result == kRosterDone && vacancy) DeleteBowlerRecord(side, position);
  ReadTeamRoster(side, teamNumber);
  return result;
}

}  // namespace

int DropRosterBowler(int side, int position) {
  TLeagueChange change;
  return change.Finish(DropRosterBowlerNow(side, position));
}

std::string RosterStatusText(char letter) {
  switch (letter) {
    case ' ':
      return "Regular";
    case 'S':
      return "Sub";
    case 'P':
      return "Permanent Sub";
    case 'T':
      return "Sub this week";
    case 'L':
      return "Loaned";
    case 'Q':
      return "Quit";
    case 'X':
      return "Not in league";
    case 'V':
      return "Vacancy";
    default:
      return std::string(1, letter);
  }
}

}  // namespace nrx
