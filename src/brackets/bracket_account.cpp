#include "brackets/bracket_account.h"

#include <algorithm>

namespace nrx {

TBracketAccount BowlerAccount(const TBowlerRec& bowler) {
  TBracketAccount a;
  std::ranges::copy(bowler.Get(bowler::BracketData), a.bytes.begin());
  return a;
}

void SetBowlerAccount(TBowlerRec& bowler, const TBracketAccount& account) {
  bowler.Set(bowler::BracketData, account.bytes);
}

TBracketAccount TeamAccount(const TTeamRec& team) {
  TBracketAccount a;
  std::ranges::copy(team.Get(team::BracketData), a.bytes.begin());
  return a;
}

void SetTeamAccount(TTeamRec& team, const TBracketAccount& account) {
  team.Set(team::BracketData, account.bytes);
}

void ClearBlock52(TBracketAccount& account) {
  account.bytes.fill(0);
}

}  // namespace nrx
