#include "internet/web_package.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "foundation/dates.h"
#include "foundation/file_names.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "foundation/wait_window.h"
#include "internet/export_text.h"
#include "internet/ftp_uploads.h"
#include "internet/internet_endpoints.h"
#include "internet/league_backup.h"
#include "internet/transfer_window.h"
#include "internet/web_service_checks.h"
#include "internet/web_service_protocol.h"
#include "internet/zip_archive.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "reports/charts/weekly_statistics.h"
#include "reports/standing/standing_sheet.h"
#include "scoring/player_record.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// LeagueFlags1..3 and 5, LeagueFlags6: the bits the package reports.
constexpr std::uint8_t kHandicapLeague = 0x01, kSeniors = 0x04, kAbc = 0x08, kWibc = 0x10,
                       kYaba = 0x20;
constexpr std::uint8_t kTraveling = 0x20;
constexpr std::uint16_t kMatchPlay = 0x01, kNoTap = 0x08;
constexpr std::uint8_t kFlag5Bit1 = 0x02;
constexpr std::uint16_t kNabaSanctioned = 0x01;

constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

TPagePicturesPort* installedPictures = nullptr;

std::string Quoted(std::string_view text) {
  return QuotedField(text);
}

std::string Bit(unsigned flags, unsigned bit) {
  return (flags & bit) ? "1" : "0";
}

// A value held in hundredths with at most `places` decimals, rounded, "." between.
std::string Hundredths(double hundredths, int places) {
  const double scale = places == 1 ? 10.0 : 100.0;
  const long long units = std::llround(hundredths / 100.0 * scale);
  const bool negative = units < 0;
  const long long magnitude = negative ? -units : units;
  const long long whole = magnitude / static_cast<long long>(scale);
  long long fraction = magnitude % static_cast<long long>(scale);
  std::string text = (negative ? "-" : "") + std::to_string(whole);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  if (places == 2 && digits.size() == 1) digits = "0" + digits;
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

std::chrono::year_month_day DateOf(std::int32_t dayNumber) {
  return DayNumberToDate(dayNumber);
}

// "mm/dd/yyyy".
std::string MonthDayYear(std::int32_t dayNumber) {
  if (dayNumber <= 0) return "";
  const auto d = DateOf(dayNumber);
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()), static_cast<int>(d.year()));
  return text;
}

std::string DayName(std::int32_t dayNumber) {
  if (dayNumber <= 0) return "";
  const std::chrono::weekday day{std::chrono::sys_days(DateOf(dayNumber))};
  return kDayNames[day.c_encoding()];
}

// "hh:mm" and the half of the day, from the time of a date-time value.
std::string TwelveHourTime(TDateTime value, bool upper) {
  const double fraction = value - std::floor(value);
  const int minutes = static_cast<int>(std::lround(fraction * 1440.0)) % 1440;
  int hour = minutes / 60 % 12;
  if (hour == 0) hour = 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d ", hour, minutes % 60);
  const bool pm = minutes >= 720;
  return text + std::string(upper ? (pm ? "PM" : "AM") : (pm ? "pm" : "am"));
}

// The characters from a blank to "~" but "?", up to the first other one.
std::string PrintableStart(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch < ' ' || ch > '~' || ch == '?') break;
    out += ch;
  }
  return out;
}

// Leading digits, thousands separators skipped.
long LeadingNumber(std::string_view text) {
  long value = 0;
  for (char ch : TrimText(text)) {
    if (ch == ',') continue;
    if (ch < '0' || ch > '9') break;
    value = value * 10 + (ch - '0');
    if (value > 999999999) break;
  }
  return value;
}

std::int32_t WeekDateOf(int week) {
  const auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size())) return 0;
  return weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

std::int16_t TeamRecordId(int teamNumber) {
  if (ReadTeam(1, teamNumber) != 0) return 0;
  return TeamSides()[1].Team.Get(team::RecordNumber);
}

bool IsOfficer(std::int32_t id) {
  const TLeagueRules& r = Rules();
  for (auto field : {rules::PresidentID, rules::VicePresidentID, rules::SecretaryID,
                     rules::TreasurerID, rules::CoachID, rules::DelegateID})
    if (id > 0 && r.Get(field) == id) return true;
  return false;
}

std::string SanctionCode(const std::uint8_t flags[3]) {
  std::string code = "XXXX";
  if (flags[0]) code[0] = 'A';
  if (flags[1]) code[1] = 'W';
  if (flags[2]) code[2] = 'Y';
  return code;
}

