#include "scoring/lineup_export.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/file_names.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "league/files/league_settings.h"
#include "league/files/week_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/listed_bowlers.h"
#include "scoring/akmicro_format.h"
#include "scoring/amf_boss_format.h"
#include "scoring/import_details.h"
#include "scoring/interface_format.h"
#include "scoring/player_names.h"
#include "scoring/qubica_format.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace fs = std::filesystem;
using namespace lineup_option;

TLineupRunOptions& LineupRunOptions() {
  static TLineupRunOptions options;
  return options;
}

TInterfaceFiles& InterfaceFiles() {
  static TInterfaceFiles files;
  return files;
}

namespace {

constexpr const char* kDivider = "------------------------------";

}  // namespace

TLineupShift LineupShift(int shift) {
  const TLeagueRules& r = Rules();
  const TRecapData& d = RecapData();
  const std::size_t entry = static_cast<std::size_t>(std::clamp(shift, 1, 11) - 1);
  TLineupShift s;
  s.First = std::max<int>(1, r.Get(squad::Number(entry)));
  s.Count = r.Get(squad::LanesUsed(entry));
  const bool single = r.Get(rules::NumSquads) <= 1 || s.Count == 0;
  if (single) {
    s.First = 1;
    s.Count = d.NumTeams;
  }
  const int lanes = Program().CenterLanes;
  if (lanes > 0) s.Count = std::min(s.Count, lanes);
  s.Count = std::clamp(s.Count, 0, 201 - s.First);
  // A league of one shift starts at its own start time.
  const double time = single ? r.Get(rules::BowlingTime) : r.Get(squad::StartTime(entry));
  const double start = std::isfinite(time) && time > 0 ? time - std::floor(time) : 0.0;
  s.Start = std::floor(d.WeekStart) + start;
  return s;
}

TDateTime LineupNight() {
  const double time = Rules().Get(rules::BowlingTime);
  const double start = std::isfinite(time) && time > 0 ? time - std::floor(time) : 0.0;
  return std::floor(RecapData().WeekStart) + start;
}

int LineupLane(int position) {
  const int lane = RecapData().LaneTable[static_cast<std::size_t>(std::clamp(position, 0, 200))];
  const int center = Program().CenterLanes;
  return center > 0 ? std::min(lane, center) : lane;
}

