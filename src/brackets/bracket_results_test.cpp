// The results screen's workings without the screen: the sets offered, the status line,
// the Graphic View's paging and the layout of the brackets on show.
#include "brackets/bracket_results.h"

#include <gtest/gtest.h>

#include "brackets/bracket_diagram.h"
#include "brackets/brackets_state.h"

namespace nrx {
namespace {

namespace def_ = bracket_def;
namespace st_ = bracket_state;

TEST(GraphicPagingTest, TheBracketSizeDecidesHowManyStartOnScreen) {
  const std::pair<int, int> cases[] = {{8, 3}, {16, 1}, {4, 3}, {64, 1}, {12, 2}};
  for (const auto& [size, shown] : cases) {
    TGraphicPaging p;
    p.PerScreen = 0;
    p.Settle(size);
    EXPECT_EQ(shown, p.PerScreen) << size;
  }
}

TEST(GraphicPagingTest, PagesOverlapByOneAndStopAtTheLast) {
  TGraphicPaging p;  // three on screen
  p.PageDown(10);
  EXPECT_EQ(3, p.Start(10));  // 3..5
  p.PageDown(10);
  p.PageDown(10);
  p.PageDown(10);
  EXPECT_EQ(8, p.Start(10));  // the last page, 8..10
  p.PageDown(10);
  EXPECT_EQ(8, p.Start(10));
  p.PageUp();
  EXPECT_EQ(6, p.Start(10));
  p.First();
  p.PageUp();
  EXPECT_EQ(1, p.Start(10));
  p.Last(2);
  EXPECT_EQ(1, p.Start(2));
  EXPECT_EQ(2, p.Shown(2));

  TGraphicPaging one;
  one.PerScreen = 1;
  one.PageDown(5);
  EXPECT_EQ(2, one.Start(5));
  one.PageUp();
  EXPECT_EQ(1, one.Start(5));

  TGraphicPaging four;
  four.PerScreen = 4;
  EXPECT_TRUE(four.MoreEnabled(5));
  four.More();
  EXPECT_EQ(4, four.Shown(5));  // a click leaves four
  EXPECT_FALSE(four.MoreEnabled(4));
  four.PerScreen = 1;
  EXPECT_FALSE(four.FewerEnabled());
  four.Fewer();
  EXPECT_EQ(1, four.PerScreen);
}

TEST(BracketResultsTest, OnlyEnabledSetsAreOfferedWithTheirKind) {
  TBracketBlock& block = Brackets().Block;
  ResetBracketFile(block);
  block.Def(2).Set(def_::Enabled, std::uint8_t{1});
  block.Def(2).Set(def_::Handicapped, std::uint8_t{0});
  block.Def(5).Set(def_::Enabled, std::uint8_t{1});
  block.Def(5).Set(def_::Handicapped, std::uint8_t{1});
  const std::vector<TResultsSetItem> items = ResultsSetItems();
  ASSERT_EQ(2u, items.size());
  EXPECT_EQ(block.Def(2).Get(def_::Title) + " -- Scratch", items[0].Text);
  EXPECT_EQ(2, items[0].Set);
  EXPECT_EQ(block.Def(5).Get(def_::Title) + " -- Handicap", items[1].Text);
  ResetBracketFile(block);
  EXPECT_TRUE(ResultsSetItems().empty());
}

TEST(BracketResultsTest, TheStatusLineFollowsTheShuffle) {
  TBracketStateHeader h;
  EXPECT_EQ("No one has signed up for this bracket", ResultsStatusText(h));
  h.Set(st_::EntriesTotal, std::int32_t{30});
  h.Set(st_::EntriesProcessed, std::int32_t{27});
  h.Set(st_::EntrantCount, std::int32_t{12});
  h.Set(st_::BracketCount, std::uint16_t{3});
  h.Set(st_::FullBrackets, std::int32_t{3});
  h.Set(st_::BracketSize, std::int32_t{8});
  h.Set(st_::Remainder, std::int32_t{3});
  h.Set(st_::OpenPositions, std::int32_t{5});
  h.Set(st_::MaxBrackets, std::int32_t{4});
  h.Set(st_::MostEntries, std::int32_t{4});
  EXPECT_EQ(
      "3 Full brackets;  5 Needed to fill 1 more;   5 to fill all 4 brackets;  12 People "
      "registered;  27 Total Entries;  3 Refunds;  Max of 4 Times Registered; ",
      ResultsStatusText(h));
  h.Set(st_::Locked, std::uint8_t{1});
  EXPECT_EQ(
      "3 Brackets Filled;    12 People;  30 Total Registrations;    27 Total Entries;  3 Refunds; ",
      ResultsStatusText(h));
}

TEST(BracketResultsTest, TheLayoutCarriesTheSetsShape) {
  TBracketDef d;
  ResetBracketDefinition(d, 1);
  d.Set(def_::Games, std::uint8_t{3});
  NormaliseFieldSizes(d);
  d.Set(def_::StartGame, std::uint8_t{2});
  d.Set(def_::TieRule, std::uint8_t{1});
  const TDiagramLayout l = ResultsDiagramLayout(d, 3, 7.5, 5.0);
  EXPECT_EQ(4, l.Columns);
  EXPECT_EQ(d.Get(def_::FieldSize[0]), l.FieldSizes[0]);
  EXPECT_EQ(1, l.FieldSizes[3]);
  EXPECT_EQ(3, l.PerColumn);
  EXPECT_EQ(2, l.FirstGame);
  EXPECT_EQ(1, l.TieMarks);
  EXPECT_EQ('-', l.SeedSuffix);
  TBracketObject b;
  b.Set(bracket_object::PlayStatus, std::uint8_t{1});
  EXPECT_EQ("Working on game 3", ResultsCaption(b, 2));
  b.Set(bracket_object::PlayStatus, kBracketFinished);
  EXPECT_EQ("** Finished **", ResultsCaption(b, 2));
}

}  // namespace
}  // namespace nrx
