#include "internet/winlabs_export.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/file_opener.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/locale_values.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "internet/export_text.h"
#include "internet/names_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "scoring/player_record.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// LeagueFlags1: seniors league, and sanctioned by the ABC, WIBC and YABA.
constexpr std::uint8_t kSenior = 0x04, kAbc = 0x08, kWibc = 0x10, kYaba = 0x20;

struct TWinLabsRun {
  std::vector<std::string> Out, Log;
  int Flagged = 0;

  void Line(std::string_view number, std::string_view value) {
    Out.push_back(std::string(number) + ":" + std::string(value));
  }
  void LineIfFilled(std::string_view number, std::string_view value) {
    if (!TrimText(value).empty()) Line(number, value);
  }
  // A blank value is flagged with the message.
  void LogWinLabsMissing(std::string_view value, std::string_view message) {
    if (!TrimText(value).empty()) return;
    Log.push_back(" >>>----> " + std::string(message));
    ++Flagged;
  }
};

std::string Day(TDateTime date) {
  return date >= 1 ? FormatDateTime("yyyymmdd", date) : "";
}

std::string Association(char letter) {
  switch (UpperCaseChar(letter)) {
    case 'A':
      return "ABC";
    case 'W':
      return "WIBC";
    case 'Y':
      return "YABA";
    default:
      return "";
  }
}

void BowlerBlock(TWinLabsRun& run, const TPlayerRec& p) {
  const std::int32_t id = p.Get(player::BowlerId);
  const std::string prefix =
      std::to_string(id) + " " + p.Get(player::FirstName) + " " + p.Get(player::LastName);
  const std::pair<TextAt, const char*> needed[] = {
      {player::FirstName, ": Missing first name"}, {player::LastName, ": Missing last name"},
      {player::Address, ": Missing address"},      {player::City, ": Missing city"},
      {player::State, ": Missing state"},          {player::Zip, ": Missing zip"}};
  for (const auto& [field, message] : needed) run.LogWinLabsMissing(p.Get(field), prefix + message);
  const std::uint8_t sex = p.Get(player::SexClass);
  if (sex < 1 || sex > 4) run.LogWinLabsMissing("", prefix + ": Sex not entered");
  const std::string first = Association(p.Get(player::SanctionLetter1));
  const std::string second = Association(p.Get(player::SanctionLetter2));
  if (first.empty() && second.empty()) run.LogWinLabsMissing("", prefix + ": Not sanctioned");

  run.Line("1000", std::to_string(id));
  run.Line("1003", RangeText({p.Get(player::NationalId1), p.Get(player::NationalId2)}, true));
  run.Line("1008", p.Get(player::LastName));
  run.Line("1010", p.Get(player::FirstName));
  run.LineIfFilled("1012", p.Get(player::MiddleInitial));
  run.LineIfFilled("1014", p.Get(player::Suffix));
  run.Line("1016", p.Get(player::Address));
  run.Line("1020", p.Get(player::City));
  run.Line("1022", p.Get(player::State));
  run.Line("1024", p.Get(player::Zip));
  run.LineIfFilled("1028", p.Get(player::Phone));
  run.Line("1032", Day(p.Get(player::Birthday)));
  run.Line("1034", sex == 1 || sex == 3 ? "Male" : sex == 2 || sex == 4 ? "Female" : "unknown");
  run.LineIfFilled("1040", p.Get(player::Email));
  run.LineIfFilled("1044", first);
  run.LineIfFilled("1044", second);
}

}  // namespace

fs::path WinLabsLogPath() {
  const fs::path& stem = OpenLeague().Files.Stem;
  return stem.parent_path() / (stem.filename().string() + "__winlabs_Error_Log.txt");
}

