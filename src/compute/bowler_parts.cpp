#include "compute/bowler_parts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "compute/bowler_week.h"
#include "compute/prebowl_entry.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/records/part_totals.h"
#include "league/records/rule_flags.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

using namespace bowler_block;

constexpr std::size_t kCarried = 0;
constexpr std::size_t kWeek = 9;
constexpr std::size_t kPartToDate = 10;
constexpr std::size_t kSeason = 11;
constexpr std::size_t kReport = 12;
constexpr std::size_t kLastPart = 8;
constexpr std::int32_t kNoOverride = 32765;

// Pins, games, pins with substitutes, games with substitutes, handicap pins: the order
// of the pending differences.
constexpr At<std::int32_t> kTotals[] = {Pins, Games, PinsWithSubs, GamesWithSubs, HdcpPins};
constexpr At<std::int32_t> kPoints[] = {PointsWon, PointsLost, PointsUnearned};

// The running totals of the this-week entry in the order above; [0] is carried in.
constexpr ArrayAt<std::int16_t> kEntryRunning[] = {
    bowler::PrebowlEntryRunPins, bowler::PrebowlEntryRunGames, bowler::PrebowlEntryRunPinsWithSubs,
    bowler::PrebowlEntryRunGamesWithSubs, bowler::PrebowlEntryRunPinsWithHdcp};

std::size_t PartBlock(int part) {
  return static_cast<std::size_t>(std::clamp(part, 1, static_cast<int>(kLastPart)));
}

// A block selector of the rules record: 10 or 11 as derived, the season otherwise.
std::size_t SelectedBlock(std::int32_t index) {
  return index >= 0 && index <= 13 ? static_cast<std::size_t>(index) : kSeason;
}

std::size_t ClassOf(const TBowlerRec& b) {
  const int c = b.Get(bowler::SexClass);
  return static_cast<std::size_t>(c <= 4 ? c : 0);
}

template <class T>
T GetIn(const TBowlerRec& b, std::size_t k, At<T> f) {
  return b.Get(bowler::InBlock(k, f));
}
template <class T>
void SetIn(TBowlerRec& b, std::size_t k, At<T> f, T v) {
  b.Set(bowler::InBlock(k, f), v);
}
template <class T>
void CopyIn(TBowlerRec& b, std::size_t into, std::size_t from, At<T> f) {
  SetIn(b, into, f, GetIn(b, from, f));
}

void CopyBlock(TBowlerRec& b, std::size_t into, std::size_t from) {
  b.Set(bowler::Block(into), b.Get(bowler::Block(from)));
}

// An entry's totals are 16 bits, started from the low word of the bowler's 32-bit
// totals; the full value is the nearest one to `base` with the same low word.
std::int32_t FullTotal(std::int16_t stored, std::int32_t base) {
  return base + static_cast<std::int16_t>(stored - static_cast<std::int16_t>(base));
}

std::int32_t BaseTotal(const TBowlerRec& b, At<std::int32_t> f) {
  return GetIn(b, kCarried, f) + GetIn(b, kWeek, f);
}

std::uint8_t EntryHistorySlot(const TBowlerRec& b) {
  return b.Get(bowler::PrebowlEntryWeekSlot);
}

bool IsVacant(const TBowlerRec& b) {
  return BowlerFirstNameIs(b, "VACANT") || b.Get(bowler::Status) == 'V';
}

// Block 10: this week added to the part, or the part alone when it starts now.
void BuildPartToDate(TBowlerRec& b, const TLeagueRules& r, std::size_t p, bool startingPart,
                     bool held) {
  if (startingPart) {
    CopyBlock(b, kPartToDate, p);
    b.Set(bowler::WeeksBowledBefore, b.Get(bowler::WeekSlot));
    return;
  }
  if (RuleOn(r, rules::ProLeague)) {
    if (BowlerFirstNameIs(b, "PRO")) b.Set(bowler::ProBonusSeries, std::int16_t{0});
    SetIn(
        b, kWeek, HdcpSeries,
        static_cast<std::int16_t>(GetIn(b, kWeek, HdcpSeriesAll) + b.Get(bowler::ProBonusSeries)));
  }
  CopyBlock(b, kPartToDate, kWeek);
  b.Set(bowler::WeeksBowledBefore, b.Get(bowler::WeekSlot));
  AddBowlerPartTotals(b, kPartToDate, p);
  if (held) {
    // The entry's games count in the week it stands for, not in this one.
    for (At<std::int32_t> f : kTotals) CopyIn(b, kPartToDate, p, f);
    b.Set(bowler::WeeksBowledBefore, EntryHistorySlot(b));
  }
}

