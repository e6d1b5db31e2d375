#include "compute/prebowl_entry.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "compute/bowler_week.h"
#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/prebowl_list.h"

namespace nrx {

namespace {

constexpr std::size_t kWeekBlock = 9;
constexpr ArrayAt<std::int16_t> kRunning[] = {pending::RunPinsWithSubs, pending::RunPins,
                                              pending::RunGames, pending::RunPinsWithHdcp,
                                              pending::RunGamesWithSubs};

int GamesOf(const TLeagueRules& r) {
  return std::clamp<int>(r.Get(rules::GamesPerWeek), 0, 6);
}

std::size_t ClassOf(const TBowlerRec& b) {
  const int c = b.Get(bowler::SexClass);
  return static_cast<std::size_t>(c <= 4 ? c : 0);
}

std::size_t I(int i) {
  return static_cast<std::size_t>(i);
}

char CodeOf(const TPendingEntry& e, int g) {
  return static_cast<char>(e.Get(pending::CodeLetters[I(g - 1)]));
}

std::int16_t Wrap16(int v) {
  return static_cast<std::int16_t>(v);
}

std::int16_t Get(const TPendingEntry& e, ArrayAt<std::int16_t> run, int i) {
  return e.Get(run[I(i)]);
}

void Set(TPendingEntry& e, ArrayAt<std::int16_t> run, int i, int v) {
  e.Set(run[I(i)], Wrap16(v));
}

// The bowler's total before the week's entries: the season-start block plus this
// week's, in 32 bits.
std::int32_t BaseTotal(const TBowlerRec& b, At<std::int32_t> field) {
  return b.Get(bowler::InBlock(0, field)) + b.Get(bowler::InBlock(kWeekBlock, field));
}

// An entry's running totals are 16 bits and start from the low word of the bowler's
// total, so a long season wraps them. An entry moves a total by far less than 2^15,
// so the full value is the 32-bit base plus the wrapped distance from it.
std::int32_t FullTotal(std::int16_t stored, std::int32_t base) {
  return base + Wrap16(stored - Wrap16(base));
}

// Running pins and games of the entry's S games as full totals.
struct TFullRunning {
  const TPendingEntry& e;
  std::int32_t pinsBase;
  std::int32_t gamesBase;
  std::int32_t Pins(int i) const { return FullTotal(Get(e, pending::RunPins, i), pinsBase); }
  std::int32_t Games(int i) const { return FullTotal(Get(e, pending::RunGames, i), gamesBase); }
};

TFullRunning FullRunningOf(const TBowlerRec& b, const TPendingEntry& e) {
  return {e, BaseTotal(b, bowler_block::Pins), BaseTotal(b, bowler_block::Games)};
}

// Carries the totals on from the nearest earlier entry of the same bowler.
void ChainFromEarlierEntry(int position, TPendingEntry& e) {
  const auto& list = OpenLeague().Pending;
  const std::int16_t id = e.Get(pending::BowlerID);
  for (int j = std::min<int>(position - 1, static_cast<int>(list.size())); j >= 1; --j) {
    const TPendingEntry& prev = list[I(j - 1)];
    if (&prev == &e || prev.Get(pending::BowlerID) != id) continue;
    for (ArrayAt<std::int16_t> run : kRunning) Set(e, run, 0, Get(prev, run, 6));
    e.Set(pending::PresenceCount, prev.Get(pending::WeeksAfter));
    e.Set(pending::AbsencesA, prev.Get(pending::AbsencesA));
    e.Set(pending::FirstNightAverage, prev.Get(pending::FirstNightAverage));
    return;
  }
}

}  // namespace

std::int16_t ComputePreBowlAverage(TBowlerRec& b, const TPendingEntry& e, int g) {
  if (g < 1 || g > 6) throw std::out_of_range("a game is 1 to 6");
  using namespace rules;
  TLeagueRules& r = OpenLeague().Rules;
  const int n = std::max(1, GamesOf(r));
  const std::size_t c = ClassOf(b);
  const int vacancy = r.Get(VacancyScore[c]);
  const TFullRunning t = FullRunningOf(b, e);

  int a;
  if (t.Games(0) > 0)
    a = t.Pins(0) / t.Games(0);
  else if (t.Games(g) <= 0 || t.Games(n) <= 0)
    a = vacancy;
  else
    a = t.Pins(n) / t.Games(n);

  const int firstNight = e.Get(pending::FirstNightAverage);
  if (t.Games(g - 1) < r.Get(FirstAverageGames) && firstNight > 0) a = firstNight;

  const int entering = e.Get(pending::BowlerEntering);
  const int bookGames = r.Get(BookGames);
  if (entering > 0 && bookGames > 0) {
    if (t.Games(g - 1) < bookGames) a = entering;
    if (t.Games(g) == bookGames) b.Set(bowler::BookGamesAverage, Wrap16(t.Pins(g) / t.Games(g)));
    if (t.Games(0) < bookGames && bookGames < t.Games(g)) a = b.Get(bowler::BookGamesAverage);
    if (r.Get(CurrentWeek) <= static_cast<std::int8_t>(r.Get(BookWeeks))) a = entering;
  }

  if (CodeOf(e, g) == 'V' || a == 0) a = vacancy;
  const int minimum = r.Get(MinimumAverage);
  if (minimum > 0 && a < minimum) a = minimum;
  const int dropPins = r.Get(AverageDropLimitPins);
  if (dropPins > 0 && t.Games(n) <= r.Get(AverageDropLimitGames) && entering - dropPins > a)
    a = entering - dropPins;
  return Wrap16(std::min<int>(a, r.Get(MaxScore)));
}

void ComputePreBowlEntry(TBowlerRec& b, int position, TPendingEntry& e) {
  if (e.Get(pending::BowlerID) == 0) return;
  const TLeagueRules& r = OpenLeague().Rules;
  const int n = GamesOf(r);
  const std::size_t c = ClassOf(b);
  using namespace pending;

  int status = 0;
  e.Set(BowlerEntering, EnteringAverage(b));
  ChainFromEarlierEntry(position, e);
  e.Set(PinsWithSubs, std::int16_t{0});
  e.Set(HandicapTotal, std::int16_t{0});

  for (int g = 1; g <= n; ++g) {
    const char code = CodeOf(e, g);
    if (code == 'S') {
      Set(e, RunGames, g, Get(e, RunGames, g - 1) + 1);
      Set(e, RunPins, g, Get(e, RunPins, g - 1) + e.Get(pending::Pins[I(g - 1)]));
      status = 2;
    } else {
      if (code != ' ' && status == 0) status = 1;
      Set(e, RunGames, g, Get(e, RunGames, g - 1));
      Set(e, RunPins, g, Get(e, RunPins, g - 1));
    }
  }
  e.Set(EntryKind, static_cast<std::uint8_t>(status));

  // The first night's own S games: the totals with substitute scores are not known
  // before the averages that make those scores.
  if (Get(e, RunGamesWithSubs, 0) == 0) e.Set(FirstNightAverage, std::int16_t{0});
  const TFullRunning t = FullRunningOf(b, e);
  if (e.Get(FirstNightAverage) == 0 && n > 0 && t.Games(n) > 0)
    e.Set(FirstNightAverage, Wrap16(t.Pins(n) / t.Games(n)));

  int pinsWithSubs = 0;
  int handicapTotal = 0;
  for (int g = 1; g <= n; ++g) {
    const char code = CodeOf(e, g);
    const std::int16_t average = ComputePreBowlAverage(b, e, g);
    std::int16_t handicap = ComputeBowlerHandicap(b, average);
    int score = e.Get(pending::Pins[I(g - 1)]);
    if (code == 'D') {
      handicap = 0;
      score = OpenLeague().Rules.Get(rules::DummyScore[c]);
    } else if (code == 'A') {
      score =
          ComputeAbsenteeScore(average, e.Get(pending::AbsencesA), static_cast<std::uint8_t>(c));
    } else if (code == 'V') {
      score = OpenLeague().Rules.Get(rules::VacancyScore[c]);
    }
    e.Set(GameAverage[I(g - 1)], average);
    e.Set(GameHandicap[I(g - 1)], handicap);
    e.Set(pending::Pins[I(g - 1)], Wrap16(score));
    if (code == ' ') {
      for (ArrayAt<std::int16_t> run : {RunPinsWithSubs, RunPinsWithHdcp, RunGamesWithSubs})
        Set(e, run, g, Get(e, run, g - 1));
      continue;
    }
    Set(e, RunGamesWithSubs, g, Get(e, RunGamesWithSubs, g - 1) + 1);
    Set(e, RunPinsWithSubs, g, Get(e, RunPinsWithSubs, g - 1) + score);
    Set(e, RunPinsWithHdcp, g, Get(e, RunPinsWithHdcp, g - 1) + score + handicap);
    handicapTotal += handicap;
    pinsWithSubs += score;
  }
  e.Set(PinsWithSubs, Wrap16(pinsWithSubs));
  e.Set(HandicapTotal, Wrap16(handicapTotal));
  e.Set(PinsWithHandicap, Wrap16(pinsWithSubs + handicapTotal));
  for (ArrayAt<std::int16_t> run : kRunning) Set(e, run, 6, Get(e, run, n));
  e.Set(WeeksAfter, static_cast<std::uint8_t>(e.Get(PresenceCount) + (status == 2 ? 1 : 0)));
}

void RefreshBowlerPending(TBowlerRec& b) {
  using namespace bowler;
  b.Set(PendingDiffsSet, std::uint8_t{0});
  for (std::size_t i = 0; i < PendingDiffs.count; ++i) b.Set(PendingDiffs[i], std::int16_t{0});
  b.Set(BowledPendingCount, std::uint8_t{0});
  b.Set(LastPendingIndex, std::int16_t{0});
  const std::int16_t id = b.Get(ID);
  if (id < 1) return;

  // The entry's blocks start from the bowler's totals, in the order of the
  // differences: pins, games, pins with substitutes, games with substitutes, handicap
  // pins.
  const ArrayAt<std::int16_t> runs[] = {pending::RunPins, pending::RunGames,
                                        pending::RunPinsWithSubs, pending::RunGamesWithSubs,
                                        pending::RunPinsWithHdcp};
  const At<std::int32_t> totals[] = {bowler_block::Pins, bowler_block::Games,
                                     bowler_block::PinsWithSubs, bowler_block::GamesWithSubs,
                                     bowler_block::HdcpPins};
  auto& list = OpenLeague().Pending;
  for (std::size_t k = 1; k <= list.size(); ++k) {
    TPendingEntry& e = list[k - 1];
    if (e.Get(pending::BowlerID) != id || e.Get(pending::TargetWeek) == 0) continue;
    b.Set(LastPendingIndex, static_cast<std::int16_t>(k));
    e.Set(pending::AbsencesA, b.Get(AbsencesA));
    e.Set(pending::AbsencesB, b.Get(AbsencesB));
    std::int16_t base[5];
    for (std::size_t i = 0; i < 5; ++i) {
      base[i] = Wrap16(BaseTotal(b, totals[i]));
      e.Set(runs[i][0], base[i]);
    }
    e.Set(pending::PresenceCount,
          static_cast<std::uint8_t>(b.Get(WeeksBowledAfter) + b.Get(BowledPendingCount)));
    b.Set(PendingDiffsSet, std::uint8_t{1});
    ComputePreBowlEntry(b, static_cast<int>(k), e);
    // Each difference is the entry's final total less the bowler's; the handicap pins
    // too, so that they count the entry's games as the pins do.
    for (std::size_t i = 0; i < 5; ++i) b.Set(PendingDiffs[i], Wrap16(e.Get(runs[i][6]) - base[i]));
    const std::uint8_t kind = e.Get(pending::EntryKind);
    if (kind == 2) {
      b.Set(BowledPendingCount, static_cast<std::uint8_t>(b.Get(BowledPendingCount) + 1));
      e.Set(pending::AbsencesA, std::uint8_t{0});
    } else if (kind == 1) {
      e.Set(pending::AbsencesA, static_cast<std::uint8_t>(e.Get(pending::AbsencesA) + 1));
      e.Set(pending::AbsencesB, static_cast<std::uint8_t>(e.Get(pending::AbsencesB) + 1));
    }
  }
}

void RefreshPreBowlBowlers() {
  auto& list = OpenLeague().Pending;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::int16_t id = list[k].Get(pending::BowlerID);
    if (id > 0) ReadBowler(2, 13, id);
  }
}

}  // namespace nrx
