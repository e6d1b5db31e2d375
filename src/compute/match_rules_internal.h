// Small helpers shared by the team and individual match computations (this folder
// only).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"

namespace nrx::match {

// The bowler's statistics block of this week.
inline constexpr std::size_t kBowlerWeek = 9;

inline const TPointTables& Points() {
  return RulesDerived().PointTables;
}
inline TTeamRec& TeamOf(int side) {
  return TeamSides()[side].Team;
}

// Games a week, held to the six the records have room for.
inline int Games() {
  return std::clamp<int>(Rules().Get(rules::GamesPerWeek), 0, 6);
}
// 2 when the games are split between two opponents, else 1.
inline int Opponents() {
  return Rules().Get(rules::OpponentsPerWeek) >= 2 ? 2 : 1;
}
// The current week's points kind (0 none, 1 normal, 2 double); a week outside the
// table has none.
inline int WeekPointsKind() {
  const int week = Rules().Get(rules::CurrentWeek);
  const auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size())) return 0;
  return static_cast<std::int8_t>(weeks[static_cast<std::size_t>(week)].Get(week::PointsKind));
}

inline bool Bit(unsigned value, int bit) {
  return ((value >> bit) & 1u) != 0;
}
inline bool ScratchLeague() {
  return Bit(Rules().Get(rules::LeagueFlags1), 1);
}
inline bool IsBye(const TTeamRec& t) {
  return t.Get(team::Kind) == 'B';
}
inline bool IsDraw(const TTeamRec& t) {
  return t.Get(team::Kind) == 'D';
}
// A cleared code byte reads as blank.
inline bool IsBlankCode(char c) {
  return c == ' ' || c == '\0';
}

// Stored pins and counts wrap at 16 bits, as they always have.
inline std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}
template <class Rec>
void Add(Rec& r, At<std::int16_t> f, int v) {
  r.Set(f, I16(r.Get(f) + v));
}
template <class Rec>
void Add(Rec& r, At<std::int32_t> f, std::int32_t v) {
  r.Set(f, static_cast<std::int32_t>(static_cast<std::uint32_t>(r.Get(f)) +
                                     static_cast<std::uint32_t>(v)));
}

// Deciding a difference: 0 a tie, 1..32000 a win for the first, anything else a loss.
inline void DecideCodes(int d, std::uint8_t& first, std::uint8_t& second) {
  const std::int16_t v = I16(d);
  if (v == 0) {
    first = second = 4;
  } else if (v >= 1 && v <= 32000) {
    first = 1;
    second = 2;
  } else {
    first = 2;
    second = 1;
  }
}

}  // namespace nrx::match
