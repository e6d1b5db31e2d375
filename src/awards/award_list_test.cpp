#include "awards/award_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Definitions of the table: a user award (group 6, bit 1), a press-sheet award (group 5,
// bit 2) and one that may be earned with every score (group 7, bit 4).
constexpr std::int32_t kUser = 1000000001;
constexpr std::int32_t kPress = 1000000002;
constexpr std::int32_t kEvery = 1000000003;

struct TAward {
  std::int32_t definition;  // below 0: a built-in award
  int week;
  int bowler;
  int group;
  int score = 0;
  int gameNumber = 0;
  bool manual = false;
};

TAwardRec Rec(const TAward& a) {
  TAwardRec r;
  r.Set(award::Kind, a.definition > 0 ? a.definition : 77);
  r.Set(award::Definition, a.definition);
  r.Set(award::Week, static_cast<std::uint8_t>(a.week));
  r.Set(award::Bowler, static_cast<std::int16_t>(a.bowler));
  r.Set(award::Group, static_cast<std::uint8_t>(a.group));
  r.Set(award::Score, static_cast<std::int16_t>(a.score));
  r.Set(award::GameNumber, static_cast<std::uint8_t>(a.gameNumber));
  r.Set(award::Manual, static_cast<std::uint8_t>(a.manual ? 1 : 0));
  return r;
}

class AwardListTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Awards() = TAwardsState{};
    OpenLeague().LeaguePath = dir.Path() / "LEAGUE";
    Rules().Set(rules::CurrentWeek, std::int16_t{5});
    ClearNameIndex();
    // Bowler 1 "Cy Baker", 2 "Al Adams", 3 "Bo Carter".
    Name(1, "Cy", "Baker");
    Name(2, "Al", "Adams");
    Name(3, "Bo", "Carter");
    ResetAwardDefinitions();
    Awards().AwardDefCount = 0;
    AddDefinition(kUser, 6, 1, 1);
    AddDefinition(kPress, 5, 2, 1);
    AddDefinition(kEvery, 7, 4, 2);
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    OpenLeague().LeaguePath.clear();
    Rules() = TLeagueRules{};
    ClearNameIndex();
    PortsTest::TearDown();
  }

  static void Name(int id, const char* first, const char* last) {
    TNameIndexEntry& e = NameIndex().Entries[static_cast<std::size_t>(id)];
    e.FirstName = first;
    e.LastName = last;
  }
  static void AddDefinition(std::int32_t id, std::int16_t group, std::int32_t bit,
                            std::uint8_t frequency) {
    TAwardsState& s = Awards();
    TAwardDefRec& d = s.AwardDefs[static_cast<std::size_t>(++s.AwardDefCount)];
    ClearAwardDefinition(d);
    d.Set(award_def::Id, id);
    d.Set(award_def::Group, group);
    d.Set(award_def::Bit, bit);
    d.Set(award_def::Frequency, frequency);
  }

  fs::path File() const { return dir.Path() / "LEAGUE.AW3"; }
  void WriteAwards(const std::vector<TAward>& awards) const {
    Bytes b;
    for (const TAward& a : awards) {
      const TAwardRec r = Rec(a);
      b.insert(b.end(), r.bytes.begin(), r.bytes.end());
    }
    test::WriteBytes(File(), b);
  }
  static tAwardList& List() { return Awards().AwardList; }
  static std::vector<int> Weeks() {
    std::vector<int> v;
    for (int i = 0; i < List().Count(); ++i)
      v.push_back(List().GetAward(i)->Rec().Get(award::Week));
    return v;
  }
  static std::uint32_t Prior(int bowler, int group) {
    return AwardBitsOf(Awards().PriorAwardBits, bowler, group);
  }

  test::TempFolder dir;
};

TEST_F(AwardListTest, AWeekLoadsItsAwardsAndMarksOnlyEarlierDefinitionAwards) {
  WriteAwards({{kUser, 3, 1, 6},
               {-5, 3, 2, 1},      // built-in: no bits
               {kPress, 3, 1, 5},  // press sheet: no bits
               {kUser, 5, 2, 6},
               {kEvery, 5, 3, 7},
               {kUser, 7, 3, 6},
               {kEvery, 7, 1, 7}});
  ASSERT_EQ(0, List().LoadWeekAwards(5));
  ExpectNoMessages();
  EXPECT_EQ((std::vector<int>{5, 5}), Weeks());
  EXPECT_EQ(1u, Prior(1, 6));
  EXPECT_EQ(0u, Prior(1, 5));
  EXPECT_EQ(0u, Prior(1, 7)) << "week 7 is later";
  EXPECT_EQ(0u, Prior(2, 6)) << "week 5 is not earlier than itself";
  EXPECT_EQ(0u, Prior(3, 6));
  EXPECT_EQ(0u, Prior(2, 1));
}

