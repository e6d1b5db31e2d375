#include "planner/planner_print.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/dates.h"
#include "foundation/wait_window.h"
#include "planner/special_labels.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"

namespace nrx {
namespace {

constexpr float kThickness = 2;
constexpr std::string_view kNoteFont = "arial";
constexpr float kDayHeadingHeight = 0.2f;
constexpr float kItalicInset = 0.03f;

int MonthsFromZero(int month, int year) {
  return year * 12 + month - 1;
}

// The month and year the calendar would show `months` months after (before) them.
std::pair<int, int> MonthAfter(int month, int year, int months) {
  const int m = MonthsFromZero(month, year) + months;
  return {m % 12 + 1, m / 12};
}

int MonthOf(std::int32_t day) {
  return static_cast<int>(static_cast<unsigned>(DayNumberToDate(day).month()));
}
int YearOf(std::int32_t day) {
  return static_cast<int>(DayNumberToDate(day).year());
}

// A paragraph of note lines in a box of the page, begun with its first line.
class TParagraphLines {
 public:
  TParagraphLines(TPrintEngine& e, int size, float width, float y, float x)
      : e_(e), size_(size), width_(width), y_(y), x_(x) {}
  void Line(std::string_view text, TColor colour) {
    if (!begun_) {
      e_.PrnParaBeginEx(kNoteFont, size_, colour, false, kAlignLeft, false, 0, width_, y_, x_, 0.1f,
                        0.05f);
      begun_ = true;
    }
    e_.PrnWrapTextFont(text, 0, colour, kNoteFont);
    e_.PrnParaNewLine();
  }

 private:
  TPrintEngine& e_;
  int size_;
  float width_, y_, x_;
  bool begun_ = false;
};

class TPlannerPrinter {
 public:
  explicit TPlannerPrinter(TPlannerPrintSource& s) : s_(s), e_(PrintEngine()) {}

  void Start(std::string_view title) {
    e_.PrnPrepareRecording();
    e_.ResetPageHeaderTexts();
    e_.PrnStartReport(true, true, title, 11, 8.5f, s_.LeagueName, "", 4352, true, false, 0, false,
                      33, false, true);
    // The league's name heads each page; the calendar fills the page below it.
    e_.PrnSetPageHeaderTexts("", "", "", "", "", "", {}, s_.LeagueName, "", "", "", 0);
    e_.PrnPageHeader();
    shown_ = s_.Calendar.Date();
  }

  int Finish() {
    StepTo(MonthOf(DayNumberOf(shown_)), YearOf(DayNumberOf(shown_)));
    s_.Calendar.SetDate(shown_);
    s_.DateChanged();
    // No footer: the small calendars reach the foot of the page.
    return e_.PrnCloseReport(false, true, 2);
  }

  // The calendar moved a month at a time, as the user's buttons move it.
  void StepTo(int month, int year) {
    TKingCalendarModel& c = s_.Calendar;
    const int diff = MonthsFromZero(c.Month(), c.Year()) - MonthsFromZero(month, year);
    for (int i = 0; i < diff; ++i) c.PrevMonth();
    for (int i = 0; i < -diff; ++i) c.NextMonth();
  }

  void NewPage(bool withHeader) {
    e_.PrnStartNewPage(false);
    if (withHeader) e_.PrnPageHeader();
    e_.LineCount = 0;
  }

  void MonthPageWithMiniMonths(int month, int year) {
    PrintMonthPage(month, year);
    const auto [pm, py] = MonthAfter(month, year, -1);
    const auto [nm, ny] = MonthAfter(month, year, 1);
    PrintMiniMonth(10, 8, py, pm, 8, 1.5f, 3.0f, 8.0f, 0.5f);
    PrintMiniMonth(10, 8, ny, nm, 8, 1.5f, 3.0f, 8.0f, 4.5f);
  }

