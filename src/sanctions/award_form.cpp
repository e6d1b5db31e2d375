#include "sanctions/award_form.h"

#include <algorithm>
#include <limits>

#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "scoring/player_record.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

namespace {

constexpr std::uint8_t kSanctionBits[] = {0x08, 0x10, 0x20};  // ABC, WIBC, YABA at 846

void SetPlayer(TAwardFormRec& record, const TPlayerRec& player) {
  std::copy(player.bytes.begin(), player.bytes.end(), record.bytes.begin());
}

}  // namespace

int BlankAwardFormData(std::int32_t, TAwardFormRec& record) {
  TPlayerRec player;
  InitPlayerRecord(player);
  SetPlayer(record, player);
  record.Set(award_form::FirstLane, "");
  record.Set(award_form::SecondLane, "");
  for (std::size_t k = 0; k < 3; ++k) {
    record.Set(award_form::Member[k], std::uint8_t{0});
    record.Set(award_form::Sanctioned[k], std::uint8_t{0});
  }
  return 0;
}

int BowlerAwardFormData(std::int32_t bowlerId, TAwardFormRec& record) {
  // An ID no bowler can have reads as none.
  const auto id = static_cast<std::int16_t>(
      std::clamp<std::int32_t>(bowlerId, 0, std::numeric_limits<std::int16_t>::max()));
  TPlayerRec player;
  std::int16_t next = 0;
  FillPlayerFromBowler(id, next, player);
  SetPlayer(record, player);
  TBowlerRec b;
  ClearBowler(b);
  // A bowler the player fill could not read (reported there) is not read a second time.
  if (id <= 0 || player.Get(player::BowlerId) != id || read_any_bowler(id, b) != 0) ClearBowler(b);
  const std::uint8_t flags = OpenLeague().Rules.Get(rules::LeagueFlags1);
  for (std::size_t k = 0; k < 3; ++k) {
    record.Set(award_form::Member[k], b.Get(bowler::SanctionFlags[k]));
    record.Set(award_form::Sanctioned[k], std::uint8_t{(flags & kSanctionBits[k]) != 0});
  }
  record.Set(award_form::EstablishedAverage, b.Get(bowler::EstablishedAverage));
  record.Set(award_form::FirstNightAverage, b.Get(bowler::FirstNightAverage));
  record.Set(award_form::Average21, b.Get(bowler::Average21));
  record.Set(award_form::BookGamesAverage, b.Get(bowler::BookGamesAverage));
  return 0;
}

}  // namespace nrx
