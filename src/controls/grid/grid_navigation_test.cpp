#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "controls/grid/grid_model.h"
#include "controls/grid/grid_test_support.h"

namespace nrx {
namespace {

using Cell = std::tuple<int, int, int>;  // zone, column, record

class GridNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeAwardLayout(g);
    g.AttachView(&view);
    g.SetClientSize(500, 400);
    g.SetRecordCount(3);
    g.OnEnterCell = [this] { ++entered; };
  }
  Cell Current() const { return {g.CurrentZone(), g.CurrentColumn(), g.CurrentRecord()}; }
  void Go(const Cell& c) { g.GotoCell(std::get<0>(c), std::get<1>(c), std::get<2>(c)); }

  test::FakeGridView view;
  TDarizavuGrid g;
  int entered = 0;
};

TEST_F(GridNavigationTest, TabAndLeftCrossZonesAndRecords) {
  const struct {
    Cell from;
    TGridKey key;
    Cell to;
  } cases[] = {
      {{1, 1, 1}, TGridKey::Tab, {1, 2, 1}},   {{1, 3, 1}, TGridKey::Tab, {2, 1, 1}},
      {{3, 4, 1}, TGridKey::Tab, {1, 1, 2}},   {{3, 4, 3}, TGridKey::Tab, {1, 1, 3}},
      {{2, 2, 2}, TGridKey::Enter, {2, 3, 2}}, {{2, 3, 2}, TGridKey::Right, {3, 1, 2}},
      {{1, 1, 1}, TGridKey::Left, {1, 1, 1}},  {{1, 1, 2}, TGridKey::Left, {3, 4, 1}},
      {{3, 1, 2}, TGridKey::Left, {2, 3, 2}},  {{2, 2, 2}, TGridKey::Left, {2, 1, 2}},
  };
  for (const auto& c : cases) {
    Go(c.from);
    EXPECT_TRUE(g.KeyDown(c.key, {}));
    EXPECT_EQ(c.to, Current()) << "from " << std::get<0>(c.from) << "," << std::get<1>(c.from)
                               << "," << std::get<2>(c.from) << " key " << static_cast<int>(c.key);
  }
}

TEST_F(GridNavigationTest, TabSkipsLockedCellsAndUnselectableZones) {
  // Zone 2's first two columns and zone 1's second are locked.
  g.IsCellLocked = [](int z, int c, int) { return (z == 2 && c <= 2) || (z == 1 && c == 2); };
  Go({1, 1, 1});
  g.MoveNext();
  EXPECT_EQ(Cell(1, 3, 1), Current());
  g.MoveNext();
  EXPECT_EQ(Cell(2, 3, 1), Current());
  g.MoveLeft();
  EXPECT_EQ(Cell(1, 3, 1), Current()) << "backward past the locked cells";

  g.IsCellLocked = nullptr;
  g.GetZone(2).SetSelectable(false);
  g.MoveNext();
  EXPECT_EQ(Cell(3, 1, 1), Current());
  g.MoveLeft();
  EXPECT_EQ(Cell(1, 3, 1), Current());
  // A click on the unselectable zone moves nothing.
  const TRect r = g.GetZone(2).CellRect(2, 2);
  g.GetZone(2).MouseDown(r.Left + 3, r.Top + 3);
  EXPECT_EQ(Cell(1, 3, 1), Current());
}

