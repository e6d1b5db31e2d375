// Brackets played out from hand-written games: who advances, the places and payouts,
// and each entrant's next opponent.
#include "brackets/bracket_scoring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "brackets/bracket_block.h"

namespace nrx {
namespace {

using namespace bracket_object;
namespace def_ = bracket_def;

// Entrant `Id` (0 an empty slot, a bye) with its three game scores.
struct TSeat {
  std::int16_t Id;
  std::array<std::int16_t, 3> Games;
};

TBracketDef EightEntrants(int tieRule, int placesPaid) {
  TBracketDef d;
  ResetBracketDefinition(d, 1);
  d.Set(def_::Style, std::uint8_t{0});
  d.Set(def_::Games, std::uint8_t{3});
  NormaliseFieldSizes(d);  // 8, 4, 2, 1
  d.Set(def_::TieRule, static_cast<std::uint8_t>(tieRule));
  d.Set(def_::PlacesPaid, static_cast<std::uint8_t>(placesPaid));
  for (std::size_t b = 0; b <= 8; ++b) d.Set(def_::PlacesPaidByByes[b], std::uint8_t{0});
  // Column b holds the amounts with b byes.
  const auto put = [&](int place, int byes, std::int32_t cents) {
    d.Set(def_::PayoutTable[static_cast<std::size_t>(9 * place + byes)], cents);
  };
  put(0, 0, 800), put(1, 0, 4000), put(2, 0, 2000), put(3, 0, 1000);
  put(0, 2, 600), put(1, 2, 3000), put(2, 2, 1500);
  return d;
}

// The bracket as ProcessBracketSet builds it from the week file and the records.
TBracketObject Seated(const TBracketDef& d, const std::vector<TSeat>& seats) {
  TBracketObject b;
  b.SetDef(d);
  const int games = d.Get(def_::Games);
  int byes = 0;
  for (int j = 1; j <= static_cast<int>(seats.size()); ++j) {
    const TSeat& seat = seats[static_cast<std::size_t>(j - 1)];
    const std::int16_t id = seat.Id == 0 ? kOpponentBye : seat.Id;
    byes += seat.Id == 0;
    for (int k = 1; k <= games; ++k)
      b.SetSlot(
          k, j,
          {id, seat.Id == 0 ? std::int16_t{0} : seat.Games[static_cast<std::size_t>(k - 1)], 0});
    b.SetSlot(games + 1, j, {id, 0, 0});
  }
  b.Set(ByeCount, static_cast<std::uint8_t>(byes));
  return b;
}

std::vector<int> EntrantsOf(const TBracketObject& b, int g) {
  std::vector<int> v;
  for (int s = 1; s <= 8; ++s)
    if (const int e = b.Get(SlotEntrant(g, s)); e != 0) v.push_back(e);
  return v;
}

std::vector<int> MarkedIn(const TBracketObject& b, int g) {
  std::vector<int> v;
  for (int s = 1; s <= 8; ++s)
    if (b.Get(SlotMark(g, s)) != 0) v.push_back(b.Get(SlotEntrant(g, s)));
  return v;
}

std::vector<std::pair<int, int>> PlacesOf(const TBracketObject& b) {
  std::vector<std::pair<int, int>> v;
  for (std::size_t p = 0; p <= kBracketPlaces; ++p)
    if (p == 0 || b.Get(PlaceEntrant[p]) != 0)
      v.emplace_back(b.Get(PlaceEntrant[p]), b.Get(PlaceAmount[p]));
  return v;
}

std::vector<std::pair<int, int>> OpponentsOf(const TBracketObject& b) {
  std::vector<std::pair<int, int>> v;
  for (std::size_t k = 0; k < b.Get(OpponentCount); ++k)
    v.emplace_back(b.Get(OpponentEntrant[k]), b.Get(OpponentCode[k]));
  return v;
}

// Pairs (1, 2) tie in game 1; 8 wins the final over 1.
const std::vector<TSeat> kTiedPair = {
    {1, {200, 210, 220}}, {2, {200, 205, 100}}, {3, {150, 199, 100}}, {4, {100, 100, 100}},
    {5, {180, 150, 100}}, {6, {170, 100, 100}}, {7, {120, 100, 100}}, {8, {190, 160, 230}}};

struct TCase {
  const char* Name;
  int TieRule;
  int PlacesPaid;
  std::vector<TSeat> Seats;
  int PlayStatus;
  std::vector<int> Game1Advanced;
  std::vector<int> Game2;                   // game 2's table in display order
  std::vector<std::pair<int, int>> Places;  // house profit first, then places 1..
};

TEST(BracketScoringTest, TheWeeksGamesDecideAdvancersPlacesAndPayouts) {
  std::vector<TSeat> tiedFinal = kTiedPair;
  tiedFinal[7].Games[2] = 220;
  std::vector<TSeat> byes = kTiedPair;
  byes[3].Id = 0;  // 3 meets a bye
  byes[5].Id = 0;  // and so does 5
  std::vector<TSeat> unscored = byes;
  unscored[4].Games[0] = 0;  // 5 has not bowled: its bye decides nothing
  std::vector<TSeat> absent = kTiedPair;
  absent[1].Games = {1, 1, 1};  // an absent bowler scores 1

  const std::vector<TCase> cases = {
      {"a game-1 tie sends both on",
       0,
       2,
       kTiedPair,
       99,
       {1, 2, 3, 5, 8},
       {1, 2, 3, 5, 8},
       {{0, 800}, {8, 4000}, {1, 2000}}},
      {"the next game breaks the tie",
       1,
       2,
       kTiedPair,
       99,
       {1, 3, 5, 8},
       {1, 2, 3, 5, 8},
       {{0, 800}, {8, 4000}, {1, 2000}}},
      {"a tied final shares places 1 and 2",
       0,
       2,
       tiedFinal,
       99,
       {1, 2, 3, 5, 8},
       {1, 2, 3, 5, 8},
       {{0, 800}, {1, 3000}, {8, 3000}}},
      {"a tied final shares past the places paid",
       0,
       1,
       tiedFinal,
       99,
       {1, 2, 3, 5, 8},
       {1, 2, 3, 5, 8},
       {{0, 800}, {1, 3000}, {8, 3000}}},
      {"two byes pay from column 2",
       0,
       2,
       byes,
       99,
       {1, 2, 3, 5, 8},
       {1, 2, 3, 5, 8},
       {{0, 600}, {8, 3000}, {1, 1500}}},
      {"a bye against no score decides nothing",
       0,
       2,
       unscored,
       0,
       {1, 2, 3, 8},
       {1, 2, 3, 8},
       {{0, 0}}},
      {"an absent bowler still lets the pair be decided",
       0,
       2,
       absent,
       99,
       {1, 3, 5, 8},
       {1, 3, 5, 8},
       {{0, 800}, {8, 4000}, {1, 2000}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBracketObject b = Seated(EightEntrants(c.TieRule, c.PlacesPaid), c.Seats);
    ScoreBracket(b, false);
    EXPECT_EQ(c.PlayStatus, b.Get(PlayStatus));
    EXPECT_EQ(c.Game1Advanced, MarkedIn(b, 1));
    EXPECT_EQ(c.Game2, EntrantsOf(b, 2));
    EXPECT_EQ(c.Places, PlacesOf(b));
  }
}

TEST(BracketScoringTest, TheFinalTableHoldsThePlacesAndTheWinnerIsMarked) {
  std::vector<TSeat> tiedFinal = kTiedPair;
  tiedFinal[7].Games[2] = 220;
  TBracketObject b = Seated(EightEntrants(0, 2), tiedFinal);
  ScoreBracket(b, false);
  EXPECT_EQ(1, b.Get(SlotEntrant(4, 1)));
  EXPECT_EQ(1, b.Get(SlotScore(4, 1)));
  EXPECT_EQ(1, b.Get(SlotMark(4, 1)));
  EXPECT_EQ(8, b.Get(SlotEntrant(4, 2)));
  EXPECT_EQ(2, b.Get(SlotScore(4, 2)));
  EXPECT_EQ(0, b.Get(SlotMark(4, 2)));
  EXPECT_EQ((std::vector<int>{1, 8}), EntrantsOf(b, 4));
  // The copy of the places paid by byes is brought in range.
  EXPECT_EQ(2, b.Def().Get(def_::PlacesPaidByByes[0]));
}

TEST(BracketScoringTest, TheLoserOfABrokenTieStaysShownButPlaysNoFurther) {
  // 2 lost the tie to 1 on game 2, yet bowls the best game 2 of its group.
  std::vector<TSeat> seats = kTiedPair;
  seats[0].Games = {200, 210, 220};
  seats[1].Games = {200, 205, 100};
  seats[2].Games = {150, 150, 100};
  TBracketObject b = Seated(EightEntrants(1, 2), seats);
  ScoreBracket(b, false);
  EXPECT_EQ((std::vector<int>{1, 8}), MarkedIn(b, 2));
  EXPECT_EQ((std::vector<int>{1, 8}), EntrantsOf(b, 3));
}

TEST(BracketScoringTest, TheEliminatorAdvancesTheBestOfTheWholeField) {
  TBracketDef d = EightEntrants(0, 2);
  d.Set(def_::Style, std::uint8_t{3});
  d.Set(def_::Games, std::uint8_t{2});
  for (std::size_t k = 0; k < 8; ++k)
    d.Set(def_::FieldSize[k], static_cast<std::uint8_t>(k == 0 ? 8 : k == 1 ? 2 : 1));
  d.Set(def_::EliminatorStyle, std::uint8_t{1});
  const std::vector<TSeat> seats = {{1, {150, 100, 0}}, {2, {210, 190, 0}}, {3, {180, 100, 0}},
                                    {4, {190, 100, 0}}, {5, {120, 100, 0}}, {6, {200, 220, 0}},
                                    {7, {170, 100, 0}}, {8, {160, 100, 0}}};
  TBracketObject b = Seated(d, seats);
  ScoreBracket(b, true);
  EXPECT_EQ(99, b.Get(PlayStatus));
  EXPECT_EQ((std::vector<int>{2, 6}), MarkedIn(b, 1));
  // Game 2 shown best first, one to a line of the diagram.
  EXPECT_EQ(6, b.Get(SlotEntrant(2, 1)));
  EXPECT_EQ(2, b.Get(SlotEntrant(2, 5)));
  EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 800}, {6, 4000}, {2, 2000}}), PlacesOf(b));
}