// Whole years from the birthday to today.
int AgeToday(std::int32_t birthday) {
  const auto born = DateOf(birthday);
  const auto today = DateOf(DayNumberOf(Now()));
  int age = static_cast<int>(today.year()) - static_cast<int>(born.year());
  if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
    --age;
  return age;
}

std::string BowlerDataLine(const TPlayerRec& p, bool& badBirthday) {
  std::vector<std::string> f;
  const int teamNumber = p.Get(player::TeamNumber);
  f.push_back(std::to_string(TeamRecordId(teamNumber)));
  f.push_back(std::to_string(teamNumber));
  f.push_back(std::to_string(p.Get(player::BowlerId)));
  for (TextAt text : {player::FirstName, player::MiddleInitial, player::LastName, player::Suffix,
                      player::Nickname, player::Address, player::City, player::State, player::Zip,
                      player::Country})
    f.push_back(Quoted(p.Get(text)));
  for (TextAt phone : {player::Phone, player::Phone2}) {
    f.push_back(Quoted(PhoneInMask(p.Get(phone))));
  }
  f.push_back(Quoted(p.Get(player::Company)));
  const std::uint8_t flags[3] = {p.Get(player::SanctionFlags[0]), p.Get(player::SanctionFlags[1]),
                                 p.Get(player::SanctionFlags[2])};
  std::string id;
  if (flags[0] || flags[1] || flags[2]) {
    const std::int32_t id1 = p.Get(player::NationalId1), id2 = p.Get(player::NationalId2);
    if (id1 > 0 && id2 > 0) {
      char text[32];
      std::snprintf(text, sizeof text, "%05d-%07d", id1, id2);
      id = text;
    }
  } else {
    id = PrintableStart(p.Get(player::NabaNumber));
  }
  for (int twice = 0; twice < 2; ++twice) {
    f.push_back(Quoted(SanctionCode(flags)));
    f.push_back(Quoted(id));
  }
  f.push_back(Quoted(PrintableStart(p.Get(player::Email))));
  const double stored = p.Get(player::Birthday);
  const std::int32_t birthday = std::isfinite(stored) ? DayNumberOf(stored) : 0;
  const int year = birthday > 0 ? static_cast<int>(DateOf(birthday).year()) : 0;
  const bool inRange = birthday > 0 && year >= 1890 && year <= 2015;
  if (birthday > 0 && !inRange) badBirthday = true;
  f.push_back(Quoted(inRange ? MonthDayYear(birthday) : "01/01/1900"));
  const std::uint8_t sex = p.Get(player::SexClass);
  f.push_back(Quoted(sex == 1 || sex == 3 ? "M" : sex == 2 || sex == 4 ? "W" : ""));
  const char hand = p.Get(player::HandedLetter);
  f.push_back(Quoted(hand == 'L' || hand == 'R' ? std::string(1, hand) : ""));
  f.push_back(std::to_string(p.Get(player::OfficerPost)));
  f.push_back(std::to_string(p.Get(player::EnteringAverage)));
  f.push_back(p.Get(player::TeamCaptain) ? "1" : "0");
  f.push_back(inRange && AgeToday(birthday) <= 12 ? "1" : "0");
  std::string line;
  for (const std::string& field : f) line += (line.empty() ? "" : ",") + field;
  return line;
}

std::string WeekGameEntry(const TBowlerRec& b, std::size_t g) {
  const char code = b.Get(bowler::GameCode[g]);
  if (code == ' ' || code == '\0') return Quoted("");
  static constexpr char kResults[] = "NWLFT";
  const std::uint8_t result = b.Get(bowler::MatchResultHdcp[g]);
  char score[16];
  std::snprintf(score, sizeof score, "%03d", b.Get(bowler::GameScore[g]));
  return Quoted(std::string(1, code) + score + (result < 5 ? kResults[result] : 'N'));
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
  return line;
}

// The archive under the name the service expects (it is written in lower case): the
// older upload gives the file on the server its local name.
fs::path PackageFileForSending(const fs::path& expected) {
  const fs::path found = FindFileAnyCase(expected);
  std::error_code ec;
  if (found != expected) fs::rename(found, expected, ec);
  return expected;
}

std::int16_t BowlerCount() {
  return Rules().Get(rules::NextBowlerID);
}

}  // namespace

