#include "planner/planner_book.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "compute/pair_work.h"
#include "foundation/locale_values.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "planner/special_labels.h"

namespace nrx {

namespace {

constexpr std::size_t kMaxTitle = 255;
constexpr std::size_t kMaxName = 31;
constexpr std::size_t kMaxNotes = 32767;  // the file's count is a signed 16-bit number

std::int32_t DayOf(const TKingCalendarModel& c, int day) {
  return DateToDayNumber(c.Year(), static_cast<unsigned>(c.Month()), static_cast<unsigned>(day));
}

void AddLabelsToDay(TKingCalendarModel& c, int day, const std::string& labels) {
  for (const std::string& label : SplitLabels(labels)) c.AddDayText(day, 0, label);
}

bool MonthFirstDates() {
  for (char ch : Locale().ShortDateFormat) {
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (l == 'm') return true;
    if (l == 'd') return false;
  }
  return true;
}

}  // namespace

const std::vector<std::string>& DefaultSpecialLabels() {
  static const std::vector<std::string> labels = {
      "Final Avg Report", "Mid-Season Avg Report", "Banquet",
      "Order Trophys",    "Reserve Banq. Hall",    "Soda Tournament",
      "Tournament",       "Rescheduled",           "Fees Due"};
  return labels;
}

void TPlannerBook::Open() {
  path_ = NotesFilePath(OpenLeague().LeaguePath);
  Notes.Clear();
  std::error_code ec;
  NotesRead = true;
  if (!OpenLeague().LeaguePath.empty() && std::filesystem::exists(path_, ec))
    NotesRead = LoadNotes(path_, Notes);
  for (auto& month : birthdays_)
    for (auto& names : month) names.clear();
  const int next = Rules().Get(rules::NextBowlerID);
  for (int id = 1; id < next; ++id) {
    if (ReadBowler(1, 0, static_cast<std::int16_t>(id)) != 0) continue;
    const TBowlerRec& b = SlotBowler(1, 0);
    const std::int32_t birthday = b.Get(bowler::Birthday);
    if (birthday <= 0) continue;
    const auto ymd = DayNumberToDate(birthday);
    const auto m = static_cast<unsigned>(ymd.month());
    const auto d = static_cast<unsigned>(ymd.day());
    if (m < 1 || m > 12 || d < 1 || d > 31) continue;
    std::string name = b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName);
    if (name.size() > kMaxName) name.resize(kMaxName);
    birthdays_[m][d].push_back(std::move(name));
  }
  Schedule = PlannerScheduleOfLeague();
  MarkBowlingWeeks(Schedule, Notes);
}

bool TPlannerBook::Close() {
  if (!NotesRead || path_.empty() || OpenLeague().LeaguePath.empty()) return false;
  return SaveNotes(path_, Notes);
}

bool TPlannerBook::ShowBirthdays() const {
  return Rules().Get(rules::PlannerBirthdays) == 1;
}

void TPlannerBook::SetShowBirthdays(bool on) {
  Rules().Set(rules::PlannerBirthdays, static_cast<std::uint8_t>(on ? 1 : 0));
}

const std::vector<std::string>& TPlannerBook::BirthdayNames(int month, int day) const {
  static const std::vector<std::string> none;
  if (month < 1 || month > 12 || day < 1 || day > 31) return none;
  return birthdays_[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)];
}

TNote* TPlannerBook::NoteOn(std::int32_t day) {
  for (std::size_t i = 0; i < Notes.Count(); ++i)
    if (DayNumberOf(Notes.NoteAt(i).Date) == day) return &Notes.NoteAt(i);
  return nullptr;
}

void TPlannerBook::LoadCurrentNote(TDateTime date) {
  if (const TNote* n = NoteOn(DayNumberOf(date))) {
    CurrentNote = *n;
  } else {
    CurrentNote = TNote{};
    CurrentNote.Title.clear();
    CurrentNote.Date = DayNumberOf(date);
  }
  EditedDate = DayNumberOf(date);
}

void TPlannerBook::StoreCurrentNote() {
  const std::int32_t day = DayNumberOf(EditedDate);
  CurrentNote.Date = day;
  if (CurrentNote.Title.size() > kMaxTitle) CurrentNote.Title.resize(kMaxTitle);
  for (std::size_t i = 0; i < Notes.Count(); ++i) {
    if (DayNumberOf(Notes.NoteAt(i).Date) != day) continue;
    if (CurrentNote.Title.empty() && CurrentNote.Lines.empty())
      Notes.DeleteNote(i);
    else
      Notes.NoteAt(i) = CurrentNote;
    return;
  }
  if ((!CurrentNote.Title.empty() || !CurrentNote.Lines.empty()) && Notes.Count() < kMaxNotes)
    Notes.AddCopy(CurrentNote);
}

