#include "scoring/front_desk_export.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/locale_values.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/week_record.h"
#include "scoring/lineup_export.h"
#include "scoring/lineup_fingerprint.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace {

// The scoring items' five option bytes: the practice unit, then the movement kind, the
// games on each pair, the pairs to move and the even/odd swap.
constexpr std::size_t kMovementKind = 1, kGamesEachPair = 2, kPairsToMove = 3, kSwap = 4;

std::int32_t WeekDay(int week) {
  const TOpenLeague& l = OpenLeague();
  if (week < 0 || static_cast<std::size_t>(week) >= l.Weeks.size()) return 0;
  return l.Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

std::string WeekDateText(int week) {
  const std::int32_t day = WeekDay(week);
  return day > 0 ? FormatDateText(day, "mmmm d, yyyy") : std::string();
}

int CurrentWeek() {
  return Rules().Get(rules::CurrentWeek);
}

}  // namespace

TLaneMovement LeagueLaneMovement() {
  const auto& b = RecapData().Scoring.OptionBytes;
  TLaneMovement m;
  m.Kind = b[kMovementKind];
  m.GamesEachPair = std::clamp<int>(b[kGamesEachPair], 1, 6);
  m.PairsToMove = std::clamp<int>(b[kPairsToMove], 1, 6);
  m.SwapEvenOdd = b[kSwap] != 0;
  return m;
}

void SetLeagueLaneMovement(const TLaneMovement& m) {
  auto& b = RecapData().Scoring.OptionBytes;
  b[kMovementKind] = static_cast<std::uint8_t>(std::clamp(m.Kind, 0, 255));
  b[kGamesEachPair] = static_cast<std::uint8_t>(std::clamp(m.GamesEachPair, 1, 6));
  b[kPairsToMove] = static_cast<std::uint8_t>(std::clamp(m.PairsToMove, 1, 6));
  b[kSwap] = m.SwapEvenOdd ? 1 : 0;
}

std::string MovementPhrase(int kind) {
  if (kind == 6) return "<-- Single Lane LEFT";
  if (kind < 0 || kind > 6) return {};
  return kMovementChoices[kind];
}

int ShiftCount() {
  return std::max<int>(1, Rules().Get(rules::NumSquads));
}

std::string ShiftLine(int shift) {
  const std::size_t e = static_cast<std::size_t>(std::clamp(shift, 1, 11) - 1);
  const TLeagueRules& r = Rules();
  const double time = r.Get(squad::StartTime(e));
  const double start = std::isfinite(time) && time > 0 ? time - std::floor(time) : 0.0;
  return std::to_string(shift) + " - " + TrimBlanks(r.Get(squad::Name(e))) + "   " +
         FormatDateTime(Locale().ShortTimeFormat, start);
}

std::string AutoScoringCaption() {
  const int week = CurrentWeek();
  const std::int32_t day = WeekDay(week);
  return "Week " + std::to_string(week) + " of " + std::to_string(Rules().Get(rules::NumWeeks)) +
         "  ---  " + WeekDateText(week) + "  ---  " +
         (day > 0 ? FormatDateText(day, "m/d/yyyy") : std::string());
}

bool LeagueIsOver() {
  return CurrentWeek() >= Rules().Get(rules::NumWeeks) && Rules().Get(rules::ScoresEntered) != 0;
}

std::string ExportWeekLabel() {
  if (LeagueIsOver()) return "League is over - Nothing to export";
  // The week the line-up file is written for: the next week to bowl, which is the
  // current one only until its scores are in.
  const int week = Rules().Get(rules::NextWeek);
  return "Week " + std::to_string(week) + "    " + WeekDateText(week);
}

bool& DummyExportFile() {
  static bool dummy = false;
  return dummy;
}

bool ExportToFrontDesk(bool interactive, int shift) {
  SaveScoringSettings();
  const TScoringSettings& s = ScoringSettings();
  const std::filesystem::path folder = s.Export_Directory;
  if (!CheckExportDir(folder)) return false;
  const TLaneMovement movement = LeagueLaneMovement();
  if (movement.Kind >= 1 && movement.Kind <= 98 && interactive) {
    const std::string games =
        movement.GamesEachPair == 1 ? "game" : std::to_string(movement.GamesEachPair) + " games";
    if (ShowDialog("You have indicated the teams will " + MovementPhrase(movement.Kind) +
                       " after every " + games + ". Are you sure you want this to happen?",
                   kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
      return false;
  }
  const int system = Program().LeagueDefaults.ScoringSystem;
  if (system == 0) return false;
  const int shifts = Rules().Get(rules::NumSquads);
  std::vector<int> toExport;
  if (shifts > 1) {
    if (shift == 0)
      for (int k = 1; k <= shifts; ++k) toExport.push_back(k);
    else
      toExport.push_back(shift);
  } else {
    toExport.push_back(0);
  }
  bool ok = false;
  for (int k : toExport) {
    TLineupExport q;
    q.Shift = k;
    q.Movement = movement;
    q.Dummy = DummyExportFile();
    q.Interactive = interactive;
    q.ExportFolder = folder;
    q.Options = RecapData().OptionWord;
    // The selected system's writer; a failure is reported here, once, for every shift
    // count alike.
    ok = WriteLineupExport(q);
    if (ok) NoteLineupFingerprint();
    const std::string line = k > 0 ? "\r\n" + ShiftLine(k) : std::string();
    if (ok && interactive)
      ShowDialog("Export was successful!" + line, kKindInformation, kBtnOk);
    else if (ok)
      ShowDialog(
          "Information has been updated.\r\nYou may need to re-send information to the lanes",
          kKindInformation, kBtnOk);
    else
      ShowDialog("Error:  Export Failed" + line, kKindMajorProblem, kBtnOk);
  }
  return ok;
}

}  // namespace nrx