void InstallPagePictures(TPagePicturesPort* port) {
  installedPictures = port;
}

TPagePicturesPort& PagePictures() {
  if (!installedPictures) throw std::logic_error("no page pictures installed");
  return *installedPictures;
}

std::string PictureExtension(int format) {
  switch (format) {
    case 0:
      return ".bmp";
    case 1:
      return ".jpg";
    case 2:
      return ".gif";
    case 4:
      return ".png";
    default:
      return "";
  }
}

std::string MakePackagePrefix() {
  const TLeagueRules& r = Rules();
  static constexpr char kSeasons[] = "xwsufy";
  const std::uint8_t season = r.Get(rules::Season);
  const std::int32_t week1 = WeekDateOf(1);
  const int year = week1 > 0 ? static_cast<int>(DateOf(week1).year()) : 1899;
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%04d%02d", season < 6 ? kSeasons[season] : 'x', year,
                std::abs(r.Get(rules::CurrentWeek) % 100));
  return LowerCaseText(TrimText(r.Get(rules::WebLeagueID)) + tail);
}

fs::path WebTempFolder() {
  return Program().ProgramFolder / "Web_Temp";
}

int DeletePrefixedFiles(const fs::path& folder, const std::string& prefix) {
  const std::string wanted = LowerCaseText(prefix);
  std::vector<fs::path> doomed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (LowerCaseText(it->path().filename().string()).starts_with(wanted)) doomed.push_back(*it);
  int deleted = 0;
  for (const fs::path& file : doomed)
    if (fs::remove(file, ec)) ++deleted;
  return deleted;
}

bool WriteLeagueRulesFile(const fs::path& path, const TOrvWEBINFO& settings) {
  const TLeagueRules& r = Rules();
  const std::uint8_t f1 = r.Get(rules::LeagueFlags1), f2 = r.Get(rules::LeagueFlags2);
  const std::uint16_t f3 = r.Get(rules::LeagueFlags3);
  const std::int32_t start = DayNumberOf(r.Get(rules::StartDate));
  std::string classes = "MWBG";
  for (std::size_t i = 0; i < 4; ++i)
    if (r.Get(rules::SexClassSwitch[i]) == 0) classes[i] = 'X';
  const std::string associations = std::string(f1 & kAbc ? "A" : "X") + (f1 & kWibc ? "W" : "X") +
                                   (f1 & kYaba ? "Y" : "X") + "X";
  const std::string menNumber = TrimText(r.Get(rules::MenSanctionNumber)).substr(0, 10);
  const std::string sanctions =
      std::string(f1 & kAbc ? menNumber : "") + "/" + (f1 & kWibc ? menNumber : "") + "/" +
      (f1 & kYaba ? TrimText(r.Get(rules::YouthSanctionNumber)).substr(0, 10) : "") + "/" +
      (r.Get(rules::LeagueFlags6) & kNabaSanctioned
           ? TrimText(r.Get(rules::FourthSanctionNumber)).substr(0, 10)
           : "") +
      "/";
  const tOrvWeb& association = settings.Sites[kSiteAssociation];
  const std::vector<std::string> fields = {
      Quoted(r.Get(rules::LeagueName)),
      std::to_string(r.Get(rules::NumTeams)),
      std::to_string(r.Get(rules::NumWeeks)),
      std::to_string(r.Get(rules::BowlersPerTeam)),
      std::to_string(r.Get(rules::GamesPerWeek)),
      Quoted(MonthDayYear(start)),
      Quoted(TwelveHourTime(r.Get(rules::BowlingTime), false)),
      Quoted(DayName(start)),
      Bit(f1, kHandicapLeague),
      Bit(f1, kSeniors),
      Bit(f2, kTraveling),
      Bit(f3, kNoTap),
      Bit(f3, kMatchPlay),
      Quoted(classes),
      Quoted(associations),
      Quoted(sanctions),
      r.Get(rules::TeamByPercent) ? "1" : "0",
      std::to_string(r.Get(rules::LeagueCounters[0])),
      std::to_string(association.Use ? LeadingNumber(association.League.ID) : 0),
      Quoted(association.Use ? association.Chosen().Password : ""),
      Bit(r.Get(rules::LeagueFlags5), kFlag5Bit1),
  };
  return WriteExportTextFile(path, {JoinFields(fields), "EOF", ""});
}

