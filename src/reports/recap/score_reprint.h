// The reprint of a week's scores: for each lane pair of the current week the two teams
// with every bowler's games and series, the team totals, the game results and the points,
// on the plain-paper recap forms, one print job per copy.
#pragma once

#include <cstdint>
#include <string>

namespace nrx {

// The chosen layout: 0 "4 teams/page, 3 games max", 1 "2 teams/page, 6 games max".
std::uint8_t& ReprintFormKind();
std::string ReprintFormName(int kind);

enum class TReprintLanes { All, Selected, ThisPair };

struct TReprintChoice {
  TReprintLanes Lanes = TReprintLanes::All;
  int FromLane = 0, ToLane = 0;  // Selected
  int Pair = 1;                  // ThisPair: the pair the score entry screen shows
  bool ReducePlainPaper = false;
};

// Reads pair `pair` of the current week into sides 1 and 2 with their roster bowlers.
int LoadReprintPair(int pair);
// Team 1 or 2 of the loaded pair in slot 1 or 2; team 1 also prints the heading.
void ScoreRecapPrinter(int team, int slot, int copy, int lane);
// Asks to go on with kind 0 in a league of more than three games, shows the print
// dialog and prints each copy as a job of its own. The number of jobs printed; 0 when
// cancelled or refused.
int RunReprintScores(const TReprintChoice& choice);

// "a", "d", "i", "v", "y", "x", "k" or "p" for A, D, I, V, Y, X, K, P; empty otherwise.
std::string ReprintCodeLetter(char code);

}  // namespace nrx
