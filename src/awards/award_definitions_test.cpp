#include "awards/award_definitions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "awards/awards_state.h"
#include "awards/delivered_awards.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

void Put(Bytes& b, std::size_t off, std::uint64_t v, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) b[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint64_t Get(const Bytes& b, std::size_t off, std::size_t width) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= std::uint64_t{b[off + i]} << (8 * i);
  return v;
}

void PutText(Bytes& b, std::size_t off, const std::string& s) {
  b[off] = static_cast<std::uint8_t>(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) b[off + 1 + i] = static_cast<std::uint8_t>(s[i]);
}

// A group name as the files hold it: a length byte and 25 characters.
Bytes Name(const std::string& s) {
  Bytes b(26, 0);
  PutText(b, 0, s);
  return b;
}

// A definition written by hand at the documented offsets.
Bytes Def(std::int32_t id, std::int16_t group, std::int32_t bit, std::uint16_t pins = 0x4040) {
  Bytes b(256, 0);
  Put(b, 0, static_cast<std::uint32_t>(id), 4);
  PutText(b, 4, "Award " + std::to_string(id));
  b[35] = 1;
  b[37] = 0x02;
  b[113] = 0x1E;
  Put(b, 119, static_cast<std::uint16_t>(group), 2);
  Put(b, 122, static_cast<std::uint32_t>(bit), 4);
  b[126] = 3;
  Put(b, 129, pins, 2);
  return b;
}

// The header as a save writes it: the defaults, the next ID and the settings.
Bytes Header(std::int32_t nextId, std::int32_t kind) {
  Bytes b(256, 0);
  Put(b, 0, static_cast<std::uint32_t>(nextId), 4);
  PutText(b, 4, "Unused Award");
  b[35] = 1;
  b[37] = 0x01;
  b[38] = 1;
  b[109] = 2;
  b[113] = 0x1E;
  b[114] = 1;              // standings on the press sheet
  Put(b, 115, 0xFFFE, 2);  // carried
  Put(b, 117, 7, 2);       // carried
  Put(b, 119, 0xFFFF, 2);  // group -1
  b[121] = 1;              // last week's awards
  Put(b, 122, static_cast<std::uint32_t>(kind), 4);
  b[126] = 3;
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes UserNames() {
  Bytes out;
  for (int g = 4; g <= 10; ++g) {
    const Bytes n = Name("Group " + std::to_string(g));
    out.insert(out.end(), n.begin(), n.end());
  }
  return out;
}

Bytes AssociationNames() {
  return Cat({Name("ABC Awards"), Name("WIBC Awards"), Name("YABA Awards")});
}

class AwardDefinitionsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = dir.Path();
    Awards() = TAwardsState{};
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    PortsTest::TearDown();
  }
  fs::path File(const char* name) const { return dir.Path() / name; }
  const TAwardDefRec& At(int p) const { return Awards().AwardDefs[static_cast<std::size_t>(p)]; }

  // Files of every kind of group: the association file with groups 1 and 0, the user
  // file with groups 6 and 11, the press file with group 5.
  void WriteEveryKindOfFile() {
    abc = Cat({AssociationNames(), Def(5, 1, 1, 0), Def(6, 0, 2, 0)});
    usr = Cat({UserNames(), Header(1000000002, 47), Def(1000000000, 6, 1), Def(1000000001, 11, 1)});
    nab = Cat({Def(9, 5, 1, 0)});
    test::WriteBytes(File("nrx2k4.abc"), abc);
    test::WriteBytes(File("nrx2k4.usr"), usr);
    test::WriteBytes(File("nrx2k4.nab"), nab);
  }

  test::TempFolder dir;
  Bytes abc, usr, nab;
};

