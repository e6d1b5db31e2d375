#include "awards/youth_list.h"

#include <algorithm>
#include <cstddef>

#include "awards/awards_state.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

// A qualifying score with handicap stays below the next division's part of the key.
constexpr int kDivisionSpan = 2000;
constexpr int kMaxScorePart = kDivisionSpan - 1;
// Bit of the rules' byte 5349: pre- and post-bowled weeks do not qualify.
constexpr std::uint8_t kPrebowledDoNotQualify = 0x80;

std::size_t T(int t) {
  return static_cast<std::size_t>(t - 1);
}

std::size_t WeekIndex(int t, int w) {
  return static_cast<std::size_t>(2 * (t - 1) + (w - 1));
}

std::size_t GameIndex(int t, int w, int j) {
  return static_cast<std::size_t>(6 * (t - 1) + 3 * (w - 1) + j);
}

TLeagueRules& R() {
  return OpenLeague().Rules;
}

int GamesPerWeek() {
  return std::clamp(static_cast<int>(R().Get(rules::GamesPerWeek)), 0, 6);
}

int QualifyingWeek(int t, int w) {
  return R().Get(rules::YouthQualifyingWeeks[WeekIndex(t, w)]);
}

std::size_t RuleCell(int t, int d) {
  return static_cast<std::size_t>(6 * (t - 1) + (d - 1));
}

}  // namespace

TAwardWorkEntry& YouthEntry(int n) {
  return AwardWorkTable().Entries[static_cast<std::size_t>(std::clamp(n, 0, kYouthListCapacity))];
}

int YouthListCount() {
  return std::clamp(static_cast<int>(AwardWorkTable().Count), 0, kYouthListCapacity);
}

void ClearYouthList() {
  AwardWorkTable().Count = 0;
}

void ComputeHandicap(TBowlerRec& b, int t) {
  using namespace bowler;
  std::int32_t pins = b.Get(InBlock(0, bowler_block::Pins));
  std::int32_t games = b.Get(InBlock(0, bowler_block::Games));
  if (games <= 0) {
    pins = b.Get(InBlock(12, bowler_block::Pins));
    games = b.Get(InBlock(12, bowler_block::Games));
  }
  const std::int32_t average = games > 0 ? pins / games : 0;
  std::int32_t handicap = std::min(4, GamesPerWeek()) * (200 - average) * 90 / 100;
  if (average == 0 || handicap < 0) handicap = 0;
  b.Set(YouthAverage[T(t)], static_cast<std::int16_t>(average));
  b.Set(YouthHandicap[T(t)], static_cast<std::int16_t>(handicap));
}

void ClearQualifyingWeek(TBowlerRec& b, int t, int w) {
  using namespace bowler;
  for (int j = 0; j < 3; ++j) b.Set(YouthQualifyingGames[GameIndex(t, w, j)], std::int16_t{0});
  b.Set(YouthQualifyingSeries[WeekIndex(t, w)], std::int16_t{0});
  if (w == 1) {
    b.Set(YouthAverage[T(t)], std::int16_t{0});
    b.Set(YouthHandicap[T(t)], std::int16_t{0});
  }
}

void TakeQualifyingWeek(TBowlerRec& b, int t, int w) {
  using namespace bowler;
  if (b.Get(IsPrebowlEntry) != 0 && (R().Get(rules::PrintBlack) & kPrebowledDoNotQualify) != 0) {
    ClearQualifyingWeek(b, t, w);
    return;
  }
  for (int j = 0; j < 3; ++j)
    b.Set(YouthQualifyingGames[GameIndex(t, w, j)],
          b.Get(GameScore[static_cast<std::size_t>(j + 1)]));
  int series = 0;
  for (int g = 1; g <= GamesPerWeek(); ++g) series += b.Get(GameScore[static_cast<std::size_t>(g)]);
  b.Set(YouthQualifyingSeries[WeekIndex(t, w)], static_cast<std::int16_t>(series));
}

