#include "reports/standing/sheet_item_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

using Codes = std::vector<int>;

class SheetItemListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenLeague().Rules.Clear();
    SetOrder({});
  }
  // Positions 1..31 of the order; an empty list means a new league's 1..31.
  static void SetOrder(Codes codes) {
    if (codes.empty())
      for (int c = 1; c <= 31; ++c) codes.push_back(c);
    for (std::size_t i = 0; i < codes.size(); ++i)
      Rules().Set(rules::SheetItemOrder[i + 1], static_cast<std::uint8_t>(codes[i]));
  }
  static Codes Order() {
    Codes codes;
    for (std::size_t i = 1; i <= 31; ++i) codes.push_back(Rules().Get(rules::SheetItemOrder[i]));
    return codes;
  }
  static Codes Range(int from, int to) {
    Codes c;
    for (int i = from; i <= to; ++i) c.push_back(i);
    return c;
  }
};

TEST_F(SheetItemListsTest, ANewLeaguePrintsItemsOneToTenAndOffersTheRestWithoutEleven) {
  const TSheetItemLists lists = ReadSheetItemLists();
  EXPECT_EQ(Range(1, 10), lists.Ordered);
  EXPECT_EQ(Range(12, 31), lists.Available);
  EXPECT_EQ(" Team Standings", SheetItemRowText(5));
}

TEST_F(SheetItemListsTest, TheAvailableListIsSortedWhateverTheStoredOrder) {
  SetOrder({9,  3,  11, 30, 12, 1,  2,  4,  5,  6,  7,  8,  10, 13, 14, 15,
            16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31});
  const TSheetItemLists lists = ReadSheetItemLists();
  EXPECT_EQ((Codes{9, 3}), lists.Ordered);
  EXPECT_EQ(1, lists.Available.front());
  EXPECT_TRUE(std::is_sorted(lists.Available.begin(), lists.Available.end()));
  EXPECT_EQ(28u, lists.Available.size());
}

TEST_F(SheetItemListsTest, EveryListChangeWritesOrderedThenElevenThenTheRest) {
  TSheetItemLists lists = ReadSheetItemLists();
  EXPECT_EQ(0, AddSheetItem(lists, 2));       // 14 appended
  EXPECT_EQ(0, RemoveSheetItem(lists, 0));    // 1 sorted in first
  EXPECT_EQ(1, MoveSheetItem(lists, 2, -1));  // 4 above 3
  EXPECT_EQ(9, MoveSheetItem(lists, 9, 1));   // the last row stays
  StoreSheetItemOrder(lists);
  Codes expected{2, 4, 3, 5, 6, 7, 8, 9, 10, 14, 11, 1, 12, 13};
  for (int c = 15; c <= 31; ++c) expected.push_back(c);
  EXPECT_EQ(expected, Order());
  EXPECT_EQ(lists.Ordered, ReadSheetItemLists().Ordered);
}

TEST_F(SheetItemListsTest, RemovingEveryItemLeavesElevenFirst) {
  TSheetItemLists lists = ReadSheetItemLists();
  while (RemoveSheetItem(lists, 0) == 0) {
  }
  StoreSheetItemOrder(lists);
  Codes expected{11};
  for (int c = 1; c <= 31; ++c)
    if (c != 11) expected.push_back(c);
  EXPECT_EQ(expected, Order());
}

TEST_F(SheetItemListsTest, DropsMoveOrInsertAtTheRowUnderTheMouse) {
  struct Case {
    const char* what;
    bool onOrdered, fromOrdered;
    int fromRow, at;
    Codes ordered, available;
  } cases[] = {
      {"ordered row down", true, true, 0, 2, {2, 3, 1}, {12, 13}},
      {"ordered row below the end", true, true, 0, 9, {2, 3, 1}, {12, 13}},
      {"available row inserted", true, false, 1, 1, {1, 13, 2, 3}, {12}},
      {"available row below the end", true, false, 0, 7, {1, 2, 3, 12}, {13}},
      {"ordered row to available", false, true, 1, 0, {1, 3}, {2, 12, 13}},
      {"available row on itself stays", false, false, 1, 0, {1, 2, 3}, {12, 13}},
      {"no drag row", true, true, -1, 0, {1, 2, 3}, {12, 13}},
  };
  for (const Case& c : cases) {
    TSheetItemLists lists{{1, 2, 3}, {12, 13}};
    if (c.onOrdered) {
      DropOnOrderedList(lists, c.fromOrdered, c.fromRow, c.at);
    } else {
      DropOnAvailableList(lists, c.fromOrdered, c.fromRow);
    }
    EXPECT_EQ(c.ordered, lists.Ordered) << c.what;
    EXPECT_EQ(c.available, lists.Available) << c.what;
  }
}

TEST_F(SheetItemListsTest, StylesFoldIntoTheirItemsBank) {
  struct Case {
    int code, typed, stored;
  } cases[] = {
      {5, 45, 45}, {5, 0, 41},  {5, 1, 41}, {5, 81, 41},  {9, 45, 1},
      {9, 40, 40}, {9, 85, 85}, {10, 0, 1}, {17, 121, 1}, {19, 7, 7},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(StoreSheetItemStyle(c.code, c.typed)) << c.code;
    EXPECT_EQ(c.stored, SheetItemStyle(c.code)) << c.code << " style " << c.typed;
  }
  EXPECT_FALSE(StoreSheetItemStyle(7, 45));
  EXPECT_EQ(0, SheetItemStyle(7));
}

TEST_F(SheetItemListsTest, PlacesAreClampedAndTheDownSwitchFollowsMultiplesOfThree) {
  StoreSheetItemPlaces(7, {-4, 150, 100, true, false});
  TSheetItemPlaces p;
  ASSERT_TRUE(ReadSheetItemPlaces(7, p));
  EXPECT_EQ(0, p.Team);
  EXPECT_EQ(99, p.Bowler);
  EXPECT_EQ(99, p.OverAverage);
  EXPECT_TRUE(p.TeamDown);
  EXPECT_EQ(255, Rules().Get(rules::SeasonTeamDown));
  EXPECT_EQ(0, Rules().Get(rules::WeeklyTeamPlaces));  // the weekly item is its own

  StoreSheetItemPlaces(13, {-1, 5, -1});
  ASSERT_TRUE(ReadSheetItemPlaces(13, p));
  EXPECT_EQ((std::vector<int>{-1, 5, -1}), (std::vector<int>{p.Team, p.Bowler, p.OverAverage}));
  EXPECT_FALSE(ReadSheetItemPlaces(9, p));

  struct Case {
    int code, places;
    bool shows;
  } cases[] = {{7, 5, false}, {7, 6, true}, {8, 3, true}, {7, 0, false}, {12, 6, false}};
  for (const Case& c : cases) EXPECT_EQ(c.shows, ShowsDownSwitch(c.code, c.places)) << c.places;
}

}  // namespace
}  // namespace nrx
