#include "scoring/amf_boss_format.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "scoring/player_names.h"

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
