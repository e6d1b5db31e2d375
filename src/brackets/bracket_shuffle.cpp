#include "brackets/bracket_shuffle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

using namespace bracket_state;

constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max();
// Penalty and rating arithmetic stops here rather than leaving the 32-bit range.
constexpr std::int64_t kPenaltyCap = std::int64_t{kNone} - 15;
constexpr std::int32_t kDiscarded = 9999999;
constexpr std::size_t kMaxCandidates = 16;

std::int32_t Capped(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, kPenaltyCap));
}

std::uint8_t Cap255(int v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The shape of a state's brackets, every count bounded by what a state holds whatever
// its header says.
struct TGeometry {
  int Size = 1;        // slots per bracket
  int Group = 1;       // slots of a first-game group
  int Groups = 1;      // groups per bracket (the last one may be short)
  int Span = 1;        // slots of a second-game block: whole groups
  int Count = 0;       // brackets
  int Entrants = 0;    // sorted entrants
  int Registered = 0;  // the highest entrant number a slot may hold
};

TGeometry GeometryOf(const TBracketStateHeader& h) {
  TGeometry g;
  g.Size = std::clamp<int>(h.Get(BracketSize), 1, kBracketSlots);
  g.Group = std::clamp<int>(h.Get(GroupSize), 1, g.Size);
  g.Groups = (g.Size + g.Group - 1) / g.Group;
  g.Span = g.Group * std::clamp<int>(h.Get(Game2GroupSize), 1, g.Groups);
  g.Count = std::clamp<int>(h.Get(BracketCount), 0, kMaxBrackets);
  g.Entrants = std::clamp<int>(h.Get(EntrantCount), 0, kMaxStateEntrants);
  g.Registered = std::clamp<int>(h.Get(RegisteredCount), 0, kMaxStateEntrants);
  return g;
}

std::size_t Cell(int a, int b) {
  return static_cast<std::size_t>(a) * kMeetingSide + static_cast<std::size_t>(b);
}

// Counts one more meeting of a and b both ways; the new count.
int CountMeeting(std::array<std::uint8_t, kMeetingSide * kMeetingSide>& table, int a, int b) {
  std::uint8_t& ab = table[Cell(a, b)];
  if (ab < 255) ++ab;
  table[Cell(b, a)] = ab;
  return ab;
}

// Only the corner the entrant numbers reach is cleared: a try stays cheap.
void ClearMeetings(TShuffleWork& w, int registered) {
  const auto n = static_cast<std::size_t>(registered) + 1;
  for (std::size_t a = 0; a < n; ++a) {
    std::fill_n(w.FirstGameMeetings.begin() + static_cast<std::ptrdiff_t>(a * kMeetingSide), n,
                std::uint8_t{0});
    std::fill_n(w.SecondGameMeetings.begin() + static_cast<std::ptrdiff_t>(a * kMeetingSide), n,
                std::uint8_t{0});
  }
}

// The fields a try starts from, and its brackets emptied.
void ClearTryFields(TBracketState& st, int brackets) {
  TBracketStateHeader& h = st.Header;
  h.Set(StopRequested, std::uint8_t{0});
  h.Set(LowSlotsFirst, std::uint8_t{0});
  h.Set(MostRepeats, std::uint8_t{255});
  h.Set(MostPairMeetings, std::uint8_t{255});
  h.Set(MostRepeatsEntries, std::uint8_t{0});
  h.Set(MostPairMeetingsEntries, std::uint8_t{0});
  h.Set(Rating, kNone);
  h.Set(Game1Conflicts, kNone);
  h.Set(Game2Conflicts, kNone);
  h.Set(EntriesPlaced, 0);
  st.SlotUse.fill(0);
  st.FilledSlots.fill(0);
  std::fill_n(st.Brackets.begin(), brackets, TBracketSlots{});
}

struct TSpot {
  int Bracket = 0;  // 0: none
  int Slot = 0;
  int Meetings = 0;
};

class TShuffler {
 public:
  TShuffler(TBracketState& st, const TLetMessagesRun& pump)
      : st_(st), w_(Brackets().Shuffle), g_(GeometryOf(st.Header)), pump_(pump) {}

  const TGeometry& Geometry() const { return g_; }

  void Pump() {
    if (pump_) pump_();
  }

  // The entries the table says are to be placed, of entrants a slot can hold.
  int EntriesToPlace() const {
    int total = 0;
    for (int k = 1; k <= g_.Entrants; ++k)
      if (ValidEntrant(st_.Order[static_cast<std::size_t>(k)])) total += ToPlace(k);
    return total;
  }

  // Slots held for byes (clustered byes): Byes div GroupsPerBracket on each of the last
  // GroupsPerBracket rows, the rest one a row from the last row down, no row holding
  // more than one slot a bracket. While too many entrants would find too few open
  // brackets in the last row, its reservations move one at a time to the earliest row
  // from Size - Groups + 1 on (else an earlier one) with room; each move takes one off
  // the last row, so it ends, and the total stays Byes.
  void PrepareByeReserve() {
    auto& reserve = w_.ByeReserve;
    reserve.fill(0);
    const int n = g_.Count;
    if (st_.Header.Get(ByeFill) != 1 || n == 0) return;
    int left = std::clamp<int>(st_.Header.Get(Byes), 0, n * g_.Size);
    if (left == 0) return;
    const int per = std::max(1, left / g_.Groups);
    for (int r = g_.Size, rows = 0; r >= 1 && rows < g_.Groups && left > 0; --r, ++rows) {
      const int k = std::min({per, left, n});
      reserve[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(k);
      left -= k;
    }
    while (left > 0) {
      for (int r = g_.Size; r >= 1 && left > 0; --r) {
        auto& k = reserve[static_cast<std::size_t>(r)];
        if (k < n) {
          ++k;
          --left;
        }
      }
    }
    const auto last = static_cast<std::size_t>(g_.Size);
    const auto crowded = [&] {
      int many = 0;
      for (int k = 1; k <= g_.Entrants; ++k)
        if (ToPlace(k) + reserve[last] > n) ++many;
      return many > g_.Size - g_.Groups;
    };
    while (reserve[last] > 0 && crowded()) {
      int to = 0;
      for (int r = std::max(1, g_.Size - g_.Groups + 1); r < g_.Size && to == 0; ++r)
        if (reserve[static_cast<std::size_t>(r)] < n) to = r;
      for (int r = g_.Size - g_.Groups; r >= 1 && to == 0; --r)
        if (reserve[static_cast<std::size_t>(r)] < n) to = r;
      if (to == 0) break;
      --reserve[last];
      ++reserve[static_cast<std::size_t>(to)];
    }
  }

  void StartTry() {
    w_.CurRow = 1;
    w_.Penalty = 0;
    incomplete_ = false;
    reserveApplied_ = 0;
    placedEntrants_ = 0;
    ApplyReserve(1);
  }

  bool Incomplete() const { return incomplete_; }
  int ReserveApplied() const { return reserveApplied_; }

  void Place(int strategy, int policy) {
    policy_ = policy;
    const int n = g_.Entrants;
    const auto forward = [&](auto take, bool budget) {
      for (int k = 1; k <= n; ++k)
        if (take(ToPlace(k))) PlaceAt(k, budget);
    };
    const auto backward = [&](auto take, bool budget) {
      for (int k = n; k >= 1; --k)
        if (take(ToPlace(k))) PlaceAt(k, budget);
    };
    const auto any = [](int) { return true; };
    const auto exactly = [](int c) { return [c](int v) { return v == c; }; };
    switch (strategy) {
      case 1:
        backward([](int v) { return v > 2; }, false);
        forward(exactly(2), false);
        forward(exactly(1), false);
        break;
      case 2: {
        const int step = RandomStride(n);
        st_.Header.Set(Step, step);
        int cursor = step;
        for (int i = 0; i < n; ++i) {
          if (ToPlace(cursor) > 1) PlaceAt(cursor, false);
          cursor = (cursor + step) % n;
          if (cursor == 0) cursor = n;
        }
        st_.Header.Set(Cursor, static_cast<std::uint16_t>(cursor));
        forward(exactly(1), false);
        break;
      }
      case 3:
        for (int k = 1; k <= std::min(2, n); ++k) PlaceAt(k, false);
        for (const auto& take : std::array<std::function<bool(int)>, 4>{
                 exactly(4), exactly(3), [](int v) { return v > 4; },
                 [](int v) { return v == 1 || v == 2; }})
          for (int k = 3; k <= n; ++k)
            if (take(ToPlace(k))) PlaceAt(k, false);
        break;
      case 4:
        for (int k = 1; k <= n; k += 2) {
          if (k + 1 <= n && ToPlace(k + 1) > 1) PlaceAt(k + 1, false);
          if (ToPlace(k) > 1) PlaceAt(k, false);
        }
        forward(exactly(1), false);
        break;
      case 5:
        forward(any, true);
        break;
      case 6:
      case 7: {
        const bool budget = strategy == 6;
        const int l = g_.Count * 3 / 5;
        backward([l](int v) { return v >= 3 && v <= l; }, budget);
        backward([l](int v) { return v > l && v > 2; }, budget);
        forward(exactly(2), false);
        forward(exactly(1), false);
        break;
      }
      case 8:
      case 9: {
        std::vector<int> counts;
        for (int k = 1; k <= n; ++k)
          if (ToPlace(k) > 0 && (counts.empty() || counts.back() != ToPlace(k)))
            counts.push_back(ToPlace(k));
        if (counts.size() > 1) std::swap(counts[0], counts[1]);
        for (const int c : counts) {
          if (BracketRandom(2) == 0)
            forward(exactly(c), strategy == 9);
          else
            backward(exactly(c), strategy == 9);
        }
        break;
      }
      default:
        forward(any, false);
        break;
    }
  }

 private:
  int ToPlace(int k) const {
    return k >= 1 && k <= g_.Entrants ? st_.ToPlace[static_cast<std::size_t>(k)] : 0;
  }
  bool ValidEntrant(int e) const { return e >= 1 && e <= g_.Registered; }
  std::int16_t& Slot(int b, int s) {
    return st_.Brackets[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(s - 1)];
  }
  std::uint8_t& Filled(int b) { return st_.FilledSlots[static_cast<std::size_t>(b)]; }
  std::uint8_t& Conflicts(int e) { return w_.ConflictCount[static_cast<std::size_t>(e)]; }
  int Meetings(int a, int b) const { return w_.FirstGameMeetings[Cell(a, b)]; }

  // Entrants with many entries may sit beside an entrant without conflicts a few times
  // without looking further.
  int SkipBudget(int v) const {
    const int half = g_.Count / 2 + 1;
    const int most = ToPlace(1);
    return v > half && most > half ? 3 * (v - half) / (most - half) : 0;
  }

  void PlaceAt(int k, bool budget) {
    const int v = ToPlace(k);
    if (v == 0) return;
    const int e = st_.Order[static_cast<std::size_t>(k)];
    if (!ValidEntrant(e)) {
      ShowInfo("Called with a zero ID number" + std::to_string(1));
      incomplete_ = true;
      return;
    }
    int lowFirst = policy_ == 2 ? BracketRandom(2) : policy_;
    st_.Header.Set(LowSlotsFirst, static_cast<std::uint8_t>(lowFirst == 1 ? 1 : 0));
    int h = budget ? SkipBudget(v) : 0;
    PlaceEntrant(e, v, h);
    if (++placedEntrants_ % 64 == 0) Pump();
  }

  void PlaceEntrant(int e, int v, int& h) {
    const int n = g_.Count;
    const int stride = RandomStride(n);
    for (int entry = 1; entry <= v; ++entry) {
      if (w_.CurRow > g_.Size) {
        ShowInfo("CurRow > " + std::to_string(g_.Size) + "   " +
                 std::to_string(st_.Header.Get(EntriesPlaced)));
        incomplete_ = true;
        return;
      }
      TSpot best;
      bool stored = false;
      int b = BracketRandom(n) + 1;
      for (int visited = 0; visited < n && !stored; ++visited) {
        if (++walked_ % 16 == 0) Pump();
        stored = TryBracket(b, e, v, h, best);
        b = (b + stride) % n;
        if (b == 0) b = n;
      }
      if (stored) continue;
      // Nowhere without a repeat: the least-bad spot seen, charged as a conflict.
      if (best.Bracket == 0) {
        incomplete_ = true;
        return;
      }
      StoreCounting(e, best.Slot, best.Bracket, v);
    }
  }

  // The free slots of bracket b for entrant e, in trial order; none when b holds e.
  std::size_t Candidates(int b, int e, std::array<int, kMaxCandidates>& out) {
    for (int s = 1; s <= g_.Size; ++s)
      if (Slot(b, s) == e) return 0;
    std::array<int, kMaxCandidates> empty{}, part{};
    std::size_t ne = 0, np = 0;
    const int start = BracketRandom(g_.Groups);
    for (int i = 0; i < g_.Groups; ++i) {
      const int first = ((start + i) % g_.Groups) * g_.Group + 1;
      const int last = std::min(first + g_.Group - 1, g_.Size);
      const int len = last - first + 1;
      int free = 0, firstFree = 0;
      for (int s = first; s <= last; ++s)
        if (Slot(b, s) == 0) {
          ++free;
          if (firstFree == 0) firstFree = s;
        }
      if (free == len) {
        const int turn = BracketRandom(len);
        for (int j = 0; j < len && ne < kMaxCandidates; ++j) empty[ne++] = first + (turn + j) % len;
      } else if (free > 0 && np < kMaxCandidates) {
        part[np++] = firstFree;
      }
    }
    const bool lowFirst = st_.Header.Get(LowSlotsFirst) == 1;
    auto& front = lowFirst ? part : empty;
    const std::size_t nf = lowFirst ? np : ne;
    for (std::size_t i = 0; i + 1 < nf; ++i)
      if (BracketRandom(2) == 0) std::swap(front[i], front[i + 1]);
    const auto& back = lowFirst ? empty : part;
    const std::size_t nb = lowFirst ? ne : np;
    std::size_t count = 0;
    for (std::size_t i = 0; i < nf && count < kMaxCandidates; ++i) out[count++] = front[i];
    for (std::size_t i = 0; i < nb && count < kMaxCandidates; ++i) out[count++] = back[i];
    return count;
  }

  // The other entrants of the first-game group of slot s.
  std::size_t GroupMates(int b, int s, std::array<int, kBracketSlots>& out) {
    const int first = (s - 1) / g_.Group * g_.Group + 1;
    const int last = std::min(first + g_.Group - 1, g_.Size);
    std::size_t n = 0;
    for (int t = first; t <= last; ++t)
      if (t != s && Slot(b, t) != 0) out[n++] = Slot(b, t);
    return n;
  }

  // Tries to store e in bracket b; when every free slot there means a repeat, the one
  // with the fewest meetings becomes `best` if it beats the spots seen before.
  bool TryBracket(int b, int e, int v, int& h, TSpot& best) {
    if (Filled(b) >= w_.CurRow) return false;
    std::array<int, kMaxCandidates> candidates{};
    const std::size_t count = Candidates(b, e, candidates);
    if (count == 0) return false;
    TSpot least;
    bool repaired = false;
    std::size_t next = 0;
    while (Filled(b) < w_.CurRow) {
      int s = 0;
      if (next < count) {
        s = candidates[next++];
      } else if (!repaired && g_.Group == 2 && Filled(b) < g_.Size / 2 + 1) {
        repaired = true;
        s = Repair(b);
      }
      if (s == 0) break;
      if (Slot(b, s) != 0) continue;  // taken by a re-pairing since the list was made
      std::array<int, kBracketSlots> mates{};
      const std::size_t m = GroupMates(b, s, mates);
      int met = 0;
      bool calm = true;
      for (std::size_t i = 0; i < m; ++i) {
        met += Meetings(e, mates[i]);
        if (Conflicts(mates[i]) != 0) calm = false;
      }
      if (m == 0 || (h > 0 && calm)) {
        if (h > 0) --h;
        StoreCounting(e, s, b, v);
        return true;
      }
      if (met == 0) {
        StoreCounting(e, s, b, v);
        return true;
      }
      if (least.Bracket == 0 || met < least.Meetings) least = TSpot{b, s, met};
    }
    if (least.Bracket != 0 && (best.Bracket == 0 || least.Meetings < best.Meetings)) best = least;
    return false;
  }

  // Two waiting entrants of b (each beside an empty slot) who never met are put
  // together; the slot the second leaves, 0 when no such two exist.
  int Repair(int b) {
    std::array<int, kBracketSlots> waiting{};
    std::size_t n = 0;
    for (int s = 1; s <= g_.Size; ++s) {
      const int partner = PairedLane(s);
      if (Slot(b, s) != 0 && (partner > g_.Size || Slot(b, partner) == 0)) waiting[n++] = s;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const int si = waiting[i];
      const int partner = PairedLane(si);
      if (partner > g_.Size) continue;
      for (std::size_t j = i + 1; j < n; ++j) {
        const int sj = waiting[j];
        if (Meetings(Slot(b, si), Slot(b, sj)) != 0) continue;
        Slot(b, partner) = Slot(b, sj);
        Slot(b, sj) = 0;
        CountMeeting(w_.FirstGameMeetings, Slot(b, si), Slot(b, partner));
        return sj;
      }
    }
    return 0;
  }

  // Stores e in slot s of b, counting its meetings with its group; a group mate it met
  // before is a conflict of both, charged to the try's penalty.
  void StoreCounting(int e, int s, int b, int v) {
    std::array<int, kBracketSlots> mates{};
    const std::size_t m = GroupMates(b, s, mates);
    if (!Store(e, s, b)) return;
    for (std::size_t i = 0; i < m; ++i) {
      const int x = mates[i];
      const bool repeat = Meetings(e, x) > 0;
      CountMeeting(w_.FirstGameMeetings, e, x);
      if (repeat) Charge(e, x, v);
    }
  }

  void Charge(int e, int x, int v) {
    Conflicts(e) = Cap255(Conflicts(e) + 1);
    Conflicts(x) = Cap255(Conflicts(x) + 1);
    w_.ConflictCount[0] = Cap255(w_.ConflictCount[0] + 1);
    const std::int64_t t = std::int64_t{std::max(1, g_.Count - v + 1)} * 2 * Conflicts(e);
    const std::int64_t add = (Meetings(e, x) + Conflicts(x)) * t + t * t;
    w_.Penalty = Capped(std::int64_t{w_.Penalty} + add);
  }

  // A placed entry is never written over: the store is refused and the try incomplete.
  bool Store(int e, int s, int b) {
    if (Slot(b, s) != 0) {
      ShowInfo("Storing bowler in occupied location");
      incomplete_ = true;
      return false;
    }
    Slot(b, s) = static_cast<std::int16_t>(e);
    if (++Filled(b) > g_.Size)
      ShowInfo("Storing more than " + std::to_string(g_.Size) + " in a row   " +
               IntTo4DigitsSpace(Filled(b)) + IntTo4DigitsSpace(b));
    ++st_.SlotUse[static_cast<std::size_t>(s)];
    st_.Header.Set(EntriesPlaced, st_.Header.Get(EntriesPlaced) + 1);
    AdvanceRows();
    return true;
  }

  // Each row reached takes its reserved byes: one slot in each of the last brackets.
  void AdvanceRows() {
    const int n = g_.Count;
    while (w_.CurRow < st_.Header.Get(EntriesPlaced) / n + 1) ApplyReserve(++w_.CurRow);
  }

  void ApplyReserve(int row) {
    if (row < 1 || row > kBracketSlots) return;
    const int k = std::min<int>(w_.ByeReserve[static_cast<std::size_t>(row)], g_.Count);
    if (k <= 0) return;
    for (int b = g_.Count; b > g_.Count - k; --b) ++Filled(b);
    reserveApplied_ += k;
    st_.Header.Set(EntriesPlaced, st_.Header.Get(EntriesPlaced) + k);
  }

  TBracketState& st_;
  TShuffleWork& w_;
  TGeometry g_;
  const TLetMessagesRun& pump_;
  int policy_ = 0;
  bool incomplete_ = false;
  int reserveApplied_ = 0;
  int placedEntrants_ = 0;
  unsigned walked_ = 0;
};

// The finished try C against the working copy W (best rating) and the undo copy U
// (fewest collisions).
void Accept(TBracketState& st, bool first) {
  TBracketsState& all = Brackets();
  const TBracketStateHeader& c = st.Header;
  const TBracketStateHeader& w = all.Working.Header;
  const TBracketStateHeader& u = all.Undo.Header;
  const auto rating = c.Get(Rating), g1 = c.Get(Game1Conflicts), g2 = c.Get(Game2Conflicts);
  const int mr = c.Get(MostRepeats), mre = c.Get(MostRepeatsEntries), mpm = c.Get(MostPairMeetings);
  const int umr = u.Get(MostRepeats), umre = u.Get(MostRepeatsEntries),
            umpm = u.Get(MostPairMeetings);
  const auto ug1 = u.Get(Game1Conflicts);
  const bool fewerRepeats = (mr < umr && mpm <= umpm) || (mr <= umr && mre >= umre && mpm < umpm);
  const bool toWorking = rating < w.Get(Rating) || (rating == w.Get(Rating) && g1 <= ug1) || first;
  const bool better = (g1 <= ug1 && mr <= umr && mre >= umre && mpm <= umpm) ||
                      (g1 == ug1 && rating < w.Get(Rating)) || fewerRepeats || first;
  const bool fewer = (g2 <= u.Get(Game2Conflicts) && g1 == ug1) || g1 < ug1 || fewerRepeats ||
                     (g1 == ug1 && rating < u.Get(Rating));
  if (toWorking && &all.Working != &st) {
    all.Working = st;
    all.Shuffle.WorkingConflicts = all.Shuffle.ConflictCount;
  }
  if (better && fewer && &all.Undo != &st) {
    all.Undo = st;
    all.Shuffle.UndoConflicts = all.Shuffle.ConflictCount;
  }
}

}  // namespace

int ShuffleBrackets(TBracketState& state, int tries, int slotOrderMode, bool useBestRating,
                    bool continueRun, int strategyMode, const TLetMessagesRun& letMessagesRun) {
  TBracketStateHeader& h = state.Header;
  const int fill = h.Get(FillBrackets);
  if (fill < 0 || fill > kMaxFillBrackets || h.Get(BracketCount) < 1 ||
      h.Get(BracketCount) > kMaxBrackets)
    return -1;
  TBracketsState& all = Brackets();
  TShuffleWork& w = all.Shuffle;
  TShuffler shuffler(state, letMessagesRun);
  const TGeometry& g = shuffler.Geometry();
  const int t = std::max(tries, 1);
  int mode = std::clamp(slotOrderMode, 0, 3);
  int strategyOf = std::clamp(strategyMode, 0, 10);

  // 1. A clean slate; a fresh run starts both copies from it.
  ClearTryFields(state, kMaxBrackets);
  if (!continueRun) {
    if (&all.Working != &state) all.Working = state;
    if (&all.Undo != &state) all.Undo = state;
    w.WorkingConflicts.fill(0);
    w.UndoConflicts.fill(0);
  }

  // 2. Entrants of equal counts in a new order.
  for (std::size_t i = 1; i <= 4; ++i)
    for (std::size_t k = static_cast<std::size_t>(g.Entrants); k > i; --k)
      if (state.ToPlace[k - i] == state.ToPlace[k] && BracketRandom(2) == 0) {
        std::swap(state.Entered[k - i], state.Entered[k]);
        std::swap(state.ToPlace[k - i], state.ToPlace[k]);
        std::swap(state.Order[k - i], state.Order[k]);
      }

  // 3.
  shuffler.PrepareByeReserve();
  const int target = shuffler.EntriesToPlace();
  ReseedBracketRandom();
  h.Set(Tries, t);
  h.Set(ShuffledAt, Now());
  h.Set(TimeLeft, 0.0);
  h.Set(EndReason, std::uint8_t{2});

  // 4. The tries.
  const bool ignoreGame2 = h.Get(IgnoreGame2) == 1;
  for (int n = 1; n <= t; ++n) {
    if (h.Get(StopRequested) != 0) {
      TBracketStateHeader& u = all.Undo.Header;
      u.Set(EndReason, std::uint8_t{1});
      u.Set(TryNumber, n - 1);
      u.Set(Elapsed, Now() - h.Get(ShuffledAt));
      break;
    }
    h.Set(TryNumber, n);
    ClearMeetings(w, g.Registered);
    w.ConflictCount.fill(0);
    ClearTryFields(state, g.Count);
    h.Set(MostRepeats, std::uint8_t{0});
    h.Set(Done, std::uint8_t{0});
    if (n >= 101) strategyOf = 10;
    if (n == 50) mode = 3;
    const int policy = g.Group == 3 ? 0 : mode == 3 ? (n - 1) % 3 : mode;
    const int strategy = strategyOf == 10 ? (n / 10) % 10 : strategyOf;
    h.Set(Strategy, static_cast<std::uint8_t>(strategy));
    shuffler.StartTry();
    shuffler.Place(strategy, policy);

    h.Set(ConflictPolicy, static_cast<std::uint8_t>(policy));
    h.Set(Rating, w.Penalty);
    h.Set(Game1Conflicts, std::int32_t{w.ConflictCount[0]});
    h.Set(EntriesPlaced, h.Get(EntriesPlaced) - shuffler.ReserveApplied());
    const bool complete = !shuffler.Incomplete() && h.Get(EntriesPlaced) == target;
    h.Set(Done, static_cast<std::uint8_t>(complete ? 1 : 0));
    const bool first = n == 1 && !continueRun;
    if (complete || first) {
      CompactByes(state);
      RateShuffle(state);
      if (!complete) {
        h.Set(Rating, 9999);
        h.Set(Game1Conflicts, 999);
      }
      Accept(state, first);
    } else {
      w.Penalty = kDiscarded;
    }
    shuffler.Pump();
    // A perfect result needs no more tries.
    if (complete && w.Penalty == 0 && (h.Get(Game2Conflicts) == 0 || ignoreGame2)) {
      h.Set(EndReason, std::uint8_t{0});
      all.Working.Header.Set(EndReason, std::uint8_t{0});
      all.Undo.Header.Set(EndReason, std::uint8_t{0});
      break;
    }
  }

  // 5. The kept result, rated again with the conflicts of its own try.
  TBracketState& kept = useBestRating ? all.Working : all.Undo;
  if (&kept != &state) state = kept;
  w.ConflictCount = useBestRating ? w.WorkingConflicts : w.UndoConflicts;
  CompactByes(state);
  CompactByes(all.Working);
  CompactByes(all.Undo);
  RateShuffle(state);
  return 0;
}

void RateShuffle(TBracketState& state) {
  TShuffleWork& w = Brackets().Shuffle;
  TBracketStateHeader& h = state.Header;
  const TGeometry g = GeometryOf(h);
  ClearMeetings(w, g.Registered);
  std::int64_t penalty = 0;
  std::int32_t game1 = 0, game2 = 0;
  int mostPair = 0;
  // Entries of each entrant number, and per entrant its meetings and repeats.
  std::array<std::uint8_t, kMeetingSide> entries{};
  for (int k = 1; k <= g.Entrants; ++k) {
    const int e = state.Order[static_cast<std::size_t>(k)];
    if (e >= 1 && e <= g.Registered)
      entries[static_cast<std::size_t>(e)] = state.ToPlace[static_cast<std::size_t>(k)];
  }
  std::array<int, kMeetingSide> total{}, repeats{};
  const bool debug = Program().DebugMode;
  const auto conflicts = [&](int e) {
    return std::int64_t{w.ConflictCount[static_cast<std::size_t>(e)]};
  };
  const auto weight = [&](int e) {
    return std::int64_t{std::max(1, g.Count - entries[static_cast<std::size_t>(e)] + 1)};
  };
  for (int b = 0; b < g.Count; ++b) {
    const TBracketSlots& slots = state.Brackets[static_cast<std::size_t>(b)];
    for (int start = 0; start < g.Size; start += g.Span) {
      const int end = std::min(start + g.Span, g.Size);
      for (int i = start; i < end; ++i) {
        const int a = slots[static_cast<std::size_t>(i)];
        if (a < 1 || a > g.Registered) continue;
        for (int j = i + 1; j < end; ++j) {
          const int c = slots[static_cast<std::size_t>(j)];
          if (c < 1 || c > g.Registered) continue;
          if (i / g.Group != j / g.Group) {
            if (CountMeeting(w.SecondGameMeetings, a, c) >= 2) ++game2;
            continue;
          }
          const int met = CountMeeting(w.FirstGameMeetings, a, c);
          ++total[static_cast<std::size_t>(a)];
          ++total[static_cast<std::size_t>(c)];
          if (met < 2) continue;
          ++game1;
          ++repeats[static_cast<std::size_t>(a)];
          ++repeats[static_cast<std::size_t>(c)];
          mostPair = std::max(mostPair, met);
          const std::int64_t x = weight(a) * conflicts(a) + weight(c) * conflicts(c);
          penalty = std::min(penalty + x * met + x * x, kPenaltyCap);
          if (debug && (x == 0 || conflicts(a) == 0 || conflicts(c) == 0)) ++penalty;
        }
      }
    }
  }
  int most = -1, mostTotal = 0;
  for (int e = 1; e <= g.Registered; ++e) {
    const int r = std::min(repeats[static_cast<std::size_t>(e)], 255);
    const int t = std::min(total[static_cast<std::size_t>(e)], 255);
    if (r > most || (r == most && t < mostTotal)) {
      most = r;
      mostTotal = t;
    }
  }
  most = std::max(most, 0);
  w.Penalty = Capped(penalty);
  h.Set(Game1Conflicts, game1);
  h.Set(Game2Conflicts, game2);
  h.Set(MostPairMeetings, Cap255(mostPair));
  h.Set(MostRepeats, Cap255(most));
  h.Set(MostRepeatsEntries, Cap255(mostTotal));
  const std::int64_t p3 = std::int64_t{mostPair} * mostPair * mostPair;
  const std::int64_t r4 = std::int64_t{most} * most * most * most;
  h.Set(Rating, Capped(2500 * p3 + 20 * r4 + w.Penalty));
}

bool CompactByes(TBracketState& state) {
  const TGeometry g = GeometryOf(state.Header);
  // Byes are moved between pairs only where groups are made of pairs; the open slots
  // are counted for every shape, as the payouts read them.
  const bool pairsMove = g.Group % 2 == 0;
  std::array<std::uint8_t, kMeetingSide> byeCount{};
  const auto count = [&](int e) -> std::uint8_t& {
    return byeCount[static_cast<std::size_t>(std::clamp(e, 0, kMaxStateEntrants))];
  };
  const int pairs = g.Size / 2;
  for (int b = 0; b < g.Count; ++b) {
    const TBracketSlots& slots = state.Brackets[static_cast<std::size_t>(b)];
    const auto filled = static_cast<int>(std::count_if(slots.begin(), slots.begin() + g.Size,
                                                       [](std::int16_t v) { return v != 0; }));
    state.FilledSlots[static_cast<std::size_t>(b + 1)] = static_cast<std::uint8_t>(filled);
    if (!pairsMove || g.Size - filled < 2) continue;
    for (int p = 0; p < pairs; ++p) {
      const std::int16_t x = slots[static_cast<std::size_t>(2 * p)];
      const std::int16_t y = slots[static_cast<std::size_t>(2 * p + 1)];
      if ((x == 0) != (y == 0)) ++count(x != 0 ? x : y);
    }
  }
  bool moved = false;
  for (int b = 0; b < g.Count; ++b) {
    TBracketSlots& slots = state.Brackets[static_cast<std::size_t>(b)];
    if (!pairsMove || g.Size - state.FilledSlots[static_cast<std::size_t>(b + 1)] < 2) continue;
    for (int round = 0; round < 100; ++round) {
      int open = -1, full = -1, least = 0;
      for (int p = 0; p < pairs; ++p) {
        const std::int16_t x = slots[static_cast<std::size_t>(2 * p)];
        const std::int16_t y = slots[static_cast<std::size_t>(2 * p + 1)];
        if (x == 0 && y == 0) {
          if (open < 0) open = p;
        } else if (x != 0 && y != 0) {
          const int sum = count(x) + count(y);
          if (full < 0 || sum < least) {
            full = p;
            least = sum;
          }
        }
      }
      if (open < 0 || full < 0) break;
      auto& x = slots[static_cast<std::size_t>(2 * full)];
      count(x) = Cap255(count(x) + 1);
      auto& y = slots[static_cast<std::size_t>(2 * full + 1)];
      count(y) = Cap255(count(y) + 1);
      slots[static_cast<std::size_t>(2 * open)] = x;
      x = 0;
      moved = true;
    }
  }
  for (std::size_t k = 0; k < BracketsByOpenSlots.count; ++k)
    state.Header.Set(BracketsByOpenSlots[k], std::int16_t{0});
  for (int b = 0; b < g.Count; ++b) {
    TBracketSlots& slots = state.Brackets[static_cast<std::size_t>(b)];
    const int open = g.Size - state.FilledSlots[static_cast<std::size_t>(b + 1)];
    const auto at = BracketsByOpenSlots[static_cast<std::size_t>(open)];
    state.Header.Set(at, static_cast<std::int16_t>(state.Header.Get(at) + 1));
    if (!pairsMove || open == 0) continue;
    for (int p = 0; p < pairs; ++p) {
      auto& x = slots[static_cast<std::size_t>(2 * p)];
      auto& y = slots[static_cast<std::size_t>(2 * p + 1)];
      if (x == 0 && y != 0) std::swap(x, y);
    }
  }
  return moved;
}

}  // namespace nrx
