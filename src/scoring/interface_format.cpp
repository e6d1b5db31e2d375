#include "scoring/interface_format.h"

#include <algorithm>

#include "foundation/text_numbers.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace {

constexpr std::string_view kBanner =
    "NRX-2004 Scoring Interface   v4.06   01/27/2004    Import/Export File format. "
    "Columns are fixed; keep them.";
static_assert(kBanner.size() == 107, "the scoring system reads a banner of 107 characters");

std::string_view Columns(std::string_view line, std::size_t pos, std::size_t width) {
  if (pos < 1 || pos > line.size()) return {};
  return line.substr(pos - 1, width);
}

// The pins of a ball word that are down (their bit clear).
int PinsDown(std::int32_t word) {
  int down = 0;
  for (int pin = 0; pin < 10; ++pin) down += (word >> pin) & 1 ? 0 : 1;
  return down;
}

// The pins beyond the previous ball's, 0 when that makes no sense.
std::uint8_t Beyond(int down, int before) {
  const int n = down - before;
  return static_cast<std::uint8_t>(n < 0 || n > 10 ? 0 : n);
}

}  // namespace

std::string_view InterfaceBanner() {
  return kBanner;
}

TFixedLine::TFixedLine(std::size_t width, char fill) : line_(width, fill) {}

void TFixedLine::Fill(std::size_t from, std::size_t to, char c) {
  for (std::size_t p = from; p <= to && p >= 1 && p <= line_.size(); ++p) line_[p - 1] = c;
}

void TFixedLine::Text(std::size_t pos, std::size_t width, std::string_view text) {
  std::string t = TrimBlanks(text);
  for (char& c : t)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  t.resize(width, ' ');
  Put(pos, t);
}

void TFixedLine::Num(std::size_t pos, std::size_t width, std::int32_t value) {
  if (width == 0) return;
  std::string t = std::to_string(width == 2 ? value % 100 : value);
  if (t.size() < width) t.insert(0, width - t.size(), ' ');
  t.resize(width);
  Put(pos, t);
}

void TFixedLine::YN(std::size_t pos, bool yes) {
  Put(pos, yes ? "Y" : "N");
}

void TFixedLine::Put(std::size_t pos, std::string_view raw) {
  if (pos < 1 || pos > line_.size()) return;
  const std::size_t n = std::min(raw.size(), line_.size() - (pos - 1));
  line_.replace(pos - 1, n, raw.substr(0, n));
}

std::int32_t FieldNumber(std::string_view line, std::size_t pos, std::size_t width) {
  return StrToLongInt(Columns(line, pos, width));
}

std::string FieldText(std::string_view line, std::size_t pos, std::size_t width) {
  std::string_view t = Columns(line, pos, width);
  t = t.substr(0, t.find('\0'));
  return TrimBlanks(t);
}

std::string InterfaceStem(std::string_view leagueFile, bool limit8) {
  return std::string(leagueFile.substr(0, limit8 ? 8 : 20));
}

std::string ShiftExtension(char kind, int shift) {
  const int two = ((shift % 100) + 100) % 100;
  std::string ext = ".";
  ext += kind;
  ext += static_cast<char>('0' + two / 10);
  ext += static_cast<char>('0' + two % 10);
  return ext;
}

namespace {

// A ball character as the format means it: "-" stands for 0.
std::uint8_t BallByte(char c) {
  return static_cast<std::uint8_t>(c == '-' ? 0 : c);
}

}  // namespace

std::int32_t BallWord(char low, char high) {
  const std::uint8_t l = BallByte(low), h = BallByte(high);
  if ((h & 0x80) == 0) return 0;
  return (l & 127) + 128 * (h & 7) + 256 * (h & 248);
}

TScoreTeamLine ReadTeamRecord(std::string_view line) {
  TScoreTeamLine t;
  t.Name = FieldText(line, 3, 42);
  t.Number = FieldNumber(line, 46, 8);
  t.SecondNumber = FieldNumber(line, 54, 8);
  t.Handicap = FieldNumber(line, 62, 4);
  t.Average = FieldNumber(line, 66, 4);
  t.FirstLane = FieldNumber(line, 72, 3);
  t.Game = FieldNumber(line, 117, 2);
  t.Extra = FieldNumber(line, 119, 4);
  return t;
}

