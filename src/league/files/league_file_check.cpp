#include "league/files/league_file_check.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "foundation/record_file.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"

namespace nrx {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kStoredWeeks = 100;
constexpr std::uintmax_t kWeekFileSize = kStoredWeeks * TWeekRec::Size;
// Records 0..201 are the only team records the program reads.
constexpr std::uintmax_t kTeamRecordsRead = 202;

// The size of an existing file; nothing for a missing one. A file whose size cannot
// be learnt counts as damaged (size 0).
std::optional<std::uintmax_t> StoredSize(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::status_known(status) && !fs::exists(status)) return std::nullopt;
  const std::uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  return ec ? 0 : size;
}

bool WholeRecords(std::uintmax_t size, std::uintmax_t recSize) {
  return size > 0 && size % recSize == 0;
}

bool WeekFileWhole(const fs::path& path) {
  const std::optional<std::uintmax_t> size = StoredSize(path);
  if (!size) return true;
  if (*size >= kWeekFileSize) return *size % TWeekRec::Size == 0;
  // The older layout: converted when it holds a week for every team.
  const int teams = OpenLeague().Rules.Get(rules::NumTeams);
  return WholeRecords(*size, week::OldSize) &&
         *size / week::OldSize >=
             std::min<std::uintmax_t>(static_cast<std::uintmax_t>(teams), kStoredWeeks);
}

// The first roster ID of a stored team at or past `bowlerRecords`, 0 when none.
std::int16_t RosterPastBowlers(const fs::path& teams, std::uintmax_t teamRecords,
                               std::uintmax_t bowlerRecords) {
  TRecordFile file;
  RecFileInitShared(file, kTeamRecSize, teams, true);
  TTeamRec t;
  const auto count = static_cast<std::int32_t>(std::min(teamRecords, kTeamRecordsRead));
  for (std::int32_t r = 0; r < count; ++r) {
    if (RecFileRead(file, t.data(), r, 1) != 0) break;
    for (int p = 1; p <= kRosterSlots; ++p) {
      const std::int16_t id = t.Get(team::RosterID[p]);
      if (id > 0 && static_cast<std::uintmax_t>(id) >= bowlerRecords) {
        RecFileClose(file);
        return id;
      }
    }
  }
  RecFileClose(file);
  return 0;
}

}  // namespace

bool LeagueFilesWhole() {
  const fs::path teams = LeagueFileName(".nxt");
  const fs::path bowlers = LeagueFileName(".nxb");
  const fs::path weeks = LeagueFileName(".nxl");

  const std::optional<std::uintmax_t> teamSize = StoredSize(teams);
  // Rules that list teams with no teams file are a league whose making was cut short:
  // reading its teams one by one would only report each of them missing.
  if (const int listed = OpenLeague().Rules.Get(rules::NumTeams); !teamSize && listed > 0) {
    ShowInfo("The team file\r\n" + teams.string() + "\r\nis missing, but the league has " +
             std::to_string(listed) + (listed == 1 ? " team" : " teams") +
             ".\r\nThe league was not opened; its files have been left as they are.");
    return false;
  }
  if (teamSize && !WholeRecords(*teamSize, kTeamRecSize)) {
    ReportDamagedFile(teams);
    return false;
  }
  const std::optional<std::uintmax_t> bowlerSize = StoredSize(bowlers);
  if (bowlerSize && !WholeRecords(*bowlerSize, kBowlerRecSize)) {
    ReportDamagedFile(bowlers);
    return false;
  }
  if (!WeekFileWhole(weeks)) {
    ReportDamagedFile(weeks);
    return false;
  }
  if (teamSize) {
    const std::uintmax_t bowlerRecords = bowlerSize ? *bowlerSize / kBowlerRecSize : 0;
    if (const std::int16_t id = RosterPastBowlers(teams, *teamSize / kTeamRecSize, bowlerRecords);
        id != 0) {
      ShowInfo("The team file\r\n" + teams.string() + "\r\nnames bowler #" + std::to_string(id) +
               ", but the bowler file\r\n" + bowlers.string() + "\r\n" +
               (bowlerRecords > 1
                    ? "holds bowlers up to #" + std::to_string(bowlerRecords - 1) + " only."
                    : "holds no bowlers.") +
               "\r\nOne of the two files is damaged or too short. Both have been left as they "
               "are.");
      return false;
    }
  }
  return true;
}

}  // namespace nrx