  // The calendar on the month's 1st, and the month's title over the page.
  std::int32_t StartPage(int month, int year) {
    const std::int32_t first = DateToDayNumber(year, static_cast<unsigned>(month), 1);
    s_.Calendar.SetDate(first);
    s_.DateChanged();
    e_.PrnTextCentered(FormatDateText(first, "mmmm yyyy"), e_.CurrentStyle, 20, 0, 0.65f, 8.0f,
                       kRed, kFontBold | kFontItalic);
    return first;
  }

  void PrintMonthPage(int month, int year) {
    TKingCalendarModel& c = s_.Calendar;
    TStyleRec style = e_.CurrentStyle;
    const std::int32_t first = StartPage(month, year);
    e_.PrnGrid(7, 6, 0.5f, 1.3f, 7.0f, 6.5f, kThickness);
    e_.PrnCellTexts(7, 1, kAlignCentre, 0, kBlack, 12, style,
                    "Sunday;Monday;Tuesday;Wednesday;Thursday;Friday;Saturday;", 0.3f, 7.0f, 1.0f,
                    0.5f);
    const int weeks = static_cast<int>(s_.Book.Schedule.Weeks.size());
    std::string headings;
    for (int r = 1; r <= 6; ++r)
      for (int col = 0; col < 7; ++col) {
        const int d = c.DayAt(col, r);
        if (d != 0) {
          headings += std::to_string(d);
          if (const int w = IsBowlingDate(s_.Book.Schedule, first + d - 1); w == weeks && w != 0)
            headings += "  Last Week";
          else if (w != 0)
            headings += "  Week " + std::to_string(w);
        }
        headings += ";";
      }
    // Nudged right of the cell's line, which the italic numbers would touch.
    e_.PrnCellTexts(7, 6, kAlignLeft, kFontItalic, kBlack, 10, style, headings, 6.5f, 7.0f, 1.3f,
                    0.5f + kItalicInset);

    const float cellHeight = 6.5f / 6;
    const int days = c.DaysInShownMonth();
    for (int r = 1; r <= 6; ++r)
      for (int col = 0; col < 7; ++col) {
        StepStatusPosition(1);
        const int d = c.DayAt(col, r);
        if (d == 0 || d > days) continue;
        c.SetDatePart(3, d);
        s_.DateChanged();
        CellNotes(first + d - 1, 0.5f + static_cast<float>(col),
                  1.3f + static_cast<float>(r - 1) * cellHeight);
      }
  }

  // A day's cell on the month page: bowling time, birthdays, the note's lines, and the
  // reminder of the final average report on April 15.
  void CellNotes(std::int32_t day, float x, float y) {
    // Below the day number and its week.
    y += kDayHeadingHeight;
    x += 0.05f;
    TParagraphLines para(e_, 8, 0.9f, y, x);
    const auto line = [&](std::string_view text, TColor colour) { para.Line(text, colour); };
    if (IsBowlingDate(s_.Book.Schedule, day) != 0) line("Bowling " + s_.StartTime, kRed);
    const int month = MonthOf(day);
    const int dom = static_cast<int>(static_cast<unsigned>(DayNumberToDate(day).day()));
    if (s_.Book.ShowBirthdays())
      for (const std::string& name : s_.Book.BirthdayNames(month, dom)) line(name, kBlack);
    for (const std::string& text : s_.Book.CurrentNote.Lines)
      if (!text.empty()) line(text, kBlue);
    if (month == 4 && dom == 15) line("Final average report due", kBlue);
  }

