#include "planner/ui/planner_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "planner/ui/king_calendar_widget.h"
#include "planner/ui/planner_commands.h"
#include "planner/ui/print_planner_screen.h"
#include "print/ui/report_fonts.h"
#include "screens/menu_commands.h"
#include "support/file_bytes.h"
#include "support/league_fixture.h"
#include "support/print_engine_fixture.h"
#include "support/report_goldens.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

// Thirty weeks from 20 July 2004: week 12 is 5 October 2004, the day the planner opens on.
class PlannerScreenTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    SetClock([] { return static_cast<TDateTime>(DateToDayNumber(2004, 10, 5)) + 0.5; });
    OpenLeague().LeaguePath = LeagueFileName(".nxb").replace_extension();
    for (int w = 1; w <= 30; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(
          week::WeekDate, DateToDayNumber(2004, 7, 20) + 7 * (w - 1));
    Rules().Set(rules::PlannerBirthdays, std::uint8_t{1});
    Born("Ann", "Lee", DateToDayNumber(1970, 10, 5));
    Born("Bob", "Ray", DateToDayNumber(1981, 10, 5));
    Born("Cy", "Leap", DateToDayNumber(1972, 2, 29));
    Born("Dot", "None", 0);
  }
  void TearDown() override {
    form.reset();
    LeagueFixture::TearDown();
  }
  static void Born(const char* first, const char* last, std::int32_t birthday) {
    AddBowler({first, last, 1, 1, ' '});
    SlotBowler(1, 0).Set(bowler::Birthday, birthday);
    ASSERT_EQ(0, WriteSlotBowler(1, 0));
  }
  void Open() {
    form = std::make_unique<TfrmPlanner>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  TKingCalendarModel& Cal() { return form->KingCalendar1->Model(); }
  QPoint CenterOf(int day) {
    const TKingCell c = Cal().CellOfDay(day);
    return form->KingCalendar1->CellRect(c.Column, c.Row).center();
  }
  // Drags the labels list's row onto a day as the list hands it over.
  void DragLabel(int row, int day) {
    QListWidget* list = form->ListBox1;
    list->setCurrentRow(row);
    std::unique_ptr<QMimeData> data(list->model()->mimeData({list->currentIndex()}));
    QDragEnterEvent enter(CenterOf(day), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(form->KingCalendar1, &enter);
    QDropEvent drop(CenterOf(day), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->KingCalendar1, &drop);
  }
  std::vector<std::string> DayLines(int day) {
    std::vector<std::string> lines;
    for (const TKingDayLine& l : Cal().DayState(day).Lines) lines.push_back(l.Text);
    return lines;
  }
  QStringList MemoLines() { return form->Memo1->toPlainText().split('\n'); }

  std::unique_ptr<TfrmPlanner> form;
};

// A label dropped twice is stored once, on another date and on the date shown, and the
// notes file holds what the planner closed with.
TEST_F(PlannerScreenTest, ALabelDroppedTwiceIsStoredOnce) {
  Open();
  for (int i = 0; i < 2; ++i) {
    DragLabel(2, 14);  // "Banquet"
    DragLabel(2, 5);
  }
  DragLabel(6, 14);  // "Tournament" beside no "Soda Tournament"
  EXPECT_EQ((std::vector<std::string>{"Banquet", "Tournament"}), DayLines(14));
  EXPECT_EQ((std::vector<std::string>{"Birthday", "Banquet", ""}), DayLines(5));
  EXPECT_EQ((QStringList{"Bob Ray's Birthday", "Ann Lee's Birthday", "Banquet"}), MemoLines());
  form.reset();

  TNoteList notes;
  ASSERT_TRUE(LoadNotes(NotesFilePath(OpenLeague().LeaguePath), notes));
  ASSERT_EQ(2u, notes.Count());
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < notes.Count(); ++i) {
    titles.push_back(notes.NoteAt(i).Title);
    if (DayNumberOf(notes.NoteAt(i).Date) == DateToDayNumber(2004, 10, 5)) {
      EXPECT_EQ((std::vector<std::string>{"Banquet"}), notes.NoteAt(i).Lines);  // no birthdays
    }
  }
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ((std::vector<std::string>{"Banquet;", "Banquet;Tournament;"}), titles);
}

