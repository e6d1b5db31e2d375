#include "compute/bowler_week.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "compute/bowler_parts.h"
#include "compute/game_word.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/records/rule_flags.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr std::int16_t kNoOverride = 32765;
constexpr std::int16_t kNoWeekScore = -32760;
constexpr int kGames = 6;

int SexClassOf(const TBowlerRec& b) {
  const int c = b.Get(bowler::SexClass);
  return c <= 4 ? c : 0;  // the per-class tables hold classes 0..4
}

int GamesPerWeekOf(const TLeagueRules& r) {
  return std::clamp<int>(r.Get(rules::GamesPerWeek), 1, kGames);
}

// What a handicap reads of the rules, for the bowler's class.
struct THdcpRules {
  bool Scratch;  // no handicap at all
  bool FirstNightScratch;
  int CurrentWeek;
  int Percent, Base, NegPercent, Max;
};

THdcpRules LoadHdcpRules(const TLeagueRules& r, int c) {
  using namespace rules;
  const auto cls = static_cast<std::size_t>(c);
  THdcpRules h{};
  h.Scratch = (r.Get(LeagueFlags1) & 0x02) != 0 && (r.Get(LeagueFlags3) & 0x1000) == 0;
  h.FirstNightScratch = RuleOn(r, FirstNightScratch);
  h.CurrentWeek = r.Get(CurrentWeek);
  h.Percent = r.Get(HdcpPercent[cls]);
  h.Base = r.Get(HdcpBase[cls]);
  h.NegPercent = r.Get(HdcpNegPercent[cls]);
  h.Max = r.Get(HdcpMax[cls]);
  return h;
}

bool PrefersAlternate(const TLeagueRules& r) {
  return r.Get(rules::BookOrEntering) != 0;
}

// What one bowler's week reads of the rules, fetched once per bowler.
struct TWeekRules {
  int CurrentWeek, NumWeeks, Games, MaxScore;
  int ProMinimum;
  bool ProLeague;
  THdcpRules Hdcp;
  bool BlendByGame;  // LeagueFlags2 bit 4
  bool SetSeries;    // LeagueFlags2 bit 6
  bool Blend;        // LeagueFlags2 bit 7
  bool Apart300;     // LeagueFlags3 bit 7
  bool Game1ForAll;  // LeagueFlags3 bit 14
  bool NewBowlerZero;
  int Vacancy, Dummy, ClassStart;
  int BookGames, BookWeeks, BookMethod;
  bool DropLimitOn;
  int DropLimitGames, DropLimitPins, MinimumAverage;
  int FirstAverageGames, FirstAverageMode;
  bool UseAbsencesB;
  int HdcpScoresFromGame, EarlyHdcpAverage;
  bool RetroHdcpOn;
  int EstablishGames;
  bool EstablishedIsBook, ZeroHdcpIncluded, PrebowlCountsForHighs;
  std::array<int, 3> GameThresholds, SeriesThresholds;
  bool PreferAlternate;
};