TEST(BracketScoringTest, TiedPlacesShareTheirPayoutsWithTheOddCentsOnTop) {
  struct TSplit {
    std::vector<std::int32_t> Amounts, Shared;
  };
  const std::vector<TSplit> cases = {
      {{4000, 2000}, {3000, 3000}}, {{100, 50, 25}, {59, 58, 58}}, {{7, 0, 0, 0}, {2, 2, 2, 1}}};
  for (const TSplit& c : cases) {
    TBracketObject b;
    for (std::size_t p = 0; p < c.Amounts.size(); ++p) b.Set(PlaceAmount[p + 2], c.Amounts[p]);
    SplitTiedPayouts(b, 2, static_cast<int>(c.Amounts.size()) + 1);
    std::vector<std::int32_t> got;
    for (std::size_t p = 0; p < c.Amounts.size(); ++p) got.push_back(b.Get(PlaceAmount[p + 2]));
    EXPECT_EQ(c.Shared, got);
    EXPECT_EQ(0, b.Get(PlaceAmount[1]));
  }
}

TEST(BracketScoringTest, OpponentsAreKnownWaitingByesLostOrPlaced) {
  // 1 and 4 have byes but no score yet, 5 beat 6 and waits for 7 or 8.
  const std::vector<TSeat> seats = {{1, {0, 0, 0}},   {0, {0, 0, 0}},   {0, {0, 0, 0}},
                                    {4, {0, 0, 0}},   {5, {200, 0, 0}}, {6, {150, 0, 0}},
                                    {7, {180, 0, 0}}, {8, {0, 0, 0}}};
  TBracketObject b = Seated(EightEntrants(0, 2), seats);
  ScoreBracket(b, false);
  EXPECT_EQ((std::vector<std::pair<int, int>>{
                {1, kOpponentBye}, {4, kOpponentBye}, {7, 8}, {5, kOpponentWaiting}, {6, 0}}),
            OpponentsOf(b));

  TBracketObject done = Seated(EightEntrants(0, 2), kTiedPair);
  ScoreBracket(done, false);
  EXPECT_EQ((std::vector<std::pair<int, int>>{
                {8, -3}, {1, -4}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}),
            OpponentsOf(done));
}

