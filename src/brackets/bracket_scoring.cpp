#include "brackets/bracket_scoring.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "brackets/bracket_entrants.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"

namespace nrx {

namespace {

using namespace bracket_object;
namespace def_ = bracket_def;

constexpr int kAdvancedBonus = 10000;  // an entrant who advanced beats one who lost a tie

bool IsRealEntrant(std::int16_t id) {
  const auto u = static_cast<std::uint16_t>(id);
  return u >= 1 && u < kFirstNonEntrant;
}

struct TEntry {
  int Slot = 0;
  std::int16_t Entrant = 0;
  int Score = 0;
  int X = 0;  // the score, with the bonus when the entrant advanced into the game
  int Y = 0;  // the next game's score, which breaks ties under TieRule 1
};

// The shape of a definition, bounded so that a damaged one never divides by zero or
// reaches past the game tables.
struct TShape {
  int Games = 1;
  int Field = 1;  // entrants in game 1
  std::array<int, 8> Sizes{};
  bool TieBreak = false;

  explicit TShape(const TBracketDef& d) {
    Games = std::clamp<int>(d.Get(def_::Games), 1, kBracketGameTables - 1);
    for (std::size_t k = 0; k < Sizes.size(); ++k) Sizes[k] = d.Get(def_::FieldSize[k]);
    Field = std::clamp(Sizes[0], 1, kBracketSlots);
    TieBreak = d.Get(def_::TieRule) == 1;
  }
  int Size(int k) const { return Sizes[static_cast<std::size_t>(k)]; }
  // Groups of game g, slots in each, players in each.
  int Groups(int g, bool eliminator) const {
    return eliminator ? 1 : std::clamp(Size(g), 1, Field);
  }
  int Width(int g, bool eliminator) const { return Field / Groups(g, eliminator); }
  int Players(int g, bool eliminator) const {
    return std::max(eliminator ? Size(g - 1) : Size(g - 1) / Groups(g, eliminator), 1);
  }
  int Run(int g) const { return std::max(Width(g, false) / Players(g, false), 1); }
};

void EmptyFrom(TBracketObject& b, int slot, int fromGame) {
  for (int k = fromGame; k <= kBracketGameTables; ++k) b.SetSlot(k, slot, {});
}

void SetMark(TBracketObject& b, int g, int slot, bool on) {
  if (g <= kBracketGameTables) b.Set(SlotMark(g, slot), static_cast<std::uint8_t>(on ? 1 : 0));
}

// Entrants still to meet in an undecided group, as the opponent list wants them.
struct TOpenGroup {
  std::vector<TEntry> Entries;
  bool Waiting = false;
};

class TScorer {
 public:
  TScorer(TBracketObject& b, bool eliminator) : b_(b), shape_(b.Def()), elim_(eliminator) {}

  void Run() {
    std::vector<TEntry> finalList;
    for (int g = 1; g <= shape_.Games; ++g) {
      bool undecided = false;
      std::vector<TEntry> gameList;
      const int groups = shape_.Groups(g, elim_);
      const int width = shape_.Width(g, elim_);
      for (int a = 0; a < groups; ++a) {
        std::vector<TEntry> sorted;
        if (!DecideGroup(g, a * width + 1, width, sorted)) undecided = true;
        gameList.insert(gameList.end(), sorted.begin(), sorted.end());
      }
      if (g >= 2) DisplayOrder(g);
      if (!undecided && b_.Get(PlayStatus) == g - 1)
        b_.Set(PlayStatus, static_cast<std::uint8_t>(g == shape_.Games ? kBracketFinished : g));
      Brackets().LastScored = b_;
      if (g == shape_.Games) finalList = std::move(gameList);
    }
    Places(finalList);
    Opponents();
  }