  void PrintWeekPage(int month, int year, int w) {
    TKingCalendarModel& c = s_.Calendar;
    TStyleRec style = e_.CurrentStyle;
    const std::int32_t first = StartPage(month, year);
    e_.PrnTextCentered("Week " + std::to_string(w) + " of the Month", style, 12, 0, 1.0f, 8.0f,
                       kBlack, kFontBold);
    e_.PrnGrid(1, 7, 1.5f, 1.3f, 1.0f, 6.75f, kThickness);
    e_.PrnGrid(1, 7, 2.5f, 1.3f, 4.8f, 6.75f, kThickness);
    e_.PrnCellTexts(1, 7, kAlignCentre, 0, kBlack, 12, style,
                    "Sunday;Monday;Tuesday;Wednesday;Thursday;Friday;Saturday;;", 6.75f, 1.0f, 1.3f,
                    0.5f);
    std::string numbers;
    for (int col = 0; col < 7; ++col) {
      const int d = c.DayAt(col, w);
      numbers += (d != 0 ? std::to_string(d) : std::string()) + " ;";
    }
    e_.PrnCellTexts(1, 7, kAlignCentre, kFontBold | kFontItalic, kBlack, 16, style, numbers, 6.75f,
                    1.0f, 1.6f, 0.5f);
    const float rowHeight = 6.75f / 7;
    for (int col = 0; col < 7; ++col) {
      StepStatusPosition(1);
      const int d = c.DayAt(col, w);
      if (d == 0) continue;
      c.SetDatePart(3, d);
      s_.DateChanged();
      DayColumns(first + d - 1, 1.3f + static_cast<float>(col) * rowHeight + kDayHeadingHeight / 2,
                 true);
    }
    const auto [pm, py] = MonthAfter(month, year, -1);
    const auto [nm, ny] = MonthAfter(month, year, 1);
    PrintMiniMonth(10, 8, year, month, 10, 1.25f, 2.0f, 8.25f, 3.0f);
    PrintMiniMonth(10, 8, py, pm, 10, 1.25f, 2.0f, 8.25f, 0.5f);
    PrintMiniMonth(10, 8, ny, nm, 10, 1.25f, 2.0f, 8.25f, 5.5f);
  }

  // A day's row of the week page: its week of bowling, time, birthday and labels in the
  // narrow column, the birthdays and the note's lines in the wide one.
  void DayColumns(std::int32_t day, float y, bool withWeek) {
    const int month = MonthOf(day);
    const int dom = static_cast<int>(static_cast<unsigned>(DayNumberToDate(day).day()));
    const bool april15 = month == 4 && dom == 15;
    const bool birthdays = s_.Book.ShowBirthdays() && !s_.Book.BirthdayNames(month, dom).empty();
    TParagraphLines narrow(e_, 8, 1.0f, y, 1.55f);
    if (const int w = IsBowlingDate(s_.Book.Schedule, day); w != 0) {
      if (withWeek)
        narrow.Line(w == static_cast<int>(s_.Book.Schedule.Weeks.size())
                        ? std::string("Last Week")
                        : "Week " + std::to_string(w),
                    kRed);
      narrow.Line("Bowling " + s_.StartTime, kRed);
    }
    if (birthdays) narrow.Line("Birthday", kBlack);
    for (const std::string& label : SplitLabels(s_.Book.CurrentNote.Title))
      if (!label.empty()) narrow.Line(label, kBlue);
    if (april15) narrow.Line("Final avg report", kBlue);
    TParagraphLines wide(e_, 10, 4.7f, y, 2.55f);
    if (birthdays)
      for (const std::string& name : s_.Book.BirthdayNames(month, dom))
        wide.Line(name + "'s Birthday", kBlack);
    for (const std::string& text : s_.Book.CurrentNote.Lines)
      if (!text.empty()) wide.Line(text, kBlue);
    if (april15) wide.Line("Final average report due today", kBlue);
  }

  // The head of a bowling-days page: its title, the line under it and the two columns.
  void BowlingPage(const std::string& subtitle) {
    TStyleRec style = e_.CurrentStyle;
    e_.PrnTextCentered("Bowling Days Planner", style, 20, 0, 0.65f, 8.0f, kRed,
                       kFontBold | kFontItalic);
    e_.PrnTextCentered(subtitle, style, 12, 0, 1.0f, 8.0f, kBlack, kFontBold);
    e_.PrnGrid(1, 8, 1.5f, 1.3f, 1.0f, 8.5f, kThickness);
    e_.PrnGrid(1, 8, 2.5f, 1.3f, 4.8f, 8.5f, kThickness);
  }