TEST_F(AwardListTest, AllAwardsMarkTheWeeksBeforeTheCurrentOne) {
  WriteAwards({{kUser, 1, 1, 6}, {kEvery, 4, 2, 7}, {kUser, 5, 3, 6}, {kEvery, 6, 3, 7}});
  ASSERT_EQ(0, List().LoadAllAwards());
  EXPECT_EQ(4, List().Count());
  EXPECT_EQ(1u, Prior(1, 6));
  EXPECT_EQ(4u, Prior(2, 7));
  EXPECT_EQ(0u, Prior(3, 6));
  EXPECT_EQ(0u, Prior(3, 7));
  // A bowler's awards: one bowler only, the bits still from every record.
  ASSERT_EQ(0, List().LoadBowlerAwards(3));
  EXPECT_EQ(2, List().Count());
  EXPECT_EQ(1u, Prior(1, 6));
}

TEST_F(AwardListTest, DroppingTheAutomaticAwardsKeepsThoseAssignedByHand) {
  WriteAwards(
      {{kUser, 5, 1, 6, 0, 0, true}, {kUser, 5, 2, 6}, {kUser, 4, 3, 6}, {kEvery, 5, 3, 7}});
  List().LoadFromFile(File(), 0, 0);
  List().DropAutoAwards();
  ASSERT_EQ(2, List().Count());
  EXPECT_EQ(1, List().GetAward(0)->Rec().Get(award::Bowler));
  EXPECT_EQ(3, List().GetAward(1)->Rec().Get(award::Bowler));
}

TEST_F(AwardListTest, HandAssignedAwardsAreRecheckedAgainstEarlierAndSameWeekBits) {
  WriteAwards({{kUser, 2, 1, 6},               // earlier: bowler 1 has bit 1
               {kUser, 5, 1, 6, 0, 0, true},   // a repeat of an earlier award
               {kUser, 5, 2, 6, 0, 0, true},   // the first this week
               {kUser, 5, 2, 6, 0, 0, true},   // the second this week
               {kEvery, 5, 2, 7, 0, 0, true},  // may be earned every time
               {kEvery, 5, 2, 7, 0, 0, true}});
  List().LoadFromFile(File(), 0, 0);
  List().RecheckManualAwards();
  std::vector<int> flags;
  for (int i = 0; i < List().Count(); ++i)
    flags.push_back(List().GetAward(i)->Rec().Get(award::PreviouslyEarned));
  EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 0, 0}), flags);
  EXPECT_EQ(1u, AwardBitsOf(Awards().WeekAwardBits, 2, 6));
  EXPECT_EQ(4u, AwardBitsOf(Awards().WeekAwardBits, 2, 7));
}

TEST_F(AwardListTest, TheThreeOrdersAndTheirTies) {
  struct Case {
    const char* name;
    TAwardCompare compare;
    std::vector<TAward> awards;
    std::vector<int> bowlers, gameNumbers;
  };
  const Case cases[] = {
      {"by group: same group and bowler by game number",
       CompareAwardsByGroup,
       {{kUser, 5, 1, 7, 0, 3},
        {kUser, 5, 1, 6, 0, 2},
        {kUser, 5, 2, 6, 0, 4},
        {kUser, 5, 1, 6, 0, 1}},
       {2, 1, 1, 1},
       {4, 1, 2, 3}},
      {"by name: then group, then game number",
       CompareAwardsByName,
       {{kUser, 5, 3, 6, 0, 1},
        {kUser, 5, 1, 7, 0, 1},
        {kUser, 5, 1, 6, 0, 2},
        {kUser, 5, 1, 6, 0, 1}},
       {1, 1, 1, 3},
       {1, 2, 1, 1}},
      {"by score: equal scores by name, then group",
       CompareAwardsByScore,
       {{kUser, 5, 1, 7, 200, 1},
        {kUser, 5, 3, 6, 300, 2},
        {kUser, 5, 1, 6, 200, 3},
        {kUser, 5, 2, 6, 200, 4}},
       {3, 2, 1, 1},
       {2, 4, 3, 1}},
  };
  for (const Case& c : cases) {
    WriteAwards(c.awards);
    List().Compare = c.compare;
    List().LoadAllAwards();
    std::vector<int> bowlers, games;
    for (int i = 0; i < List().Count(); ++i) {
      bowlers.push_back(List().GetAward(i)->Rec().Get(award::Bowler));
      games.push_back(List().GetAward(i)->Rec().Get(award::GameNumber));
    }
    EXPECT_EQ(c.bowlers, bowlers) << c.name;
    EXPECT_EQ(c.gameNumbers, games) << c.name;
  }
}

