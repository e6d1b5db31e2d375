#include "league/files/bowler_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/file_lock_state.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

const char* const kLeagueFull =
    "No more bowlers may be added. You are\r\n"
    "attempting to exceed the limit of 999 bowlers.\r\n"
    "DELETE BOWLERS YOU DON'T NEED!!!\r\n"
    "Indicate \"Quit the League\" on the bowler maintenance screen\r\n"
    "then do DELETE QUITTERS from the UTILITY menu.";

constexpr std::size_t kRec = 3328;

class BowlerFileTest : public test::LeagueFixture {
 protected:
  static std::int16_t Counter() { return Rules().Get(rules::NextBowlerID); }
  static void SetCounter(int n) { Rules().Set(rules::NextBowlerID, static_cast<std::int16_t>(n)); }

  // A new bowler in side 1, slot 2.
  static TBowlerRec& NewBowler(const std::string& first, const std::string& last) {
    TBowlerRec& b = SlotBowler(1, 2);
    ClearBowler(b);
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, last);
    return b;
  }

  // Stores a record under `id` as the file would hold it, and lists it in the name index.
  static void Store(std::int16_t id, const std::string& first, const std::string& last = "Doe") {
    TBowlerRec b;
    ClearBowler(b);
    b.Set(bowler::ID, id);
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, last);
    SetNameIndexEntry(b);
    ASSERT_EQ(0, WriteAnyBowler(id, b)) << id;
  }

  // A league without a bowlers file and with fresh bowler tables.
  void Restart() {
    CloseLeagueFiles();
    std::filesystem::remove(BowlersFile());
    ResetBowlerState();
  }

  TBowlerRec Stored(std::int16_t id) const {
    TBowlerRec b;
    const std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
    if (bytes.size() >= (static_cast<std::size_t>(id) + 1) * kRec)
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(id * kRec), kRec, b.bytes.begin());
    return b;
  }
};

TEST_F(BowlerFileTest, NewBowlerTakesTheFirstDeletedIdOrTheCounter) {
  struct TCase {
    const char* name;
    int counter;
    const char* deletedName;  // stored under ID 5; nullptr none
    bool save;                // SaveSlotBowler, else WriteSlotBowler
    std::int16_t id;
    int counterAfter;
  };
  const TCase cases[] = {
      {"league without bowlers", 1, nullptr, false, 1, 2},
      {"DELETED reused by WriteSlotBowler", 10, "DELETED", false, 5, 10},
      {"DELETED reused by SaveSlotBowler", 10, "DELETED", true, 5, 10},
      {"Deleted not reused by WriteSlotBowler", 10, "Deleted", false, 10, 11},
      {"Deleted reused by SaveSlotBowler", 10, "Deleted", true, 5, 10},
      {"last free ID", 999, nullptr, true, 999, 1000},
  };
  for (const TCase& c : cases) {
    Restart();
    SetCounter(c.counter);
    if (c.deletedName) Store(5, c.deletedName);
    NewBowler("Nora", "New");
    EXPECT_EQ(0, c.save ? SaveSlotBowler(1, 2) : WriteSlotBowler(1, 2)) << c.name;
    EXPECT_EQ(c.id, SlotBowler(1, 2).Get(bowler::ID)) << c.name;
    EXPECT_EQ(c.counterAfter, Counter()) << c.name;
    EXPECT_EQ("Nora", Stored(c.id).Get(bowler::FirstName)) << c.name;
    EXPECT_EQ(c.id, Stored(c.id).Get(bowler::ID)) << c.name;
    EXPECT_EQ("Nora", NameIndex().Entries[static_cast<std::size_t>(c.id)].FirstName) << c.name;
  }
  // A reused ID is an existing bowler for SaveSlotBowler: its change is noted.
  EXPECT_EQ(1, Rules().Get(rules::FyrSyncPending));
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, FullLeagueRefusesNewBowlersWithAMessage) {
  for (bool save : {false, true}) {
    SetCounter(1000);
    NewBowler("Extra", "Bowler");
    EXPECT_EQ(-1, save ? SaveSlotBowler(1, 2) : WriteSlotBowler(1, 2)) << save;
    ExpectMessages({kLeagueFull});
    EXPECT_EQ(-1, SlotBowler(1, 2).Get(bowler::ID)) << save;
    EXPECT_EQ(1000, Counter()) << save;
    EXPECT_FALSE(std::filesystem::exists(BowlersFile())) << save;
  }
  SetCounter(1000);
  EXPECT_EQ(-1, CreateVacantBowler(1, 2, 3, 'V'));
  ExpectMessages({kLeagueFull});
}

