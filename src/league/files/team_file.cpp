#include "league/files/team_file.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/record_file.h"
#include "foundation/sounds.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/part_totals.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr int kWriteFailSound = 12;

TRecordFile& TeamFile() {
  return OpenLeague().Files.Teams;
}

TTeamRec& SideTeam(int side) {
  return TeamSides()[side].Team;
}

const TWeekRec* WeekAt(int week) {
  auto& weeks = OpenLeague().Weeks;
  if (week < 0 || week >= static_cast<int>(weeks.size())) return nullptr;
  return &weeks[static_cast<std::size_t>(week)];
}

int CurrentWeek() {
  return Rules().Get(rules::CurrentWeek);
}

// The maxima only ever grow; a team number outside 0..200 is not a team to count.
void RaiseTeamMaxima(int teamNumber, int recordNumber) {
  TLeagueRules& r = Rules();
  if (teamNumber >= 0 && teamNumber <= kHighestTeamNumber &&
      teamNumber > r.Get(rules::HighestTeamNumber))
    r.Set(rules::HighestTeamNumber, static_cast<std::uint16_t>(teamNumber));
  if (recordNumber >= 0 && recordNumber <= kOutOfRangeTeamRecord &&
      recordNumber > r.Get(rules::HighestTeamRecord))
    r.Set(rules::HighestTeamRecord, static_cast<std::uint16_t>(recordNumber));
}

void RepairDivision(TTeamRec& t) {
  const int d = t.Get(team::Division);
  if (d == 0 || d > Rules().Get(rules::NumTeamDivisions)) t.Set(team::Division, std::uint8_t{1});
}

// 0 open; -99 locked (league files closed); -1 open failed otherwise (a missing file
// is reported by FileMissing).
int OpenTeamFile() {
  if (RecFileOpen(TeamFile()) == 0) return 0;
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -99;
  }
  return -1;
}

bool FileMissing() {
  std::error_code ec;
  return !std::filesystem::exists(TeamFile().Path, ec) && !ec;
}

// A read that failed because the record lies wholly beyond the end of the file: no
// team has been stored there. A partly stored record is damaged, not absent.
bool BeyondEndOfFile(int recordNumber) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(TeamFile().Path, ec);
  if (ec) return FileMissing();
  return static_cast<std::uintmax_t>(recordNumber) * kTeamRecSize >= size;
}

void MakeTeamZero(TTeamRec& t) {
  ClearTeam(t);
  t.Set(team::TeamNumber, std::int16_t{0});
  t.Set(team::Name, "Team 0");
  t.Set(team::ShortName, "Team 0");
  t.Set(team::RecordNumber, std::int16_t{0});
}

std::string ReadFailureText(const char* head, int code, int teamNumber, int recordNumber) {
  return head + std::to_string(code) + "\r\nTeam number: " + std::to_string(teamNumber) +
         "  reordered to: " + std::to_string(recordNumber);
}

void StoreTeamName(const TTeamRec& t) {
  const int number = t.Get(team::TeamNumber);
  if (number < 0 || number > kHighestTeamNumber) return;
  std::string name = TrimText(t.Get(team::Name));
  if (name.size() > 30) name.resize(30);
  TeamNameTable()[static_cast<std::size_t>(number)] = name;
}

void CopyRosterToLineups(TTeamRec& t) {
  for (int k = 1; k <= 2; ++k) {
    for (int p = 1; p <= kRosterSlots; ++p) {
      t.Set(team::LineupID(k)[p], t.Get(team::RosterID[p]));
      t.Set(team::LineupLetter(k)[p], t.Get(team::RosterLetter[p]));
    }
  }
}

// A bowler released by a DRAW team: no team, position, opponent, lane, home team,
// return place or week team in either group, and a substitute in both.
void ReleaseBowler(std::int16_t id) {
  TBowlerRec& b = TeamSides().ReleaseWork;
  read_any_bowler(id, b);
  for (std::uint8_t& byte : b.Mutable(BytesAt{bowler::TeamNumber.off, 20})) byte = 0;
  b.Set(bowler::Status, 'S');
  b.Set(bowler::Status2, 'S');
  WriteAnyBowler(id, b);
}

