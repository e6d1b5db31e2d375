#include "league/files/bowler_file.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/dates.h"
#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/text_case.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/records/team_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

using namespace std::chrono;

constexpr std::int16_t kNewBowlerID = -1;
constexpr std::int16_t kHighestStoredID = 1000;  // IDs the name index covers
constexpr std::int32_t kDaysFrom1600 = 109571;   // day numbers once counted from 1 Jan 1600
constexpr std::size_t kPhoneDefaultLength = 15;

const char* const kLeagueFullMessage =
    "No more bowlers may be added. You are\r\n"
    "attempting to exceed the limit of 999 bowlers.\r\n"
    "DELETE BOWLERS YOU DON'T NEED!!!\r\n"
    "Indicate \"Quit the League\" on the bowler maintenance screen\r\n"
    "then do DELETE QUITTERS from the UTILITY menu.";

TRecordFile& BowlerFile() {
  return OpenLeague().Files.Bowlers;
}

std::int16_t Counter() {
  return std::max<std::int16_t>(1, Rules().Get(rules::NextBowlerID));
}

// True when the file holds record `id` or a part of it (a failed read of it is then a
// damaged or unreadable record, not one never written).
bool RecordStored(std::int16_t id) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(BowlerFile().Path, ec);
  return !ec && id >= 0 && static_cast<std::uintmax_t>(id) * kBowlerRecSize < size;
}

// A record whose ID is negative, beyond the index or at or past the counter without a
// live bowler of that ID is a new bowler. A live bowler at or past the counter (a
// counter set back) keeps its ID.
bool IsNewID(std::int16_t id) {
  if (id < 0 || id > kHighestStoredID) return true;
  return id >= Counter() && !IsLiveNameIndexEntry(id);
}

// The ID of a new bowler: the lowest "DELETED" one that no roster holds (a bowler
// typed with that first name may still be on a team), else the counter's, which moves
// on. No fresh ID is ever one a live bowler holds. -1, after the message, when the
// league is full.
std::int16_t AllocateBowlerID(bool anyCase, bool& reused) {
  reused = false;
  const std::int16_t counter = Counter();
  const int last = std::min<int>(counter - 1, kHighestStoredID);
  std::vector<bool> rostered;
  bool rostersRead = false, rostersKnown = false;
  for (int id = 1; id <= last; ++id) {
    const std::string& first = NameIndex().Entries[static_cast<std::size_t>(id)].FirstName;
    if ((anyCase ? UpperCaseText(first) : first) != "DELETED") continue;
    if (!rostersRead) {
      rostersKnown = ReadRosteredIDs(rostered);
      rostersRead = true;
    }
    if (!rostersKnown) break;
    if (rostered[static_cast<std::size_t>(id)]) continue;
    reused = true;
    return static_cast<std::int16_t>(id);
  }
  int id = counter;
  while (id <= kBowlerIdLimit && IsLiveNameIndexEntry(id)) ++id;
  if (id > kBowlerIdLimit) {
    ShowDialog(kLeagueFullMessage, kKindSevereProblem, kBtnOk);
    return -1;
  }
  Rules().Set(rules::NextBowlerID, static_cast<std::int16_t>(id + 1));
  return static_cast<std::int16_t>(id);
}

// Opens the bowlers file for writing. 0 ready (a missing file is created by the
// write); -99 locked, with the league files closed; -1 not to be written.
int OpenForWriting() {
  if (NoLeagueOpen()) return -1;
  TRecordFile& file = BowlerFile();
  if (RecFileOpen(file) == 0) return 0;
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -99;
  }
  std::error_code ec;
  // Never created over stored bowlers the program could not open.
  if (std::filesystem::exists(file.Path, ec) || ec) return -1;
  return 0;
}

int WriteAt(std::int16_t id, const TBowlerRec& b) {
  NoteRecordWriting(TSideFile::Bowlers, id);
  return RecFileWrite(BowlerFile(), b.data(), id, 1) == 0 ? 0 : -1;
}

// Writes the bowler under its ID, a new bowler under the next free ID (stored in the
// record and in `id`). 0, the result of a failed open, or -1.
int WriteUnderID(std::int16_t& id, TBowlerRec& b) {
  if (int opened = OpenForWriting(); opened != 0) return opened;
  if (IsNewID(id)) {
    bool reused = false;
    id = AllocateBowlerID(false, reused);
    if (id < 0) return -1;
    b.Set(bowler::ID, id);
  }
  return WriteAt(id, b);
}

