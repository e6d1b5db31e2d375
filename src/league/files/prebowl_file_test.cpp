#include "league/files/prebowl_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

int Get16(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(PreBowlRecord, FieldsAtTheirOffsets) {
  TPreBowlRec r;
  r.Set(prebowl::BowlerID, std::int16_t{0x0102});
  r.Set(prebowl::EntryWeek, std::uint8_t{3});
  r.Set(prebowl::TargetWeek, std::uint8_t{4});
  r.Set(prebowl::Games[0], std::uint16_t{0x1096});
  r.Set(prebowl::Games[5], std::uint16_t{0x80C8});
  r.Set(prebowl::TotalB, std::int16_t{5});
  r.Set(prebowl::TotalC, std::int16_t{6});
  r.Set(prebowl::TotalA, std::int16_t{7});
  r.Set(prebowl::TotalE, std::int16_t{8});
  r.Set(prebowl::TotalD, std::int16_t{9});
  r.Set(prebowl::Count14, std::uint8_t{10});
  r.Set(prebowl::AbsencesAtEntry, std::uint8_t{11});
  r.Set(prebowl::Absences2AtEntry, std::uint8_t{12});
  struct Case {
    std::size_t offset;
    std::uint8_t value;
  } cases[] = {{0, 0x02}, {1, 0x01}, {2, 3},  {3, 4},  {4, 0x96}, {5, 0x10}, {14, 0xC8}, {15, 0x80},
               {16, 5},   {18, 6},   {20, 7}, {22, 8}, {24, 9},   {26, 10},  {27, 11},   {28, 12}};
  for (const Case& c : cases) EXPECT_EQ(c.value, r.bytes[c.offset]) << "offset " << c.offset;
  EXPECT_EQ(32u, sizeof(TPreBowlRec));
}

TEST(PendingEntry, FieldsAtTheirOffsetsAndAClearedEntry) {
  TPendingEntry e;
  ClearPendingEntry(e);
  for (std::size_t i = 0; i < 131; ++i)
    EXPECT_EQ(i >= 31 && i <= 36 ? ' ' : 0, e.bytes[i]) << "offset " << i;
  e.Set(pending::BowlerID, std::int16_t{7});
  e.Set(pending::EntryWeek, std::uint8_t{2});
  e.Set(pending::TargetWeek, std::uint8_t{3});
  e.Set(pending::AbsencesA, std::uint8_t{4});
  e.Set(pending::AbsencesB, std::uint8_t{5});
  e.Set(pending::PresenceCount, std::uint8_t{6});
  e.Set(pending::EntryKind, std::uint8_t{2});
  e.Set(pending::Pins[5], std::int16_t{0x0123});
  e.Set(pending::CodeLetters[5], std::uint8_t{'X'});
  e.Set(pending::RunPinsWithSubs[0], std::int16_t{21});
  e.Set(pending::RunPins[0], std::int16_t{22});
  e.Set(pending::RunGames[0], std::int16_t{23});
  e.Set(pending::RunPinsWithHdcp[0], std::int16_t{24});
  e.Set(pending::RunGamesWithSubs[6], std::int16_t{25});
  struct Case {
    std::size_t offset;
    std::uint8_t value;
  } cases[] = {{0, 7},  {2, 2},    {3, 3},   {12, 4},  {13, 5},  {14, 6},  {18, 2},  {29, 0x23},
               {30, 1}, {36, 'X'}, {37, 21}, {51, 22}, {65, 23}, {79, 24}, {105, 25}};
  for (const Case& c : cases) EXPECT_EQ(c.value, e.bytes[c.offset]) << "offset " << c.offset;
}

TEST(PreBowlRecord, GamesPackPinsAndAFourBitCode) {
  struct Case {
    std::uint16_t word;
    int pins;
    char letter;
  } read[] = {{0x1096, 150, 'S'},     {0x8000 + 200, 200, 'X'}, {0x9000, 0, ' '},
              {0x7000 + 12, 12, 'P'}, {0x0000 + 99, 99, ' '},   {0x2000, 0, 'A'}};
  for (const Case& c : read) {
    TPreBowlRec r;
    r.Set(prebowl::Games[2], c.word);
    TPendingEntry e;
    PreBowlRecToEntry(e, r);
    EXPECT_EQ(c.pins, e.Get(pending::Pins[2])) << std::hex << c.word;
    EXPECT_EQ(c.letter, static_cast<char>(e.Get(pending::CodeLetters[2]))) << std::hex << c.word;
  }
  struct Save {
    char letter;
    std::uint16_t word;
  } saved[] = {{'S', 0x1000 + 187}, {'A', 0x2000 + 187}, {'V', 0x3000 + 187}, {'D', 0x4000 + 187},
               {'I', 0x5000 + 187}, {'Y', 0x6000 + 187}, {'P', 0x7000 + 187}, {'X', 0x8000 + 187},
               {'K', 187},          {' ', 187}};
  for (const Save& c : saved) {
    TPendingEntry e;
    ClearPendingEntry(e);
    e.Set(pending::Pins[0], std::int16_t{187});
    e.Set(pending::CodeLetters[0], static_cast<std::uint8_t>(c.letter));
    TPreBowlRec r;
    EntryToPreBowlRec(e, r);
    EXPECT_EQ(c.word, r.Get(prebowl::Games[0])) << "code '" << c.letter << "'";
  }
}

TEST(PreBowlRecord, EntryAndRecordConvertBothWays) {
  TPendingEntry e;
  ClearPendingEntry(e);
  e.Set(pending::BowlerID, std::int16_t{42});
  e.Set(pending::EntryWeek, std::uint8_t{5});
  e.Set(pending::TargetWeek, std::uint8_t{6});
  e.Set(pending::AbsencesA, std::uint8_t{1});
  e.Set(pending::AbsencesB, std::uint8_t{2});
  e.Set(pending::PresenceCount, std::uint8_t{3});
  e.Set(pending::RunPinsWithSubs[0], std::int16_t{-101});
  e.Set(pending::RunPins[0], std::int16_t{102});
  e.Set(pending::RunGames[0], std::int16_t{103});
  e.Set(pending::RunPinsWithHdcp[0], std::int16_t{104});
  e.Set(pending::RunGamesWithSubs[0], std::int16_t{105});
  TPreBowlRec r;
  EntryToPreBowlRec(e, r);
  EXPECT_EQ(102, r.Get(prebowl::TotalB));
  EXPECT_EQ(103, r.Get(prebowl::TotalC));
  EXPECT_EQ(-101, r.Get(prebowl::TotalA));
  EXPECT_EQ(105, r.Get(prebowl::TotalE));
  EXPECT_EQ(104, r.Get(prebowl::TotalD));
  EXPECT_EQ(3, r.Get(prebowl::Count14));
  EXPECT_EQ(1, r.Get(prebowl::AbsencesAtEntry));
  EXPECT_EQ(2, r.Get(prebowl::Absences2AtEntry));
  TPendingEntry back;
  ClearPendingEntry(back);
  PreBowlRecToEntry(back, r);
  EXPECT_EQ(e, back);
}

class PreBowlFileTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    OpenLeague().LeaguePath = dir.Path() / "league";
    OpenLeague().Rules.Clear();
    OpenLeague().Rules.Set(rules::NumWeeks, std::int16_t{10});
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{1});
    ClearPendingList();
    file = dir.Path() / "league.nxp";
  }
  void TearDown() override {
    ClearPendingList();
    PortsTest::TearDown();
  }
  static Bytes Record(int bowler, int entryWeek, int targetWeek) {
    Bytes r(32, 0);
    r[0] = static_cast<std::uint8_t>(bowler);
    r[2] = static_cast<std::uint8_t>(entryWeek);
    r[3] = static_cast<std::uint8_t>(targetWeek);
    return r;
  }
  static void Add(int bowler, int entryWeek, int targetWeek) {
    TPendingEntry e;
    ClearPendingEntry(e);
    e.Set(pending::BowlerID, static_cast<std::int16_t>(bowler));
    e.Set(pending::EntryWeek, static_cast<std::uint8_t>(entryWeek));
    e.Set(pending::TargetWeek, static_cast<std::uint8_t>(targetWeek));
    OpenLeague().Pending.push_back(e);
  }

  test::TempFolder dir;
  std::filesystem::path file;
};

