// The scoring interface's work teams: a team loaded into team slot t of the league, block
// t of the player table and work team entry t, kept in step while players are moved
// between roster slots and imported games are written.
#pragma once

#include <array>
#include <cstdint>

#include "scoring/player_record.h"
#include "scoring/recap_data.h"

namespace nrx {

// A work team's entry is the team header the recap sheets use (`SecondValue` the
// series handicap, `Code` the division).
using TWorkTeam = TRecapTeamHeader;

// Work teams 1..12 (entry 0 unused).
std::array<TWorkTeam, 13>& WorkTeams();

// Exchanges the bowlers of (team slot A, slot A) and (team slot B, slot B) in memory:
// each record takes its new slot number, and the ID of slot A leaves team A's roster
// list and enters team B's at slot B.
void SwapSlotBowlers(int teamA, int slotA, int teamB, int slotB);
// Exchanges roster slots a and b (1..12) of work team 1: player records, roster IDs and
// bowlers.
void SwapPlayerSlots(int a, int b);
// Moves the player of slot `source` of work team 1 to slot `destination`; the players
// between shift by one slot.
void MovePlayerSlot(int destination, int source);

// Writes work team `workTeam` back: with `acceptTeamName` the entry's name, the roster
// list from the entry's IDs, in the order of `orderedIds` (index 1..12) unless
// `keepSlotOrder`, and every roster bowler. Inside the caller's league change.
int SaveScoringTeam(int workTeam, const std::array<std::int16_t, 13>& orderedIds,
                    bool keepSlotOrder, bool acceptTeamName);
// 10 when the bowler has scores entered this week, 9 when another team lends it, else 0.
int CheckBowlerForTeam(std::int16_t bowlerId, int teamNumber);
// Takes the record's bowler off its team (a substitute from now on) and clears the
// record; the code of the league's removal. Inside the caller's league change.
int RemovePlayerFromTeam(TPlayerRec& rec);
// Puts the record's bowler on team `teamNumber` without asking (a bowler of another team
// is loaned); below 10 the record takes the team and the bowler's roster letter. The
// code of the league's move. Inside the caller's league change.
int MovePlayerToTeam(TPlayerRec& rec, int teamNumber);

// Carries the name parts of player `slot` of work team `workTeam` into its league bowler,
// which is saved and listed under the new name.
void CopyPlayerNameToBowler(int workTeam, int slot);
// A team name sent back from the lanes with the line's team (none when blank).
void RenameImportedTeam(const TPlayerRec& line);

// What ApplyImportedGame did.
inline constexpr int kGameStored = 0;
inline constexpr int kAbsentNotAbsenteeScore = 4;  // "A" became "I"
inline constexpr int kVacantNotVacancyScore = 5;   // "V" became "Y"
inline constexpr int kGameUnchanged = 6;           // declined, or the same score and code

// Import modes: 0 remove the scores first, 1 overwrite, 2 ask, 3 keep existing scores.
inline constexpr int kImportAsk = 2;
inline constexpr int kImportKeep = 3;

// Writes the game of score line `line` (team, game, roster slot, code, score, handicap,
// name, bumpers) into the bowler of team slot 1 at that slot, recomputes and writes the
// bowler. An absence or vacancy game whose score is not the league's gets "I" or "Y"
// and the expected score in the line's average. With `makeAverages` the bowler's
// entering average comes from the imported handicap.
int ApplyImportedGame(TPlayerRec& line, bool makeAverages, int mode);

}  // namespace nrx