// A DRAW team bowls with the scores of its source team of the week: its own bowlers
// become substitutes without a team, and the source's games take their places.
void TakeOverDrawScores(TTeamRec& t) {
  const int week = CurrentWeek();
  if (week < 0 || week > 99) return;
  const int source = t.Get(team::DrawSource[static_cast<std::size_t>(week)]);
  if (source == 0) return;
  if (ReadTeamByNumber(source) != 0) return;
  const TTeamRec& s = CurrentTeam().Team;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t id = t.Get(team::RosterID[p]);
    if (id > 0) ReleaseBowler(id);
    t.Set(team::RosterID[p], std::int16_t{0});
    t.Set(team::RosterLetter[p], ' ');
    t.Set(team::PrebowlEntry[p], std::uint8_t{0});
    t.Set(team::LoanedOut[p], std::int16_t{0});
    for (int g = 1; g <= 7; ++g) {
      t.Set(team::GameAverage(p, g), s.Get(team::GameAverage(p, g)));
      t.Set(team::GameHandicap(p, g), s.Get(team::GameHandicap(p, g)));
      t.Set(team::GameScore(p, g), s.Get(team::GameScore(p, g)));
      t.Set(team::GameCode(p, g), s.Get(team::GameCode(p, g)));
    }
  }
  for (const NumberedAt<std::int16_t>& row :
       {team::AverageSum, team::HandicapSum, team::BowledPins, team::SubstitutePins,
        team::ScratchScore, team::TeamHandicap, team::HdcpScore, team::RegularsBowled,
        team::SubstitutesCounted, team::OthersBowled, team::CountedPositions,
        team::HdcpBeforePair}) {
    for (int g = 1; g <= 7; ++g) t.Set(row[g], s.Get(row[g]));
  }
  for (int g = 1; g <= 7; ++g) t.Set(team::GameFlags[g], s.Get(team::GameFlags[g]));
}

enum class TSlotSave { Write, WriteIfChanged, Save };

int SaveSlot(int side, TSlotSave how) {
  TTeamSide& s = TeamSides()[side];
  TTeamRec& t = s.Team;
  t.Set(team::CaptainID, std::int16_t{0});
  int next = 1;
  for (int p = 1; p <= kRosterSlots; ++p) {
    TBowlerRec& b = s.Slots[static_cast<std::size_t>(p)];
    const std::int16_t id = t.Get(team::RosterID[p]);
    if (id > 0) {
      const char letter = t.Get(team::RosterLetter[p]);
      b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(next));
      t.Set(team::RosterID[next], id);
      t.Set(team::RosterLetter[next], letter);
      if (b.Get(bowler::Captain) == 1) t.Set(team::CaptainID, id);
      ++next;
    }
    // A slot that holds no bowler and no roster entry has nothing to store: writing
    // it would put an empty record over record 0 or make a bowler of it.
    if (id > 0 || b.Get(bowler::ID) > 0) {
      if (how == TSlotSave::Save)
        SaveSlotBowler(side, p);
      else if (how == TSlotSave::WriteIfChanged)
        WriteSlotBowlerIfChanged(side, p);
      else
        WriteSlotBowler(side, p);
    }
  }
  for (int p = next; p <= kRosterSlots; ++p) {
    t.Set(team::RosterID[p], std::int16_t{0});
    t.Set(team::RosterLetter[p], ' ');
  }
  const int result = WriteSideTeam(side, how == TSlotSave::WriteIfChanged);
  RecFileCloseLater(OpenLeague().Files.Bowlers);
  RecFileCloseLater(TeamFile());
  return result;
}

}  // namespace

TCurrentTeam& CurrentTeam() {
  return OpenLeague().CurrentTeam;
}

int TeamRecordNumber(int teamNumber, int outOfRange) {
  if (teamNumber < 0 || teamNumber > kHighestTeamNumber) return outOfRange;
  const TWeekRec* w = WeekAt(CurrentWeek());
  if (!w) return teamNumber;
  return w->Get(week::TeamRecordOf[static_cast<std::size_t>(teamNumber)]);
}

void ClearTeam(TTeamRec& t) {
  t.Clear();
  t.Set(team::RecordNumber, std::int16_t{-1});
  t.Set(team::TeamNumber, std::int16_t{-1});
  t.Set(team::Kind, ' ');
  t.Set(team::Name, "Empty Team");
  t.Set(team::Division, std::uint8_t{1});
  ResetTeamPartTotals(t, true);
  for (int p = 1; p <= kRosterSlots; ++p) {
    t.Set(team::RosterLetter[p], ' ');
    t.Set(team::NextLineupLetter[p], ' ');
  }
  t.Set(team::ShortName, "Team xxx");
}

