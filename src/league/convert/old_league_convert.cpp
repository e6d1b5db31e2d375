#include "league/convert/old_league_convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/damaged_file.h"
#include "foundation/dates.h"
#include "foundation/file_groups.h"
#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/files/prebowl_file.h"
#include "league/files/team_file.h"
#include "league/files/week_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_derived.h"
#include "league/records/week_archive_record.h"
#include "league/records/week_record.h"
#include "league/rosters/award_work_table.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {
namespace fs = std::filesystem;

namespace {

constexpr char kNameSuffix[] = "-nrx2004";
constexpr int kWeeksInTable = 100;
// Days from 1 January of year 1 to 30 December 1899 (the old rules date).
constexpr double kOldRulesDateShift = 693594.0;
// The old bowler birthdays count 109571 days later than ours.
constexpr std::int32_t kOldBirthdayShift = 109571;

// One run of the old rules record and where it goes; a text keeps its length byte
// within `cap` (0: copied byte for byte).
struct TRulesRun {
  std::size_t from, to, len, cap;
};

// The old rules record field by field, in the order of the old layout. The runs at
// 1248, 1288 and 1290 (the high-game and the two place-point values) sit in the gaps
// of the runs around them and are kept as well.
constexpr TRulesRun kRulesRuns[] = {
    {0, 0, 2, 0},         {2, 2, 2, 0},         {4, 4, 4, 0},         {27, 729, 41, 40},
    {68, 770, 8, 0},      {76, 778, 8, 0},      {84, 786, 8, 0},      {92, 802, 1, 0},
    {93, 1448, 1, 0},     {94, 1449, 1, 0},     {113, 1450, 2, 0},    {115, 1452, 11, 10},
    {126, 1463, 11, 10},  {137, 1474, 11, 10},  {148, 1485, 11, 10},  {159, 1496, 11, 10},
    {170, 805, 8, 0},     {178, 882, 201, 0},   {379, 819, 2, 0},     {381, 821, 2, 0},
    {383, 823, 2, 0},     {385, 829, 2, 0},     {387, 831, 2, 0},     {389, 833, 2, 0},
    {391, 836, 2, 0},     {393, 838, 2, 0},     {395, 840, 1, 0},     {396, 841, 1, 0},
    {397, 842, 1, 0},     {398, 846, 1, 0},     {399, 1577, 2, 0},    {401, 1579, 2, 0},
    {403, 1582, 16, 0},   {419, 1598, 528, 0},  {947, 2126, 153, 0},  {1100, 2279, 1, 0},
    {1101, 2280, 1, 0},   {1102, 2282, 1, 0},   {1103, 2293, 1, 0},   {1104, 2414, 85, 0},
    {1189, 2499, 6, 0},   {1195, 2508, 30, 0},  {1229, 2538, 1, 0},   {1230, 2539, 1, 0},
    {1232, 2541, 16, 0},  {1248, 2558, 2, 0},   {1250, 2560, 16, 0},  {1266, 2576, 6, 0},
    {1278, 2588, 10, 0},  {1288, 2598, 2, 0},   {1290, 2600, 2, 0},   {1293, 2846, 16, 0},
    {1309, 2862, 26, 0},  {1335, 2540, 1, 0},   {1335, 2888, 1, 0},   {1336, 2889, 15, 0},
    {1353, 2906, 12, 0},  {1365, 2918, 8, 0},   {1374, 2928, 31, 0},  {1405, 2959, 3, 0},
    {1408, 3348, 2, 0},   {1410, 3350, 12, 0},  {1422, 3363, 9, 0},   {1431, 3850, 3, 0},
    {1434, 3372, 1, 0},   {1435, 2926, 1, 0},   {1436, 3373, 1, 0},   {1438, 3374, 1, 0},
    {1440, 3375, 1, 0},   {1441, 3415, 2, 0},   {1450, 3515, 1, 0},   {1451, 3516, 1, 0},
    {1452, 3517, 1, 0},   {1453, 835, 1, 0},    {1454, 3417, 1, 0},   {1455, 3418, 1, 0},
    {1456, 3500, 1, 0},   {1457, 5271, 24, 0},  {1481, 3501, 1, 0},   {1482, 2962, 2, 0},
    {1485, 859, 1, 0},    {1486, 860, 1, 0},    {1487, 861, 5, 0},    {1492, 866, 5, 0},
    {1497, 871, 1, 0},    {1498, 5296, 1, 0},   {1499, 5297, 2, 0},   {1509, 3362, 1, 0},
    {1732, 3727, 6, 0},   {1738, 3733, 1, 0},   {1739, 3734, 6, 0},   {1788, 3740, 2, 0},
    {1790, 73, 1, 0},     {1791, 1507, 1, 0},   {1792, 13, 1, 0},     {1797, 78, 651, 0},
    {2448, 2603, 120, 0}, {2568, 2723, 120, 0}, {2688, 2843, 1, 0},   {2689, 2844, 1, 0},
    {2690, 803, 1, 0},    {2691, 804, 1, 0},    {2692, 2964, 384, 0}, {3452, 3419, 81, 80},
    {3533, 3755, 13, 12}, {3546, 3768, 1, 0},   {3547, 3769, 13, 12}, {3560, 3782, 1, 0},
    {3561, 3742, 8, 7},   {3569, 850, 2, 0},    {3571, 848, 2, 0},    {3573, 3750, 1, 0},
    {3574, 3751, 1, 0},   {3658, 3752, 1, 0},   {3659, 3753, 1, 0},   {3660, 3754, 1, 0},
    {3661, 3378, 1, 0},   {3662, 3783, 1, 0},   {3663, 3784, 1, 0},   {3664, 847, 1, 0},
    {3740, 5295, 1, 0},   {3741, 3845, 5, 0},   {3746, 1084, 352, 0}, {4400, 1083, 1, 0},
    {4401, 3394, 21, 0},  {5769, 852, 1, 0},    {5770, 813, 2, 0},    {5772, 815, 2, 0},
    {5774, 817, 2, 0},    {5776, 853, 2, 0},    {5778, 5200, 1, 0},   {5779, 855, 1, 0},
    {5780, 2283, 1, 0},   {5781, 2284, 1, 0},   {5782, 3376, 1, 0},   {5783, 3377, 1, 0},
    {5788, 857, 1, 0},    {5841, 2557, 1, 0},   {5842, 856, 1, 0},    {5875, 5262, 1, 0},
    {5876, 5263, 1, 0},   {5878, 5264, 1, 0},   {5880, 5266, 1, 0},   {5881, 5267, 4, 0},
    {5886, 5301, 48, 0},  {5934, 5349, 5, 0},   {5939, 5356, 4, 0},   {5943, 5360, 6, 0},
    {5985, 2845, 1, 0},   {5986, 8, 1, 0},      {5991, 2285, 8, 0},   {5999, 3502, 6, 0},
    {6005, 3508, 6, 0},   {6011, 3514, 1, 0},   {6012, 1581, 1, 0},
};

// Named places of the old rules that the upgrade works on (old offsets).
namespace o {
constexpr At<std::uint8_t> AwardMailTo{93};
constexpr At<std::uint8_t> YouthAwardMailTo{94};
constexpr At<std::uint8_t> OpponentsPerWeek{92};
constexpr At<std::uint8_t> Byte396{396};
constexpr At<std::int16_t> NumDivisions{399};
constexpr At<std::int16_t> NumBowlerDivisions{401};
constexpr At<std::int16_t> GamesPerWeek{391};
constexpr At<double> EndingTime{84};
constexpr At<std::uint8_t> PermanentSubs{1231};
constexpr At<std::int16_t> Int1295{1295};
constexpr At<std::int16_t> Int1307{1307};
constexpr At<std::int16_t> Int1309{1309};
constexpr At<std::uint8_t> Byte1339{1339};
constexpr BytesAt PositionTable{1374, 26};
constexpr At<std::uint8_t> Byte1411{1411};
constexpr BytesAt Code1431{1431, 3};
constexpr At<std::uint8_t> DivisionSchedule{1456};
constexpr At<std::uint8_t> Byte1791{1791};
constexpr ArrayAt<std::int16_t> Table2448{2448, 60};
constexpr ArrayAt<std::int16_t> Table2568{2568, 60};
constexpr At<std::uint8_t> Byte2688{2688};
constexpr At<std::uint8_t> Byte2689{2689};
constexpr At<std::uint8_t> Season{2690};
constexpr At<std::uint8_t> BowlingType{2691};
constexpr At<std::uint8_t> Byte3086{3086};
constexpr TextAt Text3533{3533, 12};
constexpr At<std::uint8_t> Byte3546{3546};
constexpr TextAt Text3547{3547, 12};
constexpr At<std::uint8_t> Byte3560{3560};
constexpr At<std::uint16_t> OptionBits{3571};
constexpr At<std::uint8_t> Byte3573{3573};
constexpr At<std::uint8_t> Byte3661{3661};
constexpr BytesAt Bytes3665{3665, 15};
constexpr At<std::uint8_t> Byte3664{3664};
constexpr std::size_t kSquads = 3746;
constexpr std::size_t kSquadSize = 32;
constexpr At<std::int16_t> Int4396{4396};
constexpr At<std::uint8_t> NumSquads{4400};
constexpr At<std::uint8_t> Byte4418{4418};
constexpr At<std::uint8_t> Byte5788{5788};
constexpr At<std::uint8_t> Byte5832{5832};
constexpr At<std::uint8_t> Byte5842{5842};
constexpr At<std::uint8_t> Byte5935{5935};
constexpr At<std::uint8_t> TieRule{5985};
constexpr At<std::uint8_t> Byte5991{5991};
}  // namespace o

template <std::size_t N>
void Zero(RecordImage<N>& r, std::initializer_list<std::size_t> offsets) {
  for (std::size_t off : offsets) r.Set(At<std::uint8_t>{off}, std::uint8_t{0});
}

// A report-style number of one of four banks of 40, kept in its bank's place.
std::uint8_t RemapStyle(std::uint8_t s, int d) {
  if (s == 0 || s > 160) return static_cast<std::uint8_t>(d);
  const int r = (s - 1) % 40;
  if (d > 1) return static_cast<std::uint8_t>(r + d);
  return static_cast<std::uint8_t>(s <= 80 ? r + 1 : r + 81);
}

char SubstituteLetter(char letter, bool permanentSubs) {
  if (letter != 'S') return letter;
  return permanentSubs ? 'P' : 'T';
}

fs::path WithExtension(const fs::path& stem, const std::string& extension) {
  return fs::path(stem.string() + extension);
}

// The old file of the league with `extension`, whatever the case of its name.
fs::path OldFile(const fs::path& stem, const std::string& extension) {
  return FindPathNoCase(WithExtension(stem, extension));
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The records an old file holds; -1 when its size is no whole number of records (a
// damaged file, reported). A missing file holds none.
std::int64_t OldRecordCount(const fs::path& path, std::size_t recSize) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return 0;
  const auto size = fs::file_size(path, ec);
  if (ec || size % recSize != 0) {
    ReportDamagedFile(path);
    return -1;
  }
  return static_cast<std::int64_t>(size / recSize);
}

// Reads record 0 of the old rules file; false (reported) when it is missing, short or
// holds counts no league has.
bool ReadOldRules(const fs::path& oldStem, TOldLeagueRules& old) {
  const fs::path path = OldFile(oldStem, ".lg9");
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size < kOldRulesRecSize) {
    ReportDamagedFile(path);
    return false;
  }
  TRecordFile file;
  RecFileInitShared(file, kOldRulesRecSize, path, true);
  const int read = RecFileRead(file, old.data(), 0, 1);
  RecFileClose(file);
  if (read != 0) return false;  // reported by the record files
  const auto teams = old.Get(old_rules::NumTeams);
  const auto perTeam = old.Get(old_rules::BowlersPerTeam);
  const auto games = old.Get(At<std::uint16_t>{o::GamesPerWeek.off});
  if (teams > kLeagueMaxTeams || perTeam > kLeagueMaxRoster || games > kLeagueMaxGames) {
    ReportDamagedFile(path);
    return false;
  }
  return true;
}

void ResetInMemoryLeague() {
  WeekComputationPort().ClearStandingsRows();
  ClearNameIndex();
  ClearBowlerWorkTable();
  ClearPendingList();
  LoadReportDefs();
}

// The work folder the new set is built in, beside its place in the league folder.
fs::path WorkFolderFor(const fs::path& leagueFolder, const std::string& newName) {
  return leagueFolder / (".converting-" + newName);
}

void RemoveWorkFolder(const fs::path& work) {
  std::error_code ec;
  fs::remove_all(work, ec);
}

// Moves every file of the work folder into the league folder, the rules file last: a
// league is there only once all of it is.
bool MoveIntoPlace(const fs::path& work, const fs::path& leagueFolder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(work, ec))
    if (e.is_regular_file(ec)) files.push_back(e.path());
  if (ec) return false;
  std::stable_partition(files.begin(), files.end(),
                        [](const fs::path& p) { return p.extension() != ".nxr"; });
  std::vector<fs::path> moved;
  for (const fs::path& p : files) {
    fs::rename(p, leagueFolder / p.filename(), ec);
    if (ec) {
      // Back out again, so that no part of the league stays in the folder.
      for (const fs::path& m : moved) fs::rename(leagueFolder / m.filename(), m, ec);
      return false;
    }
    moved.push_back(p);
  }
  return true;
}

