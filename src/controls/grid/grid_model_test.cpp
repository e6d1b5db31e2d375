#include "controls/grid/grid_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/grid/grid_test_support.h"
#include "foundation/gcc12_false_warnings.h"

namespace nrx {
namespace {

TEST(GridModel, RowsTakeTheirColumnsInOrder) {
  const struct {
    std::vector<int> maxColumns;
    std::vector<std::pair<int, int>> firstAndCount;  // per row
  } cases[] = {
      {{2, 0}, {{1, 2}, {3, 3}}},
      {{0, 2, 2}, {{1, 5}, {0, 0}, {0, 0}}},
      {{2, 2}, {{1, 2}, {3, 3}}},
      {{1, 1, 1}, {{1, 1}, {2, 1}, {3, 3}}},
      {{3, 3, 3}, {{1, 3}, {4, 2}, {0, 0}}},
  };
  for (const auto& c : cases) {
    TDarizavuGrid g;
    TkxGridZone& z = g.GetZone(1);
    z.SetColumnCount(5);
    z.SetRowCount(static_cast<int>(c.maxColumns.size()));
    for (std::size_t k = 0; k < c.maxColumns.size(); ++k)
      z.Rows().Get(static_cast<int>(k) + 1).SetMaxColumns(c.maxColumns[k]);
    z.DistributeColumns();
    for (std::size_t k = 0; k < c.maxColumns.size(); ++k) {
      const TkxGridRow& row = z.Rows().Get(static_cast<int>(k) + 1);
      EXPECT_EQ(c.firstAndCount[k], std::make_pair(row.FirstColumn(), row.ColumnCount()))
          << "row " << k + 1 << " of case with " << c.maxColumns.size() << " rows, first max "
          << c.maxColumns[0];
    }
  }
}

TEST(GridModel, SettingsFallBackFromColumnToRowToZoneToGrid) {
  TDarizavuGrid g;
  TkxGridZone& z = g.GetZone(1);
  z.SetColumnCount(2);
  TkxGridColumn& c = z.GetColumn(1);
  EXPECT_EQ(clActiveCaption, z.HeaderColor());

  z.SetHeaderColor(clRed);
  EXPECT_TRUE(z.OverrideSettings().Has(osHeaderColor));
  EXPECT_EQ(clRed, z.HeaderColor());
  EXPECT_EQ(clRed, c.HeaderColor()) << "a column without the flag reads the zone's";
  auto flags = z.OverrideSettings();
  flags.Exclude(osHeaderColor);
  z.SetOverrideSettings(flags);
  EXPECT_EQ(clActiveCaption, z.HeaderColor()) << "the grid's again";
  flags.Include(osHeaderColor);
  z.SetOverrideSettings(flags);
  EXPECT_EQ(clRed, z.HeaderColor()) << "the stored value was kept";

  // A column's background falls back to its row, a row's to the zone.
  z.Rows().Get(1).SetBackgroundColor(clYellow);
  EXPECT_EQ(clYellow, c.BackgroundColor());
  c.SetBackgroundColor(clWhite);
  EXPECT_EQ(clWhite, c.BackgroundColor());
  EXPECT_EQ(clInfoBk, z.BackgroundColor());

  // A new column copies the zone's looks but shows them only once flagged.
  z.SetSelectColor(clRed);
  z.SetColumnCount(3);
  TkxGridColumn& fresh = z.GetColumn(3);
  z.SetSelectColor(clYellow);
  EXPECT_EQ(clYellow, fresh.SelectColor());
  fresh.SetOverrideSettings({osSelectColor});
  EXPECT_EQ(clRed, fresh.SelectColor());

  // Fonts: column, row, zone, grid.
  TGridFont big;
  big.Size = 14;
  EXPECT_EQ(g.Font(), c.Font());
  z.SetFont(big);
  EXPECT_EQ(14, c.Font().Size);
  TGridFont row = big;
  row.Bold = true;
  z.Rows().Get(1).SetFont(row);
  EXPECT_TRUE(c.Font().Bold);
  z.SetFont(std::nullopt);
  EXPECT_TRUE(c.Font().Bold) << "the row's font still stands";
  EXPECT_EQ(clHighlightText, c.SelectFont().Color);
}

TEST(GridModel, ZoneAndColumnCountsGrowAndShrinkFromTheEnd) {
  TDarizavuGrid g;
  g.SetZoneCount(3);
  g.SetActiveZone(2);
  TkxGridZone* first = &g.GetZone(1);
  g.SetZoneCount(1);
  EXPECT_EQ(1, g.ZoneCount());
  EXPECT_EQ(first, &g.GetZone(1));
  EXPECT_EQ(1, g.ActiveZone());

  TkxGridZone& z = g.GetZone(1);
  z.SetColumnCount(5);
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (int i = 1; i <= 5; ++i) z.GetColumn(i).SetHeaderText("C" + std::to_string(i));
  NRX_GCC12_STRING_COPY_END;
  z.SetColumnCount(3);
  ASSERT_EQ(3, z.ColumnCount());
  EXPECT_EQ("C3", z.GetColumn(3).HeaderText());
  EXPECT_EQ(3, g.GridColumnCount());
}

TEST(GridModel, ChecksRaiseTheComponentsOwnTexts) {
  TDarizavuGrid g;
  g.GetZone(1).SetColumnCount(2);
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { g.SetRecordCount(-1); }, "Invalid record count"},
      {[&] { g.SetZoneCount(0); }, "Invalid Zone count (0) - must be greater than zero"},
      {[&] { g.SetDefaultRowCount(0); }, "Invalid Row count (0) - must be greater than zero"},
      {[&] { g.SetActiveZone(2); }, "Zone index (2) outsize range 1..1"},
      {[&] { g.SetVariableWidthZone(0); }, "Zone number (0) out of range 1..1"},
      {[&] { g.SetDataZone(2); }, "Zone (2) out of range [0..1]"},
      {[&] { g.GetZone(2); }, "Zone index (2) for get is outsize of range 1..1"},
      {[&] { g.Zones().Delete(0); }, "Zone index (0) for delete is outsize of range 1..1"},
      {[&] { g.GetZone(1).GetColumn(3); }, "Column index (3) for get is outsize of range 1..2"},
      {[&] { g.GetZone(1).Columns().Delete(3); },
       "Column index (3) for delete is outsize of range 1..2"},
      {[&] { g.GetZone(1).Rows().Get(2); }, "Row index (2) for get is outsize of range 1..1"},
      {[&] { g.GetZone(1).Rows().Delete(2); }, "Row index (2) for delete is outsize of range 1..1"},
      {[&] { g.GetZone(1).RowOffset(2); }, "Row (2) out of range 1..1"},
      {[&] { g.GetZone(1).MoveColumn(3, 1); }, "Column (3) outside range 1..2"},
      {[&] { g.GotoCell(2, 1, 1); }, "Zone index (2) outside range [1..1]"},
      {[&] { g.GotoCell(1, 3, 1); }, "Column index (3) outside range [1..2]"},
      {[&] { g.GotoCell(1, 1, 1); }, "Record index (1) outside range [1..0]"},
      {[&] { g.InvalidateRecord(1); }, "Record number (1) out of range 1..0"},
      {[&] { g.GetZone(1).CellRect(3, 1); }, "Column number (3) outside of range 1..2"},
      {[&] { g.GetZone(1).CellRect(1, 1); }, "Record number (1) outside of range 1..0"},
      {[&] { g.GetZone(1).InvalidateCell(1, 1); },
       "Cell's record number (1) outside of range 1..0"},
      {[&] { LineWidth(static_cast<TkxGridLineStyle>(9)); }, "Unknown line style"},
      {[&] { g.GetZone(1).GetColumn(1).SetEditorType(static_cast<TkxGridEditorType>(9)); },
       "Internal Error - Unknown editor type"},
      {[&] {
         g.SetSelectMode(static_cast<TkxGridSelectMode>(7));
         g.IsCellSelected(1, 1, 1);
       },
       "Internal Error - Invalid Select Mode"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, test::ErrorOf(c.call));
  g.SetSelectMode(smCell);
  // A failed check leaves the state alone.
  EXPECT_EQ(1, g.ZoneCount());
  EXPECT_EQ(1, g.DefaultRowCount());
  EXPECT_EQ(0, g.RecordCount());

