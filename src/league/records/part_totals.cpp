#include "league/records/part_totals.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

#include "league/lifecycle/open_league.h"
#include "league/records/rule_flags.h"
#include "league/records/split_parts.h"

namespace nrx {

namespace {

constexpr std::int16_t kEmptyDifference = -32000;
constexpr std::int32_t kNoOverride = 32765;
constexpr std::size_t kFirstTriple = 63;
constexpr std::size_t kSecondTriple = 69;
constexpr int kLastPart = 8;

// The block's byte offsets, shared by both kinds of record.
constexpr std::size_t kPoints[] = {0, 4, 8};
constexpr std::size_t kTotals[] = {42, 46, 50, 54, 58};
constexpr std::size_t kWonLost[] = {14, 16, 18, 20};
constexpr std::size_t kHighs[] = {22, 24, 26, 28, 30, 32, 34, 36};

// Fields of a block given by its first byte in the record.
template <class Rec>
struct BlockRef {
  Rec& rec;
  std::size_t base;

  template <class T>
  T Get(std::size_t off) const {
    return rec.Get(At<T>{base + off});
  }
  template <class T>
  void Set(std::size_t off, T v) {
    rec.Set(At<T>{base + off}, v);
  }
  TScoreTriple Triple(std::size_t off) const {
    return {Get<std::int16_t>(off), Get<std::int16_t>(off + 2), Get<std::int16_t>(off + 4)};
  }
  void SetTriple(std::size_t off, const TScoreTriple& t) {
    Set(off, t.Score);
    Set(off + 2, t.Average);
    Set(off + 4, t.Difference);
  }
};

// Stored counts wrap at their width, as they always have: the sum is taken unsigned in
// that width, where wrapping is defined, whatever a damaged file holds.
template <class T, class Rec>
void AddAt(BlockRef<Rec> into, BlockRef<Rec> from, std::size_t off) {
  using U = std::make_unsigned_t<T>;
  const auto sum = static_cast<U>(static_cast<U>(into.template Get<T>(off)) +
                                  static_cast<U>(from.template Get<T>(off)));
  into.Set(off, static_cast<T>(sum));
}

template <class T, class Rec>
void CopyAt(BlockRef<Rec> into, BlockRef<Rec> from, std::size_t off) {
  into.Set(off, from.template Get<T>(off));
}

template <class Rec>
void MaxAt(BlockRef<Rec> into, BlockRef<Rec> from, std::size_t off) {
  into.Set(off,
           std::max(into.template Get<std::int16_t>(off), from.template Get<std::int16_t>(off)));
}

template <class Rec>
void MergeTriples(BlockRef<Rec> into, BlockRef<Rec> from) {
  for (std::size_t off : {kFirstTriple, kSecondTriple}) {
    TScoreTriple a = into.Triple(off);
    TScoreTriple b = from.Triple(off);
    KeepHigherScore(a, b);
    into.SetTriple(off, a);
    from.SetTriple(off, b);
  }
}

BlockRef<TBowlerRec> BowlerBlock(TBowlerRec& b, std::size_t k) {
  return {b, bowler::Block(k).off};
}

BlockRef<TTeamRec> TeamBlock(TTeamRec& t, int k) {
  return {t, team::Block(k).off};
}

void CopyTeamBlock(TTeamRec& t, int into, int from) {
  t.Set(team::Block(into), t.Get(team::Block(from)));
}

// A part number from the rules record, kept to the part blocks.
int PartBlock(int part) {
  return std::clamp(part, 1, kLastPart);
}

// A block selector of the rules record: 10 or 11 as derived, the season otherwise.
int SelectedBlock(std::int32_t index) {
  return index >= 0 && index <= 13 ? static_cast<int>(index) : teamblock::Season;
}

void Fill(std::span<std::uint8_t> bytes, std::uint8_t value) {
  std::fill(bytes.begin(), bytes.end(), value);
}

}  // namespace

void KeepHigherScore(TScoreTriple& a, TScoreTriple& b) {
  for (TScoreTriple* t : {&a, &b}) {
    t->Difference = t->Score > 0 && t->Average > 0
                        ? static_cast<std::int16_t>(t->Score - t->Average)
                        : kEmptyDifference;
  }
  if (b.Difference > a.Difference) a = b;
}

void AddBowlerPartTotals(TBowlerRec& b, std::size_t into, std::size_t from) {
  auto to = BowlerBlock(b, into);
  auto add = BowlerBlock(b, from);
  MergeTriples(to, add);
  for (std::size_t off : kPoints) AddAt<std::int32_t>(to, add, off);
  for (std::size_t off : kTotals) AddAt<std::int32_t>(to, add, off);
  for (std::size_t off : kWonLost) AddAt<std::int16_t>(to, add, off);
  for (std::size_t off = 75; off <= 80; ++off) AddAt<std::uint8_t>(to, add, off);
  for (std::size_t off : kHighs) MaxAt(to, add, off);
  for (std::size_t off : {81, 83, 85, 87}) MaxAt(to, add, off);
}

void AddPartTotals(TTeamRec& t, int into, int from) {
  auto to = TeamBlock(t, into);
  auto add = TeamBlock(t, from);
  MergeTriples(to, add);
  for (std::size_t off : kPoints) AddAt<std::int32_t>(to, add, off);
  for (std::size_t off : kTotals) AddAt<std::int32_t>(to, add, off);
  for (std::size_t off : kWonLost) AddAt<std::int16_t>(to, add, off);
  for (std::size_t off : {77, 79}) AddAt<std::int16_t>(to, add, off);
  for (std::size_t off : kHighs) MaxAt(to, add, off);
}

void ClearTeamPartBlock(TTeamRec& t, int k) {
  Fill(t.Mutable(team::Block(k)), 0);
  auto block = TeamBlock(t, k);
  block.SetTriple(kFirstTriple, TScoreTriple{});
  block.SetTriple(kSecondTriple, TScoreTriple{});
}

void SumTeamPartTotals(TTeamRec& t, int part) {
  const TLeagueRules& r = OpenLeague().Rules;
  const int p = PartBlock(part);
  const int h = SelectedBlock(r.Get(rules::HighsBlockIndex));
  const int q = SelectedBlock(r.Get(rules::PointsBlockIndex));
  const int pins = SelectedBlock(r.Get(rules::PinsBlockIndex));

  CopyTeamBlock(t, teamblock::PartToDate, teamblock::Week);
  AddPartTotals(t, teamblock::PartToDate, p);
  t.Set(team::InBlock(teamblock::Report, teamblock::Division), t.Get(team::Division));
  CopyTeamBlock(t, teamblock::Season, teamblock::PartToDate);
  for (int k = 1; k < p; ++k) AddPartTotals(t, teamblock::Season, k);
  CopyTeamBlock(t, teamblock::Report, teamblock::Season);

  auto report = TeamBlock(t, teamblock::Report);
  auto highs = TeamBlock(t, h);
  CopyAt<std::int16_t>(report, highs, 22);
  CopyAt<std::int16_t>(report, highs, 24);
  if (r.Get(rules::CurrentWeek) < static_cast<std::int8_t>(r.Get(rules::TeamHdcpWeeks))) {
    for (int k : {teamblock::PartToDate, teamblock::Season, teamblock::Report}) {
      TeamBlock(t, k).Set(26, std::int16_t{0});
      TeamBlock(t, k).Set(28, std::int16_t{0});
    }
  } else {
    const bool zeroHdcp = RuleOn(r, rules::TeamZeroHdcp);
    for (std::size_t off : {26, 28}) {
      std::int16_t v = highs.Get<std::int16_t>(off);
      if (zeroHdcp) v = std::max(v, highs.Get<std::int16_t>(off - 4));
      report.Set(off, v);
    }
  }

  auto points = TeamBlock(t, q);
  for (std::size_t off : kPoints) CopyAt<std::int32_t>(report, points, off);
  for (std::size_t off : kWonLost) CopyAt<std::int16_t>(report, points, off);
  for (std::size_t off : {62, 12, 13}) CopyAt<std::uint8_t>(report, points, off);
  auto totals = TeamBlock(t, pins);
  for (std::size_t off : kTotals) CopyAt<std::int32_t>(report, totals, off);
}

void StoreTeamPartTotals(TTeamRec& t, int part) {
  const int p = PartBlock(part);
  SumTeamPartTotals(t, p);
  CopyTeamBlock(t, teamblock::Carried, teamblock::Report);
  CopyTeamBlock(t, p, teamblock::PartToDate);
  ClearTeamPartBlock(t, teamblock::Week);
  for (int pos = 1; pos <= kRosterSlots; ++pos) {
    const std::int16_t id = t.Get(team::NextLineupID[pos]);
    const char letter = t.Get(team::NextLineupLetter[pos]);
    t.Set(team::RosterID[pos], id);
    t.Set(team::RosterLetter[pos], letter);
    for (int k = 1; k <= 2; ++k) {
      t.Set(team::LineupID(k)[pos], id);
      t.Set(team::LineupLetter(k)[pos], letter);
    }
    t.Set(team::PrebowlEntry[pos], std::uint8_t{0});
    t.Set(team::LoanedOut[pos], std::int16_t{0});
  }
  for (int k = p + 1; k <= kLastPart; ++k) CopyTeamBlock(t, k, teamblock::Week);
  ClearTeamWeek(t, true);
}

void ResetTeamPartTotals(TTeamRec& t, bool resetLows) {
  for (int k = 0; k < 14; ++k) ClearTeamPartBlock(t, k);
  ClearTeamWeek(t, resetLows);
}

void ClearTeamWeek(TTeamRec& t, bool resetLows) {
  using namespace team;
  Fill(t.Mutable(ScoreTable), 0);
  Fill(t.Mutable(CodeTable), ' ');
  for (int g = 1; g <= 7; ++g) {
    for (const NumberedAt<std::int16_t>& row :
         {AverageSum, BowledPins, SubstitutePins, ScratchScore, RegularsBowled, SubstitutesCounted,
          OthersBowled, HdcpBeforePair})
      t.Set(row[g], std::int16_t{0});
    t.Set(GameFlags[g], std::uint8_t{0});
  }
  t.Set(GameFlags[0], std::uint8_t{0});
  for (int g = 1; g <= 8; ++g) {
    for (const NumberedAt<std::int32_t>& row :
         {PointsWon, PointsLost, PointsUnearned, MatchPointsWon, MatchPointsLost,
          MatchPointsUnearned, WeekPointsWonByGame})
      t.Set(row[g], std::int32_t{0});
  }
  t.Set(WeekPointsLost, std::int32_t{0});
  t.Set(WeekPointsUnearned, std::int32_t{0});
  t.Set(AnyNotPrebowl, std::uint8_t{0});
  t.Set(FullLineupEveryGame, std::uint8_t{0});
  t.Set(NextAverage, std::int16_t{0});
  t.Set(NextHandicapSum, std::int16_t{0});
  t.Set(NextTeamHandicap, std::int16_t{0});
  if (resetLows) {
    for (int g = 1; g <= 16; ++g) t.Set(ForcedResult[g], std::uint8_t{0});
    t.Set(OverridePointsWon, kNoOverride);
    t.Set(OverridePointsLost, kNoOverride);
    t.Set(OverridePointsUnearned, kNoOverride);
  }
  t.Set(SeasonPlace, std::uint8_t{0});
  t.Set(ProBowlerID, std::int16_t{0});
  t.Set(ProHdcpSeries, std::int16_t{0});
  t.Set(WeekByte40, std::uint8_t{0});
}

int SplitPartOfWeek(TLeagueRules& r, int week) {
  const std::uint8_t current = r.Get(rules::CurrentSplitPart);
  RefreshSplitPart(r);
  r.Set(rules::CurrentSplitPart, current);
  const int parts = std::min<int>(r.Get(rules::SplitParts), kLastPart);
  for (int p = parts; p >= 1; --p)
    if (r.Get(rules::SplitStartWeeks[static_cast<std::size_t>(p - 1)]) <= week) return p;
  return 1;
}

void SpreadSplitParts(TLeagueRules& r) {
  const int weeks = r.Get(rules::NumWeeks);
  if (weeks <= 0) return;
  for (std::size_t i = 0; i < rules::SplitStartWeeks.count; ++i)
    r.Set(rules::SplitStartWeeks[i], std::uint8_t{1});
  int parts = std::min<int>(r.Get(rules::SplitParts), kLastPart);
  if (parts > weeks) parts = weeks / 2;
  if (parts < 2) {
    r.Set(rules::SplitParts, std::uint8_t{1});
    return;
  }
  r.Set(rules::SplitParts, static_cast<std::uint8_t>(parts));
  const int step = weeks / parts;
  for (int p = 2; p <= parts; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    r.Set(rules::SplitStartWeeks[i],
          static_cast<std::uint8_t>(r.Get(rules::SplitStartWeeks[i - 1]) + step));
  }
}

}  // namespace nrx
