// The month calendar: one month as seven day columns under a row of day names, six
// week rows below. Each day can carry a colour set, up to ten short text lines, its own
// colours and a blocked flag, and a text can be dropped onto a day. This is the
// calendar's state and rules; the widget (ui/king_calendar_widget.h) paints it and
// turns mouse and keys into its calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dates.h"

namespace nrx {

// Colours are 24-bit values written $BBGGRR, red in the low byte.
using TKingColor = std::uint32_t;

// Where the day number stands in its cell.
enum class TKingText { ktCenter, ktLowerLeft, ktTopLeft, ktTopRight, ktLowerRight };
// Which colour today's day number takes.
enum class TColorarchy { kcaSetColor, kcaTodayColor };

struct TKingDayLine {
  std::string Text;  // at most 30 characters
  std::uint8_t ColorSet = 0;
};

struct TKingDay {
  std::uint8_t ColorSet = 0;        // 0..9
  std::vector<TKingDayLine> Lines;  // at most 10
  TKingColor FontColor = 0;         // 0: no override
  TKingColor Background = 0;
  bool Blocked = false;
};

// A cell of the grid: row 0 holds the day names, rows 1..6 the weeks.
struct TKingCell {
  int Column = -1;
  int Row = -1;
};

// Pixel sizes of the cells for a control of a given size.
struct TKingGeometry {
  int ColumnWidth = 0;
  int HeaderHeight = 0;
  int RowHeight = 0;
  int GridLine = 1;
};

class TKingCalendarModel {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 7;
  static constexpr std::size_t kMaxLines = 10;
  static constexpr std::size_t kMaxLineLength = 30;
  static constexpr std::size_t kMaxLinkedLabels = 20;

  TKingCalendarModel();

  // Events, as the calendar's owner sets them. OnChange follows every date change;
  // the linked labels are updated after it.
  std::function<void()> OnChange;
  std::function<void(int)> OnMonthChange, OnYearChange, OnDayChange, OnDroppedCell;
  std::function<void(TDateTime)> OnDateChange;
  std::function<void()> OnDayFlag, OnClick;

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  TDateTime Date() const;

  // Kind 1 year, 2 month, 3 day; -1 for any other kind.
  int GetDatePart(int kind) const;
  // Kind 1 year, 2 month, 3 day, 4 today (value ignored), 5 the current date again.
  void SetDatePart(int kind, int value);
  void NextMonth();
  void PrevMonth();
  void NextDay();
  void PrevDay();
  void NextYear() { SetDatePart(1, year_ + 1); }
  void PrevYear() { SetDatePart(1, year_ - 1); }
  void GoToToday();
  // Sets the shown date without events or moving the selection.
  void SetDate(TDateTime date);

  int DaysInShownMonth() const;
  // The column of the 1st of the shown month.
  int FirstColumn() const;
  // The day in a cell of a day row, 0 for a header cell, an empty cell or no cell.
  int DayAt(int column, int row) const;
  // The day names in row 0, the day number or "" below; "" outside the grid.
  std::string GetCellText(int row, int column) const;
  TKingCell CellOfDay(int day) const;
  TKingCell Selection() const { return selection_; }

  // Whether a cell may be selected: not an empty cell, not a blocked day, and only while
  // the calendar is active unless the calendar moves its own selection.
  bool SelectCell(int column, int row) const;
  // The user picked a cell (by mouse or key): it is selected when allowed, and an active
  // calendar takes its day. True when the selection moved.
  bool Click(int column, int row);

  // The weekday of the first column, 0 Sunday .. 6 Saturday; above 6 is ignored.
  int StartingDay() const { return startingDay_; }
  void SetStartingDay(int day);
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }
  bool BlockWeekends() const { return blockWeekends_; }
  void SetBlockWeekends(bool block);
  TKingColor CellColor() const { return cellColor_; }
  void SetCellColor(TKingColor color) { cellColor_ = color; }
  // Header texts, Sunday first.
  std::array<std::string, 7> DowNames;
  std::array<TKingColor, 9> ColorSets;
  // 0 gives black, 1..9 the colour sets.
  TKingColor ColorOfSet(int set) const;

  const TKingDay& DayState(int day) const;
  void SetDayBlocked(int day, bool blocked);
  void AddDayText(int day, int colorSet, std::string_view text);
  void ClearDay(int day);
  void ClearAllDays();
  void SetAllDayColors(TKingColor background, TKingColor fontColor);
  void SetDayRangeColors(int first, int last, TKingColor background, TKingColor fontColor);
  // A text dropped on a cell: stored when the cell may be selected; OnDroppedCell fires
  // for every drop on a day, stored or not. False when the cell holds no day.
  bool DropText(int column, int row, std::string_view text, int colorSet);

  // Linked labels are told after OnChange, in the order they were linked; at most 20.
  void LinkLabel(std::function<void()> update);
  void NotifyChange();

  // True while the form is being read: date events are held back.
  bool Loading = false;
  // While true, a text line added does not repaint.
  bool SuspendUpdate = false;
  // Set by the widget: the calendar asks to be painted again.
  std::function<void()> Invalidate;

 private:
  void Reposition();
  void ApplyBlockWeekends();
  void StoreLine(TKingDay& d, int colorSet, std::string_view text);

  int year_ = 2000, month_ = 1, day_ = 1;
  int startingDay_ = 0;
  bool isActive_ = true;
  bool blockWeekends_ = false;
  bool positioning_ = false;
  TKingColor cellColor_ = 0xFFFFFF;
  std::array<TKingDay, 32> days_{};  // by day number; 0 unused
  TKingCell selection_{};
  std::vector<std::function<void()>> labels_;
};

// The cell sizes for a control of width w and height h: seven equal columns, the header
// row titleFontSize + 4 high and six equal day rows (with headerUseFixed), else seven
// equal rows.
TKingGeometry KingGeometry(int w, int h, int titleFontSize, bool headerUseFixed, int gridLine = 1);
// The cell under a client point, {-1, -1} outside the cells.
TKingCell KingCellAt(const TKingGeometry& g, int x, int y);
// The text lines that fit in a cell: cellHeight less the day number's height and one,
// divided by the line height.
int KingLinesThatFit(int cellHeight, int dayNumberHeight, int lineHeight);

}  // namespace nrx