TEST(BracketScoringTest, ClearingKeepsTheGamesAskedFor) {
  TBracketObject b = Seated(EightEntrants(0, 2), kTiedPair);
  ScoreBracket(b, false);
  ClearBracketObject(b, 1);
  EXPECT_EQ(0, b.Get(PlayStatus));
  EXPECT_EQ(8u, EntrantsOf(b, 1).size());
  EXPECT_TRUE(EntrantsOf(b, 2).empty());
  EXPECT_TRUE(EntrantsOf(b, 4).empty());
  EXPECT_EQ(8, b.Get(PlaceEntrant[1]));  // places are not game tables
  ClearBracketObject(b, 0);
  EXPECT_TRUE(EntrantsOf(b, 1).empty());
}

TEST(BracketObjectTest, FieldsSitAtTheirOffsets) {
  TBracketObject b;
  b.SetSlot(2, 3, {0x0102, 0x0304, 5});
  EXPECT_EQ(0x02, b.bytes[4 + 320 + 10]);
  EXPECT_EQ(0x01, b.bytes[4 + 320 + 11]);
  EXPECT_EQ(0x04, b.bytes[4 + 320 + 12]);
  EXPECT_EQ(5, b.bytes[4 + 320 + 14]);
  b.Set(PlayStatus, std::uint8_t{99});
  EXPECT_EQ(99, b.bytes[2244]);
  b.Set(BracketNumber, std::uint16_t{0x0203});
  EXPECT_EQ(3, b.bytes[2248]);
  b.Set(ByeCount, std::uint8_t{2});
  EXPECT_EQ(2, b.bytes[2763]);
  b.Set(PlaceEntrant[2], std::int16_t{7});
  b.Set(PlaceAmount[2], std::int32_t{0x01020304});
  b.Set(PlaceAmount[10], std::int32_t{-1});
  EXPECT_EQ(0xFF, b.bytes[2764 + 75]);
  EXPECT_EQ(0, b.bytes[2837 + 4]);  // pair 1 starts after place 10
  EXPECT_EQ(7, b.bytes[2764 + 14]);
  EXPECT_EQ(0x04, b.bytes[2764 + 16]);
  EXPECT_EQ(0x01, b.bytes[2764 + 19]);
  b.Set(OpponentEntrant[1], std::int16_t{9});
  b.Set(OpponentCode[1], std::int16_t{-3});
  EXPECT_EQ(9, b.bytes[2837 + 8]);
  EXPECT_EQ(0xFD, b.bytes[2837 + 10]);
  b.Set(OpponentCount, std::uint16_t{2});
  EXPECT_EQ(2, b.bytes[3041]);
  TBracketDef d;
  d.Set(def_::Games, std::uint8_t{4});
  b.SetDef(d);
  EXPECT_EQ(4, b.bytes[2250 + 2]);
}

}  // namespace
}  // namespace nrx
