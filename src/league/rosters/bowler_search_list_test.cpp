#include "league/rosters/bowler_search_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/rosters/name_index.h"

namespace nrx {
namespace {

class BowlerSearchListTest : public ::testing::Test {
 protected:
  void SetUp() override { Fill(); }
  void TearDown() override {
    BowlerSearchList().Clear();
    BowlerSearchList().SetSorted(true);
  }

  // The headings and a few bowlers, added in no particular order.
  static void Fill() {
    TBowlerSearchList& list = BowlerSearchList();
    list.Clear();
    list.SetSorted(true);
    for (const char* line : {"Smith, John Q\t7\t3\t ", "adams, Bud\t3\t2\t ", ", Vacant\t9\t0\tQ",
                             "Smith, Jane\t8\t3\tS", "Zeller, Ann\t4\t2\t ",
                             "\xC9mile, Rose\t5\t1\t ", "Baker, Dora\t6\t3\tS"})
      list.Add(line);
    list.Add(AlphaListHeading('!'));
    for (char c = 'A'; c <= 'Z'; ++c) list.Add(AlphaListHeading(c));
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < BowlerSearchList().Count(); ++i)
      lines.push_back(BowlerSearchList().Line(i));
    return lines;
  }
};

TEST_F(BowlerSearchListTest, HeadingsSortJustBeforeTheirLettersNames) {
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(34u, lines.size());
  EXPECT_EQ(AlphaListHeading('!'), lines[0]);
  EXPECT_EQ(", Vacant\t9\t0\tQ", lines[1]);
  EXPECT_EQ(AlphaListHeading('A'), lines[2]);
  EXPECT_EQ("adams, Bud\t3\t2\t ", lines[3]);  // the letter's case is ignored
  EXPECT_EQ(AlphaListHeading('B'), lines[4]);
  EXPECT_EQ("Baker, Dora\t6\t3\tS", lines[5]);
  EXPECT_EQ(AlphaListHeading('S'), lines[22]);
  EXPECT_EQ("Smith, Jane\t8\t3\tS", lines[23]);
  EXPECT_EQ("Smith, John Q\t7\t3\t ", lines[24]);
  EXPECT_EQ(AlphaListHeading('Z'), lines[31]);
  EXPECT_EQ("Zeller, Ann\t4\t2\t ", lines[32]);
  EXPECT_EQ("\xC9mile, Rose\t5\t1\t ", lines[33]);
}

TEST_F(BowlerSearchListTest, LetterGroupsStartAtTheirHeadings) {
  IndexBowlerSearchLetters();
  const TBowlerSearchList& list = BowlerSearchList();
  struct TCase {
    int group;
    int first;
    int count;
  };
  const TCase cases[] = {{0, 0, 1},   {1, 2, 1},   {2, 4, 1},  {3, 6, 0},
                         {19, 22, 2}, {26, 31, 1}, {27, 32, 1}};
  for (const TCase& c : cases) {
    EXPECT_EQ(c.first, list.GroupFirst[static_cast<std::size_t>(c.group)]) << c.group;
    EXPECT_EQ(c.count, list.GroupCount[static_cast<std::size_t>(c.group)]) << c.group;
  }
  EXPECT_EQ(7, list.TotalBowlers);
}

TEST_F(BowlerSearchListTest, NamesLocatedAsGroupAndPosition) {
  struct TCase {
    const char* name;
    int code;
    int selected;
  };
  const TCase cases[] = {
      {"Smith, Jane", 20 * 100000 + 1, 23},
      {"Smith, John", 20 * 100000 + 2, 24},  // the middle initial follows a blank
      {"SMITH, JOHN Q", 20 * 100000 + 2, 24},
      {"Smith, Jo", 0, -1},
      {"adams, bud", 2 * 100000 + 1, 3},
      {", Vacant", 1 * 100000 + 1, 1},
      {"\xC9mile, Rose", 28 * 100000 + 1, 33},
      {"Nobody, Here", 0, -1},
      {"", 0, -1},
  };
  for (const TCase& c : cases) {
    BowlerSearchList().Select(-1);
    EXPECT_EQ(c.code, FindInBowlerSearch(c.name, true)) << c.name;
    EXPECT_EQ(c.selected, BowlerSearchList().Selected()) << c.name;
  }
  BowlerSearchList().Select(-1);
  EXPECT_EQ(20 * 100000 + 1, LocateBowlerSearchName("Smith, Jane", false));
  EXPECT_EQ(-1, BowlerSearchList().Selected());
}

TEST_F(BowlerSearchListTest, IdsOfListLines) {
  TBowlerSearchList& list = BowlerSearchList();
  list.Add("Young, Carl" + std::string(19, ' ') + "\t123\t4\t       ");
  struct TCase {
    int n;
    std::int32_t id;
  };
  const TCase cases[] = {{0, 0},  {1, 9},  {24, 7},  {25, 0}, {31, 123},
                         {33, 4}, {34, 5}, {35, -1}, {-1, -1}};
  for (const TCase& c : cases) EXPECT_EQ(c.id, ParseAlphaListEntry(c.n)) << c.n;
}

TEST_F(BowlerSearchListTest, ReplacingKeepsThePlaceOnlyWhileUnsorted) {
  TBowlerSearchList& list = BowlerSearchList();
  list.SetSorted(false);
  list.Replace(24, "Abbot, John\t7\t3\t ");
  EXPECT_EQ("Abbot, John\t7\t3\t ", list.Line(24));
  list.Insert(2, "Inserted\t11\t0\t ");
  EXPECT_EQ("Inserted\t11\t0\t ", list.Line(2));
  list.Add("Added, At End\t12\t0\t ");
  EXPECT_EQ("Added, At End\t12\t0\t ", list.Line(list.Count() - 1));
  list.SetSorted(true);
  EXPECT_EQ("Abbot, John\t7\t3\t ", list.Line(3));
  EXPECT_EQ("adams, Bud\t3\t2\t ", list.Line(4));
  EXPECT_EQ("Added, At End\t12\t0\t ", list.Line(5));
}

}  // namespace
}  // namespace nrx
