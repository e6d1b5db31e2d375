#include "scoring/qubica_format.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "scoring/import_details.h"
#include "scoring/interface_format.h"
#include "scoring/lane_rotation.h"
#include "scoring/lineup_export.h"
#include "scoring/player_names.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace {

bool FirstNameIs(const TPlayerRec& rec, std::string_view word) {
  return UpperCaseText(rec.Get(player::FirstName)) == word;
}

}  // namespace

std::vector<TPlayerRec> ReadQubicaLine(std::string_view line, int gamesPerNight,
                                       TQubicaLineState& state, bool ignoreIds,
                                       TBadIdRange& badIds) {
  const std::int32_t team = std::clamp(FieldNumber(line, 1, 2), 0, 99);
  if (team != state.Team) {
    state.Team = team;
    state.Position = 0;
  }
  state.Position = std::min(state.Position + 1, 255);

  std::vector<TPlayerRec> games;
  const int count = std::clamp(gamesPerNight, 0, kQubicaMostGames);
  for (int g = 1; g <= count; ++g) {
    const std::size_t at = 3 + kQubicaGameGroup * static_cast<std::size_t>(g - 1);
    if (line.size() < at + 6) break;  // a short line: the games it does not reach
    TPlayerRec& rec = games.emplace_back();
    InitPlayerRecord(rec);
    rec.Set(player::BowlerId, std::clamp(FieldNumber(line, at, 3), 0, 999));
    const std::int32_t score = std::clamp(FieldNumber(line, at + 4, 3), 0, 999);
    rec.Set(player::GameScore, static_cast<std::int16_t>(score));
    rec.Set(player::GameNumber, static_cast<std::uint8_t>(g));
    rec.Set(player::TeamNumber, static_cast<std::int16_t>(team));
    rec.Set(player::Slot, static_cast<std::uint8_t>(state.Position));
    rec.Set(player::RosterStatus, ' ');
    rec.Set(player::GameCode, ' ');
    ParsePersonName(FieldText(line, at + 7, 20), rec);
    const char status = line[at + 2];  // the line reaches the score, so its status too
    if (score > 0) {
      rec.Set(player::GameCode, 'S');
      if (FirstNameIs(rec, "VACANT") || FirstNameIs(rec, "FIRST") || FirstNameIs(rec, "LAST")) {
        rec.Set(player::GameCode, 'V');
        rec.Set(player::FirstName, "VACANT");
        rec.Set(player::LastName, "");
      }
      if (status == 'A' || status == 'B') rec.Set(player::GameCode, 'A');
      if (status == 'V') rec.Set(player::GameCode, 'V');
    }
    NormalizeImportedPlayer(rec, '/', ignoreIds, badIds);
    if (FirstNameIs(rec, "FIRST")) {
      // The lanes' placeholder for a vacancy carries the class's vacancy score.
      const std::size_t c = std::min<std::size_t>(rec.Get(player::SexClass), 4);
      rec.Set(player::FirstName, "VACANT");
      rec.Set(player::LastName, std::to_string(Rules().Get(rules::VacancyScore[c])));
    }
  }
  return games;
}

namespace fs = std::filesystem;
using namespace lineup_option;

