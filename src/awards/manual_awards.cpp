#include "awards/manual_awards.h"

#include <utility>

#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "compute/pair_work.h"
#include "league/files/bowler_file.h"

namespace nrx {

namespace {

// The award run's work slot.
constexpr int kWorkSide = 2;
constexpr int kWorkSlot = 0;

}  // namespace

int ManualAssociationKind(std::int32_t definitionId) {
  static constexpr std::pair<std::int32_t, int> kKinds[] = {
      {41, 72}, {42, 77}, {46, 97}, {47, 94}, {48, 96}, {49, 95}, {50, 33}, {51, 32},
      {52, 35}, {53, 34}, {56, 74}, {57, 73}, {58, 76}, {59, 75}, {60, 36}, {61, 98},
  };
  for (const auto& [id, kind] : kKinds)
    if (id == definitionId) return kind;
  return 0;
}

TAwardRec NewManualAward(const TAwardDefRec& def, int bowler, int week) {
  TAwardRec a;
  a.Clear();
  a.Set(award::Kind, def.Get(award_def::Id));
  a.Set(award::Definition, def.Get(award_def::Id));
  a.Set(award::Week, static_cast<std::uint8_t>(week));
  a.Set(award::Bowler, static_cast<std::int16_t>(bowler));
  a.Set(award::GameInSet, std::uint8_t{1});
  a.Set(award::Group, static_cast<std::uint8_t>(def.Get(award_def::Group)));
  a.Set(award::Manual, std::uint8_t{1});
  return a;
}

bool SetManualAwardGame(TAwardRec& award, int cell, const std::array<std::int16_t, 6>& scores,
                        int gamesPerWeek) {
  if (cell < 1 || cell > 6 || cell > gamesPerWeek) return false;
  const int set = cell <= 3 ? 1 : 2;
  award.Set(award::GameNumber, static_cast<std::uint8_t>(cell));
  award.Set(award::GameInSet, static_cast<std::uint8_t>(cell - (set - 1) * 3));
  award.Set(award::GameSet, static_cast<std::uint8_t>(set));
  for (std::size_t g = 0; g < 3; ++g)
    award.Set(award::Games[g], scores[static_cast<std::size_t>(set - 1) * 3 + g]);
  award.Set(award::Score, scores[static_cast<std::size_t>(cell - 1)]);
  return true;
}

void ClearManualAwardGame(TAwardRec& award) {
  award.Set(award::GameNumber, std::uint8_t{0});
  award.Set(award::GameInSet, std::uint8_t{0});
  award.Set(award::GameSet, std::uint8_t{1});
}

int EnterManualAssociationAwards() {
  TAwardsState& s = Awards();
  int added = 0;
  const bool suppressed = s.SuppressAwardRecords;
  s.SuppressAwardRecords = true;
  for (int i = 0; i < s.AwardList.Count(); ++i) {
    const TAwardRec a = s.AwardList.GetAward(i)->Rec();
    const int group = a.Get(award::Group);
    if (a.Get(award::Manual) == 0 || group < 1 || group > 3) continue;
    const int kind = ManualAssociationKind(a.Get(award::Definition));
    if (kind == 0) continue;
    if (ReadBowler(kWorkSide, kWorkSlot, a.Get(award::Bowler)) != 0) continue;
    AddAward(kWorkSide, kWorkSlot, kind, a.Get(award::Score), a.Get(award::Average), 0,
             a.Get(award::GameSet), a.Get(award::GameInSet), 0);
    ++added;
  }
  s.SuppressAwardRecords = suppressed;
  return added;
}

}  // namespace nrx
