// What the League Planner screen works on: the league's notes, the note of the date
// shown, the bowlers' birthdays and the schedule's bowling dates, and how they fill the
// month calendar. The screen (ui/planner_screen.h) turns the user's acts into these calls.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "planner/king_calendar.h"
#include "planner/planner_markers.h"
#include "planner/planner_notes.h"

namespace nrx {

// The default special labels, dragged onto the dates.
const std::vector<std::string>& DefaultSpecialLabels();

class TPlannerBook {
 public:
  // Loads the open league's notes file when it exists, reads the birthdays and the
  // schedule and brings the automatic markers up to date.
  void Open();
  // Writes the notes back, unless the file could not be read when the planner opened:
  // an unread file is never replaced. False when it was not written.
  bool Close();

  // "Display Birthdays", as the league keeps it.
  bool ShowBirthdays() const;
  void SetShowBirthdays(bool on);
  // The names with a birthday on that month and day (year of birth aside).
  const std::vector<std::string>& BirthdayNames(int month, int day) const;

  // The note of the date, or an empty one dated so; it becomes the current note.
  void LoadCurrentNote(TDateTime date);
  // The current note into the list under its date (an empty note leaves it).
  void StoreCurrentNote();

  // The memo's lines: the date's birthdays ("Ann Lee's Birthday", the last listed
  // first) above the note's lines.
  std::vector<std::string> MemoLines() const;
  // The memo as the user left it: the note's lines, the birthday lines left out.
  void TakeMemoLines(std::vector<std::string> lines);

  // The calendar's days of the shown month from the notes, the birthdays and the
  // bowling dates (red day numbers).
  void FillCalendar(TKingCalendarModel& calendar) const;
  void RebuildDay(TKingCalendarModel& calendar, int day) const;

  // A label dropped on a day of the shown month.
  void DropLabel(TKingCalendarModel& calendar, int day, const std::string& label);
  // The current date's labels as edited: lines follow the labels added and taken off.
  void SetLabels(TKingCalendarModel& calendar, const std::string& labels);

  // The calendar moved to another date.
  void DateChanged(TKingCalendarModel& calendar);
  // The window caption for the date: the date, and on a bowling date its week.
  std::string Caption(TDateTime date) const;

  TNoteList Notes;
  TNote CurrentNote;
  TDateTime EditedDate = 0;
  TPlannerSchedule Schedule;
  bool NotesRead = true;  // false: the notes file could not be read

 private:
  TNote* NoteOn(std::int32_t day);
  std::filesystem::path path_;
  std::array<std::array<std::vector<std::string>, 32>, 13> birthdays_{};
};

}  // namespace nrx
