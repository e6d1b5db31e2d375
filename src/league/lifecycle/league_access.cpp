#include "league/lifecycle/league_access.h"

#include <system_error>

#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"

namespace nrx {

std::int16_t GetCurrentWeek() {
  return OpenLeague().Rules.Get(rules::CurrentWeek);
}

TDateTime GetWeekDate(int week) {
  const auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size())) return 0;
  return weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

void FormatWeekDate(int week, std::string& text) {
  text = FormatDateTime("mmmm d, yyyy", GetWeekDate(week));
}

void GetBowlingCenterName(std::string& text) {
  text = OpenLeague().Rules.Get(rules::CenterName);
}

int GetTeamLane(std::int16_t bowlerId) {
  return static_cast<std::uint16_t>(BowlerHandicapById(bowlerId)) & 0xFF;
}

void RecomputeLeagueNow(bool force) {
  if (force) OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
}

void CloseLeagueAndReset() {
  Close_League();
  ClearOpenLeague();
}

namespace {

// The support screen, and the archive it made: a name left from an earlier output is
// never taken for it.
std::filesystem::path ShowSupportScreenForArchive() {
  Program().LastOutputFile.clear();
  LeagueScreensPort().ShowSupportLeagueScreen(kOpenScreenSupportMode);
  std::filesystem::path made = Program().LastOutputFile;
  std::error_code ec;
  if (made.empty() || !std::filesystem::is_regular_file(made, ec)) made.clear();
  return made;
}

}  // namespace

bool ChooseLeagueForSupport(std::filesystem::path& zip) {
  if (NoLeagueOpen()) {
    zip = ShowSupportScreenForArchive();
    return !zip.empty();
  }
  const std::string name = OpenLeague().Files.LeagueName;
  const std::filesystem::path folder = OpenLeague().Files.Stem.parent_path();
  Close_League();
  zip = ShowSupportScreenForArchive();
  Program().CurrentFolder = folder;
  Open_League(folder, name, false, false);
  return !zip.empty();
}

int VerifyLeaguePassword(const std::string& name, bool ask) {
  // An open league keeps its name; the league checked becomes the one named otherwise.
  if (NoLeagueOpen()) OpenLeague().Files.LeagueName = name;
  TRecordFile file;
  RecFileInitShared(file, TLeagueRules::Size, Program().CurrentFolder / (name + ".nxr"), true);
  TLeagueRules r;
  if (RecFileOpen(file) != 0) return 1;
  const int read = RecFileRead(file, r.data(), 0, 1);
  RecFileClose(file);
  if (read != 0) return 1;
  // Damaged rules still keep their league's password: it is asked all the same, so
  // that a damaged league is not replaced (restored over) by whoever does not know it.
  const bool damaged = Checksum16(r.data(), static_cast<std::uint16_t>(rules::CheckWord.off)) !=
                       r.Get(rules::CheckWord);
  const int readable = damaged ? 1 : 0;
  if (!ask) return readable;
  if (r.bytes[rules::LeaguePassword.off] > rules::LeaguePassword.cap) return readable;
  const std::string password = r.Get(rules::LeaguePassword);
  if (password.find_first_not_of(' ') == std::string::npos) return readable;
  return AskLeaguePassword(password, r.Get(rules::PasswordHint)) == kPasswordRefused ? -1
                                                                                     : readable;
}

void OnBracketScoresFetched() {}

}  // namespace nrx