int InitNewTeam(int side, int teamNumber) {
  TTeamRec& t = SideTeam(side);
  ClearTeam(t);
  t.Set(team::TeamNumber, static_cast<std::int16_t>(teamNumber));
  t.Set(team::RecordNumber, static_cast<std::int16_t>(teamNumber));
  const std::string name = "Team " + std::to_string(teamNumber);
  t.Set(team::Name, name);
  t.Set(team::ShortName, name);
  if (teamNumber >= 1 && teamNumber <= Rules().Get(rules::NumTeams)) {
    const int count = std::min<int>(kRosterSlots, Rules().Get(rules::BowlersPerTeam));
    for (int j = 1; j <= count; ++j) {
      // The vacancies go into the team's own side, whose roster they fill.
      const std::int16_t id = CreateVacantBowler(side, j, teamNumber, ' ');
      if (id > 0) t.Set(team::RosterID[j], id);
    }
  }
  CopyRosterToLineups(t);
  if (teamNumber >= 0) return WriteSideTeam(side, false);
  return 0;
}

int ReadTeam(int side, int teamNumber) {
  if (NoLeagueOpen()) return ReadTeamAtRecord(side, 0, teamNumber);
  return ReadTeamAtRecord(side, TeamRecordNumber(teamNumber, kOutOfRangeTeamRecord), teamNumber);
}

int ReadTeamAtRecord(int side, int r, int teamNumber) {
  TTeamRec& t = SideTeam(side);
  TStoredImage<TTeamRec>& stored = TeamSides()[side].TeamStored;
  ForgetRecordStored(stored);
  if (NoLeagueOpen() || r < 0 || r > kOutOfRangeTeamRecord) {
    ClearTeam(t);
    return -1;
  }
  RaiseTeamMaxima(teamNumber, r);
  const int opened = OpenTeamFile();
  if (opened == -99) return -99;

  if (opened != 0 && FileMissing()) {
    ShowInfo("Error opening team data file: " + std::to_string(opened));
    if (InitNewTeam(side, r) == -99) return -99;
  } else if (opened != 0) {
    // The file is there but cannot be opened: nothing may be made over it.
    ClearTeam(t);
    t.Set(team::TeamNumber, static_cast<std::int16_t>(teamNumber));
    return -1;
  } else {
    const int read = RecFileRead(TeamFile(), t.data(), r, 1);
    if (read == 0) NoteRecordRead(stored, t, r, TeamFile());
    if (read == 0 && teamNumber == 0) MakeTeamZero(t);
    if (read != 0) {
      if (FileLockState().LeagueLocked) {
        CloseLeagueFiles();
        return -99;
      }
      ShowInfo(ReadFailureText("Error reading team! ", read, teamNumber, r));
      if (!BeyondEndOfFile(r)) {
        ClearTeam(t);
        t.Set(team::TeamNumber, static_cast<std::int16_t>(teamNumber));
        return -1;
      }
      if (InitNewTeam(side, r) == -99) return -99;
    }
  }

  t.Set(team::TeamNumber, static_cast<std::int16_t>(teamNumber));
  RepairDivision(t);
  if (t.Get(team::Lineup1ID[1]) == 0 || t.Get(team::Lineup2ID[1]) == 0) CopyRosterToLineups(t);
  if (t.Get(team::Kind) == 'D') TakeOverDrawScores(t);
  CountTeamOpenings(t);
  return 0;
}

int WriteSideTeam(int side, bool onlyChanged) {
  TTeamRec& t = SideTeam(side);
  RepairDivision(t);
  if (t.Get(team::TeamNumber) == -1) t.Set(team::TeamNumber, t.Get(team::RecordNumber));
  const int r = t.Get(team::RecordNumber);
  if (r < 0 || r > kHighestTeamNumber) {
    ClearTeam(t);
    return -1;
  }
  const int number = t.Get(team::TeamNumber);
  RaiseTeamMaxima(number, r);
  if (NoLeagueOpen()) return -1;
  TStoredImage<TTeamRec>& stored = TeamSides()[side].TeamStored;
  if (onlyChanged) {
    CountTeamOpenings(t);
    // The disk holds these bytes already: the file need not even be opened.
    onlyChanged = RecordUnchanged(TSideFile::Teams, stored, t, r);
  }
  if (!onlyChanged) {
    const int opened = OpenTeamFile();
    if (opened == -99) return -99;
    if (opened != 0 && !FileMissing()) return -1;

    CountTeamOpenings(t);
    NoteRecordWriting(TSideFile::Teams, r);
    const int written = RecFileWrite(TeamFile(), t.data(), r, 1);
    if (written != 0) {
      PlayWave(kWriteFailSound, kWriteFailSound);
      ShowInfo("Error Writing Team " + std::to_string(written) +
               " to disk\r\nYou have network or hard drive problems!!!!!\r\nContact your "
               "computer ventor for assistance#: " +
               std::to_string(number) + "/ rec " + std::to_string(r));
      return -1;
    }
    NoteRecordStored(stored, t, r);
  }
  StoreTeamName(t);
  return 0;
}