TEST_F(GridNavigationTest, LockSearchesInEveryDirection) {
  // Record 2 is locked throughout, and zone 1's first column everywhere.
  g.IsCellLocked = [](int z, int c, int r) { return r == 2 || (z == 1 && c == 1); };
  const struct {
    Cell from;
    int direction;
    bool found;
    Cell to;
  } cases[] = {
      {{1, 1, 1}, 0, true, {1, 2, 1}},  {{1, 1, 3}, 1, true, {3, 4, 1}},
      {{1, 1, 3}, 2, true, {1, 2, 3}},  {{2, 1, 2}, 3, true, {2, 1, 3}},
      {{2, 2, 2}, 2, true, {2, 2, 1}},  {{1, 1, 1}, 4, true, {1, 2, 1}},
      {{1, 1, 3}, 4, true, {1, 2, 1}},  {{3, 2, 1}, 0, true, {3, 2, 1}},
      {{1, 1, 0}, 0, false, {1, 1, 0}}, {{3, 4, 2}, 0, true, {1, 2, 3}},
      {{3, 1, 2}, 3, true, {3, 1, 3}},  {{3, 4, 2}, 1, true, {3, 4, 1}},
  };
  for (const auto& c : cases) {
    auto [zone, column, record] = c.from;
    EXPECT_EQ(c.found, g.FindUnlockedCell(record, column, zone, c.direction))
        << "direction " << c.direction;
    EXPECT_EQ(c.to, Cell(zone, column, record))
        << "from " << std::get<0>(c.from) << "," << std::get<1>(c.from) << ","
        << std::get<2>(c.from) << " direction " << c.direction;
  }
}

TEST_F(GridNavigationTest, UpAndDownStayInTheFirstAndLastRecord) {
  Go({2, 2, 1});
  entered = 0;
  g.MoveUp();
  EXPECT_EQ(Cell(2, 2, 1), Current());
  EXPECT_EQ(1, entered) << "the same cell is entered again";
  g.MoveDown();
  EXPECT_EQ(Cell(2, 2, 2), Current());
  Go({2, 2, 3});
  int appended = 0;
  g.OnAppend = [&] { ++appended; };
  entered = 0;
  g.MoveDown();
  EXPECT_EQ(Cell(2, 2, 3), Current());
  EXPECT_EQ(1, entered);
  EXPECT_EQ(0, appended);
}

TEST_F(GridNavigationTest, PagesAndTheEnds) {
  g.SetRecordCount(30);
  const int page = g.MaxVisibleRecords();
  ASSERT_GT(page, 2);
  Go({1, 2, 1});
  g.KeyDown(TGridKey::PageDown, {});
  EXPECT_EQ(Cell(1, 2, page), Current()) << "first to the bottom of the page";
  g.KeyDown(TGridKey::PageDown, {});
  EXPECT_EQ(2 * page - 1, g.CurrentRecord());
  EXPECT_EQ(page, g.TopVisibleRecord());
  g.KeyDown(TGridKey::PageUp, {});
  EXPECT_EQ(page, g.CurrentRecord()) << "to the top of the page";
  EXPECT_FALSE(g.KeyDown(TGridKey::End, {})) << "End without Ctrl is not the grid's";
  g.KeyDown(TGridKey::End, {.Ctrl = true});
  EXPECT_EQ(Cell(1, 2, 30), Current());
  EXPECT_EQ(30, g.TopVisibleRecord());
  g.KeyDown(TGridKey::Home, {.Ctrl = true});
  EXPECT_EQ(Cell(1, 2, 1), Current());
  EXPECT_EQ(1, g.TopVisibleRecord());
  // The vertical bar moves the record, limited to the records.
  g.RecordScrolled(TGridScrollCode::Thumb, 12);
  EXPECT_EQ(Cell(1, 2, 12), Current());
  g.RecordScrolled(TGridScrollCode::LineForward, 0);
  EXPECT_EQ(13, g.CurrentRecord());
  g.RecordScrolled(TGridScrollCode::End, 0);
  EXPECT_EQ(30, g.CurrentRecord());
  g.RecordScrolled(TGridScrollCode::PageForward, 0);
  EXPECT_EQ(30, g.CurrentRecord());
}

TEST_F(GridNavigationTest, ALeaveHandlerCanKeepTheCellAndItsOpenEditor) {
  view.focused = true;
  Go({1, 1, 1});
  ASSERT_TRUE(g.Editing());
  g.OnLeaveCell = [](int, int, int, bool& cancel) { cancel = true; };
  entered = 0;
  g.MoveNext();
  EXPECT_EQ(Cell(1, 1, 1), Current());
  EXPECT_EQ(0, entered);
  EXPECT_TRUE(g.Editing());
}

