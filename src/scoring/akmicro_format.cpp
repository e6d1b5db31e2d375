#include "scoring/akmicro_format.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "foundation/dates.h"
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

namespace fs = std::filesystem;
using namespace lineup_option;

namespace {

constexpr std::size_t kMarkRecord = 192;
constexpr std::size_t kLaneListFields = 6;

std::string TwoDigits(int value) {
  const int v = ((value % 100) + 100) % 100;
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

char CharAt(std::string_view line, std::size_t pos) {
  return pos >= 1 && pos <= line.size() ? line[pos - 1] : ' ';
}

struct TNightParts {
  std::int16_t Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0;
};

TNightParts PartsOf(TDateTime value) {
  TNightParts n;
  std::int32_t day = DayNumberOf(value);
  DecodeDateParts(day, n.Year, n.Month, n.Day);
  const std::int32_t minutes = TimeToMinutes(value - std::floor(value));
  n.Hour = minutes / 60;
  n.Minute = minutes % 60;
  return n;
}

std::string Stem() {
  return InterfaceStem(OpenLeague().LeaguePath.filename().string(), true);
}

std::string Header(const TLineupExport& q, const TLineupShift& shift, const std::string& reply) {
  const TRecapData& d = RecapData();
  const TLineupRunOptions& run = LineupRunOptions();
  TFixedLine h(251, '?');
  h.Put(1, q.Dummy ? "11" : " 1");
  h.Put(3, "0001");
  h.Put(7, "leg_ID");
  h.Text(13, 42, Rules().Get(rules::LeagueName));
  h.Text(55, 12, reply);
  h.Num(67, 3, shift.Count);
  h.Num(70, 1, d.BowlersPerTeam);
  h.Num(71, 1, d.GamesPerNight);
  h.Num(72, 2, d.WeekNumber);
  h.Num(74, 2, d.Scoring.NumWeeks);
  const TNightParts night = PartsOf(LineupNight());
  h.Num(76, 2, night.Year);
  h.Num(78, 2, night.Month);
  h.Num(80, 2, night.Day);
  h.Num(82, 2, night.Hour);
  h.Num(84, 2, night.Minute);
  h.Put(86, "Y1Y");
  h.YN(89, (q.Options & AutoStart) != 0);
  h.Put(90, "YYNNN");
  h.Num(95, 2, d.Scoring.OptionByte);
  h.Put(97, std::string(1, run.PracticeUnit));
  h.Put(98, "YY");
  h.Num(100, 2, 0);
  h.Num(102, 2, 0);
  h.Put(104, "Y");
  const std::int32_t kind = q.Options & KindMask;
  h.Fill(105, 114, kind == EightPin ? '8' : kind == NinePin ? '9' : '0');
  h.Fill(115, 124, (q.Options & SplitsAsStrikes) != 0 ? 'Y' : 'N');
  h.Fill(125, 134, ' ');
  if ((q.Options & Strike369) != 0)
    for (std::size_t pos : {127u, 130u, 133u}) h.Put(pos, "X");
  h.Fill(135, 144, '1');
  h.Fill(145, 154, 'N');
  h.YN(155, kind == SpeedBowling);
  h.Put(156, "NY N");
  for (std::size_t pos = 160; pos <= 168; pos += 2) h.Num(pos, 2, 0);
  h.Put(170, "0123456789");
  h.Put(180, "NRXX2004");
  h.Text(188, 50, reply);
  h.Fill(238, 248, ' ');
  return h.Str().substr(0, 248);
}

std::string RulesRecord(bool dummy) {
  std::string line = LineupRulesRecord(dummy);
  line.replace(250, 4, "?000");
  return line;
}

std::string LaneRecord(const TRecapTeamHeader& team, const std::vector<int>& lanes, int game,
                       bool dummy) {
  TFixedLine line(126);
  line.Put(1, dummy ? "14" : " 4");
  line.Text(3, 42, team.Name);
  line.Num(45, 1, RecapData().BowlersPerTeam);
  line.Num(46, 3, team.Number);
  line.Num(49, 6, 0);
  line.Num(55, 4, team.Handicap);
  line.Num(59, 4, team.Average);
  for (std::size_t i = 0; i < kLaneListFields; ++i) {
    const int lane = i < lanes.size() ? lanes[i] : 0;
    line.Num(63 + 3 * i, 3, lane);
    line.Num(87 + 3 * i, 3, lane);
    line.Num(87 + 3 * (i + kLaneListFields), 3, 0);
  }
  line.Num(81, 1, game);
  return line.Str();
}

struct TDummyScore {
  int Game = 0;
  int Score = 0;
  bool Scored = false;
};

// A bowler line (" 5"), or with `dummy` a score line ("15"); `empty` for a slot
// without a bowler.
std::string BowlerLine(const TPlayerRec& p, int position, std::int32_t options, bool empty,
                       const TDummyScore* dummy) {
  const TScoringSettings& s = ScoringSettings();
  TFixedLine line(254);
  line.Put(1, dummy != nullptr ? "15" : " 5");
  const std::int32_t team = empty ? 0 : p.Get(player::TeamNumber);
  line.Num(3, 3, team < 1 ? 0 : team);
  line.Num(6, 2, empty ? 0 : position);
  line.Num(8, 5, empty ? 0 : p.Get(player::BowlerId));
  line.Num(13, 6, 0);
  const std::string nickname = p.Get(player::Nickname);
  const std::string first =
      (options & Nicknames) != 0 && IsNonBlank(nickname) ? nickname : p.Get(player::FirstName);
  const std::string initial = p.Get(player::MiddleInitial);
  const std::string last = p.Get(player::LastName);
  if (!empty) {
    const std::string joined = TrimBlanks(first) + " " + TrimBlanks(last);
    if (s.Last_Length == 0 && s.First_Length == 15) {
      line.Text(19, 16, UpperCleanText(joined));
    } else if (s.Last_Length == 0) {
      const std::size_t width = static_cast<std::size_t>(std::clamp(s.First_Length, 0, 36));
      line.Text(19, width, joined);
    } else {
      line.Text(19, 16, first);
      line.Text(35, 1, initial.size() == 1 ? initial : "");
      line.Text(36, 16, last);
    }
    line.Put(52, std::string(1, line.Str()[18]));
    line.Text(53, 1, initial.size() == 1 ? initial : "");
    line.Text(54, 1, last.substr(0, 1));
  }
  line.Put(55, std::string(1, empty ? '?' : LineupSexLetter(p.Get(player::SexClass))));
  const std::int32_t numbers[] = {p.Get(player::Handicap),      p.Get(player::Average),
                                  p.Get(player::AbsenteeScore), p.Get(player::Pins),
                                  p.Get(player::Games),         p.Get(player::EnteringAverage),
                                  p.Get(player::Absences)};
  const std::size_t at[] = {56, 59, 62, 65, 70, 73, 76};
  const std::size_t width[] = {3, 3, 3, 5, 3, 3, 3};
  for (std::size_t i = 0; i < 7; ++i) line.Num(at[i], width[i], empty ? 0 : numbers[i]);
  for (std::size_t pos = 79; pos <= 94; pos += 3) line.Num(pos, 3, 0);
  const bool scored = dummy != nullptr && dummy->Scored;
  line.Put(98, scored ? "S" : " ");
  line.Num(99, 3, scored ? dummy->Score : 0);
  line.Num(102, 1, scored ? dummy->Game : 0);
  for (std::size_t f = 1; f <= 10; ++f) {
    const std::size_t frame = 103 + 9 * (f - 1);
    line.Put(frame, "aAbBcC");
    line.Num(frame + 6, 3, static_cast<std::int32_t>(f));
  }
  line.Num(193, 2, scored ? 99 : 0);
  line.Put(195, scored ? "9" : "0");
  line.Num(196, 3, p.Get(player::Lane));
  return line.Str();
}

void LanePosition(const TLineupExport& q, int position, std::vector<std::string>& out) {
  const TRecapData& d = RecapData();
  const std::vector<int> lanes = LoadLineupTeam(position, q.Movement);
  const TRecapTeamHeader& team = d.Teams[1];
  const int send = LineupPlayersToSend();
  const int firstGame = q.Dummy ? 1 : 0;
  const int lastGame = q.Dummy ? d.GamesPerNight : 0;
  for (int game = firstGame; game <= lastGame; ++game) {
    out.push_back(LaneRecord(team, lanes, game, q.Dummy));
    for (int slot = 1; slot <= 12; ++slot) {
      TPlayerRec& p = BlockPlayer(1, slot);
      p.Set(player::Lane, static_cast<std::uint8_t>(team.Lane));
      const bool empty = slot > send || p.Get(player::BowlerId) < 1;
      if (!q.Dummy) {
        out.push_back(BowlerLine(p, slot, q.Options, empty, nullptr));
        continue;
      }
      if (empty) continue;
      const TDummyScore score{game, p.Get(player::Average) + slot + game, slot <= d.BowlersPerTeam};
      out.push_back(BowlerLine(p, slot, q.Options, false, &score));
    }
  }
}

std::vector<std::string> DayFile(TDateTime night) {
  const std::int32_t teams = RecapData().NumTeams;
  const std::string now = FormatDateTime("t", Now());
  const TNightParts n = PartsOf(night);
  return {
      FormatDateTime("dddd", night) + "   " + now,
      FormatDateTime("mmm", night) + " " + std::to_string(n.Day) + ", '" + TwoDigits(n.Year),
      TrimBlanks(Rules().Get(rules::LeagueName)),
      now + "   Lanes " + std::to_string(LineupLane(1)) + "-" + std::to_string(LineupLane(teams))};
}

fs::path WithLastLetter(fs::path path, char letter) {
  std::string name = path.filename().string();
  if (!name.empty()) name.back() = letter;
  return path.replace_filename(name);
}

}  // namespace

TScoreTeamLine ReadAKMicroTeamRecord(std::string_view line) {
  TScoreTeamLine t;
  t.Name = FieldText(line, 3, 42);
  t.Number = FieldNumber(line, 46, 3);
  t.SecondNumber = FieldNumber(line, 49, 6);
  t.Handicap = FieldNumber(line, 55, 4);
  t.Average = FieldNumber(line, 59, 4);
  t.FirstLane = FieldNumber(line, 63, 3);
  t.Game = FieldNumber(line, 81, 1);
  t.Extra = FieldNumber(line, 82, 4);
  return t;
}

bool ReadAKMicroLine(std::string_view line, const TScoreLineRules& rules, bool ignoreIds,
                     TBadIdRange& badIds, TPlayerRec& rec) {
  InitPlayerRecord(rec);
  const std::int32_t game = FieldNumber(line, 102, 1);
  if (game == 0) return false;
  auto i16 = [](std::int32_t v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
  auto u8 = [](std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  rec.Set(player::TeamNumber, i16(FieldNumber(line, 3, 3)));
  rec.Set(player::Slot, u8(FieldNumber(line, 6, 2)));
  rec.Set(player::BowlerId, FieldNumber(line, 8, 5));
  rec.Set(player::ScoringNumber, FieldNumber(line, 13, 6));

  const std::string first = FieldText(line, 19, 16);
  const std::string initial = FieldText(line, 35, 1);
  const std::string last = FieldText(line, 36, 16);
  std::string name = first;
  if (!initial.empty()) name += " " + initial;
  name.resize(std::min<std::size_t>(name.size(), 17));
  if (!last.empty()) name += " " + last;
  name.resize(std::min<std::size_t>(name.size(), 33));
  if (rules.JoinedName) {
    ParsePersonName(name, rec);
  } else {
    rec.Set(player::FirstName, first);
    rec.Set(player::MiddleInitial, initial);
    rec.Set(player::LastName, last);
    rec.Set(player::FullName, FormatPlayerName(rec, false, true, false, false, false));
  }
  const char sex = CharAt(line, 55);
  rec.Set(player::SexLetter, sex);
  rec.Set(player::Handicap, std::int16_t{0});
  rec.Set(player::EnteringAverage, i16(FieldNumber(line, 73, 3)));
  rec.Set(player::RosterStatus, CharAt(line, 97));
  rec.Set(player::GameCode, CharAt(line, 98));
  rec.Set(player::GameScore, i16(FieldNumber(line, 99, 3)));
  rec.Set(player::GameNumber, u8(game));
  ReadScoreLineEnd(line, kAKMicroFrameColumns, 193, rules, rec);
  rec.Set(player::Bumpers, std::uint8_t{0});
  NormalizeImportedPlayer(rec, '-', ignoreIds, badIds);
  return true;
}

bool MarkAKMicroFileProcessed(std::string& text, TDateTime now) {
  if (text.size() < kMarkRecord) return false;
  TFixedLine mark(10);
  const TNightParts n = PartsOf(now);
  const int parts[5] = {n.Year - 1980, n.Month, n.Day, n.Hour, n.Minute};
  for (std::size_t i = 0; i < 5; ++i) mark.Num(1 + 2 * i, 2, parts[i]);
  text[93] = 'Y';
  text.replace(159, 10, mark.Str());
  return true;
}

std::string AKMicroLineupName(TDateTime night, int shift, int firstLane) {
  const TNightParts n = PartsOf(night);
  const int hour = n.Hour + (shift > 0 ? 2 * (shift - 1) : 0);
  return TwoDigits(n.Month) + TwoDigits(n.Day) + TwoDigits(hour) + TwoDigits(n.Minute) + "." +
         TwoDigits(firstLane) + "R";
}

bool WriteAKMicroExport(const TLineupExport& q) {
  const TScoringSettings& s = ScoringSettings();
  const TDateTime night = LineupNight();
  const std::string stem = Stem();
  const std::string reply = stem + ShiftExtension('s', q.Shift);
  // The made-up scores go where the import looks for this shift's scores.
  const fs::path path = q.Dummy
                            ? fs::path(s.Import_Directory) / (stem + ShiftExtension('S', q.Shift))
                            : q.ExportFolder / AKMicroLineupName(night, q.Shift, LineupLane(1));
  if (ConfirmOverwriteFile(path, q.Interactive) == 0) return false;
  TInterfaceFiles& files = InterfaceFiles();
  files.Current = path;
  files.ReplyName = (q.ExportFolder / reply).string();
  ShowLineupFiles(files.ReplyName, path);

  const TLineupShift shift = LineupShift(q.Shift);
  std::vector<std::string> lines{Header(q, shift, reply), RulesRecord(q.Dummy)};
  if (!q.Dummy)
    for (std::string& line : LineupLaneAssignments(q, shift)) lines.push_back(std::move(line));
  for (int p = shift.First; p < shift.First + shift.Count; ++p) LanePosition(q, p, lines);
  if (!WriteLineupFile(path, LineupText(lines) + "99\r\n\r\n")) return false;
  if (q.Dummy) return true;

  const fs::path day = WithLastLetter(path, 'D');
  ShowInterfaceFileInDetails(day.string());
  if (!WriteLineupFile(day, LineupText(DayFile(night)))) return false;

  const fs::path bowlers = WithLastLetter(path, 'B');
  ShowInterfaceFileInDetails(bowlers.string());
  std::vector<std::string> listed;
  ForEachListedPlayer((q.Options & Nicknames) != 0, [&](const TPlayerRec& p) {
    if (!LeftOutOfBowlerFile(p)) listed.push_back(BowlerLine(p, 0, q.Options, false, nullptr));
  });
  return WriteLineupFile(bowlers, LineupText(listed) + "99\r\n\r\n");
}

}  // namespace nrx
