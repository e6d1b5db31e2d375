#include "weekly/week_archive.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "compute/game_word.h"
#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "foundation/program_folders.h"
#include "foundation/replace_file.h"
#include "foundation/save_guard.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/brackets_port.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr std::size_t kGames = 6;

// Score codes in the order of their archive numbers 1..9.
constexpr char kArchiveCodes[] = "SAVDIYPXK";

std::int16_t ToArchivePoints(std::int32_t v) {
  if (v == team::NoOverride) return archive::NoOverride;
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -32768, 32764));
}

std::int32_t FromArchivePoints(std::int16_t v) {
  return v == archive::NoOverride ? team::NoOverride : v;
}

void FillTeamRecord(TArchiveRec& a, const TTeamRec& t, int teamNumber) {
  using namespace archive;
  a.Set(Kind, KindTeam);
  a.Set(Team, static_cast<std::uint8_t>(teamNumber));
  const auto carried = t.Get(team::Block(teamblock::Carried));
  a.Set(TeamCarriedHead, carried.subspan(0, TeamCarriedHead.len));
  a.Set(TeamCarriedTail, carried.subspan(TeamCarriedHead.len, TeamCarriedTail.len));
  for (int p = 1; p <= kRosterSlots; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    a.Set(RosterID[i], t.Get(team::RosterID[p]));
    a.Set(RosterLetter[i], t.Get(team::RosterLetter[p]));
  }
  a.Set(TeamName, t.Get(team::Name));
  a.Set(OverridePointsWon, ToArchivePoints(t.Get(team::OverridePointsWon)));
  a.Set(OverridePointsLost, ToArchivePoints(t.Get(team::OverridePointsLost)));
  a.Set(OverridePointsUnearned, ToArchivePoints(t.Get(team::OverridePointsUnearned)));
}

void FillBowlerRecord(TArchiveRec& a, const TBowlerRec& b) {
  using namespace archive;
  a.Set(Kind, KindBowler);
  a.Set(BowlerID, b.Get(bowler::ID));
  for (std::size_t g = 1; g <= kGames; ++g) {
    a.Set(Games[g - 1], ArchiveGameWord(b.Get(bowler::GameCode[g]), b.Get(bowler::GameScore[g])));
    a.Set(AverageOverride[g - 1], b.Get(bowler::AverageOverride[g]));
    a.Set(HandicapOverride[g - 1], b.Get(bowler::HandicapOverride[g]));
  }
  a.Set(Status, b.Get(bowler::Status));
  a.Set(HomeTeam, b.Get(bowler::HomeTeam));
  a.Set(TeamNumber, b.Get(bowler::TeamNumber));
  a.Set(WeekTeam, b.Get(bowler::WeekTeam));
  a.Set(RosterPosition, b.Get(bowler::RosterPosition));
  a.Set(ReturnPlace, b.Get(bowler::ReturnPlace));
  a.Set(Division, b.Get(bowler::Division));
  a.Set(CarriedTotals, b.Get(bowler::Block(0)));
  a.Set(AbsencesA, b.Get(bowler::AbsencesA));
  a.Set(AbsencesB, b.Get(bowler::AbsencesB));
  a.Set(WeekSlot, b.Get(bowler::WeekSlot));
}

// A season of one part keeps its part block equal to the carried totals.
bool SinglePart() {
  return Rules().Get(rules::SplitParts) <= 1;
}

void RestoreTeam(TTeamRec& t, const TArchiveRec& a, bool carried) {
  using namespace archive;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    t.Set(team::RosterID[p], a.Get(RosterID[i]));
    t.Set(team::RosterLetter[p], a.Get(RosterLetter[i]));
    for (int k = 1; k <= 2; ++k) {
      t.Set(team::LineupID(k)[p], a.Get(RosterID[i]));
      t.Set(team::LineupLetter(k)[p], a.Get(RosterLetter[i]));
    }
  }
  t.Set(team::OverridePointsWon, FromArchivePoints(a.Get(OverridePointsWon)));
  t.Set(team::OverridePointsLost, FromArchivePoints(a.Get(OverridePointsLost)));
  t.Set(team::OverridePointsUnearned, FromArchivePoints(a.Get(OverridePointsUnearned)));
  if (!carried) return;
  std::vector<std::uint8_t> block(teamblock::Size);
  const auto head = a.Get(TeamCarriedHead);
  const auto tail = a.Get(TeamCarriedTail);
  std::copy(head.begin(), head.end(), block.begin());
  std::copy(tail.begin(), tail.end(), block.begin() + static_cast<std::ptrdiff_t>(head.size()));
  t.Set(team::Block(teamblock::Carried), block);
  if (SinglePart()) t.Set(team::Block(1), block);
}

