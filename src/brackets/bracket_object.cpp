#include "brackets/bracket_object.h"

#include <algorithm>

namespace nrx {

using namespace bracket_object;

TBracketSlot TBracketObject::Slot(int g, int s) const {
  return {Get(SlotEntrant(g, s)), Get(SlotScore(g, s)), Get(SlotMark(g, s))};
}

void TBracketObject::SetSlot(int g, int s, const TBracketSlot& slot) {
  Set(SlotEntrant(g, s), slot.Entrant);
  Set(SlotScore(g, s), slot.Score);
  Set(SlotMark(g, s), slot.Mark);
}

TBracketDef TBracketObject::Def() const {
  TBracketDef def;
  const auto image = Get(Definition);
  std::copy(image.begin(), image.end(), def.bytes.begin());
  return def;
}

void TBracketObject::SetDef(const TBracketDef& def) {
  Set(Definition, def.bytes);
}

void ClearBracketObject(TBracketObject& bracket, int keep) {
  keep = std::clamp(keep, 0, kBracketGameTables);
  const std::size_t from = GameTables.off + 320 * static_cast<std::size_t>(keep);
  std::fill(bracket.bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bracket.bytes.begin() + static_cast<std::ptrdiff_t>(GameTables.off + GameTables.len),
            std::uint8_t{0});
  bracket.Set(PlayStatus, std::uint8_t{0});
}

}  // namespace nrx