TEST_F(AwardDefinitionsTest, TheAssociationFileAloneCountsItsDefinitions) {
  Bytes file = AssociationNames();
  for (int i = 0; i < 40; ++i) {
    const Bytes d = Def(i + 1, static_cast<std::int16_t>(i % 3 + 1), 1 << (i / 3));
    file.insert(file.end(), d.begin(), d.end());
  }
  test::WriteBytes(File("nrx2k4.abc"), file);
  LoadAwardFiles();
  ExpectNoMessages();
  const TAwardsState& s = Awards();
  EXPECT_EQ(40, s.AwardDefCount);
  EXPECT_EQ(41, s.NextAwardId);
  EXPECT_EQ(47, s.PressSheetStandingsKind);
  EXPECT_EQ(0, s.PressSheetStandings);
  EXPECT_EQ("WIBC Awards", s.AwardGroupNames[2]);
  EXPECT_EQ(40, At(40).Get(award_def::Id));
  EXPECT_EQ(40, FindAwardDefinition(40));
  EXPECT_EQ("Award 17", GetAwardDefName(17));
  EXPECT_EQ(0, FindAwardDefinition(41));
}

TEST_F(AwardDefinitionsTest, AMissingAssociationFileIsReportedAndTheOthersStillLoad) {
  test::WriteBytes(File("nrx2k4.usr"), Cat({UserNames(), Header(0, 0), Def(1000000000, 6, 1)}));
  LoadAwardFiles();
  const auto shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ("The ABC/WIBC/YABA awards file is missing: \r\n   " + File("nrx2k4.abc").string() +
                "\r\n To prevent problems, you must re-install your software.",
            shown[0].Message);
  EXPECT_EQ(121, shown[0].Seconds);
  EXPECT_EQ(1, Awards().AwardDefCount);
  EXPECT_EQ(2, Awards().NextAwardId);               // header ID 0: one past the count
  EXPECT_EQ(47, Awards().PressSheetStandingsKind);  // 0 on disk reads as 47
  EXPECT_EQ("Group 6", Awards().AwardGroupNames[6]);
}

TEST_F(AwardDefinitionsTest, TheFilesReadBackAsTheyWereWrittenAndTheHeaderSettingsAreKept) {
  WriteEveryKindOfFile();
  LoadAwardFiles();
  ExpectNoMessages();
  const TAwardsState& s = Awards();
  EXPECT_EQ(5, s.AwardDefCount);  // in file order: 1, 0, then 6, 11, then 5
  const std::int32_t order[] = {5, 6, 1000000000, 1000000001, 9};
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(order[p - 1], At(p).Get(award_def::Id)) << p;
  EXPECT_EQ(1000000002, s.NextAwardId);
  EXPECT_EQ(1, s.PressSheetStandings);
  EXPECT_EQ(1, s.PressSheetLastWeekAwards);
  EXPECT_EQ(47, s.PressSheetStandingsKind);

  ASSERT_EQ(0, SaveAwardFiles());
  ExpectNoMessages();
  EXPECT_EQ(abc, test::ReadBytes(File("nrx2k4.abc")));
  EXPECT_EQ(usr, test::ReadBytes(File("nrx2k4.usr")));
  EXPECT_EQ(nab, test::ReadBytes(File("nrx2k4.nab")));
}