// The roster letters of the old teams by team number: the old archives keep none, and
// a week read back from its archive takes its letters from there.
using TRosterLetters = std::map<int, std::array<char, kRosterSlots>>;

TRosterLetters OldRosterLetters(const fs::path& oldStem, std::int64_t records) {
  TRosterLetters letters;
  TRecordFile source;
  RecFileInitShared(source, kOldTeamRecSize, OldFile(oldStem, ".tm9"), true);
  const auto count = std::min<std::int64_t>(records, kOutOfRangeTeamRecord + 1);
  for (std::int32_t n = 0; n < count; ++n) {
    TOldTeamRec old;
    if (RecFileRead(source, old.data(), n, 1) != 0) break;
    auto& l = letters[old.Get(old_team::TeamNumber)];
    for (std::size_t i = 0; i < l.size(); ++i) l[i] = old.Get(old_team::RosterLetter[i]);
  }
  RecFileClose(source);
  return letters;
}

// Old .W<n> into new .x<n>; false when a write failed (reported). A missing old
// archive is skipped.
bool ConvertWeekArchive(const fs::path& oldStem, const fs::path& newStem, int week,
                        std::int64_t records, const TRosterLetters& letters) {
  if (records <= 0) return true;
  TRecordFile source;
  RecFileInitShared(source, kOldArchiveRecSize, OldFile(oldStem, ".W" + std::to_string(week)),
                    true);
  TRecordFile target;
  RecFileInit(target, TArchiveRec::Size, WithExtension(newStem, ".x" + std::to_string(week)));
  if (RecFileCreate(target) != 0) return false;
  const TLeagueRules& r = Rules();
  const auto& weeks = OpenLeague().Weeks;
  // The counter is an int16 in the archive's header.
  const auto count = std::min<std::int64_t>(records, std::numeric_limits<std::int16_t>::max());
  bool ok = true;
  for (std::int32_t i = 0; i < count && ok; ++i) {
    TOldArchiveRec old;
    if (RecFileRead(source, old.data(), i, 1) != 0) break;
    TArchiveRec rec;  // cleared
    switch (old.Get(old_archive::Kind)) {
      case archive::KindHeader:
        rec.Set(archive::Kind, archive::KindHeader);
        rec.Set(archive::BowlerCount, old.Get(old_archive::BowlerCount));
        rec.Set(archive::TeamCount, old.Get(old_archive::TeamCount));
        rec.Set(archive::Label, old.Get(old_archive::Label));
        rec.Set(archive::RecordCount, old.Get(old_archive::RecordCount));
        rec.Set(archive::WeekDate, weeks[static_cast<std::size_t>(week)].Get(week::WeekDate));
        rec.Set(archive::Week, static_cast<std::uint8_t>(week));
        rec.Set(archive::LeagueStartStamp, r.Get(rules::LeagueStartStamp));
        rec.Set(archive::LaneTable, r.Get(BytesAt{rules::LaneTable.off + 1, 200}));
        rec.Set(archive::FirstWeekDate, weeks[1].Get(week::WeekDate));
        rec.Set(archive::ScoresEntered, r.Get(rules::ScoresEnteredCopy));
        break;
      case archive::KindBowler:
        rec.Set(archive::Kind, archive::KindBowler);
        rec.Set(archive::BowlerID, old.Get(old_archive::BowlerID));
        for (std::size_t g = 0; g < archive::Games.count; ++g) {
          rec.Set(archive::Games[g], old.Get(old_archive::Games[g]));
          rec.Set(archive::AverageOverride[g], archive::NoOverride);
          rec.Set(archive::HandicapOverride[g], archive::NoOverride);
        }
        rec.Set(archive::TeamNumber, old.Get(old_archive::TeamNumber));
        rec.Set(archive::WeekTeam, old.Get(old_archive::TeamNumber));
        rec.Set(archive::RosterPosition, old.Get(old_archive::RosterPosition));
        rec.Set(archive::Status, old.Get(old_archive::Status));
        rec.Set(archive::HomeTeam, old.Get(old_archive::HomeTeam));
        rec.Set(archive::ReturnPlace, old.Get(old_archive::ReturnPlace));
        rec.Set(archive::Division, old.Get(old_archive::Division));
        break;
      case archive::KindTeam:
        rec.Set(archive::Kind, archive::KindTeam);
        rec.Set(archive::Team, old.Get(old_archive::Team));
        for (std::size_t p = 0; p < archive::RosterID.count; ++p)
          rec.Set(archive::RosterID[p], old.Get(old_archive::RosterID[p]));
        rec.Set(archive::TeamName, old.Get(old_archive::TeamName));
        if (auto l = letters.find(old.Get(old_archive::Team)); l != letters.end())
          for (std::size_t p = 0; p < archive::RosterLetter.count; ++p)
            rec.Set(archive::RosterLetter[p], l->second[p]);
        rec.Set(archive::OverridePointsWon, archive::NoOverride);
        rec.Set(archive::OverridePointsLost, archive::NoOverride);
        rec.Set(archive::OverridePointsUnearned, archive::NoOverride);
        break;
      default:  // an empty record, or a kind this version does not know
        break;
    }
    ok = RecFileWrite(target, rec.data(), i, 1) == 0;
  }
  RecFileClose(source);
  if (RecFileClose(target) != 0) ok = false;
  return ok;
}

