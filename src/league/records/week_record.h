// One week of the season schedule as stored in <league>.nxl: its date, kind, the
// order in which the teams meet and which team record holds each team that week.
#pragma once

#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

namespace week {
inline constexpr At<std::int32_t> WeekDate{0};   // day number of the bowling date
inline constexpr At<std::uint8_t> WeekFlags{4};  // bit 1: lanes assigned by hand
inline constexpr At<std::uint8_t> WeekCenter{5};
inline constexpr At<std::uint8_t> PointsKind{6};     // 0 no points, 1 normal, 2 double
inline constexpr At<std::uint8_t> PositionRound{7};  // 0 ordinary, 1..15 position round
inline constexpr At<std::int8_t> RoundStartPosition{8};
// Pairing[k] = team at position k (1..200); positions 2p-1 and 2p form pair p.
inline constexpr ArrayAt<std::uint8_t> Pairing{9, 201};
// TeamRecordOf[t] = record of team t in the teams file for this week.
inline constexpr ArrayAt<std::uint8_t> TeamRecordOf{210, 201};
inline constexpr At<std::uint8_t> WeekTeamCount{411};
inline constexpr BytesAt Reserved{412, 36};  // not in the older 412-byte layout

inline constexpr std::size_t OldSize = 412;  // record size of the older layout
inline constexpr std::uint8_t HandLanesFlag = 0x02;
}  // namespace week

struct TWeekRec : RecordImage<448> {};

// A week of a new table: normal points, round start 1, team k at position k and team t
// in record t, `numTeams` teams.
inline TWeekRec NewWeekRecord(int numTeams) {
  TWeekRec w;
  w.Set(week::PointsKind, std::uint8_t{1});
  w.Set(week::RoundStartPosition, std::int8_t{1});
  for (std::size_t t = 0; t < week::Pairing.count; ++t) {
    w.Set(week::Pairing[t], static_cast<std::uint8_t>(t));
    w.Set(week::TeamRecordOf[t], static_cast<std::uint8_t>(t));
  }
  w.Set(week::WeekTeamCount, static_cast<std::uint8_t>(numTeams));
  return w;
}

}  // namespace nrx