TWeekRules LoadRules(const TLeagueRules& r, int c) {
  using namespace rules;
  const auto cls = static_cast<std::size_t>(c);
  const unsigned flags2 = r.Get(LeagueFlags2);
  const unsigned flags3 = r.Get(LeagueFlags3);
  TWeekRules w{};
  w.CurrentWeek = r.Get(CurrentWeek);
  w.NumWeeks = r.Get(NumWeeks);
  w.Games = GamesPerWeekOf(r);
  w.MaxScore = r.Get(MaxScore);
  w.ProMinimum = r.Get(ProMinimumScore);
  w.ProLeague = RuleOn(r, ProLeague);
  w.Hdcp = LoadHdcpRules(r, c);
  w.BlendByGame = (flags2 & 0x10) != 0;
  w.SetSeries = (flags2 & 0x40) != 0;
  w.Blend = (flags2 & 0x80) != 0;
  w.Apart300 = (flags3 & 0x0080) != 0;
  w.Game1ForAll = (flags3 & 0x4000) != 0;
  w.NewBowlerZero = r.Get(NewBowlerAverage) != 0;
  w.Vacancy = r.Get(VacancyScore[cls]);
  w.Dummy = r.Get(DummyScore[cls]);
  w.ClassStart = r.Get(ClassStartAverage[cls]);
  w.BookGames = r.Get(BookGames);
  w.BookWeeks = static_cast<std::int8_t>(r.Get(BookWeeks));
  w.BookMethod = r.Get(BookMethod);
  w.DropLimitOn = RuleOn(r, AverageDropLimitOn);
  w.DropLimitGames = r.Get(AverageDropLimitGames);
  w.DropLimitPins = r.Get(AverageDropLimitPins);
  w.MinimumAverage = r.Get(MinimumAverage);
  w.FirstAverageGames = r.Get(FirstAverageGames);
  w.FirstAverageMode = r.Get(FirstAverageMode);
  w.UseAbsencesB = r.Get(AbsenceCounterKind) != 0;
  w.HdcpScoresFromGame = r.Get(HdcpScoresFromGame);
  w.EarlyHdcpAverage = r.Get(EarlyHdcpAverage);
  w.RetroHdcpOn = RuleOn(r, RetroHdcpOn);
  w.EstablishGames = r.Get(EstablishGames);
  w.EstablishedIsBook = RuleOn(r, EstablishedIsBook);
  w.ZeroHdcpIncluded = RuleOn(r, ZeroHdcpIncluded);
  w.PrebowlCountsForHighs = r.Get(PrebowlCountsForHighs) != 0;
  for (std::size_t i = 0; i < 3; ++i) {
    w.GameThresholds[i] = r.Get(GameCountThresholds[i]);
    w.SeriesThresholds[i] = r.Get(SeriesCountThresholds[i]);
  }
  w.PreferAlternate = PrefersAlternate(r);
  return w;
}