bool WriteBowlerDataFile(const fs::path& path) {
  std::vector<std::string> lines;
  bool badBirthday = false;
  for (std::int16_t id = 1; id < BowlerCount(); ++id) {
    TPlayerRec p;
    std::int16_t next = 0;
    if (!FillPlayerFromBowler(id, next, p)) continue;
    const std::string first = UpperCaseText(TrimText(p.Get(player::FirstName)));
    const bool regular =
        first != "VACANT" && first != "DELETED" && p.Get(player::RosterStatus) != 'X';
    if (!regular && p.Get(player::TeamNumber) == 0 && !IsOfficer(id)) continue;
    lines.push_back(BowlerDataLine(p, badBirthday));
  }
  lines.insert(lines.end(), {"EOF", ""});
  const bool written = WriteExportTextFile(path, lines);
  if (badBirthday)
    ShowInfo(
        "We have detected invalid birthdays within this league. The upload will continue, "
        "however it is suggested to check all birthdates and resend to Wyvale");
  return written;
}

bool WriteBowlerScoresFile(const fs::path& path) {
  std::vector<std::string> lines;
  const std::string divisions = std::to_string(Rules().Get(rules::NumBowlerDivisions));
  for (std::int16_t id = 1; id < BowlerCount(); ++id) {
    TBowlerRec b;
    if (read_any_bowler(id, b) != 0) continue;
    const std::string first = UpperCaseText(TrimText(b.Get(bowler::FirstName)));
    const int teamNumber = b.Get(bowler::TeamNumber);
    const char status = b.Get(bowler::Status);
    if (teamNumber == 0 && (first == "VACANT" || first == "DELETED" || status == 'X')) continue;
    auto week = [&](auto field) { return b.Get(bowler::InBlock(9, field)); };
    auto report = [&](auto field) { return b.Get(bowler::InBlock(12, field)); };
    const std::int16_t established = b.Get(bowler::EstablishedAverage);
    std::vector<std::string> f = {
        std::to_string(TeamRecordId(teamNumber)),
        std::to_string(teamNumber),
        std::to_string(id),
        std::to_string(week(bowler_block::PinsWithSubs)),
        std::to_string(static_cast<std::int64_t>(week(bowler_block::HdcpPins)) -
                       week(bowler_block::PinsWithSubs)),
        Hundredths(week(bowler_block::PointsWon), 1),
        Hundredths(week(bowler_block::PointsLost), 1),
        std::to_string(report(bowler_block::HighGame)),
        std::to_string(report(bowler_block::ScratchSeries)),
        std::to_string(report(bowler_block::HighHdcpGame)),
        std::to_string(report(bowler_block::HdcpSeries)),
        std::to_string(b.Get(bowler::GameAverage[1])),
        std::to_string(b.Get(bowler::CurrentAverage)),
        std::to_string(b.Get(bowler::GameHandicap[1])),
        std::to_string(b.Get(bowler::CurrentHandicap)),
        std::to_string(report(bowler_block::Pins)),
        std::to_string(report(bowler_block::Games)),
        established < 1
            ? std::string("-9999")
            : Hundredths(
                  (static_cast<double>(b.Get(bowler::CurrentAverageExact)) - established) * 100.0,
                  2),
        Quoted(std::string(1, status == ' ' || status == '\0' ? 'R' : status)),
        std::to_string(b.Get(bowler::RosterPosition)),
    };
    for (std::size_t g = 1; g <= 6; ++g) f.push_back(WeekGameEntry(b, g));
    f.push_back(divisions);
    lines.push_back(JoinFields(f));
  }
  lines.insert(lines.end(), {"EOF", ""});
  return WriteExportTextFile(path, lines);
}