namespace {

int InterfaceVersion() {
  return StrToLongInt(TrimBlanks(ScoringSettings().Scoring_Version));
}

// The one-character fields of the league's choices.
char Digit(int value) {
  return std::to_string(value)[0];
}

std::string Header(const TLineupExport& q, const TLineupShift& shift, const std::string& reply) {
  const TRecapData& d = RecapData();
  const TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  const TLineupRunOptions& run = LineupRunOptions();
  const int version = InterfaceVersion();
  TFixedLine h(201, '?');
  h.Put(1, q.Dummy ? "11" : " 1");
  h.Text(3, 4, ScoringSettings().Scoring_Version);
  h.Put(7, "L");
  h.Put(8, "NRXX2004");
  h.Text(16, 8, OpenLeague().LeaguePath.filename().string());
  h.Text(24, 42, Rules().Get(rules::LeagueName));
  h.Text(66, 24, reply);
  h.Put(90, "N");
  for (std::size_t pos = 91; pos <= 99; pos += 2) h.Num(pos, 2, 0);
  h.Num(101, 3, LineupLane(shift.First));
  h.Num(104, 3, LineupLane(shift.First + shift.Count - 1));
  h.Num(107, 3, shift.Count);
  h.Num(110, 1, d.BowlersPerTeam);
  h.Num(111, 2, d.GamesPerNight);
  h.Num(113, 4, d.WeekNumber);
  h.Num(117, 4, d.Scoring.NumWeeks);
  std::int32_t day = static_cast<std::int32_t>(std::floor(shift.Start));
  std::int16_t year = 0, month = 0, dayOfMonth = 0;
  DecodeDateParts(day, year, month, dayOfMonth);
  const std::int32_t minutes = TimeToMinutes(shift.Start - std::floor(shift.Start));
  h.Num(121, 4, year);
  h.Num(125, 2, month);
  h.Num(127, 2, dayOfMonth);
  for (std::size_t pos : {129u, 133u}) {
    h.Num(pos, 2, minutes / 60);
    h.Num(pos + 2, 2, minutes % 60);
  }
  h.Num(137, 2, d.Scoring.OptionByte);
  h.Put(139, std::string(1, run.PracticeUnit));
  h.YN(140, ini.PracticeBefore);
  h.YN(141, (q.Options & AutoStart) != 0);
  h.YN(142, !ini.StopAfterEachGame);
  h.YN(143, run.LeagueModeAfterPractice);
  h.YN(144, run.PinsettersOff != 0);
  h.YN(145, ini.AutoPrintScoresheets);
  h.Put(146, "N");
  h.Num(147, 2, 0);
  h.YN(149, (q.Options & FoulLights) != 0);
  h.YN(150, run.ShowPracticeTime);
  h.Put(151, "00");
  h.YN(153, ini.EnableKeyboard);
  h.Put(154, "Y");
  h.YN(155, ini.GameSwitch);
  h.Put(156, std::string(1, Digit(ini.FramesEachTimeUp)));
  h.YN(157, !ini.AllFramesSameLane);
  h.Put(158, "Y5Y");
  const std::int32_t kind = q.Options & KindMask;
  h.Put(161, kind == EightPin ? "8" : kind == NinePin ? "9" : "0");
  h.YN(162, (q.Options & SplitsAsStrikes) != 0);
  h.Put(163, (q.Options & Strike369) != 0 ? "--X--X--X-" : "----------");
  h.YN(173, kind == SpeedBowling);
  h.Put(174, "N");
  for (std::size_t pos = 175; pos <= 190; pos += 3) h.Num(pos, 3, 0);
  if (version < 4) {
    h.Put(193, "N");
    return h.Str().substr(0, 193);
  }
  h.Put(193, "1");
  h.Put(194, TypeToField2(run.PinsettersOff));
  h.Put(196, TypeToField2(run.MonitorsOff));
  h.YN(198, run.ShadowPractice);
  h.YN(199, ini.OnAfterPractice);
  h.YN(200, ini.OnWhenMoving);
  return h.Str().substr(0, 200);
}

}  // namespace

std::string LineupRulesRecord(bool dummy) {
  const TLeagueRules& r = Rules();
  const TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  TFixedLine line(254);
  line.Put(1, dummy ? "12" : " 2");
  line.Put(3, "N");
  for (std::size_t c = 0; c < 5; ++c) {
    const std::int32_t values[10] = {r.Get(rules::HdcpPercent[c]),
                                     r.Get(rules::HdcpBase[c]),
                                     r.Get(rules::HdcpNegPercent[c]),
                                     r.Get(rules::HdcpMax[c]),
                                     9999,
                                     r.Get(rules::VacancyScore[c]),
                                     r.Get(rules::DummyScore[c]),
                                     r.Get(rules::AbsenteePercent[c]),
                                     r.Get(rules::AbsenteePins[c]),
                                     0};
    for (std::size_t j = 0; j < 10; ++j) line.Num(4 + 20 * j + 4 * c, 4, values[j]);
  }
  line.Num(204, 2, r.Get(rules::BookGames));
  line.Num(206, 1, r.Get(rules::BookWeeks));
  line.YN(207, r.Get(rules::AverageDropLimitOn) != 0);
  line.YN(208, r.Get(rules::BookMethod) != 0);
  line.Num(209, 3, r.Get(rules::FirstAverageGames));
  line.YN(212, r.Get(rules::AbsenteeReductionOn) != 0);
  line.Num(213, 2, r.Get(rules::AbsenteeStepPins));
  line.Num(215, 2, r.Get(rules::AbsenteeStepAfter));
  line.YN(217, r.Get(rules::AbsenteeStepMode) == 0);
  line.YN(218, r.Get(rules::FirstAverageMode) == 1);
  const std::int16_t drop = r.Get(rules::AverageDropLimitPins);
  const std::int16_t minimum = r.Get(rules::MinimumAverage);
  line.YN(219, drop != 0 || minimum > 0);
  line.Num(220, 3, drop);
  line.Num(223, 3, minimum);
  const std::uint8_t method = r.Get(rules::TeamHdcpMethod);
  line.Put(226, method == 1 ? "B" : method == 2 ? "C" : method == 3 ? "D" : "A");
  line.Num(227, 3, r.Get(rules::TeamHdcpPercent));
  line.Num(230, 4, r.Get(rules::TeamHdcpBase));
  line.Num(234, 3, r.Get(rules::TeamHdcpNegPercent));
  line.Num(237, 4, r.Get(rules::TeamHdcpMax));
  line.Num(241, 4, r.Get(rules::TeamMinAverage));
  line.Num(245, 3, r.Get(rules::TeamHdcpBonusPercent));
  line.Num(248, 3, r.Get(rules::TeamHdcpAboveBasePercent));
  line.Num(251, 1, ini.LaneGraphics);
  line.Num(252, 1, ini.AnimationSexes);
  line.Num(253, 1, ini.AnimationAges);
  line.Num(254, 1, ini.AnimationMood);
  return line.Str();
}

