#include "planner/king_calendar.h"

#include <algorithm>
#include <cmath>

#include "controls/date_steps.h"

namespace nrx {

namespace {

constexpr int kMaxYear = 9999;

int Mod7(int v) {
  return ((v % 7) + 7) % 7;
}

// 0 Sunday .. 6 Saturday; day number 0 (30 December 1899) was a Saturday.
int WeekdayOf(std::int32_t dayNumber) {
  return Mod7(static_cast<int>(dayNumber % 7) + 6);
}

void TodayParts(int& y, int& m, int& d) {
  const auto ymd = DayNumberToDate(DayNumberOf(Now()));
  y = static_cast<int>(ymd.year());
  m = static_cast<int>(static_cast<unsigned>(ymd.month()));
  d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

}  // namespace

TKingCalendarModel::TKingCalendarModel()
    : ColorSets{0x800080, 0xFF0000, 0xFFFF00, 0x008000, 0x00FF00,
                0x008080, 0x00FFFF, 0x000080, 0x0000FF} {
  // Day 1 (31 December 1899) was a Sunday.
  for (int i = 0; i < 7; ++i)
    DowNames[static_cast<std::size_t>(i)] = FormatDateTime("ddd", 1.0 + i);
  for (TKingDay& d : days_) d.Background = cellColor_;
  TodayParts(year_, month_, day_);
  Reposition();
}

TDateTime TKingCalendarModel::Date() const {
  return static_cast<TDateTime>(
      DateToDayNumber(year_, static_cast<unsigned>(month_), static_cast<unsigned>(day_)));
}

int TKingCalendarModel::GetDatePart(int kind) const {
  switch (kind) {
    case 1:
      return year_;
    case 2:
      return month_;
    case 3:
      return day_;
    default:
      return -1;
  }
}

void TKingCalendarModel::SetDatePart(int kind, int value) {
  if (value < 1 || kind < 1 || kind > 5) return;
  const auto clearBlocked = [this] {
    for (TKingDay& d : days_) d.Blocked = false;
  };
  const auto clearColors = [this] {
    for (TKingDay& d : days_) {
      d.Background = cellColor_;
      d.FontColor = 0;
    }
  };
  switch (kind) {
    case 1:
      if (value > kMaxYear) return;
      if (value != year_) clearBlocked();
      year_ = value;
      break;
    case 2:
      if (value > 12) return;
      if (value != month_) {
        clearBlocked();
        clearColors();
      }
      month_ = value;
      break;
    case 3:
      day_ = std::min(value, 31);
      break;
    case 4: {
      int y = 0, m = 0, d = 0;
      TodayParts(y, m, d);
      // Today's month is another month: the old month's flags and colours go with it.
      if (y != year_ || m != month_) {
        clearBlocked();
        clearColors();
      }
      year_ = y;
      month_ = m;
      day_ = d;
      break;
    }
    default:
      break;
  }
  day_ = std::min(day_, DaysInShownMonth());
  if (kind != 3) ApplyBlockWeekends();
  // A day set from the grid finds the selection on it already; one set by the program
  // moves it there.
  Reposition();
  if (!Loading) {
    const TDateTime date = Date();
    const auto fire = [date, this](const std::function<void(int)>& event, int part) {
      if (event) event(part);
      if (OnDateChange) OnDateChange(date);
    };
    if (kind == 1) fire(OnYearChange, year_);
    if (kind == 2) fire(OnMonthChange, month_);
    if (kind == 3) fire(OnDayChange, day_);
    if (kind == 4 && OnDateChange) OnDateChange(date);
  }
  NotifyChange();
}

void TKingCalendarModel::NextMonth() {
  const auto next = DayNumberToDate(StepMonths(static_cast<std::int32_t>(Date()), 1));
  if (static_cast<int>(next.year()) != year_) SetDatePart(1, static_cast<int>(next.year()));
  SetDatePart(2, static_cast<int>(static_cast<unsigned>(next.month())));
}

void TKingCalendarModel::PrevMonth() {
  const auto prev = DayNumberToDate(StepMonths(static_cast<std::int32_t>(Date()), -1));
  if (static_cast<int>(prev.year()) != year_) SetDatePart(1, static_cast<int>(prev.year()));
  SetDatePart(2, static_cast<int>(static_cast<unsigned>(prev.month())));
}

void TKingCalendarModel::NextDay() {
  if (day_ < DaysInShownMonth()) {
    SetDatePart(3, day_ + 1);
  } else {
    NextMonth();
    SetDatePart(3, 1);
  }
  // The day moved without the grid: the selection follows it.
  Reposition();
  ApplyBlockWeekends();
}

void TKingCalendarModel::PrevDay() {
  if (day_ > 1) {
    SetDatePart(3, day_ - 1);
  } else {
    PrevMonth();
    SetDatePart(3, DaysInShownMonth());
  }
  Reposition();
  ApplyBlockWeekends();
}

void TKingCalendarModel::GoToToday() {
  SetDatePart(4, 1);
}

void TKingCalendarModel::SetDate(TDateTime date) {
  const std::int32_t dn = DayNumberOf(date);
  const auto ymd = DayNumberToDate(dn);
  const int y = static_cast<int>(ymd.year());
  if (y < 1 || y > kMaxYear) return;
  year_ = y;
  month_ = static_cast<int>(static_cast<unsigned>(ymd.month()));
  day_ = static_cast<int>(static_cast<unsigned>(ymd.day()));
  if (Invalidate) Invalidate();
}

int TKingCalendarModel::DaysInShownMonth() const {
  return DaysInMonth(month_, year_);
}

int TKingCalendarModel::FirstColumn() const {
  return Mod7(WeekdayOf(DateToDayNumber(year_, static_cast<unsigned>(month_), 1u)) - startingDay_);
}

int TKingCalendarModel::DayAt(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 1 || row >= kRows) return 0;
  const int n = column + 1 - FirstColumn() + 7 * (row - 1);
  return n >= 1 && n <= DaysInShownMonth() ? n : 0;
}

std::string TKingCalendarModel::GetCellText(int row, int column) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return "";
  if (row == 0) return DowNames[static_cast<std::size_t>(Mod7(column + startingDay_))];
  const int d = DayAt(column, row);
  return d > 0 ? std::to_string(d) : "";
}

