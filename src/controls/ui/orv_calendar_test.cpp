#include "controls/ui/orv_calendar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using test::Ctl;

class DatePickerTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    SetClock([] { return DateToDayNumber(2024, 3, 14) + 0.75; });
  }
  void TearDown() override {
    SetClock({});
    PortsTest::TearDown();
  }
};

TDateTime Day(int year, unsigned month, unsigned day) {
  return DateToDayNumber(year, month, day);
}

void WhenOpen(std::function<void(QDialog*)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(nullptr, d);
    act(d);
  });
}

// The calendar's day grid, where its keys go.
QWidget* Days(QDialog* d) {
  return Ctl<QCalendarWidget>(d, "Calendar1")->findChild<QTableView*>();
}

QDate Shown(QDialog* d) {
  return Ctl<QCalendarWidget>(d, "Calendar1")->selectedDate();
}

void Click(QWidget* w) {
  ASSERT_NE(nullptr, w);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

TEST_F(DatePickerTest, TheResultAndTheDateByTheWayTheDialogCloses) {
  const TDateTime sep5 = Day(2024, 9, 5) + 0.5;
  struct TCase {
    const char* Name;
    TDateTime Start;
    int RightKeys;       // days moved on before closing
    const char* Button;  // closes the dialog; none: the Enter key
    int Result;
    TDateTime Date;
  } cases[] = {
      {"date 0 and Cancel", 0, 0, "btnCancel", 2, Day(2024, 3, 14) + 0.75},
      {"OK on the starting day", sep5, 0, "btnOK", 2, Day(2024, 9, 5)},
      {"another day and OK", sep5, 2, "btnOK", 1, Day(2024, 9, 7)},
      {"another day and Enter", sep5, 1, nullptr, 1, Day(2024, 9, 6)},
      {"another day and Cancel", sep5, 3, "btnCancel", 2, sep5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDateTime date = c.Start;
    bool ran = false;
    WhenOpen([&](QDialog* d) {
      EXPECT_EQ(QStringLiteral("First night"), d->windowTitle());
      EXPECT_EQ(c.Start == 0 ? QDate(2024, 3, 14) : QDate(2024, 9, 5), Shown(d));
      for (int i = 0; i < c.RightKeys; ++i) QTest::keyClick(Days(d), Qt::Key_Right);
      if (c.Button)
        Click(Ctl<QPushButton>(d, c.Button));
      else
        QTest::keyClick(Days(d), Qt::Key_Return);
      ran = true;
    });
    EXPECT_EQ(c.Result, PickDate(date, "First night"));
    EXPECT_TRUE(ran);
    EXPECT_DOUBLE_EQ(c.Date, date);
  }
}

TEST_F(DatePickerTest, TheStepButtonsKeepTheDayWithinTheNewMonth) {
  struct TCase {
    const char* Button;
    int Year;
    unsigned Month, Day;
    QDate Want;
  } cases[] = {
      {"epFocusButton2", 2025, 1, 31, QDate(2025, 2, 28)},
      {"epFocusButton2", 2024, 1, 31, QDate(2024, 2, 29)},
      {"epFocusButton3", 2024, 3, 31, QDate(2024, 2, 29)},
      {"epFocusButton4", 2024, 2, 29, QDate(2025, 2, 28)},
      {"epFocusButton1", 2024, 2, 29, QDate(2023, 2, 28)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Button);
    TfrmCalendar form("Date", DateToDayNumber(c.Year, c.Month, c.Day));
    form.show();
    Click(Ctl<QToolButton>(&form, c.Button));
    EXPECT_EQ(c.Want, form.Calendar1->selectedDate());
    EXPECT_EQ(c.Want.month(), form.Calendar1->monthShown());
    EXPECT_EQ(c.Want.year(), form.Calendar1->yearShown());
    Click(form.epFocusButton5);  // back to the starting day
    EXPECT_EQ(QDate(c.Year, static_cast<int>(c.Month), static_cast<int>(c.Day)),
              form.Calendar1->selectedDate());
    EXPECT_EQ(static_cast<int>(c.Month), form.Calendar1->monthShown());
  }
}

TEST_F(DatePickerTest, PageKeysArrowsUpAndDownAndFunctionKeysDoNothing) {
  TfrmCalendar form("Date", DateToDayNumber(2024, 9, 5));
  form.show();
  QWidget* days = form.Calendar1->findChild<QTableView*>();
  ASSERT_NE(nullptr, days);
  for (Qt::Key k : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Up,
                    Qt::Key_Down, Qt::Key_F1, Qt::Key_F4, Qt::Key_F12}) {
    QTest::keyClick(days, k);
    EXPECT_EQ(QDate(2024, 9, 5), form.Calendar1->selectedDate()) << k;
    EXPECT_EQ(9, form.Calendar1->monthShown()) << k;
    EXPECT_TRUE(form.isVisible()) << k;
  }
  EXPECT_TRUE(help.shown.empty());
  QTest::keyClick(days, Qt::Key_Left);  // reaches the calendar
  EXPECT_EQ(QDate(2024, 9, 4), form.Calendar1->selectedDate());
  QTest::keyClick(days, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(2, form.result());
}

TEST_F(DatePickerTest, TheDesignsColours) {
  TfrmCalendar form("Date", DateToDayNumber(2024, 9, 5));
  EXPECT_EQ(QColor(Qt::red), form.Calendar1->weekdayTextFormat(Qt::Sunday).foreground().color());
  EXPECT_EQ(QColor(Qt::red), form.Calendar1->weekdayTextFormat(Qt::Saturday).foreground().color());
  EXPECT_EQ(QColor(Qt::black),
            form.Calendar1->weekdayTextFormat(Qt::Wednesday).foreground().color());
  EXPECT_EQ(QColor(0x80, 0, 0), form.Calendar1->headerTextFormat().foreground().color());
  EXPECT_EQ(QColor(Qt::red),
            form.Calendar1->dateTextFormat(QDate(2024, 3, 14)).foreground().color());
  EXPECT_EQ(QCalendarWidget::ShortDayNames, form.Calendar1->horizontalHeaderFormat());
}

}  // namespace
}  // namespace nrx
