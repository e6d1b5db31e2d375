#include "league/rosters/prebowl_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

// A stored record as the pre-bowl file lays it out: ID, entry week, target week, then
// game 1 as pins plus the four-bit code.
std::vector<std::uint8_t> Record(int id, int entryWeek, int targetWeek, int game1) {
  std::vector<std::uint8_t> r(32, 0);
  r[0] = static_cast<std::uint8_t>(id);
  r[2] = static_cast<std::uint8_t>(entryWeek);
  r[3] = static_cast<std::uint8_t>(targetWeek);
  r[4] = static_cast<std::uint8_t>(game1 & 0xFF);
  r[5] = static_cast<std::uint8_t>(game1 >> 8);
  return r;
}

class PrebowlListTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    ids = AddSmallLeague();
    OpenLeague().LeaguePath = folder.Path() / "MONDAY";
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{2});
  }
  void TearDown() override {
    OpenLeague().Pending.clear();
    LeagueFixture::TearDown();
  }

  // Header count 5, then one record past the count that is never read.
  void WriteFile() {
    std::vector<std::uint8_t> bytes(32, 0);
    bytes[0] = 5;
    for (const auto& r :
         {Record(1, 1, 2, 0x1000 + 150), Record(2, 2, 2, 0x1000 + 160), Record(3, 2, 3, 0x2000),
          Record(4, 2, 0, 170), Record(5, 3, 3, 0x1000 + 180), Record(6, 2, 2, 0x1000 + 190)})
      bytes.insert(bytes.end(), r.begin(), r.end());
    Put(PreBowlFilePath(), bytes);
  }

  // An entry left attached from an earlier load.
  void AttachStale(std::int16_t id) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::IsPendingNext, std::uint8_t{1});
    b.Set(At<std::int16_t>{bowler::PendingNext.off}, id);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }

  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b)) << "bowler " << id;
    return b;
  }

  std::vector<std::int16_t> ids;
};

TEST_F(PrebowlListTest, LoadsTheWeeksListAndAttachesEntries) {
  struct Case {
    bool attachAll;
    int thisWeek, nextWeek;
    std::vector<std::pair<int, int>> computed;  // bowler, list position it chains on from
  } cases[] = {
      {false, 1, 1, {{2, 1}, {3, 2}}},
      // Entries of other weeks chain on from the whole list read so far.
      {true, 2, 2, {{1, 1}, {2, 1}, {3, 2}, {5, 4}}},
  };
  for (const Case& c : cases) {
    const std::string name = c.attachAll ? "attaching all" : "this week's";
    WriteFile();
    AttachStale(6);
    std::vector<TPendingAttachment> attach;
    EXPECT_TRUE(ReadPrebowlList(2, c.attachAll, attach)) << name;
    std::vector<std::pair<int, int>> attached;
    for (const TPendingAttachment& a : attach)
      attached.emplace_back(a.Record.Get(prebowl::BowlerID), a.Position);
    EXPECT_EQ(c.computed, attached) << name;
    WriteFile();
    AttachStale(6);
    EXPECT_TRUE(LoadPrebowlListAsStored(2, c.attachAll)) << name;

    const auto& list = OpenLeague().Pending;
    ASSERT_EQ(3u, list.size()) << name;
    const int listIds[] = {2, 3, 4};
    const int listPins[] = {160, 0, 170};
    const char listCodes[] = {'S', 'A', ' '};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(listIds[k], list[k].Get(pending::BowlerID)) << name << ", entry " << k + 1;
      EXPECT_EQ(listPins[k], list[k].Get(pending::Pins[0])) << name << ", entry " << k + 1;
      EXPECT_EQ(listCodes[k], list[k].Get(pending::CodeLetters[0])) << name << ", entry " << k + 1;
      EXPECT_EQ(' ', list[k].Get(pending::CodeLetters[5])) << name << ", entry " << k + 1;
    }
    EXPECT_EQ(5, PendingCounters().PendingFileCount) << name;
    EXPECT_EQ(c.thisWeek, OpenLeague().Rules.Get(rules::PendingThisWeek)) << name;
    EXPECT_EQ(c.nextWeek, OpenLeague().Rules.Get(rules::PendingNextWeek)) << name;

    // Bowler 2 bowls this week's entry, bowler 3 holds next week's.
    const TBowlerRec two = Stored(2);
    EXPECT_EQ(1, two.Get(bowler::IsPrebowlEntry)) << name;
    EXPECT_EQ(2, two.Get(At<std::int16_t>{2232})) << name;
    EXPECT_EQ(160, two.Get(At<std::int16_t>{2232 + 19})) << name;
    EXPECT_EQ(0, two.Get(bowler::IsPendingNext)) << name;
    const TBowlerRec three = Stored(3);
    EXPECT_EQ(1, three.Get(bowler::IsPendingNext)) << name;
    EXPECT_EQ(3, three.Get(At<std::int16_t>{2375})) << name;
    EXPECT_EQ(c.attachAll ? 1 : 0, Stored(1).Get(bowler::IsPrebowlEntry)) << name;
    EXPECT_EQ(c.attachAll ? 1 : 0, Stored(5).Get(bowler::IsPendingNext)) << name;
    EXPECT_EQ(0, Stored(4).Get(bowler::IsPrebowlEntry)) << name << ": no target week";
    const TBowlerRec six = Stored(6);
    EXPECT_EQ(0, six.Get(bowler::IsPendingNext)) << name << ": past the header count";
    EXPECT_EQ(0, six.Get(At<std::int16_t>{2375})) << name << ": the stale entry cleared";
  }
}

TEST_F(PrebowlListTest, AMissingFileLeavesAnEmptyList) {
  AttachStale(6);
  OpenLeague().Pending.resize(2);
  EXPECT_FALSE(LoadPrebowlListAsStored(2, true));
  EXPECT_EQ(0u, OpenLeague().Pending.size());
  EXPECT_EQ(0, Stored(6).Get(bowler::IsPendingNext));
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::PendingNextWeek));
}

TEST_F(PrebowlListTest, AnEntryOfAnUnknownBowlerMakesNoBowler) {
  std::vector<std::uint8_t> bytes(32, 0);
  bytes[0] = 2;
  for (const auto& r : {Record(0, 2, 2, 150), Record(60, 2, 3, 150)})
    bytes.insert(bytes.end(), r.begin(), r.end());
  Put(PreBowlFilePath(), bytes);
  const auto before = Bytes(BowlersFile());
  EXPECT_TRUE(LoadPrebowlListAsStored(2, false));
  EXPECT_EQ(2u, OpenLeague().Pending.size());
  EXPECT_EQ(before, Bytes(BowlersFile()));
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::PendingThisWeek) +
                   OpenLeague().Rules.Get(rules::PendingNextWeek));
}

}  // namespace
}  // namespace nrx
