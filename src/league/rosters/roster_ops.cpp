#include "league/rosters/roster_ops.h"

#include <string>

#include "foundation/message_dialog.h"
#include "foundation/sounds.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr const char* kHelpTopic = "Removing_a_bowler";
constexpr std::uint8_t kWasPermanentSub = 0x80;
constexpr std::uint8_t kPositionBits = 0x0F;

void MarkRecompute() {
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
}

int FindInRoster(const TTeamRec& t, std::int16_t id) {
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(team::RosterID[p]) == id) return p;
  return 0;
}

// The first position that is free or already holds the ID; 0 when none.
int FreeOrHolding(const TTeamRec& t, NumberedAt<std::int16_t> ids, std::int16_t id) {
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(ids[p]) == 0 || t.Get(ids[p]) == id) return p;
  return 0;
}

// Takes entry p out of a list of IDs (and letters), moving the later entries down and
// clearing the twelfth.
void CloseUp(TTeamRec& t, NumberedAt<std::int16_t> ids, const NumberedAt<char>* letters, int p) {
  for (int i = p; i < kRosterSlots; ++i) {
    t.Set(ids[i], t.Get(ids[i + 1]));
    if (letters) t.Set((*letters)[i], t.Get((*letters)[i + 1]));
  }
  t.Set(ids[kRosterSlots], std::int16_t{0});
  if (letters) t.Set((*letters)[kRosterSlots], ' ');
}

// Removes every entry of the ID from a packed list.
void RemoveFromList(TTeamRec& t, NumberedAt<std::int16_t> ids, const NumberedAt<char>* letters,
                    std::int16_t id) {
  for (int p = kRosterSlots; p >= 1; --p)
    if (t.Get(ids[p]) == id) CloseUp(t, ids, letters, p);
}

void RemoveFromRoster(TTeamRec& t, std::int16_t id, bool compact) {
  for (int p = FindInRoster(t, id); p != 0; p = FindInRoster(t, id)) {
    if (compact) {
      CloseUp(t, team::RosterID, &team::RosterLetter, p);
    } else {
      t.Set(team::RosterID[p], std::int16_t{0});
      t.Set(team::RosterLetter[p], ' ');
    }
  }
}

void RemoveFromLineups(TTeamRec& t, std::int16_t id) {
  for (int k = 1; k <= 2; ++k) {
    const NumberedAt<char> letters = team::LineupLetter(k);
    RemoveFromList(t, team::LineupID(k), &letters, id);
  }
}

// Puts a returning bowler back on its home roster: at its return position, each
// occupied position from there handing its entry on to the next until a free one takes
// the last, or (position 0) in the first free position. A bowler already listed stays
// where it is. Returns the position, or 0 when the roster is full.
int ReturnToRoster(TTeamRec& t, std::int16_t id, char letter, int position, bool writeLetter) {
  if (int held = FindInRoster(t, id)) return held;
  int free = 0;
  if (position >= 1 && position <= kRosterSlots) {
    for (int p = position; p <= kRosterSlots && !free; ++p)
      if (t.Get(team::RosterID[p]) == 0) free = p;
  }
  if (!free) {
    // Nothing free from the return position on: the first free position anywhere.
    position = 0;
    for (int p = 1; p <= kRosterSlots && !free; ++p)
      if (t.Get(team::RosterID[p]) == 0) free = p;
  }
  if (!free) return 0;
  if (position == 0) {
    t.Set(team::RosterID[free], id);
    if (writeLetter) t.Set(team::RosterLetter[free], letter);
    return free;
  }
  for (int p = free; p > position; --p) {
    t.Set(team::RosterID[p], t.Get(team::RosterID[p - 1]));
    t.Set(team::RosterLetter[p], t.Get(team::RosterLetter[p - 1]));
  }
  t.Set(team::RosterID[position], id);
  t.Set(team::RosterLetter[position], letter);
  return position;
}

// A home team filled while its bowler was away: the bowler is left without a team,
// and the user is told so.
void TellHomeTeamFull(int homeTeam) {
  ShowDialogHelp("Unable to return the bowler to team " + std::to_string(homeTeam) +
                     " because the team already has 12 bowlers or 12 bowlers and vacants. "
                     "The bowler is now without a team.",
                 kKindInformation, kBtnOk, kHelpTopic);
}

void LeaveWithoutTeam(TBowlerRec& b) {
  ClearTeamAssignment(b);
  b.Set(bowler::Status, 'S');
  b.Set(bowler::RosterPosition, std::uint8_t{0});
}

