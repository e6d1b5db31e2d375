#include "compute/results_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "compute/high_score_selection.h"
#include "compute/league_tables.h"
#include "compute/league_week.h"
#include "compute/standings_ranking.h"
#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rule_flags.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"

namespace nrx {

namespace {

constexpr char kTab = '\t';
constexpr const char* kPicture = "#0.0;;#";

const TLeagueRules& R() {
  return OpenLeague().Rules;
}

int NumTeams() {
  return std::clamp<int>(R().Get(rules::NumTeams), 0, kMaxTeamNumber);
}

const TStandingRow& Row(int team) {
  return LeagueTables().Rows[static_cast<std::size_t>(std::clamp(team, 0, kMaxTeamNumber))];
}

const TBowlerSummary& Summary(int id) {
  return LeagueTables().Summary[static_cast<std::size_t>(std::clamp(id, 0, kMaxBowlerID))];
}

int TeamAt(int column, int position) {
  return LeagueTables()
      .TeamOrder[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(position)];
}

int BowlerCount() {
  return std::clamp<int>(LeagueTables().BowlerOrder.Count, 0, kMaxBowlerID);
}

int BowlerAt(int column, int position) {
  return LeagueTables()
      .BowlerOrder.Lists[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(position)];
}

std::string TeamName(int team) {
  return TrimText(TeamNameTable()[static_cast<std::size_t>(std::clamp(team, 0, kMaxTeamNumber))]);
}

std::string BowlerName(int id) {
  const TNameIndexEntry* e = NameIndexEntry(id);
  if (!e) return {};
  return TrimText(e->FirstName) + " " + TrimText(e->LastName);
}

bool Passes(int id, int division, int sex) {
  const TBowlerSummary& s = Summary(id);
  return (division == 0 || s.Division == division) && (sex == 0 || s.SexClass == sex);
}

// Class 1 (team members) always; temporary (0) and permanent (5) substitutes as the
// rules allow.
bool StatusAccepted(int id) {
  switch (Summary(id).StatusClass) {
    case 1:
      return true;
    case 0:
      return RuleOn(R(), rules::TemporarySubsEligible);
    case 5:
      return RuleOn(R(), rules::PermanentSubsEligible);
    default:
      return false;
  }
}

bool SexButtonsApply() {
  return R().Get(rules::BowlerDivisionMethod) <= 4;
}

// Fills four columns side by side from `next(k)`, which gives the entry of column k
// (text and gray) or nothing; a line is added while some column still has one.
template <class Next>
std::vector<TResultsLine> FourColumns(int most, Next next) {
  std::vector<TResultsLine> lines;
  for (int n = 1; n <= most; ++n) {
    TResultsLine line;
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    line.Text = " " + std::to_string(n) + kTab;
    NRX_GCC12_STRING_COPY_END;
    bool any = false;
    for (int k = 0; k < 4; ++k) {
      std::string text;
      bool gray = false;
      if (next(k, text, gray)) {
        any = true;
        line.Text += text + kTab;
        line.Gray[static_cast<std::size_t>(k)] = gray;
      } else {
        line.Text += std::string(" ") + kTab;
      }
    }
    if (!any) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

void PrepareResults() {
  if (NoLeagueOpen()) return;
  ComputeLeagueWeek();
  RankTeamStandings(R().Get(rules::TeamByPercent) != 0);
  RankBowlerLists(R().Get(rules::BowlerPointsByPercent) != 0);
  ComputeWeekResults();
  ResetAwardEligibility();
  ApplyTeamAwardPriority(24, 0);
  ApplyBowlerAwardPriority(200, 0, 0);
  ComputeWeekResults();
}

TResultsFilters ResultsFilters() {
  const TLeagueRules& r = R();
  TResultsFilters f;
  if (SexButtonsApply()) {
    f.SexButtonsShown = true;
    for (std::size_t c = 0; c < 4; ++c) f.SexEnabled[c] = r.Get(rules::SexClassSwitch[c]) == 1;
    const int single = r.Get(rules::SingleSexClass);
    if (r.Get(rules::NumSexClasses) == 1 && single >= 1 && single <= 4) {
      f.EveryoneShown = false;
      f.PressedSex = single;
    }
  }
  if (r.Get(rules::NumBowlerDivisions) > 1 && (BowlerHighsByDivision() || MatchPointsByDivision()))
    f.BowlerDivisions = r.Get(rules::NumBowlerDivisions);
  if (TeamStandingsByDivision() || TeamHighsByDivision())
    f.TeamDivisions = r.Get(rules::NumTeamDivisions);
  return f;
}

std::string ResultsCaption(const std::string& pageName) {
  const TLeagueRules& r = R();
  std::string caption = "Week " + std::to_string(r.Get(rules::CurrentWeek)) + " of " +
                        std::to_string(r.Get(rules::NumWeeks)) + "   " +
                        OpenLeague().Files.LeagueName + " -- " + pageName;
  return caption;
}

bool TeamStandingsByDivision() {
  return R().Get(rules::NumTeamDivisions) > 1 && (R().Get(rules::DivisionFlags) & 0x01) != 0;
}
bool TeamHighsByDivision() {
  return R().Get(rules::NumTeamDivisions) > 1 && (R().Get(rules::DivisionFlags) & 0x02) != 0;
}
bool BowlerHighsByDivision() {
  return R().Get(rules::NumBowlerDivisions) > 1 && (R().Get(rules::DivisionFlags) & 0x04) != 0;
}
bool MatchPointsByDivision() {
  return R().Get(rules::NumBowlerDivisions) > 1 && (R().Get(rules::DivisionFlags) & 0x20) != 0;
}
bool HasMatchPoints() {
  return (R().Get(rules::LeagueFlags3) & 0x0001) != 0;
}

std::vector<TResultsLine> TeamStandingLines(int division) {
  const TLeagueRules& r = R();
  ResetAwardEligibility();
  const int column = (r.Get(rules::SplitFlags) & 0x40) ? 9 : 10;
  const bool byDivision = TeamStandingsByDivision();
  const bool reportKey = (r.Get(rules::SplitFlags) & 0x20) != 0;
  const bool pointsFirst = (r.Get(rules::LeagueFlags5) & 0x04) != 0;
  std::vector<TResultsLine> lines;
  int running = 0;
  for (int p = 1; p <= NumTeams(); ++p) {
    const int t = TeamAt(column, p);
    const TStandingRow& row = Row(t);
    if (byDivision && row.Division != division) continue;
    ++running;
    const int place =
        byDivision ? (column == 9 ? row.PlaceByColumn9 : row.PlaceByColumn10) : running;
    const std::int32_t key = reportKey ? row.ReportSortKey : row.SeasonSortKey;
    const std::int32_t pins = pointsFirst ? key % 1000000 : key / 1000;
    TResultsLine line;
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    line.Text = " " + std::to_string(place) + kTab + std::to_string(t) + kTab + TeamName(t) + kTab +
                FormatHundredths(kPicture, row.ColumnKey[static_cast<std::size_t>(column - 1)]) +
                kTab + FormatHundredths(kPicture, row.PeriodPointsLost) + kTab +
                FormatNumberPicture(kPicture, row.WinPercent) + kTab + std::to_string(pins) + kTab +
                FormatNumberPicture(kPicture, row.WeekPointsWon / 100.0) + kTab;
    NRX_GCC12_STRING_COPY_END;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<TResultsLine> TeamHighScoreLines(bool weekly, int division) {
  const bool byDivision = TeamHighsByDivision();
  const int d = byDivision ? division : 0;
  ResetAwardEligibility();
  ApplyTeamAwardPriority(40, d);
  const int base = weekly ? 4 : 0;
  std::array<int, 4> at{};  // the last position taken in each column
  const int n = NumTeams();
  return FourColumns(n, [&](int k, std::string& text, bool& gray) {
    const int column = base + k + 1;
    int& p = at[static_cast<std::size_t>(k)];
    while (++p <= n) {
      const int t = TeamAt(column, p);
      const TStandingRow& row = Row(t);
      if (byDivision && row.Division != d) continue;
      const std::int32_t key = row.ColumnKey[static_cast<std::size_t>(column - 1)];
      text = std::to_string(key) + "  " + TeamName(t);
      gray = row.NotEligible[static_cast<std::size_t>(column - 1)] != 0 && key > 0;
      return true;
    }
    p = n;
    return false;
  });
}

std::vector<TResultsLine> BowlerHighScoreLines(bool weekly, int division, int sexButton) {
  const TLeagueRules& r = R();
  ResetAwardEligibility();
  int d = 0;
  int sex = sexButton;
  if (BowlerHighsByDivision()) {
    d = division;
    if (!SexButtonsApply()) sex = 0;
  }
  if (sex < 0) return {};
  if (r.Get(rules::HighAverageExcluded)) ExcludeHighAverageBowler(d, sex);
  if (r.Get(rules::MostImprovedExcluded)) ExcludeMostImprovedBowler(d, sex);
  ApplyBowlerAwardPriority(200, d, sex);
  const int base = weekly ? 4 : 0;
  const bool marked = sexButton > 0;
  std::array<int, 4> at{};
  const int n = BowlerCount();
  return FourColumns(n, [&](int k, std::string& text, bool& gray) {
    const int column = base + k + 1;
    int& p = at[static_cast<std::size_t>(k)];
    while (++p <= n) {
      const int id = BowlerAt(column, p);
      if (!Passes(id, d, sex)) continue;
      const TBowlerSummary& s = Summary(id);
      if (weekly && s.WeekGames <= 0) continue;  // did not bowl this week
      text = std::to_string(s.Key(column)) + "  " + BowlerName(id);
      const bool notEligible = s.NotEligible[static_cast<std::size_t>(column - 1)] != 0;
      gray = (marked && notEligible) || (!weekly && !StatusAccepted(id));
      return true;
    }
    p = n;
    return false;
  });
}

std::vector<TResultsLine> MatchPointLines(int division, int sexButton) {
  const TLeagueRules& r = R();
  ResetAwardEligibility();
  int d = 0;
  int sex = sexButton;
  if (MatchPointsByDivision()) {
    d = division;
    if (!SexButtonsApply()) sex = 0;
  } else if (r.Get(rules::NumBowlerDivisions) < 2 || !SexButtonsApply()) {
    sex = 0;
  }
  if (sex < 0) return {};
  std::vector<TResultsLine> lines;
  for (int p = 1; p <= BowlerCount(); ++p) {
    const int id = BowlerAt(9, p);
    if (!Passes(id, d, sex)) continue;
    const TBowlerSummary& s = Summary(id);
    TResultsLine line;
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    line.Text = " " + std::to_string(lines.size() + 1) + kTab + std::to_string(id) + kTab +
                BowlerName(id) + kTab + FormatNumberPicture(kPicture, s.Key(9) / 2.0) + kTab +
                FormatNumberPicture(kPicture, s.PointsLost / 2.0) + kTab +
                FormatNumberPicture(kPicture, s.PointsPercent) + kTab;
    NRX_GCC12_STRING_COPY_END;
    lines.push_back(std::move(line));
  }
  return lines;
}

TBirthdayPage BirthdayLines() {
  const TBirthdayList& list = RankingTables().BirthdayList;
  const TBirthdayMarks& m = RankingTables().BirthdayMarks;
  const int count = std::clamp<int>(list.IDs[0], 0, kMaxBowlerID);
  TBirthdayPage page;
  for (int p = 1; p <= count; ++p) {
    TBowlerRec b;
    TBirthdayLine line;
    bool hasBirthday = false;
    const int id = list.IDs[static_cast<std::size_t>(p)];
    if (id > 0 && read_any_bowler(static_cast<std::int16_t>(id), b) == 0) {
      std::string name = b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName);
      if (name.size() > 32) name.resize(32);
      // Without a birthday there is no age to show either.
      const std::int32_t birthday = b.Get(bowler::Birthday);
      hasBirthday = birthday > 0;
      line.Text = " " + name + kTab +
                  (hasBirthday ? std::to_string(b.Get(bowler::AgeNow)) : std::string()) + kTab;
      if (hasBirthday) line.Text += FormatShortDate(birthday) + kTab;
    }
    // The window may run over New Year, ending before the current week's position.
    if (hasBirthday && m.CurrentWeek >= 0 && m.WindowEnd >= 0)
      line.Upcoming = m.CurrentWeek <= m.WindowEnd ? (p >= m.CurrentWeek && p <= m.WindowEnd)
                                                   : (p >= m.CurrentWeek || p <= m.WindowEnd);
    if (p == m.WindowStart) line.Note = " <--- Did You Remember These Birthdays?";
    if (p == m.SeasonEnd) line.Note = " <<<<< End of League >>>>> ";
    if (p == m.SeasonStart) line.Note = " >>>>> Start of League <<<<< ";
    if (p == m.CurrentWeek) line.Note = " <---<<< Up Coming Birthdays! ";
    page.Lines.push_back(std::move(line));
  }
  const int lines = static_cast<int>(page.Lines.size());
  if (lines > 18) {
    const int current = m.CurrentWeek - 1;  // its line
    page.TopLine = current > lines - 18 ? lines - 19 : std::max(0, current - 11);
  }
  return page;
}

}  // namespace nrx