// Old .pm9 into new .nxp: the header, then every entry that names a bowler and its
// weeks; the header counts what was written.
bool ConvertPreBowlFile(const fs::path& oldStem, const fs::path& newStem, std::int64_t records) {
  TRecordFile source;
  RecFileInitShared(source, kOldPreBowlRecSize, OldFile(oldStem, ".pm9"), true);
  TRecordFile target;
  RecFileInit(target, TPreBowlRec::Size, WithExtension(newStem, ".nxp"));
  if (RecFileCreate(target) != 0) return false;
  const auto count = std::min<std::int64_t>(records, std::numeric_limits<std::int16_t>::max());
  std::int32_t written = 0;
  bool ok = true;
  for (std::int32_t i = 0; i < count && ok; ++i) {
    TOldPreBowlRec old;
    if (RecFileRead(source, old.data(), i, 1) != 0) break;
    const bool entry = old.Get(old_prebowl::BowlerID) > 0 && old.Get(old_prebowl::EntryWeek) != 0 &&
                       old.Get(old_prebowl::TargetWeek) != 0;
    if (i != 0 && !entry) continue;
    TPreBowlRec rec;
    rec.Set(prebowl::BowlerID, old.Get(old_prebowl::BowlerID));
    rec.Set(prebowl::EntryWeek, old.Get(old_prebowl::EntryWeek));
    rec.Set(prebowl::TargetWeek, old.Get(old_prebowl::TargetWeek));
    rec.Set(BytesAt{prebowl::Games.off, old_prebowl::Values.len}, old.Get(old_prebowl::Values));
    rec.Set(BytesAt{prebowl::TotalA.off, old_prebowl::LastTwo.len}, old.Get(old_prebowl::LastTwo));
    rec.Set(prebowl::TotalD, std::int16_t{0});
    rec.Set(prebowl::Count14, old.Get(old_prebowl::Count));
    ok = RecFileWrite(target, rec.data(), written++, 1) == 0;
  }
  if (ok) {
    TPreBowlRec header;
    header.Set(prebowl_header::RecordCount, static_cast<std::int16_t>(std::max(written - 1, 0)));
    ok = RecFileWrite(target, header.data(), 0, 1) == 0;
  }
  RecFileClose(source);
  if (RecFileClose(target) != 0) ok = false;
  return ok;
}