bool WriteTeamScoresFile(const fs::path& path) {
  std::vector<std::string> lines;
  const int teams = Rules().Get(rules::NumTeams);
  for (int t = 1; t <= teams; ++t) {
    ReadTeam(1, t);
    const TTeamRec& team = TeamSides()[1].Team;
    auto block = [&](int k, auto field) { return team.Get(team::InBlock(k, field)); };
    const std::string pins = std::to_string(block(teamblock::Season, teamblock::ScratchPins));
    lines.push_back(JoinFields({
        std::to_string(team.Get(team::RecordNumber)),
        std::to_string(t),
        Quoted(team.Get(team::Name)),
        std::to_string(block(teamblock::PartToDate, teamblock::Place)),
        Hundredths(team.Get(team::WeekPointsWon), 1),
        Hundredths(team.Get(team::WeekPointsLost), 1),
        Hundredths(block(teamblock::Season, teamblock::PointsWon), 1),
        Hundredths(block(teamblock::Season, teamblock::PointsLost), 1),
        Hundredths(block(teamblock::Report, teamblock::PointsWon), 1),
        Hundredths(block(teamblock::Report, teamblock::PointsLost), 1),
        std::to_string(team.Get(team::RegularsBowled[1])),
        pins,
        pins,
        std::to_string(block(teamblock::Report, teamblock::HighScratchGame)),
        std::to_string(block(teamblock::Report, teamblock::ScratchSeries)),
        std::to_string(block(teamblock::Report, teamblock::HighHdcpGame)),
        std::to_string(block(teamblock::Report, teamblock::HdcpSeries)),
        std::to_string(team.Get(team::BlockOpponent[2])),
        std::to_string(team.Get(team::BlockLane[2])),
        std::to_string(team.Get(team::NextLane)),
        std::to_string(team.Get(team::AverageSum[2])),
        std::to_string(team.Get(team::NextAverage)),
        std::to_string(team.Get(team::Division)),
    }));
  }
  lines.insert(lines.end(), {"EOF", ""});
  return WriteExportTextFile(path, lines);
}

bool WriteVersionFile(const fs::path& path) {
  return WriteExportTextFile(path, {Quoted(ProgramVersionText())});
}

bool WriteScoringSystemFile(const fs::path& path) {
  const int system = Program().LeagueDefaults.ScoringSystem;
  const auto& table = ScoringSystemTable();
  const std::string name = system > 0 && system < static_cast<int>(table.size())
                               ? table[static_cast<std::size_t>(system)].Name
                               : "None";
  return WriteExportTextFile(path, {std::to_string(system > 0 ? system : 0) + "," + Quoted(name)});
}

bool WriteVacancyFile(const fs::path& path) {
  const TLeagueRules& r = Rules();
  std::string line = std::to_string(r.Get(rules::SexType));
  for (std::size_t i = 0; i < 5; ++i) line += "," + std::to_string(r.Get(rules::LeagueCounters[i]));
  return WriteExportTextFile(path, {line});
}

bool WriteLeagueDateFile(const fs::path& path) {
  const TLeagueRules& r = Rules();
  const std::int32_t weekDate = WeekDateOf(r.Get(rules::CurrentWeek));
  const std::string time = TwelveHourTime(r.Get(rules::BowlingTime), true);
  std::string date;
  if (weekDate > 0) {
    const auto d = DateOf(weekDate);
    char text[32];
    std::snprintf(text, sizeof text, "%s %u, '%02d",
                  kMonthNames[static_cast<unsigned>(d.month()) - 1], static_cast<unsigned>(d.day()),
                  static_cast<int>(d.year()) % 100);
    date = text;
  }
  const int teams = std::clamp<int>(r.Get(rules::NumTeams), 0, 200);
  return WriteExportTextFile(
      path, {DayName(weekDate) + "   " + time, date, TrimText(r.Get(rules::LeagueName)),
             time + "   Lanes " + std::to_string(r.Get(rules::LaneTable[1])) + "-" +
                 std::to_string(r.Get(rules::LaneTable[static_cast<std::size_t>(teams)]))});
}

int SaveStandingSheetPictures(const fs::path& base, int format, int scalePercent) {
  PrintStandingSheet(1, 0, 1, 1, 1, 0, 2);
  return PagePictures().SavePages(format, base, scalePercent);
}

fs::path PackageArchivePath(const std::string& prefix) {
  return WebTempFolder() / (prefix + "finalx00.zip");
}

