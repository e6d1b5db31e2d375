#include "brackets/shuffle_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "league/lifecycle/open_league.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

using namespace bracket_state;

class ShuffleTableTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetBracketSeedSource([] { return 20240315u; });
    ResetBracketFile(Brackets().Block);
  }
  void TearDown() override {
    SetBracketSeedSource({});
    LeagueTest::TearDown();
  }
  // Registers `entries[i]` entries for entrant 101 + i.
  static void Register(const std::vector<int>& entries) {
    ClearRegistrationList();
    for (std::size_t i = 0; i < entries.size(); ++i)
      SetRegistration(static_cast<std::int32_t>(101 + i), entries[i]);
  }
};

TEST_F(ShuffleTableTest, LevelsBracketsByesAndRefunds) {
  struct Case {
    const char* what;
    std::vector<int> entries;
    bool noByes;
    int fill;
    int brackets, byes, refundsDue, processed, neededToFill;
    std::vector<std::pair<int, int>> refunds;  // entrant ID, entries not placed
  };
  const std::vector<int> singles24(24, 1), singles10(10, 1);
  std::vector<int> seventeenAndFive(17, 1);
  seventeenAndFive.push_back(5);
  const Case cases[] = {
      {"24 singles", singles24, false, 0, 3, 0, 0, 24, 8, {}},
      {"10 singles, no byes", singles10, true, 0, 1, 0, 2, 8, 6, {}},
      {"17 singles and one of five", seventeenAndFive, false, 0, 3, 4, 2, 20, 4, {{118, 2}}},
      {"24 singles filling 5", singles24, false, 5, 5, 16, 0, 24, 8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Register(c.entries);
    TBracketState& s = Brackets().Process;
    ASSERT_EQ(0, BuildShuffleTable(c.noByes, c.fill, 3, s, 1));
    const TBracketStateHeader& h = s.Header;
    EXPECT_EQ(c.brackets, h.Get(BracketCount));
    EXPECT_EQ(c.byes, h.Get(Byes));
    EXPECT_EQ(c.refundsDue, h.Get(RefundsDue));
    EXPECT_EQ(c.processed, h.Get(EntriesProcessed));
    EXPECT_EQ(c.neededToFill, h.Get(NeededToFill));
    EXPECT_EQ(static_cast<int>(c.entries.size()), h.Get(EntrantCount));
    int placed = 0;
    for (std::size_t k = 1; k <= c.entries.size(); ++k) placed += s.ToPlace[k];
    EXPECT_EQ(c.processed, placed);
    if (!c.refunds.empty()) {
      for (std::size_t r = 0; r < c.refunds.size(); ++r) {
        EXPECT_EQ(c.refunds[r].first, h.Get(RefundEntrant[r]));
        EXPECT_EQ(c.refunds[r].second, h.Get(RefundEntries[r]));
      }
      EXPECT_EQ(0, h.Get(RefundEntries[c.refunds.size()]));
    }
    // Sorted by entries, most first; Order names every entrant once.
    std::set<int> order;
    for (std::size_t k = 1; k <= c.entries.size(); ++k) {
      if (k > 1) {
        EXPECT_GE(s.Entered[k - 1], s.Entered[k]);
      }
      order.insert(s.Order[k]);
      EXPECT_EQ(s.Entered[k], h.Get(EntrantEntries[s.Order[k]]));
    }
    EXPECT_EQ(c.entries.size(), order.size());
    EXPECT_EQ("XXXX", std::string(h.bytes.begin() + 6140, h.bytes.end()));
  }

  // Ten singles without byes: the two left out are the last two of the sorted order.
  Register(singles10);
  TBracketState& s = Brackets().Process;
  ASSERT_EQ(0, BuildShuffleTable(true, 0, 3, s, 1));
  for (std::size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(100 + s.Order[9 + r], s.Header.Get(RefundEntrant[r]));
    EXPECT_EQ(1, s.Header.Get(RefundEntries[r]));
  }
}

TEST_F(ShuffleTableTest, FillCountsBeyondAStateAreRefused) {
  Register(std::vector<int>(24, 1));
  TBracketState& s = Brackets().Process;
  s.Header.Set(Rating, std::int32_t{5});
  EXPECT_EQ(-1, BuildShuffleTable(false, 1001, 3, s, 1));
  EXPECT_EQ(-1, BuildShuffleTable(false, -1, 3, s, 1));
  EXPECT_EQ(5, s.Header.Get(Rating));
  EXPECT_EQ(0, BuildShuffleTable(false, 1000, 3, s, 1));
  EXPECT_EQ(1000, s.Header.Get(BracketCount));
}

TEST_F(ShuffleTableTest, NeverMoreBracketsThanAStateHolds) {
  // 1000 entrants of 99 entries in brackets of four would need 24750 brackets.
  ResetBracketDefinitionNamed(Brackets().Block.Def(1), "Fours");
  Brackets().Block.Def(1).Set(bracket_def::FieldSize[0], std::uint8_t{4});
  Brackets().Block.Def(1).Set(bracket_def::FieldSize[1], std::uint8_t{2});
  Register(std::vector<int>(1000, 120));
  TBracketState& s = Brackets().Process;
  ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, s, 1));
  EXPECT_LE(s.Header.Get(BracketCount), 1000);
  EXPECT_EQ(99, s.Header.Get(MostEntries));
  EXPECT_EQ(1000 * 99 - s.Header.Get(EntriesProcessed), s.Header.Get(RefundsDue));
}