 private:
  // Decides one group of game g; false when it is undecided.
  bool DecideGroup(int g, int first, int width, std::vector<TEntry>& sorted) {
    const int players = shape_.Players(g, elim_);
    int present = 0;
    bool undecided = false;
    for (int j = first; j < first + width; ++j) {
      const TBracketSlot s = b_.Slot(g, j);
      TEntry e{j, s.Entrant, s.Score, s.Score, 0};
      const bool advancedIn = g == 1 || s.Mark != 0;
      if (g > 1 && s.Mark != 0) {
        e.X += kAdvancedBonus;
        SetMark(b_, g, j, false);
      }
      if (g < kBracketGameTables) e.Y = b_.Get(SlotScore(g + 1, j));
      if (s.Entrant != 0) ++present;
      if (IsRealEntrant(s.Entrant) && s.Score == 0) undecided = true;
      if (advancedIn && s.Entrant != 0) open_.Entries.push_back(e);
      sorted.push_back(e);
    }
    bool runEmpty = false;
    if (!elim_) {
      const int run = shape_.Run(g);
      for (int r = first; r < first + width; r += run) {
        bool any = false;
        for (int j = r; j < std::min(r + run, first + width); ++j)
          any = any || b_.Get(SlotEntrant(g, j)) != 0;
        runEmpty = runEmpty || !any;
      }
    }
    undecided = undecided || runEmpty || present < players;
    std::stable_sort(sorted.begin(), sorted.end(), [this](const TEntry& l, const TEntry& r) {
      if (l.X != r.X) return l.X > r.X;
      return !elim_ && l.Y > r.Y;
    });
    if (sorted.empty() || sorted.front().X == 0) undecided = true;
    if (undecided) {
      for (int j = first; j < first + width; ++j) {
        SetMark(b_, g, j, false);
        EmptyFrom(b_, j, g + 1);
      }
      open_.Waiting = runEmpty;
      openGroups_.push_back(std::move(open_));
      open_ = {};
      return false;
    }
    open_ = {};
    const std::size_t advancing = std::min<std::size_t>(
        elim_ ? static_cast<std::size_t>(std::max(shape_.Size(g), 1)) : 1, sorted.size());
    const TEntry& last = sorted[advancing - 1];
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const TEntry& e = sorted[i];
      if (i < advancing || (e.X == last.X && !(shape_.TieBreak && e.Y != last.Y))) {
        SetMark(b_, g, e.Slot, true);
        SetMark(b_, g + 1, e.Slot, true);
      } else if (e.X == last.X) {
        // Lost the tie: shown in the next game, out of the ones after it.
        SetMark(b_, g + 1, e.Slot, false);
        EmptyFrom(b_, e.Slot, g + 2);
      } else {
        EmptyFrom(b_, e.Slot, g + 1);
      }
    }
    return true;
  }

  // The game's table as it is shown: the best first, empty slots last.
  void DisplayOrder(int g) {
    std::vector<TBracketSlot> slots;
    for (int j = 1; j <= shape_.Field; ++j) slots.push_back(b_.Slot(g, j));
    const auto better = [](const TBracketSlot& l, const TBracketSlot& r) {
      if ((l.Entrant == 0) != (r.Entrant == 0)) return r.Entrant == 0;
      return l.Score > r.Score;
    };
    if (!elim_) {
      const int block = std::max(shape_.Field / std::max(shape_.Size(g - 1), 1), 1);
      for (int from = 0; from < shape_.Field; from += block) {
        const auto end = slots.begin() + std::min(from + block, shape_.Field);
        std::stable_sort(slots.begin() + from, end, better);
      }
    } else {
      // The best spread over the field, one to each line of the game.
      std::stable_sort(slots.begin(), slots.end(), better);
      const int step = std::max(shape_.Field / std::max(shape_.Size(g - 1), 1), 1);
      std::vector<TBracketSlot> spread(slots.size());
      std::vector<bool> used(slots.size(), false);
      for (std::size_t k = 0; k < slots.size() && slots[k].Entrant != 0; ++k) {
        auto at = k * static_cast<std::size_t>(step);
        if (at >= spread.size() || used[at])
          at = static_cast<std::size_t>(std::find(used.begin(), used.end(), false) - used.begin());
        if (at >= spread.size()) break;
        spread[at] = slots[k];
        used[at] = true;
      }
      slots = std::move(spread);
    }
    for (int j = 1; j <= shape_.Field; ++j)
      b_.SetSlot(g, j, slots[static_cast<std::size_t>(j - 1)]);
  }

  void Places(std::vector<TEntry> finalList) {
    // Several final groups are placed together, best first.
    std::stable_sort(finalList.begin(), finalList.end(),
                     [](const TEntry& l, const TEntry& r) { return l.X > r.X; });
    TBracketDef d = b_.Def();
    const int byes = std::min<int>(b_.Get(ByeCount), 8);
    const int finalists = shape_.Size(shape_.Games - 1);
    int paid = d.Get(def_::PlacesPaid);
    if (paid < 1 || paid > 8 || paid > finalists) paid = 1;
    d.Set(def_::PlacesPaid, static_cast<std::uint8_t>(paid));
    const auto byByes = def_::PlacesPaidByByes[static_cast<std::size_t>(byes)];
    int paidNow = d.Get(byByes);
    if (paidNow == 0) paidNow = paid;
    if (paidNow == 0 || paidNow > finalists) paidNow = 1;
    d.Set(byByes, static_cast<std::uint8_t>(paidNow));
    b_.SetDef(d);
    if (b_.Get(PlayStatus) != kBracketFinished) return;

    const auto payout = [&](int p) {
      return p <= 8 ? d.Get(def_::PayoutTable[static_cast<std::size_t>(9 * p + byes)]) : 0;
    };
    b_.Set(PlaceAmount[0], payout(0));
    const int finalTable = shape_.Games + 1;
    int p = 0;
    int runStart = 1;
    for (const TEntry& e : finalList) {
      if (e.Entrant == 0 || e.Score == 0) break;
      const bool tiesPrevious = p > 0 && e.X == finalList[static_cast<std::size_t>(p - 1)].X;
      if ((p + 1 > paidNow && !tiesPrevious) || p + 1 > kBracketPlaces) break;
      ++p;
      if (!tiesPrevious) {
        if (p - 1 > runStart) SplitTiedPayouts(b_, runStart, p - 1);
        runStart = p;
      }
      b_.SetSlot(finalTable, p,
                 {e.Entrant, static_cast<std::int16_t>(p), static_cast<std::uint8_t>(p == 1)});
      b_.Set(PlaceEntrant[static_cast<std::size_t>(p)], e.Entrant);
      b_.Set(PlaceAmount[static_cast<std::size_t>(p)], payout(p));
    }
    if (p > runStart) SplitTiedPayouts(b_, runStart, p);
    for (int s = p + 1; s <= kBracketSlots; ++s) b_.SetSlot(finalTable, s, {});
  }