int ReadTeamByNumber(int teamNumber) {
  TCurrentTeam& c = CurrentTeam();
  TTeamRec& t = c.Team;
  const int r = TeamRecordNumber(teamNumber, 0);
  RaiseTeamMaxima(teamNumber, r);
  // Until a read succeeds the record holds no stored team.
  c.Unreadable = true;
  if (NoLeagueOpen()) {
    ClearTeam(t);
    return -1;
  }
  if (const int opened = OpenTeamFile(); opened != 0) {
    // Without a teams file there is no team to change; say so rather than fail unseen.
    if (opened != -99 && FileMissing())
      ShowInfo("Error opening team data file: " + std::to_string(opened));
    ClearTeam(t);
    return opened;
  }
  const int read = RecFileRead(TeamFile(), t.data(), r, 1);
  if (read != 0) {
    if (FileLockState().LeagueLocked) {
      CloseLeagueFiles();
      return -99;
    }
    PlayWave(kWriteFailSound, kWriteFailSound);
    ShowInfo(ReadFailureText("Error reading Team! ", read, teamNumber, r));
    ClearTeam(t);
    t.Set(team::TeamNumber, static_cast<std::int16_t>(teamNumber));
    return -1;
  }
  if (teamNumber == 0) MakeTeamZero(t);
  c.Unreadable = false;
  t.Set(team::TeamNumber, static_cast<std::int16_t>(teamNumber));
  RepairDivision(t);
  return 0;
}

int WriteTeamByNumber() {
  TCurrentTeam& c = CurrentTeam();
  if (c.Unreadable) return -1;
  TTeamRec& t = c.Team;
  RepairDivision(t);
  if (t.Get(team::TeamNumber) == -1) t.Set(team::TeamNumber, t.Get(team::RecordNumber));
  int r = t.Get(team::RecordNumber);
  if (r < 0 || r > kHighestTeamNumber) r = kOutOfRangeTeamRecord;
  const int number = t.Get(team::TeamNumber);
  RaiseTeamMaxima(number, r);
  StoreTeamName(t);
  if (NoLeagueOpen()) return -1;
  const int opened = OpenTeamFile();
  if (opened == -99) return -99;
  if (opened != 0 && !FileMissing()) return -1;
  NoteRecordWriting(TSideFile::Teams, r);
  const int written = RecFileWrite(TeamFile(), t.data(), r, 1);
  if (written != 0) {
    PlayWave(kWriteFailSound, kWriteFailSound);
    ShowInfo(ReadFailureText("Error Writing Team! ", written, number, r));
    return -1;
  }
  return 0;
}

std::int16_t RosterSlotID(int side, int position) {
  TTeamRec& t = SideTeam(side);
  std::int16_t id = t.Get(team::RosterID[position]);
  if (id < 0 || id > Rules().Get(rules::NextBowlerID)) {
    id = 0;
    t.Set(team::RosterID[position], id);
  }
  return id;
}

int ReadTeamRoster(int side, int teamNumber) {
  const int result = ReadTeam(side, teamNumber);
  if (result == -99) return result;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t id = RosterSlotID(side, p);
    ReadSlotBowler(side, p, id);
    if (id > 0) SlotBowler(side, p).Set(bowler::TeamNumber, static_cast<std::uint8_t>(teamNumber));
  }
  return result;
}

int ReadTeamLineupBowlers(int side, int teamNumber) {
  const int result = ReadTeam(side, teamNumber);
  if (result == -99) return result;
  const TTeamRec& t = SideTeam(side);
  for (int p = 1; p <= kRosterSlots; ++p) ReadSlotBowler(side, p, t.Get(team::NextLineupID[p]));
  return result;
}

// A team and its bowlers are stored together or not at all.
int StoreTeamSlot(int side) {
  TLeagueChange change;
  return change.Finish(SaveSlot(side, TSlotSave::Write));
}

int StoreRosterSlot(int side) {
  TLeagueChange change;
  return change.Finish(SaveSlot(side, TSlotSave::Save));
}

int StoreTeamSlotIfChanged(int side) {
  TLeagueChange change;
  return change.Finish(SaveSlot(side, TSlotSave::WriteIfChanged));
}

