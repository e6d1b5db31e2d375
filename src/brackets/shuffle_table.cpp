#include "brackets/shuffle_table.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <random>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

using namespace bracket_state;

constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max();
constexpr int kMaxLevels = 99;
constexpr std::array<int, 11> kStrides{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29};

struct TBracketRandom {
  std::mt19937 Engine;
  std::function<std::uint32_t()> Seed;
};

TBracketRandom& Random() {
  static TBracketRandom r;
  return r;
}

void ZeroRange(TBracketStateHeader& h, std::size_t from, std::size_t to) {
  std::fill(h.bytes.begin() + static_cast<std::ptrdiff_t>(from),
            h.bytes.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
}

}  // namespace

void SetBracketSeedSource(std::function<std::uint32_t()> source) {
  Random().Seed = std::move(source);
  ReseedBracketRandom();
}

void ReseedBracketRandom() {
  TBracketRandom& r = Random();
  r.Engine.seed(r.Seed ? r.Seed()
                       : static_cast<std::uint32_t>(
                             std::chrono::steady_clock::now().time_since_epoch().count()));
}

int BracketRandom(int n) {
  if (n < 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Random().Engine);
}

int RandomStride(int n) {
  for (int i = 0; i < 100; ++i) {
    const int step = kStrides[static_cast<std::size_t>(BracketRandom(11))];
    if (step < n && n % step != 0) return step;
  }
  return 1;
}