// The loan return of RemoveBowlerFromTeam and SendLoanedBowlerHome: the home team
// takes the bowler back off its loaned-out list and onto its roster. -1 when the home
// team could not be read or written.
int ReturnHome(TBowlerRec& b, int homeTeam, bool letterAtFreePosition) {
  const std::int16_t id = b.Get(bowler::ID);
  if (ReadTeamByNumber(homeTeam) != 0) return -1;
  TTeamRec& home = CurrentTeam().Team;
  RemoveFromList(home, team::LoanedOut, nullptr, id);
  const std::uint8_t place = b.Get(bowler::ReturnPlace);
  const char letter = (place & kWasPermanentSub) ? 'P' : ' ';
  b.Set(bowler::Status, letter);
  b.Set(bowler::ReturnPlace, std::uint8_t{0});
  const int position = place & kPositionBits;
  const int at = ReturnToRoster(home, id, letter, position, position != 0 || letterAtFreePosition);
  if (WriteTeamByNumber() != 0) return -1;
  if (at == 0) {
    TellHomeTeamFull(homeTeam);
    LeaveWithoutTeam(b);
    return 0;
  }
  b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(homeTeam));
  b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(at));
  return 0;
}

bool RosterFull(const TTeamRec& t, std::int16_t id) {
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(team::RosterID[p]) == 0 || t.Get(team::RosterID[p]) == id) return false;
  return true;
}

enum class TJoin { Regular, Loan, WeeklySub };

}  // namespace

void ClearWeekScores(TBowlerRec& b) {
  for (std::size_t g = 1; g <= 6; ++g) {
    b.Set(bowler::GameScore[g], std::int16_t{0});
    b.Set(bowler::GameCode[g], ' ');
  }
}

bool ConfirmRemoveScoredBowler(const TBowlerRec& b) {
  bool scored = false;
  for (std::size_t g = 1; g <= 6; ++g) {
    const char code = b.Get(bowler::GameCode[g]);
    if (b.Get(bowler::GameScore[g]) > 0 || (code != ' ' && code != '\0')) scored = true;
  }
  if (!scored) return true;
  return ShowDialogHelp(
             "Scores are entered for this bowler. Removing the bowler will lose the scores! "
             "Remove bowler from team anyway?",
             kKindWarning, kBtnYes | kBtnNo, kHelpTopic) != kResultNo;
}

int RemoveBowlerFromTeam(int side, int slot, bool saveAndRefresh, bool compactRoster,
                         bool askWhenScored) {
  if (SlotBowler(side, slot).Get(bowler::ID) <= 0) return kRosterDone;
  const int sideTeam = TeamSides()[side].Team.Get(team::TeamNumber);
  if (saveAndRefresh) StoreRosterSlot(side);
  TBowlerRec& b = SlotBowler(side, slot);
  const std::int16_t id = b.Get(bowler::ID);
  if (askWhenScored && !ConfirmRemoveScoredBowler(b)) return kRosterKeptScores;

  const int teamNumber = b.Get(bowler::TeamNumber);
  if (teamNumber > 0) {
    // The bowler is left as it was when its team cannot be brought up to date.
    if (ReadTeamByNumber(teamNumber) != 0) return -1;
    TTeamRec& t = CurrentTeam().Team;
    RemoveFromRoster(t, id, compactRoster);
    RemoveFromLineups(t, id);
    if (WriteTeamByNumber() != 0) return -1;
  }
  ClearWeekScores(b);
  if (teamNumber > 0) {
    b.Set(bowler::TeamNumber, std::uint8_t{0});
    b.Set(bowler::Status, 'S');
  }

  const int homeTeam = b.Get(bowler::HomeTeam);
  if (homeTeam > 0) {
    ReturnHome(b, homeTeam, true);
  } else {
    ClearTeamAssignment(b);
    b.Set(bowler::Status, 'S');
  }
  b.Set(bowler::HomeTeam, std::uint8_t{0});
  SaveSlotBowler(side, slot);
  MarkRecompute();
  if (saveAndRefresh) ReadTeamRoster(side, sideTeam);
  return kRosterDone;
}

