// Where a team bowls each game of the night as the line-up tells the lanes: the lane
// list of a team record, and the older per-game team order of the lane assignment
// records.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace nrx {

// 0 all games on the same pair, 1 pairs move right, 2 pairs move left, 3 two pairs
// swap, 4 even lanes right and odd lanes left, 5 a single lane right, 6 a single lane
// left.
struct TLaneMovement {
  int Kind = 0;
  int GamesEachPair = 1;
  int PairsToMove = 1;  // 1 outside 1 to 9
  bool SwapEvenOdd = false;
};

// The rotation's entries 1, 2, 3 ... as lanes, each once (0 for entries not worked
// out), and how many games are bowled on each.
struct TRotation {
  std::vector<int> Lanes;
  int Every = 1;
};
TRotation RotationEntries(const std::array<std::uint8_t, 201>& laneTable, int numTeams,
                          int teamLane, int secondLane, int gamesPerNight,
                          const TLaneMovement& movement);

// The lanes of a team record: the team starts on `teamLane` (looked up among lane
// positions 1 to `numTeams` of `laneTable`), moves as `movement` says, and plays on
// `secondLane` too when it is paired twice this week (0: it is not). Each lane stands
// as many times as games are bowled on it; the list ends with the block that reaches
// the fourteenth entry and holds at most 15 (0 for games not worked out).
std::vector<int> RotationLanes(const std::array<std::uint8_t, 201>& laneTable, int numTeams,
                               int teamLane, int secondLane, int gamesPerNight,
                               const TLaneMovement& movement);

// The team order of the lane positions moved for game `game` (1 first), in place;
// called for every game in turn, each move building on the one before.
void LegacyMovement(std::vector<int>& teams, int game, const TLaneMovement& movement);

}  // namespace nrx