int BuildShuffleTable(bool noByes, int fill, int week, TBracketState& state, int set) {
  if (fill < 0 || fill > kMaxFillBrackets || set < 1 || set > kBracketDefinitions) return -1;
  TBracketStateHeader& h = state.Header;
  const TBracketDef& def = Brackets().Block.Def(set);
  const TRegistrationList& reg = Brackets().Registrations;

  // 1. The state as a fresh table of this set.
  h.Set(Definition, def.bytes);
  h.Set(bracket_def::StateMarker, std::uint8_t{1});
  h.Set(Week, static_cast<std::uint8_t>(week));
  h.Set(SetNumber, static_cast<std::uint8_t>(set));
  ZeroRange(h, 515, 519);
  h.Set(BytesAt{520, 1}, std::array<std::uint8_t, 1>{});
  h.Set(FillBrackets, 0);
  h.Set(MaxBrackets, std::int32_t{def.Get(bracket_def::MaxBrackets)});
  // Readers take a field size of 0 as 1; a bracket never holds more than 64.
  const auto size = [&](std::size_t k) {
    return std::clamp<int>(def.Get(bracket_def::FieldSize[k]), 1, kBracketSlots);
  };
  const int bracketSize = size(0);
  h.Set(BracketSize, bracketSize);
  const int groupSize = std::max(1, bracketSize / size(1));
  h.Set(GroupSize, groupSize);
  h.Set(GroupsPerBracket, bracketSize / groupSize);
  const int game2Group = std::max(1, size(1) / size(2));
  h.Set(Game2GroupSize, game2Group);
  h.Set(Game2Span, game2Group * groupSize);
  h.Set(Tries, 100);
  ZeroRange(h, 560, 618);
  h.Set(Rating, kNone);
  h.Set(Game1Conflicts, kNone);
  h.Set(Game2Conflicts, kNone);
  h.Set(MostRepeats, std::uint8_t{255});
  h.Set(MostPairMeetings, std::uint8_t{255});
  h.Set(MostRepeatsEntries, std::uint8_t{0});
  h.Set(MostPairMeetingsEntries, std::uint8_t{0});
  state.Brackets.fill(TBracketSlots{});
  state.FilledSlots.fill(0);
  state.SlotUse.fill(0);
  ReseedBracketRandom();
  h.Set(Step, BracketRandom(2));
  h.Set(Cursor, std::uint16_t{0});
  h.Set(ShuffledAt, Now());
  ZeroRange(h, 649, 666);
  ZeroRange(h, 666, 6140);  // refunds, entrants, open slots, totals
  h.Set(Marker, std::array<std::uint8_t, 4>{'X', 'X', 'X', 'X'});
  state.Entered.fill(0);
  state.ToPlace.fill(0);
  state.Order.fill(0);

  // 2, 3. The entrants, sorted by entries (most first), equal counts in random order.
  h.Set(NoByes, static_cast<std::uint8_t>(noByes ? 1 : 0));
  h.Set(FillBrackets, fill);
  const int registered = std::min<int>(reg.RegCount, kMaxStateEntrants);
  int mostEntries = 0, levels = 0, entrants = 0;
  h.Set(RegisteredCount, static_cast<std::int16_t>(registered));
  for (int k = 1; k <= registered; ++k) {
    const auto n = static_cast<std::size_t>(k);
    const int count = std::min<int>(reg.RegEntries[n], kMaxLevels);
    h.Set(EntrantId[n], reg.RegIds[n]);
    h.Set(EntrantEntries[n], static_cast<std::uint8_t>(count));
    mostEntries = std::max(mostEntries, count);
    levels = std::min(std::max(mostEntries, fill), kMaxLevels);
    auto p = static_cast<std::size_t>(++entrants);
    state.Entered[p] = static_cast<std::uint8_t>(count);
    state.Order[p] = static_cast<std::uint16_t>(k);
    while (p > 1 && state.Entered[p - 1] < state.Entered[p]) {
      std::swap(state.Entered[p - 1], state.Entered[p]);
      std::swap(state.Order[p - 1], state.Order[p]);
      --p;
    }
    while (p > 1 && state.Entered[p - 1] == state.Entered[p] && BracketRandom(3) < 2) {
      std::swap(state.Order[p - 1], state.Order[p]);
      --p;
    }
  }
  h.Set(MostEntries, mostEntries);
  h.Set(Levels, levels);
  h.Set(EntrantCount, entrants);

  // 4, 5. Every entrant's first entry, then the levels of further entries.
  int total = 0;
  std::array<int, kMaxLevels + 1> histogram{}, levelCounts{};
  for (int k = 1; k <= entrants; ++k) {
    const auto n = static_cast<std::size_t>(k);
    total += state.Entered[n];
    state.ToPlace[n] = fill > 0 ? static_cast<std::uint8_t>(std::min<int>(state.Entered[n], fill))
                                : state.Entered[n];
    for (int j = 0; j < state.ToPlace[n]; ++j) ++histogram[static_cast<std::size_t>(j)];
  }
  h.Set(EntriesTotal, total);
  int processed = entrants;
  int full = processed / bracketSize, remainder = processed % bracketSize;
  int brackets = full;
  levelCounts[0] = histogram[0];

  // 6. An entrant's i-th entry is taken only with i - 1 full brackets (or fewer brackets
  // than the fill count), and never past the brackets a state holds.
  for (int i = 2; i <= levels; ++i) {
    if (full < i - 1 && (brackets >= fill || fill < i)) break;
    const int e = histogram[static_cast<std::size_t>(i - 1)];
    const int next = processed + e;
    if (next / bracketSize + (next % bracketSize > 0 ? 1 : 0) > kMaxBrackets) break;
    levelCounts[static_cast<std::size_t>(i - 1)] = e;
    levelCounts[static_cast<std::size_t>(i - 2)] -= e;
    processed = next;
    full = processed / bracketSize;
    remainder = processed % bracketSize;
    brackets = full + (remainder > 0 ? 1 : 0);
  }

  // 7, 8. Without byes (or over the fill count) the last bracket's entries are trimmed.
  brackets = full + (remainder > 0 ? 1 : 0);
  h.Set(LastBracketFill, static_cast<std::uint16_t>(remainder));
  h.Set(NeededToFill, static_cast<std::uint16_t>(bracketSize - remainder));
  if ((remainder > 0 && noByes && fill == 0) || (fill > 0 && fill < brackets)) {
    for (int level = std::max(levels, 1) - 1; level >= 0; --level) {
      if (fill > 0 && fill < full) {
        full = fill;
        remainder = processed - fill * bracketSize;
      }
      if (remainder <= 0) break;
      const auto l = static_cast<std::size_t>(level);
      const int moved = std::min(remainder, levelCounts[l]);
      levelCounts[l] -= moved;
      if (level > 0) levelCounts[l - 1] += moved;
      processed -= moved;
      full = processed / bracketSize;
      remainder = processed % bracketSize;
    }
  }

  // 9. Entries to place by level, in sorted order.
  std::size_t k = 1;
  for (int level = std::max(levels, 1); level >= 1; --level)
    for (int c = 0; c < levelCounts[static_cast<std::size_t>(level - 1)] && k <= 1000; ++c)
      state.ToPlace[k++] = static_cast<std::uint8_t>(level);
  for (; k <= static_cast<std::size_t>(entrants); ++k) state.ToPlace[k] = 0;

  // 10, 11. Brackets, byes and what is owed back.
  int byes = 0;
  brackets = full;
  if (remainder > 0) {
    ++brackets;
    byes = bracketSize - remainder;
  }
  if (fill > 0) {
    brackets = fill;
    byes = fill * bracketSize - processed;
  }
  h.Set(FullBrackets, full);
  h.Set(Remainder, remainder);
  h.Set(BracketCount, static_cast<std::uint16_t>(brackets));
  h.Set(Byes, byes);
  h.Set(EntriesProcessed, processed);
  h.Set(RefundsDue, total - processed);
  h.Set(MinBracketsNeeded, std::max(mostEntries, (total + bracketSize - 1) / bracketSize));
  h.Set(OpenPositions, std::int32_t{def.Get(bracket_def::MaxBrackets)} * bracketSize - total);

  // 12. The refunds, at most 64.
  std::size_t refunds = 0;
  for (std::size_t e = 1; e <= static_cast<std::size_t>(entrants) && refunds < 64; ++e) {
    if (state.ToPlace[e] == state.Entered[e]) continue;
    const std::int32_t id = h.Get(EntrantId[state.Order[e]]);
    h.Set(RefundEntrant[refunds], static_cast<std::uint16_t>(id & 0xFFFF));
    h.Set(RefundEntries[refunds], static_cast<std::uint8_t>(state.Entered[e] - state.ToPlace[e]));
    ++refunds;
  }
  return 0;
}

int ReadBracket(int week, int set) {
  if (set < 1 || set > kBracketDefinitions) return -1;
  TBracketsState& st = Brackets();
  TBracketState& s = st.Process;
  const std::filesystem::path& stem = OpenLeague().Files.Stem;
  BuildRegistrationList(set, week);
  // The no-byes and fill choices carry over from the last use of the state.
  const int fill = std::clamp<int>(s.Header.Get(FillBrackets), 0, kMaxFillBrackets);
  BuildShuffleTable(s.Header.Get(NoByes) != 0, fill, week, s, set);
  if (IsSetShuffled(week, set)) {
    if (LoadWeekBracketFile(s, week, set, stem) == 0) return 0;
    ShowInfo("Bracket definition file is missing or damaged. Bracket will be reset\r\n" +
             WeekBracketFileName(stem, week, set).string());
    SetShuffledFlag(week, set, false);
    SetEntriesChangedFlag(week, set, false);
  }
  // A bracket file that could not be read says nothing of the week files: none is
  // written over on its word.
  if (st.FileRefused) return 0;
  return SaveWeekBracketFile(s, stem);
}

}  // namespace nrx