namespace {

constexpr std::size_t kQubicaLine = 254;
constexpr std::size_t kMarkRecord = 32;
constexpr std::size_t kNameWidth = 21;
constexpr int kLaneEntries = 10;

// Three digits with leading zeros; a value the field cannot hold goes out blank.
std::string Digits3(std::int32_t value) {
  if (value < 0 || value > 999) return "   ";
  return IntTo3Digits(value);
}

std::string Digits2(std::int32_t value) {
  return IntTo2Digits(((value % 100) + 100) % 100);
}

// Cut or blank-padded to `width`; characters below a blank become blanks.
std::string Pad(std::string text, std::size_t width) {
  text.resize(width, ' ');
  for (char& c : text)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return text;
}

// A bowler's name as the consoles show it: at most 21 characters, "?" for a bowler
// without one, "/K" at the end for bumpers.
std::string ConsoleName(const TPlayerRec& p, bool nicknames) {
  const std::string nickname = TrimBlanks(p.Get(player::Nickname));
  std::string first =
      nicknames && !nickname.empty() ? nickname : TrimBlanks(p.Get(player::FirstName));
  first.resize(std::min<std::size_t>(first.size(), 16));
  std::string name = TrimBlanks(first + " " + TrimBlanks(p.Get(player::LastName)));
  name.resize(std::min<std::size_t>(name.size(), 32));
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (name.empty()) name = "?";
  NRX_GCC12_STRING_COPY_END;
  if (p.Get(player::Bumpers) != 0) {
    name.resize(std::min<std::size_t>(name.size(), kNameWidth - 2));
    name += "/K";
  }
  return Pad(name, kNameWidth);
}

char HandicapKind() {
  const TLeagueRules& r = Rules();
  bool above = r.Get(rules::TeamHdcpNegPercent) != 0 || r.Get(rules::TeamMinAverage) > 0;
  for (std::size_t c = 0; c < 5; ++c) above = above || r.Get(rules::HdcpNegPercent[c]) != 0;
  if (above) return '4';
  switch (r.Get(rules::TeamHdcpMethod)) {
    case 1:
      return '3';
    case 2:
      return '1';
    case 3:
      return '2';
    default:
      return '0';
  }
}

std::string StartTime(TDateTime start) {
  const std::int32_t minutes = TimeToMinutes(start - std::floor(start));
  const int hour = minutes / 60;
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  return Digits2(twelve) + ":" + Digits2(minutes % 60) + (hour < 12 ? "AM" : "PM");
}

std::string Header(const TLineupExport& q, const TLineupShift& shift, const std::string& stem) {
  const TLeagueRules& r = Rules();
  const TRecapData& d = RecapData();
  const TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  TFixedLine h(kQubicaLine);
  if (ini.AllFramesSameLane) h.Put(2, "1");
  const std::string league = TrimBlanks(r.Get(rules::LeagueName));
  if (q.Shift > 0) {
    h.Text(11, 23, "(" + std::to_string(q.Shift) + ") " + league);
    h.Put(34, (std::to_string(q.Shift) + "__").substr(0, 2));
  } else {
    h.Text(11, 23, league);
  }
  h.Num(36, 1, std::min<int>(d.BowlersPerTeam, 6));
  h.Put(37, Digits2(shift.Count));
  h.Num(39, 1, d.GamesPerNight);
  h.Put(40, std::string(1, HandicapKind()));
  const int method = r.Get(rules::TeamHdcpMethod);
  if (method > 1) {
    const std::int32_t perTeam = std::max<int>(1, d.BowlersPerTeam);
    h.Put(41, Digits3(r.Get(rules::TeamHdcpPercent)) + Digits3(r.Get(rules::TeamHdcpPercent)));
    h.Put(47, Digits3(r.Get(rules::TeamHdcpBase) / perTeam));
    h.Put(50, Digits3(r.Get(rules::TeamHdcpMax)));
  } else {
    h.Put(41, Digits3(r.Get(rules::HdcpPercent[1])) + Digits3(r.Get(rules::HdcpPercent[2])));
    h.Put(47, Digits3(r.Get(rules::HdcpBase[1])));
    h.Put(50, Digits3(r.Get(rules::HdcpMax[1])));
  }
  h.Put(53, "L");
  const std::int32_t day = DayNumberOf(shift.Start);
  h.Num(54, 1, (day % 7 + 6) % 7 + 1);  // 1 Sunday to 7 Saturday
  h.Put(55, StartTime(shift.Start));
  std::int32_t decoded = day;
  std::int16_t year = 0, month = 0, dayOfMonth = 0;
  DecodeDateParts(decoded, year, month, dayOfMonth);
  h.Put(62, Digits2(year) + Digits2(month) + Digits2(dayOfMonth));
  h.Put(68, "03" + Digits2(d.WeekNumber) + " 00");
  const std::int32_t kind = q.Options & KindMask;
  h.Put(75, kind == EightPin ? "888888" : kind == NinePin ? "999999" : "000000");
  h.Text(81, 12, stem + ShiftExtension('S', q.Shift));
  h.Put(93, "NNNNNN/K");
  h.YN(101, ini.AllowDeleteNames);
  h.YN(102, ini.AllowModifyHdcp);
  if (method == 3) {
    const std::int32_t base = r.Get(rules::TeamHdcpBase);
    h.Put(103, base >= 0 && base <= 9999 ? IntTo4Digits(base) : "    ");
  }
  return h.Str();
}

std::string LaneLine(const TLineupExport& q, int position) {
  const TRecapData& d = RecapData();
  LoadLaneTeam(position, d.WeekNumber, 1, false);
  const TRecapTeamHeader& team = d.Teams[1];
  std::string line = Pad(TrimBlanks(team.Name), 23) + Digits2(team.Number) + Digits2(team.Lane);
  for (int slot = 1; slot <= 6; ++slot) {
    const TPlayerRec& p = BlockPlayer(1, slot);
    const bool sent = p.Get(player::BowlerId) >= 1 && slot <= d.BowlersPerTeam;
    line += sent ? QubicaBowlerField(p, (q.Options & Nicknames) != 0) : std::string(31, ' ');
  }
  const int secondLane = d.SquadLane[static_cast<std::size_t>(position)];
  const TRotation rotation =
      RotationEntries(d.LaneTable, d.NumTeams, team.Lane, secondLane, d.GamesPerNight, q.Movement);
  line += Digits2(rotation.Every);
  const int entries = std::max<int>(kLaneEntries, d.GamesPerNight);
  for (int e = 0; e < entries; ++e) {
    const std::size_t i = static_cast<std::size_t>(e);
    line += Digits3(i < rotation.Lanes.size() ? rotation.Lanes[i] : d.LaneTable[0]);
  }
  TFixedLine handicap(4);
  handicap.Num(1, 4, team.Handicap);
  return line + "     " + handicap.Str();
}

// Every listed bowler as the consoles pick them: the league's bowlers first, then its
// vacancies and placeholders with their teams.
std::vector<std::string> BowlerFile(bool nicknames) {
  std::vector<std::string> bowlers, placeholders;
  ForEachListedPlayer(nicknames, [&](const TPlayerRec& p) {
    const char status = p.Get(player::RosterStatus);
    if (status == 'Q' || status == 'X') return;
    static constexpr char kSex[5] = {'?', 'M', 'F', 'B', 'G'};
    const std::string sex(1, kSex[std::min<std::size_t>(p.Get(player::SexClass), 4)]);
    const std::string tail =
        sex + Digits3(p.Get(player::Average)) + Digits3(p.Get(player::Handicap));
    const std::string id = Digits3(p.Get(player::BowlerId));
    if (!IsPlaceholderName(p)) {
      bowlers.push_back(id + "99" + ConsoleName(p, nicknames) + tail);
      return;
    }
    const std::int32_t team = p.Get(player::TeamNumber);
    std::string name =
        TrimBlanks(p.Get(player::FirstName)) + " " + TrimBlanks(p.Get(player::LastName));
    placeholders.push_back(id + (team == 0 ? "99" : Digits2(team)) + Pad(name, kNameWidth) + tail);
  });
  bowlers.insert(bowlers.end(), placeholders.begin(), placeholders.end());
  return bowlers;
}

}  // namespace

