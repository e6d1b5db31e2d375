#include "scoring/lane_rotation.h"

#include <algorithm>

namespace nrx {

namespace {

struct TPairs {
  int Pairs = 0;
  bool Split = false, Even = false;
};

// Pairs of `count` positions, counted in blocks of the pairs moved at a time.
TPairs CountPairs(int count, int pairsToMove) {
  TPairs p;
  p.Pairs = count / 2;
  if (p.Pairs % pairsToMove == 0) {
    p.Pairs /= pairsToMove;
    p.Split = pairsToMove > 1;
  }
  p.Even = p.Pairs % 2 == 0;
  return p;
}

int PairsToMove(const TLaneMovement& m) {
  return m.PairsToMove >= 1 && m.PairsToMove <= 9 ? m.PairsToMove : 1;
}

}  // namespace

TRotation RotationEntries(const std::array<std::uint8_t, 201>& laneTable, int numTeams,
                          int teamLane, int secondLane, int gamesPerNight,
                          const TLaneMovement& movement) {
  const int games = std::max(1, gamesPerNight);
  int every = std::clamp(movement.GamesEachPair, 1, games);
  const int moves = (games - 1) / every;
  const int pairsToMove = PairsToMove(movement);
  int n = std::clamp(numTeams, 0, 200);
  auto lane = [&laneTable](int pos) {
    return pos >= 0 && pos <= 200 ? laneTable[static_cast<std::size_t>(pos)] : 0;
  };
  auto find = [&](int wanted) {
    for (int p = 1; p <= n; ++p)
      if (lane(p) == wanted) return p;
    return n + 1;
  };
  int index = find(teamLane);
  TPairs pairs = CountPairs(n, pairsToMove);
  const int kind = movement.Kind;
  if (kind <= 0) every = games;
  int step = 0;
  switch (kind) {
    case 1:
    case 3:
      step = 2 * pairsToMove;
      break;
    case 2:
      step = -2 * pairsToMove;
      break;
    case 4:
      step = index % 2 == 1 ? -2 * pairsToMove : 2 * pairsToMove;
      break;
    case 5:
      step = pairsToMove;
      break;
    case 6:
      step = -pairsToMove;
      break;
    default:
      break;
  }
  // Swapping two pairs keeps a team within its group of four lane positions (six for
  // an odd last group).
  int base = 0;
  if (kind == 3 && n > 3) {
    const int groups = n / 4;
    const int group = std::min(groups, (index + 3) / 4);
    base = 4 * (group - 1);
    const int size = group == groups && n % 4 != 0 ? n - base : 4;
    index -= base;
    n = size;
    pairs = CountPairs(n, pairsToMove);
  }
  std::vector<int> entries(32, 0);
  entries[1] = index;
  if (secondLane > 0) {
    entries[2] = find(secondLane) - base;
    every = std::max(1, every / 2);
  }
  if (kind > 0) {
    int c = 0;
    for (int m = 1; m <= moves && m + 1 < static_cast<int>(entries.size()); ++m) {
      ++c;
      index += step;
      if (c == pairs.Pairs && pairs.Split) index += 2;
      if (index < 1) index += n;
      if (index > n) index -= n;
      if (movement.SwapEvenOdd && !(c == pairs.Pairs && pairs.Even))
        index = index % 2 == 0 ? index - 1 : index + 1;
      if (c == pairs.Pairs) c = 0;
      entries[static_cast<std::size_t>(m + 1)] = index;
    }
  }
  TRotation rotation;
  rotation.Every = every;
  for (std::size_t e = 1; e < entries.size(); ++e)
    rotation.Lanes.push_back(entries[e] == 0 ? 0 : lane(base + entries[e]));
  return rotation;
}

std::vector<int> RotationLanes(const std::array<std::uint8_t, 201>& laneTable, int numTeams,
                               int teamLane, int secondLane, int gamesPerNight,
                               const TLaneMovement& movement) {
  const TRotation rotation =
      RotationEntries(laneTable, numTeams, teamLane, secondLane, gamesPerNight, movement);
  std::vector<int> lanes;
  for (std::size_t e = 0; e < rotation.Lanes.size() && lanes.size() < 14; ++e)
    for (int k = 0; k < rotation.Every && lanes.size() < 15; ++k)
      lanes.push_back(rotation.Lanes[e]);
  return lanes;
}

void LegacyMovement(std::vector<int>& teams, int game, const TLaneMovement& movement) {
  const int count = static_cast<int>(teams.size());
  const int every = std::max(1, movement.GamesEachPair);
  if (movement.Kind <= 0 || count < 2 || every >= game || (game - 1) % every != 0) return;
  const int m = (game - 1) / every;
  const int pairsToMove = PairsToMove(movement);
  const TPairs pairs = CountPairs(count, pairsToMove);
  int step = 2 * pairsToMove;
  bool flip = movement.SwapEvenOdd;
  if (pairs.Pairs == m) {
    if (pairs.Split) step = 2;
    flip = pairs.Even != movement.SwapEvenOdd;
  }
  auto at = [&teams](int i) -> int& { return teams[static_cast<std::size_t>(i)]; };
  switch (movement.Kind) {
    case 1:
      for (int k = 0; k < step; ++k) std::rotate(teams.rbegin(), teams.rbegin() + 1, teams.rend());
      break;
    case 2:
      for (int k = 0; k < step; ++k) std::rotate(teams.begin(), teams.begin() + 1, teams.end());
      break;
    case 3:
      if (count > 3) {
        const bool straight = m % 2 == 1;
        for (int g = 0; g + 3 < count; g += 4) {
          if (straight) {
            std::swap(at(g), at(g + 2));
            std::swap(at(g + 1), at(g + 3));
          } else {
            std::swap(at(g), at(g + 3));
            std::swap(at(g + 1), at(g + 2));
          }
        }
        // The odd pair beyond the last group of four takes its turn too.
        const int last = 4 * (count / 4 - 1);
        if (count % 4 != 0 && last + 5 < count) {
          std::swap(at(last), at(last + 4));
          std::swap(at(last + 1), at(last + 5));
        }
      }
      break;
    case 4:
      for (int k = 0; k < pairsToMove; ++k) {
        std::vector<int> odd, even;
        for (int i = 0; i < count; ++i) (i % 2 == 0 ? odd : even).push_back(at(i));
        const bool oddLeft = m % 2 == 1;
        auto left = [](std::vector<int>& v) {
          if (v.size() > 1) std::rotate(v.begin(), v.begin() + 1, v.end());
        };
        auto right = [](std::vector<int>& v) {
          if (v.size() > 1) std::rotate(v.rbegin(), v.rbegin() + 1, v.rend());
        };
        oddLeft ? left(odd) : right(odd);
        oddLeft ? right(even) : left(even);
        for (int i = 0; i < count; ++i)
          at(i) = i % 2 == 0 ? odd[static_cast<std::size_t>(i / 2)]
                             : even[static_cast<std::size_t>(i / 2)];
      }
      break;
    default:
      break;
  }
  if (flip)
    for (int i = 0; i + 1 < count; i += 2) std::swap(at(i), at(i + 1));
}

}  // namespace nrx