// The file sizes of the old set, each a whole number of records; false when one is
// damaged (reported).
struct TOldCounts {
  std::int64_t Teams = 0, Bowlers = 0, PreBowl = 0;
  std::vector<std::int64_t> Archives;  // index = week
};

bool CountOldRecords(const fs::path& oldStem, int weeks, TOldCounts& c) {
  c.Teams = OldRecordCount(OldFile(oldStem, ".tm9"), kOldTeamRecSize);
  c.Bowlers = OldRecordCount(OldFile(oldStem, ".NX9"), kOldBowlerRecSize);
  c.PreBowl = OldRecordCount(OldFile(oldStem, ".pm9"), kOldPreBowlRecSize);
  if (c.Teams < 0 || c.Bowlers < 0 || c.PreBowl < 0) return false;
  c.Archives.assign(static_cast<std::size_t>(weeks) + 1, 0);
  for (int w = 1; w <= weeks; ++w) {
    const auto n = OldRecordCount(OldFile(oldStem, ".W" + std::to_string(w)), kOldArchiveRecSize);
    if (n < 0) return false;
    c.Archives[static_cast<std::size_t>(w)] = n;
  }
  return true;
}

// Reads the old rules, upgrades and converts them into the open league's rules and
// loads the old schedule. False when a file is damaged (reported).
bool ConvertLeagueRecord(const fs::path& oldStem, const std::string& newName, const fs::path& work,
                         TOldLeagueRules& old) {
  CurrentTeam().Team.Set(team::TeamNumber, std::int16_t{0});
  if (!ReadOldRules(oldStem, old)) return false;
  UpgradeOldRules(old, newName);
  ConvertRulesRecord(old, Rules());
  InitWeekTable(Rules().Get(rules::NumTeams));
  const fs::path lanes = OldFile(oldStem, ".ln9");
  if (!Exists(lanes)) return true;  // the week table stays as reset
  // The schedule reader opens its file for writing; it reads a copy, so that the old
  // file is only ever read.
  const std::int64_t weeks = OldRecordCount(lanes, week::OldSize);
  if (weeks < 0) return false;
  const fs::path copy = work / "schedule.ln9";
  bool read =
      weeks > 0 && weeks <= kWeeksInTable && CopyFileTo(lanes, copy) && Read_Lanes(copy, true) == 0;
  std::error_code ec;
  fs::remove(copy, ec);
  if (FileLockState().LeagueLocked) return false;
  // The team count of the current week becomes the league's.
  const int week = std::clamp<int>(Rules().Get(rules::CurrentWeek), 0, kWeeksInTable - 1);
  if (read &&
      OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekTeamCount) > kLeagueMaxTeams)
    read = false;
  if (!read) ReportDamagedFile(lanes);
  return read;
}

