#include "scoring/score_import_run.h"

#include <algorithm>

#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "scoring/lineup_export.h"
#include "scoring/recap_data.h"
#include "scoring/score_import.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace {

// The week of the file the status last read; an import checks it before reading again.
int g_statusWeek = 0;

bool Nicknames() {
  return (RecapData().OptionWord & lineup_option::Nicknames) != 0;
}

}  // namespace

TImportRunOptions& ImportRunOptions() {
  static TImportRunOptions options;
  return options;
}

TImportStatus ReadImportStatus(int shift, bool ignoreIds, bool nicknames) {
  TImportStatus st;
  g_statusWeek = 0;
  SaveScoringSettings();
  if (Program().LeagueDefaults.ScoringSystem == 0 || !ScoreImportEngineInstalled()) {
    st.Status = "There are NO scores to import";
    st.Ink = TStatusInk::Black;
    return st;
  }
  TScoreImportPort& engine = ScoreImportEngine();
  TScoresFileRead request;
  request.Shift = shift;
  request.IgnoreIds = ignoreIds;
  request.Nicknames = nicknames;
  request.Mode = ImportRunOptions().Mode;
  const bool read = engine.ReadScoresFile(request);
  const TScoresFileFound found = engine.LastScoresFile();
  if (read) {
    g_statusWeek = found.Info.Week;
    st.Found = "Week " + std::to_string(found.Info.Week) + "   " +
               FormatDateTime("mmmm d, yyyy", found.Info.Night);
    st.FrontDeskMessage = found.FrontDeskMessage;
  }
  if (read && found.Info.Processed) {
    st.Status = "These scores were imported " +
                DateToText(Locale().ShortDateFormat, found.Info.ProcessedAt) + "  " +
                DateToText(Locale().LongTimeFormat, found.Info.ProcessedAt);
    st.Ink = TStatusInk::Red;
    st.ImportEnabled = true;
  } else if (read && found.ScoresFound) {
    st.Status = "You have scores ready to import";
    st.ShowImportPage = true;
    st.Blink = true;
    st.ImportEnabled = true;
  } else {
    st.Status = "There are NO scores to import";
    st.Ink = TStatusInk::Black;
  }
  return st;
}

TBlinkStep NextBlink(TBlinkInk now) {
  switch (now) {
    case TBlinkInk::Lime:
      return {TBlinkInk::Green, 150};
    case TBlinkInk::Green:
      return {TBlinkInk::Black, 600};
    default:
      return {TBlinkInk::Lime, 300};
  }
}

std::vector<std::string> ImportSummaryLines(int revision, int scoresRead, const TImportCounts& c) {
  if (revision <= 3)
    return {"Importing of scores is finished.", "You should now verify the scores and results,",
            "and complete the information for any new bowlers.",
            "If there are errors, the error log will display next.",
            "Print the log and fix those items listed."};
  return {std::to_string(scoresRead) + " scores were found in the file",
          std::to_string(c.Stored) + " new scores were stored",
          CountWithNoun(c.PreviouslySaved, "score") + " previously saved",
          CountWithNoun(c.Errors, "error") + " occurred     " +
              CountWithNoun(c.Warnings, "warning") + " occurred",
          "Enter the information for any new bowlers.",
          "Print the error log and fix those items listed."};
}

std::vector<std::string> ImportTeamChoices(const std::vector<std::string>& importData) {
  std::vector<std::string> choices{"All teams, all lanes"};
  auto fourWide = [](int n) {
    std::string t = std::to_string(n);
    return std::string(t.size() < 4 ? 4 - t.size() : 0, ' ') + t;
  };
  int lastTeam = -1, lastLane = -1;
  for (const std::string& line : importData) {
    TPlayerRec rec;
    int recordNumber = 0;
    if (!IsImportTeamLine(line) || !ParseImportLine(line, rec, recordNumber)) continue;
    const int team = rec.Get(player::TeamNumber), lane = rec.Get(player::Lane);
    if (team == lastTeam && lane == lastLane) continue;
    lastTeam = team;
    lastLane = lane;
    choices.push_back(fourWide(team) + fourWide(lane) + " " +
                      TrimBlanks(rec.Get(player::FullName)));
  }
  return choices;
}

int ImportChoiceTeam(const std::string& choice) {
  if (choice.empty() || choice == "All teams, all lanes") return 0;
  return std::max(0, StrToLongInt(TrimBlanks(choice.substr(0, 4))));
}

bool MayMakeAveragesFromHandicap() {
  return Rules().Get(rules::CurrentWeek) == 1 || Program().DebugMode;
}

int ImportScores(bool interactive, bool finished, const std::filesystem::path& fileName,
                 int shiftIndex, bool makeAverages, int mode, bool ignoreIds, int teamNumber,
                 bool& logged) {
  logged = false;
  TScoreImportPort& engine = ScoreImportEngine();
  const TLeagueRules& r = Rules();
  const int week = r.Get(rules::CurrentWeek);
  if (interactive || finished) {
    if (g_statusWeek != 0 && g_statusWeek != week) {
      ShowDialog("Your are not on the correct week.\r\nUse CHANGE WEEK to go to week " +
                     std::to_string(g_statusWeek) + "\r\nthen return here to import the scores.",
                 kKindWarning, kBtnOk);
      return Program().DebugMode ? 0 : 1;
    }
    if (r.Get(rules::ScoresEntered) != 0 && shiftIndex < 2 &&
        ShowDialog("Some scores have already been entered.\r\nImporting may over-write those "
                   "scores.\r\nDo you still want to import scores?",
                   kKindWarning, kBtnOk | kBtnCancel) == kResultCancel)
      return 0;
  }
  // A league of several shifts imports one shift at a time: without one chosen nothing
  // is read or stored.
  const int shifts = r.Get(rules::NumSquads);
  if (shiftIndex == 0 && shifts >= 2) {
    ShowDialog("Select Shift/Squad to Import", kKindWarning, kBtnOk);
    return 0;
  }
  SaveScoringSettings();
  TScoresFileRead request;
  request.Shift = shiftIndex;
  request.Finished = finished;
  request.IgnoreIds = ignoreIds;
  request.Nicknames = Nicknames();
  request.Mode = ImportRunOptions().Mode;
  request.SpecialFile = fileName;
  if (!engine.ReadScoresFile(request)) {
    ShowDialog("Error:  Import Failed", kKindSevereProblem, kBtnOk);
    return 0;
  }
  const int shift = shiftIndex != 0 ? shiftIndex : (shifts >= 1 ? shifts : 0);
  if (!engine.StoreImportedScores(shift, makeAverages && MayMakeAveragesFromHandicap(), mode,
                                  teamNumber))
    return 0;
  if (finished) engine.MarkScoresFileProcessed();
  const TImportCounts counts = engine.LastImportCounts();
  logged = counts.Errors > 0 || counts.Warnings > 0;
  if (!logged) {
    std::string text;
    for (const std::string& line :
         ImportSummaryLines(StrToLongInt(TrimBlanks(ScoringSettings().Scoring_Version)),
                            engine.LastScoresFile().ScoresRead, counts)) {
      if (!text.empty()) text += "\r\n";
      text += line;
    }
    ShowDialog(text, kKindInformation, kBtnOk);
  }
  return 6;
}

}  // namespace nrx