TEST_F(AwardDefinitionsTest, ASaveSortsTheGroupsIntoTheirFilesAndMarksTheUserGroupsPins) {
  TAwardsState& s = Awards();
  ResetAwardDefinitions();
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (int g = 1; g <= 10; ++g)
    s.AwardGroupNames[static_cast<std::size_t>(g)] = "G" + std::to_string(g);
  NRX_GCC12_STRING_COPY_END;
  const std::int16_t groups[] = {6, 1, 5, 0, 11};
  for (std::size_t i = 0; i < 5; ++i) {
    TAwardDefRec& d = s.AwardDefs[i + 1];
    ClearAwardDefinition(d);
    d.Set(award_def::Id, static_cast<std::int32_t>(i + 100));
    d.Set(award_def::Group, groups[i]);
    d.Set(award_def::Pins, std::uint16_t{0});
  }
  s.AwardDefCount = 5;
  s.NextAwardId = 200;
  s.PressSheetStandingsKind = 0;
  ASSERT_EQ(0, SaveAwardFiles());
  ExpectNoMessages();

  const Bytes a = test::ReadBytes(File("nrx2k4.abc"));
  ASSERT_EQ(78u + 2 * 256, a.size());
  EXPECT_EQ(2, a[0]);
  EXPECT_EQ('G', a[1]);
  EXPECT_EQ('3', a[52 + 2]);
  EXPECT_EQ(101u, Get(a, 78, 4));        // group 1
  EXPECT_EQ(103u, Get(a, 78 + 256, 4));  // group 0
  EXPECT_EQ(0u, Get(a, 78 + 129, 2));    // association pins stay as they are

  const Bytes u = test::ReadBytes(File("nrx2k4.usr"));
  ASSERT_EQ(438u + 2 * 256, u.size());
  EXPECT_EQ('4', u[2]);
  EXPECT_EQ("G10", std::string(u.begin() + 157, u.begin() + 160));
  EXPECT_EQ(200u, Get(u, 182, 4));           // next ID
  EXPECT_EQ(0xFFFFu, Get(u, 182 + 119, 2));  // header group -1
  EXPECT_EQ(0u, Get(u, 182 + 122, 4));       // the kind as the table held it
  EXPECT_EQ(100u, Get(u, 438, 4));           // group 6
  EXPECT_EQ(0x4040u, Get(u, 438 + 129, 2));
  EXPECT_EQ(104u, Get(u, 438 + 256, 4));  // group 11
  EXPECT_EQ(0x4040u, Get(u, 438 + 256 + 129, 2));

  const Bytes n = test::ReadBytes(File("nrx2k4.nab"));
  ASSERT_EQ(256u, n.size());
  EXPECT_EQ(102u, Get(n, 0, 4));

  // Reloaded at the end of the save: the header's 0 reads as 47.
  EXPECT_EQ(47, Awards().PressSheetStandingsKind);
  EXPECT_EQ(5, Awards().AwardDefCount);
}

TEST_F(AwardDefinitionsTest, ABackupHoldsTheUserGroupsAndLoadingOneReplacesOnlyThem) {
  WriteEveryKindOfFile();
  LoadAwardFiles();
  const fs::path backup = File("mine.usr");
  ASSERT_EQ(0, SaveUserAwardFile(backup));
  EXPECT_EQ(usr, test::ReadBytes(backup));  // the user file's layout, byte for byte

  const fs::path other = File("other.usr");
  test::WriteBytes(other, Cat({UserNames(), Header(2000000005, 47), Def(2000000001, 7, 1),
                               Def(2000000002, 8, 1), Def(2000000003, 4, 1)}));
  LoadUserAwardFile(other);
  ExpectNoMessages();
  const std::int32_t order[] = {5, 9, 2000000001, 2000000002, 2000000003};
  ASSERT_EQ(5, Awards().AwardDefCount);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(order[p - 1], At(p).Get(award_def::Id)) << p;
  // Group 0 of the association file and the old user groups are gone, not merely uncounted.
  EXPECT_EQ(0, FindAwardDefinition(6));
  EXPECT_EQ(0, FindAwardDefinition(1000000000));
  EXPECT_EQ(2000000005, Awards().NextAwardId);

  LoadUserAwardFile(File("none.usr"));  // missing: nothing changes
  EXPECT_EQ(5, Awards().AwardDefCount);
}

TEST_F(AwardDefinitionsTest, ABackupThatCannotBeWrittenIsReported) {
  WriteEveryKindOfFile();
  LoadAwardFiles();
  const fs::path backup = File("no such folder") / "mine.usr";
  EXPECT_EQ(-1, SaveUserAwardFile(backup));
  ExpectMessages({"The award backup file could not be written:\r\n" + backup.string()});
}

