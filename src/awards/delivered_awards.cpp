#include "awards/delivered_awards.h"

#include <cstddef>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"

namespace nrx {

namespace {

// Pins of a split: 4 0x0400, 6 0x1000, 7 0x2000, 10 0x0004.
constexpr std::uint16_t kBigFour = 0x0400 | 0x1000 | 0x2000 | 0x0004;
constexpr std::uint16_t kSevenTen = 0x2000 | 0x0004;

// Miscellaneous categories.
constexpr std::uint8_t kSplit = 0;
constexpr std::uint8_t kElevenFromFirst = 1;
constexpr std::uint8_t kElevenFromSecond = 2;
constexpr std::uint8_t kElevenAnyFrame = 3;
constexpr std::uint8_t kAllSpares = 4;
constexpr std::uint8_t kDutch200 = 5;

struct TDelivered {
  std::int32_t id;
  std::int16_t group;  // the group of the built-in kind the ID stands for
  const char* text;    // that kind's text
  std::uint8_t category;
  std::uint16_t pins;
};

// In table order: groups 1 to 3, each by ID.
constexpr TDelivered kDelivered[] = {
    {41, 1, "11 in a Row starting 1st frame", kElevenFromFirst, 0},
    {42, 1, "11 in a Row starting 2nd frame", kElevenFromSecond, 0},
    {56, 1, "All Spare Game", kAllSpares, 0},
    {57, 1, "Big-4-Split (4-6-7-10)", kSplit, kBigFour},
    {58, 1, "7 - 10 Split", kSplit, kSevenTen},
    {59, 1, "Dutch 200 Game", kDutch200, 0},
    {46, 2, "7 - 10 Split", kSplit, kSevenTen},
    {47, 2, "Big-4-Split (4-6-7-10)", kSplit, kBigFour},
    {48, 2, "Dutch 200 Game", kDutch200, 0},
    {49, 2, "All Spare Game", kAllSpares, 0},
    {61, 2, "11 in a Row", kElevenAnyFrame, 0},
    {50, 3, "All Spare Game", kAllSpares, 0},
    {51, 3, "Big-4-Split (4-6-7-10)", kSplit, kBigFour},
    {52, 3, "7 - 10 Split", kSplit, kSevenTen},
    {53, 3, "Dutch 200 Game", kDutch200, 0},
    {60, 3, "11 in a Row", kElevenAnyFrame, 0},
};

}  // namespace

void FillDeliveredAwardDefinitions() {
  ResetAwardDefinitions();
  TAwardsState& s = Awards();
  s.AwardGroupNames[1] = "ABC Awards";
  s.AwardGroupNames[2] = "WIBC Awards";
  s.AwardGroupNames[3] = "YABA Awards";
  s.AwardDefCount = 0;
  for (const TDelivered& d : kDelivered) {
    TAwardDefRec def;
    ClearAwardDefinition(def);
    def.Set(award_def::Id, d.id);
    def.Set(award_def::Description, d.text);
    def.Set(award_def::Association, static_cast<std::uint8_t>(d.group));  // 1 ABC, 2 WIBC, 3 YABA
    def.Set(award_def::Group, d.group);
    def.Set(award_def::Category, d.category);
    def.Set(award_def::Pins,
            static_cast<std::uint16_t>(d.pins == 0 ? 0 : d.pins | award_def::kPinsPicked));
    def.Set(award_def::Bit, GetFreeAwardBit(d.group));
    s.AwardDefs[static_cast<std::size_t>(++s.AwardDefCount)] = def;
  }
  s.NextAwardId = s.AwardDefCount + 1;
  s.PressSheetStandingsKind = 47;
}

std::vector<std::uint8_t> DeliveredAssociationAwardFile() {
  FillDeliveredAwardDefinitions();
  return AssociationFileImage();
}

}  // namespace nrx
