#include "brackets/bracket_shuffle.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "foundation/dates.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using namespace bracket_state;

struct Shape {
  const char* what;
  std::array<int, 3> sizes;  // entrants in games 1, 2 and 3 of a bracket
  int entrants;
  int mostEntries;  // entrant i enters 1 + (7 i mod mostEntries) times
  bool noByes;
  int fill;
  bool clustered;
  int group, span;  // the first-game group and the second-game block, by hand
};

class BracketShuffleTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    SetClock([] { return 45366.75; });
    seed = 1;
    SetBracketSeedSource([this] { return seed; });
    ResetBracketFile(Brackets().Block);
  }
  void TearDown() override {
    SetBracketSeedSource({});
    SetClock({});
    PortsTest::TearDown();
  }

  // The process state holding the shape's table.
  TBracketState& Table(const Shape& s) {
    TBracketDef& def = Brackets().Block.Def(1);
    for (std::size_t k = 0; k < 8; ++k)
      def.Set(bracket_def::FieldSize[k], static_cast<std::uint8_t>(k < 3    ? s.sizes[k]
                                                                   : k == 3 ? 1
                                                                            : 0));
    ClearRegistrationList();
    for (int i = 0; i < s.entrants; ++i) SetRegistration(1000 + i, 1 + (7 * i) % s.mostEntries);
    TBracketState& st = Brackets().Process;
    EXPECT_EQ(0, BuildShuffleTable(s.noByes, s.fill, 3, st, 1));
    st.Header.Set(ByeFill, static_cast<std::uint8_t>(s.clustered ? 1 : 0));
    return st;
  }

  std::uint32_t seed;
};

// Pairs counted straight from the brackets: first-game pairs inside each group of
// `group` slots, second-game pairs across the groups of each block of `span` slots.
std::pair<int, int> Recount(const TBracketState& st, int group, int span) {
  std::map<std::pair<int, int>, int> first, second;
  const int size = st.Header.Get(BracketSize);
  for (int b = 0; b < st.Header.Get(BracketCount); ++b) {
    const auto& slots = st.Brackets[static_cast<std::size_t>(b)];
    for (int i = 0; i < size; ++i)
      for (int j = i + 1; j < size; ++j) {
        const int x = slots[static_cast<std::size_t>(i)], y = slots[static_cast<std::size_t>(j)];
        if (x == 0 || y == 0 || i / span != j / span) continue;
        (i / group == j / group ? first : second)[std::minmax(x, y)] += 1;
      }
  }
  const auto repeats = [](const std::map<std::pair<int, int>, int>& m) {
    int n = 0;
    for (const auto& [pair, count] : m) n += count - 1;
    return n;
  };
  return {repeats(first), repeats(second)};
}

// Every entry placed once, nobody twice in a bracket, the byes where the table put
// them, and the conflicts the state says are the ones its brackets hold.
void ExpectSoundResult(const TBracketState& st, const Shape& s) {
  const TBracketStateHeader& h = st.Header;
  ASSERT_EQ(1, h.Get(Done));
  std::map<int, int> expected, placed;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(h.Get(EntrantCount)); ++k)
    if (st.ToPlace[k] > 0) expected[st.Order[k]] = st.ToPlace[k];
  const int size = h.Get(BracketSize);
  int empty = 0, counted = 0;
  for (int b = 0; b < h.Get(BracketCount); ++b) {
    std::map<int, int> inBracket;
    for (int k = 0; k < size; ++k) {
      const int v = st.Brackets[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
      if (v == 0) {
        ++empty;
        continue;
      }
      ++placed[v];
      EXPECT_EQ(1, ++inBracket[v]) << "entrant " << v << " twice in bracket " << b + 1;
    }
  }
  EXPECT_EQ(expected, placed);
  EXPECT_EQ(h.Get(Byes), empty);
  for (std::size_t k = 0; k <= 64; ++k) counted += h.Get(BracketsByOpenSlots[k]);
  EXPECT_EQ(h.Get(BracketCount), counted);
  const auto [game1, game2] = Recount(st, s.group, s.span);
  EXPECT_EQ(game1, h.Get(Game1Conflicts));
  EXPECT_EQ(game2, h.Get(Game2Conflicts));
}