TEST_F(AwardDefinitionsTest, TheFreeBitIsTheLowestNoDefinitionOfTheGroupHolds) {
  TAwardsState& s = Awards();
  ResetAwardDefinitions();
  s.AwardDefCount = 0;
  auto add = [&s](std::int16_t group, std::int32_t bit) {
    TAwardDefRec& d = s.AwardDefs[static_cast<std::size_t>(++s.AwardDefCount)];
    d.Set(award_def::Group, group);
    d.Set(award_def::Bit, bit);
  };
  for (int k = 0; k < 31; ++k) add(6, 1 << k);
  add(7, 1);
  add(7, 2);
  add(7, 8);
  EXPECT_EQ(0, GetFreeAwardBit(6)) << "all 31 taken";
  EXPECT_EQ(4, GetFreeAwardBit(7));
  EXPECT_EQ(1, GetFreeAwardBit(8)) << "no definitions";
  EXPECT_EQ(31, CountGroupAwards(6));
  // Removing the definition holding bit 2 frees it for the next one.
  s.AwardDefs[static_cast<std::size_t>(s.AwardDefCount - 1)] =
      s.AwardDefs[static_cast<std::size_t>(s.AwardDefCount)];
  --s.AwardDefCount;
  EXPECT_EQ(2, GetFreeAwardBit(7));
  EXPECT_EQ(2, CountGroupAwards(7));
}

TEST(AwardGroupPositions, PositionsOfTheGroupListsSkipGroupFour) {
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {8, 9}, {0, 0}};
  for (const auto& [position, group] : cases)
    EXPECT_EQ(group, AwardGroupOfPosition(position)) << position;
}

TEST_F(AwardDefinitionsTest, AResetLeavesNoDefinitionFindableAnywhereInTheTable) {
  for (std::size_t p : {1u, 310u, 311u, 318u}) {
    Awards().AwardDefs[p].Set(award_def::Id, std::int32_t{77});
    ResetAwardDefinitions();
    EXPECT_EQ(0, FindAwardDefinition(77)) << p;
    EXPECT_EQ("", GetAwardDefName(77)) << p;
  }
  EXPECT_EQ(1, Awards().AwardDefCount);
  EXPECT_EQ(2, Awards().NextAwardId);
}

TEST_F(AwardDefinitionsTest, AfterAReadErrorOfTheAssociationFileNothingIsSavedOverIt) {
  WriteEveryKindOfFile();
  const Bytes shortFile = Cat({Name("ABC Awards"), Bytes(4, 0)});  // the second name cut off
  test::WriteBytes(File("nrx2k4.abc"), shortFile);
  LoadAwardFiles();
  ExpectMessages({"Error reading award file:  default file read descriptions 2  100  0"});
  EXPECT_EQ(1, Awards().AwardDefCount);
  EXPECT_EQ(2, Awards().NextAwardId);
  EXPECT_EQ(0, FindAwardDefinition(1000000000)) << "the load ended at the association file";

  EXPECT_EQ(-1, SaveAwardFiles());
  ExpectMessages(
      {"The award definitions were not all read when they were loaded, so they are not saved: "
       "the award definition files are left as they are."});
  EXPECT_EQ(shortFile, test::ReadBytes(File("nrx2k4.abc")));
  EXPECT_EQ(usr, test::ReadBytes(File("nrx2k4.usr")));
  EXPECT_EQ(nab, test::ReadBytes(File("nrx2k4.nab")));
}

TEST_F(AwardDefinitionsTest, AFailedSaveLeavesEveryOldFile) {
  WriteEveryKindOfFile();
  LoadAwardFiles();
  Awards().AwardDefs[3].Set(award_def::Description, "Changed");
  // The association file is written second; its temporary file cannot be made.
  fs::create_directory(File("nrx2k4.abc.new"));
  EXPECT_EQ(-1, SaveAwardFiles());
  ExpectMessages({"An error occured writing award information to disk."});
  EXPECT_EQ(abc, test::ReadBytes(File("nrx2k4.abc")));
  EXPECT_EQ(usr, test::ReadBytes(File("nrx2k4.usr"))) << "the user file is put back";
  EXPECT_EQ(nab, test::ReadBytes(File("nrx2k4.nab")));
  EXPECT_EQ("Award 1000000000", GetAwardDefName(1000000000)) << "reloaded from the disk";
}