bool ConvertTeams(const fs::path& oldStem, std::int64_t records, bool permanentSubs) {
  TRecordFile source;
  RecFileInitShared(source, kOldTeamRecSize, OldFile(oldStem, ".tm9"), true);
  TRecordFile& target = OpenLeague().Files.Teams;
  const auto count = std::min<std::int64_t>(records, kOutOfRangeTeamRecord + 1);
  bool ok = true;
  for (std::int32_t n = 0; n < count && ok; ++n) {
    TOldTeamRec old;
    if (RecFileRead(source, old.data(), n, 1) != 0) break;
    TTeamRec& t = CurrentTeam().Team;
    ConvertTeamRecord(old, permanentSubs, t);
    ok = RecFileWrite(target, t.data(), n, 1) == 0;
  }
  RecFileClose(source);
  return ok;
}

bool ConvertBowlers(const fs::path& oldStem, std::int16_t count, double version,
                    bool permanentSubs) {
  TRecordFile source;
  RecFileInitShared(source, kOldBowlerRecSize, OldFile(oldStem, ".NX9"), true);
  const std::int64_t stored = OldRecordCount(source.Path, kOldBowlerRecSize);
  TBowlerRec& b = SlotBowler(1, 0);
  bool ok = true;
  for (std::int16_t id = 1; id < count && ok; ++id) {
    ClearBowler(b);
    TOldBowlerRec old;
    if (id < stored && RecFileRead(source, old.data(), id, 1) == 0) {
      old.Set(old_bowler::ID, id);
      RepairOldBowlerClass(old, Rules());
      ConvertBowlerRecord(old, version, permanentSubs, b);
    } else {
      b.Set(bowler::IsVacancyRecord, std::uint8_t{1});
    }
    ok = WriteAnyBowler(id, b) == 0;
  }
  RecFileClose(source);
  ClearBowler(b);
  return ok;
}

// The league set written into `work` under `newName` and left closed at week 1.
bool WriteNewLeague(const fs::path& oldStem, const fs::path& work, const std::string& newName,
                    const TOldLeagueRules& old, const TOldCounts& counts) {
  TLeagueRules& r = Rules();
  const fs::path newStem = work / newName;
  if (Exists(OldFile(oldStem, ".bdf")) &&
      !CopyFileTo(OldFile(oldStem, ".bdf"), WithExtension(newStem, ".nxz")))
    return false;
  if (Exists(OldFile(oldStem, ".ini")) &&
      !CopyFileTo(OldFile(oldStem, ".ini"), WithExtension(newStem, ".ini")))
    return false;
  // Preparing the file set reads the league settings file into the rules; the converted
  // rules win, and the settings file is written from them when the league closes.
  const TLeagueRules converted = r;
  if (SetOpenLeague(work, newName) < 0) return false;
  r = converted;

  const TRosterLetters letters = OldRosterLetters(oldStem, counts.Teams);
  for (int w = 1; w < static_cast<int>(counts.Archives.size()); ++w)
    if (!ConvertWeekArchive(oldStem, newStem, w, counts.Archives[static_cast<std::size_t>(w)],
                            letters))
      return false;
  if (!ConvertPreBowlFile(oldStem, newStem, counts.PreBowl)) return false;

  // The file set was pointed at the new league's files when it was prepared.
  TLeagueFileSet& f = OpenLeague().Files;
  if (RecFileCreate(f.Teams) != 0 || RecFileCreate(f.Bowlers) != 0) return false;

  // The work vacancy takes the first ID after the old bowlers, who keep theirs.
  const std::int16_t bowlers = r.Get(rules::NextBowlerID);
  if (CreateVacantBowler(1, 0, 0, ' ') < 0 || WriteSlotBowler(1, 0) != 0) return false;

  const bool permanentSubs = old.Get(o::PermanentSubs) != 0;
  if (!ConvertTeams(oldStem, counts.Teams, permanentSubs)) return false;

  const auto& weekRec = OpenLeague().Weeks[static_cast<std::size_t>(
      std::clamp<int>(r.Get(rules::CurrentWeek), 0, kWeeksInTable - 1))];  // bounded on reading
  r.Set(rules::NumTeams, static_cast<std::uint16_t>(weekRec.Get(week::WeekTeamCount)));
  r.Set(rules::LeagueFlags5, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags5) | 0x08));
  r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(r.Get(rules::LeagueFlags6) | 0xC9));
  r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) | 0x08));
  r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | 0xB8));
  if (WriteLeagueRules() != 0) return false;

  if (!ConvertBowlers(oldStem, bowlers, OldLeagueVersion(old), permanentSubs)) return false;
  RecFileClose(f.Teams);
  RecFileClose(f.Bowlers);
  RecFileClose(f.Weeks);
  RecFileClose(f.PreBowl);

  // The recompute below builds the bowlers' summary entries.
  if (BuildAlphaListAsStored() != 0) return false;
  CreateMessageFile(1);
  Close_League();
  if (!LeagueOpenState().LeagueClosedFlag) return false;
  r.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  Close_League();
  if (!LeagueOpenState().LeagueClosedFlag) return false;

  // The archive of the week the old league stood in, then back to week 1 as its
  // archive holds it; the rules go out at week 1.
  if (WeekArchivePort().SaveWeekArchive() < 0) return false;
  r.Set(rules::CurrentWeek, std::int16_t{1});
  if (WeekArchivePort().LoadWeekArchive(0, 1) < 0) return false;
  r.Set(rules::CurrentWeek, std::int16_t{1});
  Close_League();
  return LeagueOpenState().LeagueClosedFlag && !FileLockState().LeagueLocked;
}

}  // namespace

std::string ConvertedLeagueName(const fs::path& oldStem, bool limitTo8) {
  std::string name = oldStem.filename().string() + kNameSuffix;
  if (limitTo8 && name.size() > 8) name.resize(8);
  return name;
}