TEST_F(BracketShuffleTest, EveryShapeOverManySeedsGivesASoundResult) {
  const Shape shapes[] = {
      {"pairs, scattered byes", {8, 4, 2}, 40, 3, false, 0, false, 2, 4},
      {"pairs, clustered byes", {8, 4, 2}, 37, 3, false, 0, true, 2, 4},
      {"pairs, no byes", {8, 4, 2}, 30, 2, true, 0, false, 2, 4},
      {"pairs filling 9, scattered", {8, 4, 2}, 25, 2, false, 9, false, 2, 4},
      {"pairs filling 9, clustered", {8, 4, 2}, 25, 2, false, 9, true, 2, 4},
      {"many entries each", {8, 4, 2}, 12, 8, false, 0, false, 2, 4},
      {"many entries, filling 7, clustered", {8, 4, 2}, 10, 5, false, 7, true, 2, 4},
      {"triples", {9, 3, 1}, 30, 3, false, 0, false, 3, 9},
      {"triples, clustered byes", {9, 3, 1}, 31, 3, false, 0, true, 3, 9},
      {"groups of four", {16, 4, 2}, 40, 4, false, 0, false, 4, 8},
  };
  for (const Shape& s : shapes) {
    // Every slot order and placement strategy in turn, and both results kept.
    for (seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << s.what << ", seed " << seed);
      TBracketState& st = Table(s);
      ASSERT_EQ(0, ShuffleBrackets(st, 20, static_cast<int>(seed % 4), seed % 3 == 0, false,
                                   static_cast<int>(seed % 11)));
      ExpectSoundResult(st, s);
      ExpectSoundResult(Brackets().Working, s);
      ExpectSoundResult(Brackets().Undo, s);
      if (s.clustered) {
        const auto& reserve = Brackets().Shuffle.ByeReserve;
        EXPECT_EQ(st.Header.Get(Byes), std::accumulate(reserve.begin(), reserve.end(), 0));
      }
      ExpectNoMessages();
    }
  }
}

TEST_F(BracketShuffleTest, ClusteredByesShareOneBracket) {
  // Twenty entries in three brackets of eight: the four byes all go to one bracket.
  const Shape s{"clustered", {8, 4, 2}, 18, 1, false, 0, true, 2, 4};
  for (seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    TBracketState& st = Table(s);
    SetRegistration(1017, 5);
    ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, st, 1));
    ASSERT_EQ(4, st.Header.Get(Byes));
    ASSERT_EQ(0, ShuffleBrackets(st, 20, 0, true, false, 10));
    ExpectSoundResult(st, s);
    EXPECT_EQ(2, st.Header.Get(BracketsByOpenSlots[0]));
    EXPECT_EQ(1, st.Header.Get(BracketsByOpenSlots[4]));
  }
}

TEST_F(BracketShuffleTest, APerfectFirstTryEndsTheRun) {
  // Sixteen singles in two brackets: nobody can meet anyone twice.
  const Shape s{"singles", {8, 4, 2}, 16, 1, false, 0, false, 2, 4};
  TBracketState& st = Table(s);
  int pumped = 0;
  ASSERT_EQ(0, ShuffleBrackets(st, 1000, 0, true, false, 0, [&] { ++pumped; }));
  EXPECT_EQ(1, st.Header.Get(TryNumber));
  EXPECT_GE(pumped, 1);
  for (const TBracketState* copy : {&st, &Brackets().Working, &Brackets().Undo}) {
    EXPECT_EQ(0, copy->Header.Get(EndReason));
    EXPECT_EQ(0, copy->Header.Get(Rating));
  }
  ExpectSoundResult(st, s);
}

TEST_F(BracketShuffleTest, AStopDuringATryEndsTheRunBeforeTheNext) {
  // Ten entrants in six of eight brackets each: second-game repeats cannot be avoided,
  // so no try is perfect.
  const Shape s{"crowded", {8, 4, 2}, 10, 1, false, 0, false, 2, 4};
  for (const int k : {1, 2, 7}) {
    SCOPED_TRACE(k);
    ClearRegistrationList();
    TBracketState& st = Table(s);
    for (int i = 0; i < 10; ++i) SetRegistration(1000 + i, 6);
    ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, st, 1));
    ASSERT_EQ(8, st.Header.Get(BracketCount));
    int latest = 0;
    const auto pump = [&] {
      latest = std::max(latest, st.Header.Get(TryNumber));
      if (st.Header.Get(TryNumber) == k) st.Header.Set(StopRequested, std::uint8_t{1});
    };
    ASSERT_EQ(0, ShuffleBrackets(st, 50, 0, false, false, 0, pump));
    EXPECT_EQ(k, latest);
    EXPECT_EQ(1, Brackets().Undo.Header.Get(EndReason));
    EXPECT_EQ(k, Brackets().Undo.Header.Get(TryNumber));
    ExpectSoundResult(st, s);
  }
}