bool MarkedUnreadable(int side, int slot) {
  const TTeamSide& s = TeamSides()[side];
  const std::int16_t bad = s.UnreadableID.at(static_cast<std::size_t>(slot));
  return bad != 0 && s.Slots[static_cast<std::size_t>(slot)].Get(bowler::ID) == bad;
}

void RepairDivision(TBowlerRec& b) {
  const std::uint8_t d = b.Get(bowler::Division);
  if (d == 0 || d > Rules().Get(rules::NumBowlerDivisions))
    b.Set(bowler::Division, std::uint8_t{1});
}

void RepairSexClass(TBowlerRec& b) {
  std::uint8_t c = b.Get(bowler::SexClass);
  const std::uint8_t single = Rules().Get(rules::SingleSexClass);
  if (single != 0 && c != 0) c = single;
  if (c > 4) c = 0;
  if (c != 0 && Rules().Get(rules::SexClassSwitch[c - 1u]) != 1) c = 0;
  b.Set(bowler::SexClass, c);
}

}  // namespace

void DeriveEffectiveAverages(TBowlerRec& b) {
  std::int16_t book = b.Get(bowler::BookAverage);
  const std::int16_t bookGames = b.Get(bowler::BookAverageGames);
  if (bookGames >= 1 && bookGames < Rules().Get(rules::BookGamesCount)) book = 0;
  std::int16_t alternate = b.Get(bowler::AlternateAverage);
  const std::int16_t alternateGames = b.Get(bowler::AlternateAverageGames);
  if (alternateGames >= 1 && alternateGames < Rules().Get(rules::EnteringGamesCount)) alternate = 0;
  b.Set(bowler::EffectiveBookAverage, book);
  b.Set(bowler::EffectiveAlternateAverage, alternate);
}

namespace {

struct TParts {
  int year, month, day;
};

TParts Split(std::int32_t dayNumber) {
  const year_month_day d = DayNumberToDate(dayNumber);
  return {int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))};
}

// Split for the league's own dates: the reads of a pass split the same week date and age
// date for every bowler, so the last two day numbers split are kept.
TParts SplitLeagueDate(std::int32_t dayNumber) {
  struct TKept {
    bool Set = false;
    std::int32_t Day = 0;
    TParts Parts{};
  };
  static std::array<TKept, 2> kept;
  static std::size_t next = 0;
  for (const TKept& k : kept)
    if (k.Set && k.Day == dayNumber) return k.Parts;
  TKept& k = kept[next];
  next = (next + 1) % kept.size();
  k = {true, dayNumber, Split(dayNumber)};
  return k.Parts;
}

// Whole years from the birthday to the date; 0 outside 0..255.
std::uint8_t AgeOn(TParts on, TParts born) {
  int age = on.year - born.year;
  if (age < 0 || age > 255) return 0;
  if (on.month < born.month || (on.month == born.month && on.day < born.day)) --age;
  return static_cast<std::uint8_t>(std::max(age, 0));
}

// The personal data whose change stamps the record, in the order they are compared.
bool PersonalDataDiffer(const TBowlerRec& a, const TBowlerRec& b) {
  using namespace bowler;
  if (a.Get(SexClass) != b.Get(SexClass) || a.Get(NationalID1) != b.Get(NationalID1) ||
      a.Get(NationalID2) != b.Get(NationalID2))
    return true;
  for (TextAt f : {FirstName, NabaId, MiddleInitial, LastName, Street, City, State, Zip})
    if (a.Get(f) != b.Get(f)) return true;
  if (a.Get(Birthday) != b.Get(Birthday)) return true;
  for (TextAt f : {Phone, WorkPhone, IdNumber, Nickname, Email, Country, Company})
    if (a.Get(f) != b.Get(f)) return true;
  return false;
}

}  // namespace

bool ReadRosteredIDs(std::vector<bool>& rostered) {
  rostered.assign(kHighestStoredID + 1, false);
  const auto note = [&rostered](const TTeamRec& t) {
    for (int p = 1; p <= kRosterSlots; ++p) {
      const std::int16_t id = t.Get(team::RosterID[p]);
      if (id > 0 && id <= kHighestStoredID) rostered[static_cast<std::size_t>(id)] = true;
    }
  };
  note(TeamSides()[1].Team);
  note(TeamSides()[2].Team);
  note(CurrentTeam().Team);
  TRecordFile& teams = OpenLeague().Files.Teams;
  std::error_code ec;
  if (!std::filesystem::exists(teams.Path, ec)) return !ec;  // no teams yet
  const std::uintmax_t size = std::filesystem::file_size(teams.Path, ec);
  if (ec) return false;
  const auto records = static_cast<std::int32_t>(
      std::min<std::uintmax_t>(size / TTeamRec::Size, kOutOfRangeTeamRecord + 1));
  TTeamRec t;
  for (std::int32_t n = 0; n < records; ++n) {
    if (RecFileRead(teams, t.bytes.data(), n, 1) != 0) return false;
    note(t);
  }
  return true;
}