double OldLeagueVersion(const TOldLeagueRules& old) {
  const double v = StrToFloatLoose(old.Get(old_rules::VersionText));
  return std::isfinite(v) ? v : 0.0;
}

void RepairOldPositionTable(std::span<std::uint8_t> table) {
  std::array<int, 23> used{};  // by value 1..22
  for (std::uint8_t& v : table) {
    const bool fits = (v >= 1 && v <= 20 && used[v] < 1) || ((v == 21 || v == 22) && used[v] < 3);
    if (fits)
      ++used[v];
    else
      v = 0;
  }
  for (std::uint8_t& v : table) {
    if (v != 0) continue;
    int pick = 0;
    for (int k = 1; k <= 20 && pick == 0; ++k)
      if (used[static_cast<std::size_t>(k)] == 0) pick = k;
    for (int k = 21; k <= 22 && pick == 0; ++k)
      if (used[static_cast<std::size_t>(k)] < 3) pick = k;
    if (pick == 0) break;  // the table holds every value it may
    ++used[static_cast<std::size_t>(pick)];
    v = static_cast<std::uint8_t>(pick);
  }
}

void UpgradeOldRules(TOldLeagueRules& old, std::string_view newName) {
  const double v = OldLeagueVersion(old);
  if (old.Get(o::Byte5788) != 127) old.Set(o::Byte5842, old.Get(o::Byte5788));
  old.Set(o::Byte5788, std::uint8_t{127});

  if (v < 11) {
    old.Set(o::AwardMailTo, std::uint8_t{0});
    old.Set(o::YouthAwardMailTo, std::uint8_t{5});
    for (std::size_t i = 95; i <= 112; ++i) Zero(old, {i});
    std::fill(old.Mutable(o::Bytes3665).begin(), old.Mutable(o::Bytes3665).end(), 0);
  }
  if (v < 13) {
    old.Set(o::Season, std::uint8_t{0});
    old.Set(o::BowlingType, Program().LeagueDefaults.BowlingType);
    old.Set(o::Byte2688, std::uint8_t{0});
    old.Set(o::Byte2689, std::uint8_t{0});
    for (std::size_t i = 0; i < o::Table2448.count; ++i) {
      old.Set(o::Table2448[i], std::int16_t{0});
      old.Set(o::Table2568[i], std::int16_t{0});
    }
  }
  if (v < 10.13) {
    Zero(old, {o::Byte5832.off, 4398, 4399});
    for (std::size_t k = 0; k < 20; ++k) {
      const std::size_t at = o::kSquads + o::kSquadSize * k;
      old.Set(BytesAt{at, o::kSquadSize}, std::array<std::uint8_t, o::kSquadSize>{});
      old.Set(At<std::uint8_t>{at + 1}, std::uint8_t{2});
      old.Set(At<std::uint8_t>{at + 31}, std::uint8_t{1});
      old.Set(TextAt{at + 10, 20}, "Squad " + std::to_string(k));
    }
    old.Set(o::NumSquads, std::uint8_t{1});
    old.Set(o::Int4396, std::int16_t{200});
    old.Set(o::Text3533, newName);
    old.Set(o::Text3547, newName);
    old.Set(o::Byte3546, std::uint8_t{0});
    old.Set(o::Byte3560, std::uint8_t{0});
    old.Set(o::Byte3661, std::uint8_t{75});
    old.Set(o::OptionBits, std::uint16_t{0});
    Zero(old, {3573, 3574, 3575, 3616, 3617, 3658, 3659, 3660});
  }

  const std::int16_t week = old.Get(old_rules::CurrentWeek);
  if (old.Get(o::Byte5842) == 0 || old.Get(o::Byte5842) > week)
    old.Set(o::Byte5842, std::uint8_t{1});
  const std::int16_t count = old.Get(old_rules::NextBowlerID);
  for (auto f : {old_rules::PresidentID, old_rules::VicePresidentID, old_rules::SecretaryID,
                 old_rules::TreasurerID})
    if (old.Get(f) > count) old.Set(f, std::int16_t{0});

  if (old.Get(o::Byte5935) > 2) old.Set(o::Byte5935, std::uint8_t{2});
  if (old.Get(o::NumBowlerDivisions) < 1) old.Set(o::NumBowlerDivisions, std::int16_t{1});
  if (old.Get(o::NumDivisions) < 1) old.Set(o::NumDivisions, std::int16_t{1});

  old.Set(o::Byte1411, RemapStyle(old.Get(o::Byte1411), 41));
  for (std::size_t off : {1425, 1427, 1423, 1429, 1454, 1420, 1509})
    old.Set(At<std::uint8_t>{off}, RemapStyle(old.Get(At<std::uint8_t>{off}), 1));
  for (std::size_t off = 4401; off <= 4421; ++off)
    if (off != o::Byte4418.off)
      old.Set(At<std::uint8_t>{off}, RemapStyle(old.Get(At<std::uint8_t>{off}), 1));
  if (old.Get(o::Byte4418) <= 40 || old.Get(o::Byte4418) > 80)
    old.Set(o::Byte4418, std::uint8_t{71});

  const double ending = old.Get(o::EndingTime);
  if (!(ending >= 0.0 && ending <= 1.0))
    old.Set(o::EndingTime, 2.5 / 24.0 + old.Get(old_rules::BowlingTime));

  if (v <= 10.5) {
    Zero(old, {3573, 3574, 3575, 3616, 3617, 3658});
    std::uint16_t bits = 0;
    if (old.Get(o::NumBowlerDivisions) > 1) bits |= 2;
    if (old.Get(o::NumDivisions) > 1) bits |= 4;
    if (old.Get(o::Int1295) + old.Get(o::Int1307) + old.Get(o::Int1309) > 0) bits |= 1;
    old.Set(o::OptionBits, bits);
  }
  if (old.Get(o::NumDivisions) == 1) old.Set(o::DivisionSchedule, std::uint8_t{0});
  old.Set(o::Byte1791, std::uint8_t{1});
  if (old.Get(o::Byte1339) > 2)
    old.Set(o::Byte1339, static_cast<std::uint8_t>(old.Get(o::Byte3573) == 1 ? 2 : 1));
  if (old.Get(o::Byte396) == 0 || old.Get(o::Byte396) > 5) old.Set(o::Byte396, std::uint8_t{1});
  if (old.Get(o::Code1431)[0] < 'A')
    old.Set(o::Code1431, std::array<std::uint8_t, 3>{'z', 'z', 'z'});

  // A date no calendar holds stays a number, never undefined behaviour.
  const double start = old.Get(old_rules::StartDate);
  old.Set(old_rules::StartDate, std::isfinite(start) ? start - kOldRulesDateShift : 0.0);

  if (count > kBowlerIdLimit) old.Set(old_rules::NextBowlerID, kBowlerIdLimit);
  const std::int16_t weeks = old.Get(old_rules::NumWeeks);
  if (weeks < 1 || weeks >= 100) old.Set(old_rules::NumWeeks, std::int16_t{10});
  const std::int16_t numWeeks = old.Get(old_rules::NumWeeks);
  if (week < 1 || week > numWeeks) old.Set(old_rules::CurrentWeek, std::int16_t{1});
  const auto opponents = old.Get(o::OpponentsPerWeek);
  if (opponents == 0 || opponents > old.Get(o::GamesPerWeek))
    old.Set(o::OpponentsPerWeek, std::uint8_t{1});
  old.Set(o::TieRule, static_cast<std::uint8_t>(old.Get(o::TieRule) & 1));
  old.Set(o::Byte5991, std::uint8_t{1});
  RepairOldPositionTable(old.Mutable(o::PositionTable));
}

