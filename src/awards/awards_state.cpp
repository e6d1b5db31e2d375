#include "awards/awards_state.h"

namespace nrx {

namespace {

bool InTable(int bowler, int group) {
  return bowler >= 0 && bowler < kAwardBowlers && group >= 1 && group <= kAwardGroups;
}

}  // namespace

std::uint32_t AwardBitsOf(const TAwardBits& table, int bowler, int group) {
  if (!InTable(bowler, group)) return 0;
  return table[static_cast<std::size_t>(bowler)][static_cast<std::size_t>(group - 1)];
}

void AddAwardBits(TAwardBits& table, int bowler, int group, std::uint32_t bit) {
  if (!InTable(bowler, group)) return;
  table[static_cast<std::size_t>(bowler)][static_cast<std::size_t>(group - 1)] |= bit;
}

void ClearAwardBits(TAwardBits& table) {
  table = {};
}

TAwardsState& Awards() {
  static TAwardsState state;
  return state;
}

}  // namespace nrx