void TakeYouthQualifying(TBowlerRec& b) {
  using namespace bowler;
  const int week = R().Get(rules::CurrentWeek);
  const int q1 = QualifyingWeek(1, 1), q2 = QualifyingWeek(1, 2);
  const int p1 = QualifyingWeek(2, 1), p2 = QualifyingWeek(2, 2);
  const auto clearTournament = [&b](int t) {
    ClearQualifyingWeek(b, t, 1);
    ClearQualifyingWeek(b, t, 2);
  };
  if (week < q1) {
    clearTournament(1);
    clearTournament(2);
  } else if (week == q1) {
    ComputeHandicap(b, 1);
    TakeQualifyingWeek(b, 1, 1);
    ClearQualifyingWeek(b, 1, 2);
    clearTournament(2);
  } else if (week == q2) {
    if (b.Get(YouthAverage[0]) == 0) ComputeHandicap(b, 1);
    TakeQualifyingWeek(b, 1, 2);
    clearTournament(2);
  } else if (week < p1) {
    clearTournament(2);
  } else if (week == p1) {
    ComputeHandicap(b, 2);
    TakeQualifyingWeek(b, 2, 1);
    ClearQualifyingWeek(b, 2, 2);
  } else if (week == p2) {
    if (b.Get(YouthAverage[1]) == 0) ComputeHandicap(b, 2);
    TakeQualifyingWeek(b, 2, 2);
  }

  TAwardWorkTable& list = AwardWorkTable();
  if (list.Count < kYouthListCapacity) ++list.Count;
  TAwardWorkEntry& e = YouthEntry(list.Count);
  e = TAwardWorkEntry{};
  e.BowlerID = b.Get(ID);
  e.Age = b.Get(AgeOnAgeDate);
  e.SexClass = b.Get(SexClass);
  for (std::size_t i = 0; i < 4; ++i) e.Series[i] = b.Get(YouthQualifyingSeries[i]);
  for (std::size_t i = 0; i < 2; ++i) {
    e.Average[i] = b.Get(YouthAverage[i]);
    e.Handicap[i] = b.Get(YouthHandicap[i]);
  }
  e.YouthFlags = b.Get(YouthFlags);
  ComputeYouthEntry(e.BowlerID);
}

void ComputeYouthEntry(std::int16_t bowlerID) {
  TAwardWorkEntry* found = nullptr;
  for (int n = YouthListCount(); n >= 1 && found == nullptr; --n)
    if (YouthEntry(n).BowlerID == bowlerID) found = &YouthEntry(n);
  if (found == nullptr || found->SexClass == 0) return;
  TAwardWorkEntry& e = *found;
  const bool boy = e.SexClass == 1 || e.SexClass == 3;
  for (int t = 1; t <= 2; ++t) {
    int division = boy ? 2 : 1;
    if (e.Age >= 12) {
      division += 2;
      if ((e.YouthFlags & kYouthHandicap[T(t)]) == 0) division += 2;
    } else {
      e.YouthFlags |= kYouthHandicap[0] | kYouthHandicap[1];
    }
    e.Division[T(t)] = static_cast<std::uint8_t>(division);
    const int week1 = e.Series[WeekIndex(t, 1)];
    const int week2 = e.Series[WeekIndex(t, 2)];
    int score = std::max(week1, week2);
    e.CountingWeek[T(t)] = static_cast<std::uint8_t>(week1 > week2 ? 1 : 2);
    if ((e.YouthFlags & kYouthHandicap[T(t)]) != 0 && score > 0) score += e.Handicap[T(t)];
    score = std::clamp(score, 0, kMaxScorePart);
    e.SortKey[T(t)] = static_cast<std::int16_t>((7 - division) * kDivisionSpan + score);
  }
}