TEST_F(BowlerFileTest, LiveBowlersAtOrPastACounterSetBackKeepTheirIds) {
  const std::vector<std::int16_t> ids = AddSmallLeague();  // 1..8
  const std::vector<std::uint8_t> before = Bytes(BowlersFile());
  SetCounter(4);

  // An existing bowler past the counter is written under its own ID.
  ASSERT_EQ(0, ReadSlotBowler(1, 3, 6));
  SlotBowler(1, 3).Set(bowler::Officer, std::uint8_t{2});
  EXPECT_EQ(0, WriteSlotBowler(1, 3));
  EXPECT_EQ(6, SlotBowler(1, 3).Get(bowler::ID));
  EXPECT_EQ(2, Stored(6).Get(bowler::Officer));

  // A new one goes after the live bowlers, never over one.
  NewBowler("Nora", "New");
  EXPECT_EQ(0, WriteSlotBowler(1, 2));
  EXPECT_EQ(9, SlotBowler(1, 2).Get(bowler::ID));
  EXPECT_EQ(10, Counter());
  for (std::int16_t id : ids) {
    if (id == 6) continue;
    TBowlerRec was;
    std::copy_n(before.begin() + id * static_cast<std::ptrdiff_t>(kRec), kRec, was.bytes.begin());
    EXPECT_EQ(was.bytes, Stored(id).bytes) << "bowler " << id;
  }
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, BowlerStoredUnderId1000KeepsItsId) {
  SetCounter(1000);
  Store(1000, "Last", "One");
  ASSERT_EQ(0, ReadSlotBowler(1, 4, 1000));
  SlotBowler(1, 4).Set(bowler::Nickname, "Lefty");
  EXPECT_EQ(0, SaveSlotBowler(1, 4));
  EXPECT_EQ(1000, SlotBowler(1, 4).Get(bowler::ID));
  EXPECT_EQ("Lefty", Stored(1000).Get(bowler::Nickname));
  EXPECT_EQ(1000, Counter());
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, SaveBowlerStampsOnlyChangedPersonalData) {
  struct TCase {
    const char* name;
    void (*change)(TBowlerRec&);
    bool stamped;
  };
  const TCase cases[] = {
      {"unchanged", [](TBowlerRec&) {}, false},
      {"nickname", [](TBowlerRec& b) { b.Set(bowler::Nickname, "Bud"); }, true},
      {"birthday", [](TBowlerRec& b) { b.Set(bowler::Birthday, std::int32_t{36595}); }, true},
      {"national ID 2", [](TBowlerRec& b) { b.Set(bowler::NationalID2, std::int32_t{7}); }, true},
      {"NABA ID", [](TBowlerRec& b) { b.Set(bowler::NabaId, "N12"); }, true},
      {"text past its length only",
       [](TBowlerRec& b) { b.bytes[bowler::FirstName.off + 10] = 'Z'; }, false},
      {"officer (not personal)", [](TBowlerRec& b) { b.Set(bowler::Officer, std::uint8_t{3}); },
       false},
  };
  constexpr double kLater = kNow + 2.0;
  for (const TCase& c : cases) {
    Restart();
    SetCounter(1);
    Rules().Set(rules::FyrSyncPending, std::uint8_t{0});
    SetClock([] { return kNow; });
    const std::int16_t id = AddBowler({"John", "Smith", 1});
    SetClock([] { return kLater; });
    ASSERT_EQ(0, ReadSlotBowler(1, 5, id)) << c.name;
    c.change(SlotBowler(1, 5));
    TBowlerRec expected = SlotBowler(1, 5);
    EXPECT_EQ(0, SaveSlotBowler(1, 5)) << c.name;
    EXPECT_EQ(c.stamped ? kLater : kNow, Stored(id).Get(bowler::LastChanged)) << c.name;
    EXPECT_EQ(c.stamped ? 1 : 0, Rules().Get(rules::FyrSyncPending)) << c.name;
    EXPECT_EQ(c.stamped ? 1u : 0u, BowlerSearchList().Count()) << c.name;
    // Written either way.
    expected.Set(bowler::LastChanged, Stored(id).Get(bowler::LastChanged));
    expected.Set(bowler::Initials, Stored(id).Get(bowler::Initials));
    EXPECT_EQ(expected.bytes, Stored(id).bytes) << c.name;
  }
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, UnreadableRecordIsNeverWrittenOver) {
  AddSmallLeague();
  // Bowler 8's record cut short: stored, but no longer readable.
  std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
  bytes.resize(8 * kRec + 100);
  Put(BowlersFile(), bytes);

  struct TCase {
    const char* name;
    int (*write)(int, int);
  };
  for (const TCase& c :
       {TCase{"WriteSlotBowler", WriteSlotBowler}, TCase{"SaveSlotBowler", SaveSlotBowler}}) {
    EXPECT_EQ(-1, ReadSlotBowler(2, 7, 8)) << c.name;
    ExpectMessages({"Error reading bowler #8", "wrong bowler ID in record: 8"});
    EXPECT_EQ(8, SlotBowler(2, 7).Get(bowler::ID)) << c.name;
    EXPECT_EQ("", SlotBowler(2, 7).Get(bowler::FirstName)) << c.name;
    EXPECT_EQ(-1, c.write(2, 7)) << c.name;
    EXPECT_EQ(bytes, Bytes(BowlersFile())) << c.name;
  }
  // A good read into the slot lifts the mark.
  ASSERT_EQ(0, ReadSlotBowler(2, 7, 3));
  EXPECT_EQ(0, WriteSlotBowler(2, 7));
  ExpectNoMessages();
}