void RestoreBowler(TBowlerRec& b, const TArchiveRec& a, bool carried) {
  using namespace archive;
  for (std::size_t g = 1; g <= kGames; ++g) {
    const std::uint16_t w = a.Get(Games[g - 1]);
    b.Set(bowler::GameCode[g], ArchiveGameCode(w));
    b.Set(bowler::GameScore[g], static_cast<std::int16_t>(ArchiveGamePins(w)));
    b.Set(bowler::AverageOverride[g], a.Get(AverageOverride[g - 1]));
    b.Set(bowler::HandicapOverride[g], a.Get(HandicapOverride[g - 1]));
  }
  b.Set(bowler::Status, a.Get(Status));
  b.Set(bowler::HomeTeam, a.Get(HomeTeam));
  b.Set(bowler::TeamNumber, a.Get(TeamNumber));
  b.Set(bowler::WeekTeam, a.Get(WeekTeam));
  b.Set(bowler::RosterPosition, a.Get(RosterPosition));
  b.Set(bowler::ReturnPlace, a.Get(ReturnPlace));
  b.Set(bowler::Division, a.Get(Division));
  if (!carried) return;
  b.Set(bowler::Block(0), a.Get(CarriedTotals));
  if (SinglePart()) b.Set(bowler::Block(1), a.Get(CarriedTotals));
  b.Set(bowler::AbsencesA, a.Get(AbsencesA));
  b.Set(bowler::AbsencesB, a.Get(AbsencesB));
  b.Set(bowler::WeekSlot, a.Get(WeekSlot));
}

// Restores the recompute-on-read switch however the caller leaves.
class ReadSwitch {
 public:
  explicit ReadSwitch(bool on) : saved_(TeamSides().RecomputeOnRead) {
    TeamSides().RecomputeOnRead = on;
  }
  ~ReadSwitch() { TeamSides().RecomputeOnRead = saved_; }
  ReadSwitch(const ReadSwitch&) = delete;
  ReadSwitch& operator=(const ReadSwitch&) = delete;

 private:
  bool saved_;
};

}  // namespace

TWeekArchiveState& WeekArchive() {
  static TWeekArchiveState state;
  return state;
}

std::filesystem::path WeekArchiveFileName(int week) {
  return LeagueFileName(".x" + std::to_string(week));
}

std::uint16_t ArchiveGameWord(char code, int pins) {
  const char* at = std::find(std::begin(kArchiveCodes), std::end(kArchiveCodes) - 1, code);
  const int number =
      at == std::end(kArchiveCodes) - 1 ? 0 : static_cast<int>(at - kArchiveCodes) + 1;
  return static_cast<std::uint16_t>((number << 12) | (std::clamp(pins, 0, 0x0FFF)));
}

char ArchiveGameCode(std::uint16_t word) {
  const int number = word >> 12;
  return number >= 1 && number <= 9 ? kArchiveCodes[number - 1] : ' ';
}

int ArchiveGamePins(std::uint16_t word) {
  return word & 0x0FFF;
}

void ClearArchiveHeader() {
  WeekArchive().Header.Clear();
}

void ClearArchiveRecord() {
  WeekArchive().Record.Clear();
}

int WriteArchiveRecord() {
  TWeekArchiveState& s = WeekArchive();
  if (RecFileWrite(s.File, s.Record.data(), s.RecordCounter, 1) != 0) return -1;
  ++s.RecordCounter;
  return 0;
}

int WriteWeekArchive() {
  if (!LeagueOpenState().LeagueOpen) return -1;
  TLeagueRules& r = Rules();
  const int week = r.Get(rules::CurrentWeek);
  const std::filesystem::path target = WeekArchiveFileName(week);
  std::filesystem::path temporary = target;
  temporary += ".new";

  TWeekArchiveState& s = WeekArchive();
  RecFileInit(s.File, sizeof(TArchiveRec), temporary);
  if (RecFileCreate(s.File) != 0) return -1;
  const auto abandon = [&](int result) {
    RecFileClose(s.File);
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    return result;
  };

  // Record 0 is the header, written last when the counts are known.
  s.RecordCounter = 1;
  ReadSwitch reads(false);
  std::set<std::int16_t> written;
  std::int16_t teams = 0, bowlers = 0;
  const int numTeams = r.Get(rules::NumTeams);
  for (int t = 1; t <= numTeams; ++t) {
    const int rc = ReadTeamBowlers(1, t);
    if (rc == -99) return abandon(-99);
    if (rc != 0) continue;
    ClearArchiveRecord();
    FillTeamRecord(s.Record, TeamSides()[1].Team, t);
    if (WriteArchiveRecord() != 0) return abandon(-1);
    ++teams;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      const TBowlerRec& b = SlotBowler(1, slot);
      const std::int16_t id = b.Get(bowler::ID);
      if (id < 1 || TeamSides()[1].UnreadableID[static_cast<std::size_t>(slot)] == id ||
          !written.insert(id).second)
        continue;
      ClearArchiveRecord();
      FillBowlerRecord(s.Record, b);
      if (WriteArchiveRecord() != 0) return abandon(-1);
      ++bowlers;
    }
  }

  using namespace archive;
  ClearArchiveHeader();
  TArchiveRec& h = s.Header;
  h.Set(Kind, KindHeader);
  h.Set(BowlerCount, bowlers);
  h.Set(TeamCount, teams);
  h.Set(Label, GetProductShortName());
  h.Set(RecordCount, s.RecordCounter);
  h.Set(archive::WeekDate, OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate));
  h.Set(Week, static_cast<std::uint8_t>(week));
  h.Set(BytesAt{LeagueStartStamp.off, 8}, r.Get(BytesAt{rules::LeagueStartStamp.off, 8}));
  h.Set(archive::LaneTable, r.Get(BytesAt{rules::LaneTable.off + 1, 200}));
  h.Set(FirstWeekDate, OpenLeague().Weeks[1].Get(week::WeekDate));
  h.Set(ScoresEntered, r.Get(rules::ScoresEnteredCopy));
  if (RecFileWrite(s.File, h.data(), 0, 1) != 0) return abandon(-1);
  // On disk before the rename, as every replaced file: a crash then leaves the old
  // archive or the whole new one, never an empty file under the archive's name.
  if (SyncRecordFile(s.File) != 0 || RecFileClose(s.File) != 0) return abandon(-1);

  std::error_code ec;
  if (GuardBeforeWholeFile(target) != 0) {
    std::filesystem::remove(temporary, ec);
    return -1;
  }
  std::filesystem::rename(temporary, target, ec);
  if (!ec) NoteFileWrite();
  if (ec) {
    std::filesystem::remove(temporary, ec);
    ShowMajorProblem("The week archive " + target.filename().string() + " could not be saved.");
    return -1;
  }
  AwardsPort().FindWeeklyAwards();
  return 0;
}