bool DeriveNextBowlerID() {
  TRecordFile& file = BowlerFile();
  std::error_code ec;
  const bool exists = std::filesystem::exists(file.Path, ec);
  if (ec) return true;  // the first read reports what is wrong with it
  const std::uintmax_t size = exists ? std::filesystem::file_size(file.Path, ec) : 0;
  if (ec) return true;
  // Whole records only: a torn last record holds no bowler.
  const auto records = static_cast<int>(std::min<std::uintmax_t>(
      size / kBowlerRecSize, static_cast<std::uintmax_t>(kHighestStoredID) + 1));

  // A bowler's record carries its own ID; the highest such record is the last in use.
  // A file another program holds stops the search at once: the first read has said so.
  int highest = 0;
  TBowlerRec b;
  for (int id = records - 1; id >= 1 && highest == 0 && !FileLockState().LeagueLocked; --id)
    if (RecFileRead(file, b.data(), id, 1) == 0 && b.Get(bowler::ID) == id) highest = id;
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return false;
  }

  TLeagueRules& r = Rules();
  const int stored = r.Get(rules::NextBowlerID);
  const int next = std::max(stored, std::min<int>(highest + 1, kHighestStoredID));
  if (next > 1 && next > records) {
    ShowDialog("The league rules count " + std::to_string(next - 1) +
                   " bowlers, but the bowlers file\r\n" + file.Path.string() + "\r\nholds only " +
                   std::to_string(std::max(records - 1, 0)) +
                   ". The league has not been opened, and its files have been left as they "
                   "are.",
               kKindSevereProblem, kBtnRats);
    FileLockState().LeagueLocked = 1;
    CloseLeagueFiles();
    return false;
  }
  r.Set(rules::NextBowlerID, static_cast<std::int16_t>(std::max(next, 1)));
  return true;
}

int ReadSlotBowler(int side, int slot, std::int16_t id) {
  TTeamSide& s = TeamSides()[side];
  TBowlerRec& b = s.Slots.at(static_cast<std::size_t>(slot));
  s.UnreadableID[static_cast<std::size_t>(slot)] = 0;
  TStoredImage<TBowlerRec>& stored = s.SlotsStored[static_cast<std::size_t>(slot)];
  const int result = RecFileRead(BowlerFile(), b.data(), id, 1) == 0 ? 0 : -1;
  if (result == 0)
    NoteRecordRead(stored, b, id, BowlerFile());
  else
    ForgetRecordStored(stored);
  if (result != 0) {
    ClearBowler(b);
    ShowInfo("Error reading bowler #" + std::to_string(id));
    if (id != 0 && RecordStored(id)) s.UnreadableID[static_cast<std::size_t>(slot)] = id;
  }
  if (b.Get(bowler::ID) != id) ShowInfo("wrong bowler ID in record: " + std::to_string(id));
  b.Set(bowler::ID, id);

  if (id < 1) {
    b.Set(bowler::Status, ' ');
  } else {
    RepairSexClass(b);
    FixBowlerDates(side, slot);
    DeriveEffectiveAverages(b);
    RepairDivision(b);
  }
  DeriveEffectiveAverages(b);
  return result;
}

int read_any_bowler(std::int16_t id, TBowlerRec& b) {
  const int result = RecFileRead(BowlerFile(), b.data(), id, 1) == 0 ? 0 : -1;
  if (result != 0) ShowInfo("Error in \"read_any_bowler\"  " + std::to_string(id));
  b.Set(bowler::ID, id);
  if (id >= 1) {
    RepairDivision(b);
    RepairSexClass(b);
  } else {
    b.Set(bowler::Status, ' ');
  }
  DeriveEffectiveAverages(b);
  return result;
}