// A work slot whose bowler was taken out (ID 0) holds no bowler: writing it leaves the
// cleared record 0 as it is.
TEST_F(BowlerFileTest, ASlotWithIdZeroIsNeverWrittenOverRecordZero) {
  AddSmallLeague();
  const std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
  ASSERT_EQ(0, ReadSlotBowler(1, 0, 3));
  SlotBowler(1, 0).Set(bowler::ID, std::int16_t{0});
  for (auto write : {WriteSlotBowler, WriteSlotBowlerIfChanged, SaveSlotBowler})
    EXPECT_EQ(-1, write(1, 0));
  EXPECT_EQ(bytes, Bytes(BowlersFile()));
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, RecordNeverStoredReadsAsDefaultsThatMayBeWritten) {
  AddSmallLeague();
  SetCounter(12);
  EXPECT_EQ(-1, ReadSlotBowler(1, 1, 11));
  ExpectMessages({"Error reading bowler #11", "wrong bowler ID in record: 11"});
  EXPECT_EQ('S', SlotBowler(1, 1).Get(bowler::Status));
  EXPECT_EQ(0, WriteSlotBowler(1, 1));
  EXPECT_EQ(11, Stored(11).Get(bowler::ID));
}

TEST_F(BowlerFileTest, RecordWithAnotherIdIsTakenUnderTheAskedId) {
  AddSmallLeague();
  std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
  bytes[4 * kRec] = 7;  // bowler 4's ID field says 7
  Put(BowlersFile(), bytes);
  EXPECT_EQ(0, ReadSlotBowler(1, 1, 4));
  ExpectMessages({"wrong bowler ID in record: 4"});
  EXPECT_EQ(4, SlotBowler(1, 1).Get(bowler::ID));
  EXPECT_EQ("Zeller", SlotBowler(1, 1).Get(bowler::LastName));
}