// Block 12: the season, with pins, highs and points from the blocks the league resets
// them with.
void BuildReportBlock(TBowlerRec& b, const TLeagueRules& r) {
  CopyBlock(b, kReport, kSeason);
  const std::size_t pins = SelectedBlock(r.Get(rules::BowlerPinsBlockIndex));
  const std::size_t highs = SelectedBlock(r.Get(rules::BowlerHighsBlockIndex));
  const std::size_t points = SelectedBlock(r.Get(rules::BowlerPointsBlockIndex));
  for (At<std::int32_t> f : kTotals) CopyIn(b, kReport, pins, f);
  for (At<std::int16_t> f : {HighGame, ScratchSeries, HighHdcpGame, HdcpSeries})
    CopyIn(b, kReport, highs, f);
  for (At<std::int32_t> f : kPoints) CopyIn(b, kReport, points, f);
  for (At<std::int16_t> f : {Value14, Value16, Value18, Value20}) CopyIn(b, kReport, points, f);
  for (At<std::uint8_t> f : {Byte12, Byte13, Byte62}) CopyIn(b, kReport, points, f);
}

void ApplyPendingEntries(TBowlerRec& b, bool held) {
  using namespace bowler;
  const bool bowledNow = !held && b.Get(BowledStatus) == 2;
  b.Set(WeeksBowledAfter, static_cast<std::uint8_t>(b.Get(WeekSlot) + (bowledNow ? 1 : 0)));
  RefreshBowlerPending(b);
  if (b.Get(PendingDiffsSet) == 1) {
    for (std::size_t k : {kReport, kSeason, kPartToDate}) {
      for (std::size_t i = 0; i < 5; ++i)
        SetIn(b, k, kTotals[i], GetIn(b, k, kTotals[i]) + b.Get(PendingDiffs[i]));
    }
  }
  b.Set(WeeksBowledBefore, held ? EntryHistorySlot(b) : b.Get(WeekSlot));
  b.Set(WeeksBowledAfter,
        static_cast<std::uint8_t>(b.Get(WeeksBowledAfter) + b.Get(BowledPendingCount)));
  if (b.Get(IsPendingNext) == 1) {
    // The totals carried into next week's entry, as full counts.
    const std::int16_t pins = b.Get(PendingNextRunPins[0]);
    const std::int16_t games = b.Get(PendingNextRunGames[0]);
    SetIn(b, kReport, Pins, FullTotal(pins, BaseTotal(b, Pins)));
    SetIn(b, kReport, Games, FullTotal(games, BaseTotal(b, Games)));
  }
}