  void Add(std::int16_t entrant, std::int16_t code) {
    listed_.push_back(entrant);
    if (code > 0) listed_.push_back(code);
    const int n = b_.Get(OpponentCount);
    if (n >= kBracketOpponents) return;
    b_.Set(OpponentEntrant[static_cast<std::size_t>(n)], entrant);
    b_.Set(OpponentCode[static_cast<std::size_t>(n)], code);
    b_.Set(OpponentCount, static_cast<std::uint16_t>(n + 1));
  }
  bool Listed(std::int16_t entrant) const {
    return std::find(listed_.begin(), listed_.end(), entrant) != listed_.end();
  }

  void Opponents() {
    if (b_.Get(PlayStatus) == kBracketFinished) {
      for (int p = 1; p <= kBracketPlaces; ++p) {
        const std::int16_t e = b_.Get(PlaceEntrant[static_cast<std::size_t>(p)]);
        if (IsRealEntrant(e)) Add(e, OpponentPlaceCode(p));
      }
    } else {
      for (const TOpenGroup& group : openGroups_) {
        const auto& es = group.Entries;
        for (std::size_t i = 0; i < es.size(); ++i) {
          if (!IsRealEntrant(es[i].Entrant)) continue;
          if (group.Waiting) {
            Add(es[i].Entrant, kOpponentWaiting);
            continue;
          }
          // Each meeting once: with the entrants after it, and with the byes before it
          // (a bye is never listed for itself).
          for (std::size_t j = 0; j < es.size(); ++j) {
            const bool bye = !IsRealEntrant(es[j].Entrant);
            if (j > i || (j < i && bye)) Add(es[i].Entrant, bye ? kOpponentBye : es[j].Entrant);
          }
        }
      }
      // Winners of a final decided while another final group waits.
      const int finalTable = shape_.Games + 1;
      for (int j = 1; j <= shape_.Field; ++j) {
        const TBracketSlot s = b_.Slot(finalTable, j);
        if (s.Mark != 0 && IsRealEntrant(s.Entrant) && !Listed(s.Entrant))
          Add(s.Entrant, kOpponentWaiting);
      }
    }
    for (int j = 1; j <= shape_.Field; ++j) {
      const std::int16_t e = b_.Get(SlotEntrant(1, j));
      if (IsRealEntrant(e) && !Listed(e)) Add(e, kOpponentLost);
    }
  }