void ReadScoreFrames(std::string_view line, const TFrameColumns& columns, char scoreSheet,
                     TPlayerRec& rec) {
  for (std::size_t f = 1; f <= 10; ++f) {
    const std::size_t at = columns.First + columns.Stride * (f - 1);
    const std::string_view balls = Columns(line, at, 6);
    int down[3] = {0, 0, 0};
    for (std::size_t b = 0; b < 3; ++b) {
      const char lo = balls.size() > 2 * b ? balls[2 * b] : '-';
      const char hi = balls.size() > 2 * b + 1 ? balls[2 * b + 1] : '-';
      const std::int32_t word = BallWord(lo, hi);
      rec.Set(player::FrameBall(f)[b], word);
      std::uint8_t count = 0;
      down[b] = word != 0 ? PinsDown(word) : 0;
      const bool counted = scoreSheet == 'Y' || (columns.CountFlag && (BallByte(hi) & 0x20) != 0);
      if (word != 0 && counted) {
        count = static_cast<std::uint8_t>(BallByte(lo) & 15);
      } else if (word != 0) {
        // Pins left standing: a ball counts what it took beyond the ball before it.
        if (b == 0)
          count = static_cast<std::uint8_t>(down[0]);
        else if (b == 1)
          count = down[0] == 10 ? 0 : Beyond(down[1], down[0]);
        else if (down[0] == 10)
          count = down[1] == 10 ? 0 : Beyond(down[2], down[1]);
        else
          count = static_cast<std::uint8_t>(down[2]);
      }
      rec.Set(player::FrameCount(f)[b], count);
    }
    const std::int32_t score = FieldNumber(line, at + 6, columns.ScoreWidth);
    rec.Set(player::FrameScore(f), static_cast<std::int16_t>(std::clamp(score, -32768, 32767)));
  }
}

bool ReadScoreLine(std::string_view line, const TScoreLineRules& rules, TPlayerRec& rec) {
  InitPlayerRecord(rec);
  const std::int32_t game = FieldNumber(line, 127, 2);
  if (game == 0) return false;
  auto i16 = [](std::int32_t v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
  auto u8 = [](std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  rec.Set(player::TeamNumber, i16(FieldNumber(line, 3, 8)));
  rec.Set(player::Slot, u8(FieldNumber(line, 11, 2)));
  rec.Set(player::BowlerId, FieldNumber(line, 13, 8));
  rec.Set(player::ScoringNumber, FieldNumber(line, 21, 8));
  rec.Set(player::FirstName, FieldText(line, 29, 16));
  rec.Set(player::MiddleInitial, FieldText(line, 45, 1));
  rec.Set(player::LastName, FieldText(line, 46, 16));
  const std::string_view sex = Columns(line, 65, 1);
  rec.Set(player::SexLetter, sex.empty() ? ' ' : sex[0] == 'F' ? 'W' : sex[0]);
  rec.Set(player::Handicap, i16(FieldNumber(line, 66, 4)));
  rec.Set(player::EnteringAverage, i16(FieldNumber(line, 90, 4)));
  const std::string_view status = Columns(line, 121, 1);
  rec.Set(player::RosterStatus, status.empty() ? ' ' : status[0]);
  const std::string_view code = Columns(line, 122, 1);
  rec.Set(player::GameCode, code.empty() ? ' ' : code[0]);
  rec.Set(player::GameScore, i16(FieldNumber(line, 123, 4)));
  rec.Set(player::GameNumber, u8(game));
  ReadScoreLineEnd(line, kOwnFrameColumns, 229, rules, rec);
  const std::string_view bumpers = Columns(line, 235, 1);
  rec.Set(player::Bumpers, std::uint8_t{bumpers == "B" || bumpers == "b"});
  return true;
}

void ReadScoreLineEnd(std::string_view line, const TFrameColumns& frames, std::size_t progress,
                      const TScoreLineRules& rules, TPlayerRec& rec) {
  auto u8 = [](std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  const bool sheet = rules.ScoreSheet == 'Y' || rules.ScoreSheet == 'P';
  if (sheet) ReadScoreFrames(line, frames, rules.ScoreSheet, rec);
  const std::int32_t frame = FieldNumber(line, progress, 2);
  const std::int32_t ball = FieldNumber(line, progress + 2, 1);
  rec.Set(player::SheetNumber1, u8(frame));
  rec.Set(player::SheetNumber2, u8(ball));
  std::int32_t lane = FieldNumber(line, progress + 3, 3);
  // A line without a lane bowls where its team does this week.
  if (lane == 0 && rec.Get(player::TeamNumber) > 0) lane = LaneOfTeam(rec.Get(player::TeamNumber));
  rec.Set(player::Lane, u8(lane));
  if (sheet && frame <= 10 && ball <= 3) {
    rec.Set(player::GameScore, std::int16_t{0});
    rec.Set(player::GameCode, ' ');
  }
  if (rec.Get(player::GameScore) == 0 && rules.IgnoreZero) rec.Set(player::GameCode, ' ');
}

}  // namespace nrx
