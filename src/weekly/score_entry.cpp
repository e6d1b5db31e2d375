#include "weekly/score_entry.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "compute/bowler_week.h"
#include "compute/game_word.h"
#include "compute/pair_work.h"
#include "compute/team_match.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/game_flags.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace {

constexpr std::string_view kScoreCodes = "SXKIADVYP";
// Codes whose game is only counted, never typed: the computation supplies the score.
constexpr std::string_view kScoreSupplied = "ADV";

TScoreEntryState& State() {
  return ScoreEntryState();
}

int Games() {
  return std::clamp<int>(Rules().Get(rules::GamesPerWeek), 0, 6);
}

int MaxScore() {
  const int m = Rules().Get(rules::MaxScore);
  return m > 0 ? m : 300;
}

int Refuse(const std::string& message) {
  ShowDialog(message, kKindOops, kBtnOk);
  return -1;
}

// A game with this code takes one place of the team's line-up.
// Scores are stored with the rules' word that the league needs its recompute, so that
// a league left before its recompute has it when it opens again.
int StoreRecomputeFlag() {
  return Rules().Get(rules::NeedsRecompute) != 0 ? WriteLeagueRules() : 0;
}

bool TakesLineupPlace(char code) {
  return code != ' ' && code != '\0' && code != 'P' && code != 'X';
}

std::string TeamNameOf(int side) {
  const TTeamRec& t = TeamSides()[side].Team;
  const std::string name = t.Get(team::Name);
  return name.empty() ? "team " + std::to_string(t.Get(team::TeamNumber)) : name;
}

int SideTeamNumber(int side) {
  return TeamSides()[side].Team.Get(team::TeamNumber);
}

const TWeekRec* CurrentWeekRec() {
  const int week = Rules().Get(rules::CurrentWeek);
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size())) return nullptr;
  return &OpenLeague().Weeks[static_cast<std::size_t>(week)];
}

bool InEitherLineup(std::int16_t id) {
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= kRosterSlots; ++p)
      if (TeamSides()[side].Team.Get(team::RosterID[p]) == id) return true;
  return false;
}

}  // namespace

TScoreEntryState& ScoreEntryState() {
  static TScoreEntryState s;
  return s;
}

TScoreInput ParseScoreCell(std::string_view text, int maxScore) {
  TScoreInput in;
  std::string digits;
  char code = '\0';
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) continue;
    if (std::isdigit(u)) {
      digits += c;
      continue;
    }
    const char letter = static_cast<char>(std::toupper(u));
    if (kScoreCodes.find(letter) == std::string_view::npos || !std::isalpha(u)) {
      // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      in.Problem = "\"" + std::string(text) +
                   "\" is not a score. Type the pins, with one of the codes S X K I A D V Y P "
                   "before or after them when the game was not an ordinary one.";
      NRX_GCC12_STRING_COPY_END;
      return in;
    }
    if (code != '\0') {
      in.Problem = "Only one score code may go with a game.";
      return in;
    }
    code = letter;
  }
  if (digits.size() > 4 || (!digits.empty() && std::stoi(digits) > maxScore)) {
    in.Problem = "A game can not be higher than " + std::to_string(maxScore) + ".";
    return in;
  }
  if (code == '\0' && digits.empty()) {
    in.Valid = true;  // a blank cell clears the game
    return in;
  }
  if (code == '\0') code = 'S';
  if (digits.empty() && kScoreSupplied.find(code) == std::string_view::npos) {
    in.Problem = std::string("Type the score that goes with the code ") + code + ".";
    return in;
  }
  in.Valid = true;
  in.Code = code;
  in.Pins = digits.empty() ? 0 : std::stoi(digits);
  return in;
}

std::string GameCellText(char code, int pins) {
  if (code == ' ' || code == '\0') return "";
  if (code == 'S') return std::to_string(pins);
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return std::string(1, code) + std::to_string(pins);
  NRX_GCC12_STRING_COPY_END;
}

int ScorePairCount() {
  const int teams = std::clamp<int>(Rules().Get(rules::NumTeams), 0, kHighestTeamNumber);
  const int pairs = teams / 2;
  return Rules().Get(rules::OpponentsPerWeek) == 2 ? 2 * pairs : pairs;
}

int ScorePairFirstGame(int pair) {
  const int teams = std::clamp<int>(Rules().Get(rules::NumTeams), 0, kHighestTeamNumber);
  if (pair <= teams / 2) return 1;
  return Rules().Get(rules::GamesPerWeek) == 4 ? 3 : 4;
}

int ScorePairTeam(int pair, int side) {
  const TWeekRec* w = CurrentWeekRec();
  const int position = 2 * pair - 2 + side;
  if (!w || pair < 1 || (side != 1 && side != 2) || position > 200) return 0;
  return w->Get(week::Pairing[static_cast<std::size_t>(position)]);
}

int ScorePairOfTeam(int teamNumber) {
  for (int p = 1; p <= ScorePairCount(); ++p)
    if (ScorePairTeam(p, 1) == teamNumber || ScorePairTeam(p, 2) == teamNumber) return p;
  return 0;
}

int LoadScorePair(int pair) {
  if (pair < 1 || pair > ScorePairCount()) return -1;
  State().Changed = false;
  const int a = ScorePairTeam(pair, 1);
  const int b = ScorePairTeam(pair, 2);
  if (LoadPairSides(pair, a, b, ScorePairFirstGame(pair)) == -99) return -99;
  ScoreEntryState().LanePair = static_cast<std::uint8_t>(pair);
  RecomputeScorePair();
  return 0;
}