TEST_F(AwardListTest, TheFilteredListHeadsEachBowlersFirstAwardAndTakesGroupFourOnlyWhenAsked) {
  WriteAwards({{kUser, 5, 1, 6},
               {kUser, 5, 2, 4},
               {kUser, 4, 2, 1},
               {kUser, 5, 3, 10},
               {kUser, 5, 1, 2},
               {kUser, 5, 3, 6}});
  List().Compare = CompareAwardsByName;
  List().LoadAllAwards();  // Adams (2), Baker (1), Carter (3)
  struct Case {
    const char* name;
    std::set<int> groups;
    int bowler, week;
    std::vector<int> positions;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {"every group",
       {},
       0,
       0,
       {0, 1, 2, 3, 4, 5},
       {"Al Adams", "", "Cy Baker", "", "Bo Carter", ""}},
      {"position 0 takes group 4", {0}, 0, 0, {1}, {"Al Adams"}},
      {"positions 1 to 9 leave it out",
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       0,
       0,
       {0, 2, 3, 4, 5},
       {"Al Adams", "Cy Baker", "", "Bo Carter", ""}},
      {"one bowler", {}, 3, 0, {4, 5}, {"Bo Carter", ""}},
      {"one week", {}, 0, 4, {0}, {"Al Adams"}},
      {"group 10 is position 9", {9}, 0, 0, {5}, {"Bo Carter"}},
  };
  for (const Case& c : cases) {
    BuildFilteredAwardList(c.groups, c.bowler, c.week);
    EXPECT_EQ(c.positions, Awards().FilteredAwards) << c.name;
    EXPECT_EQ(c.headings, Awards().FilteredAwardHeadings) << c.name;
  }
  EXPECT_EQ(5, FilteredAwardIndex(0));
  EXPECT_EQ(-1, FilteredAwardIndex(1));
}

TEST_F(AwardListTest, AnEmptyListDeletesTheFileAndASavedListReadsBackAsIt) {
  WriteAwards({{kUser, 5, 1, 6}, {-3, 4, 2, 1}});
  const Bytes before = test::ReadBytes(File());
  List().LoadFromFile(File(), 0, 0);
  ASSERT_EQ(0, List().SaveAwards());
  EXPECT_EQ(before, test::ReadBytes(File()));

  List().Clear();
  ASSERT_EQ(0, List().SaveAwards());
  EXPECT_FALSE(fs::exists(File()));
  ASSERT_EQ(0, List().LoadAllAwards());
  EXPECT_EQ(0, List().Count());
  ExpectNoMessages();
}

TEST_F(AwardListTest, AFailedSaveLeavesTheOldFile) {
  WriteAwards({{kUser, 5, 1, 6}});
  const Bytes before = test::ReadBytes(File());
  List().LoadAllAwards();
  List().GetAward(0)->SetGameNumber(3);
  fs::create_directory(dir.Path() / "LEAGUE.AW3.new");
  EXPECT_EQ(-1, List().SaveAwards());
  ExpectMessages({"File write error: " + File().string()});
  EXPECT_EQ(before, test::ReadBytes(File()));
}

TEST_F(AwardListTest, ADamagedFileKeepsWhatWasReadAndIsNotSavedOver) {
  WriteAwards({{kUser, 3, 1, 6}, {kUser, 4, 2, 6}});
  Bytes damaged = test::ReadBytes(File());
  damaged.resize(64 + 30);
  test::WriteBytes(File(), damaged);
  EXPECT_EQ(-1, List().LoadAllAwards());
  ExpectMessages({"File read error: " + File().string() + "  100"});
  EXPECT_EQ(1, List().Count());
  EXPECT_EQ(1u, Prior(1, 6));

  EXPECT_EQ(-1, List().SaveAwards());
  ExpectMessages({"The awards file " + File().string() +
                  " was not read to its end, so it is not saved over: it is left as it is."});
  EXPECT_EQ(damaged, test::ReadBytes(File()));
  // The league open's pass reports the damage once and leaves the file alone.
  LoadAndSaveAllAwards();
  ExpectMessages({"File read error: " + File().string() + "  100"});
  EXPECT_EQ(damaged, test::ReadBytes(File()));
}

TEST_F(AwardListTest, ObjectsAndPositionsOutsideTheList) {
  tAwardObject fresh;
  TAwardRec r;
  fresh.GetRec(r);
  EXPECT_EQ(1, r.Get(award::GameSet));
  for (std::size_t i = 0; i < 64; ++i) {
    if (i != 29) {
      EXPECT_EQ(0, r.bytes[i]) << i;
    }
  }
  tAwardList list;
  EXPECT_EQ(0, list.Add(std::make_unique<tAwardObject>()));
  EXPECT_EQ(nullptr, list.GetAward(1));
  EXPECT_EQ(nullptr, list.GetAward(-1));
  list.Delete(5);
  EXPECT_EQ(1, list.Count());
  list.Delete(0);
  EXPECT_EQ(0, list.Count());
}

}  // namespace
}  // namespace nrx