void ConvertRulesRecord(const TOldLeagueRules& old, TLeagueRules& r) {
  r.Clear();
  for (const TRulesRun& run : kRulesRuns) {
    if (run.cap != 0)
      r.Set(TextAt{run.to, run.cap}, old.Get(TextAt{run.from, run.cap}));
    else
      r.Set(BytesAt{run.to, run.len}, old.Get(BytesAt{run.from, run.len}));
  }
  r.Set(rules::AverageDropLimitGames, static_cast<std::int16_t>(old.Get(o::Byte3086)));
  if ((r.Get(rules::LeagueFlags1) & 0x38) != 0)
    r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) | 0x08));
  r.Set(rules::LineupSort, static_cast<std::uint8_t>(r.Get(rules::LineupSort) & 1));
  r.Set(At<std::uint8_t>{67}, std::uint8_t{255});
  r.Set(rules::NeedsRecompute, std::uint8_t{255});
  DeriveSexClasses(r);
  const double version = std::floor(OldLeagueVersion(old) * 100.0 + 1e-6);
  const auto stored = static_cast<std::uint16_t>(std::clamp(version, 0.0, 65535.0));
  r.Set(rules::VersionLastUsed, stored);
  r.Set(rules::VersionLowest, stored);
}

void ConvertTeamRecord(const TOldTeamRec& old, bool permanentSubs, TTeamRec& t) {
  ClearTeam(t);
  t.Set(team::RecordNumber, old.Get(old_team::RecordNumber));
  t.Set(team::Kind, old.Get(old_team::Kind));
  t.Set(team::Byte3, std::uint8_t{1});
  t.Set(team::Name, old.Get(old_team::Name));
  const std::uint8_t division = old.Get(old_team::Division);
  t.Set(team::Division, division);
  for (int k = 1; k <= kRosterSlots; ++k)
    t.Set(At<std::uint8_t>{team::BlocksOffset + teamblock::Size * static_cast<std::size_t>(k) +
                           teamblock::Division.off},
          division);
  t.Set(BytesAt{team::PrebowlEntry[1].off, old_team::RosterFlags.len},
        old.Get(old_team::RosterFlags));
  for (int p = 1; p <= kRosterSlots; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    const std::int16_t id = old.Get(old_team::RosterID[i]);
    const char letter = old.Get(old_team::RosterLetter[i]);
    t.Set(team::RosterID[p], id);
    t.Set(team::Lineup1ID[p], id);
    t.Set(team::Lineup2ID[p], id);
    t.Set(team::RosterLetter[p], letter);
    t.Set(team::Lineup1Letter[p], SubstituteLetter(letter, permanentSubs));
    t.Set(team::Lineup2Letter[p], letter);
    t.Set(team::LoanedOut[p], static_cast<std::int16_t>(old.Get(old_team::LoanedOut[i])));
  }
  t.Set(team::TeamNumber, old.Get(old_team::TeamNumber));
  t.Set(team::CaptainID, old.Get(old_team::CaptainID));
  t.Set(team::ShortName, old.Get(old_team::ShortName));
}

void RepairOldBowlerClass(TOldBowlerRec& old, const TLeagueRules& r) {
  if (old.Get(old_bowler::ID) < 1) return;
  std::uint8_t c = old.Get(old_bowler::SexClass);
  if (r.Get(rules::SingleSexClass) != 0 && c != 0) c = r.Get(rules::SingleSexClass);
  if (c > 4) c = 0;
  if (c >= 1 && r.Get(rules::SexClassSwitch[static_cast<std::size_t>(c - 1)]) == 0) c = 0;
  old.Set(old_bowler::SexClass, c);
}