bool CountTeamOpenings(TTeamRec& t) {
  const TLeagueRules& r = Rules();
  t.Set(team::PlacesLeft[0], r.Get(rules::BowlersPerTeamCopy));
  t.Set(team::MinimumsLeft[0], r.Get(rules::TeamMinTotal));
  for (std::size_t c = 1; c <= 4; ++c) {
    t.Set(team::PlacesLeft[c], r.Get(rules::TeamMaxPerClass[c - 1]));
    t.Set(team::MinimumsLeft[c], r.Get(rules::TeamMinPerClass[c - 1]));
  }
  t.Set(team::PlacesOpen, std::uint8_t{0});
  t.Set(team::CountedBowlers, std::uint8_t{0});
  t.Set(team::OverClassLimits, std::uint8_t{0});
  t.Set(team::HasOpenings, std::uint8_t{0});

  auto lower = [&t](At<std::uint8_t> f) {
    if (t.Get(f) > 0) t.Set(f, static_cast<std::uint8_t>(t.Get(f) - 1));
  };
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t id = t.Get(team::RosterID[p]);
    const TNameIndexEntry* e = id > 0 ? NameIndexEntry(id) : nullptr;
    if (!e) continue;
    const std::size_t c = e->SexClass;
    if (c == 0 || c > 4 || UpperCaseEquals(e->FirstName, "VACANT")) continue;
    t.Set(team::CountedBowlers, static_cast<std::uint8_t>(t.Get(team::CountedBowlers) + 1));
    if (t.Get(team::MinimumsLeft[c]) > 0) {
      lower(team::MinimumsLeft[c]);
      lower(team::PlacesLeft[c]);
      lower(team::MinimumsLeft[0]);
      lower(team::PlacesLeft[0]);
    } else if (t.Get(team::PlacesLeft[c]) > 0 && t.Get(team::PlacesLeft[0]) > 0) {
      lower(team::PlacesLeft[c]);
      lower(team::PlacesLeft[0]);
    } else {
      t.Set(team::OverClassLimits, static_cast<std::uint8_t>(t.Get(team::OverClassLimits) + 1));
    }
  }
  t.Set(team::PlacesOpen, t.Get(team::PlacesLeft[0]));
  if (t.Get(team::PlacesOpen) == 0) return false;
  t.Set(team::HasOpenings, std::uint8_t{255});
  return true;
}

int ReadTeamName(int teamNumber) {
  if (ReadTeam(1, teamNumber) == -99) return -99;
  if (teamNumber >= 0 && teamNumber <= kHighestTeamNumber)
    TeamNameTable()[static_cast<std::size_t>(teamNumber)] = SideTeam(1).Get(team::Name);
  return 0;
}

int ReadTeamNameTable() {
  const int teams = std::min<int>(kHighestTeamNumber, Rules().Get(rules::NumTeams));
  for (int t = 1; t <= teams; ++t)
    if (ReadTeamName(t) == -99) return -99;
  RecFileClose(TeamFile());
  return 0;
}

int TeamOrderIndex(int recordNumber, int week) {
  const TWeekRec* w = WeekAt(week);
  if (!w) return 0;
  for (int t = 1; t <= kHighestTeamNumber; ++t)
    if (w->Get(week::TeamRecordOf[static_cast<std::size_t>(t)]) == recordNumber) return t;
  return 0;
}

int TeamOrderPosition(int recordNumber, int week) {
  const TWeekRec* w = WeekAt(week);
  if (!w) return 0;
  const int count = std::min<int>(kHighestTeamNumber, w->Get(week::WeekTeamCount));
  for (int t = 1; t <= count; ++t)
    if (w->Get(week::TeamRecordOf[static_cast<std::size_t>(t)]) == recordNumber) return t;
  return 0;
}

int TeamAtOrderPosition(int place, int week) {
  const TWeekRec* w = WeekAt(week);
  if (!w || place < 0 || place > w->Get(week::WeekTeamCount) || place > kHighestTeamNumber)
    return 0;
  return w->Get(week::TeamRecordOf[static_cast<std::size_t>(place)]);
}

std::string TeamNameAtRecord(int recordNumber) {
  if (recordNumber < 0 || recordNumber > kHighestTeamNumber || NoLeagueOpen()) return {};
  if (OpenTeamFile() != 0) return {};
  TTeamRec t;
  if (RecFileRead(TeamFile(), t.data(), recordNumber, 1) != 0) return {};
  return t.Get(team::Name);
}

}  // namespace nrx
