#include "brackets/bracket_block.h"

#include <algorithm>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/path_nocase.h"

namespace nrx {

std::filesystem::path BracketPath(const std::filesystem::path& path) {
  std::filesystem::path found = FindPathNoCase(path);
  return found.empty() ? path : found;
}

void ResetBracketDefinitionNamed(TBracketDef& def, const std::string& title) {
  using namespace bracket_def;
  def.Set(Title, title);
  def.Set(Style, std::uint8_t{0});
  def.Set(Games, std::uint8_t{3});
  def.Set(StartGame, std::uint8_t{1});
  def.Set(Handicapped, std::uint8_t{0});
  def.Set(MaxBrackets, std::uint16_t{999});
  const std::uint8_t sizes[8] = {8, 4, 2, 1, 0, 0, 0, 0};
  for (std::size_t k = 0; k < 8; ++k) def.Set(FieldSize[k], sizes[k]);
  def.Set(TieRule, std::uint8_t{0});
  def.Set(EntryKind, std::uint8_t{0});
  def.Set(PlacesPaid, std::uint8_t{1});
  def.Set(TeamBracket, std::uint8_t{0});
  def.Set(DivisionOnly, std::uint8_t{0});
  def.Set(SexOnly, std::uint8_t{0});
  std::ranges::fill(def.Mutable(Tail), std::uint8_t{0});
}

void ResetBracketDefinition(TBracketDef& def, int set) {
  using namespace bracket_def;
  def.Clear();
  def.Set(Style, std::uint8_t{3});
  def.Set(Games, std::uint8_t{3});
  def.Set(StartGame, std::uint8_t{1});
  def.Set(Handicapped, std::uint8_t{1});
  // GCC 12 bug 109299: a short string's own buffer, misread as too small.
  NRX_GCC12_STRING_COPY_BEGIN;
  def.Set(Title, set > 0 ? "Bracket " + std::to_string(set) : std::string("Bracket Not Named"));
  NRX_GCC12_STRING_COPY_END;
  def.Set(MaxBrackets, std::uint16_t{100});
  const std::uint8_t sizes[8] = {8, 4, 2, 1, 0, 0, 0, 0};
  for (std::size_t k = 0; k < 8; ++k) def.Set(FieldSize[k], sizes[k]);
  def.Set(TieRule, std::uint8_t{1});
  def.Set(PlacesPaid, std::uint8_t{2});
  for (std::size_t b = 0; b < PlacesPaidByByes.count; ++b)
    def.Set(PlacesPaidByByes[b], std::uint8_t{2});
  def.Set(ByesAllowed, std::uint8_t{1});
}

void ResetBracketFile(TBracketBlock& block) {
  using namespace bracket_header;
  TBracketHeader& h = block.Header;
  h.Clear();
  block.Reserved.Clear();
  h.Set(FormatLevel, std::uint8_t{2});
  h.Set(DefinitionCount, std::uint8_t{16});
  h.Set(RegistrationSortOrder, std::uint8_t{4});
  h.Set(HasSinglesSets, std::uint8_t{1});
  h.Set(HasTeamSets, std::uint8_t{0});
  h.Set(HasDoublesSets, std::uint8_t{0});
  h.Set(SetsInUse, std::uint8_t{1});
  for (int s = 1; s <= kBracketDefinitions; ++s) ResetBracketDefinition(block.Def(s), s);
}

void RecomputeSetKinds(TBracketBlock& block) {
  using namespace bracket_header;
  TBracketHeader& h = block.Header;
  h.Set(HasSinglesSets, std::uint8_t{0});
  h.Set(HasDoublesSets, std::uint8_t{0});
  h.Set(HasTeamSets, std::uint8_t{0});
  for (int s = 1; s <= BracketSetCount; ++s) {
    switch (block.Def(s).Get(bracket_def::EntryKind)) {
      case 0:
        h.Set(HasSinglesSets, std::uint8_t{1});
        break;
      case 1:
        h.Set(HasDoublesSets, std::uint8_t{1});
        break;
      case 2:
        h.Set(HasTeamSets, std::uint8_t{1});
        break;
      default:
        break;
    }
  }
}

int NormaliseFieldSizes(TBracketDef& def) {
  using namespace bracket_def;
  for (std::size_t k = 0; k < 8; ++k)
    if (def.Get(FieldSize[k]) > 64) {
      ResetBracketDefinitionNamed(def, "Reset on Error");
      break;
    }
  int games = def.Get(Games);
  if (games < 1 || games > 6) games = 3;
  def.Set(FieldSize[7], std::uint8_t{0});
  const auto put = [&](int k, int v) {
    def.Set(FieldSize[static_cast<std::size_t>(k)], static_cast<std::uint8_t>(v));
  };
  switch (def.Get(Style)) {
    case 1:
      games = std::min(games, 4);
      for (int i = 1; i <= games - 1; ++i) put(games - i, 1 << i);
      put(0, 4 * def.Get(FieldSize[1]));
      for (int k = games; k <= 6; ++k) put(k, 0);
      break;
    case 2: {
      games = std::min(games, 3);
      int f = 1;
      for (int i = 1; i < games; ++i) f *= 3;
      put(0, f);
      put(1, f / 3);
      put(2, std::max(f / 9, 1));
      put(3, std::max(f / 27, 1));
      for (int k = 4; k <= 6; ++k) put(k, std::max(f / 81, 1));
      break;
    }
    case 3:
      break;
    default: {
      def.Set(Style, std::uint8_t{0});
      const int e = 1 << games;
      for (int k = 0; k <= 6; ++k) put(k, std::max(e >> k, 1));
      break;
    }
  }
  def.Set(Games, static_cast<std::uint8_t>(games));
  return def.Get(FieldSize[0]);
}

}  // namespace nrx