void ConvertBowlerRecord(TOldBowlerRec old, double v, bool permanentSubs, TBowlerRec& b) {
  using namespace old_bowler;
  if (v < 13.1) {
    old.Set(Suffix, "");
    old.Set(Nickname, "");
  }
  if (v < 13) {
    old.Set(NationalID1, std::int32_t{0});
    old.Set(NationalID2, std::int32_t{0});
  }
  if (v > 10.99 && v < 11.02 && IsBlank(old.Get(Email)) && !IsBlank(old.Get(Company))) {
    old.Set(Email, old.Get(Company));
    old.Set(Company, "");
  }
  const std::int16_t entering = old.Get(EnteringAverage);
  if (entering < 75 || entering > 245) old.Set(EnteringAverage, std::int16_t{0});
  if (old.Get(Hand) > 2) old.Set(Hand, std::uint8_t{0});

  b.Set(bowler::ID, old.Get(ID));
  b.Set(bowler::Hand, old.Get(Hand));
  b.Set(bowler::AlternateAverage, old.Get(EnteringAverage));
  b.Set(bowler::TeamNumber, old.Get(TeamNumber));
  b.Set(bowler::Division, old.Get(Division));
  const char status = old.Get(Status);
  b.Set(bowler::Status,
        old.Get(TeamNumber) != 0 ? SubstituteLetter(status, permanentSubs) : status);
  b.Set(bowler::Officer, old.Get(Officer));
  b.Set(bowler::SexClass, old.Get(SexClass));
  b.Set(bowler::RosterPosition, old.Get(RosterPosition));
  b.Set(bowler::HomeTeam, old.Get(HomeTeam));
  b.Set(bowler::ReturnPlace, old.Get(ReturnPlace));
  b.Set(bowler::Initials, old.Get(Initials));
  b.Set(bowler::FirstName, old.Get(FirstName));
  b.Set(bowler::MiddleInitial, old.Get(MiddleInitial));
  b.Set(bowler::LastName, old.Get(LastName));
  b.Set(bowler::Street, old.Get(Street));
  b.Set(bowler::City, old.Get(City));
  b.Set(bowler::State, old.Get(State));
  b.Set(bowler::Zip, old.Get(Zip));
  const std::int32_t birthday = old.Get(Birthday);
  b.Set(bowler::Birthday, birthday < 1 ? 0 : birthday - kOldBirthdayShift);
  b.Set(bowler::AgeNow, old.Get(AgeNow));
  b.Set(bowler::AgeOnAgeDate, old.Get(AgeOnAgeDate));
  b.Set(bowler::Phone, old.Get(Phone));
  b.Set(bowler::WorkPhone, old.Get(WorkPhone));
  b.Set(bowler::IdNumber, old.Get(IdNumber));
  b.Set(bowler::FirstNightAverage, old.Get(FirstNightAverage));
  b.Set(bowler::BookAverage, old.Get(BookAverage));
  b.Set(BytesAt{2034, Values367.len}, old.Get(Values367));
  b.Set(BytesAt{2090, Bytes410.len}, old.Get(Bytes410));
  b.Set(bowler::NationalID1, old.Get(NationalID1));
  b.Set(bowler::NationalID2, old.Get(NationalID2));
  b.Set(bowler::Suffix, old.Get(Suffix));
  b.Set(bowler::FyrBowlerNumber, old.Get(FyrBowlerNumber));
  b.Set(bowler::MailingFlags, old.Get(MailingFlags));
  b.Set(bowler::Company, old.Get(Company));
  b.Set(bowler::SchoolGrade, old.Get(SchoolGrade));
  b.Set(bowler::Nickname, old.Get(Nickname));
  b.Set(bowler::Email, old.Get(Email));
  b.Set(BytesAt{bowler::YouthQualifyingGames.off, Values1840.len}, old.Get(Values1840));
  b.Set(bowler::YouthFlags, old.Get(Byte1892));

  for (TextAt f :
       {bowler::Phone, bowler::WorkPhone, bowler::Nickname, bowler::Email, bowler::Company,
        bowler::IdNumber, bowler::Street, bowler::Suffix, bowler::City, bowler::State}) {
    std::string text = b.Get(f);
    SanitizeText(text, f.cap);
    b.Set(f, text);
  }
}

bool ConvertOldLeague(fs::path& oldStem, std::size_t maxLength) {
  TProgramGlobals& g = Program();
  ResetInMemoryLeague();
  Rules().Set(rules::LeagueStartStamp, Now());

  const std::string newName = ConvertedLeagueName(oldStem, g.Limit8CharNames);
  const fs::path leagueFolder = g.LeagueFolder;
  if (Exists(FindPathNoCase(leagueFolder / (newName + ".nxr")))) {
    ShowInfo("League already exists with the filename \"" + newName + "\" in the \"" +
             leagueFolder.string() +
             "\" folder. You need to delete it before converting this league.");
    return false;
  }

  const fs::path work = WorkFolderFor(leagueFolder, newName);
  RemoveWorkFolder(work);  // what a killed conversion left
  std::error_code ec;
  fs::create_directories(work, ec);
  if (ec) {
    ShowInfo("The converted league cannot be written into the \"" + leagueFolder.string() +
             "\" folder.");
    return false;
  }

  TOldLeagueRules old;
  TOldCounts counts;
  if (!ConvertLeagueRecord(oldStem, newName, work, old) ||
      !CountOldRecords(oldStem, Rules().Get(rules::NumWeeks), counts)) {
    Clear_Out_Everything();
    RemoveWorkFolder(work);
    return false;
  }
  Rules().Set(rules::LeagueFlags5,
              static_cast<std::uint8_t>(Rules().Get(rules::LeagueFlags5) | 0x08));
  Rules().Set(rules::LeagueStartStamp, Now());

  // Opening and closing the new league in the work folder must not move the screens'
  // current league folder.
  const fs::path currentFolder = g.CurrentFolder;
  bool ok = WriteNewLeague(oldStem, work, newName, old, counts);
  ClearOpenLeague();
  Clear_Out_Everything();
  g.CurrentFolder = currentFolder;
  if (ok && !MoveIntoPlace(work, leagueFolder)) {
    ShowInfo("The converted league \"" + newName + "\" could not be moved into the \"" +
             leagueFolder.string() + "\" folder.");
    ok = false;
  }
  RemoveWorkFolder(work);
  if (!ok) return false;

  ShowInfo("League has been converted and reset to week 1");
  oldStem = newName.substr(0, std::min(newName.size(), maxLength));
  return true;
}

}  // namespace nrx