  g.SetMode(gmDatabase);
  EXPECT_EQ("Record count cannot be set in database mode",
            test::ErrorOf([&] { g.SetRecordCount(-1); }))
      << "the mode is checked first";
}

TEST(GridModel, FixedAnswers) {
  TDarizavuGrid g;
  EXPECT_EQ("1-003", g.Version());
  EXPECT_EQ(-1, g.BottomVisibleRecord());
  EXPECT_EQ(20, g.RowHeight());
  EXPECT_EQ(1, g.ZoneCount());
  EXPECT_EQ(1, g.GetZone(1).RowCount());
  EXPECT_EQ(150, g.GetZone(1).ZoneWidth());
  EXPECT_EQ(40, (g.GetZone(1).SetColumnCount(1), g.GetZone(1).GetColumn(1).Width()));
}

TEST(GridModel, CheckBoxTextsAndDesignTimeCells) {
  const struct {
    const char* text;
    bool editorTicked;
    bool cellTicked;
  } cases[] = {
      {"y", true, true},   {"Y", true, true},  {" Y ", false, true},  {"N", false, false},
      {"n", false, false}, {"", false, false}, {"Yes", false, false}, {"yes", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.editorTicked, CheckEditorTicked(c.text)) << '"' << c.text << '"';
    EXPECT_EQ(c.cellTicked, CheckCellShowsTicked(c.text)) << '"' << c.text << '"';
  }
  EXPECT_EQ("Y", CheckEditorText(true));
  EXPECT_EQ("N", CheckEditorText(false));

  TDarizavuGrid g;
  g.GetZone(1).SetColumnCount(3);
  g.OnUnboundFetch = [](int, int, int) { return std::string("fetched"); };
  EXPECT_EQ("fetched", g.GetZone(1).GetColumn(2).GetDisplayText(5));
  g.SetDesigning(true);
  EXPECT_EQ("(2, 5)", g.GetZone(1).GetColumn(2).GetDisplayText(5));
}

TEST(GridModel, SelectionFollowsTheSelectMode) {
  test::FakeGridView view;
  TDarizavuGrid g;
  test::MakeAwardLayout(g);
  g.AttachView(&view);
  g.SetRecordCount(5);
  g.GotoCell(2, 2, 3);
  const struct {
    TkxGridSelectMode mode;
    bool currentSelected, sameRecordSelected, otherSelected, currentActive, sameRecordActive;
  } cases[] = {
      {smCell, true, false, false, true, false},
      {smRecord, true, true, false, false, false},
      {smCellAndRecord, true, true, false, true, false},
      {smNone, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    g.SetSelectMode(c.mode);
    EXPECT_EQ(c.currentSelected, g.IsCellSelected(2, 2, 3)) << c.mode;
    EXPECT_EQ(c.sameRecordSelected, g.IsCellSelected(3, 4, 3)) << c.mode;
    EXPECT_EQ(c.otherSelected, g.IsCellSelected(2, 2, 4)) << c.mode;
    EXPECT_EQ(c.currentActive, g.IsCellActive(2, 2, 3)) << c.mode;
    EXPECT_EQ(c.sameRecordActive, g.IsCellActive(3, 4, 3)) << c.mode;
  }
}

}  // namespace
}  // namespace nrx