TEST_F(PreBowlFileTest, SavingKeepsOtherWeeksAndReplacesTheCurrentOne) {
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{2});
  struct Stored {
    int bowler, entryWeek, targetWeek;
  } stored[] = {{1, 2, 3}, {2, 1, 2}, {3, 3, 4}, {4, 1, 0}, {5, 2, 1}, {6, 10, 9}, {7, 11, 12}};
  Bytes old(32, 0);
  old[0] = static_cast<std::uint8_t>(std::size(stored));
  for (const Stored& s : stored) {
    Bytes r = Record(s.bowler, s.entryWeek, s.targetWeek);
    old.insert(old.end(), r.begin(), r.end());
  }
  test::WriteBytes(file, old);
  Add(20, 2, 3);
  Add(21, 2, 0);  // an empty entry is not saved
  Add(22, 2, 1);

  EXPECT_EQ(0, SavePrebowlList());

  // earlier weeks (bowler 4 is empty), the list, later weeks up to NumWeeks
  const int want[][3] = {{2, 1, 2}, {20, 2, 3}, {22, 2, 1}, {3, 3, 4}, {6, 10, 9}};
  const Bytes got = test::ReadBytes(file);
  ASSERT_EQ(32u * (1 + std::size(want)), got.size());
  EXPECT_EQ(static_cast<int>(std::size(want)), Get16(got, 0));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const std::size_t at = 32 * (i + 1);
    EXPECT_EQ(want[i][0], Get16(got, at)) << "record " << i + 1;
    EXPECT_EQ(want[i][1], got[at + 2]) << "record " << i + 1;
    EXPECT_EQ(want[i][2], got[at + 3]) << "record " << i + 1;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "league.$$$"));
}