TEST_F(BowlerFileTest, ReadRepairsTheSexClass) {
  struct TCase {
    const char* name;
    std::uint8_t single;  // the league's single class, 0 several
    std::uint8_t womenSwitch;
    std::uint8_t stored;
    std::uint8_t read;
  };
  const TCase cases[] = {
      {"boy in a league of men and women", 0, 1, 3, 0},
      {"woman in a league of men and women", 0, 1, 2, 2},
      {"class beyond 4", 0, 1, 9, 0},
      {"woman in a league of men only", 1, 0, 2, 1},
      {"unknown in a league of men only", 1, 0, 0, 0},
  };
  AddSmallLeague();
  for (const TCase& c : cases) {
    Rules().Set(rules::SingleSexClass, c.single);
    Rules().Set(rules::SexClassSwitch[1], c.womenSwitch);
    TBowlerRec b = Stored(2);
    b.Set(bowler::SexClass, c.stored);
    ASSERT_EQ(0, WriteAnyBowler(2, b));
    ASSERT_EQ(0, ReadSlotBowler(1, 1, 2));
    EXPECT_EQ(c.read, SlotBowler(1, 1).Get(bowler::SexClass)) << c.name;
  }
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, ReadDerivesAgesAndEffectiveAverages) {
  struct TCase {
    const char* name;
    std::int32_t birthday;
    std::int32_t weekDate;
    std::int16_t bookAverage, bookGames, bookMinimum;
    std::uint8_t ageNow, ageOnAgeDate;
    std::int16_t effectiveBook;
  };
  const std::int32_t born = DateToDayNumber(2000, 3, 10);
  const TCase cases[] = {
      {"day before the birthday", born, DateToDayNumber(2010, 3, 9), 180, 6, 9, 9, 9, 0},
      {"on the birthday", born, DateToDayNumber(2010, 3, 10), 180, 0, 9, 10, 9, 180},
      {"book games reach the minimum", born, DateToDayNumber(2010, 3, 10), 180, 9, 9, 10, 9, 180},
      {"no birthday", 0, DateToDayNumber(2010, 3, 10), 0, 0, 0, 0, 0, 0},
      {"negative birthday", -5, DateToDayNumber(2010, 3, 10), 0, 0, 0, 0, 0, 0},
      {"birthday counted from 1600", born + 109571, DateToDayNumber(2010, 3, 10), 0, 0, 0, 10, 9,
       0},
  };
  AddSmallLeague();
  // The age date: 1 August of the season's start year (2009 here).
  Rules().Set(rules::StartDate, static_cast<double>(DateToDayNumber(2009, 9, 1)));
  for (const TCase& c : cases) {
    Rules().Set(rules::AgeDate, 0.0);
    Rules().Set(rules::BookGamesCount, c.bookMinimum);
    OpenLeague().Weeks[1].Set(week::WeekDate, c.weekDate);
    TBowlerRec b = Stored(3);
    b.Set(bowler::Birthday, c.birthday);
    b.Set(bowler::BookAverage, c.bookAverage);
    b.Set(bowler::BookAverageGames, c.bookGames);
    ASSERT_EQ(0, WriteAnyBowler(3, b));
    ASSERT_EQ(0, ReadSlotBowler(1, 1, 3));
    const TBowlerRec& r = SlotBowler(1, 1);
    EXPECT_EQ(c.ageNow, r.Get(bowler::AgeNow)) << c.name;
    EXPECT_EQ(c.ageOnAgeDate, r.Get(bowler::AgeOnAgeDate)) << c.name;
    EXPECT_EQ(c.effectiveBook, r.Get(bowler::EffectiveBookAverage)) << c.name;
    EXPECT_EQ(DateToDayNumber(2009, 8, 1), Rules().Get(rules::AgeDate)) << c.name;
  }
  EXPECT_EQ(born, SlotBowler(1, 1).Get(bowler::Birthday));
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, EmptySlotReadsWithoutRepairs) {
  AddSmallLeague();
  TBowlerRec b = Stored(0);
  b.Set(bowler::Division, std::uint8_t{0});
  b.Set(bowler::SexClass, std::uint8_t{7});
  b.Set(bowler::Status, 'S');
  ASSERT_EQ(0, WriteAnyBowler(0, b));
  ASSERT_EQ(0, ReadSlotBowler(2, 0, 0));
  const TBowlerRec& r = SlotBowler(2, 0);
  EXPECT_EQ(' ', r.Get(bowler::Status));
  EXPECT_EQ(0, r.Get(bowler::Division));
  EXPECT_EQ(7, r.Get(bowler::SexClass));
  ExpectNoMessages();
}

