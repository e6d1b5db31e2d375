// The score-sheet control offscreen, corrected with clicks and keys.
#include "scoring/ui/orv_sheet.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace nrx {
namespace {

class OrvSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.resize(320, 200);
    sheet.SetVerticalAlignment(tVerticalAlignment::vaTop);
    for (const char* name : {"Ann Lee", "Bob Day", ""}) {
      TPlayerRec r = NewSheetLine();
      TSheetEditState s;
      if (*name) ApplyCellText(r, {0, kNameColumn, 1}, name, s);
      sheet.AddLine(r);
    }
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  }
  // The middle of a ball's place in a cell.
  QPoint BallPoint(int row, int column, int b) const {
    const TSheetLayout l = sheet.Layout();
    const int x = l.LeftMargin + l.ColumnLeft(column);
    const int y = l.LineTop(row) + l.Half / 2 + 1;
    if (column == 10) return {x + (b - 1) * l.Half + l.Half / 2, y};
    if (column >= kHandicapColumn)
      return {x + l.ColumnWidth(column) / 2, l.LineTop(row) + l.FS - 3};
    if (column == kNameColumn) return {x + 5, y + l.Half / 2};
    return {x + (b == 1 ? 2 : l.FS - 2), y};
  }
  void Click(QPoint at) { QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier, at); }
  void Key(int key) { QTest::keyClick(sheet.CellEditor(), static_cast<Qt::Key>(key)); }
  void Type(const char* text) { QTest::keyClicks(sheet.CellEditor(), text); }
  int Pins(int row, int f, int b) const {
    return sheet.GetLineRecord(row).Get(
        player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)]);
  }

  TOrvSheet sheet;
};

TEST_F(OrvSheetTest, TypedBallsAndKeysFillTheLine) {
  Click(BallPoint(0, 1, 1));
  ASSERT_TRUE(sheet.CellEditor()->isVisible());
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, 1, 1}));
  Type("7");
  Key(Qt::Key_Return);
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, 1, 2}));
  Type("/");
  Key(Qt::Key_Return);
  Type("X");
  EXPECT_EQ(Pins(0, 1, 1), 7);
  EXPECT_EQ(Pins(0, 1, 2), 3);
  EXPECT_EQ(Pins(0, 2, 1), 10);

  // The tenth never takes more pins than are standing.
  Click(BallPoint(0, 10, 1));
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, 10, 1}));
  Type("5");
  Key(Qt::Key_Return);
  Type("9");
  EXPECT_EQ(Pins(0, 10, 1), 5);
  EXPECT_EQ(Pins(0, 10, 2), 5);
  EXPECT_EQ(sheet.CellEditor()->text(), "9");

  QSignalSpy changed(&sheet, &TOrvSheet::OnChange);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(sheet.CellEditor()->isVisible());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{}));
}

TEST_F(OrvSheetTest, EnterAfterTheTenthGoesToTheShownColumn) {
  sheet.SetOptions(soName | soTotal | soHDCP);
  Click(BallPoint(0, 10, 3));
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, 10, 3}));
  Key(Qt::Key_Return);
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, kTotalHColumn, 4}));
  Key(Qt::Key_Down);
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{1, kTotalHColumn, 4}));
  Key(Qt::Key_Left);
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{1, 10, 3}));

  sheet.SetOptions(kAllSheetOptions);
  Click(BallPoint(0, kHandicapColumn, 4));
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, kHandicapColumn, 4}));
  sheet.CellEditor()->selectAll();
  Type("12");
  Key(Qt::Key_Return);
  EXPECT_EQ(sheet.GetLineRecord(0).Get(player::Handicap), 12);
  EXPECT_EQ(sheet.CurrentCell(), (TSheetCell{0, kTotalHColumn, 4}));
}

TEST_F(OrvSheetTest, DraggingANamedLineReordersTheBowlers) {
  QSignalSpy moved(&sheet, &TOrvSheet::OnPlayerMoved);
  // Onto the empty line at NamedLineCount: nothing moves, the editor opens there.
  QTest::mousePress(&sheet, Qt::LeftButton, Qt::NoModifier, BallPoint(0, 3, 1));
  QTest::mouseRelease(&sheet, Qt::LeftButton, Qt::NoModifier, BallPoint(2, 3, 1));
  EXPECT_EQ(moved.count(), 0);
  EXPECT_EQ(sheet.GetLineRecord(0).Get(player::FirstName), "Ann");

  QTest::mousePress(&sheet, Qt::LeftButton, Qt::NoModifier, BallPoint(0, 3, 1));
  QTest::mouseRelease(&sheet, Qt::LeftButton, Qt::NoModifier, BallPoint(1, 3, 1));
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved[0][0].toInt(), 0);
  EXPECT_EQ(moved[0][1].toInt(), 1);
  EXPECT_EQ(sheet.GetLineRecord(0).Get(player::FirstName), "Bob");
  EXPECT_EQ(sheet.GetLineRecord(1).Get(player::FirstName), "Ann");
  EXPECT_FALSE(sheet.CellEditor()->isVisible());

  sheet.SetAllowEdit(false);
  QTest::mousePress(&sheet, Qt::LeftButton, Qt::NoModifier, BallPoint(0, 3, 1));
  QTest::mouseRelease(&sheet, Qt::LeftButton, Qt::NoModifier, BallPoint(1, 3, 1));
  EXPECT_EQ(moved.count(), 1);
  EXPECT_FALSE(sheet.CellEditor()->isVisible());
}

TEST_F(OrvSheetTest, PaintsTheMarksInTheirInks) {
  Click(BallPoint(1, 2, 1));
  Type("X");
  Key(Qt::Key_Escape);
  QImage image(sheet.size(), QImage::Format_RGB32);
  sheet.render(&image);
  // The edited strike is drawn in red inside frame 2's ball box of line 1.
  const TSheetLayout l = sheet.Layout();
  const QRect box(l.LeftMargin + l.ColumnLeft(2) + l.FS - l.Half + 1, l.LineTop(1) + 1, l.Half - 2,
                  l.Half - 2);
  int red = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      red += QColor(image.pixel(x, y)).red() > 200 && QColor(image.pixel(x, y)).blue() < 80;
  EXPECT_GT(red, 0);
}

}  // namespace
}  // namespace nrx