namespace {

std::string ReleaseDate() {
  const double stamp = GetFileDateTime(Program().ProgramFileStem);
  return stamp > 0 ? FormatShortDate(static_cast<std::int32_t>(stamp)) : "";
}

std::vector<std::string> InformationRecords() {
  const TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  std::vector<std::string> lines;
  lines.push_back(" 6" + Program().ProgramFileStem.string() +
                  " file=" + OpenLeague().LeaguePath.parent_path().string() +
                  " week=" + std::to_string(RecapData().WeekNumber));
  lines.push_back(" 7 " + std::string(InterfaceBanner()));
  lines.push_back(" 8 NRX-2004 Version " + ProgramVersionText() +
                  "  Release Date: " + ReleaseDate());
  if (IsNonBlank(ini.FrontDeskMessage)) lines.push_back("21 " + ini.FrontDeskMessage);
  if (IsNonBlank(ini.BowlerMessage)) {
    std::string shows = "22 Y000";
    for (bool on : {ini.BlrMsgPractice, ini.BlrMsgEndNight, ini.BlrMsgGame1, ini.BlrMsgEndGame})
      shows += on ? 'Y' : 'N';
    lines.push_back(shows + '\t' + ini.BowlerMessage);
  }
  return lines;
}

std::string Three(int value) {
  TFixedLine f(3);
  f.Num(1, 3, value);
  return f.Str();
}

}  // namespace

std::vector<std::string> LineupLaneAssignments(const TLineupExport& q, const TLineupShift& shift) {
  const TRecapData& d = RecapData();
  std::vector<std::string> lines;
  std::string lanes = " 3 0";
  std::vector<int> teams;
  for (int p = shift.First; p < shift.First + shift.Count; ++p) {
    lanes += Three(LineupLane(p));
    teams.push_back(d.PositionTeam[static_cast<std::size_t>(p)]);
  }
  lines.push_back(lanes);
  for (int g = 1; g <= d.GamesPerNight; ++g) {
    LegacyMovement(teams, g, q.Movement);
    TFixedLine game(2);
    game.Num(1, 2, g);
    std::string line = " 3" + game.Str();
    for (int t : teams) line += Three(t);
    lines.push_back(line);
  }
  return lines;
}