TEST_F(GridNavigationTest, ARefusedValueKeepsTheCellAndReopensItsEditor) {
  view.focused = true;
  g.OnUnboundFetch = [](int, int, int) { return std::string("12"); };
  g.OnProcessData = [](int, int, int, const std::string& v) { return v != "x"; };
  Go({1, 1, 1});
  ASSERT_TRUE(g.Editing());
  auto* editor = static_cast<test::FakeGridEditor*>(g.ActiveEditor());
  editor->text = "x";
  g.KeyDown(TGridKey::Tab, {});
  EXPECT_EQ(Cell(1, 1, 1), Current());
  EXPECT_TRUE(g.Editing());
  EXPECT_EQ("x", editor->text);
  editor->text = "7";
  g.KeyDown(TGridKey::Tab, {});
  EXPECT_EQ(Cell(1, 2, 1), Current());
  // A validation handler that refuses keeps the editor as well.
  g.OnValidateCell = [](const std::string& t, bool& cancel) { cancel = t.empty(); };
  static_cast<test::FakeGridEditor*>(g.ActiveEditor())->text = "";
  g.MoveDown();
  EXPECT_EQ(Cell(1, 2, 1), Current());
}

TEST_F(GridNavigationTest, ClicksMoveTheCellAndOpenTheEditor) {
  view.focused = true;
  g.SetReadOnly(true);
  Go({1, 1, 1});
  g.SetReadOnly(false);
  ASSERT_FALSE(g.Editing());
  const TRect r = g.GetZone(3).CellRect(2, 3);
  g.GetZone(3).MouseDown(r.Left + 3, r.Top + 3);
  EXPECT_EQ(Cell(3, 2, 3), Current());
  EXPECT_TRUE(g.Editing());
  g.HideEditor(true);
  entered = 0;
  g.GetZone(3).MouseDown(r.Left + 3, r.Top + 3);
  EXPECT_EQ(0, entered) << "the cell is already current";
  EXPECT_TRUE(g.Editing());
  EXPECT_EQ(3, static_cast<test::FakeGridEditor*>(g.ActiveEditor())->zoneIndex);
}

TEST_F(GridNavigationTest, AColumnDraggedFromTwoToFive) {
  view.focused = true;
  TkxGridZone& z = g.GetZone(3);
  z.SetColumnCount(5);
  z.SetZoneWidth(300);
  g.SetClientSize(800, 400);
  TkxGridColumn* columns[6] = {};
  for (int i = 1; i <= 5; ++i) columns[i] = &z.GetColumn(i);
  int movedZone = 0, movedTo = 0, movedFrom = 0;
  g.OnColumnMoved = [&](int zone, int to, int from) {
    movedZone = zone;
    movedTo = to;
    movedFrom = from;
    EXPECT_EQ(columns[2], &z.GetColumn(2)) << "fired before the move";
  };
  const TRect from = z.HeaderCellRect(2);
  const TRect to = z.HeaderCellRect(5);
  z.MouseDown(from.Left + 5, from.Top + 5);
  EXPECT_EQ(2, z.DragState());
  z.MouseMove(to.Left + 5, to.Top + 5);
  z.MouseUp(to.Left + 5, to.Top + 5);
  EXPECT_EQ(0, z.DragState());
  EXPECT_EQ(3, movedZone);
  EXPECT_EQ(5, movedTo);
  EXPECT_EQ(2, movedFrom);
  EXPECT_EQ(columns[2], &z.GetColumn(5));
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(columns[i], &z.GetColumn(i - 1)) << "old column " << i;
    EXPECT_EQ(i - 1, columns[i]->ColumnIndex());
  }
  // Resizing by dragging left of the column's left edge gives a width of 1.
  const TRect grip = z.HeaderCellRect(2);
  z.MouseDown(grip.Right, grip.Top + 5);
  EXPECT_EQ(1, z.DragState());
  z.MouseMove(grip.Left - 30, grip.Top + 5);
  z.MouseUp(grip.Left - 30, grip.Top + 5);
  EXPECT_EQ(1, z.GetColumn(2).Width());
  // Moving a column onto itself, or the last one beyond the end, does nothing.
  z.MoveColumn(5, 5);
  z.MoveColumn(5, 9);
  EXPECT_EQ(columns[2], &z.GetColumn(5));
}

