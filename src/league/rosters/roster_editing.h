// The team roster screen's work on the team in a side: finding the bowler the user
// typed, putting a new bowler or a vacancy in the first free roster position, and the
// words a roster row shows. Moves, loans and drops go through the roster operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

// A typed name split for a new bowler: "Last, First" or "First Last" (the last word
// is the last name); a single word is a last name.
struct TTypedName {
  std::string FirstName;
  std::string LastName;
};
TTypedName SplitTypedName(std::string_view text);

// The bowler a typed text stands for: a bowler ID, or a name as "Last, First" or
// "First Last" (any case, surrounding blanks ignored). 0 when no live bowler matches;
// deleted bowlers are never found.
std::int16_t FindLeagueBowler(std::string_view text);

// Puts bowler `id` on the side's team through the move question of the roster
// operations. A bowler loaned from another team keeps its place there (and whether it
// was a permanent substitute) to return to. The result is MoveBowlerToTeam's.
int AddPickedBowler(int side, std::int16_t id);

// Writes a new regular bowler onto the side's team at its first free roster position
// and stores the team. The roster position, or kRosterTeamFull (told unless quiet),
// -1 when the league's bowler limit or the reserved first name "Deleted" refuses
// (told) or a write failed.
int AddNewRosterBowler(int side, const TTypedName& name, std::uint8_t sexClass);
// As AddNewRosterBowler, for a vacancy record.
int AddRosterVacancy(int side);

// Takes roster position `position` of the side's team off the team (a loaned bowler
// goes back to its home team), storing the side first and reading it again after. A
// vacancy taken off is deleted, so that its ID serves the next new bowler. The result
// is RemoveBowlerFromTeam's.
int DropRosterBowler(int side, int position);

// "Regular", "Sub", "Loaned", ... for a roster status letter.
std::string RosterStatusText(char letter);

}  // namespace nrx
