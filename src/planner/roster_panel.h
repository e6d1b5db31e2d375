// The address book's team panel and team changes: one team's twelve roster places
// beside the bowler on screen, to which the bowler is added, from which it is dropped,
// whose places are reordered, and on which a new bowler is created; and the team box,
// status buttons and Delete of the bowler itself. Every change that writes more than
// one league file is one saved change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

// Row r shows roster place r + 1: the ID, the name and "sub" for a substitute; an
// empty place an empty row.
struct TRosterRow {
  std::int16_t ID = 0;
  std::string Name;
  std::string SubMark;
};
std::vector<TRosterRow> RosterPanelRows();
// The row of `id` in the loaded team, -1 when it is not there.
int RosterRowOf(std::int16_t id);

struct TRosterButtons {
  bool MoveUp = false;
  bool MoveDown = false;
  bool AddToTeam = false;
  bool DropFromTeam = false;
};
// With row -1 nothing is picked.
TRosterButtons RosterButtonStates(int row);

// Loads team `teamNumber` into the panel (the current-team record).
int ShowTeamRoster(int teamNumber);
// Exchanges two roster places (1..12) of the loaded team, the bowlers' own places with
// them, and writes them.
int SwapRosterSlots(int first, int second);

// The bowler on screen (a saved one) joins the loaded team, asking how; or leaves its
// team. The loaded team is read again afterwards. The results are the roster
// operations'.
int AddWorkBowlerToTeam();
int DropWorkBowlerFromTeam();
// A blank new bowler for the loaded team on screen; the row it will take (-1 when the
// team is full).
int NewBowlerForTeam();

// The team box: 0 "Not on the league", 1 "Quit the League", 2 "Is a Substitute",
// 2 + n team n.
inline constexpr int kTeamBoxNotOnLeague = 0;
inline constexpr int kTeamBoxQuit = 1;
inline constexpr int kTeamBoxSubstitute = 2;
int TeamBoxIndex();
int ChooseTeamBoxItem(int index);
// "Permanent Sub" (P) and "Temporary Sub" (T): S when the bowler is on no team.
void MarkWorkBowlerSubstitute(char letter);
// Delete is offered only for a bowler on no team who has bowled no games.
bool CanDeleteWorkBowler();
int DeleteWorkBowler();

}  // namespace nrx
