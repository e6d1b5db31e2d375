#include "controls/ui/grid_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "controls/ui/check_glyphs.h"
#include "controls/ui/grid_editors.h"
#include "foundation/gcc12_false_warnings.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using Cell = std::tuple<int, int, int>;  // zone, column, record

// A form with the award results layout: three zones of one row, 3 + 3 + 4 columns, whose
// cells read and write a table of texts.
class GridWidgetTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    form.resize(640, 320);
    grid->setGeometry(10, 10, 600, 290);
    TDarizavuGrid& g = grid->Grid();
    g.SetZoneCount(3);
    const int columns[] = {3, 3, 4};
    for (int z = 1; z <= 3; ++z) {
      g.GetZone(z).SetColumnCount(columns[z - 1]);
      g.GetZone(z).SetZoneWidth(190);
      for (int c = 1; c <= columns[z - 1]; ++c) g.GetZone(z).GetColumn(c).SetWidth(56);
    }
    g.GetZone(1).GetColumn(1).SetHeaderText("Award");
    g.OnUnboundFetch = [this](int z, int c, int r) { return cells[{z, c, r}]; };
    g.OnProcessData = [this](int z, int c, int r, const std::string& v) {
      processed.push_back({z, c, r});
      if (refuse && v == *refuse) return false;
      cells[{z, c, r}] = v;
      return true;
    };
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    for (int r = 1; r <= 20; ++r) cells[{1, 1, r}] = "A" + std::to_string(r);
    NRX_GCC12_STRING_COPY_END;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    g.SetRecordCount(20);
    grid->setFocus();
    NRX_WAIT_TRUE(grid->hasFocus() || grid->ActiveEditorWidget());
  }

  TDarizavuGrid& G() { return grid->Grid(); }
  Cell Current() { return {G().CurrentZone(), G().CurrentColumn(), G().CurrentRecord()}; }
  QWidget* Vp() { return grid->viewport(); }
  void Click(int zone, int column, int record) {
    const QRect r = grid->CellRectOnViewport(zone, column, record);
    QTest::mouseClick(Vp(), Qt::LeftButton, {}, r.topLeft() + QPoint(4, 4));
  }
  // Keys go to whatever has the focus: the open editor, or the grid.
  void Key(Qt::Key key, Qt::KeyboardModifiers m = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
    QTest::keyClick(target, key, m);
  }
  std::string At(int z, int c, int r) { return cells[{z, c, r}]; }
  QLineEdit* OpenLineEdit() { return qobject_cast<QLineEdit*>(grid->ActiveEditorWidget()); }

  QWidget form;
  TDarizavuGridWidget* grid = new TDarizavuGridWidget(&form);
  std::map<Cell, std::string> cells;
  std::vector<Cell> processed;
  std::optional<std::string> refuse;
};

TEST_F(GridWidgetTest, AClickMakesTheCellCurrentAndOpensItsEditor) {
  Click(2, 3, 4);
  EXPECT_EQ(Cell(2, 3, 4), Current());
  ASSERT_TRUE(G().Editing());
  Click(1, 1, 2);
  EXPECT_EQ(Cell(1, 1, 2), Current());
  QLineEdit* e = OpenLineEdit();
  ASSERT_NE(nullptr, e);
  EXPECT_EQ("A2", e->text().toStdString());
  EXPECT_TRUE(e->hasFocus());
  EXPECT_EQ(grid->CellRectOnViewport(1, 1, 2), e->geometry());
  // Typing overwrites from the first character.
  QTest::keyClicks(e, "Z");
  EXPECT_EQ("Z2", e->text().toStdString());
}