int BuildWebPackage() {
  TOrvWEBINFO settings;
  ReadInternetSettings(settings);
  const std::string prefix = MakePackagePrefix();
  const fs::path folder = WebTempFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  DeletePrefixedFiles(folder, prefix);
  auto file = [&](const char* part) { return folder / (prefix + part); };

  bool written = WriteLeagueRulesFile(file("lrules00.txt"), settings);
  written = WriteBowlerDataFile(file("bdatax00.txt")) && written;
  written = WriteBowlerScoresFile(file("bscore00.txt")) && written;
  written = WriteTeamScoresFile(file("tscore00.txt")) && written;
  written = WriteVersionFile(file("nrxver00.txt")) && written;
  written = WriteScoringSystemFile(file("bautos00.txt")) && written;
  written = WriteVacancyFile(file("vacant00.txt")) && written;
  if (!written) {
    ShowInfo("Unable to write the upload files in " + folder.string());
    return -1;
  }

  const tSiteUpload& pictures = settings.Sites[kSiteWebService].Chosen();
  SaveStandingSheetPictures(file("standg"), pictures.GraphicMode, pictures.Scale);
  PrintWeeklyStatistics(true, true, false, 11.0, true);
  PagePictures().SavePages(pictures.GraphicMode, file("statsl"), pictures.Scale);
  if (!WriteLeagueDateFile(file("lgdate00.txt"))) {
    ShowInfo("Unable to write the upload files in " + folder.string());
    return -1;
  }

  // The backup holds what is saved: the league is closed for it and opened again.
  const TLeagueFileSet& files = OpenLeague().Files;
  const std::string name = files.LeagueName;
  const fs::path leagueFolder = files.Folder;
  const std::string stem = files.Stem.filename().string();
  Close_League();
  std::string masks;
  for (const std::string& mask :
       LeagueBackupMasks(stem, ScoringSystemShortName(Program().LeagueDefaults.ScoringSystem)))
    masks += (masks.empty() ? "" : ";") + mask;
  const int backup =
      BackupFilesQuietly(leagueFolder, masks, prefix + "backup00", folder, {}, TBackupUse::Sent);
  Open_League(leagueFolder, name, false, false);
  if (backup != 0) return -1;

  std::vector<TZipEntry> entries;
  const fs::path archive = PackageArchivePath(prefix);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (it->is_regular_file(ec) && LowerCaseText(entry).starts_with(prefix) &&
        it->path() != archive)
      entries.push_back({entry, it->path()});
  }
  std::sort(entries.begin(), entries.end(),
            [](const TZipEntry& a, const TZipEntry& b) { return a.Name < b.Name; });
  TZipOptions options;
  options.Comment = BackupComment();
  options.Password = InternetEndpoints().PackagePassword;
  std::string error;
  if (WriteZipArchive(archive, entries, options, error) != 0) {
    ShowInfo("There was an error processing your archive. Please try again");
    return -1;
  }
  return 0;
}

bool SendWebPackage(bool showMessage) {
  TOrvWEBINFO settings;
  ReadInternetSettings(settings);
  const std::string prefix = MakePackagePrefix();
  const tOrvWeb& site = settings.Sites[kSiteWebService];
  const tSiteUpload& account = site.Chosen();
  const unsigned port = settings.ConnectViaProxy ? settings.HTTPProxyPort : 80;
  const std::string proxy = settings.ConnectViaProxy ? settings.HTTPProxyAddress : "";
  bool sent = false;
  // The transfer window keeps the program alive and takes Cancel; it goes before a message.
  TTransferJob job("Uploading League", "Sending the league to Wyvale");
  const auto tell = [&job](const std::string& text) {
    job.Hide();
    ShowInfo(text);
  };
  const TAccessCheck user =
      VerifyUserAccess(account.Login, account.Password, port, proxy, job.View());
  if (!user.Granted) {
    tell(user.Text);
  } else if (const std::string league =
                 VerifyLeagueAccess(user.Text, site.League.ID, port, proxy, job.View());
             league != "1") {
    tell(league);
  } else {
    const TInternetEndpoints& e = InternetEndpoints();
    TFtpAccount ftp;
    ftp.Port = settings.ConnectViaProxy ? settings.FTPProxyPort : 21u;
    ftp.Host = SplitFtpHost(e.WebServiceFtpHost, ftp.Port);
    ftp.User = e.WebServiceUploadLogin;
    ftp.Password = e.WebServiceUploadPassword;
    ftp.Passive = settings.ConnectViaProxy ? settings.FTPPassive : true;
    ftp.PlainLogin = e.PlainLogins;
    const fs::path local = WebTempFolder() / (prefix + "Finalx00.zip");
    const std::string status = FtpUploadReport(PackageFileForSending(local),
                                               prefix + "Finalx00.cur", ftp, settings, job.View());
    if (status != "Success") {
      tell(status);
    } else {
      sent = true;
      if (showMessage) tell("Upload to Wyvale completed successfully!");
    }
  }
  DeletePrefixedFiles(WebTempFolder(), prefix);
  return sent;
}

}  // namespace nrx