// The current average from the report block and the league's entering, first-night,
// vacancy and drop-limit rules.
int CurrentAverageOf(TBowlerRec& b, TLeagueRules& r) {
  using namespace rules;
  const std::int32_t P = GetIn(b, kReport, Pins);
  const std::int32_t G = GetIn(b, kReport, Games);
  const std::size_t c = ClassOf(b);
  const int vacancy = r.Get(VacancyScore[c]);

  // From the full totals: a long season passes the 16 bits of the running fields.
  int a = G > 0 ? P / G : 0;
  b.Set(bowler::CurrentAverageExact, G > 0 ? static_cast<float>(P) / static_cast<float>(G) : 0.0f);
  b.Set(bowler::AverageBlended, std::uint8_t{0});
  b.Set(bowler::UsesEnteringAverage, std::uint8_t{0});

  const int E = EnteringAverage(b);
  int bookGames = r.Get(BookGames);
  const int bookWeeks = static_cast<std::int8_t>(r.Get(BookWeeks));  // a signed byte
  if (E > 0 && (bookWeeks > 0 || bookGames > 0)) {
    if (G < bookGames) {
      a = E;
      b.Set(bowler::UsesEnteringAverage, std::uint8_t{1});
      const std::uint8_t flags2 = r.Get(LeagueFlags2);
      if (flags2 & 0x80) {
        b.Set(bowler::AverageBlended, std::uint8_t{1});
        if (bookGames < 1) {
          bookGames = r.Get(GamesPerWeek);
          r.Set(BookGames, static_cast<std::int16_t>(bookGames));
        }
        if (flags2 & 0x10)
          a = static_cast<int>((std::int64_t{bookGames - G} * E + P) / std::max(1, bookGames));
        else
          a = static_cast<int>((std::int64_t{bookGames} * E + P) /
                               std::max<std::int64_t>(1, std::int64_t{bookGames} + G));
      }
    } else if (r.Get(BookMethod) == 2 ? b.Get(bowler::WeeksBowledBefore) < bookWeeks
                                      : r.Get(NextWeek) <= bookWeeks) {
      a = E;
      b.Set(bowler::UsesEnteringAverage, std::uint8_t{1});
    }
  } else if (const int M = r.Get(FirstAverageGames); M != 0 && G < M) {
    const int mode = r.Get(FirstAverageMode);
    if (mode == 0 && b.Get(bowler::FirstNightAverage) > 0) a = b.Get(bowler::FirstNightAverage);
    if (mode == 1) a = r.Get(ClassStartAverage[c]);
  }

  if (IsVacant(b)) a = vacancy;
  b.Set(bowler::DropLimitRaised, std::uint8_t{0});
  const bool newBowlersVacancy = r.Get(NewBowlerAverage) == 0;
  if (a == 0 && newBowlersVacancy) a = vacancy;
  if (RuleOn(r, AverageDropLimitOn) && a > 0 && G < r.Get(AverageDropLimitGames)) {
    if (a < r.Get(MinimumAverage)) {
      a = r.Get(MinimumAverage);
      b.Set(bowler::DropLimitRaised, std::uint8_t{1});
    }
    if (E - r.Get(AverageDropLimitPins) > a) {
      a = E - r.Get(AverageDropLimitPins);
      b.Set(bowler::DropLimitRaised, std::uint8_t{1});
    }
  }
  a = std::min<int>(a, r.Get(MaxScore));
  if (a == 0 && newBowlersVacancy) a = vacancy;
  return a;
}

// Before the games that count with handicap, a bowler without an early average has no
// handicap highs in the part.
void ClearEarlyHandicapHighs(TBowlerRec& b, const TLeagueRules& r) {
  using namespace rules;
  const int early = r.Get(EarlyHdcpAverage);
  int x = 0;
  if (early != 0) {
    const int alternate = b.Get(bowler::EffectiveAlternateAverage);
    x = early == 2 && alternate > 0 ? alternate : b.Get(bowler::EffectiveBookAverage);
  }
  const int fromGame = r.Get(HdcpScoresFromGame);
  const int lastGame = std::clamp<int>(r.Get(GamesPerWeek), 0, 7);
  if (GetIn(b, kCarried, Games) < fromGame && x == 0 && r.Get(RetroHdcpOn) == 0 &&
      RunningGamesTotal(b, lastGame) < fromGame - 1) {
    const std::size_t part = PartBlock(r.Get(CurrentSplitPart));
    SetIn(b, part, HighHdcpGame, std::int16_t{0});
    SetIn(b, part, HdcpSeries, std::int16_t{0});
    InitScoreTriple(b, bowler::InBlock(part, OverAverageScore).off);
    InitScoreTriple(b, bowler::InBlock(part, WeekScoreSum).off);
  }
}

float WinPercentOf(const TBowlerRec& b, const TLeagueRules& r) {
  const double W = GetIn(b, kReport, PointsWon);
  const double L = GetIn(b, kReport, PointsLost);
  if (W + L <= 0) return 0.0f;
  const int perBonus = r.Get(rules::PinsPerBonusPoint);
  if (perBonus == 0) return static_cast<float>(W * 100 / (W + L));
  const double B = static_cast<double>(GetIn(b, kReport, Pins) / perBonus) * 100;
  if (B + W + L <= 0) return 0.0f;
  return static_cast<float>((B + W) * 100 / (B + W + L));
}

}  // namespace

