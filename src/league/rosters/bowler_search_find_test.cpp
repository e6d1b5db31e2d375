#include "league/rosters/bowler_search_find.h"

#include <gtest/gtest.h>

#include <string>

#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"

namespace nrx {
namespace {

class BowlerSearchFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TBowlerSearchList& list = BowlerSearchList();
    list.Clear();
    list.SetSorted(true);
    list.Add(AlphaListHeading('!'));
    for (char c = 'A'; c <= 'Z'; ++c) list.Add(AlphaListHeading(c));
    for (const char* line :
         {"Smith, John Q                 \t7\t3\t       ", "Smith, Jane\t8\t3\tS",
          "adams, Bud\t3\t2\t ", ", Vacant\t9\t0\tQ", "Baker, Dora\t6\t3\tS"})
      list.Add(line);
    IndexBowlerSearchLetters();
  }
  void TearDown() override { BowlerSearchList().Clear(); }

  static std::string LineAt(int i) {
    return i < 0 ? "(none)" : BowlerSearchList().Line(static_cast<std::size_t>(i));
  }
};

TEST_F(BowlerSearchFindTest, TypedTextFindsTheFirstNameBeginningWithIt) {
  const struct {
    const char* typed;
    const char* found;  // the line's name part up to its first TAB, "" for none
  } cases[] = {
      {"Smith, J", "Smith, Jane"},  // list order: Jane before John
      {"smith, jo", "Smith, John Q                 "},
      {"ADA", "adams, Bud"},
      {"Smith,  ", ""},  // the blanks count
      {"Q", ""},         // the Q heading is no bowler
      {"", ""},
      {", V", ", Vacant"},
  };
  for (const auto& c : cases) {
    const int at = FindBowlerSearchPrefix(c.typed);
    const std::string line = LineAt(at);
    EXPECT_EQ(c.found, at < 0 ? std::string() : line.substr(0, line.find('\t'))) << c.typed;
  }
}

TEST_F(BowlerSearchFindTest, FirstBowlerOfAGroupFollowsItsHeading) {
  const struct {
    int group;
    std::string first;  // the line's ID, "" for an empty group
  } cases[] = {{0, "9"}, {1, "3"}, {2, "6"}, {19, "8"}, {3, ""}, {26, ""}, {28, ""}, {-1, ""}};
  for (const auto& c : cases) {
    const int at = FirstBowlerOfGroup(c.group);
    EXPECT_EQ(c.first, at < 0 ? std::string() : SplitBowlerSearchLine(LineAt(at)).ID)
        << "group " << c.group;
  }
}

TEST(BowlerSearchLineTest, LinesSplitIntoTheirFields) {
  const TBowlerSearchItem full =
      SplitBowlerSearchLine("Smith, John Q                 \t7\t3\tS      ");
  EXPECT_FALSE(full.Heading);
  EXPECT_EQ("Smith, John Q", full.Name);
  EXPECT_EQ("7", full.ID);
  EXPECT_EQ("3", full.Team);
  EXPECT_EQ("S", full.Status);

  const TBowlerSearchItem heading = SplitBowlerSearchLine(AlphaListHeading('K'));
  EXPECT_TRUE(heading.Heading);
  EXPECT_EQ("K", heading.Name);

  const TBowlerSearchItem cut = SplitBowlerSearchLine("Doe, Jo\t12");
  EXPECT_EQ("12", cut.ID);
  EXPECT_EQ("", cut.Team);
}

}  // namespace
}  // namespace nrx