int WriteWinLabsFiles(const fs::path& exportPath, TDateTime now) {
  const TLeagueRules& r = Rules();
  const std::string league = OpenLeague().Files.Stem.filename().string();
  const std::uint8_t flags = r.Get(rules::LeagueFlags1);
  const bool abc = flags & kAbc, wibc = flags & kWibc, yaba = flags & kYaba;
  const int currentWeek = r.Get(rules::CurrentWeek);
  const auto& weeks = OpenLeague().Weeks;
  const TDateTime weekDate = currentWeek >= 0 && currentWeek < static_cast<int>(weeks.size())
                                 ? weeks[static_cast<std::size_t>(currentWeek)].Get(week::WeekDate)
                                 : 0;
  const TDateTime start = r.Get(rules::StartDate), end = r.Get(rules::LastWeekDate);
  const std::string leagueName = TrimText(r.Get(rules::LeagueName)).substr(0, 40);

  TWinLabsRun run;
  run.Log = {"--- WinLabs Export --- Diagnostic Log of Exported Data ---",
             "    Generated on  " + FormatDateTime("dddd  ", now) +
                 FormatDateTime(Locale().ShortDateFormat, now) + "  at " +
                 FormatDateTime("h:nn am/pm", now),
             "",
             "=== " + leagueName + "  Week " + std::to_string(currentWeek) + "  " +
                 FormatDateTime(Locale().ShortDateFormat, weekDate) + " ===",
             "",
             "Items which will require your attention will be flagged:   >>>--->",
             "",
             "You will not be allowed to generate an export data file if there are any",
             "     errors or missing data. ",
             "",
             "Print this log and take care of all items in order to generate a data file.",
             ""};

  run.Line("1", "WinLABS League Header");
  run.Line("2", FormatDateTime("yyyymmdd hhnn", now));
  run.Line("400", league);
  run.Line("404", leagueName);
  run.Line("410", FormatDateTime("yyyy", start) + "-" + FormatDateTime("yy", end));
  run.Line("414", Day(start));
  run.Line("416", Day(end));
  run.Line("418", FormatDateTime("dddd", start));
  run.Line("420", FormatDateTime("hh:nn am/pm", weekDate + r.Get(rules::BowlingTime)));
  run.Line("422", std::to_string(std::max<int>(r.Get(rules::NumTeams), 2)));
  run.Line("424", std::to_string(std::max<int>(r.Get(rules::BowlersPerTeam), 1)));
  std::string associations;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (const auto& [on, name] : {std::pair{abc, "ABC"}, {wibc, "WIBC"}, {yaba, "YABA"}})
    if (on) associations += (associations.empty() ? "" : "/") + std::string(name);
  NRX_GCC12_STRING_COPY_END;
  run.Line("428", associations);
  run.LogWinLabsMissing(associations, "428: Failed to indicate sanctioning association");
  run.Line("430", flags & kSenior ? "Yes" : "No");
  if (abc) run.Line("432", "A" + r.Get(rules::MenSanctionNumber));
  if (yaba) run.Line("432", "Y" + r.Get(rules::YouthSanctionNumber));
  run.Line("436", std::to_string(r.Get(rules::NumWeeks)));
  const int strength =
      abc && (wibc || yaba) ? r.Get(rules::PlayingStrength) : r.Get(rules::BowlersPerTeam);
  if (strength > 0) run.Line("440", std::to_string(strength));
  run.Line("444", Day(weekDate));

  const std::vector<TPlayerRec> exported = ExportedBowlers();
  for (const TPlayerRec& p : exported) BowlerBlock(run, p);

  const std::pair<const char*, At<std::int16_t>> offices[] = {
      {"President", rules::PresidentID}, {"Secretary", rules::SecretaryID},
      {"Treasurer", rules::TreasurerID}, {"Delegate", rules::DelegateID},
      {"Coach", rules::CoachID},         {"Supervisor", rules::CoachID}};
  for (const auto& [title, office] : offices) {
    const std::int16_t id = r.Get(office);
    if (id <= 0) continue;
    run.Line("500", league + "__" + title);
    run.Line("504", std::to_string(id));
    run.Line("506", title);
  }
  const auto held = [&](At<std::int16_t> office) { return r.Get(office) > 0 ? "x" : ""; };
  if (abc) run.LogWinLabsMissing(held(rules::DelegateID), "Delegate not specified for ABC league");
  if (abc || wibc) {
    run.LogWinLabsMissing(held(rules::PresidentID), "President not specified for ABC/WIBC league");
    run.LogWinLabsMissing(held(rules::SecretaryID), "Secretary not specified for ABC/WIBC league");
    run.LogWinLabsMissing(held(rules::TreasurerID), "Treasurer not specified for ABC/WIBC league");
  }
  if (yaba)
    run.LogWinLabsMissing(held(rules::CoachID),
                          "Coach or supervisor not specified for YABA league");

  for (const TPlayerRec& p : exported) {
    const std::string id = std::to_string(p.Get(player::BowlerId));
    run.Line("800", league + "__" + id);
    run.Line("804", id);
  }
  for (const TPlayerRec& p : exported) {
    if (IsPlaceholderBowler(p)) continue;
    const std::string id = std::to_string(p.Get(player::BowlerId));
    const std::int32_t pins = p.Get(player::Pins);
    const std::int32_t games = p.Get(player::Games);
    run.Line("600", league + "__" + id);
    run.Line("604", id);
    run.Line("610", std::to_string(pins));
    run.Line("612", std::to_string(games));
    run.Line("614", std::to_string(games > 0 ? pins / games : 0));
    const char hand = UpperCaseChar(p.Get(player::HandedLetter));
    if (hand == 'L' || hand == 'R') run.Line("616", hand == 'L' ? "Left" : "Right");
  }
  run.Out.emplace_back();
  run.Log.emplace_back();
  run.Log.push_back("There are " + std::to_string(run.Flagged) +
                    " items which need your attention");

  const bool written = WriteExportTextFile(exportPath, run.Out);
  WriteExportTextFile(WinLabsLogPath(), run.Log);
  // A file that could not be written counts as one more item.
  return run.Flagged + (written ? 0 : 1);
}

int ExportWinLabsTo(const fs::path& exportPath, TDateTime now) {
  Program().LastOutputFile = exportPath;
  if (WriteWinLabsFiles(exportPath, now) == 0) {
    PlayWave(11, 11);
    ShowInfo("WinLabs data file named:\n" + exportPath.string() +
             "\nhas been successfully generated.");
    return 0;
  }
  PlayWave(2, 1);
  ShowInfo(
      "Export FAILED!.\nYou must view the error log and must correct\n         --- EVERYTHING "
      "---\nlisted in order to generate a WinLabs export file.");
  OpenInNotepad(WinLabsLogPath());
  std::error_code ec;
  fs::remove(exportPath, ec);
  Program().LastOutputFile.clear();
  return -1;
}

}  // namespace nrx