TKingCell TKingCalendarModel::CellOfDay(int day) const {
  const int k = day - 1 + FirstColumn();
  return {Mod7(k), k / 7 + 1};
}

bool TKingCalendarModel::SelectCell(int column, int row) const {
  if (!positioning_ && !isActive_) return false;
  if (GetCellText(row, column).empty()) return false;
  if (row >= 1 && days_[static_cast<std::size_t>(DayAt(column, row))].Blocked) return false;
  return true;
}

bool TKingCalendarModel::Click(int column, int row) {
  if (!SelectCell(column, row)) return false;
  selection_ = {column, row};
  const int d = DayAt(column, row);
  if (d > 0 && isActive_) SetDatePart(3, d);
  if (!Loading) {
    if (d > 0 && days_[static_cast<std::size_t>(d)].ColorSet > 0 && OnDayFlag) OnDayFlag();
    if (OnClick) OnClick();
  }
  return true;
}

void TKingCalendarModel::Reposition() {
  positioning_ = true;
  const TKingCell c = CellOfDay(day_);
  if (SelectCell(c.Column, c.Row)) selection_ = c;
  positioning_ = false;
}

void TKingCalendarModel::ApplyBlockWeekends() {
  const int first = FirstColumn() + startingDay_;  // weekday of day 1, counted on
  for (int d = 1; d <= DaysInShownMonth(); ++d) {
    const int weekday = Mod7(first + d - 1);
    if (weekday == 0 || weekday == 6) days_[static_cast<std::size_t>(d)].Blocked = blockWeekends_;
  }
}

void TKingCalendarModel::SetStartingDay(int day) {
  if (day < 0 || day > 6 || day == startingDay_) return;
  startingDay_ = day;
  Reposition();
  if (Invalidate) Invalidate();
}

void TKingCalendarModel::SetBlockWeekends(bool block) {
  blockWeekends_ = block;
  ApplyBlockWeekends();
  if (Invalidate) Invalidate();
}

TKingColor TKingCalendarModel::ColorOfSet(int set) const {
  if (set < 1 || set > 9) return 0;
  return ColorSets[static_cast<std::size_t>(set - 1)];
}

const TKingDay& TKingCalendarModel::DayState(int day) const {
  return days_[static_cast<std::size_t>(std::clamp(day, 0, 31))];
}