// The recompute-on-read switch is the computation's (compute/pair_work.h): the store's
// read gives the same bytes with it set as without.
TEST_F(BowlerFileTest, TheStoresReadComputesNothingWithTheSwitchSet) {
  AddSmallLeague();
  ASSERT_EQ(0, ReadSlotBowler(2, 13, 1));
  const TBowlerRec plain = SlotBowler(2, 13);
  TeamSides().RecomputeOnRead = true;
  ASSERT_EQ(0, ReadSlotBowler(2, 13, 1));
  EXPECT_EQ(plain, SlotBowler(2, 13));
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, VacancyRecordIsANewBowler) {
  struct TCase {
    const char* name;
    std::uint8_t scoringSystem;
    int slot;
    const char* first;
    const char* last;
  };
  const TCase cases[] = {
      {"no scoring system", 0, 3, "VACANT", ""},
      {"scoring system 2 names the vacancy score", 2, 3, "VACANT", "150"},
      {"work slot", 0, 0, "", ""},
  };
  Rules().Set(rules::VacancyScore[1], std::int16_t{150});
  Rules().Set(rules::SingleSexClass, std::uint8_t{1});
  std::int16_t expectedId = 1;
  for (const TCase& c : cases) {
    Program().LeagueDefaults.ScoringSystem = c.scoringSystem;
    EXPECT_EQ(expectedId, CreateVacantBowler(1, c.slot, 3, 'V')) << c.name;
    const TBowlerRec r = Stored(expectedId);
    EXPECT_EQ(expectedId, r.Get(bowler::ID)) << c.name;
    EXPECT_EQ(1, r.Get(bowler::IsVacancyRecord)) << c.name;
    EXPECT_EQ(3, r.Get(bowler::TeamNumber)) << c.name;
    EXPECT_EQ('V', r.Get(bowler::Status)) << c.name;
    EXPECT_EQ(c.first, r.Get(bowler::FirstName)) << c.name;
    EXPECT_EQ(c.last, r.Get(bowler::LastName)) << c.name;
    ++expectedId;
  }
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, ClearedRecordHoldsTheDefaultsOfANewBowler) {
  Program().NewBowlerAddress = {"Springfield", "IL", "62701"};
  Program().DefaultAreaCode = "(217)";
  Rules().Set(rules::SingleSexClass, std::uint8_t{2});
  Rules().Set(rules::LeagueFlags2, std::uint8_t{0x02});
  TBowlerRec b;
  b.bytes.fill(0xEE);
  ClearBowler(b);
  EXPECT_EQ(-1, b.Get(bowler::ID));
  EXPECT_EQ('S', b.Get(bowler::Status));
  EXPECT_EQ('S', b.Get(bowler::Status2));
  EXPECT_EQ(1, b.Get(bowler::Division));
  EXPECT_EQ(2, b.Get(bowler::SexClass));
  EXPECT_EQ(1, b.Get(bowler::BowlerOption));
  EXPECT_EQ("Springfield", b.Get(bowler::City));
  EXPECT_EQ("62701", b.Get(bowler::Zip));
  EXPECT_EQ("(217)" + std::string(10, ' '), b.Get(bowler::Phone));
  EXPECT_EQ(kNow, b.Get(bowler::LastChanged));
  // The week and block clears: empty triples, no overrides, blank codes.
  EXPECT_EQ(-32000, b.Get(bowler::InBlock(4, bowler_block::OverAverageDiff)));
  EXPECT_EQ(-32000, b.Get(bowler::InBlock(9, bowler_block::WeekOverAverage)));
  EXPECT_EQ(32765, b.Get(bowler::AverageOverride[6]));
  EXPECT_EQ(32765, b.Get(bowler::PointsOverride[0]));
  EXPECT_EQ(' ', b.Get(bowler::GameCode[1]));
  EXPECT_EQ(" ", b.Get(bowler::GameText[6]));
  EXPECT_EQ(1, b.Get(bowler::LeagueAwardEligible));
  EXPECT_EQ(3, b.Get(bowler::YouthFlags));
  EXPECT_EQ(0, b.bytes[3300]);
  EXPECT_EQ(0, b.bytes[6]);
}

