#include "brackets/bracket_design.h"

#include <algorithm>

namespace nrx {

namespace {

namespace def_ = bracket_def;

int GamesOf(const TBracketDef& def) {
  return std::clamp<int>(def.Get(def_::Games), kFewestBracketGames, kMostBracketGames);
}

int FieldAt(const TBracketDef& def, int index) {
  return def.Get(def_::FieldSize[static_cast<std::size_t>(index)]);
}

void SetField(TBracketDef& def, int index, int value) {
  def.Set(def_::FieldSize[static_cast<std::size_t>(index)], static_cast<std::uint8_t>(value));
}

}  // namespace

int FactorDepth(int n) {
  int depth = 0;
  for (int p = 2; n > 1 && p * p <= n; ++p)
    for (; n % p == 0; n /= p) ++depth;
  return n > 1 ? depth + 1 : depth;
}

bool IsAllowedBracketSize(int n) {
  if (n < 4 || n > 64) return false;
  return n % 2 == 0 || (n % 3 == 0 && n != 57);
}

std::vector<int> BracketSizesForGames(int games) {
  std::vector<int> sizes;
  for (int n = 1 << std::clamp(games, kFewestBracketGames, kMostBracketGames); n <= 64; ++n)
    if (IsAllowedBracketSize(n) && FactorDepth(n) >= games) sizes.push_back(n);
  return sizes;
}

std::vector<int> AdvancingChoices(const TBracketDef& def, int k) {
  std::vector<int> counts;
  if (k < 2 || k > kMostBracketGames) return counts;
  const int games = GamesOf(def);
  const int before = FieldAt(def, k - 2);
  for (int n = 1; n <= before / 2; ++n) {
    if (before % n != 0 || FactorDepth(n) < games - k + 1) continue;
    if (k == 2 && FieldAt(def, 0) / n > 4) continue;
    counts.push_back(n);
  }
  return counts;
}

int StartGameChoices(int games) {
  return kLastStartGame - std::clamp(games, kFewestBracketGames, kMostBracketGames);
}

void ClipPlacesPaid(TBracketDef& def) {
  const int last = FieldAt(def, GamesOf(def) - 1);
  if (def.Get(def_::PlacesPaid) > last)
    def.Set(def_::PlacesPaid, static_cast<std::uint8_t>(std::max(last, 0)));
}

void RebuildAdvancing(TBracketDef& def, int fromGame) {
  for (int k = std::max(fromGame, 2); k <= kMostBracketGames; ++k) {
    const std::vector<int> counts = AdvancingChoices(def, k);
    SetField(def, k - 1, counts.empty() ? 0 : counts.front());
  }
  ClipPlacesPaid(def);
}

void ChangeBracketGames(TBracketDef& def, int games) {
  games = std::clamp(games, kFewestBracketGames, kMostBracketGames);
  def.Set(def_::Games, static_cast<std::uint8_t>(games));
  if (games == kMostBracketGames) SetField(def, 6, 1);
  const std::vector<int> sizes = BracketSizesForGames(games);
  SetField(def, 0, sizes.empty() ? 0 : sizes.front());
  RebuildAdvancing(def, 2);
}

void ChangeBracketSize(TBracketDef& def, int size) {
  SetField(def, 0, size);
  RebuildAdvancing(def, 2);
}

void ChangeAdvancing(TBracketDef& def, int k, int count) {
  if (k < 2 || k > kMostBracketGames) return;
  SetField(def, k - 1, count);
  RebuildAdvancing(def, k + 1);
}

std::string DisableRefusalText(int registered) {
  const bool many = registered > 1;
  return std::string("You cannot disable this bracket because there ") + (many ? "are" : "is") +
         " " + std::to_string(registered) + " " + (many ? "bowlers" : "bowler") +
         " registered for this bracket";
}

std::string FavouritePageText(int first, int count) {
  return "Page " + std::to_string(first / 3 + 1) + " of " +
         std::to_string((std::max(count, 1) - 1) / 3 + 1) + " (" + std::to_string(count) +
         " types defined)";
}

std::array<std::string, 8> BracketSetCells(const TBracketDef& def, int set) {
  static const char* const kKinds[] = {"Bowler", "Doubles", "Teams"};
  const int kind = def.Get(def_::EntryKind);
  return {std::to_string(set),
          def.Get(def_::Title),
          def.Get(def_::Handicapped) != 0 ? "Handicap" : "Scratch",
          std::to_string(def.Get(def_::Games)),
          std::to_string(FieldAt(def, 0)),
          std::to_string(def.Get(def_::StartGame)),
          kind >= 0 && kind <= 2 ? kKinds[kind] : "",
          std::to_string(def.Get(def_::PlacesPaid))};
}

void SetPlacesPaidByByes(TBracketBlock& block) {
  for (TBracketDef& def : block.Defs)
    for (std::size_t b = 0; b <= 8; ++b)
      def.Set(def_::PlacesPaidByByes[b], def.Get(def_::PlacesPaid));
}

}  // namespace nrx