TEST_F(GridWidgetTest, TabAndTheArrowsMoveAcrossZonesWhileEditing) {
  Click(1, 3, 1);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Cell to;
  } steps[] = {
      {Qt::Key_Tab, {}, {2, 1, 1}},
      {Qt::Key_Down, {}, {2, 1, 2}},
      {Qt::Key_Right, Qt::ControlModifier, {2, 2, 2}},
      {Qt::Key_Left, Qt::ControlModifier, {2, 1, 2}},
      {Qt::Key_Left, Qt::ControlModifier, {1, 3, 2}},
      {Qt::Key_Up, {}, {1, 3, 1}},
      {Qt::Key_Return, {}, {2, 1, 1}},
  };
  for (const auto& s : steps) {
    Key(s.key, s.mods);
    EXPECT_EQ(s.to, Current()) << "key " << s.key;
    EXPECT_TRUE(G().Editing()) << "a focused grid opens the editor of every cell it enters";
  }
  // Tab from the last column of the last zone goes to the next record's first cell.
  Click(3, 4, 5);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Cell(1, 1, 6), Current());
}

TEST_F(GridWidgetTest, PageDownGoesToTheBottomOfThePageAndThenAPageOn) {
  const int page = G().MaxVisibleRecords();
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 20);
  Click(2, 2, 1);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Cell(2, 2, page), Current());
  Key(Qt::Key_PageDown);
  EXPECT_EQ(2 * page - 1, G().CurrentRecord());
  EXPECT_EQ(page, G().TopVisibleRecord());
  EXPECT_TRUE(grid->VerticalBar()->isVisible());
  EXPECT_EQ(2 * page - 1, grid->VerticalBar()->value());
  // The editor stands over the new cell.
  ASSERT_NE(nullptr, grid->ActiveEditorWidget());
  EXPECT_EQ(grid->CellRectOnViewport(2, 2, 2 * page - 1), grid->ActiveEditorWidget()->geometry());
}

TEST_F(GridWidgetTest, ARefusedEditKeepsTheCell) {
  Click(1, 1, 3);
  QLineEdit* e = OpenLineEdit();
  ASSERT_NE(nullptr, e);
  refuse = "bad";
  e->setText("bad");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Cell(1, 1, 3), Current());
  EXPECT_TRUE(G().Editing()) << "the editor opens again with its text";
  ASSERT_NE(nullptr, OpenLineEdit());
  EXPECT_EQ("bad", OpenLineEdit()->text().toStdString());
  EXPECT_EQ("A3", At(1, 1, 3));
  Click(2, 1, 3);
  EXPECT_EQ(Cell(1, 1, 3), Current()) << "nor does a click leave it";

  OpenLineEdit()->setText("good");
  G().OnLeaveCell = [](int z, int, int, bool& cancel) { cancel = z == 3; };
  Key(Qt::Key_Tab);
  EXPECT_EQ(Cell(1, 2, 3), Current());
  EXPECT_EQ("good", At(1, 1, 3));
  Click(3, 1, 3);
  EXPECT_EQ(Cell(1, 2, 3), Current()) << "the leave handler cancelled";
  EXPECT_TRUE(G().Editing());
}

TEST_F(GridWidgetTest, AMaskedCellTakesItsLiteralsAlong) {
  TkxGridColumn& date = G().GetZone(3).GetColumn(2);
  date.SetEditorType(etMaskEdit);
  date.SetEditMask("!99/99/00;1;_");
  Click(3, 2, 4);
  auto* e = qobject_cast<TkxGridMaskEdit*>(grid->ActiveEditorWidget());
  ASSERT_NE(nullptr, e);
  EXPECT_EQ("__/__/__", e->displayText().toStdString());
  Key(Qt::Key_Right);
  EXPECT_EQ(Cell(3, 2, 4), Current()) << "Right moves the caret inside the text";
  e->setCursorPosition(0);
  QTest::keyClicks(e, "122526");
  EXPECT_EQ(Cell(3, 2, 4), Current()) << "no advance on the last character";
  Key(Qt::Key_Right);
  EXPECT_EQ(Cell(3, 3, 4), Current()) << "Right at the end of the text moves on";
  EXPECT_EQ("12/25/26", At(3, 2, 4));

  G().AdvanceOnChar = true;
  Click(3, 2, 5);
  e = qobject_cast<TkxGridMaskEdit*>(grid->ActiveEditorWidget());
  ASSERT_NE(nullptr, e);
  QTest::keyClicks(e, "01020");
  EXPECT_EQ(Cell(3, 2, 5), Current()) << "not yet at the end of the mask";
  QTest::keyClicks(e, "3");
  EXPECT_EQ(Cell(3, 3, 5), Current()) << "the last character moves on";
  EXPECT_EQ("01/02/03", At(3, 2, 5));
}

