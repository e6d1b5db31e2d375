#include "planner/ui/king_calendar_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <string>
#include <vector>

namespace nrx {
namespace {

class KingCalendarWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock([] { return static_cast<TDateTime>(DateToDayNumber(2004, 10, 5)) + 0.5; });
    cal = std::make_unique<TKingCalendar>();
    cal->resize(700, 500);
    cal->Model().SetDatePart(5, 1);
    cal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cal.get()));
  }
  void TearDown() override {
    cal.reset();
    SetClock({});
  }
  QPoint CenterOf(int day) {
    const TKingCell c = cal->Model().CellOfDay(day);
    return cal->CellRect(c.Column, c.Row).center();
  }
  // A text dropped on a point as a drag from another control delivers it.
  bool Drop(QPoint at, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cal.get(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cal.get(), &drop);
    return drop.isAccepted();
  }

  std::unique_ptr<TKingCalendar> cal;
};

// The mouse and the arrow keys pick days; a blocked day refuses them but hears a drop.
TEST_F(KingCalendarWidgetTest, ClicksKeysAndDrops) {
  std::vector<int> dropped;
  cal->Model().OnDroppedCell = [&](int d) { dropped.push_back(d); };
  QTest::mouseClick(cal.get(), Qt::LeftButton, Qt::NoModifier, CenterOf(14));
  EXPECT_EQ(14, cal->Model().Day());
  QTest::keyClick(cal.get(), Qt::Key_Down);
  EXPECT_EQ(21, cal->Model().Day());
  QTest::keyClick(cal.get(), Qt::Key_Left);
  EXPECT_EQ(20, cal->Model().Day());

  cal->Model().SetBlockWeekends(true);
  QTest::mouseClick(cal.get(), Qt::LeftButton, Qt::NoModifier, CenterOf(16));  // a Saturday
  EXPECT_EQ(20, cal->Model().Day());
  EXPECT_TRUE(Drop(CenterOf(16), "Banquet"));
  EXPECT_TRUE(cal->Model().DayState(16).Lines.empty());
  EXPECT_TRUE(Drop(CenterOf(19), "Banquet"));
  ASSERT_EQ(1u, cal->Model().DayState(19).Lines.size());
  EXPECT_EQ("Banquet", cal->Model().DayState(19).Lines[0].Text);
  EXPECT_FALSE(Drop(cal->CellRect(0, 0).center(), "Header"));
  EXPECT_EQ((std::vector<int>{16, 19}), dropped);
}

// A cell shows as many of its lines as fit under the day number.
TEST_F(KingCalendarWidgetTest, ACellShowsTheLinesThatFit) {
  cal->TextInCell = true;
  const int number = QFontMetrics(cal->font()).height();
  const int line = QFontMetrics(cal->TextFont).height();
  // Rows just tall enough for the number and two lines.
  const int rowHeight = number + 1 + 2 * line + line / 2;
  cal->resize(700, cal->Geometry().HeaderHeight + 6 + 6 * rowHeight);
  for (const char* text : {"one", "two", "three"}) cal->Model().AddDayText(12, 1, text);
  EXPECT_EQ(2, cal->LinesShown(12));
  EXPECT_EQ(0, cal->LinesShown(13));
  cal->repaint();  // paints without fault
}

TEST_F(KingCalendarWidgetTest, TheLabelFollowsItsCalendar) {
  TKingLabel label(cal.get());
  EXPECT_EQ("October 05, 2004", label.text());
  cal->Model().NextMonth();
  EXPECT_EQ("November 05, 2004", label.text());
  label.SetDateFormat("m/d/yyyy");
  EXPECT_EQ("11/5/2004", label.text());
  { TKingLabel gone(cal.get()); }
  cal->Model().NextMonth();  // a destroyed label is not told
  EXPECT_EQ("12/5/2004", label.text());
}

}  // namespace
}  // namespace nrx
