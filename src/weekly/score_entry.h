// Score entry for one pair of opposing teams of the current week: the pair is loaded
// into team sides 1 and 2, every typed game, code, substitute or loan is checked before
// it reaches a bowler, and both sides' totals and points are recomputed at once.
// Each accepted game reaches the league files at once with its bowler's line
// (SaveScoreLine); the pair's rosters are closed up when it is finished (FinishScorePair).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// The score entry's state over the evening.
struct TScoreEntryState {
  bool Changed = false;  // scores of the loaded pair changed since it was loaded or saved
  // The lane pair the score entry shows; the recap reprint's "This Pair" reads it.
  std::uint8_t LanePair = 1;
};

TScoreEntryState& ScoreEntryState();

// A game cell as typed: a score, a code letter before or after it, or nothing.
struct TScoreInput {
  bool Valid = false;
  char Code = ' ';  // ' ' clears the game
  int Pins = 0;
  std::string Problem;  // the message for an invalid cell
};

// "180", "a", "V150", "190x": an unknown letter, more than one letter, a score above
// `maxScore` or a code that needs a score typed alone are invalid.
TScoreInput ParseScoreCell(std::string_view text, int maxScore);

// The cell as it shows a stored game: blank, the score of an S game, or the code
// letter and the score of any other code.
std::string GameCellText(char code, int pins);

// Pairs of the current week (two rounds in a league meeting two opponents a week).
int ScorePairCount();
// The first game of the pair's opponent block: 1, or 3 or 4 in the second round.
int ScorePairFirstGame(int pair);
// The team numbers of the pair's two positions in the current week; 0 when empty.
int ScorePairTeam(int pair, int side);
// The pair holding team `teamNumber` in the current week; 0 when it does not bowl.
int ScorePairOfTeam(int teamNumber);

// Reads the pair's teams and bowlers into the sides and computes both; the pair becomes
// the program's lane pair. 0 done; -1 no such pair; -99 the league is locked.
int LoadScorePair(int pair);
// Puts the typed game into the slot's bowler and recomputes both sides; a bad cell,
// an empty line or one bowler too many in that game is reported and changes nothing.
// An accepted game is written with its line (SaveScoreLine). 0 entered; -1 refused;
// -99 the league is locked.
int EnterScore(int side, int slot, int game, std::string_view text);
// Brings bowler `id` onto the side's team for this week (asking whether to move, loan
// or substitute): refused with a message when the ID names nobody or the bowler is
// already in this pair's line-ups. 0 done; -1 refused or cancelled.
int AddLineupBowler(int side, std::int16_t id);
// Writes one bowler's line as it stands: the slot's bowler record and its team's record,
// so that a program killed mid-pair keeps every game accepted. 0 done; -99 locked;
// -1 failed (reported by the writers).
int SaveScoreLine(int side, int slot);
// Recomputes both sides from their slots.
void RecomputeScorePair();
// Closes up both rosters and writes both teams and their bowlers. 0 done; -99 locked.
int FinishScorePair();
// Whether scores were typed since the pair was loaded.
bool ScorePairChanged();

// The line-up problems of the side's games as the computation found them, one line a
// game ("Game 2: 3 of 4 scores"); empty when every game is in order.
std::vector<std::string> LineupProblems(int side);

// After the screen closes: the league recomputed from the teams written (averages,
// handicaps, points, standings) when anything changed, and the week's awards found.
void AfterScoreEntry();

}  // namespace nrx
