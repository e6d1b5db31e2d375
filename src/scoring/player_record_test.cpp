// The player record at the offsets of its documented layout (worked out by hand from the
// field list: a text of capacity N takes a length byte and N characters), and a league
// bowler turned into one.
#include "scoring/player_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "scoring/scoring_bridge.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

std::int16_t I16(const TPlayerRec& p, std::size_t off) {
  return static_cast<std::int16_t>(p.bytes[off] | (p.bytes[off + 1] << 8));
}
std::int32_t I32(const TPlayerRec& p, std::size_t off) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p.bytes[off]) |
                                   (static_cast<std::uint32_t>(p.bytes[off + 1]) << 8) |
                                   (static_cast<std::uint32_t>(p.bytes[off + 2]) << 16) |
                                   (static_cast<std::uint32_t>(p.bytes[off + 3]) << 24));
}
std::string Text(const TPlayerRec& p, std::size_t off) {
  return std::string(reinterpret_cast<const char*>(p.bytes.data() + off + 1), p.bytes[off]);
}

TEST(PlayerRecord, FieldsSitAtTheirOffsets) {
  TPlayerRec p;
  p.Set(player::Lane, std::uint8_t{7});
  p.Set(player::TeamNumber, std::int16_t{-2});
  p.Set(player::Slot, std::uint8_t{3});
  p.Set(player::LendingTeam, std::int16_t{9});
  p.Set(player::RosterMark, std::uint8_t{4});
  p.Set(player::BowlerId, std::int32_t{-99});
  p.Set(player::MasterId, std::int32_t{123456});
  p.Set(player::FullName, "Ann Lee");
  p.Set(player::FirstName, "Ann");
  p.Set(player::LastName, "Lee");
  p.Set(player::Nickname, "Annie");
  p.Set(player::Email, "ann@example.org");
  p.Set(player::SocialSecurityNumber, "123");
  p.Set(player::PreBowledScores[5], std::int16_t{150});
  p.Set(player::PreBowledCodes[0], 'A');
  p.Set(player::HandedLetter, 'L');
  p.Set(player::Handicap, std::int16_t{-9999});
  p.Set(player::Average, std::int16_t{181});
  p.Set(player::Pins, std::int32_t{70000});
  p.Set(player::AbsenteeScore, std::int16_t{140});
  p.Set(player::EnteringAverage, std::int16_t{150});
  p.Set(player::HighScores[3], std::int16_t{699});
  p.Set(player::RosterStatus, 'S');
  p.Set(player::WeekScores[0], std::int16_t{201});
  p.Set(player::WeekCodes[11], 'X');
  p.Set(player::WeekValues[5], std::int16_t{12});
  p.Set(player::SanctionLetter2, 'W');
  p.Set(player::NationalId2, std::int32_t{777});
  p.Set(player::NabaNumber, "N-5");
  p.Set(player::ScoringNumber, std::int32_t{5150});
  p.Set(player::Title, "DR");
  p.Set(player::SexLetter, 'W');
  p.Set(player::Bumpers, std::uint8_t{1});
  p.Set(player::GameScore, std::int16_t{233});
  p.Set(player::FrameBall(10)[2], std::int32_t{0x83FF});
  p.Set(player::FrameCount(10)[1], std::uint8_t{9});
  p.Set(player::FrameScore(10), std::int16_t{233});
  p.Set(player::FrameDisplayFlags(0), std::uint8_t{0x21});
  p.Set(player::FrameShade2(11), std::int32_t{-1});

  EXPECT_EQ(962u, p.bytes.size());
  EXPECT_EQ(7, p.bytes[0]);
  EXPECT_EQ(-2, I16(p, 1));
  EXPECT_EQ(3, p.bytes[3]);
  EXPECT_EQ(9, I16(p, 4));
  EXPECT_EQ(4, p.bytes[6]);
  EXPECT_EQ(-99, I32(p, 15));
  EXPECT_EQ(123456, I32(p, 19));
  EXPECT_EQ("Ann Lee", Text(p, 23));
  EXPECT_EQ("Ann", Text(p, 60));
  EXPECT_EQ("Lee", Text(p, 79));
  EXPECT_EQ("Annie", Text(p, 100));
  EXPECT_EQ("ann@example.org", Text(p, 312));
  EXPECT_EQ("123", Text(p, 363));
  EXPECT_EQ(150, I16(p, 389));
  EXPECT_EQ('A', p.bytes[391]);
  EXPECT_EQ('L', p.bytes[399]);
  EXPECT_EQ(-9999, I16(p, 452));
  EXPECT_EQ(181, I16(p, 454));
  EXPECT_EQ(70000, I32(p, 458));
  EXPECT_EQ(140, I16(p, 464));
  EXPECT_EQ(150, I16(p, 476));
  EXPECT_EQ(699, I16(p, 486));
  EXPECT_EQ('S', p.bytes[488]);
  EXPECT_EQ(201, I16(p, 808));
  EXPECT_EQ('X', p.bytes[843]);
  EXPECT_EQ(12, I16(p, 854));
  EXPECT_EQ('W', p.bytes[869]);
  EXPECT_EQ(777, I32(p, 874));
  EXPECT_EQ("N-5", Text(p, 882));
  EXPECT_EQ(5150, I32(p, 7));
  EXPECT_EQ("DR", Text(p, 54));
  EXPECT_EQ('W', p.bytes[121]);
  EXPECT_EQ(1, p.bytes[398]);
  EXPECT_EQ(233, I16(p, 491));
  // Frame entries of 26 bytes from 493: balls, counts, running score, flags, shades.
  EXPECT_EQ(0x83FF, I32(p, 493 + 260 + 8));
  EXPECT_EQ(9, p.bytes[493 + 260 + 13]);
  EXPECT_EQ(233, I16(p, 493 + 260 + 15));
  EXPECT_EQ(0x21, p.bytes[493 + 17]);
  EXPECT_EQ(-1, I32(p, 493 + 286 + 22));
}