TEST_F(GridNavigationTest, EditorsOfEachKindAndWhereNoneOpens) {
  view.focused = true;
  std::string text = "y";
  g.OnUnboundFetch = [&](int, int, int) { return text; };
  std::string processed;
  g.OnProcessData = [&](int, int, int, const std::string& v) {
    processed = v;
    return true;
  };
  TkxGridColumn& check = g.GetZone(1).GetColumn(2);
  check.SetEditorType(etCheckBox);
  Go({1, 2, 1});
  auto* box = static_cast<test::FakeGridEditor*>(g.ActiveEditor());
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(etCheckBox, box->Kind());
  EXPECT_TRUE(box->ticked) << "a \"y\" cell opens ticked";
  g.MoveNext();
  EXPECT_EQ("Y", processed);

  // Changing the editor type frees the old editor and forgets it.
  TkxGridColumn& memo = g.GetZone(1).GetColumn(3);
  memo.SetEditorType(etMemo);
  Go({1, 3, 2});
  ASSERT_EQ(etMemo, g.ActiveEditor()->Kind());
  const std::size_t memoIndex = view.made.size() - 1;
  g.HideEditor(true);
  memo.SetEditorType(etComboBox);
  EXPECT_FALSE(view.Alive(memoIndex));
  EXPECT_EQ(nullptr, g.ActiveEditor());
  g.GetZone(1).MouseDown(g.GetZone(1).CellRect(3, 2).Left + 2, g.GetZone(1).CellRect(3, 2).Top + 2);
  EXPECT_EQ(etComboBox, g.ActiveEditor()->Kind());

  // Read-only column, zone or grid: no editor, and typing there does nothing.
  g.HideEditor(true);
  auto* plain = static_cast<test::FakeGridEditor*>(g.DefaultEditor());
  const struct {
    const char* what;
    std::function<void(bool)> set;
  } readOnly[] = {
      {"column", [&](bool on) { g.GetZone(2).GetColumn(1).SetReadOnly(on); }},
      {"zone", [&](bool on) { g.GetZone(2).SetReadOnly(on); }},
      {"grid", [&](bool on) { g.SetReadOnly(on); }},
  };
  for (const auto& r : readOnly) {
    r.set(true);
    Go({2, 1, 1});
    EXPECT_FALSE(g.Editing()) << r.what;
    const std::string before = plain->text;
    EXPECT_TRUE(g.KeyPress('a')) << r.what;
    EXPECT_FALSE(g.Editing()) << r.what;
    EXPECT_EQ(before, plain->text) << r.what;
    r.set(false);
    Go({1, 1, 1});
  }
  // A typed character opens the editor and goes into it.
  g.HideEditor(true);
  Go({2, 1, 1});
  g.HideEditor(true);
  EXPECT_TRUE(g.KeyPress('7'));
  EXPECT_TRUE(g.Editing());
  EXPECT_EQ("y7", plain->text);
}

TEST_F(GridNavigationTest, AZoneWithoutColumnsOpensNoEditor) {
  view.focused = true;
  g.SetRecordCount(0);
  g.GetZone(1).SetColumnCount(0);
  g.SetRecordCount(3);
  ASSERT_EQ(Cell(1, 0, 1), Current());
  EXPECT_NO_THROW(g.KeyDown(TGridKey::Home, {.Ctrl = true}));
  EXPECT_NO_THROW(g.KeyDown(TGridKey::PageDown, {}));
  EXPECT_FALSE(g.Editing());
  EXPECT_EQ(3, g.CurrentRecord());
}

}  // namespace
}  // namespace nrx
