#include "scoring/score_sheet_titles.h"

#include <algorithm>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/week_record.h"
#include "scoring/scoring_settings.h"

namespace nrx {

bool ScoreSheetsSupported() {
  const std::string& kind = ScoringSettings().Score_Sheet;
  return (kind == "Y" || kind == "P") && Program().LeagueDefaults.ScoringSystem != 3;
}

int SheetTeamAt(int week, int position) {
  const auto w = static_cast<std::size_t>(std::clamp(week, 0, 100));
  return OpenLeague().Weeks[w].Get(week::Pairing[static_cast<std::size_t>(position)]);
}

std::string SheetWeekLabel(int week, std::int32_t day) {
  return "Week " + std::to_string(week) + "   " +
         (day > 0 ? FormatDateText(day, "mmmm d, yyyy") + "  " + FormatDateText(day, "dddd")
                  : std::string());
}

std::string SheetTeamLine(int lane, int team, std::string_view teamName) {
  return "Lane " + std::to_string(lane) + "   " + std::to_string(team) + "-" + TrimBlanks(teamName);
}

std::string SheetCaption(int lane, int team, int game, const std::string& weekLabel) {
  return "Lane " + std::to_string(lane) + "  Team " + std::to_string(team) + "  Game " +
         std::to_string(game) + " - " + weekLabel;
}

}  // namespace nrx