std::int16_t ToInt16(long v) {
  return static_cast<std::int16_t>(std::clamp<long>(v, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

// Stored int16 sums wrap in 16 bits, as the record has always held them.
std::int16_t Wrap16(int v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

bool IsBowled(char code) {
  return code == 'S' || code == 'X';
}

bool IsPrebowl(const TBowlerRec& b) {
  return b.Get(bowler::IsPrebowlEntry) == 1;
}

// A block-0 total that is negative is damage: its stored low word stands for it.
std::int32_t CarriedTotal(std::int32_t block0) {
  return block0 >= 0 ? block0 : (block0 & 0xFFFF);
}

// The week's part of a running total is its 16-bit distance from entry 0 (a week
// holds at most 6 x 2047 pins), the carried part is block 0's full count.
std::int32_t FullRunning(const TBowlerRec& b, ArrayAt<std::uint16_t> running,
                         At<std::int32_t> blockField, int game) {
  const auto week =
      static_cast<std::int16_t>(b.Get(running[static_cast<std::size_t>(game)]) - b.Get(running[0]));
  return CarriedTotal(b.Get(bowler::InBlock(0, blockField))) + week;
}

// The running totals after game 0..6, as RunningPinsTotal and RunningGamesTotal give
// them, read once for the week rather than at every game.
struct TRunning {
  std::array<std::int32_t, kGames + 1> Pins, Games;
};

TRunning StoredRunning(const TBowlerRec& b) {
  TRunning t{};
  const std::int32_t pins0 = CarriedTotal(b.Get(bowler::InBlock(0, bowler_block::Pins)));
  const std::int32_t games0 = CarriedTotal(b.Get(bowler::InBlock(0, bowler_block::Games)));
  const std::uint16_t runPins0 = b.Get(bowler::RunningPins[0]);
  const std::uint16_t runGames0 = b.Get(bowler::RunningGames[0]);
  for (std::size_t g = 0; g <= kGames; ++g) {
    t.Pins[g] = pins0 + static_cast<std::int16_t>(b.Get(bowler::RunningPins[g]) - runPins0);
    t.Games[g] = games0 + static_cast<std::int16_t>(b.Get(bowler::RunningGames[g]) - runGames0);
  }
  return t;
}

std::int16_t HandicapOf(const THdcpRules& w, const TBowlerRec& b, int average) {
  if (average < 1 && b.Get(bowler::NoAverageYet) == 1) return 0;
  if (w.Scratch) return 0;
  const int d = w.Base - average;
  int h = d < 0 ? w.NegPercent * d / 100 : w.Percent * d / 100;
  if (w.Max > 0 && h > w.Max) h = w.Max;
  if (w.FirstNightScratch && w.CurrentWeek == 1) return 0;
  return ToInt16(h);
}

int EnteringOf(bool preferAlternate, const TBowlerRec& b) {
  const int alternate = b.Get(bowler::EffectiveAlternateAverage);
  if (preferAlternate && alternate != 0) return alternate;
  return b.Get(bowler::EffectiveBookAverage);
}

// The drop limit keeps an average from falling too far below the entering average
// while the bowler has fewer than the limit's games.
int DropLimited(const TWeekRules& w, int average, int gamesBefore, int entering) {
  if (!w.DropLimitOn || average <= 0) return average;
  if (!(gamesBefore < w.DropLimitGames || w.DropLimitGames == 0)) return average;
  if (entering > 0 && entering - w.DropLimitPins > average) average = entering - w.DropLimitPins;
  return std::max(average, w.MinimumAverage);
}

std::int16_t GameAverageOf(TBowlerRec& b, const TWeekRules& w, const TRunning& run, int g) {
  using namespace bowler;
  if (IsPrebowl(b)) return b.Get(PrebowlEntryAverage[static_cast<std::size_t>(g)]);

  int mask = b.Get(EnteringAverageMask) & ~(1 << g);
  b.Set(NoAverageYet, std::uint8_t{1});
  b.Set(EnteringAverageMask, static_cast<std::uint8_t>(mask));
  if (w.Game1ForAll) g = 1;
  const auto gi = static_cast<std::size_t>(g);
  if (b.Get(ID) < 1) return 0;
  if (BowlerFirstNameIs(b, "VACANT")) return ToInt16(w.Vacancy);

  const std::int16_t fixed = b.Get(AverageOverride[gi]);
  if (fixed >= 1 && fixed <= 32764 && fixed < w.MaxScore) return fixed;
  b.Set(AverageOverride[gi], kNoOverride);

  const std::int32_t r0 = run.Pins[0], g0 = run.Games[0];
  const std::int32_t rg = run.Pins[gi], gg = run.Games[gi];
  const std::int32_t rp = run.Pins[gi - 1], gp = run.Games[gi - 1];

  if (gg == 21)
    b.Set(Average21, ToInt16(rg / gg));
  else if (gg < 21)
    b.Set(Average21, std::int16_t{0});

  bool noAverage = true;
  int a = 0;
  if (g0 > 0) {
    a = r0 / g0;
    noAverage = false;
  } else if (gg > 0) {
    const auto n = static_cast<std::size_t>(w.Games);
    a = run.Pins[n] / std::max(1, run.Games[n]);
    noAverage = false;
  } else if (!w.NewBowlerZero) {
    a = w.Vacancy;
  }

  const int e = EnteringOf(w.PreferAlternate, b);
  const auto useEntering = [&] {
    a = e;
    mask |= (1 << g) | 1;
  };
  // Where the bowler reaches the mark this week, the average at the mark is kept.
  const auto fixAtMark = [&](std::int32_t mark) {
    if (gg == mark) {
      b.Set(BookGamesAverage, ToInt16(rg / gg));
      noAverage = false;
    }
    if (g0 < mark && mark < gg) a = b.Get(BookGamesAverage);
  };
  if (e > 0 && (w.BookWeeks > 0 || w.BookGames > 0)) {
    if (w.BookGames > 0) {
      const std::int32_t n = w.BookGames;
      if (gp < n) {
        useEntering();
        // 32-bit products: a long book mark times an average passes 16 bits.
        if (w.Blend) a = w.BlendByGame ? ((n - gp) * e + rp) / n : (n * e + r0) / (n + g0);
      }
      fixAtMark(n);
    } else if (w.BookMethod == 2 ? b.Get(WeeksBowledBefore) < w.BookWeeks
                                 : w.CurrentWeek <= w.BookWeeks) {
      useEntering();
    }
  } else if (w.FirstAverageGames != 0) {
    const std::int32_t m = w.FirstAverageGames;
    const int firstNight = b.Get(FirstNightAverage);
    if (w.FirstAverageMode == 0 && firstNight > 0 && m > gp) a = firstNight;
    if (w.FirstAverageMode == 1 && m > gp) a = w.ClassStart;
    fixAtMark(m);
  }
  if (w.Game1ForAll && mask != 0) mask = 127;
  if (b.Get(Status) == 'V' || b.Get(bowler::GameCode[gi]) == 'V') a = w.Vacancy;
  if (noAverage && a == 0 && !w.NewBowlerZero) a = w.Vacancy;
  a = DropLimited(w, a, gp, e);
  if (a > w.MaxScore) a = w.MaxScore;

  b.Set(NoAverageYet, static_cast<std::uint8_t>(noAverage ? 1 : 0));
  b.Set(EnteringAverageMask, static_cast<std::uint8_t>(mask));
  return ToInt16(a);
}

// A statistics field of block 9, the week being computed.
template <class T>
struct TWeekField {
  TBowlerRec& b;
  At<T> f;
  T Get() const { return b.Get(f); }
  void Set(T v) { b.Set(f, v); }
};

template <class T>
TWeekField<T> Week(TBowlerRec& b, At<T> field) {
  return {b, bowler::InBlock(9, field)};
}

void Add32(TBowlerRec& b, At<std::int32_t> field, int v) {
  Week(b, field).Set(Week(b, field).Get() + v);
}

void Add16(TBowlerRec& b, At<std::int16_t> field, int v) {
  Week(b, field).Set(Wrap16(Week(b, field).Get() + v));
}

void Max16(TBowlerRec& b, At<std::int16_t> field, int v) {
  if (v > Week(b, field).Get()) Week(b, field).Set(ToInt16(v));
}

void Count(TBowlerRec& b, At<std::uint8_t> field) {
  Week(b, field).Set(static_cast<std::uint8_t>(Week(b, field).Get() + 1));
}

// The counter of the highest threshold reached, if any.
void CountThreshold(TBowlerRec& b, ArrayAt<std::uint8_t> counters,
                    const std::array<int, 3>& thresholds, int value) {
  for (std::size_t i = 3; i-- > 0;) {
    if (value >= thresholds[i]) {
      Count(b, counters[i]);
      return;
    }
  }
}

void SetCarriedHdcpHighs(TBowlerRec& b, int game, int series) {
  for (std::size_t k = 0; k < 2; ++k) {
    b.Set(bowler::InBlock(k, bowler_block::HighHdcpGame), ToInt16(game));
    b.Set(bowler::InBlock(k, bowler_block::HdcpSeries), ToInt16(series));
  }
}

// The history slot of this week: a slot beyond the season, or one the table cannot
// hold, is replaced by slot 1.
std::size_t HistoryWord(TBowlerRec& b, const TWeekRules& w) {
  int slot = b.Get(bowler::WeekSlot);
  if (slot > w.NumWeeks) {
    slot = 1;
    b.Set(bowler::WeekSlot, std::uint8_t{1});
  }
  const int words = w.Games + 1;
  if ((slot + 1) * words > static_cast<int>(bowler::GameHistory.count)) slot = 1;
  return static_cast<std::size_t>(slot * words);
}

void AssignDivision(TBowlerRec& b, const TLeagueRules& r, int c) {
  using namespace bowler;
  const int method = r.Get(rules::BowlerDivisionMethod);
  if (method == 0) return;
  int key = 0;
  switch (method) {
    case 2:
    case 6:
      key = b.Get(CurrentGameAverage);
      break;
    case 3:
    case 7:
      key = b.Get(AgeNow);
      break;
    case 4:
    case 8:
      key = b.Get(AgeOnAgeDate);
      break;
    default:
      key = b.Get(EffectiveBookAverage);
  }
  const bool admission = method >= 5;
  const int divisions = std::min<int>(r.Get(rules::NumBowlerDivisions), 16);
  std::uint8_t division = 1;
  for (int k = 1; k <= divisions; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    const int low = r.Get(rules::DivisionRanges[2 * ki]);
    const int high = r.Get(rules::DivisionRanges[2 * ki + 1]);
    if (key < low || key > high) continue;
    if (admission && r.Get(rules::DivisionAdmission[5 * ki + static_cast<std::size_t>(c)]) == 0)
      continue;
    division = static_cast<std::uint8_t>(k);
    break;
  }
  b.Set(Division, division);
}

}  // namespace

bool BowlerFirstNameIs(const TBowlerRec& b, std::string_view word) {
  const auto text = b.Get(BytesAt{bowler::FirstName.off, bowler::FirstName.cap + 1});
  if (text[0] != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char ch = static_cast<char>(text[i + 1]);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch != word[i]) return false;
  }
  return true;
}

std::int32_t RunningPinsTotal(const TBowlerRec& b, int game) {
  return FullRunning(b, bowler::RunningPins, bowler_block::Pins, game);
}

std::int32_t RunningGamesTotal(const TBowlerRec& b, int game) {
  return FullRunning(b, bowler::RunningGames, bowler_block::Games, game);
}

std::int16_t EnteringAverage(const TBowlerRec& b) {
  return ToInt16(EnteringOf(PrefersAlternate(OpenLeague().Rules), b));
}

std::int16_t ComputeBowlerHandicap(const TBowlerRec& b, std::int16_t average) {
  return HandicapOf(LoadHdcpRules(OpenLeague().Rules, SexClassOf(b)), b, average);
}

std::int16_t ComputeAbsenteeScore(std::int16_t average, std::uint8_t absences,
                                  std::uint8_t sexClass) {
  using namespace rules;
  const TLeagueRules& r = OpenLeague().Rules;
  const auto c = static_cast<std::size_t>(sexClass <= 4 ? sexClass : 0);
  const int s = average >= 1 ? average : r.Get(VacancyScore[c]);
  int g = s - r.Get(AbsenteePins[c]) - r.Get(AbsenteePercent[c]) * s / 100;
  if (RuleOn(r, AbsenteeReductionOn)) {
    const int after = r.Get(AbsenteeStepAfter);
    const int steps = std::max(0, absences - after + 1);
    const int mode = r.Get(AbsenteeStepMode);
    if (mode == 0)
      g -= r.Get(AbsenteeStepPins) * steps;
    else if (mode == 1 && absences >= after)
      g = average - r.Get(AbsenteeStepPins);
  }
  return ToInt16(std::max(0, g));
}

std::int16_t ComputeGameAverage(TBowlerRec& b, int game) {
  if (game < 1 || game > kGames) throw std::out_of_range("a game is 1 to 6");
  return GameAverageOf(b, LoadRules(OpenLeague().Rules, SexClassOf(b)), StoredRunning(b), game);
}

std::int16_t ComputeGameAverage(int side, int slot, int game) {
  return ComputeGameAverage(SlotBowler(side, slot), game);
}

void ProcessBowlerWeek(int side, int slot) {
  ProcessBowlerWeek(SlotBowler(side, slot));
}

void ProcessBowlerWeek(TBowlerRec& b) {
  using namespace bowler;
  using namespace bowler_block;
  if (b.Get(ID) < 1) return;
  const TLeagueRules& rules = OpenLeague().Rules;
  const int c = SexClassOf(b);
  const TWeekRules w = LoadRules(rules, c);
  const int n = w.Games;

  // Start from the totals carried into the week.
  b.Set(WeekTeam, std::uint8_t{0});
  b.Set(SetTotals[0], std::int16_t{0});
  b.Set(SetTotals[1], std::int16_t{0});
  for (std::size_t i = 0; i < SetScores.count; ++i) b.Set(SetScores[i], std::int16_t{0});
  const std::int32_t carriedPins = b.Get(InBlock(0, Pins));
  const std::int32_t carriedGames = b.Get(InBlock(0, Games));
  std::array<std::int32_t, kGames + 1> pins{}, games{};
  pins[0] = CarriedTotal(carriedPins);
  games[0] = CarriedTotal(carriedGames);
  b.Set(RunningPins[0], static_cast<std::uint16_t>(pins[0]));
  b.Set(RunningGames[0], static_cast<std::uint16_t>(games[0]));
  b.Set(EnteringWeekAverage, ToInt16(carriedGames > 0 ? carriedPins / carriedGames : 0));
  ClearPartTotals(b, 9, true);
  b.Set(RetroHighs[0], std::int16_t{0});
  b.Set(RetroHighs[1], std::int16_t{0});

  // The history slot and its week marker.
  const std::size_t word = HistoryWord(b, w);
  const TGameWord marker =
      IsPrebowl(b)
          ? PendingWeekMarker(w.CurrentWeek,
                              b.Get(At<std::uint8_t>{PrebowlEntry.off + pending::EntryWeek.off}))
          : WeekMarker(w.CurrentWeek);
  b.Set(GameHistory[word], static_cast<std::int16_t>(marker));

  const bool pro = w.ProLeague && BowlerFirstNameIs(b, "PRO");
  const bool eligible =
      b.Get(LeagueAwardEligible) != 0 && (!IsPrebowl(b) || w.PrebowlCountsForHighs);
  const auto counted = [&](char code, int score) {
    return pro && IsBowled(code) ? std::max(score, w.ProMinimum) : score;
  };

  // First pass: the running totals and the scratch figures of S and X games.
  std::array<char, kGames> codes{};
  for (int g = 1; g <= n; ++g) {
    const auto gi = static_cast<std::size_t>(g);
    const char k = b.Get(bowler::GameCode[gi]);
    const int x = counted(k, b.Get(GameScore[gi]));
    codes[gi - 1] = k;
    if (IsBowled(k)) {
      pins[gi] = pins[gi - 1] + x;
      games[gi] = games[gi - 1] + 1;
      Add32(b, Pins, x);
      Add32(b, Games, 1);
      if (eligible) {
        if (w.Apart300 && x == 300)
          Count(b, Games300Apart);
        else
          Max16(b, HighGame, x);
      }
      Max16(b, HighGameAll, x);
      CountThreshold(b, GameCounters, w.GameThresholds, x);
    } else {
      pins[gi] = pins[gi - 1];
      games[gi] = games[gi - 1];
    }
    b.Set(RunningPins[gi], static_cast<std::uint16_t>(pins[gi]));
    b.Set(RunningGames[gi], static_cast<std::uint16_t>(games[gi]));
    b.Set(GameHistory[word + gi], static_cast<std::int16_t>(MakeGameWord(k, x)));
  }
  b.Set(BowledStatus,
        static_cast<std::uint8_t>(WeekBowledStatus(std::string_view(codes.data(), n))));

  // The games the league does not bowl.
  for (int g = n + 1; g <= kGames; ++g) {
    const auto gi = static_cast<std::size_t>(g);
    b.Set(RunningPins[gi], std::uint16_t{0});
    b.Set(RunningGames[gi], std::uint16_t{0});
    b.Set(GameScore[gi], std::int16_t{0});
    b.Set(bowler::GameCode[gi], ' ');
  }

  // The first-night average.
  if (games[0] == 0) b.Set(FirstNightAverage, std::int16_t{0});
  if (b.Get(FirstNightAverage) == 0 && games[n] > 0)
    b.Set(FirstNightAverage, ToInt16(pins[n] / games[n]));

  // Second pass: averages, handicaps, substitute scores and the highs.
  const TRunning run = StoredRunning(b);
  const int entering = EnteringOf(w.PreferAlternate, b);
  int eligibleInSet = 0;
  bool saved = false;
  int savedSeries = 0, savedHdcpSeries = 0;
  int retroHdcp = 0;
  int set = 0, place = 0;
  for (int g = 1; g <= n; ++g) {
    const auto gi = static_cast<std::size_t>(g);
    const char k = b.Get(bowler::GameCode[gi]);
    int x = counted(k, b.Get(GameScore[gi]));
    int average = GameAverageOf(b, w, run, g);
    if (k == 'Y') average = x;
    int hdcp = HandicapOf(w.Hdcp, b, average);

    std::int16_t established = b.Get(EstablishedAverage);
    if (games[gi] < w.EstablishGames) {
      established = 0;
    } else if (games[gi] == w.EstablishGames || established == 0) {
      established = ToInt16(games[gi] > 0 ? pins[gi] / games[gi] : 0);
      if (w.EstablishGames == 0 && g < n) established = 0;
    }
    b.Set(EstablishedAverage, established);

    Add16(b, WeekAverageSum, average);
    Add16(b, WeekScoreSum, x);
    if (const std::int16_t o = b.Get(HandicapOverride[gi]); o != kNoOverride) hdcp = o;

    switch (k) {
      case 'D':
        x = w.Dummy;
        hdcp = 0;
        b.Set(GameScore[gi], ToInt16(x));
        break;
      case 'V':
        x = w.Vacancy;
        b.Set(GameScore[gi], ToInt16(x));
        break;
      case 'A':
        x = ComputeAbsenteeScore(ToInt16(average), b.Get(w.UseAbsencesB ? AbsencesB : AbsencesA),
                                 static_cast<std::uint8_t>(c));
        b.Set(GameScore[gi], ToInt16(x));
        break;
      default:
        break;
    }
    const TScoreCodeRules codeRules = RulesOfCode(k);
    if (codeRules.IsSubstitute) {
      Add32(b, PinsWithSubs, x);
      Add32(b, GamesWithSubs, 1);
    }

    if (IsBowled(k)) {
      int hs = 0;
      Add16(b, ScratchSeriesAll, x);
      Add16(b, HdcpSeriesAll, x + hdcp);
      if (eligible) {
        if (w.SetSeries && ++eligibleInSet > 3) {
          if (!saved) {
            saved = true;
            savedSeries = Week(b, ScratchSeries).Get();
            savedHdcpSeries = Week(b, HdcpSeries).Get();
          }
          Week(b, ScratchSeries).Set(0);
          Week(b, HdcpSeries).Set(0);
          eligibleInSet = 1;
        }
        Add16(b, ScratchSeries, x);
        if (games[gi] >= w.HdcpScoresFromGame) {
          hs = x + hdcp;
        } else if (w.EarlyHdcpAverage > 0) {
          const int alternate = b.Get(EffectiveAlternateAverage);
          const int early =
              w.EarlyHdcpAverage == 1 || alternate == 0 ? b.Get(EffectiveBookAverage) : alternate;
          if (early > 0) hs = x + HandicapOf(w.Hdcp, b, early);
        }
        Add16(b, HdcpSeries, hs);
        if (w.ZeroHdcpIncluded || hs != x) Max16(b, HighHdcpGame, hs);
        if (hs == 0) SetCarriedHdcpHighs(b, 0, 0);
      }
      if (w.HdcpScoresFromGame > 1 && games[gi] == w.HdcpScoresFromGame - 1) {
        int before = pins[gi] / games[gi];
        b.Set(AverageBeforeHdcpGame, ToInt16(before));
        before = DropLimited(w, before, games[gi - 1], entering);
        if (w.RetroHdcpOn) {
          retroHdcp = HandicapOf(w.Hdcp, b, before);
          const int game = std::max<int>(b.Get(InBlock(0, HighGame)), Week(b, HighGame).Get());
          const int series =
              std::max<int>(b.Get(InBlock(0, ScratchSeries)), Week(b, ScratchSeries).Get());
          b.Set(RetroHighs[0], Wrap16(game + retroHdcp));
          b.Set(RetroHighs[1], Wrap16(series + n * retroHdcp));
          SetCarriedHdcpHighs(b, b.Get(RetroHighs[0]), b.Get(RetroHighs[1]));
        }
      }
      if (x - average > Week(b, OverAverageDiff).Get()) {
        Week(b, OverAverageDiff).Set(Wrap16(x - average));
        Week(b, OverAverageScore).Set(ToInt16(x));
        Week(b, OverAverageAverage).Set(ToInt16(average));
      }
      if (set < 2) {
        const auto si = static_cast<std::size_t>(set);
        b.Set(SetTotals[si], Wrap16(b.Get(SetTotals[si]) + x));
        b.Set(SetScores[3 * si + static_cast<std::size_t>(place)], ToInt16(x));
        if (++place == 3) {
          place = 0;
          ++set;
        }
      }
    }
    if (codeRules.AddsHandicap) Add32(b, HdcpPins, hdcp);
    b.Set(GameAverage[gi], ToInt16(average));
    b.Set(GameHandicap[gi], ToInt16(hdcp));
  }

  // The week's totals, counters and the part totals.
  Week(b, ScratchSeries).Set(ToInt16(std::max<int>(Week(b, ScratchSeries).Get(), savedSeries)));
  Max16(b, ScratchSeriesAll, Week(b, ScratchSeries).Get());
  Week(b, HdcpSeries).Set(ToInt16(std::max<int>(Week(b, HdcpSeries).Get(), savedHdcpSeries)));
  if (retroHdcp != 0) {
    Week(b, HighHdcpGame).Set(Wrap16(Week(b, HighGame).Get() + retroHdcp));
    Week(b, HdcpSeries)
        .Set(Wrap16(Week(b, ScratchSeries).Get() + (games[n] - games[0]) * retroHdcp));
  }
  b.Set(GameAverage[0], b.Get(GameAverage[1]));
  b.Set(GameHandicap[0], b.Get(GameHandicap[1]));
  if (!w.ZeroHdcpIncluded && Week(b, HdcpSeries).Get() == Week(b, ScratchSeries).Get())
    Week(b, HdcpSeries).Set(0);
  const int scoreSum = Week(b, WeekScoreSum).Get();
  Week(b, WeekOverAverage)
      .Set(scoreSum > 0 ? Wrap16(scoreSum - Week(b, WeekAverageSum).Get()) : kNoWeekScore);
  Add32(b, PinsWithSubs, Week(b, Pins).Get());
  Add32(b, HdcpPins, Week(b, PinsWithSubs).Get());
  Add32(b, GamesWithSubs, Week(b, Games).Get());
  CountThreshold(b, SeriesCounters, w.SeriesThresholds, Week(b, Pins).Get());
  b.Set(CurrentGameAverage, b.Get(GameAverage[1]));
  if (b.Get(EffectiveBookAverage) > 0 && w.EstablishedIsBook)
    b.Set(EstablishedAverage, b.Get(EffectiveBookAverage));

  ComputeBowlerPartStats(b, rules.Get(rules::CurrentSplitPart), false);

  if (const std::uint8_t home = b.Get(HomeTeam); home > 0)
    b.Set(WeekTeam, home);
  else if (b.Get(Status) != 'T')
    b.Set(WeekTeam, b.Get(TeamNumber));
  AssignDivision(b, rules, c);
}

}  // namespace nrx