TEST_F(AwardDefinitionsTest, AProgramKilledDuringASaveLeavesAllOldFilesOrAllNewOnes) {
  auto change = [] {
    LoadAwardFiles();
    Awards().AwardDefs[1].Set(award_def::Description, "New 1");
    Awards().AwardDefs[3].Set(award_def::Description, "New 3");
    Awards().AwardDefs[5].Set(award_def::Description, "New 5");
    return SaveAwardFiles();
  };
  auto files = [this] {
    return std::vector<Bytes>{test::ReadBytes(File("nrx2k4.abc")),
                              test::ReadBytes(File("nrx2k4.usr")),
                              test::ReadBytes(File("nrx2k4.nab"))};
  };
  WriteEveryKindOfFile();
  const std::vector<Bytes> before = files();
  ASSERT_EQ(0, change());
  const std::vector<Bytes> after = files();
  ASSERT_NE(before[0], after[0]);
  ASSERT_NE(before[1], after[1]);
  ASSERT_NE(before[2], after[2]);
  auto fresh = [this] {
    fs::remove(File("nrx2k4.awj"));
    WriteEveryKindOfFile();
  };
  const int kills = test::ForEachKillPoint(fresh, change, [&](int n) {
    LoadAwardFiles();  // puts back what an unfinished save left
    const std::vector<Bytes> now = files();
    EXPECT_TRUE(now == before || now == after) << "killed after write " << n;
  });
  EXPECT_GT(kills, 2);
  // A crash in the middle of the journal's count write: the old files come back.
  const int torn = test::ForEachTornJournalCount(
      fresh, change,
      [&](int n) {
        LoadAwardFiles();
        EXPECT_EQ(before, files()) << "torn at write " << n;
      },
      kills + 1);
  EXPECT_GT(torn, 0);
  for (const auto& m : messages.Take()) {
    EXPECT_EQ(
        "The last save of the award definitions was interrupted before it was finished, so "
        "the award definition files have been put back as they were before it.",
        m.Message);
  }
  // A journal that cannot be used is reported in the awards' own words, and the files
  // are neither put back nor saved over.
  WriteEveryKindOfFile();
  ASSERT_EQ(1, test::RunKilledAfter(2, change));
  Bytes journal = test::ReadBytes(File("nrx2k4.awj"));
  ASSERT_GT(journal.size(), 40u);
  journal.resize(journal.size() - 5);
  test::WriteBytes(File("nrx2k4.awj"), journal);
  const std::vector<Bytes> left = files();
  LoadAwardFiles();
  ExpectMessages(
      {"The last save of the award definitions was not finished, and the file that would "
       "undo it is damaged, so the award definition files are left as they are and will not "
       "be saved over. To go on, re-install your software to get the award definitions "
       "back; or, to work with the award definitions as they are now, move the file named "
       "below out of the program's folder.\r\n" +
       File("nrx2k4.awj").string()});
  EXPECT_EQ(-1, SaveAwardFiles());
  messages.Take();
  EXPECT_EQ(left, files());
}

