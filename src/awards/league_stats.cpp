#include "awards/league_stats.h"

#include <algorithm>
#include <cstddef>

#include "awards/awards_state.h"
#include "compute/pair_work.h"
#include "compute/week_statistics.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr int kWorkSide = 2;
constexpr int kMaxGames = 6;

std::size_t Cell(int hand, int sex) {
  return static_cast<std::size_t>(StatIndex(hand, sex));
}

std::int16_t Add16(std::int16_t a, int b) {
  return static_cast<std::int16_t>(a + b);
}

// The bucket 1.. of a score: one more than the thresholds it reaches.
template <std::size_t N>
std::size_t Bucket(int score, const std::array<int, N>& thresholds) {
  std::size_t b = 1;
  for (int t : thresholds)
    if (score >= t) ++b;
  return b;
}

// Adds row 1 and 2 into row 0, then columns 1..4 into column 0, of one statistic.
template <class Values>
void SumCells(Values& v) {
  using T = typename Values::value_type;
  for (int sex = 1; sex <= 4; ++sex)
    v[Cell(0, sex)] = static_cast<T>(v[Cell(1, sex)] + v[Cell(2, sex)]);
  for (int hand = 0; hand <= 2; ++hand)
    v[Cell(hand, 0)] =
        static_cast<T>(v[Cell(hand, 1)] + v[Cell(hand, 2)] + v[Cell(hand, 3)] + v[Cell(hand, 4)]);
}

}  // namespace

void ClearLeagueStats() {
  WeekStatistics() = TWeekStatistics{};
  Awards().PinsOver = {};
  Awards().PinsUnder = {};
}

void AddBowlerToStats(TBowlerRec& b, int mode) {
  if (b.Get(bowler::Hand) != 1 && b.Get(bowler::Hand) != 2) b.Set(bowler::Hand, std::uint8_t{0});
  AddBowlerToStats(static_cast<const TBowlerRec&>(b), mode);
}

void AddBowlerToStats(const TBowlerRec& b, int mode) {
  using namespace bowler;
  TLeagueRules& r = OpenLeague().Rules;
  const std::int32_t pinsBefore = b.Get(InBlock(0, bowler_block::Pins));
  const std::int32_t gamesBefore = b.Get(InBlock(0, bowler_block::Games));
  float start = b.Get(CurrentAverageExact);
  if (gamesBefore > 0)
    start = static_cast<float>(pinsBefore) / static_cast<float>(gamesBefore);
  else if (b.Get(EffectiveBookAverage) > 0)
    start = b.Get(EffectiveBookAverage);
  const int truncated = static_cast<int>(std::clamp(start, -32768.0f, 32767.0f));

  r.Set(rules::StatsGrouping, static_cast<std::uint8_t>(mode));
  r.Set(rules::StatsColumns, mode == 0   ? r.Get(rules::NumSexClasses)
                             : mode == 2 ? std::uint8_t{4}
                                         : std::uint8_t{2});

  const int hand = b.Get(Hand) == 2 ? 2 : 1;
  const int sex = b.Get(SexClass);
  const std::int16_t series = b.Get(InBlock(9, bowler_block::ScratchSeries));
  if (sex < 1 || sex > 4 || series <= 0) return;

  TWeekStatistics& s = WeekStatistics();
  TAwardsState& a = Awards();
  const std::size_t c = Cell(hand, sex);
  const float current = b.Get(CurrentAverageExact);
  s.PeopleBowled[c] = Add16(s.PeopleBowled[c], 1);
  s.AverageBefore[c] += start;
  s.AverageAfter[c] += current;
  const float change = current - start;
  if (change > 0) {
    s.RaisedAverage[c] = Add16(s.RaisedAverage[c], 1);
    s.RaisedBy[c] += change;
  } else if (change < 0) {
    s.LoweredAverage[c] = Add16(s.LoweredAverage[c], 1);
    s.LoweredBy[c] += change;
  }
  const auto seriesThresholds = SeriesRangeThresholds(r.Get(rules::SeriesStatsRange));
  auto& seriesCount = s.SeriesInRange[Bucket(series, seriesThresholds) - 1][c];
  seriesCount = Add16(seriesCount, 1);

  const auto gameThresholds = GameRangeThresholds(r.Get(rules::GameStatsRange));
  const int games = std::min<int>(r.Get(rules::GamesPerWeek), kMaxGames);
  for (std::size_t g = 1; g <= static_cast<std::size_t>(std::max(games, 0)); ++g) {
    const char code = b.Get(GameCode[g]);
    if (code != 'S' && code != 'X') continue;
    const int score = b.Get(GameScore[g]);
    s.GamesBowled[c] = Add16(s.GamesBowled[c], 1);
    s.ActualAverage[c] += static_cast<float>(score);
    const int d = score - truncated;
    if (d > 0) {
      s.GamesAboveAverage[c] = Add16(s.GamesAboveAverage[c], 1);
      a.PinsOver[c] = Add16(a.PinsOver[c], d);
    } else if (d < 0) {
      s.GamesBelowAverage[c] = Add16(s.GamesBelowAverage[c], 1);
      a.PinsUnder[c] = Add16(a.PinsUnder[c], -d);
    }
    auto& gameCount = s.GamesInRange[Bucket(score, gameThresholds) - 1][c];
    gameCount = Add16(gameCount, 1);
  }
}