  TBracketObject& b_;
  TShape shape_;
  bool elim_;
  TOpenGroup open_;
  std::vector<TOpenGroup> openGroups_;
  std::vector<std::int16_t> listed_;
};

std::int16_t Clamp16(int v) {
  return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void SplitTiedPayouts(TBracketObject& bracket, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kBracketPlaces);
  if (first > last) return;
  std::int64_t sum = 0;
  for (int p = first; p <= last; ++p) sum += bracket.Get(PlaceAmount[static_cast<std::size_t>(p)]);
  std::int64_t count = last - first + 1;
  for (int p = last; p >= first; --p, --count) {
    const std::int64_t share = sum / count;
    bracket.Set(PlaceAmount[static_cast<std::size_t>(p)], ClampToInt32(share));
    sum -= share;
  }
}

void ScoreBracket(TBracketObject& bracket, bool eliminator) {
  TScorer(bracket, eliminator).Run();
}

void FreeBracketObjects(int set) {
  if (set < 1 || set > BracketSetCount) return;
  auto& list = Brackets().SetBrackets[static_cast<std::size_t>(set - 1)];
  list.clear();
  list.shrink_to_fit();
}

void FreeAllBracketSets() {
  for (int s = 1; s <= BracketSetCount; ++s) FreeBracketObjects(s);
}

std::int32_t ProcessBracketSet(int week, int set) {
  namespace bs = bracket_state;
  TBracketsState& st = Brackets();
  TBracketStateHeader& h = st.Process.Header;
  if (set < 1 || set > BracketSetCount) return 0;
  ReadBracket(week, set);
  FreeBracketObjects(set);
  h.Set(bs::HouseTotal, 0);
  h.Set(bs::PayoutTotal, 0);
  h.Set(bs::TakeIn, 0);
  if (h.Get(bs::EntriesPlaced) <= 0) return 0;

  const TBracketDef& def = st.Block.Def(set);
  h.Set(bs::Definition, def.bytes);
  const TShape shape(def);
  const bool team = def.Get(def_::TeamBracket) != 0;
  const bool handicapped = def.Get(def_::Handicapped) != 0;
  const int startGame = def.Get(def_::StartGame);
  const int registered = std::clamp<int>(h.Get(bs::RegisteredCount), 0, kMaxStateEntrants);
  const int brackets = std::min<int>(h.Get(bs::BracketCount), kMaxBrackets);

  // Each entrant's record is read once, whatever the number of brackets it is in.
  std::vector<std::array<std::int16_t, kBracketGameTables>> scores;
  std::vector<bool> read(static_cast<std::size_t>(registered) + 1, false);
  scores.resize(static_cast<std::size_t>(registered) + 1);
  const auto scoresOf = [&](int n) -> const std::array<std::int16_t, kBracketGameTables>& {
    auto& s = scores[static_cast<std::size_t>(n)];
    if (!read[static_cast<std::size_t>(n)]) {
      read[static_cast<std::size_t>(n)] = true;
      const std::int32_t id = h.Get(bs::EntrantId[static_cast<std::size_t>(n)]);
      if (id >= 1 && id < kFirstNonEntrant && ReadBracketEntrant(id, team) == 0)
        for (int k = 1; k <= shape.Games; ++k)
          s[static_cast<std::size_t>(k - 1)] =
              Clamp16(BracketGameScore(startGame + k - 1, handicapped, team));
    }
    return s;
  };

  auto& list = st.SetBrackets[static_cast<std::size_t>(set - 1)];
  list.reserve(static_cast<std::size_t>(brackets));
  std::int64_t house = 0;
  std::int64_t payouts = 0;
  for (int i = 1; i <= brackets; ++i) {
    TBracketObject& b = list.emplace_back();
    b.SetDef(def);
    b.Set(bracket_object::Week, static_cast<std::uint8_t>(week));
    b.Set(bracket_object::SetNumber, static_cast<std::uint8_t>(set));
    b.Set(bracket_object::BracketNumber, static_cast<std::uint16_t>(i));
    const TBracketSlots& slots = st.Process.Brackets[static_cast<std::size_t>(i - 1)];
    int byes = 0;
    for (int j = 1; j <= shape.Field; ++j) {
      // A slot naming no registered entrant is an empty one.
      const int n = slots[static_cast<std::size_t>(j - 1)];
      const bool empty = n < 1 || n > registered;
      const std::int32_t id = empty ? 0 : h.Get(bs::EntrantId[static_cast<std::size_t>(n)]);
      if (id == 0) {
        byes = std::min(byes + 1, 8);
        for (int k = 1; k <= shape.Games + 1; ++k) b.SetSlot(k, j, {kOpponentBye, 0, 0});
        continue;
      }
      const auto entrant = static_cast<std::int16_t>(id & 0xFFFF);
      const auto& s = scoresOf(n);
      for (int k = 1; k <= shape.Games; ++k)
        b.SetSlot(k, j, {entrant, s[static_cast<std::size_t>(k - 1)], 0});
      b.SetSlot(shape.Games + 1, j, {entrant, 0, 0});
    }
    b.Set(bracket_object::ByeCount, static_cast<std::uint8_t>(byes));
    ScoreBracket(b, def.Get(def_::EliminatorStyle) == 1);
    for (int p = 1; p <= kBracketPlaces; ++p)
      payouts += b.Get(bracket_object::PlaceAmount[static_cast<std::size_t>(p)]);
    house += b.Get(bracket_object::PlaceAmount[0]);
  }
  h.Set(bs::HouseTotal, ClampToInt32(house));
  h.Set(bs::PayoutTotal, ClampToInt32(payouts));
  const std::int32_t takeIn =
      ClampToInt32(std::int64_t{h.Get(bs::EntriesTotal)} * def.Get(def_::EntryFee));
  h.Set(bs::TakeIn, takeIn);
  return takeIn;
}

}  // namespace nrx