int ReadWeekArchive(int mode, int week) {
  if (!LeagueOpenState().LeagueOpen) return -1;
  const std::filesystem::path path = WeekArchiveFileName(week);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return 1;

  // An archive cut short is refused whole: half a week read back would mix it with the
  // week the league is in.
  const auto refuse = [&](const std::string& why) {
    RecFileClose(WeekArchive().File);
    ShowMajorProblem("The week archive " + path.filename().string() + " is damaged (" + why +
                     ") and was not read.");
    return -1;
  };
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size < sizeof(TArchiveRec))
    return refuse(std::to_string(size) + " bytes, too short for its header");

  TWeekArchiveState& s = WeekArchive();
  RecFileInitShared(s.File, sizeof(TArchiveRec), path, true);
  ClearArchiveHeader();
  if (RecFileRead(s.File, s.Header.data(), 0, 1) != 0) {
    RecFileClose(s.File);
    return -1;
  }
  using namespace archive;
  const TLeagueRules& r = Rules();
  const auto stamp = r.Get(BytesAt{rules::LeagueStartStamp.off, 8});
  const auto stored = s.Header.Get(BytesAt{LeagueStartStamp.off, 8});
  if (s.Header.Get(Kind) != KindHeader || !std::equal(stamp.begin(), stamp.end(), stored.begin())) {
    RecFileClose(s.File);
    ShowMajorProblem("The week archive " + path.filename().string() +
                     " belongs to another league or season and was not read.");
    return -1;
  }

  std::map<int, TArchiveRec> teams;
  std::vector<TArchiveRec> bowlers;
  const int count = s.Header.Get(RecordCount);
  const auto held = static_cast<std::uintmax_t>(size / sizeof(TArchiveRec));
  if (count < 1 || static_cast<std::uintmax_t>(count) > held)
    return refuse("its header names " + std::to_string(count) + " records, the file holds " +
                  std::to_string(held));
  for (s.RecordCounter = 1; s.RecordCounter < count; ++s.RecordCounter) {
    ClearArchiveRecord();
    if (RecFileRead(s.File, s.Record.data(), s.RecordCounter, 1) != 0)
      return refuse("record " + std::to_string(s.RecordCounter) + " could not be read");
    if (s.Record.Get(Kind) == KindTeam)
      teams[s.Record.Get(Team)] = s.Record;
    else if (s.Record.Get(Kind) == KindBowler)
      bowlers.push_back(s.Record);
  }
  RecFileClose(s.File);

  const bool carried = mode == 0;
  ReadSwitch reads(false);
  for (const auto& [number, a] : teams) {
    const int rc = ReadTeam(1, number);
    if (rc == -99) return -99;
    if (rc != 0) continue;
    RestoreTeam(TeamSides()[1].Team, a, carried);
    if (WriteTeam(1) == -99) return -99;
  }
  TBowlerRec work;
  for (const TArchiveRec& a : bowlers) {
    const std::int16_t id = a.Get(BowlerID);
    if (id < 1 || read_any_bowler(id, work) != 0) continue;
    RestoreBowler(work, a, carried);
    if (WriteAnyBowler(id, work) == -99) return -99;
  }
  TeamSides()[1] = TTeamSide{};
  // The week's bracket entries go back into the records it restored.
  if (const int entries = BracketsPort().StoreBracketEntries(); entries != 0) return entries;
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  return 0;
}

}  // namespace nrx
