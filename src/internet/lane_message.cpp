#include "internet/lane_message.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "internet/export_text.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace {

// Colours follow "~" as "$" and eight hex digits, blue-green-red.
constexpr const char* kRed = "~$000000FF";
constexpr const char* kBlue = "~$00FF0000";

}  // namespace

int WriteLaneMessage(const std::filesystem::path& path, int minutesBefore, int duration) {
  Program().LastOutputFile.clear();
  if (minutesBefore < 1) minutesBefore = 30;
  if (duration <= 0) duration = minutesBefore + 10;
  const TLeagueRules& r = Rules();
  const int currentWeek = r.Get(rules::CurrentWeek);
  const auto& weeks = OpenLeague().Weeks;
  const std::int32_t weekDate =
      currentWeek >= 0 && currentWeek < static_cast<int>(weeks.size())
          ? weeks[static_cast<std::size_t>(currentWeek)].Get(week::WeekDate)
          : 0;
  std::int32_t day = weekDate;
  std::int16_t year = 0, month = 0, dayOfMonth = 0;
  DecodeDateParts(day, year, month, dayOfMonth);
  const TDateTime start = r.Get(rules::BowlingTime);
  const int showFrom = ((TimeToMinutes(start) - minutesBefore) % 1440 + 1440) % 1440;

  std::vector<std::string> lines;
  lines.push_back(fmt::format("{:02}/{:02}/{:04};{:02}:{:02};{};{}", month, dayOfMonth, year,
                              showFrom / 60, showFrom % 60, duration,
                              FormatDateTime("dddd", weekDate)));
  lines.push_back("Begin Message");
  lines.push_back("-");
  lines.push_back(r.Get(rules::LeagueName).substr(0, 30) + " --- " +
                  FormatDateTime(Locale().ShortTimeFormat, start) + kRed);
  lines.push_back("-");
  lines.push_back("Lane\tTeam");
  const int positions = std::min<int>(r.Get(rules::NumTeams), kHighestTeamNumber);
  for (int position = 1; position <= positions; ++position) {
    const int team = PairTeamAtPosition(position);
    const auto& names = OpenLeague().TeamNames;
    const std::string name = team >= 0 && team < static_cast<int>(names.size())
                                 ? names[static_cast<std::size_t>(team)]
                                 : std::string();
    lines.push_back(IntTo3DigitsSpace(LaneOfTeam(team)) + "\t" + name + kBlue);
  }
  if (!WriteExportTextFile(path, lines)) return -1;
  Program().LastOutputFile = path;
  return 0;
}

}  // namespace nrx
