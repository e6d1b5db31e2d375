// Bracket entrants (bowlers, and teams made to look like bowlers), the registration list
// of the set and week being worked on, and the entrants' bracket accounts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brackets/bracket_account.h"
#include "league/records/bowler_record.h"

namespace nrx {

inline constexpr std::int32_t kTeamEntrantBase = 30000;  // 30000 + team number
inline constexpr std::int32_t kByeEntrant = 65535;
inline constexpr std::int32_t kPendingEntrant = -2;

void ClearRegistrationList();
// A listed ID takes `entries` (removed, the rest keeping their order, when <= 0); an ID
// not listed is appended when entries > 0 and the list has room.
void SetRegistration(std::int32_t id, int entries);
// The list of set `set` in week `week`: every entrant with entries in that set, in
// ascending ID order.
void BuildRegistrationList(int set, int week);

// Fills `record` as entrant `id`: a bowler read, or a team's pseudo-bowler (ID 30000 +
// team, first name "Team <n>", last name the team's name, its account). 0, or what the
// read gave.
int MakeTeamPseudoBowler(TBowlerRec& record, std::int32_t id);
// Loads the entrant into the score work record (slot 0 of side 2); in a team bracket an
// ID below 30000 is a team number.
int ReadBracketEntrant(std::int32_t id, bool teamBracket);
// Writes a work record back: a team's account into its team record, a bowler as it is.
int WriteBracketEntrant(TBowlerRec& record);

// first / middle / last of an entrant, each cut to its capacity.
struct TEntrantName {
  std::string First, Middle, Last;
};
void BracketEntrantName(std::int32_t id, bool teamBracket, TEntrantName& name,
                        std::size_t firstCap = 15, std::size_t middleCap = 1,
                        std::size_t lastCap = 15);
// what 21: the name; 22: the lane (with the handicap); any other: "/<what>/".
std::string BracketEntrantLabel(int what, std::int32_t id, bool withHandicap, bool teamBracket);

// The score of league game `game` of the entrant in the score work record (a bowler),
// or of the current team (a team).
int BracketGameScore(int game, bool handicapped, bool team);

// FeesDue, the flags and Balance from the account's own fields.
void ComputeBracketAccount(TBracketAccount& account);
// The entrant's stored account brought up to date with the refunds, winnings and extra
// amount of `account`, written back, and returned in `account`.
int RefreshBracketAccount(std::int32_t id, TBracketAccount& account);

// The opponent summary of the results screen, one line an entrant ("entered;pending;
// lost;won;entries;name;lane;ID;sets..."): each entrant is Active while brackets are
// pending, and loses winnings it did not win. 0, or -99 when the league is locked.
int ApplyOpponentCounts(const std::vector<std::string>& lines);

}  // namespace nrx