TEST_F(BracketShuffleTest, ConflictCountsStopAt255ForEveryGroupSize) {
  // Far more repeats than 255 are forced: twenty entrants in sixty brackets each.
  for (const auto& [sizes, group, span] :
       {std::tuple{std::array{4, 2, 1}, 2, 4}, std::tuple{std::array{6, 2, 1}, 3, 6}}) {
    SCOPED_TRACE(group);
    const Shape s{"heavy", sizes, 20, 1, false, 0, false, group, span};
    TBracketState& st = Table(s);
    ClearRegistrationList();
    for (int i = 0; i < 20; ++i) SetRegistration(1000 + i, 60);
    ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, st, 1));
    ASSERT_EQ(0, ShuffleBrackets(st, 1, 0, true, false, 0));
    EXPECT_EQ(255, Brackets().Shuffle.ConflictCount[0]);
    EXPECT_GT(Recount(st, group, span).first, 255);
    ExpectSoundResult(st, s);
  }
}

TEST_F(BracketShuffleTest, TheKeptResultIsRatedWithItsOwnConflicts) {
  // Twelve entrants in eight brackets each: repeats are forced, and tries differ.
  const Shape s{"repeats", {8, 4, 2}, 12, 1, false, 0, false, 2, 4};
  for (const bool best : {true, false}) {
    SCOPED_TRACE(best);
    TBracketState& st = Table(s);
    for (int i = 0; i < 12; ++i) SetRegistration(1000 + i, 8);
    ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, st, 1));
    ASSERT_EQ(0, ShuffleBrackets(st, 40, 0, best, false, 10));
    const TBracketState& kept = best ? Brackets().Working : Brackets().Undo;
    EXPECT_GT(kept.Header.Get(Game1Conflicts), 0);
    EXPECT_EQ(kept.Header.Get(Rating), st.Header.Get(Rating));
    ExpectSoundResult(st, s);
  }
}

TEST_F(BracketShuffleTest, AStateItCannotShuffleIsLeftAsItIs) {
  const Shape s{"pairs", {8, 4, 2}, 20, 2, false, 0, false, 2, 4};
  TBracketState& st = Table(s);
  st.Header.Set(FillBrackets, 1001);
  st.Header.Set(Rating, 77);
  EXPECT_EQ(-1, ShuffleBrackets(st, 10, 0, true, false, 0));
  ClearRegistrationList();
  ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, st, 1));
  st.Header.Set(Rating, 77);
  EXPECT_EQ(-1, ShuffleBrackets(st, 10, 0, true, false, 0));
  EXPECT_EQ(77, st.Header.Get(Rating));
}

TEST_F(BracketShuffleTest, RatingFollowsTheBrackets) {
  // Two brackets of four holding the same two pairs: each pair meets twice.
  const Shape s{"fours", {4, 2, 1}, 4, 1, false, 0, false, 2, 4};
  TBracketState& st = Table(s);
  st.Header.Set(BracketCount, std::uint16_t{2});
  Brackets().Shuffle.ConflictCount.fill(0);
  st.Brackets[0] = TBracketSlots{1, 2, 3, 4};
  st.Brackets[1] = TBracketSlots{2, 1, 4, 3};
  RateShuffle(st);
  EXPECT_EQ(2, st.Header.Get(Game1Conflicts));
  EXPECT_EQ(4, st.Header.Get(Game2Conflicts));  // the four cross pairs, twice each
  EXPECT_EQ(2, st.Header.Get(MostPairMeetings));
  EXPECT_EQ(1, st.Header.Get(MostRepeats));
  // 2500 * 2^3 + 20 * 1^4, no conflicts charged.
  EXPECT_EQ(20020, st.Header.Get(Rating));

  // A bye beside a pair is moved so that no pair of the bracket stands empty.
  st.Brackets[1] = TBracketSlots{0, 0, 4, 3};
  EXPECT_TRUE(CompactByes(st));
  EXPECT_EQ((TBracketSlots{4, 0, 3, 0}), st.Brackets[1]);
  EXPECT_EQ(1, st.Header.Get(BracketsByOpenSlots[0]));
  EXPECT_EQ(1, st.Header.Get(BracketsByOpenSlots[2]));
  EXPECT_FALSE(CompactByes(st));
}

TEST_F(BracketShuffleTest, ATypicalSetMeetsNobodyTwiceInTheFirstGame) {
  // Sixty entrants with one to three entries in brackets of eight.
  const Shape s{"typical", {8, 4, 2}, 60, 3, false, 0, false, 2, 4};
  for (seed = 1; seed <= 3; ++seed) {
    TBracketState& st = Table(s);
    ASSERT_EQ(0, ShuffleBrackets(st, 1000, 0, false, false, 0));
    ExpectSoundResult(st, s);
    EXPECT_EQ(0, st.Header.Get(Game1Conflicts));
  }
}

}  // namespace
}  // namespace nrx
