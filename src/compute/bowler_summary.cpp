#include "compute/bowler_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "compute/bowler_week.h"
#include "league/lifecycle/open_league.h"

namespace nrx {
namespace {

constexpr std::size_t kWeekBlock = 9;
constexpr std::size_t kSeasonBlock = 11;
constexpr std::size_t kReportBlock = 12;

// Keys are 16-bit: a season's worth of bonus points or games must not wrap round.
std::int16_t Clamp16(std::int64_t v) {
  if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(v);
}

template <class T>
T BlockValue(const TBowlerRec& b, std::size_t block, At<T> field) {
  return b.Get(bowler::InBlock(block, field));
}

std::uint8_t NotLeagueAwardEligible(const TBowlerRec& b, const TLeagueRules& rules, char status,
                                    bool vacant) {
  const bool noTeam = b.Get(bowler::TeamNumber) == 0;
  if (rules.Get(rules::TemporarySubsEligible) == 0 && (status == 'T' || status == 'S' || noTeam))
    return 1;
  if (rules.Get(rules::PermanentSubsEligible) == 0 && (status == 'P' || noTeam)) return 1;
  if (vacant) return 1;
  const int finalWeek = rules.Get(rules::FinalWeek);
  const int currentWeek = rules.Get(rules::CurrentWeek);
  const int awardGames = rules.Get(rules::AwardGames);
  const int seasonGames =
      static_cast<std::uint16_t>(BlockValue(b, kSeasonBlock, bowler_block::Games) & 0xFFFF);
  if (finalWeek > currentWeek) {
    const int possible = (finalWeek - currentWeek) * rules.Get(rules::GamesPerWeek) + seasonGames;
    if (possible < awardGames && (rules.Get(rules::LeagueFlags6) & 0x02) == 0) return 1;
  } else if (awardGames > seasonGames) {
    return 1;
  }
  return 0;
}

}  // namespace

void BuildBowlerSummary(const TBowlerRec& b, const TLeagueRules& rules, TBowlerSummary& e) {
  using namespace bowler_block;
  const char status = b.Get(bowler::Status);
  const bool vacant = BowlerFirstNameIs(b, "VACANT");

  e.NotLeagueAwardEligible = NotLeagueAwardEligible(b, rules, status, vacant);
  e.Excluded = (status == 'X' || status == 'Q') ? 1 : 0;
  e.Division = b.Get(bowler::Division);
  e.SexClass = b.Get(bowler::SexClass);

  std::uint8_t cls = 0;
  if ((b.Get(bowler::TeamNumber) != 0 && status == ' ') || b.Get(bowler::HomeTeam) != 0) cls = 1;
  if (status == 'Q') cls = 2;
  if (status == 'X') cls = 3;
  if (status == 'P') cls = 5;
  if (vacant) cls = 4;
  e.StatusClass = cls;

  if ((rules.Get(rules::LeagueFlags3) & 0x0001) != 0) {
    std::int64_t won = BlockValue(b, kReportBlock, PointsWon) / 50;
    const std::int16_t pinsPerPoint = rules.Get(rules::PinsPerBonusPoint);
    if (pinsPerPoint > 0) won += (BlockValue(b, kReportBlock, Pins) / pinsPerPoint) * 100;
    e.Key(9) = Clamp16(won);
    e.PointsLost = BlockValue(b, kReportBlock, PointsLost) / 50;
    e.PointsUnearned = BlockValue(b, kReportBlock, PointsUnearned) / 50;
    const double x = (static_cast<double>(e.Key(9)) + e.PointsLost) / 2;
    e.PointsPercent = x > 0 ? (e.Key(9) / 2.0 * 100) / x : 0;
  } else {
    e.Key(9) = 0;
    e.PointsLost = 0;
    e.PointsUnearned = 0;
    e.PointsPercent = 0;
  }

  e.Key(1) = BlockValue(b, kReportBlock, HighGame);
  e.Key(2) = BlockValue(b, kReportBlock, HighHdcpGame);
  e.Key(3) = BlockValue(b, kReportBlock, ScratchSeries);
  e.Key(4) = BlockValue(b, kReportBlock, HdcpSeries);
  e.Key(5) = BlockValue(b, kWeekBlock, HighGame);
  e.Key(6) = BlockValue(b, kWeekBlock, HighHdcpGame);
  e.Key(7) = BlockValue(b, kWeekBlock, ScratchSeries);
  e.Key(8) = BlockValue(b, kWeekBlock, HdcpSeries);

  const std::int32_t games = BlockValue(b, kReportBlock, Games);
  e.NotEligible[14] = games < rules.Get(rules::HighAverageGames) ? 1 : 0;
  // A damaged record's average must not poison the sorts that compare it.
  const float average = b.Get(bowler::CurrentAverageExact);
  e.Average = std::isfinite(average) ? average : 0.0f;
  e.Games = Clamp16(games);
  e.WeekGames = Clamp16(BlockValue(b, kWeekBlock, Games));

  e.Key(11) = BlockValue(b, kReportBlock, OverAverageDiff);
  e.Key(12) = BlockValue(b, kReportBlock, WeekOverAverage);
  e.Key(13) = BlockValue(b, kWeekBlock, OverAverageDiff);
  e.Key(14) = BlockValue(b, kWeekBlock, WeekOverAverage);

  const std::int16_t established = b.Get(bowler::EstablishedAverage);
  if (established > 0 && std::isfinite(average)) {
    // A damaged average beyond any integer is clamped before it is converted.
    const double improvement = std::trunc((static_cast<double>(average) - established) * 100);
    e.Key(10) = Clamp16(static_cast<std::int64_t>(std::clamp(improvement, -1.0e9, 1.0e9)));
    e.NotEligible[9] = 0;
  } else {
    e.Key(10) = kNoImprovement;
    e.NotEligible[9] = 1;
  }
}

bool RefreshBowlerSummary(const TBowlerRec& b) {
  const int id = b.Get(bowler::ID);
  if (id < 0 || id > kMaxBowlerID) return false;
  BuildBowlerSummary(b, OpenLeague().Rules, LeagueTables().Summary[static_cast<std::size_t>(id)]);
  return true;
}

}  // namespace nrx