std::vector<std::string> TPlannerBook::MemoLines() const {
  std::vector<std::string> lines;
  if (ShowBirthdays()) {
    const auto ymd = DayNumberToDate(DayNumberOf(EditedDate));
    const auto& names = BirthdayNames(static_cast<int>(static_cast<unsigned>(ymd.month())),
                                      static_cast<int>(static_cast<unsigned>(ymd.day())));
    for (auto it = names.rbegin(); it != names.rend(); ++it) lines.push_back(*it + "'s Birthday");
  }
  lines.insert(lines.end(), CurrentNote.Lines.begin(), CurrentNote.Lines.end());
  return lines;
}

void TPlannerBook::TakeMemoLines(std::vector<std::string> lines) {
  const std::vector<std::string> shown = MemoLines();
  const std::size_t birthdayLines = shown.size() - CurrentNote.Lines.size();
  std::size_t skip = 0;
  while (skip < birthdayLines && skip < lines.size() && lines[skip] == shown[skip]) ++skip;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(skip));
  // A memo emptied to one empty line holds no note.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  CurrentNote.Lines = std::move(lines);
  StoreCurrentNote();
}

void TPlannerBook::FillCalendar(TKingCalendarModel& c) const {
  c.SuspendUpdate = true;
  c.ClearAllDays();
  const int days = c.DaysInShownMonth();
  if (ShowBirthdays())
    for (int d = 1; d <= days; ++d)
      if (!BirthdayNames(c.Month(), d).empty()) c.AddDayText(d, 0, "Birthday");
  const std::int32_t first = DayOf(c, 1), last = DayOf(c, days);
  for (std::size_t i = 0; i < Notes.Count(); ++i) {
    const std::int32_t day = DayNumberOf(Notes.NoteAt(i).Date);
    if (day >= first && day <= last) AddLabelsToDay(c, day - first + 1, Notes.NoteAt(i).Title);
  }
  for (const auto& w : Schedule.Weeks)
    if (w.Date >= first && w.Date <= last) c.AddDayText(w.Date - first + 1, 1, "");
  if (c.Invalidate) c.Invalidate();
}

void TPlannerBook::RebuildDay(TKingCalendarModel& c, int day) const {
  c.ClearDay(day);
  c.SuspendUpdate = true;
  if (ShowBirthdays() && !BirthdayNames(c.Month(), day).empty()) c.AddDayText(day, 0, "Birthday");
  const std::int32_t dn = DayOf(c, day);
  for (std::size_t i = 0; i < Notes.Count(); ++i)
    if (DayNumberOf(Notes.NoteAt(i).Date) == dn) {
      AddLabelsToDay(c, day, Notes.NoteAt(i).Title);
      break;
    }
  if (IsBowlingDate(Schedule, dn) != 0) c.AddDayText(day, 1, "");
  if (c.Invalidate) c.Invalidate();
}

void TPlannerBook::DropLabel(TKingCalendarModel& c, int day, const std::string& label) {
  if (label.empty() || day < 1 || day > c.DaysInShownMonth()) return;
  const std::int32_t dn = DayOf(c, day);
  const bool shown = dn == DayNumberOf(c.Date());
  TNote note;
  note.Title.clear();
  note.Date = dn;
  if (shown) {
    note = CurrentNote;
  } else if (const TNote* n = NoteOn(dn)) {
    note = *n;
  }
  if (!HasLabel(note.Title, label)) {
    AppendLabel(note.Title, label);
    if (note.Title.size() > kMaxTitle) note.Title.resize(kMaxTitle);
  }
  AddLine(note.Lines, label);
  if (shown) {
    CurrentNote = note;
    StoreCurrentNote();
  } else if (TNote* n = NoteOn(dn)) {
    *n = note;
  } else if (Notes.Count() < kMaxNotes) {
    Notes.AddCopy(note);
  }
  RebuildDay(c, day);
}

void TPlannerBook::SetLabels(TKingCalendarModel& c, const std::string& labels) {
  const std::string old = CurrentNote.Title;
  std::string now = labels;
  if (now.size() > kMaxTitle) now.resize(kMaxTitle);
  std::vector<std::string> lines = CurrentNote.Lines;
  for (const std::string& label : SplitLabels(now)) AddLine(lines, label);
  for (const std::string& label : SplitLabels(old))
    if (!HasLabel(now, label)) RemoveLine(lines, label);
  CurrentNote.Title = now;
  CurrentNote.Lines = std::move(lines);
  StoreCurrentNote();
  RebuildDay(c, c.Day());
}

void TPlannerBook::DateChanged(TKingCalendarModel& c) {
  StoreCurrentNote();
  const auto was = DayNumberToDate(DayNumberOf(EditedDate));
  if (static_cast<int>(was.year()) != c.Year() ||
      static_cast<int>(static_cast<unsigned>(was.month())) != c.Month())
    FillCalendar(c);
  LoadCurrentNote(c.Date());
}

std::string TPlannerBook::Caption(TDateTime date) const {
  std::string caption = FormatDateTime(MonthFirstDates() ? "mm/dd/yyyy" : "dd/mm/yyyy", date);
  if (const int w = IsBowlingDate(Schedule, date); w != 0)
    caption += "       Week " + std::to_string(w) + " of Bowling";
  return caption;
}

}  // namespace nrx