  void PrintBowlingDayRow(int r, int n, std::int32_t date) {
    TStyleRec style = e_.CurrentStyle;
    const float y = 1.15f + static_cast<float>(r - 1) * 1.0625f;
    e_.PrnTextCentered("Week " + std::to_string(n), style, 12, 0.5f, y + 0.2f, 1.0f, kBlack,
                       kFontBold);
    e_.PrnTextCentered(FormatShortDate(date), style, 12, 0.5f, y + 0.5f, 1.0f, kBlue, kFontBold);
    StepTo(MonthOf(date), YearOf(date));
    s_.Calendar.SetDatePart(3,
                            static_cast<int>(static_cast<unsigned>(DayNumberToDate(date).day())));
    s_.DateChanged();
    // The row's own heading names the week.
    DayColumns(date, y + kDayHeadingHeight, false);
  }

  void PrintMiniMonth(int titleSize, int dayNameSize, int year, int month, int numberSize,
                      float height, float width, float top, float left) {
    const std::array<TColor, 32> shades = MarkMiniMonthDays(month, year);
    TStyleRec style = e_.CurrentStyle;
    const std::int32_t first = DateToDayNumber(year, static_cast<unsigned>(month), 1);
    e_.PrnTextCentered(FormatDateText(first, "mmmm yyyy"), style, titleSize, left, top, width, kRed,
                       kFontBold | kFontItalic);
    top += TextHeight(titleSize);
    e_.PrnCellTexts(7, 1, kAlignCentre, 0, kBlack, dayNameSize, style,
                    "Sun;Mon;Tue;Wed;Thu;Fri;Sat;", TextHeight(dayNameSize), width, top, left);
    top += TextHeight(dayNameSize);
    // Day 0 of the count, 30 Dec 1899, was a Saturday.
    const int firstColumn = (first + 6) % 7;  // 0 Sunday
    const int days = DaysInMonth(month, year);
    std::string numbers;
    for (int cell = 0; cell < 42; ++cell) {
      const int d = cell - firstColumn + 1;
      if (d >= 1 && d <= days) {
        // The shade alone: the grid below draws the lines once.
        const TColor shade = shades[static_cast<std::size_t>(d)];
        e_.PrnGridCell(7, 6, cell % 7 + 1, left, top, width, height, cell / 7 + 1, kThickness,
                       shade, shade);
        numbers += std::to_string(d);
      }
      numbers += ";";
    }
    e_.PrnGrid(7, 6, left, top, width, height, kThickness);
    e_.PrnCellTexts(7, 6, kAlignLeft, kFontItalic, kBlack, numberSize, style, numbers, height,
                    width, top, left + kItalicInset);
  }

  // White days, the schedule's dates in the month yellow.
  std::array<TColor, 32> MarkMiniMonthDays(int month, int year) const {
    std::array<TColor, 32> shades{};
    shades.fill(kWhite);
    for (const TPlannerSchedule::Week& w : s_.Book.Schedule.Weeks)
      if (w.Date > 0 && MonthOf(w.Date) == month && YearOf(w.Date) == year)
        shades[static_cast<unsigned>(DayNumberToDate(w.Date).day())] = kYellow;
    return shades;
  }

  static float TextHeight(int size) { return static_cast<float>(size) * 1.25f / 72.0f; }

