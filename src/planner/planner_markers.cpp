#include "planner/planner_markers.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "foundation/real48.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "planner/special_labels.h"

namespace nrx {

namespace {

constexpr std::size_t kMaxTitle = 255;

// The markers of fee entries 1 and 2 keep these names whatever the league calls its fees.
constexpr std::array<std::string_view, 2> kFixedFeeNames = {"Sponsor fee", "Team option fee"};

std::string FeeMarker(const TPlannerSchedule& s, std::size_t j) {
  return j < kFixedFeeNames.size() ? std::string(kFixedFeeNames[j]) : s.Fees[j].Name;
}

std::string LastWeeksMarker(const TPlannerSchedule& s) {
  return "Last " + std::to_string(s.LastWeeksCount) + " weeks fee";
}

// Each marker in the title with its line in the note.
std::vector<std::pair<std::string, std::string>> MarkerPairs(const TPlannerSchedule& s) {
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"Position round", "Position round"},
      {"No pts today", "No points today"},
      {"New split", "New split"},
      {"1st per qualify", "Soda-Pop 1st period qualifying week"},
      {"2nd per qualify", "Soda-Pop 2nd period qualifying week"},
  };
  for (std::size_t j = 0; j < s.Fees.size(); ++j) {
    const std::string name = FeeMarker(s, j);
    if (!name.empty()) pairs.emplace_back(name, name);
  }
  pairs.emplace_back(LastWeeksMarker(s), LastWeeksMarker(s));
  pairs.emplace_back("Special fee", s.SpecialFeeDescription);
  return pairs;
}

// Puts the marker on, or takes it off, with its line.
void Mark(std::string& title, std::vector<std::string>& lines, bool on, std::string_view marker,
          std::string_view line) {
  const bool has = HasLabel(title, marker);
  if (on && !has) {
    AppendLabel(title, marker);
    if (!line.empty()) AddLine(lines, line);
  } else if (!on && has) {
    CutLabel(title, marker);
    RemoveLine(lines, line);
  }
}

bool Contains(const std::vector<int>& weeks, int w) {
  return std::find(weeks.begin(), weeks.end(), w) != weeks.end();
}

}  // namespace

TPlannerSchedule PlannerScheduleOfLeague() {
  const TOpenLeague& league = OpenLeague();
  const TLeagueRules& r = league.Rules;
  TPlannerSchedule s;
  const int weeks =
      std::clamp<int>(r.Get(rules::NumWeeks), 0, static_cast<int>(league.Weeks.size()) - 1);
  for (int w = 1; w <= weeks; ++w) {
    const TWeekRec& rec = league.Weeks[static_cast<std::size_t>(w)];
    s.Weeks.push_back(
        {rec.Get(week::WeekDate), rec.Get(week::PointsKind), rec.Get(week::PositionRound)});
  }
  const int parts = std::min<int>(r.Get(rules::SplitParts), kLeagueMaxSplitParts);
  for (int p = 2; p <= parts; ++p)
    s.SplitStarts.push_back(r.Get(rules::SplitStartWeeks[static_cast<std::size_t>(p - 1)]));
  for (std::size_t k = 0; k < 2; ++k)
    for (std::size_t i = 0; i < 2; ++i)
      s.QualifyingWeeks[k][i] = r.Get(rules::YouthQualifyingWeeks[2 * k + i]);
  s.Fees[0] = {r.Get(rules::FeeName1), GetReal48(r, rules::TeamFeeAmount1) > 0,
               r.Get(rules::TeamFeeWeek1)};
  s.Fees[1] = {r.Get(rules::FeeName2), GetReal48(r, rules::TeamFeeAmount2) > 0,
               r.Get(rules::TeamFeeWeek2)};
  // The rules hold two fee entries; entries 3 and 4 stay unnamed and so unmarked.
  s.LastWeeksCount = r.Get(rules::PrepaidLastWeeks);
  s.LastWeeksWeek = r.Get(rules::PrepaidByWeek);
  s.SpecialFeeDescription = r.Get(rules::SpecialFeeName);
  s.SpecialFeeOnEveryDate =
      GetReal48(r, rules::SpecialFeeAmount) > 0 && r.Get(rules::SpecialFeeRegularsOnly) == 1;
  return s;
}

int IsBowlingDate(const TPlannerSchedule& schedule, TDateTime date) {
  const std::int32_t day = DayNumberOf(date);
  for (std::size_t w = 0; w < schedule.Weeks.size(); ++w)
    if (day != 0 && schedule.Weeks[w].Date == day) return static_cast<int>(w) + 1;
  return 0;
}

void RemoveStaleMarkers(const TPlannerSchedule& schedule, TNoteList& notes) {
  const auto pairs = MarkerPairs(schedule);
  for (std::size_t i = notes.Count(); i-- > 0;) {
    TNote& note = notes.NoteAt(i);
    if (IsBowlingDate(schedule, note.Date) != 0) continue;
    for (const auto& [marker, line] : pairs) Mark(note.Title, note.Lines, false, marker, line);
    if (note.Title.empty() && note.Lines.empty()) notes.DeleteNote(i);
  }
}

void MarkBowlingWeeks(const TPlannerSchedule& schedule, TNoteList& notes) {
  RemoveStaleMarkers(schedule, notes);
  for (std::size_t wi = 0; wi < schedule.Weeks.size(); ++wi) {
    const int w = static_cast<int>(wi) + 1;
    const TPlannerSchedule::Week& week = schedule.Weeks[wi];
    if (week.Date == 0) continue;
    std::size_t found = notes.Count();
    for (std::size_t i = 0; i < notes.Count(); ++i)
      if (DayNumberOf(notes.NoteAt(i).Date) == week.Date) {
        found = i;
        break;
      }
    TNote note;
    note.Date = week.Date;
    note.Title.clear();
    if (found < notes.Count()) note = notes.NoteAt(found);
    std::string& t = note.Title;
    std::vector<std::string>& l = note.Lines;

    if (week.PositionRound == 1) Mark(t, l, true, "Position round", "Position round");
    if (week.PositionRound == 0) Mark(t, l, false, "Position round", "Position round");
    Mark(t, l, week.PointsKind == 0, "No pts today", "No points today");
    Mark(t, l, Contains(schedule.SplitStarts, w), "New split", "New split");
    const std::array<std::pair<const char*, const char*>, 2> qualify = {
        std::pair{"1st per qualify", "Soda-Pop 1st period qualifying week"},
        std::pair{"2nd per qualify", "Soda-Pop 2nd period qualifying week"}};
    for (std::size_t k = 0; k < 2; ++k) {
      const auto& q = schedule.QualifyingWeeks[k];
      Mark(t, l, q[0] == w || q[1] == w, qualify[k].first, qualify[k].second);
    }
    for (std::size_t j = 0; j < schedule.Fees.size(); ++j) {
      const std::string name = FeeMarker(schedule, j);
      if (name.empty()) continue;
      const auto& fee = schedule.Fees[j];
      Mark(t, l, fee.Charged && fee.Week == w, name, name);
    }
    Mark(t, l, schedule.LastWeeksWeek == w, LastWeeksMarker(schedule), LastWeeksMarker(schedule));
    Mark(t, l, schedule.SpecialFeeOnEveryDate, "Special fee", schedule.SpecialFeeDescription);

    if (t.size() > kMaxTitle) t.resize(kMaxTitle);
    if (found < notes.Count())
      notes.NoteAt(found) = std::move(note);
    else if (!t.empty())
      notes.AddCopy(note);
  }
}

}  // namespace nrx