TEST_F(PreBowlFileTest, SavingInWeekOneKeepsTheLaterWeeks) {
  Bytes old(32, 0);
  old[0] = 2;
  for (const Bytes& r : {Record(1, 1, 2), Record(2, 2, 3)})
    old.insert(old.end(), r.begin(), r.end());
  test::WriteBytes(file, old);
  Add(9, 1, 2);
  EXPECT_EQ(0, SavePrebowlList());
  const Bytes got = test::ReadBytes(file);
  ASSERT_EQ(96u, got.size());
  EXPECT_EQ(2, Get16(got, 0));
  EXPECT_EQ(9, Get16(got, 32));
  EXPECT_EQ(2, Get16(got, 64));
}

TEST_F(PreBowlFileTest, StoredFileThatCannotBeOpenedIsNotReplaced) {
  std::filesystem::create_directory(file);  // there, but not a file that opens
  Add(1, 1, 2);
  EXPECT_EQ(-1, SavePrebowlList());
  ExpectMessages({"Access Denied. Data cannot be saved.\r\n" + file.string() +
                  "\r\nis on a CD or is a Read-Only file."});
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "league.$$$"));
}

TEST_F(PreBowlFileTest, NothingToSaveCreatesNoFile) {
  EXPECT_EQ(0, SavePrebowlList());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PreBowlFileTest, ClearingTheListClearsItsCounters) {
  Add(1, 1, 2);
  PendingCounters().PendingFileCount = 5;
  PendingCounters().PendingMarker = 1;
  ClearPendingList();
  EXPECT_EQ(0u, OpenLeague().Pending.size());
  EXPECT_EQ(0, PendingCounters().PendingFileCount);
  EXPECT_EQ(0, PendingCounters().PendingMarker);
}

}  // namespace
}  // namespace nrx