std::string QubicaBowlerField(const TPlayerRec& p, bool nicknames) {
  const bool vacant = UpperCaseText(TrimBlanks(p.Get(player::FirstName))) == "VACANT";
  return ConsoleName(p, nicknames) + Digits3(p.Get(player::Handicap)) + (vacant ? "V" : " ") +
         Digits3(p.Get(player::Average)) + Digits3(p.Get(player::BowlerId));
}

bool MarkQubicaFileProcessed(std::string& text) {
  if (text.size() < kMarkRecord || text.compare(0, 2, "00") != 0) return false;
  text[6] = 'Y';
  return true;
}

bool WriteQubicaExport(const TLineupExport& q) {
  const std::string stem = InterfaceStem(OpenLeague().LeaguePath.filename().string(), true);
  const fs::path path = q.ExportFolder / (stem + ShiftExtension('r', q.Shift));
  const std::string reply = stem + ShiftExtension('S', q.Shift);
  if (ConfirmOverwriteFile(path, q.Interactive) == 0) return false;
  TInterfaceFiles& files = InterfaceFiles();
  files.Current = path;
  files.ReplyName = (fs::path(ScoringSettings().Import_Directory) / reply).string();
  ShowLineupFiles(files.ReplyName, path);

  const TLineupShift shift = LineupShift(q.Shift);
  std::vector<std::string> lines{Header(q, shift, stem)};
  for (int p = shift.First; p < shift.First + shift.Count; ++p) lines.push_back(LaneLine(q, p));
  if (lines.size() < 2 || !WriteLineupFile(path, LineupText(lines))) return false;

  const fs::path bowlers = q.ExportFolder / (stem + ShiftExtension('B', q.Shift));
  ShowInterfaceFileInDetails(bowlers.string());
  return WriteLineupFile(bowlers, LineupText(BowlerFile((q.Options & Nicknames) != 0)));
}

}  // namespace nrx
