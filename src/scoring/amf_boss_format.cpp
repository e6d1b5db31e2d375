#include "scoring/amf_boss_format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "scoring/import_details.h"
#include "scoring/lineup_export.h"
#include "scoring/player_names.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace {

constexpr std::int32_t kThrown = 0x8000;
constexpr std::int32_t kFoul = kThrown | 0x800 | 0x10000;
constexpr std::size_t kBallPositions = 21;  // nine frames of two, a tenth of three

// A damaged file may hold any number; a field keeps what its width can hold.
template <typename T>
T Bounded(std::int32_t value, std::int32_t low, std::int32_t high) {
  return static_cast<T>(std::clamp(value, low, high));
}

std::int32_t Number(std::string_view text) {
  return StrToLongInt(text);
}

// Leading digits of at most 9 characters, or -1 when there are none.
std::int32_t LeadingNumber(std::string_view text, std::size_t& digits) {
  digits = 0;
  std::int32_t value = 0;
  while (digits < text.size() && digits < 9 &&
         std::isdigit(static_cast<unsigned char>(text[digits])) != 0)
    value = value * 10 + (text[digits++] - '0');
  return digits == 0 ? -1 : value;
}

// Characters `from` to `to` (counting from 1) of `field`, as far as it reaches.
std::string_view Chars(std::string_view field, std::size_t from, std::size_t to) {
  if (field.size() < from) return {};
  return field.substr(from - 1, std::min(field.size(), to) - (from - 1));
}

void ReadNight(std::string_view field, TScoreFileInfo& info, bool& timeOk) {
  const auto take = [&](std::size_t from, std::size_t to, std::int16_t& into) {
    if (field.size() >= to) into = Bounded<std::int16_t>(Number(Chars(field, from, to)), 0, 9999);
  };
  take(2, 4, info.Week);
  take(5, 7, info.FirstLane);
  take(8, 10, info.LaneCount);
  take(11, 15, info.Year);
  take(16, 18, info.Month);
  take(19, 21, info.Day);
  if (field.size() < 22) return;
  const std::optional<TDateTime> time = ReadAMFBossTime(Chars(field, 22, 29));
  if (!time) {
    timeOk = false;
    return;
  }
  const std::int32_t minutes = static_cast<std::int32_t>(*time * 24 * 60 + 0.5);
  info.Hour = static_cast<std::int16_t>(minutes / 60);
  info.Minute = static_cast<std::int16_t>(minutes % 60);
  info.Night = *time;
  if (IsValidDate(info.Day, info.Month, info.Year))
    info.Night += DateToDayNumber(info.Year, static_cast<unsigned>(info.Month),
                                  static_cast<unsigned>(info.Day));
}

}  // namespace