namespace {

int WriteSlot(int side, int slot, bool onlyChanged) {
  if (MarkedUnreadable(side, slot)) return -1;
  TBowlerRec& b = SlotBowler(side, slot);
  RepairDivision(b);
  std::int16_t id = b.Get(bowler::ID);
  // Record 0 is the cleared record that holds no bowler: only that record is written
  // there, never a slot whose bowler lost its ID (a new league's first bowler, a new
  // bowler, takes ID 0 through the counter).
  if (id == 0 && !IsNewID(id)) {
    TBowlerRec cleared;
    ClearBowler(cleared);
    cleared.Set(bowler::ID, std::int16_t{0});
    RepairDivision(cleared);
    if (cleared.bytes != b.bytes) return -1;
  }
  TStoredImage<TBowlerRec>& stored =
      TeamSides()[side].SlotsStored.at(static_cast<std::size_t>(slot));
  // The disk holds these bytes already: the file need not even be opened.
  if (onlyChanged && !NoLeagueOpen() && !IsNewID(id) &&
      RecordUnchanged(TSideFile::Bowlers, stored, b, id)) {
    if (id > 0) RefreshNameIndexEntry(side, slot);
    return 0;
  }
  if (int written = WriteUnderID(id, b); written != 0) return written;
  NoteRecordStored(stored, b, id);
  if (id > 0) RefreshNameIndexEntry(side, slot);
  return 0;
}

}  // namespace

int WriteSlotBowler(int side, int slot) {
  return WriteSlot(side, slot, false);
}

int WriteSlotBowlerIfChanged(int side, int slot) {
  return WriteSlot(side, slot, true);
}

int WriteAnyBowler(std::int16_t id, TBowlerRec& b) {
  b.Set(bowler::ID, id);
  return WriteUnderID(id, b);
}

int SaveSlotBowler(int side, int slot) {
  if (MarkedUnreadable(side, slot)) return -1;
  TBowlerRec& b = SlotBowler(side, slot);
  if (int opened = OpenForWriting(); opened != 0) return opened;
  std::int16_t id = b.Get(bowler::ID);
  if (IsNewID(id)) {
    bool reused = false;
    id = AllocateBowlerID(true, reused);
    if (id < 0) return -1;
    b.Set(bowler::ID, id);
    if (!reused) {
      if (WriteAt(id, b) != 0) return -1;
      RefreshNameIndexEntry(side, slot);
      return 0;
    }
  }
  TBowlerRec stored;
  if (RecFileRead(BowlerFile(), stored.data(), id, 1) == 0 && PersonalDataDiffer(b, stored)) {
    b.Set(bowler::LastChanged, Now());
    Rules().Set(rules::FyrSyncPending, std::uint8_t{1});
    UpdateAlphaListEntry(b);
  }
  // ID 0 is the cleared record that holds no bowler.
  if (id < 1 || id > kHighestStoredID) return -1;
  if (WriteAt(id, b) != 0) return -1;
  RefreshNameIndexEntry(side, slot);
  return 0;
}

void ClearBowlerPersonal(TBowlerRec& b) {
  using namespace bowler;
  const TLeagueRules& r = Rules();
  const TProgramGlobals& p = Program();
  b.Set(AlternateAverage, std::int16_t{0});
  b.Set(AlternateAverageGames, std::int16_t{0});
  b.Set(Hand, std::uint8_t{0});
  ClearTeamAndHome(b);
  b.Set(Division, std::uint8_t{1});
  b.Set(Status, ' ');
  b.Set(Status2, ' ');
  b.Set(Officer, std::uint8_t{0});
  b.Set(SexClass, r.Get(rules::SingleSexClass));
  b.Set(MailingFlags, std::uint8_t{0});
  for (TextAt f : {FirstName, MiddleInitial, LastName, Street, Email, Company, IdNumber, Nickname,
                   Suffix, Country, PhoneExt, WorkPhoneExt})
    b.Set(f, "");
  b.Set(City, p.NewBowlerAddress.City);
  b.Set(State, p.NewBowlerAddress.State);
  b.Set(Zip, p.NewBowlerAddress.Zip);
  b.Set(Birthday, std::int32_t{0});
  b.Set(BirthdayDateTime, 0.0);
  b.Set(AgeNow, std::uint8_t{0});
  b.Set(AgeOnAgeDate, std::uint8_t{0});
  const std::string phone =
      (p.DefaultAreaCode + std::string(12, ' ')).substr(0, kPhoneDefaultLength);
  b.Set(Phone, phone);
  b.Set(WorkPhone, phone);
  b.Set(SchoolGrade, std::uint8_t{0});
  b.Set(BookAverage, std::int16_t{0});
  b.Set(BookAverageGames, std::int16_t{0});
  b.Set(FirstNightAverage, std::int16_t{0});
  b.Set(EstablishedAverage, std::int16_t{0});
  b.Set(Average21, std::int16_t{0});
  b.Set(BookGamesAverage, std::int16_t{0});
  b.Set(BowlerOption, static_cast<std::uint8_t>((r.Get(rules::LeagueFlags2) >> 1) & 1));
  b.Set(Captain, std::uint8_t{0});
}