// The caption names the bowling week; keys and buttons move the month; birthdays show
// once a day in the calendar and a line each in the memo, February 29 in leap years only.
TEST_F(PlannerScreenTest, CaptionBirthdaysAndMonths) {
  Open();
  EXPECT_EQ("10/05/2004       Week 12 of Bowling", form->windowTitle());
  EXPECT_EQ((std::vector<std::string>{"Birthday", ""}), DayLines(5));
  EXPECT_EQ((QStringList{"Bob Ray's Birthday", "Ann Lee's Birthday"}), MemoLines());
  QTest::mouseClick(form->KingCalendar1, Qt::LeftButton, Qt::NoModifier, CenterOf(6));
  EXPECT_EQ("10/06/2004", form->windowTitle());
  EXPECT_EQ(QStringList{""}, MemoLines());

  for (int i = 0; i < 4; ++i) QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(2, Cal().Month());
  EXPECT_EQ(2005, Cal().Year());
  EXPECT_EQ(28, Cal().DaysInShownMonth());
  EXPECT_TRUE(DayLines(28).empty());
  QTest::mouseClick(test::Ctl<QPushButton>(form.get(), "btnPrevYear"), Qt::LeftButton);
  EXPECT_EQ((std::vector<std::string>{"Birthday"}), DayLines(29));  // 29 February 2004

  QTest::mouseClick(form->CheckBox1, Qt::LeftButton, Qt::NoModifier,
                    QPoint(6, form->CheckBox1->height() / 2));
  EXPECT_FALSE(form->CheckBox1->isChecked());
  EXPECT_EQ(0, Rules().Get(rules::PlannerBirthdays));
  EXPECT_TRUE(DayLines(29).empty());
}

// The tool bar's title names the date the calendar shows after every page turn, across
// a year's end too.
TEST_F(PlannerScreenTest, TheTitleFollowsTheCalendarWhenPaging) {
  Open();
  const struct {
    const char* button;
    int clicks;
    const char* title;
  } turns[] = {
      {"btnNextMonth", 3, "January 05, 2005"}, {"btnPrevMonth", 1, "December 05, 2004"},
      {"btnNextMonth", 1, "January 05, 2005"}, {"btnNextyear", 1, "January 05, 2006"},
      {"btnPrevYear", 2, "January 05, 2004"},
  };
  for (const auto& t : turns) {
    for (int i = 0; i < t.clicks; ++i)
      QTest::mouseClick(test::Ctl<QPushButton>(form.get(), t.button), Qt::LeftButton);
    EXPECT_EQ(QString(t.title), form->lblTitle->text()) << t.button;
  }
}

// A notes file that cannot be read is reported and left as it was when the planner closes.
TEST_F(PlannerScreenTest, AnUnreadNotesFileIsKept) {
  const auto path = NotesFilePath(OpenLeague().LeaguePath);
  const test::Bytes cut = {0x02, 0x00, 0x05, 'B'};
  test::WriteBytes(path, cut);
  Open();
  ExpectMessages({"The file\r\n" + path.string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it is."});
  DragLabel(2, 14);
  form.reset();
  EXPECT_EQ(cut, test::ReadBytes(path));
}

TEST_F(PlannerScreenTest, TheLeaguePageOpensThePlanner) {
  ClearMenuCommands();
  PutPlannerCommandsOnMenu();
  ASSERT_NE(nullptr, MenuCommandAt(kPageLeague, 12));
  EXPECT_EQ("League Planner", MenuCommandAt(kPageLeague, 12)->Caption());
  std::string shown;
  QTimer::singleShot(0, [&shown] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    shown = FromQString(w->objectName());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_EQ(0, RunMenuButton(kPageLeague, 12));
  EXPECT_EQ("frmPlanner", shown);
  ClearMenuCommands();
}

TEST_F(PlannerScreenTest, TheSeasonButtonShowsTheYear) {
  Open();
  std::string shown;
  QTimer::singleShot(0, [&shown] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    shown = FromQString(w->windowTitle());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  QTest::mouseClick(test::Ctl<QPushButton>(form.get(), "btnWholeSeason"), Qt::LeftButton);
  EXPECT_EQ("Year At A Glance", shown);
}

TEST_F(PlannerScreenTest, F7PrintsThePlannerFromItsDateAndKeepsTheNotesShown) {
  UseProgramFolders();
  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  test::StartPrintEngine(&measure, &printer);
  Open();
  QTest::keyClick(form->Memo1, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(form->Memo1, Qt::Key_Return);
  QTest::keyClicks(form->Memo1, "Pizza night");
  int month = -1, year = 0, week = 0;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<TfrmPrintPlanner*>(QApplication::activeModalWidget());
    if (!w) return;
    month = w->cboMonth->currentIndex();
    year = w->spnYear->value();
    week = w->spnWeek->value();
    QTest::mouseClick(w->btnPrint, Qt::LeftButton);  // October 2004, walked day by day
    QTest::keyClick(w, Qt::Key_Escape);
  });
  QTest::keyClick(form.get(), Qt::Key_F7);
  EXPECT_EQ(9, month);
  EXPECT_EQ(2004, year);
  EXPECT_EQ(2, week);  // 5 October 2004 is in the month's second calendar week
  EXPECT_EQ(DateToDayNumber(2004, 10, 5), static_cast<std::int32_t>(Cal().Date()));
  // The note typed below the birthdays, stored before the printing and shown again.
  EXPECT_TRUE(form->Memo1->toPlainText().endsWith("\nPizza night"))
      << FromQString(form->Memo1->toPlainText());
  EXPECT_NE(std::string::npos, test::RecordedItems().find("October 2004"));
  ResetPrintEngine();
}

}  // namespace
}  // namespace nrx
