#include "weekly/unbowled_teams.h"

#include <algorithm>
#include <string>

#include "compute/standing_rows.h"
#include "foundation/message_dialog.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "weekly/score_entry.h"

namespace nrx {

namespace {

std::string TeamName(int teamNumber) {
  const auto& names = OpenLeague().TeamNames;
  std::string name = teamNumber >= 0 && teamNumber < static_cast<int>(names.size())
                         ? names[static_cast<std::size_t>(teamNumber)]
                         : std::string();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? "Team " + std::to_string(teamNumber) : name;
}

}  // namespace

std::vector<int> TeamsWithoutScores() {
  std::vector<int> teams;
  for (int pair = 1; pair <= ScorePairCount(); ++pair)
    for (int side = 1; side <= 2; ++side) {
      const int t = ScorePairTeam(pair, side);
      if (t <= 0 || std::find(teams.begin(), teams.end(), t) != teams.end()) continue;
      if (ReadTeamByNumber(t) != 0) continue;  // reported by the reader
      const TTeamRec& team = CurrentTeam().Team;
      if (team.Get(team::Kind) == 'B') continue;
      if (!TeamHasWeekScores(team)) teams.push_back(t);
    }
  return teams;
}

bool ConfirmForfeitedTeams(int newWeek) {
  const int current = OpenLeague().Rules.Get(rules::CurrentWeek);
  if (newWeek <= current) return true;
  const std::vector<int> teams = TeamsWithoutScores();
  if (teams.empty()) return true;
  std::string names;
  for (std::size_t i = 0; i < teams.size(); ++i)
    names += (i == 0 ? "" : i + 1 == teams.size() ? " and " : ", ") + TeamName(teams[i]);
  const std::string message =
      (teams.size() == 1 ? names + " has" : names + " have") + " no scores for week " +
      std::to_string(current) + ". " + (teams.size() == 1 ? "Its" : "Their") +
      " games will count as forfeits.\n\nGo to week " + std::to_string(newWeek) + " anyway?";
  return ShowDialog(message, kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
}

}  // namespace nrx