void RecomputeScorePair() {
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kRosterSlots; ++p) {
      if (SlotBowler(side, p).Get(bowler::ID) > 0) ProcessBowlerWeek(side, p);
      PostTeamGames(side, p);
    }
  }
  const int firstGame = ScorePairFirstGame(ScoreEntryState().LanePair);
  ComputeTeamMatch(1, firstGame);
  ComputeTeamMatch(2, firstGame);
}

int EnterScore(int side, int slot, int game, std::string_view text) {
  if ((side != 1 && side != 2) || slot < 1 || slot > kRosterSlots || game < 1 || game > Games())
    return -1;
  TBowlerRec& b = SlotBowler(side, slot);
  const TScoreInput in = ParseScoreCell(text, MaxScore());
  if (!in.Valid) return Refuse(in.Problem);
  if (b.Get(bowler::ID) <= 0) {
    if (in.Code == ' ') return 0;
    return Refuse("Put a bowler on this line before typing a score for it.");
  }
  const auto g = static_cast<std::size_t>(game);
  if (TakesLineupPlace(in.Code)) {
    const int full = Rules().Get(rules::BowlersPerTeam);
    int taken = 0;
    for (int p = 1; p <= kRosterSlots; ++p)
      if (p != slot && SlotBowler(side, p).Get(bowler::ID) > 0 &&
          TakesLineupPlace(SlotBowler(side, p).Get(bowler::GameCode[g])))
        ++taken;
    if (full > 0 && taken >= full)
      return Refuse(TeamNameOf(side) + " already has " + std::to_string(taken) +
                    " bowlers in game " + std::to_string(game) + ", and a line-up holds " +
                    std::to_string(full) +
                    ". Use the code X for a game that does not count for the team.");
  }
  b.Set(bowler::GameCode[g], in.Code);
  b.Set(bowler::GameScore[g], static_cast<std::int16_t>(in.Pins));
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  State().Changed = true;
  RecomputeScorePair();
  return SaveScoreLine(side, slot) == -99 ? -99 : 0;
}

int SaveScoreLine(int side, int slot) {
  if ((side != 1 && side != 2) || slot < 1 || slot > kRosterSlots || SideTeamNumber(side) <= 0)
    return -1;
  if (SlotBowler(side, slot).Get(bowler::ID) <= 0) return -1;
  TLeagueChange change;
  int rc = WriteBowler(side, slot);
  if (rc == 0) rc = WriteTeam(side);
  if (rc == 0) rc = StoreRecomputeFlag();
  return change.Finish(rc);
}

namespace {

int AddLineupBowlerNow(int side, std::int16_t id) {
  if ((side != 1 && side != 2) || SideTeamNumber(side) <= 0) return -1;
  TBowlerRec found;
  if (id < 1 || id >= Rules().Get(rules::NextBowlerID) || read_any_bowler(id, found) != 0 ||
      found.Get(bowler::FirstName) == "DELETED")
    return Refuse("There is no bowler with the ID number " + std::to_string(id) + ".");
  if (InEitherLineup(id))
    return Refuse(BowlerNameById(id, false) + " is already in the line-up of this pair.");
  if (ReadBowler(side, 13, id) != 0) return -1;
  const int teamNumber = SideTeamNumber(side);
  const int moved = MoveBowlerToTeam(side, 13, teamNumber, false, true);
  ClearBowler(SlotBowler(side, 13));
  if (moved == -1) return -1;
  RecomputeScorePair();
  if (!InEitherLineup(id)) return -1;  // cancelled, or the team was full
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  State().Changed = true;
  return 0;
}

}  // namespace

int AddLineupBowler(int side, std::int16_t id) {
  TLeagueChange change;
  return change.Finish(AddLineupBowlerNow(side, id));
}

namespace {

int FinishScorePairNow() {
  RecomputeScorePair();
  for (int side = 1; side <= 2; ++side) {
    if (SideTeamNumber(side) <= 0) continue;
    if (SaveTeamSlot(side) == -99) return -99;
  }
  State().Changed = false;
  return 0;
}

}  // namespace

int FinishScorePair() {
  TLeagueChange change;
  int rc = FinishScorePairNow();
  if (rc == 0) rc = StoreRecomputeFlag();
  return change.Finish(rc);
}

bool ScorePairChanged() {
  return State().Changed;
}

std::vector<std::string> LineupProblems(int side) {
  std::vector<std::string> lines;
  const TTeamRec& t = TeamSides()[side].Team;
  const int full = Rules().Get(rules::BowlersPerTeam);
  for (int g = 1; g <= Games(); ++g) {
    const int counted = t.Get(team::CountedPositions[g]);
    if (counted == 0) continue;  // not entered yet
    const std::uint8_t flags = t.Get(team::GameFlags[g]);
    const std::string game = "Game " + std::to_string(g) + ": ";
    const std::string of = std::to_string(counted) + " of " + std::to_string(full) + " scores";
    if (flags & kNotLegal)
      lines.push_back(game + "not a legal line-up (" + of + "), the game is forfeited");
    else if (flags & kTooMany)
      lines.push_back(game + "too many scores (" + of + ")");
    else if (flags & kShortLineup)
      lines.push_back(game + of);
  }
  return lines;
}

void AfterScoreEntry() {
  // The recompute finds the week's awards with the rest; unchanged scores still get
  // their award run, as every close of the screen does.
  const bool recomputes = Rules().Get(rules::NeedsRecompute) != 0;
  RecomputeLeagueIfChanged();
  if (recomputes || !LeagueOpenState().LeagueOpen) return;
  AwardsPort().LoadAwardFiles();
  AwardsPort().FindWeeklyAwards();
}

}  // namespace nrx