void FinishLeagueStats() {
  TWeekStatistics& s = WeekStatistics();
  TAwardsState& a = Awards();
  a.StatsMode = OpenLeague().Rules.Get(rules::StatsGrouping);
  for (int hand = 1; hand <= 2; ++hand)
    for (int sex = 1; sex <= 4; ++sex)
      s.PinsPerGame[Cell(hand, sex)] =
          static_cast<float>(a.PinsOver[Cell(hand, sex)] - a.PinsUnder[Cell(hand, sex)]);
  SumCells(s.PeopleBowled);
  SumCells(s.GamesBowled);
  SumCells(s.ActualAverage);
  SumCells(s.GamesAboveAverage);
  SumCells(s.GamesBelowAverage);
  SumCells(s.PinsPerGame);
  SumCells(s.RaisedAverage);
  SumCells(s.RaisedBy);
  SumCells(s.LoweredAverage);
  SumCells(s.LoweredBy);
  SumCells(s.AverageBefore);
  SumCells(s.AverageAfter);
  SumCells(a.PinsOver);
  SumCells(a.PinsUnder);
  for (TStatCounts& counts : s.SeriesInRange) SumCells(counts);
  for (TStatCounts& counts : s.GamesInRange) SumCells(counts);

  for (int hand = 0; hand <= 2; ++hand) {
    for (int sex = 0; sex <= 4; ++sex) {
      const std::size_t c = Cell(hand, sex);
      if (s.PeopleBowled[c] < 1) {
        s.AverageChange[c] = 0;
        continue;
      }
      s.AverageBefore[c] /= s.PeopleBowled[c];
      s.AverageAfter[c] /= s.PeopleBowled[c];
      s.AverageChange[c] = s.AverageAfter[c] - s.AverageBefore[c];
      if (s.GamesBowled[c] >= 1) {
        s.PinsPerGame[c] /= s.GamesBowled[c];
        s.ActualAverage[c] /= s.GamesBowled[c];
      }
      if (s.RaisedAverage[c] >= 1) s.RaisedBy[c] /= s.RaisedAverage[c];
      if (s.LoweredAverage[c] >= 1) s.LoweredBy[c] /= s.LoweredAverage[c];
    }
  }
}

void ComputeLeagueStats(int mode) {
  ClearLeagueStats();
  const int next = OpenLeague().Rules.Get(rules::NextBowlerID);
  for (int id = 1; id < next && id <= kBowlerIdLimit; ++id) {
    if (ReadBowler(kWorkSide, 0, static_cast<std::int16_t>(id)) != 0) continue;
    AddBowlerToStats(SlotBowler(kWorkSide, 0), mode);
  }
  FinishLeagueStats();
}

THighScoreRows& HighScoreRows() {
  return Awards().HighScoreRows;
}

namespace {

int CountRows(std::size_t columns) {
  THighScoreRows& t = HighScoreRows();
  int n = 0;
  for (const auto& row : t.Rows) {
    int sum = 0;
    for (std::size_t c = 0; c < columns; ++c) sum += row[c];
    if (sum == 0) break;
    ++n;
  }
  t.Count = n;
  return n;
}

}  // namespace

int CountHighScoreRows() {
  return CountRows(4);
}

int CountHighScoreRows2() {
  return CountRows(2);
}

}  // namespace nrx