void ClearBowler(TBowlerRec& b) {
  using namespace bowler;
  b.Clear();
  b.Set(ID, kNewBowlerID);
  b.Set(IsVacancyRecord, std::uint8_t{0});
  ClearBowlerPersonal(b);
  ClearBowlerPartTotals(b);
  ClearBowlerWeek(b);
  ClearBowlerAuxTables(b);
  ClearPendingEntries(b);
  b.Set(BracketData, std::array<std::uint8_t, 52>{});
  MakeTeamlessSubstitute(b);
  b.Set(Status2, 'S');
  b.Set(LastChanged, Now());
  b.Set(NationalID1, std::int32_t{0});
  b.Set(NationalID2, std::int32_t{0});
  b.Set(FyrBowlerNumber, std::int32_t{0});
  b.Set(EnteringAverageMask, std::uint8_t{0});
  b.Set(UsesEnteringAverage, std::uint8_t{0});
  b.Set(Reserved3267, std::array<std::uint8_t, 55>{});
  b.Set(Reserved3326, std::array<std::uint8_t, 2>{});
}

std::int16_t CreateVacantBowler(int side, int slot, int teamNumber, char status) {
  using namespace bowler;
  TBowlerRec& b = SlotBowler(side, slot);
  ClearBowler(b);
  b.Set(IsVacancyRecord, std::uint8_t{1});
  b.Set(ID, kNewBowlerID);
  b.Set(TeamNumber, static_cast<std::uint8_t>(teamNumber));
  b.Set(Division, std::uint8_t{1});
  b.Set(Status, status);
  if (slot > 0) {
    b.Set(FirstName, "VACANT");
    std::string last;
    if (Program().LeagueDefaults.ScoringSystem == 2)
      last = std::to_string(Rules().Get(rules::VacancyScore[b.Get(SexClass)]));
    b.Set(LastName, last);
  }
  WriteSlotBowler(side, slot);
  return b.Get(ID);
}

void FixBowlerDates(int side, int slot) {
  using namespace bowler;
  TBowlerRec& b = SlotBowler(side, slot);
  TLeagueRules& r = Rules();
  std::int32_t birthday = b.Get(Birthday);
  if (birthday < 0) b.Set(Birthday, birthday = 0);

  std::int32_t weekDate = 0;
  const std::int16_t week = r.Get(rules::CurrentWeek);
  if (week >= 0 && static_cast<std::size_t>(week) < OpenLeague().Weeks.size()) {
    TWeekRec& w = OpenLeague().Weeks[static_cast<std::size_t>(week)];
    weekDate = w.Get(week::WeekDate);
    if (SplitLeagueDate(weekDate).year > 2200) w.Set(week::WeekDate, weekDate -= kDaysFrom1600);
  }
  const TParts on = SplitLeagueDate(weekDate);

  TParts born = Split(birthday);
  if (born.year > 2100) {
    b.Set(Birthday, birthday -= kDaysFrom1600);
    born = Split(birthday);
  }

  if (r.Get(rules::AgeDate) < 1.0) {
    const int startYear = Split(DayNumberOf(r.Get(rules::StartDate))).year;
    r.Set(rules::AgeDate, static_cast<double>(DateToDayNumber(startYear, 8, 1)));
  }
  const TParts ageDate = SplitLeagueDate(DayNumberOf(r.Get(rules::AgeDate)));

  if (born.month == 0 || on.month == 0 || born.year < 1601 || on.year < 1601 || birthday == 0) {
    b.Set(AgeNow, std::uint8_t{0});
    b.Set(AgeOnAgeDate, std::uint8_t{0});
    return;
  }
  b.Set(AgeNow, AgeOn(on, born));
  b.Set(AgeOnAgeDate, AgeOn(ageDate, born));
}

bool RefreshNameIndexEntry(int side, int slot) {
  TBowlerRec& b = SlotBowler(side, slot);
  try {
    SetNameIndexEntry(b);
    return true;
  } catch (const std::exception&) {
  }
  ClearSlotKeepingID(side, slot);
  return false;
}

void ClearSlotKeepingID(int side, int slot) {
  TBowlerRec& b = SlotBowler(side, slot);
  const std::int16_t id = b.Get(bowler::ID);
  ClearBowler(b);
  b.Set(bowler::ID, id);
}

bool SlotMarkedUnreadable(int side, int slot) {
  return MarkedUnreadable(side, slot);
}

}  // namespace nrx