 private:
  TPlannerPrintSource& s_;
  TPrintEngine& e_;
  TDateTime shown_ = 0;
};

}  // namespace

int PrintMonthlyPlanner(TPlannerPrintSource& source, int month, int year, int scope) {
  TPlannerPrinter p(source);
  p.Start("Monthly Planner");
  const std::vector<TPlannerSchedule::Week>& weeks = source.Book.Schedule.Weeks;
  int months = 1;
  if (scope == 0 && !weeks.empty() && weeks.front().Date > 0 && weeks.back().Date > 0) {
    const int m1 = MonthOf(weeks.front().Date), m2 = MonthOf(weeks.back().Date);
    months = YearOf(weeks.front().Date) == YearOf(weeks.back().Date) ? m2 - m1 : 13 - m1 + m2;
  }
  OpenStatusWindow(0, 42 * std::max(months, 1), 0);
  if (scope == 0) {
    int lastMonth = 0, lastYear = 0;
    bool firstPage = true;
    for (const TPlannerSchedule::Week& w : source.Book.Schedule.Weeks) {
      if (w.Date <= 0) continue;
      const int m = MonthOf(w.Date), y = YearOf(w.Date);
      if (m == lastMonth && y == lastYear) continue;
      if (!firstPage) p.NewPage(true);
      firstPage = false;
      p.StepTo(m, y);
      p.MonthPageWithMiniMonths(m, y);
      lastMonth = m;
      lastYear = y;
    }
  } else {
    p.StepTo(month, year);
    p.MonthPageWithMiniMonths(month, year);
  }
  CloseStatusWindow();
  return p.Finish();
}

}  // namespace nrx

namespace nrx {

int PrintWeeklyPlanner(TPlannerPrintSource& source, int month, int year, int week, int scope) {
  TPlannerPrinter p(source);
  p.Start("Weekly Planner");
  PrintEngine().PrnNewLine();
  const int weekCount = static_cast<int>(source.Book.Schedule.Weeks.size());
  OpenStatusWindow(0, 7 * (scope == 0 ? weekCount : scope == 1 ? WeeksInMonth(month, year) : 1), 0);
  if (scope == 0) {
    bool firstPage = true;
    for (const TPlannerSchedule::Week& w : source.Book.Schedule.Weeks) {
      if (w.Date <= 0) continue;
      if (!firstPage) p.NewPage(false);
      firstPage = false;
      const int m = MonthOf(w.Date), y = YearOf(w.Date);
      p.StepTo(m, y);
      p.PrintWeekPage(m, y, WeekOfMonth(w.Date));
    }
  } else {
    p.StepTo(month, year);
    const int n = scope == 1 ? WeeksInMonth(month, year) : 1;
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.NewPage(false);
      p.PrintWeekPage(month, year, scope == 1 ? i : week);
    }
  }
  CloseStatusWindow();
  return p.Finish();
}

}  // namespace nrx

namespace nrx {

int PrintBowlingPlanner(TPlannerPrintSource& source, int month, int year, int week, int scope) {
  TPlannerPrinter p(source);
  p.Start("Bowling Planner");
  PrintEngine().PrnNewLine();
  const std::vector<TPlannerSchedule::Week>& weeks = source.Book.Schedule.Weeks;
  const int count = static_cast<int>(weeks.size());
  const auto dateOf = [&](int w) { return weeks[static_cast<std::size_t>(w - 1)].Date; };
  OpenStatusWindow(0, scope == 2 ? 2 : count, 0);
  if (scope == 0) {
    for (int i = 1; i <= count; ++i) {
      if ((i - 1) % 8 == 0) {
        if (i > 1) p.NewPage(false);
        p.BowlingPage("Week " + std::to_string(i) + " to Week " +
                      std::to_string(std::min(i + 7, count)));
      }
      p.PrintBowlingDayRow((i - 1) % 8 + 1, i, dateOf(i));
      SetStatusPosition(i);
    }
  } else if (scope == 1) {
    p.BowlingPage(
        FormatDateText(DateToDayNumber(year, static_cast<unsigned>(month), 1), "mmmm yyyy"));
    int row = 0;
    for (int i = 1; i <= count && row < 8; ++i)
      if (MonthOf(dateOf(i)) == month && YearOf(dateOf(i)) == year) {
        p.PrintBowlingDayRow(++row, i, dateOf(i));
        SetStatusPosition(i);
      }
  } else if (week >= 1 && week <= count) {
    p.BowlingPage("Week " + std::to_string(week));
    p.PrintBowlingDayRow(1, week, dateOf(week));
    SetStatusPosition(2);
  }
  CloseStatusWindow();
  return p.Finish();
}

}  // namespace nrx
