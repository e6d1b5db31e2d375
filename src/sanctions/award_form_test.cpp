#include "sanctions/award_form.h"

#include <gtest/gtest.h>

#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/rosters/team_sides.h"
#include "scoring/player_record.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

class AwardFormTest : public test::LeagueFixture {};

TEST(AwardFormLayout, FieldsAtTheirOffsets) {
  TAwardFormRec r;
  r.Clear();
  r.Set(award_form::FirstLane, "12");
  r.Set(award_form::SecondLane, "13");
  r.Set(award_form::Member[2], std::uint8_t{1});
  r.Set(award_form::Sanctioned[0], std::uint8_t{1});
  r.Set(award_form::EstablishedAverage, std::int16_t{1});
  r.Set(award_form::BookGamesAverage, std::int16_t{2});
  EXPECT_EQ(2, r.bytes[962]);
  EXPECT_EQ('3', r.bytes[970]);
  EXPECT_EQ(1, r.bytes[976]);
  EXPECT_EQ(1, r.bytes[977]);
  EXPECT_EQ(1, r.bytes[980]);
  EXPECT_EQ(2, r.bytes[986]);
}

TEST_F(AwardFormTest, ABowlersFormAndABlankOne) {
  AddBowler({"Ann", "Lee", 1, 2, ' '});
  TBowlerRec& b = SlotBowler(1, 0);
  b.Set(bowler::SanctionFlags[1], std::uint8_t{1});
  b.Set(bowler::EstablishedAverage, std::int16_t{171});
  b.Set(bowler::FirstNightAverage, std::int16_t{165});
  b.Set(bowler::Average21, std::int16_t{168});
  b.Set(bowler::BookGamesAverage, std::int16_t{160});
  ASSERT_EQ(0, WriteBowler(1, 0));
  OpenLeague().Rules.Set(rules::LeagueFlags1, std::uint8_t{0x10 | 0x20});

  TAwardFormRec r;
  r.Clear();
  r.Set(award_form::FirstLane, "7");
  ASSERT_EQ(0, BowlerAwardFormData(b.Get(bowler::ID), r));
  TPlayerRec p;
  std::copy_n(r.bytes.begin(), p.bytes.size(), p.bytes.begin());
  EXPECT_EQ("Ann", p.Get(player::FirstName));
  EXPECT_EQ("7", r.Get(award_form::FirstLane)) << "the lanes are the printer's";
  const std::uint8_t members[] = {0, 1, 0}, sanctioned[] = {0, 1, 1};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(members[k], r.Get(award_form::Member[k])) << k;
    EXPECT_EQ(sanctioned[k], r.Get(award_form::Sanctioned[k])) << k;
  }
  EXPECT_EQ(171, r.Get(award_form::EstablishedAverage));
  EXPECT_EQ(165, r.Get(award_form::FirstNightAverage));
  EXPECT_EQ(168, r.Get(award_form::Average21));
  EXPECT_EQ(160, r.Get(award_form::BookGamesAverage));

  ASSERT_EQ(0, BlankAwardFormData(0, r));
  TPlayerRec fresh;
  InitPlayerRecord(fresh);
  EXPECT_TRUE(std::equal(fresh.bytes.begin(), fresh.bytes.end(), r.bytes.begin()));
  EXPECT_EQ("", r.Get(award_form::FirstLane));
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(0, r.Get(award_form::Member[k])) << k;
    EXPECT_EQ(0, r.Get(award_form::Sanctioned[k])) << k;
  }
  EXPECT_EQ(171, r.Get(award_form::EstablishedAverage)) << "left as it was";

  ASSERT_EQ(0, BowlerAwardFormData(70000, r)) << "no such bowler";
  ExpectMessages({"Error in \"read_any_bowler\"  32767"});
  EXPECT_EQ(0, r.Get(award_form::EstablishedAverage));
}

}  // namespace
}  // namespace nrx