void TKingCalendarModel::SetDayBlocked(int day, bool blocked) {
  if (day >= 1 && day <= DaysInShownMonth()) days_[static_cast<std::size_t>(day)].Blocked = blocked;
}

void TKingCalendarModel::StoreLine(TKingDay& d, int colorSet, std::string_view text) {
  d.ColorSet = static_cast<std::uint8_t>(colorSet);
  // A day keeps ten lines; a further one is not stored.
  if (d.Lines.size() < kMaxLines)
    d.Lines.push_back({std::string(text.substr(0, kMaxLineLength)), d.ColorSet});
}

void TKingCalendarModel::AddDayText(int day, int colorSet, std::string_view text) {
  if (day < 1 || day > DaysInShownMonth()) return;
  TKingDay& d = days_[static_cast<std::size_t>(day)];
  StoreLine(d, colorSet >= 0 && colorSet <= 9 ? colorSet : d.ColorSet, text);
  if (!SuspendUpdate && Invalidate) Invalidate();
}

void TKingCalendarModel::ClearDay(int day) {
  if (day < 1 || day > DaysInShownMonth()) return;
  days_[static_cast<std::size_t>(day)].Lines.clear();
  days_[static_cast<std::size_t>(day)].ColorSet = 0;
  if (Invalidate) Invalidate();
}

void TKingCalendarModel::ClearAllDays() {
  for (TKingDay& d : days_) {
    d.Lines.clear();
    d.ColorSet = 0;
  }
}

void TKingCalendarModel::SetAllDayColors(TKingColor background, TKingColor fontColor) {
  for (TKingDay& d : days_) {
    d.Background = background;
    d.FontColor = fontColor;
  }
  if (Invalidate) Invalidate();
}

void TKingCalendarModel::SetDayRangeColors(int first, int last, TKingColor background,
                                           TKingColor fontColor) {
  if (first < 1 || first > last || last > DaysInShownMonth()) return;
  for (int d = first; d <= last; ++d) {
    days_[static_cast<std::size_t>(d)].Background = background;
    days_[static_cast<std::size_t>(d)].FontColor = fontColor;
  }
  if (Invalidate) Invalidate();
}

bool TKingCalendarModel::DropText(int column, int row, std::string_view text, int colorSet) {
  const int d = DayAt(column, row);
  if (d == 0) return false;
  if (SelectCell(column, row))
    StoreLine(days_[static_cast<std::size_t>(d)], std::clamp(colorSet, 0, 9), text);
  if (OnDroppedCell) OnDroppedCell(d);
  if (Invalidate) Invalidate();
  return true;
}

void TKingCalendarModel::LinkLabel(std::function<void()> update) {
  if (labels_.size() < kMaxLinkedLabels) labels_.push_back(std::move(update));
}

void TKingCalendarModel::NotifyChange() {
  if (OnChange) OnChange();
  for (const auto& update : labels_)
    if (update) update();
  if (Invalidate) Invalidate();
}

TKingGeometry KingGeometry(int w, int h, int titleFontSize, bool headerUseFixed, int gridLine) {
  TKingGeometry g;
  g.GridLine = std::max(gridLine, 0);
  g.ColumnWidth = std::max((w - 6 * g.GridLine) / 7, 0);
  if (headerUseFixed) {
    g.HeaderHeight = titleFontSize + 4;
    g.RowHeight = std::max((h - g.HeaderHeight - 6 * g.GridLine) / 6, 0);
  } else {
    g.RowHeight = std::max((h - 6 * g.GridLine) / 7, 0);
    g.HeaderHeight = g.RowHeight;
  }
  return g;
}

TKingCell KingCellAt(const TKingGeometry& g, int x, int y) {
  if (x < 0 || y < 0 || g.ColumnWidth <= 0 || g.RowHeight <= 0) return {};
  const int column = x / (g.ColumnWidth + g.GridLine);
  int row = 0;
  if (y >= g.HeaderHeight + g.GridLine)
    row = 1 + (y - g.HeaderHeight - g.GridLine) / (g.RowHeight + g.GridLine);
  if (column >= TKingCalendarModel::kColumns || row >= TKingCalendarModel::kRows) return {};
  return {column, row};
}

int KingLinesThatFit(int cellHeight, int dayNumberHeight, int lineHeight) {
  if (lineHeight <= 0) return 0;
  return std::max((cellHeight - dayNumberHeight - 1) / lineHeight, 0);
}

}  // namespace nrx