TEST_F(BowlerFileTest, SmallLeagueReadsAndWritesBackByteIdentical) {
  const std::vector<std::int16_t> ids = AddSmallLeague();
  ASSERT_EQ(8u, ids.size());
  // Bytes no field names, and text tails past their length, as another version left them.
  std::vector<std::uint8_t> bytes = Bytes(BowlersFile());
  ASSERT_EQ(9 * kRec, bytes.size());
  for (std::int16_t id : ids) {
    const std::size_t at = static_cast<std::size_t>(id) * kRec;
    EXPECT_EQ(id, bytes[at] | bytes[at + 1] << 8) << "ID at offset 0 of record " << id;
    bytes[at + 6] = 0xAB;       // reserved
    bytes[at + 88 + 14] = 'q';  // first name tail
    bytes[at + 3261] = 0xCD;    // reserved
    bytes[at + 2022] = 0x11;    // not used by the computation
  }
  Put(BowlersFile(), bytes);
  for (std::int16_t id : ids) {
    ASSERT_EQ(0, ReadSlotBowler(1, 1, id));
    ASSERT_EQ(0, WriteSlotBowler(1, 1));
  }
  EXPECT_EQ(bytes, Bytes(BowlersFile()));
  ExpectNoMessages();
}

TEST_F(BowlerFileTest, LockedLeagueWritesNothing) {
  AddSmallLeague();
  ASSERT_EQ(0, ReadSlotBowler(1, 1, 2));
  SlotBowler(1, 1).Set(bowler::Nickname, "Locked");
  const std::vector<std::uint8_t> before = Bytes(BowlersFile());
  CloseLeagueFiles();
  // Another program holds the file for writing.
  const int other = ::open(BowlersFile().c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(0, ::fcntl(other, F_OFD_SETLK, &lock));

  EXPECT_EQ(-99, SaveSlotBowler(1, 1));
  EXPECT_EQ(1, FileLockState().LeagueLocked);
  EXPECT_EQ(0, OpenLeague().Files.Bowlers.IsOpen);
  ::close(other);
  EXPECT_EQ(before, Bytes(BowlersFile()));
  ExpectMessages({"Sharing violation: Access to the file \"" + BowlersFile().string() +
                  "\"is DENIED because it is currently being accessed by some other program."});
}

}  // namespace
}  // namespace nrx
