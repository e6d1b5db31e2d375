#include "awards/award_def_edits.h"

#include <algorithm>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "foundation/message_dialog.h"

namespace nrx {

namespace {

constexpr std::int32_t kUserIdBase = 1000000000;
constexpr int kPressGroup = 5;
constexpr int kProgressiveColumns = 16;

std::int16_t Upper(const TAwardDefRec& d) {
  return d.Get(award_def::Averages[0]);
}
std::int16_t Lower(const TAwardDefRec& d) {
  return d.Get(award_def::Averages[1]);
}
void SetUpper(TAwardDefRec& d, int v) {
  d.Set(award_def::Averages[0], static_cast<std::int16_t>(v));
}
void SetLower(TAwardDefRec& d, int v) {
  d.Set(award_def::Averages[1], static_cast<std::int16_t>(v));
}

}  // namespace

int AwardTypeIndex(std::uint8_t kind) {
  if (kind & 0x08) return 5;
  if ((kind & 0x10) && (kind & 0x04)) return 4;
  if ((kind & 0x10) && (kind & 0x02)) return 3;
  if (kind & 0x04) return 2;
  if (kind & 0x02) return 1;
  return 0;
}

void SetAwardType(TAwardDefRec& def, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kAwardTypeKinds))) return;
  const std::uint8_t kind = kAwardTypeKinds[index];
  def.Set(award_def::Kind, kind);
  if (kind & 0x10) {
    SetUpper(def, 0);
    def.Set(award_def::Basis, std::uint8_t{1});
  }
}

void SetLowerAverageLimit(TAwardDefRec& def, std::uint16_t value) {
  SetLower(def, static_cast<std::int16_t>(value));
  if (Lower(def) >= Upper(def)) SetUpper(def, Lower(def) + 10);
}

void LeaveUpperAverageLimit(TAwardDefRec& def, int highestScore) {
  if (Upper(def) <= 0) SetUpper(def, highestScore);
  if (Upper(def) < Lower(def)) SetLower(def, 0);
}

void LeaveLowerAverageLimit(TAwardDefRec& def, int highestScore) {
  if (Lower(def) > highestScore) SetLower(def, 0);
  if (Upper(def) < Lower(def)) SetUpper(def, Lower(def) + 10);
}

std::uint8_t AgeLimit(std::int16_t typed) {
  return static_cast<std::uint8_t>(std::clamp<int>(typed, 0, 255));
}

std::uint16_t PinBit(int pin) {
  if (pin == 1) return 0x0080;
  if (pin >= 2 && pin <= 7) return static_cast<std::uint16_t>(0x0100u << (pin - 2));
  if (pin >= 8 && pin <= 10) return static_cast<std::uint16_t>(0x0001u << (pin - 8));
  return 0;
}

void TogglePin(TAwardDefRec& def, int pin) {
  const std::uint16_t pins = def.Get(award_def::Pins) ^ PinBit(pin);
  def.Set(award_def::Pins, static_cast<std::uint16_t>(pins | award_def::kPinsPicked));
}

void CommitProgressiveCell(TAwardDefRec& def, int row, int column, int value) {
  if (column < 1 || column > kProgressiveColumns) return;
  const auto field = [row](int c) {
    const std::size_t i = static_cast<std::size_t>(c);
    return row == 0 ? award_def::Averages[i] : award_def::Scores[i];
  };
  const auto at = [&](int c) -> int { return def.Get(field(c)); };
  const int c = column;
  int v = value;
  if (c > 1 && c != kProgressiveColumns && v < at(c - 1) && (at(c + 1) != 0 || v != 0))
    v = at(c - 1);
  if (c < kProgressiveColumns && at(c + 1) > 0 && v > at(c + 1)) v = at(c + 1);
  if (c >= 2 && c <= 15 && at(c - 1) == 0 && at(c + 1) == 0) v = 0;
  if (c == kProgressiveColumns && at(15) == 0) v = 0;
  def.Set(field(c), static_cast<std::int16_t>(v));
}

int GroupDefinitionPosition(int group, int n) {
  const TAwardsState& s = Awards();
  int seen = 0;
  for (int i = 1; i <= s.AwardDefCount && i <= kAwardDefCapacity; ++i)
    if (s.AwardDefs[static_cast<std::size_t>(i)].Get(award_def::Group) == group && ++seen == n)
      return i;
  return 0;
}

int AddAwardDefinitionTo(int group) {
  TAwardsState& s = Awards();
  if (group <= 3) return 0;
  if (CountGroupAwards(group) + 1 > kAwardsPerGroup || s.AwardDefCount >= kAwardDefCapacity) {
    ShowInfo("There can only be " + std::to_string(kAwardsPerGroup) +
             " awards in a single category");
    return 0;
  }
  const int position = s.AwardDefCount + 1;
  TAwardDefRec& def = s.AwardDefs[static_cast<std::size_t>(position)];
  ClearAwardDefinition(def);
  def.Set(award_def::Bit, GetFreeAwardBit(group));
  def.Set(award_def::Games, std::uint8_t{3});
  def.Set(award_def::Id, s.NextAwardId + kUserIdBase);
  def.Set(award_def::Group, static_cast<std::int16_t>(group));
  ++s.NextAwardId;
  if (group == kPressGroup) {
    def.Set(award_def::Association, std::uint8_t{4});
    def.Set(award_def::Frequency, std::uint8_t{2});
  } else {
    def.Set(award_def::Association, std::uint8_t{0});
  }
  s.AwardDefCount = position;
  return position;
}

void DeleteAwardDefinitionAt(int position) {
  TAwardsState& s = Awards();
  if (position < 1 || position > s.AwardDefCount) return;
  if (s.AwardDefCount < 2) {
    TAwardDefRec& only = s.AwardDefs[1];
    ClearAwardDefinition(only);
    only.Set(award_def::Id, std::int32_t{1});
    only.Set(award_def::Group, std::int16_t{1});
    s.AwardDefCount = 1;
    s.NextAwardId = 2;
    return;
  }
  for (int i = position; i < s.AwardDefCount; ++i)
    s.AwardDefs[static_cast<std::size_t>(i)] = s.AwardDefs[static_cast<std::size_t>(i) + 1];
  --s.AwardDefCount;
}

}  // namespace nrx