void RankYouthList(int t) {
  TAwardsState& s = Awards();
  TAwardWorkTable& list = AwardWorkTable();
  const int count = YouthListCount();
  const std::size_t ti = T(t);
  // Highest key first; equal keys keep their order.
  std::stable_sort(list.Entries.begin() + 1, list.Entries.begin() + 1 + count,
                   [ti](const TAwardWorkEntry& a, const TAwardWorkEntry& b) {
                     return a.SortKey[ti] > b.SortKey[ti];
                   });

  TLeagueRules& r = R();
  for (int d = 1; d <= 6; ++d) {
    r.Set(rules::YouthRanked[RuleCell(t, d)], std::uint8_t{0});
    r.Set(rules::YouthQualifiers[RuleCell(t, d)], std::uint8_t{0});
    r.Set(rules::YouthDeclined[RuleCell(t, d)], std::uint8_t{0});
    r.Set(rules::YouthAccepted[RuleCell(t, d)], std::uint8_t{0});
  }
  s.YouthDivisionRanks[ti] = {};

  const auto divisionOf = [ti](const TAwardWorkEntry& e) {
    return 7 - e.SortKey[ti] / kDivisionSpan;
  };
  const auto scored = [ti](const TAwardWorkEntry& e) { return e.SortKey[ti] % kDivisionSpan > 0; };
  const auto bump = [&r](ArrayAt<std::uint8_t> field, std::size_t cell) {
    r.Set(field[cell], static_cast<std::uint8_t>(r.Get(field[cell]) + 1));
  };
  std::array<int, 7> ranked{};
  for (int n = 1; n <= count; ++n) {
    const TAwardWorkEntry& e = YouthEntry(n);
    const int d = divisionOf(e);
    if (d < 1 || d > 6 || !scored(e)) continue;
    ++ranked[static_cast<std::size_t>(d)];
    bump(rules::YouthRanked, RuleCell(t, d));
    if ((e.YouthFlags & kYouthDeclined[ti]) != 0) bump(rules::YouthDeclined, RuleCell(t, d));
    if ((e.YouthFlags & kYouthAccepted[ti]) != 0) bump(rules::YouthAccepted, RuleCell(t, d));
  }

  std::array<int, 7> qualifiers{};
  const int rounding = r.Get(rules::YouthQualifyRounding);
  for (int d = 1; d <= 6; ++d) {
    const auto ratioField = rules::YouthQualifierRatio[static_cast<std::size_t>(d - 1)];
    int ratio = r.Get(ratioField);
    if (ratio == 0) {
      ratio = 5;
      r.Set(ratioField, std::uint8_t{5});
    }
    const int n = ranked[static_cast<std::size_t>(d)];
    int up = (n + ratio - 1) / ratio;
    int down = n / ratio;
    if (n > 0) {
      up = std::max(up, 1);
      down = std::max(down, 1);
    }
    int q = down;
    if (rounding == 0)
      q = up;
    else if (rounding == 2 && 2 * (n - ratio * down) >= ratio)
      q = up;
    qualifiers[static_cast<std::size_t>(d)] = q;
    r.Set(rules::YouthQualifiers[RuleCell(t, d)], static_cast<std::uint8_t>(q));
  }

  int previous = -1;
  int marked = 0;
  for (int n = 1; n <= count; ++n) {
    TAwardWorkEntry& e = YouthEntry(n);
    const int d = divisionOf(e);
    const bool inRange = d >= 1 && d <= 6;
    if (d != previous) {
      previous = d;
      marked = 0;
      if (inRange)
        s.YouthDivisionRanks[ti][static_cast<std::size_t>(d - 1)].First =
            static_cast<std::int16_t>(n);
    }
    if (inRange)
      s.YouthDivisionRanks[ti][static_cast<std::size_t>(d - 1)].Last = static_cast<std::int16_t>(n);
    e.Mark[ti] = 0;
    if (t == 1) e.Mark[1] = 0;
    if (!inRange) continue;
    if (marked < qualifiers[static_cast<std::size_t>(d)] && scored(e) &&
        (e.YouthFlags & kYouthDeclined[ti]) == 0 && (t == 1 || e.Mark[0] == 0)) {
      ++marked;
      e.Mark[ti] = static_cast<std::uint8_t>(marked);
    }
  }
}

}  // namespace nrx
