#include "awards/definition_matching.h"

#include <algorithm>
#include <optional>

#include "awards/award_run_internal.h"
#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "league/rosters/team_sides.h"

namespace nrx {

using namespace award_run;

namespace {

constexpr std::uint8_t kMisc = 0x01, kGame = 0x02, kSeries = 0x04, kTriplicate = 0x08,
                       kProgressive = 0x10;
constexpr int kNoUpperBound = 9999;

int Scores(const TAwardDefRec& d, std::size_t i) {
  return d.Get(award_def::Scores[i]);
}
int Averages(const TAwardDefRec& d, std::size_t i) {
  return d.Get(award_def::Averages[i]);
}

bool IsUserDefinition(const TAwardDefRec& d, std::uint8_t kinds) {
  const std::uint8_t kind = d.Get(award_def::Kind);
  return (kind & kinds) != 0 && (kind & kMisc) == 0 && d.Get(award_def::Group) >= 4;
}

// Sex class, association and age (steps that every definition shares).
bool BowlerQualifies(const TAwardDefRec& d, const TBowlerRec& b) {
  const int sex = b.Get(bowler::SexClass);
  if (sex < 0 || sex > 7 || (d.Get(award_def::Sexes) & (1u << sex)) == 0) return false;
  const int association = d.Get(award_def::Association);
  if (association >= 1 && association <= 4 && !Awards().AssociationFlags[G(association)])
    return false;
  const int age =
      d.Get(award_def::AgeBasis) != 0 ? b.Get(bowler::AgeOnAgeDate) : b.Get(bowler::AgeNow);
  const int maxAge = d.Get(award_def::MaxAge);
  return age >= d.Get(award_def::MinAge) && (maxAge == 0 || age <= maxAge);
}

// The average the definition judges on, or none when it does not apply to the bowler.
std::optional<int> JudgedAverage(const TAwardDefRec& d, const TBowlerRec& b, bool enoughGames,
                                 int average) {
  int a = average;
  if (!enoughGames) {
    if (d.Get(award_def::BookAverage) == 0 || b.Get(bowler::EffectiveBookAverage) <= 0)
      return std::nullopt;
    a = EnteringAverage(b);
  }
  if ((d.Get(award_def::Kind) & kProgressive) == 0) {
    if (Averages(d, 0) > 0 && a >= Averages(d, 0)) return std::nullopt;
    if (Averages(d, 1) > 0 && a < Averages(d, 1)) return std::nullopt;
  }
  return a;
}

// The step of a progressive ladder the score reaches and the bowler has not yet been
// recognised for; 0 when none.
int LadderStep(const TAwardDefRec& d, int score, int average, int recognised, int highBefore) {
  if (score <= highBefore) return 0;
  for (std::size_t i = 1; i <= 16; ++i) {
    const int lower = Scores(d, i);
    const int next = i == 16 ? 0 : Scores(d, i + 1);
    const int upper = next == 0 ? kNoUpperBound : next;
    if (lower <= score && score < upper && (Averages(d, i) == 0 || Averages(d, i) >= average) &&
        recognised < lower && highBefore < lower)
      return lower;
  }
  return 0;
}

bool InRange(const TAwardDefRec& d, int value) {
  if (d.Get(award_def::Basis) == 0) return value == Scores(d, 0);
  const int maxScore = d.Get(award_def::MaxScore);
  return value >= Scores(d, 0) && (maxScore == 0 || value <= maxScore);
}

}  // namespace

void MatchGameDefinitions(int side, int slot, int s, int averageBefore, int gamesBefore, int set,
                          int gameInSet, int gameNumber) {
  TAwardsState& st = Awards();
  TBowlerRec& b = SlotBowler(side, slot);
  for (std::int32_t p = 1; p <= st.AwardDefCount && p <= kAwardDefCapacity; ++p) {
    const TAwardDefRec& d = st.AwardDefs[static_cast<std::size_t>(p)];
    if (!IsUserDefinition(d, kGame) || !BowlerQualifies(d, b)) continue;
    const auto a = JudgedAverage(d, b, gamesBefore > d.Get(award_def::MinGames), averageBefore);
    if (!a) continue;
    const int v = d.Get(award_def::Basis) == 2 ? s - *a : s;
    const std::int32_t id = d.Get(award_def::Id);
    const auto record = [&] {
      RecordDefinitionAward(side, slot, s, *a, kAwardTypeGame, set, gameInSet, id);
    };
    if ((d.Get(award_def::Kind) & kProgressive) != 0) {
      if (const int step = LadderStep(d, s, *a, Recognised(b, 0), HighGameBeforeWeek(b))) {
        record();
        SetRecognised(b, 0, step);
      }
      continue;
    }
    switch (d.Get(award_def::WhichGame)) {
      case 1: {
        bool beaten = false;
        for (int g = 1; g < gameNumber; ++g)
          if (Counted(b, g) && Score(b, g) >= s) beaten = true;
        if (s >= Scores(d, 0) && !beaten) record();
        break;
      }
      case 0:
        if (v >= WeekHighGame(b) && InRange(d, WeekHighGame(b))) record();
        break;
      default:
        if (InRange(d, v)) record();
        break;
    }
  }
}

void MatchSeriesDefinitions(int side, int slot, int S, int enteringAverage, int gamesBefore,
                            int set) {
  TAwardsState& st = Awards();
  TBowlerRec& b = SlotBowler(side, slot);
  const int games = std::min(3, GamesPerWeek());
  SetSeriesDefinitionGames();
  for (std::int32_t p = 1; p <= st.AwardDefCount && p <= kAwardDefCapacity; ++p) {
    const TAwardDefRec& d = st.AwardDefs[static_cast<std::size_t>(p)];
    if (!IsUserDefinition(d, kSeries | kTriplicate)) continue;
    if (!BowlerQualifies(d, b)) continue;
    const auto a = JudgedAverage(d, b, gamesBefore >= d.Get(award_def::MinGames), enteringAverage);
    if (!a) continue;
    const int v = d.Get(award_def::Basis) == 2 ? S - *a * games : S;
    const std::int32_t id = d.Get(award_def::Id);
    const std::uint8_t kind = d.Get(award_def::Kind);
    if ((kind & kTriplicate) != 0) {
      const int g1 = SetGame(b, set, 1), g2 = SetGame(b, set, 2), g3 = SetGame(b, set, 3);
      const int step = d.Get(award_def::Increment);
      const bool ladder =
          step == 0 ? g1 == g2 && g2 == g3 && g1 > 0 : g2 - g1 == g3 - g2 && g2 - g1 >= step;
      if (g1 >= Scores(d, 0) && ladder)
        RecordDefinitionAward(side, slot, S, *a, kAwardTypeSeries, set, 5, id);
    } else if ((kind & kProgressive) != 0) {
      if (const int reached = LadderStep(d, S, *a, Recognised(b, 1), HighSeriesBeforeWeek(b))) {
        RecordDefinitionAward(side, slot, S, *a, kAwardTypeSeries, set, 4, id);
        SetRecognised(b, 1, reached);
      }
    } else if (InRange(d, v)) {
      RecordDefinitionAward(side, slot, S, *a, kAwardTypeSeries, set, 4, id);
    }
  }
}

void SetSeriesDefinitionGames() {
  TAwardsState& st = Awards();
  const auto games = static_cast<std::uint8_t>(std::min(3, GamesPerWeek()));
  for (std::int32_t p = 1; p <= st.AwardDefCount && p <= kAwardDefCapacity; ++p) {
    TAwardDefRec& d = st.AwardDefs[static_cast<std::size_t>(p)];
    if (IsUserDefinition(d, kSeries | kTriplicate)) d.Set(award_def::Games, games);
  }
}

}  // namespace nrx