namespace {

std::string TeamRecord(const TRecapTeamHeader& team, const std::vector<int>& lanes, int game,
                       bool dummy, int side) {
  TFixedLine line(223);
  line.Put(1, dummy ? "14" : " 4");
  line.Text(3, 42, team.Name);
  line.Num(45, 1, RecapData().BowlersPerTeam);
  line.Num(46, 8, team.Number);
  line.Num(54, 8, team.Number);
  line.Num(62, 4, team.Handicap);
  line.Num(66, 4, team.Average);
  line.Num(70, 2, 1);
  for (std::size_t i = 0; i < lanes.size() && i < 15; ++i) line.Num(72 + 3 * i, 3, lanes[i]);
  line.Num(117, 2, game);
  line.Num(119, 4, 0);
  for (std::size_t s = 1; s <= 12; ++s)
    line.Num(124 + 8 * (s - 1), 8, BlockPlayer(side, static_cast<int>(s)).Get(player::BowlerId));
  return line.Str();
}

}  // namespace

char LineupSexLetter(std::uint8_t sexClass) {
  static constexpr char kLetters[5] = {'?', 'M', 'W', 'B', 'G'};
  return sexClass <= 4 ? kLetters[sexClass] : '?';
}

namespace {

char Initial(const std::string& text) {
  return !text.empty() && static_cast<unsigned char>(text[0]) >= ' ' ? text[0] : ' ';
}

struct TDummyGame {
  int Game = 0;
  int Score = 0;
};

// A bowler line (05), or with `dummy` a score line (15) of that game.
std::string BowlerRecord(const TPlayerRec& p, int position, std::int32_t options,
                         const TDummyGame* dummy, bool empty) {
  const TScoringSettings& s = ScoringSettings();
  TFixedLine line(254);
  line.Put(1, dummy != nullptr ? "15" : " 5");
  const std::int32_t team = empty ? 0 : p.Get(player::TeamNumber);
  line.Num(3, 8, team < 1 ? 0 : team);
  line.Num(11, 2, empty ? 0 : position);
  line.Num(13, 8, empty ? 0 : p.Get(player::BowlerId));
  line.Num(21, 8, 0);
  const bool nick = (options & Nicknames) != 0;
  const bool middle = (options & MiddleInitial) != 0;
  const std::string first = empty ? "" : p.Get(player::FirstName);
  const std::string last = empty ? "" : p.Get(player::LastName);
  const std::string initial = empty ? "" : p.Get(player::MiddleInitial);
  if (empty) {
    line.Text(29, 33, "");
  } else if (s.Last_Length == 0) {
    std::string name = FormatPlayerName(p, false, middle, nick, false, false);
    name.resize(std::min<std::size_t>(name.size(), 33));
    line.Text(29, 33, "");
    TFixedLine whole(33);
    whole.Put(1, name);
    std::string cut = whole.Str().substr(0, std::clamp(s.First_Length, 0, 33));
    for (char& c : cut)
      if (static_cast<unsigned char>(c) < ' ') c = ' ';
    line.Put(29, cut);
  } else {
    const std::string nickname = p.Get(player::Nickname);
    line.Text(29, 16, nick && IsNonBlank(nickname) ? nickname : first);
    line.Text(45, 1, middle ? initial : "");
    line.Text(46, 16, last);
  }
  line.Put(62, std::string(1, Initial(first)));
  line.Put(63, std::string(1, initial.size() == 1 ? Initial(initial) : ' '));
  line.Put(64, std::string(1, Initial(last)));
  line.Put(65, std::string(1, empty ? '?' : LineupSexLetter(p.Get(player::SexClass))));
  line.Num(66, 4, empty ? 0 : p.Get(player::Handicap));
  line.Num(70, 4, empty ? 0 : p.Get(player::Average));
  line.Num(74, 4, empty ? 0 : p.Get(player::AbsenteeScore));
  line.Num(78, 8, empty ? 0 : p.Get(player::Pins));
  line.Num(86, 4, empty ? 0 : p.Get(player::Games));
  line.Num(90, 4, empty ? 0 : p.Get(player::EnteringAverage));
  line.Num(94, 3, empty ? 0 : p.Get(player::Absences));
  for (std::size_t pos = 97; pos <= 117; pos += 4) line.Num(pos, 4, 0);
  const bool vacancy = UpperCaseText(TrimBlanks(first)) == "VACANT" && !IsNonBlank(last);
  line.Put(121, vacancy ? "V" : " ");
  line.Put(122, dummy != nullptr ? "S" : " ");
  line.Num(123, 4, dummy != nullptr ? dummy->Score : 0);
  line.Num(127, 2, dummy != nullptr ? dummy->Game : 0);
  for (std::size_t f = 1; f <= 10; ++f) {
    const std::size_t at = 129 + 10 * (f - 1);
    if (dummy != nullptr) {
      // Balls of f, 10 - f and 10 pins, each marked thrown.
      const int pins[3] = {static_cast<int>(f), 10 - static_cast<int>(f), 10};
      std::string balls;
      for (int n : pins) {
        balls += static_cast<char>(0x80 | n);
        balls += static_cast<char>(0x80);
      }
      line.Put(at, balls);
    } else {
      line.Put(at, "aAbBcC");
    }
    line.Num(at + 6, 4, static_cast<std::int32_t>(f));
  }
  line.Num(229, 2, dummy != nullptr ? 99 : 0);
  line.Put(231, dummy != nullptr ? "9" : "0");
  if (empty)
    line.Put(232, "   ");
  else
    line.Num(232, 3, p.Get(player::Lane));
  line.Put(235, p.Get(player::Bumpers) != 0 && !empty ? "B" : " ");
  return line.Str();
}

// The bowler lines of work team 1 as the line-up or the dummy scores send them.
void LanePosition(const TLineupExport& q, int position, std::vector<std::string>& out) {
  const TRecapData& d = RecapData();
  const TScoringSettings& s = ScoringSettings();
  const std::vector<int> lanes = LoadLineupTeam(position, q.Movement);
  const TRecapTeamHeader& team = d.Teams[1];
  const int send = LineupPlayersToSend();
  const int firstGame = q.Dummy ? 1 : 0;
  const int lastGame = q.Dummy ? d.GamesPerNight : 0;
  for (int game = firstGame; game <= lastGame; ++game) {
    out.push_back(TeamRecord(team, lanes, game, q.Dummy, 1));
    for (int slot = 1; slot <= 12; ++slot) {
      TPlayerRec& p = BlockPlayer(1, slot);
      const bool within = slot <= send;
      if (!within && s.MultipleTeams) break;
      if (within) p.Set(player::Lane, static_cast<std::uint8_t>(team.Lane));
      if (!q.Dummy) {
        out.push_back(BowlerRecord(p, slot, q.Options, nullptr, !within));
        continue;
      }
      if (!within || p.Get(player::BowlerId) < 1) continue;
      std::uniform_int_distribution<int> spread(0, 9);
      const TDummyGame g{
          game, p.Get(player::Average) + slot + game + spread(LineupRunOptions().Random) - 5};
      out.push_back(BowlerRecord(p, slot, q.Options, &g, false));
    }
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  return LineupText(lines) + "99\r\n\r\n";
}

fs::path FolderFile(const fs::path& folder, const std::string& name) {
  return folder / name;
}

bool WriteBowlerFile(const TLineupExport& q, const std::string& stem) {
  const fs::path path = FolderFile(q.ExportFolder, stem + ShiftExtension('b', q.Shift));
  ShowInterfaceFileInDetails(path.string());
  std::vector<std::string> lines;
  ForEachListedPlayer((q.Options & Nicknames) != 0, [&](const TPlayerRec& p) {
    if (!LeftOutOfBowlerFile(p)) lines.push_back(BowlerRecord(p, 0, q.Options, nullptr, false));
  });
  return WriteLineupFile(path, Joined(lines));
}

bool Export(const TLineupExport& q) {
  const TScoringSettings& s = ScoringSettings();
  const std::string stem =
      InterfaceStem(OpenLeague().LeaguePath.filename().string(), s.Limit_8_char);
  const fs::path folder = q.Dummy ? fs::path(s.Import_Directory) : q.ExportFolder;
  const fs::path path = FolderFile(folder, stem + ShiftExtension(q.Dummy ? 'S' : 'r', q.Shift));
  const std::string reply = stem + ShiftExtension('s', q.Shift);
  if (ConfirmOverwriteFile(path, q.Interactive) == 0) return false;
  TInterfaceFiles& files = InterfaceFiles();
  files.Current = path;
  files.ReplyName = (q.ExportFolder / reply).string();
  ShowLineupFiles(files.ReplyName, path);

  const TLineupShift shift = LineupShift(q.Shift);
  std::vector<std::string> lines{Header(q, shift, reply), LineupRulesRecord(q.Dummy)};
  if (InterfaceVersion() >= 4) {
    for (std::string& line : InformationRecords()) lines.push_back(std::move(line));
  } else if (!q.Dummy) {
    for (std::string& line : LineupLaneAssignments(q, shift)) lines.push_back(std::move(line));
  }
  for (int p = shift.First; p < shift.First + shift.Count; ++p) LanePosition(q, p, lines);
  if (!WriteLineupFile(path, Joined(lines))) return false;
  return q.Dummy || WriteBowlerFile(q, stem);
}

}  // namespace

std::vector<int> LoadLineupTeam(int position, const TLaneMovement& movement) {
  const TRecapData& d = RecapData();
  LoadLaneTeam(position, d.WeekNumber, 1, false);
  const int secondLane = d.SquadLane[static_cast<std::size_t>(std::clamp(position, 0, 200))];
  return RotationLanes(d.LaneTable, d.NumTeams, d.Teams[1].Lane, secondLane, d.GamesPerNight,
                       movement);
}

int LineupPlayersToSend() {
  const TScoringSettings& s = ScoringSettings();
  const int perTeam = RecapData().BowlersPerTeam;
  if (s.MultipleTeams) return perTeam;
  if (s.Extra_Players) return s.Max_Players;
  return std::min<int>(s.Max_Players, perTeam);
}

void ForEachListedPlayer(bool nicknames, const std::function<void(const TPlayerRec&)>& visit) {
  int index = 0;
  TPlayerRec p;
  for (std::int32_t id = FirstListedBowler(index); id >= 1 && id <= 29999;
       id = NextListedBowler(index)) {
    FillPlayerFromBowlerId(static_cast<std::int16_t>(id), p, nicknames);
    visit(p);
  }
}

bool IsPlaceholderName(const TPlayerRec& p) {
  const std::string first = UpperCaseText(TrimBlanks(p.Get(player::FirstName)));
  return first == "VACANT" || first == "BOWLER";
}

bool LeftOutOfBowlerFile(const TPlayerRec& p) {
  const char status = p.Get(player::RosterStatus);
  if (IsPlaceholderName(p) || status == 'Q' || status == 'X') return true;
  return !IsNonBlank(p.Get(player::FirstName)) && !IsNonBlank(p.Get(player::LastName));
}

std::string LineupText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool WriteLineupFile(const fs::path& path, const std::string& bytes) {
  TRecordFile file;
  RecFileInit(file, 1, path);
  return ReplaceRecordFile(file, bytes.data(), static_cast<std::int32_t>(bytes.size())) == 0;
}

void ShowLineupFiles(const std::string& reply, const fs::path& path) {
  ShowInterfaceFileInDetails(kDivider);
  ShowInterfaceFileInDetails(reply);
  ShowInterfaceFileInDetails(path.string());
}

bool WriteGenericExport(const TLineupExport& request) {
  return Export(request);
}

bool WriteLineupExport(const TLineupExport& request) {
  switch (Program().LeagueDefaults.ScoringSystem) {
    case kQubicaScoring:
      return WriteQubicaExport(request);
    case kAKMicroScoring:
      return WriteAKMicroExport(request);
    case kAMFBossScoring:
      return WriteAMFBossExport(request);
    default:
      return WriteGenericExport(request);
  }
}

}  // namespace nrx