TEST_F(GridWidgetTest, OtherEditorsHandTheirKeysBack) {
  G().GetZone(2).GetColumn(1).SetEditorType(etMemo);
  G().GetZone(2).GetColumn(2).SetEditorType(etCheckBox);
  G().GetZone(2).GetColumn(3).SetEditorType(etComboBox);
  cells[{2, 2, 1}] = "y";
  grid->SetCheckedGlyph(OrvCheckGlyph(cbChecked));
  grid->SetUnCheckedGlyph(OrvCheckGlyph(cbUnchecked));
  Click(2, 1, 1);
  auto* memo = qobject_cast<QPlainTextEdit*>(grid->ActiveEditorWidget());
  ASSERT_NE(nullptr, memo);
  QTest::keyClicks(memo, "note");
  Key(Qt::Key_Return);
  EXPECT_EQ(Cell(2, 2, 1), Current()) << "Enter moves on instead of a new line";
  EXPECT_EQ("note", At(2, 1, 1));
  auto* box = qobject_cast<TkxGridCheckBox*>(grid->ActiveEditorWidget());
  ASSERT_NE(nullptr, box);
  EXPECT_TRUE(box->Ticked()) << "a \"y\" cell opens ticked";
  Key(Qt::Key_Space);
  EXPECT_FALSE(box->Ticked());
  Key(Qt::Key_Tab);
  EXPECT_EQ("N", At(2, 2, 1));
  EXPECT_EQ(Cell(2, 3, 1), Current());
  ASSERT_NE(nullptr, qobject_cast<QComboBox*>(grid->ActiveEditorWidget()));
  Key(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Cell(2, 2, 1), Current());
}

TEST_F(GridWidgetTest, AColumnResizedByDraggingItsHeaderEdge) {
  TkxGridColumn& c = G().GetZone(1).GetColumn(1);
  const QRect header = grid->HeaderRectOnViewport(1, 1);
  const QPoint edge(header.right() + 1, header.center().y());
  QTest::mousePress(Vp(), Qt::LeftButton, {}, edge);
  QTest::mouseMove(Vp(), edge + QPoint(30, 0));
  QTest::mouseRelease(Vp(), Qt::LeftButton, {}, edge + QPoint(30, 0));
  EXPECT_EQ(56 + 30, c.Width());
  EXPECT_EQ(56 + 30 + 2, G().GetZone(1).ColumnLeftX(G().GetZone(1).GetColumn(2)));
  EXPECT_EQ(header.left() + 56 + 30 + 2, grid->HeaderRectOnViewport(1, 2).left());
}

TEST_F(GridWidgetTest, TheCurrentCellIsDrawnSelectedAndCheckCellsShowTheirGlyph) {
  G().GetZone(3).GetColumn(4).SetEditorType(etCheckBox);
  cells[{3, 4, 2}] = " Y ";
  grid->SetCheckedGlyph(OrvCheckGlyph(cbChecked));
  grid->SetUnCheckedGlyph(OrvCheckGlyph(cbUnchecked));
  G().SetReadOnly(true);  // no editor covers the current cell
  G().GotoCell(2, 2, 3);
  QApplication::processEvents();
  const QImage image = Vp()->grab().toImage();
  const QPoint inCurrent = grid->CellRectOnViewport(2, 2, 3).center();
  const QPoint inOther = grid->CellRectOnViewport(2, 2, 4).center();
  EXPECT_EQ(QColor(0, 0, 128), image.pixelColor(inCurrent)) << "the selection colour";
  EXPECT_EQ(QColor(255, 255, 225), image.pixelColor(inOther)) << "the background colour";
  // The tick of the checked glyph at the cell's text rectangle.
  const QRect check = grid->CellRectOnViewport(3, 4, 2);
  const QImage glyph = OrvCheckGlyph(cbChecked).toImage();
  const QImage drawn =
      image.copy(check.left() + 2, check.top() + 2, kCheckGlyphSize, kCheckGlyphSize);
  EXPECT_EQ(glyph.convertToFormat(QImage::Format_RGB32),
            drawn.convertToFormat(QImage::Format_RGB32));
  // Double lines between bands: two strokes three pixels apart.
  const int lineY = grid->CellRectOnViewport(1, 1, 1).bottom() + 1;
  const int x = grid->CellRectOnViewport(1, 1, 1).left() + 5;
  EXPECT_EQ(QColor(0, 0, 0), image.pixelColor(x, lineY));
  EXPECT_NE(QColor(0, 0, 0), image.pixelColor(x, lineY + 1));
  EXPECT_NE(QColor(0, 0, 0), image.pixelColor(x, lineY + 2));
  EXPECT_EQ(QColor(0, 0, 0), image.pixelColor(x, lineY + 3));
}