int MoveBowlerToTeam(int side, int slot, int teamNumber, bool quiet, bool saveAndRefresh) {
  if (saveAndRefresh) StoreRosterSlot(side);
  TBowlerRec& b = SlotBowler(side, slot);
  const std::int16_t id = b.Get(bowler::ID);
  // A bowler never stored has no ID a roster could hold.
  if (id <= 0) return kRosterDone;
  const int current = b.Get(bowler::TeamNumber);
  const int home = b.Get(bowler::HomeTeam);
  const int lender = home > 0 ? home : current;

  if (current == teamNumber && FindInRoster(TeamSides()[side].Team, id) != 0) return kRosterDone;

  TJoin join = TJoin::Regular;
  if (home == teamNumber) {
    // A loaned bowler going back.
  } else if (current > 0) {
    int answer = kResultRetry;
    if (!quiet)
      answer = ShowDialogHelp("Do you with to permenantly MOVE the bowler from team " +
                                  std::to_string(current) + " to " + std::to_string(teamNumber) +
                                  " or LOAN this bowler to team " + std::to_string(teamNumber) +
                                  " for this week?",
                              kKindQuestion, kBtnMove | kBtnLoan | kBtnCancel, kHelpTopic);
    if (answer == kResultCancel) return kRosterDone;
    if (answer == kResultRetry) join = TJoin::Loan;
  } else {
    int answer = kResultRetry;
    if (!quiet)
      answer = ShowDialogHelp("Do you with to permenantly add the bowler to team " +
                                  std::to_string(teamNumber) +
                                  " or add this bowler as a substitute for this week?",
                              kKindQuestion, kBtnAdd | kBtnSub | kBtnCancel, kHelpTopic);
    if (answer == kResultCancel) return kRosterDone;
    if (answer == kResultRetry) join = TJoin::WeeklySub;
  }
  int result = join == TJoin::WeeklySub ? kRosterWeeklySub
               : join == TJoin::Loan    ? kRosterLoaned
                                        : kRosterDone;

  if (ReadTeamByNumber(teamNumber) != 0) return -1;
  if (RosterFull(CurrentTeam().Team, id)) {
    if (!quiet)
      ShowDialogHelp(
          "Unable to add bowler to the team because the team already has 12 bowlers or 12 "
          "bowlers and vacants. Remove a bowler or vacant from the team and try again.",
          kKindQuestion, kBtnOk, kHelpTopic);
    return kRosterTeamFull;
  }

  const int removed = RemoveBowlerFromTeam(side, slot, false, true, true);
  if (removed == -1) return -1;
  if (removed != kRosterKeptScores) {
    if (ReadTeamByNumber(teamNumber) != 0) return -1;
    TTeamRec& t = CurrentTeam().Team;
    const int at = FreeOrHolding(t, team::RosterID, id);
    if (at == 0) return kRosterTeamFull;
    const char letter = join == TJoin::Loan ? 'L' : join == TJoin::WeeklySub ? 'T' : ' ';
    t.Set(team::RosterID[at], id);
    t.Set(team::RosterLetter[at], letter);
    b.Set(bowler::Status, letter);
    if (join == TJoin::Loan) b.Set(bowler::HomeTeam, static_cast<std::uint8_t>(lender));
    b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(teamNumber));
    b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(at));
    if (WriteTeamByNumber() != 0) return -1;

    if (join == TJoin::Loan) {
      if (ReadTeamByNumber(lender) != 0) return -1;
      TTeamRec& l = CurrentTeam().Team;
      const int entry = FreeOrHolding(l, team::LoanedOut, id);
      if (entry != 0) l.Set(team::LoanedOut[entry], id);
      RemoveFromRoster(l, id, true);
      if (WriteTeamByNumber() != 0) return -1;
    }
    SaveSlotBowler(side, slot);
    MarkRecompute();
  }
  if (saveAndRefresh) ReadTeamRoster(side, teamNumber);
  return result;
}

void SendLoanedBowlerHome(int slot) {
  TBowlerRec& b = SlotBowler(1, slot);
  const int home = b.Get(bowler::HomeTeam);
  if (home == 0) {
    b.Set(bowler::Status, 'S');
    return;
  }
  b.Set(bowler::Status, ' ');
  if (b.Get(bowler::TeamNumber) == home) {
    b.Set(bowler::HomeTeam, std::uint8_t{0});
    b.Set(bowler::TeamNumber, std::uint8_t{0});
    return;
  }
  b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(home));
  b.Set(bowler::HomeTeam, std::uint8_t{0});
  ReturnHome(b, home, false);
}

char RosterStatusLetter(int side, char letter) {
  const TTeamRec& t = TeamSides()[side].Team;
  int regulars = 0;
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(team::RosterID[p]) > 0 && t.Get(team::RosterLetter[p]) == ' ') ++regulars;
  if (regulars <= OpenLeague().Rules.Get(rules::BowlersPerTeam)) return ' ';
  if (letter == 'R') return ' ';
  if (letter == 'P' || letter == 'T' || letter == ' ') return letter;
  return '?';
}

bool CheckBowlerLimit() {
  const int c = OpenLeague().Rules.Get(rules::NextBowlerID);
  if (c < 994) return true;
  if (c >= 1000) {
    PlayWave(16, 16);
    ShowDialog(
        "No more bowlers may be added. You are\r\n"
        "attempting to exceed the limit of 999 bowlers.\r\n"
        "DELETE BOWLERS YOU DON'T NEED!!!\r\n"
        "Indicate \"Quit the League\" on the bowler maintenance screen\r\n"
        "then do DELETE QUITTERS from the UTILITY menu.",
        kKindSevereProblem, kBtnOk);
    return false;
  }
  if (c == 999) {
    PlayWave(12, 12);
    ShowDialog(
        "Limit of 999 bowlers! This is the LAST \r\n"
        "bowler you may add to this file.\r\n"
        "We urge you to delete bowlers you don't need!",
        kKindOops, kBtnOk);
  } else if (c == 998) {
    PlayWave(2, 12);
    ShowDialog(
        "You may add only 1 more bowler\r\n"
        "after adding this bowler.\r\n"
        "Consider deleting bowlers you don't need.",
        kKindWarning, kBtnOk);
  } else {
    PlayWave(4, 4);
    ShowDialog("You only have room for " + std::to_string(1000 - c) +
                   " bowlers\r\n"
                   "in this league/tournament data file\r\n"
                   "Consider deleting bowlers you don't need.",
               kKindInformation, kBtnOk);
  }
  return true;
}

}  // namespace nrx
