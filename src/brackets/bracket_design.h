// What the bracket designer offers and how its choices reshape a definition: the bracket
// sizes a number of games allows, the advancing counts of each game, the start games,
// the places paid kept within the last game, and the set list's texts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "brackets/bracket_block.h"

namespace nrx {

inline constexpr int kFewestBracketGames = 2;
inline constexpr int kMostBracketGames = 6;
inline constexpr int kLastStartGame = 13;  // a bracket's games end by game 12

// Prime factors of n counted with multiplicity (1 has 0, 12 has 3).
int FactorDepth(int n);
// Every even size 4..64 and the odd multiples of 3 up to 63 but 57.
bool IsAllowedBracketSize(int n);
// The sizes from 2^games to 64 with a depth of at least `games`, ascending.
std::vector<int> BracketSizesForGames(int games);
// The counts that may advance to game k (2..6) after the definition's game k - 1.
std::vector<int> AdvancingChoices(const TBracketDef& def, int k);
// The start games 1 .. 13 - games.
int StartGameChoices(int games);

// The advancing counts from game `fromGame` on rebuilt with their first choices (0 where
// none), and the places paid kept within the last game.
void RebuildAdvancing(TBracketDef& def, int fromGame);
// The games changed: the first size allowed and every advancing count rebuilt.
void ChangeBracketGames(TBracketDef& def, int games);
void ChangeBracketSize(TBracketDef& def, int size);
void ChangeAdvancing(TBracketDef& def, int k, int count);
void ClipPlacesPaid(TBracketDef& def);

// The refusal to disable a set with `registered` entrants this week.
std::string DisableRefusalText(int registered);

// The set list's cells: set, title, scratch or handicap, games, bowlers, start game,
// kind and places.
std::array<std::string, 8> BracketSetCells(const TBracketDef& def, int set);

// The favourites' page line: "Page 1 of 2 (4 types defined)"; `first` is the index of the
// first type shown, a multiple of 3.
std::string FavouritePageText(int first, int count);

// What closing the designer leaves in memory: every definition pays its places whatever
// the byes, as the file will hold them.
void SetPlacesPaidByByes(TBracketBlock& block);

}  // namespace nrx