TEST_F(GridWidgetTest, TheCellUnderAnOpenEditorIsLeftToTheEditor) {
  Click(2, 2, 2);
  ASSERT_TRUE(G().Editing());
  QImage own(Vp()->size(), QImage::Format_RGB32);
  Vp()->render(&own, {}, {}, QWidget::DrawWindowBackground);  // without the editor
  const QPoint center = grid->CellRectOnViewport(2, 2, 2).center();
  EXPECT_NE(QColor(0, 0, 128), own.pixelColor(center)) << "not drawn as the selected cell";
  EXPECT_EQ(QColor(255, 255, 225), own.pixelColor(grid->CellRectOnViewport(2, 3, 2).center()));
}

TEST_F(GridWidgetTest, WithoutABorderTheZonesTakeTheWholeControl) {
  ASSERT_EQ(bsSingle, grid->BorderStyle());
  EXPECT_LT(G().GetGridWidth(), grid->width());
  grid->SetBorderStyle(bsNone);
  EXPECT_EQ(grid->width(), G().GetGridWidth());
  EXPECT_EQ(grid->height(), G().GetGridHeight());
}

TEST_F(GridWidgetTest, HeadersShowWhetherTheGridHasTheFocus) {
  auto* other = new QLineEdit(&form);
  other->move(10, 300);
  other->show();
  const QPoint header = grid->HeaderRectOnViewport(2, 2).center();
  QApplication::processEvents();
  EXPECT_EQ(QColor(0, 0, 128), Vp()->grab().toImage().pixelColor(header)) << "focused";
  other->setFocus();
  NRX_WAIT_TRUE(other->hasFocus());
  QApplication::processEvents();
  EXPECT_EQ(QColor(128, 128, 128), Vp()->grab().toImage().pixelColor(header)) << "unfocused";
  G().SetDesigning(true);
  grid->viewport()->update();
  QApplication::processEvents();
  EXPECT_EQ(QColor(0, 0, 128), Vp()->grab().toImage().pixelColor(header)) << "design time";
}

// The wheel over the records moves through them as the bar's arrows do, a notch the
// desktop's number of lines, and the page follows.
TEST_F(GridWidgetTest, TheWheelScrollsTheRecords) {
  const int page = G().MaxVisibleRecords();
  ASSERT_LT(page, 20);
  Click(2, 2, 1);
  const int lines = QApplication::wheelScrollLines();
  const QPoint at = grid->CellRectOnViewport(2, 2, 2).center();
  const auto wheel = [&](int delta) {
    QWheelEvent e(at, Vp()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Vp(), &e);
  };
  const struct {
    int delta;
    int record;
  } cases[] = {{-120, 1 + lines}, {-120, 1 + 2 * lines}, {120, 1 + lines}, {120, 1}, {120, 1}};
  for (const auto& c : cases) {
    wheel(c.delta);
    EXPECT_EQ(Cell(2, 2, c.record), Current()) << c.delta;
  }
  for (int k = 0; k < 10; ++k) wheel(-120);
  EXPECT_EQ(20, G().CurrentRecord());
  EXPECT_EQ(20 - page + 1, G().TopVisibleRecord()) << "the page follows";
}

}  // namespace
}  // namespace nrx