TEST(PlayerRecord, ClearingBlanksTheCodesAndKeepsEveryOtherByteZero) {
  TPlayerRec p;
  p.bytes.fill(0xEE);
  InitPlayerRecord(p);
  for (std::size_t off : {399u, 488u, 489u, 868u, 869u}) EXPECT_EQ(' ', p.bytes[off]) << off;
  for (std::size_t g = 0; g < 12; ++g) EXPECT_EQ(' ', p.bytes[832 + g]) << g;
  int nonZero = 0;
  for (std::uint8_t b : p.bytes) nonZero += b != 0;
  EXPECT_EQ(5 + 12, nonZero);
}

TEST(PlayerRecord, SamplePlayersOfABlock) {
  FillSamplePlayers(2);
  const TPlayerRec& p = BlockPlayer(2, 3);
  EXPECT_EQ(27, I32(p, 15));
  EXPECT_EQ("Bowler Three", Text(p, 23));
  EXPECT_EQ(101, I16(p, 379));
  EXPECT_EQ('P', p.bytes[396]);
  EXPECT_EQ(2, p.bytes[0]);
  EXPECT_EQ(27 + 100, I32(p, 7));
  EXPECT_EQ(27 + 1100, I32(p, 11));
  EXPECT_EQ(27 + 11000, I32(p, 19));
  EXPECT_THROW(BlockPlayer(13, 1), std::out_of_range);
  EXPECT_THROW(BlockPlayer(1, 13), std::out_of_range);
}

class PlayerFromBowler : public test::FourTeamLeagueTest {};

// Bowler 1 of team 1 with an address block, the fill compared byte for byte with the
// record written out by hand.
TEST_F(PlayerFromBowler, FillGivesTheHandWrittenRecord) {
  CreateFourTeamLeague("FILL");
  FillNumberedBowlers(false);
  ASSERT_EQ(0, ReadTeamBowlers(1, 1));
  TBowlerRec& b = SlotBowler(1, 1);
  b.Set(bowler::Street, "  12 Oak St ");
  b.Set(bowler::City, "Springfield");
  b.Set(bowler::Email, " b11@example.org ");
  b.Set(bowler::Hand, std::uint8_t{2});
  b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
  b.Set(bowler::SanctionFlags[2], std::uint8_t{1});
  b.Set(bowler::NationalID1, std::int32_t{4242});
  ASSERT_EQ(0, SaveTeamSlot(1));
  const std::int16_t id = ids[0][0];

  TPlayerRec got;
  got.bytes.fill(0x55);
  std::int16_t next = 0;
  ASSERT_TRUE(FillPlayerFromBowler(id, next, got));
  EXPECT_EQ(id + 1, next);

  TPlayerRec want;
  want.Clear();
  auto put = [&want](std::size_t off, std::initializer_list<std::uint8_t> v) {
    std::size_t i = off;
    for (std::uint8_t x : v) want.bytes[i++] = x;
  };
  auto text = [&want](std::size_t off, std::string_view s) {
    want.bytes[off] = static_cast<std::uint8_t>(s.size());
    std::memcpy(want.bytes.data() + off + 1, s.data(), s.size());
  };
  const TBowlerRec& stored = SlotBowler(1, 1);
  put(1, {1, 0});                                     // team 1
  put(3, {stored.Get(bowler::RosterPosition)});       // roster position
  put(15, {static_cast<std::uint8_t>(id), 0, 0, 0});  // bowler ID
  text(60, "B11");                                    // first name
  text(79, "Bowler");                                 // last name
  text(96, stored.Get(bowler::Initials));             // initials, untrimmed
  put(122, {1});                                      // sex class
  put(123, {stored.Get(bowler::Division)});           // division
  text(165, "12 Oak St");                             // address, trimmed
  text(196, "Springfield");                           // city
  text(270, stored.Get(bowler::Phone));               // phone, untrimmed
  text(312, "b11@example.org");                       // e-mail, trimmed
  put(399, {'L'});                                    // hand
  put(476, {150, 0});                                 // book average
  put(488, {static_cast<std::uint8_t>(stored.Get(bowler::Status))});
  put(489, {' '});  // game code
  for (std::size_t g = 0; g < 12; ++g) want.bytes[832 + g] = ' ';
  put(868, {'A', 'Y'});          // first and third association
  put(870, {0x92, 0x10, 0, 0});  // national ID 4242
  put(878, {1, 0, 1, 0});        // association bytes
  // The bowler's computed values as the league holds them.
  const auto i16 = [&put](std::size_t off, std::int16_t v) {
    put(off, {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)});
  };
  i16(452, stored.Get(bowler::CurrentHandicap));
  i16(454, stored.Get(bowler::CurrentAverage));
  i16(456, stored.Get(bowler::CurrentGameAverage));
  for (std::size_t off = 0; off < want.bytes.size(); ++off)
    EXPECT_EQ(want.bytes[off], got.bytes[off]) << "byte " << off;
}

