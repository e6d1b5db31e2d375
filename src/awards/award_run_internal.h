// What the pieces of the weekly award run share: the work slot, the bowler fields under
// the names the award rules use, and the league's games per week.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"

namespace nrx::award_run {

// The run reads each bowler into the work slot of team side 2.
inline constexpr int kWorkSide = 2;
inline constexpr int kMaxGames = 6;

inline int GamesPerWeek() {
  return std::clamp(static_cast<int>(OpenLeague().Rules.Get(rules::GamesPerWeek)), 0, kMaxGames);
}

inline int CurrentWeek() {
  return OpenLeague().Rules.Get(rules::CurrentWeek);
}

inline std::size_t G(int g) {
  return static_cast<std::size_t>(g);
}

// The averages the rules name: the entering (book) average, the average entering the
// week (of game 1), and the current average (pins over games before the week).
inline int EnteringAverage(const TBowlerRec& b) {
  return b.Get(bowler::BookAverage);
}
inline int WeekEnteringAverage(const TBowlerRec& b) {
  return b.Get(bowler::CurrentGameAverage);
}
inline int CurrentAverage(const TBowlerRec& b) {
  return b.Get(bowler::EnteringWeekAverage);
}
inline int ExactAverage(const TBowlerRec& b) {
  return static_cast<int>(b.Get(bowler::CurrentAverageExact));
}
inline std::int32_t GamesBeforeWeek(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(0, bowler_block::Games));
}
inline int HighGameBeforeWeek(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(0, bowler_block::HighGameAll));
}
inline int HighSeriesBeforeWeek(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(0, bowler_block::ScratchSeriesAll));
}
inline int WeekHighGame(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(9, bowler_block::HighGame));
}
inline int WeekSeries(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(9, bowler_block::ScratchSeries));
}
inline std::int32_t WeekPins(const TBowlerRec& b) {
  return b.Get(bowler::InBlock(9, bowler_block::Pins));
}
// The highest recognised game (0) and series (1), and their start-of-week copies.
inline int Recognised(const TBowlerRec& b, std::size_t i) {
  return b.Get(bowler::AwardValues[i]);
}
inline void SetRecognised(TBowlerRec& b, std::size_t i, int v) {
  b.Set(bowler::AwardValues[i], static_cast<std::int16_t>(v));
}
inline int RecognisedAtWeekStart(const TBowlerRec& b, std::size_t i) {
  return b.Get(bowler::AwardValuesMax[i]);
}
inline bool Counted(const TBowlerRec& b, int g) {
  const char code = b.Get(bowler::GameCode[G(g)]);
  return code == 'S' || code == 'X';
}
inline int Score(const TBowlerRec& b, int g) {
  return b.Get(bowler::GameScore[G(g)]);
}
// Game j (1..3) of set s (1, 2).
inline int SetGame(const TBowlerRec& b, int s, int j) {
  return b.Get(bowler::SetScores[G(3 * (s - 1) + j - 1)]);
}
inline int SetSeries(const TBowlerRec& b, int s) {
  return b.Get(bowler::SetTotals[G(s - 1)]);
}

}  // namespace nrx::award_run
