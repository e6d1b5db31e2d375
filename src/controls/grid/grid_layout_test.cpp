#include <gtest/gtest.h>

#include "controls/grid/grid_model.h"
#include "controls/grid/grid_test_support.h"

namespace nrx {
namespace {

class GridLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { g.AttachView(&view); }
  test::FakeGridView view;
  TDarizavuGrid g;
};

TEST_F(GridLayoutTest, TwoRowBandsOfFortyOnePixelsAndFourOfThemVisible) {
  g.SetDefaultRowCount(2);
  g.SetClientSize(200, 300);
  EXPECT_EQ(41, g.RecordHeight());
  EXPECT_EQ(45, g.RecordPitch());
  EXPECT_EQ(41, g.HeaderHeight());
  EXPECT_EQ(42, g.HeaderAreaHeight());
  EXPECT_EQ(42, g.FooterAreaHeight());
  EXPECT_EQ(176, g.RecordAreaHeight());
  EXPECT_EQ(4, g.MaxVisibleRecords());
  EXPECT_EQ(42, g.RecordAreaTop());
  // Row 2 of record 2 starts below row 1 and its line and reaches the band's bottom.
  g.GetZone(1).SetColumnCount(1);
  g.SetRecordCount(3);
  const TRect r = g.GetZone(1).CellRect(1, 2);
  EXPECT_EQ(42 + 45, r.Top);
  EXPECT_EQ(42 + 45 + 20, r.Bottom) << "row 1 of the band";
  EXPECT_EQ(0, g.RecordAtY(41));
  EXPECT_EQ(2, g.RecordAtY(42 + 45));
  EXPECT_EQ(0, g.RecordAtY(42 + 3 * 45)) << "beyond the records";
}

TEST_F(GridLayoutTest, ZonesSideBySideAndTheVariableZoneTakesTheSpareWidth) {
  g.GetZone(1).SetZoneWidth(100);
  g.SetClientSize(400, 200);
  EXPECT_EQ(400, g.GetZone(1).Width()) << "one zone follows the grid";

  g.SetZoneCount(3);
  for (int z = 1; z <= 3; ++z) g.GetZone(z).SetZoneWidth(100);
  EXPECT_EQ(308, g.TotalZoneWidth());
  const struct { int left, width; } zones[] = {{0, 192}, {196, 100}, {300, 100}};
  for (int z = 1; z <= 3; ++z) {
    EXPECT_EQ(zones[z - 1].left, g.GetZone(z).Left()) << "zone " << z;
    EXPECT_EQ(zones[z - 1].width, g.GetZone(z).Width()) << "zone " << z;
  }
  EXPECT_FALSE(g.HorizontalScrollBar().Visible);

  g.SetVariableWidthZone(2);
  EXPECT_EQ(100, g.GetZone(1).Width());
  EXPECT_EQ(192, g.GetZone(2).Width());

  // Too narrow: the strip scrolls and the zone at the edge is cut.
  g.SetClientSize(250, 200);
  EXPECT_TRUE(g.HorizontalScrollBar().Visible);
  EXPECT_EQ(308, g.HorizontalScrollBar().Max);
  EXPECT_EQ(250, g.HorizontalScrollBar().PageSize);
  EXPECT_EQ(42, g.GetZone(3).Width());
  g.ZoneStripScrolled(TGridScrollCode::End, 0);
  EXPECT_EQ(58, g.ZoneStripOffset()) << "limited to Max - PageSize";
  EXPECT_EQ(208 - 58, g.GetZone(3).Left());
  EXPECT_EQ(100, g.GetZone(3).Width());
}

TEST_F(GridLayoutTest, TheVerticalBarShowsWhenRecordsOverflowOrTheTopIsNotTheFirst) {
  g.GetZone(1).SetColumnCount(1);
  g.SetClientSize(200, 200);
  g.SetRecordCount(2);
  EXPECT_FALSE(g.VerticalScrollBar().Visible);
  g.SetTopVisibleRecord(2);
  g.LayoutChanged();
  EXPECT_TRUE(g.VerticalScrollBar().Visible) << "all records fit, but the top is not 1";

  g.SetTopVisibleRecord(1);
  g.SetRecordCount(40);
  const TGridScrollBar& bar = g.VerticalScrollBar();
  ASSERT_TRUE(bar.Visible);
  EXPECT_EQ(1, bar.Min);
  EXPECT_EQ(40 + g.MaxVisibleRecords() - 1, bar.Max);
  EXPECT_EQ(g.MaxVisibleRecords(), bar.PageSize);
  EXPECT_EQ(40, bar.Max - bar.PageSize + 1) << "the thumb's last position is the last record";
  EXPECT_EQ(g.RecordAreaTop(), bar.Bounds.Top);
  EXPECT_EQ(g.RecordAreaHeight(), bar.Bounds.Height());
  // The zone gives way to the bar and its separator.
  EXPECT_EQ(200 - 16 - 1, g.GetZone(1).Width());
}

TEST_F(GridLayoutTest, RecordCountChangesMoveTheCurrentCellWithoutEvents) {
  g.SetDefaultRowCount(2);
  test::MakeAwardLayout(g);
  g.SetActiveZone(2);
  g.SetClientSize(500, 360);
  ASSERT_EQ(6, g.MaxVisibleRecords());
  int entered = 0;
  g.OnEnterCell = [&] { ++entered; };

  g.SetRecordCount(10);
  EXPECT_EQ(2, g.CurrentZone());
  EXPECT_EQ(1, g.CurrentColumn());
  EXPECT_EQ(1, g.CurrentRecord());
  EXPECT_EQ(0, entered);

  g.SetTopVisibleRecord(5);
  g.GotoCell(2, 1, 10);
  ASSERT_EQ(10, g.BottomVisibleRecord());
  entered = 0;
  g.SetRecordCount(3);
  EXPECT_EQ(1, g.TopVisibleRecord());
  EXPECT_EQ(3, g.CurrentRecord());
  EXPECT_EQ(0, entered);

  g.SetRecordCount(0);
  EXPECT_EQ(0, g.CurrentRecord());
  EXPECT_EQ(-1, g.BottomVisibleRecord());
}

TEST_F(GridLayoutTest, TheTopAcceptsAnyRecordAndTheLastPageStaysFull) {
  g.GetZone(1).SetColumnCount(1);
  g.SetClientSize(200, 200);
  g.SetRecordCount(10);
  g.SetTopVisibleRecord(50);
  EXPECT_EQ(50, g.TopVisibleRecord());
  EXPECT_LT(g.BottomVisibleRecord(), g.TopVisibleRecord()) << "no band is painted";

  g.SetTopVisibleRecord(9);
  g.SetClientSize(200, 201);
  EXPECT_EQ(10 - g.MaxVisibleRecords() + 1, g.TopVisibleRecord());
}

TEST_F(GridLayoutTest, LineWidths) {
  const struct {
    TkxGridLineStyle style;
    int width;
  } cases[] = {{TkxGridLineStyle::lsNone, 0},
               {TkxGridLineStyle::lsSingle, 1},
               {TkxGridLineStyle::lsDouble, 4},
               {TkxGridLineStyle::ls3D, 2}};
  for (const auto& c : cases) EXPECT_EQ(c.width, LineWidth(c.style)) << static_cast<int>(c.style);
}

TEST_F(GridLayoutTest, HitTestingFindsCellsLinesAndGrips) {
  g.GetZone(1).SetColumnCount(2);
  g.SetClientSize(200, 200);
  g.SetRecordCount(3);
  // Header 0..19, its line at 20, records from 21 every 24 pixels, footer from 161.
  ASSERT_EQ(21, g.RecordAreaTop());
  ASSERT_EQ(140, g.RecordAreaHeight());
  const struct {
    int x, y;
    int kind, subKind, column, record;
  } cases[] = {
      {-1, 5, 0, 0, 0, 0},   {10, 5, 7, 1, 1, 0},   {10, 20, 5, 0, 0, 0},  {10, 24, 6, 1, 1, 1},
      {10, 41, 4, 0, 0, 0},  {41, 30, 6, 2, 1, 1},  {50, 50, 6, 1, 2, 2},  {10, 100, 1, 0, 0, 0},
      {10, 161, 9, 0, 0, 0}, {60, 165, 8, 1, 2, 0}, {10, 190, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TkxGridHit hit = g.GetZone(1).HitTest(c.x, c.y);
    EXPECT_EQ(c.kind, hit.Kind) << c.x << "," << c.y;
    EXPECT_EQ(c.subKind, hit.SubKind) << c.x << "," << c.y;
    EXPECT_EQ(c.column, hit.Column) << c.x << "," << c.y;
    EXPECT_EQ(c.record, hit.Record) << c.x << "," << c.y;
  }
  // The stretched last column reaches the zone's edge; a hidden one has no rectangle.
  EXPECT_EQ(200, g.GetZone(1).CellRect(2, 1).Right);
  g.GetZone(1).GetColumn(1).SetHidden(true);
  EXPECT_TRUE(g.GetZone(1).CellRect(1, 1).IsEmpty());
  EXPECT_EQ(0, g.GetZone(1).CellRect(2, 1).Left);
}

TEST_F(GridLayoutTest, AZoneWiderThanItsPlaceScrollsItsColumns) {
  g.SetZoneCount(2);
  g.GetZone(1).SetColumnCount(5);  // 5 x 40 plus 4 lines of 2: 208 wide
  g.GetZone(2).SetColumnCount(1);
  g.GetZone(1).SetZoneWidth(100);
  g.GetZone(2).SetZoneWidth(100);
  g.SetVariableWidthZone(2);
  g.SetClientSize(300, 200);
  TkxGridZone& z = g.GetZone(1);
  EXPECT_EQ(208, z.ContentWidth());
  EXPECT_TRUE(z.ZoneNeedsScrollBar());
  z.Scrolled(TGridScrollCode::LineForward, 0);
  EXPECT_EQ(124 - 100, z.LeftOffset()) << "the right edge of the column under 105";
  z.Scrolled(TGridScrollCode::LineBack, 0);
  EXPECT_EQ(0, z.LeftOffset());
  z.Scrolled(TGridScrollCode::End, 0);
  EXPECT_EQ(108, z.LeftOffset());
  z.Scrolled(TGridScrollCode::Thumb, 500);
  EXPECT_EQ(108, z.LeftOffset()) << "limited to the content";
  z.MakeColumnVisible(1);
  EXPECT_EQ(0, z.LeftOffset());
  z.MakeColumnVisible(4);
  EXPECT_EQ(126 + 40 - 100, z.LeftOffset()) << "its right edge meets the zone's";
}

}  // namespace
}  // namespace nrx