TEST_F(PlayerFromBowler, FillAnswersFalseForAnIdPastTheLeaguesBowlers) {
  CreateFourTeamLeague("PAST");
  FillNumberedBowlers(false);
  const std::int16_t last = static_cast<std::int16_t>(Rules().Get(rules::NextBowlerID) - 1);
  TPlayerRec p;
  std::int16_t next = 0;
  EXPECT_TRUE(FillPlayerFromBowler(last, next, p));
  // Past the file's end the read fails and says so.
  const auto past = static_cast<std::int16_t>(last + 1);
  EXPECT_FALSE(FillPlayerFromBowler(past, next, p));
  EXPECT_EQ(0, I32(p, 8));
  ExpectMessages({"Error in \"read_any_bowler\"  " + std::to_string(past)});
}

TEST_F(PlayerFromBowler, LineUpFillRefusesIdsAtOrAboveTheNextId) {
  CreateFourTeamLeague("LINEUP");
  FillNumberedBowlers(false);
  TPlayerRec p;
  p.bytes.fill(0x55);
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  EXPECT_FALSE(FillPlayerFromBowlerId(next, p, false));
  for (std::uint8_t b : p.bytes) ASSERT_EQ(0, b);
  ASSERT_TRUE(FillPlayerFromBowlerId(ids[1][1], p, false));
  EXPECT_EQ(ids[1][1], I32(p, 15));
  EXPECT_EQ("B22 Bowler", Text(p, 23));
  EXPECT_EQ(' ', p.bytes[391]);
}

// The name search's fill carries the line-up fill's ID and names, and nothing else.
TEST_F(PlayerFromBowler, TheNamesFillIsTheLineUpFillsNames) {
  CreateFourTeamLeague("NAMES");
  FillNumberedBowlers(false);
  ASSERT_EQ(0, ReadTeamBowlers(1, 2));
  TBowlerRec& b = SlotBowler(1, 2);
  b.Set(bowler::MiddleInitial, "Q");
  b.Set(bowler::Nickname, "Bee");
  b.Set(bowler::Suffix, "Jr");
  ASSERT_EQ(0, SaveTeamSlot(1));
  TPlayerRec full, names;
  ASSERT_TRUE(FillPlayerFromBowlerId(ids[1][1], full, false));
  ASSERT_TRUE(FillPlayerNamesFromBowlerId(ids[1][1], names));
  EXPECT_EQ(ids[1][1], names.Get(player::BowlerId));
  for (const TextAt f : {player::FullName, player::FirstName, player::MiddleInitial,
                         player::LastName, player::Nickname, player::Suffix})
    EXPECT_EQ(full.Get(f), names.Get(f));
  EXPECT_EQ("Jr", names.Get(player::Suffix));
  EXPECT_EQ(0, names.Get(player::Average)) << "no more than the names";
  EXPECT_FALSE(FillPlayerNamesFromBowlerId(Rules().Get(rules::NextBowlerID), names));
}

// A single membership gives its letter as both the first and the second association.
TEST_F(PlayerFromBowler, OneMembershipFillsBothAssociationLetters) {
  CreateFourTeamLeague("ONEORG");
  FillNumberedBowlers(false);
  ASSERT_EQ(0, ReadTeamBowlers(1, 1));
  SlotBowler(1, 1).Set(bowler::SanctionFlags[3], std::uint8_t{1});
  ASSERT_EQ(0, SaveTeamSlot(1));
  TPlayerRec p;
  std::int16_t next = 0;
  ASSERT_TRUE(FillPlayerFromBowler(ids[0][0], next, p));
  EXPECT_EQ('O', p.bytes[868]);
  EXPECT_EQ('O', p.bytes[869]);
}

}  // namespace
}  // namespace nrx