TEST_F(AwardDefinitionsTest, FilesBeyondTheCapacitiesOrEndingInPartOfADefinitionStopThere) {
  struct Case {
    const char* name;
    const char* file;
    Bytes bytes;
    int count;
    std::string message;
  };
  Bytes crowded = Cat({UserNames(), Header(0, 47)});
  for (int i = 0; i < 32; ++i) {
    const Bytes d = Def(1000000000 + i, 6, i < 31 ? 1 << i : 1);
    crowded.insert(crowded.end(), d.begin(), d.end());
  }
  const Case cases[] = {
      {"32 in one group", "nrx2k4.usr", crowded, 31,
       "The award definitions file " + File("nrx2k4.usr").string() +
           " holds more definitions than the program keeps (318 in all, 31 in a group); loading "
           "stopped at its definition 32."},
      {"a short tail", "nrx2k4.nab", Cat({Def(9, 5, 1), Bytes(10, 0)}), 1,
       "The award definitions file " + File("nrx2k4.nab").string() +
           " ends in part of a definition; loading stopped there."},
      {"a header cut off", "nrx2k4.usr", Cat({UserNames(), Bytes(100, 0)}), 0,
       "The award definitions file " + File("nrx2k4.usr").string() +
           " ends in part of a definition; loading stopped there."},
  };
  for (const Case& c : cases) {
    fs::remove(File("nrx2k4.usr"));
    fs::remove(File("nrx2k4.nab"));
    test::WriteBytes(File("nrx2k4.abc"), AssociationNames());
    test::WriteBytes(File(c.file), c.bytes);
    LoadAwardFiles();
    ExpectMessages({c.message});
    EXPECT_EQ(c.count, Awards().AwardDefCount) << c.name;
    EXPECT_EQ(-1, SaveAwardFiles()) << c.name;
    messages.Take();
    EXPECT_EQ(c.bytes, test::ReadBytes(File(c.file))) << c.name;
  }
}

TEST_F(AwardDefinitionsTest, TheDeliveredDefinitionsStandForTheBuiltInKindsOfTheirIds) {
  test::WriteBytes(File("nrx2k4.abc"), DeliveredAssociationAwardFile());
  Awards() = TAwardsState{};
  LoadAwardFiles();
  ExpectNoMessages();
  struct Case {
    std::int32_t id;
    std::int16_t group;
    const char* text;
  };
  const Case cases[] = {
      {41, 1, "11 in a Row starting 1st frame"},
      {42, 1, "11 in a Row starting 2nd frame"},
      {46, 2, "7 - 10 Split"},
      {47, 2, "Big-4-Split (4-6-7-10)"},
      {48, 2, "Dutch 200 Game"},
      {49, 2, "All Spare Game"},
      {50, 3, "All Spare Game"},
      {51, 3, "Big-4-Split (4-6-7-10)"},
      {52, 3, "7 - 10 Split"},
      {53, 3, "Dutch 200 Game"},
      {56, 1, "All Spare Game"},
      {57, 1, "Big-4-Split (4-6-7-10)"},
      {58, 1, "7 - 10 Split"},
      {59, 1, "Dutch 200 Game"},
      {60, 3, "11 in a Row"},
      {61, 2, "11 in a Row"},
  };
  const TAwardsState& s = Awards();
  EXPECT_EQ(16, s.AwardDefCount);
  EXPECT_EQ("ABC Awards", s.AwardGroupNames[1]);
  EXPECT_EQ("WIBC Awards", s.AwardGroupNames[2]);
  EXPECT_EQ("YABA Awards", s.AwardGroupNames[3]);
  std::uint32_t bits[4] = {};
  for (const Case& c : cases) {
    const std::int32_t p = FindAwardDefinition(c.id);
    ASSERT_NE(0, p) << c.id;
    const TAwardDefRec& d = At(p);
    EXPECT_EQ(c.group, d.Get(award_def::Group)) << c.id;
    EXPECT_EQ(c.text, d.Get(award_def::Description)) << c.id;
    EXPECT_EQ(0x01, d.Get(award_def::Kind)) << c.id;
    const auto bit = static_cast<std::uint32_t>(d.Get(award_def::Bit));
    EXPECT_EQ(1, __builtin_popcount(bit)) << c.id;
    EXPECT_EQ(0u, bits[c.group] & bit) << "bit taken twice in group " << c.group;
    bits[c.group] |= bit;
  }
  EXPECT_EQ(0x7444, At(FindAwardDefinition(57)).Get(award_def::Pins));  // 4, 6, 7, 10
  EXPECT_EQ(0x6044, At(FindAwardDefinition(58)).Get(award_def::Pins));  // 7, 10
}

}  // namespace
}  // namespace nrx