std::optional<TDateTime> ReadAMFBossTime(std::string_view text) {
  const std::string t = UpperCaseText(TrimBlanks(text));
  std::size_t at = 0;
  int parts[3] = {0, 0, 0};
  int count = 0;
  while (count < 3) {
    std::size_t digits = 0;
    const std::int32_t v = LeadingNumber(std::string_view(t).substr(at), digits);
    if (v < 0 || digits > 2) return std::nullopt;
    parts[count++] = v;
    at += digits;
    if (at >= t.size() || t[at] != ':') break;
    ++at;
  }
  if (count < 2) return std::nullopt;
  while (at < t.size() && t[at] == ' ') ++at;
  const std::string_view rest = std::string_view(t).substr(at);
  int hour = parts[0];
  if (!rest.empty()) {
    const bool pm = rest == "PM" || rest == "P";
    if (!pm && rest != "AM" && rest != "A") return std::nullopt;
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (hour > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return (hour * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
}

void ReadAMFBossBalls(std::string_view balls, TPlayerRec& rec) {
  const std::int16_t score = rec.Get(player::GameScore);
  std::size_t last = kBallPositions;  // position of the last thrown ball, none yet
  for (std::size_t i = 0; i < std::min(balls.size(), kBallPositions); ++i) {
    const std::size_t frame = i < 18 ? i / 2 + 1 : 10;
    const std::size_t ball = i < 18 ? i % 2 : i - 18;
    const char c = balls[i];
    if (c == '_') continue;
    int pins = 0;
    if (c == 'X') {
      pins = 10;
    } else if (c == '/') {
      pins = ball == 0 ? 10 : 10 - rec.Get(player::FrameCount(frame)[ball - 1]);
    } else if (c >= '0' && c <= '9') {
      pins = c - '0';
    }
    pins = std::clamp(pins, 0, 10);
    rec.Set(player::FrameBall(frame)[ball], c == 'F' ? kFoul : kThrown);
    rec.Set(player::FrameCount(frame)[ball], static_cast<std::uint8_t>(pins));
    rec.Set(player::FrameScore(frame), score);
    rec.Set(player::LastFrame, static_cast<std::uint8_t>(frame));
    last = i;
  }
  // The ball after the last thrown one; frame 1, ball 1 before the first, frame 11
  // once the tenth is done.
  const std::size_t next = last == kBallPositions ? 0 : last + 1;
  const std::size_t frame = next < 18 ? next / 2 + 1 : (next < kBallPositions ? 10 : 11);
  const std::size_t ball = next < 18 ? next % 2 + 1 : (next < kBallPositions ? next - 17 : 1);
  rec.Set(player::SheetNumber1, static_cast<std::uint8_t>(frame));
  rec.Set(player::SheetNumber2, static_cast<std::uint8_t>(ball));
}

bool ReadAMFBossLine(std::string_view line, TPlayerRec& rec, TScoreTeamLine& team,
                     TScoreFileInfo& info) {
  InitPlayerRecord(rec);
  team = TScoreTeamLine{};
  std::string rest(line.substr(0, std::min(line.size(), kAMFBossLineLength)));
  std::string field[25];
  for (int f = 1; f <= 24; ++f) field[f] = NextCsvFieldStr(rest, kAMFBossLineLength);

  if (field[3].empty()) return false;
  ParsePersonName(field[3], rec);
  if (UpperCaseText(rec.Get(player::FirstName)) == "VACANT") return false;
  rec.Set(player::BowlerId, std::int32_t{StrToShortInt(field[4])});
  rec.Set(player::Lane, Bounded<std::uint8_t>(Number(field[5]), 0, 255));
  rec.Set(player::GameScore, Bounded<std::int16_t>(Number(field[6]), 0, 32767));
  char code = field[7].empty() ? ' ' : field[7][0];
  if (code == 'N' || code == 'P') code = 'S';
  if (code == 'B') code = 'A';
  rec.Set(player::GameCode, code);
  rec.Set(player::RosterStatus, ' ');

  // "12-Pin Pals": the team's number, one separating character, its name.
  std::size_t digits = 0;
  const std::int32_t leading = LeadingNumber(field[10], digits);
  if (leading > 0) {
    team.Number = leading;
    team.Name = field[10].substr(std::min(field[10].size(), digits + 1));
  } else {
    team.Name = field[10];
    team.Number = Bounded<std::int32_t>(Number(field[11]), 0, 32767);
  }
  if (team.Name.size() > kScoreFileLeagueName) team.Name.resize(kScoreFileLeagueName);
  rec.Set(player::TeamNumber,
          Bounded<std::int16_t>(team.Number > 0 ? team.Number : rec.Get(player::Lane), 0, 32767));
  rec.Set(player::Slot, Bounded<std::uint8_t>(Number(field[12]), 0, 255));

  const std::int32_t sentGame = Number(field[14]);
  const std::int32_t game = Number(field[20]);
  rec.Set(player::GameNumber,
          Bounded<std::uint8_t>(sentGame > 0 && sentGame != game ? sentGame : game, 0, 255));
  info.LeagueName = field[18].substr(0, std::min(field[18].size(), kScoreFileLeagueName));
  team.Handicap = Number(field[21]);
  ReadAMFBossBalls(field[22], rec);
  bool timeOk = true;
  ReadNight(field[23], info, timeOk);
  return timeOk;
}

}  // namespace nrx

namespace nrx {

namespace fs = std::filesystem;
using namespace lineup_option;

namespace {

constexpr int kMarkField = 23;
constexpr std::int32_t kPlaceholderId = 32700;
constexpr std::size_t kMostLinesPerGame = 8;

std::string Quoted(std::string_view text) {
  std::string t(text);
  // A double quote inside would end the field early.
  std::replace(t.begin(), t.end(), '"', '\'');
  return "\"" + t + "\"";
}

std::string Right(std::int32_t value, std::size_t width) {
  std::string t = std::to_string(value);
  if (t.size() < width) t.insert(0, width - t.size(), ' ');
  return t;
}

std::string EventCode(std::string_view code) {
  std::string clean;
  for (char c : code)
    if (std::isalnum(static_cast<unsigned char>(c)) != 0)
      clean += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return clean;
}

struct TNightTexts {
  std::string Lanes;      // "Lanes 1-8"
  std::string Week;       // field 17
  std::string Processed;  // field 23
};

TNightTexts NightTexts() {
  const TRecapData& d = RecapData();
  const TDateTime night = LineupNight();
  const std::string now = FormatDateTime("t", Now());
  std::int32_t day = DayNumberOf(night);
  std::int16_t year = 0, month = 0, dayOfMonth = 0;
  DecodeDateParts(day, year, month, dayOfMonth);
  const int first = LineupLane(1);
  const int last = LineupLane(d.NumTeams);
  TNightTexts t;
  t.Lanes = "Lanes " + std::to_string(first) + "-" + std::to_string(last);
  t.Week = "Week " + std::to_string(d.WeekNumber) + " " + FormatDateTime("dddd", night) + " " +
           now + "  " + FormatDateTime("mmm", night) + " " + std::to_string(dayOfMonth) + "   " +
           t.Lanes;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  t.Processed = "N" + Right(d.WeekNumber, 3) + Right(first, 3) + Right(last, 3) + Right(year, 5) +
                Right(month, 3) + Right(dayOfMonth, 3) + now;
  NRX_GCC12_STRING_COPY_END;
  return t;
}

std::string Line(const TPlayerRec& p, const TRecapTeamHeader& team, int position, int game,
                 const TNightTexts& night, std::int32_t options, bool dummy) {
  const TRecapData& d = RecapData();
  const std::string nickname = p.Get(player::Nickname);
  const std::string first =
      (options & Nicknames) != 0 && IsNonBlank(nickname) ? nickname : p.Get(player::FirstName);
  const bool vacant = !dummy && UpperCaseText(TrimBlanks(p.Get(player::FirstName))) == "VACANT";
  std::string score = "0";
  if (dummy) {
    std::uniform_int_distribution<int> spread(0, 19);
    const int r = spread(LineupRunOptions().Random);
    score = std::to_string(std::max(0, r + p.Get(player::Average) - 10)).substr(0, 3);
  }
  const bool methodOne = Rules().Get(rules::TeamHdcpMethod) == 1;
  std::string fields[25];
  fields[1] = "0";
  fields[2] = "1";
  fields[3] = Quoted(UpperCleanText(TrimBlanks(TrimBlanks(first) + " " + p.Get(player::LastName))));
  fields[4] = std::to_string(p.Get(player::BowlerId));
  fields[5] = std::to_string(p.Get(player::Lane));
  fields[6] = score;
  fields[7] = Quoted(vacant ? "V" : "N");
  fields[8] = std::to_string(vacant ? p.Get(player::Average) : p.Get(player::AbsenteeScore));
  fields[9] = std::to_string(methodOne ? p.Get(player::Handicap) : 0);
  // The team bowling on the lane, also for a substitute from elsewhere: the lines carry
  // no other word of which team a game is for.
  fields[10] = Quoted(std::to_string(team.Number) + "-" + TrimBlanks(team.Name));
  fields[11] = std::to_string(team.Number);
  fields[12] = std::to_string(position);
  fields[13] = std::to_string(d.GamesPerNight);
  fields[14] = fields[15] = fields[16] = fields[19] = "0";
  fields[17] = night.Week;
  fields[18] = TrimBlanks(Rules().Get(rules::LeagueName));
  fields[20] = std::to_string(game);
  fields[21] = std::to_string(team.Handicap);
  fields[22] = fields[24] = "\"\"";
  fields[23] = Quoted(night.Processed);
  // The system reads 255 characters of a line: the display texts give way so that the
  // processed mark stays within them.
  std::size_t length = 23;  // the commas
  for (int f = 1; f <= 24; ++f)
    length += f == 17 || f == 18 ? fields[f].size() + 2 : fields[f].size();
  for (int f : {17, 18}) {
    if (length <= kAMFBossLineLength) break;
    const std::size_t cut = std::min(fields[f].size(), length - kAMFBossLineLength);
    fields[f].resize(fields[f].size() - cut);
    length -= cut;
  }
  fields[17] = Quoted(TrimBlanks(fields[17]));
  fields[18] = Quoted(TrimBlanks(fields[18]));
  std::string line = fields[1];
  for (int f = 2; f <= 24; ++f) line += "," + fields[f];
  return line;
}

void LanePosition(const TLineupExport& q, int position, const TNightTexts& night,
                  std::vector<std::string>& out) {
  const TRecapData& d = RecapData();
  LoadLaneTeam(position, d.WeekNumber, 1, false);
  const TRecapTeamHeader& team = d.Teams[1];
  const std::size_t most = std::min<std::size_t>(kMostLinesPerGame, d.BowlersPerTeam);
  const int firstGame = q.Dummy ? 1 : 0;
  const int lastGame = q.Dummy ? d.GamesPerNight : 0;
  std::size_t written = 0;
  for (int game = firstGame; game <= lastGame; ++game) {
    written = 0;
    for (int slot = 1; slot <= 12 && written < most; ++slot) {
      TPlayerRec& p = BlockPlayer(1, slot);
      p.Set(player::Lane, static_cast<std::uint8_t>(team.Lane));
      if (!q.Dummy && p.Get(player::BowlerId) <= 0) continue;
      out.push_back(Line(p, team, slot, game, night, q.Options, q.Dummy));
      ++written;
    }
  }
  if (written > 0) return;
  // A team without bowlers still tells the lanes it is there.
  TPlayerRec p = BlockPlayer(1, 12);
  p.Set(player::BowlerId, kPlaceholderId + team.Lane);
  p.Set(player::Lane, static_cast<std::uint8_t>(team.Lane));
  out.push_back(Line(p, team, 1, lastGame + 1, night, q.Options, q.Dummy));
}

}  // namespace

std::optional<TCsvSpan> AMFBossFieldSpan(std::string_view line, int field) {
  std::size_t at = 0;
  for (int f = 1; f <= field; ++f) {
    if (at > line.size() || (at == line.size() && f > 1 && line[at - 1] != ','))
      return std::nullopt;
    TCsvSpan span{at, 0};
    std::size_t next = 0;
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = line.find('"', at + 1);
      if (close == std::string_view::npos) {
        span.Length = line.size() - at;
        next = line.size() + 1;
      } else {
        span.Length = close + 1 - at;
        next = close + 2;  // the closing quote and its comma
      }
    } else {
      const std::size_t comma = line.find(',', at);
      span.Length = (comma == std::string_view::npos ? line.size() : comma) - at;
      next = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
    }
    if (f == field) return span;
    at = next;
  }
  return std::nullopt;
}

bool MarkAMFBossFileProcessed(std::string& text) {
  const std::size_t end = std::min({text.find_first_of("\r\n"), text.size(), kAMFBossLineLength});
  const std::optional<TCsvSpan> span =
      AMFBossFieldSpan(std::string_view(text).substr(0, end), kMarkField);
  if (!span || span->Length < 2 || text[span->Start] != '"') return false;
  char& mark = text[span->Start + 1];
  if (mark != 'N' && mark != 'Y') return false;
  mark = 'Y';
  return true;
}

std::string AMFBossLineupName(std::string_view eventCode) {
  return EventCode(eventCode) + "00001.BIF";
}

std::string AMFBossScoresPattern(std::string_view eventCode) {
  return EventCode(eventCode) + "*.bif";
}

bool WriteAMFBossExport(const TLineupExport& q) {
  const TRecapData& d = RecapData();
  const fs::path folder = q.Dummy ? fs::path(ScoringSettings().Import_Directory) : q.ExportFolder;
  const fs::path path = folder / AMFBossLineupName(d.Scoring.Code);
  if (ConfirmOverwriteFile(path, q.Interactive) == 0) return false;
  InterfaceFiles().Current = path;
  ShowInterfaceFileInDetails(path.string());
  const TNightTexts night = NightTexts();
  std::vector<std::string> lines;
  for (int p = 1; p <= d.NumTeams; ++p) LanePosition(q, p, night, lines);
  return WriteLineupFile(path, LineupText(lines) + "\r\n");
}

}  // namespace nrx