TEST(RandomStrideTest, NeverADivisorOfTheCount) {
  SetBracketSeedSource([] { return 7u; });
  for (int i = 0; i < 2000; ++i) {
    const int step = RandomStride(12);
    ASSERT_TRUE(step == 1 || (step < 12 && 12 % step != 0)) << step;
  }
  EXPECT_EQ(1, RandomStride(2));
  EXPECT_EQ(1, RandomStride(1));
  SetBracketSeedSource({});
}

class ReadBracketTest : public ShuffleTableTest {
 protected:
  void SetUp() override {
    ShuffleTableTest::SetUp();
    ASSERT_EQ(0, Prepare());
    OpenLeague().Files.Stem = folder.Path() / "MONDAY";
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{4});
  }
};

TEST_F(ReadBracketTest, AnUnshuffledSetGetsAFreshWeekFile) {
  ASSERT_EQ(0, ReadBracket(4, 2));
  const auto file = folder.Path() / "MONDAY.04B";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(6144u, std::filesystem::file_size(file));
  EXPECT_EQ(2, Brackets().Process.Header.Get(SetNumber));
  ExpectNoMessages();
}

TEST_F(ReadBracketTest, AShuffledSetReadsItsWeekFileOrIsResetSayingSo) {
  ASSERT_EQ(0, ReadBracket(4, 2));
  Brackets().Process.Header.Set(Rating, std::int32_t{77});
  ASSERT_EQ(0, SaveWeekBracketFile(Brackets().Process, OpenLeague().Files.Stem));
  SetShuffledFlag(4, 2, true);
  ASSERT_EQ(0, ReadBracket(4, 2));
  EXPECT_EQ(77, Brackets().Process.Header.Get(Rating));
  ExpectNoMessages();

  std::filesystem::remove(folder.Path() / "MONDAY.04B");
  SetEntriesChangedFlag(4, 2, true);
  ASSERT_EQ(0, ReadBracket(4, 2));
  ExpectMessages({"Bracket definition file is missing or damaged. Bracket will be reset\r\n" +
                  (folder.Path() / "MONDAY.04B").string()});
  EXPECT_FALSE(IsSetShuffled(4, 2));
  EXPECT_FALSE(IsSetEntriesChanged(4, 2));
  EXPECT_NE(77, Brackets().Process.Header.Get(Rating));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "MONDAY.04B"));
}

}  // namespace
}  // namespace nrx