void ComputeBowlerPartStats(TBowlerRec& b, int part, bool startingPart) {
  using namespace bowler;
  const std::size_t p = PartBlock(part);
  const bool held = b.Get(IsPrebowlEntry) == 1;
  TLeagueRules& r = OpenLeague().Rules;

  BuildPartToDate(b, r, p, startingPart, held);
  CopyBlock(b, kSeason, kPartToDate);
  for (std::size_t k = 1; k < p; ++k) AddBowlerPartTotals(b, kSeason, k);
  BuildReportBlock(b, r);

  if (startingPart) {
    for (std::size_t i = 0; i < PendingDiffs.count; ++i) b.Set(PendingDiffs[i], std::int16_t{0});
    b.Set(PendingDiffsSet, std::uint8_t{0});
    b.Set(WeeksBowledBefore, b.Get(WeekSlot));
  } else {
    ApplyPendingEntries(b, held);
  }

  const int average = CurrentAverageOf(b, r);
  b.Set(CurrentAverage, static_cast<std::int16_t>(average));
  b.Set(CurrentHandicap, ComputeBowlerHandicap(b, static_cast<std::int16_t>(average)));
  ClearEarlyHandicapHighs(b, r);
  b.Set(WinPercent, WinPercentOf(b, r));
}

void StartBowlerPart(TBowlerRec& b, int part, bool closeWeek, bool startingPart) {
  using namespace bowler;
  const TLeagueRules& r = OpenLeague().Rules;
  const std::size_t p = PartBlock(part);
  ComputeBowlerPartStats(b, part, startingPart);
  CopyBlock(b, kCarried, kReport);
  CopyBlock(b, p, kPartToDate);

  if (closeWeek) {
    // A week of substitute scores only is an absence.
    if (GetIn(b, kWeek, Games) > 0 || GetIn(b, kWeek, GamesWithSubs) == 0) {
      b.Set(AbsencesA, std::uint8_t{0});
    } else {
      b.Set(AbsencesA, static_cast<std::uint8_t>(b.Get(AbsencesA) + 1));
      b.Set(AbsencesB, static_cast<std::uint8_t>(b.Get(AbsencesB) + 1));
    }
  }
  for (std::size_t i = 0; i < 2; ++i)
    b.Set(AwardValuesMax[i], std::max(b.Get(AwardValuesMax[i]), b.Get(AwardValues[i])));

  if (b.Get(IsPrebowlEntry) == 1) {
    // The entry's games count in its own week: carry the totals from before it.
    for (std::size_t i = 0; i < 5; ++i) {
      const auto stored = b.Get(kEntryRunning[i][0]);
      SetIn(b, kCarried, kTotals[i], FullTotal(stored, GetIn(b, kReport, kTotals[i])));
    }
    b.Set(WeekSlot, EntryHistorySlot(b));
  } else if (closeWeek) {
    for (At<std::int32_t> f : kTotals) CopyIn(b, kCarried, kReport, f);
    if (!startingPart) b.Set(WeekSlot, b.Get(WeeksBowledAfter));
  }
  TPendingEntry empty;
  ClearPendingEntry(empty);
  b.Set(PrebowlEntry, empty.bytes);
  b.Set(IsPrebowlEntry, std::uint8_t{0});

  if ((r.Get(rules::LeagueFlags3) & 1) == 0) {
    for (At<std::int32_t> f : kPoints) {
      SetIn(b, kCarried, f, std::int32_t{0});
      SetIn(b, kWeek, f, std::int32_t{0});
    }
    for (std::size_t i = 0; i < 3; ++i) b.Set(PointsOverride[i], kNoOverride);
  }

  const char status = b.Get(Status);
  if (status == 'T' || status == 'S') {
    // A substitute ends the week without a team.
    MakeTeamlessSubstitute(b);
  }

  if (!closeWeek) return;
  ClearPartTotals(b, kWeek, false);
  for (std::size_t k = p + 1; k <= kLastPart; ++k) CopyBlock(b, k, kWeek);
  ClearBowlerWeek(b);
  ClearPendingEntries(b);
  auto bracket = b.Mutable(BracketData);
  std::fill(bracket.begin(), bracket.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < 3; ++i) b.Set(AwardFlagWordsClosed[i], b.Get(AwardFlagWords[i]));
  if (const std::uint8_t home = b.Get(HomeTeam); home > 0) {
    // A loaned bowler goes back to its own team's place.
    b.Set(TeamNumber, home);
    b.Set(RosterPosition, static_cast<std::uint8_t>(b.Get(ReturnPlace) & 0x0F));
    b.Set(Status, ' ');
    b.Set(HomeTeam, std::uint8_t{0});
    b.Set(ReturnPlace, std::uint8_t{0});
  }
}

}  // namespace nrx
