#include "brackets/bracket_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "brackets/bracket_block.h"
#include "brackets/brackets_state.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"
#include "support/other_program.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::LeagueTest;

std::uint16_t Word(const TBracketBlock& b, std::size_t off) {
  return static_cast<std::uint16_t>(b.data()[off] | (b.data()[off + 1] << 8));
}

class BracketFileTest : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    ASSERT_EQ(0, Prepare());
    stem = folder.Path() / "MONDAY";
    file = folder.Path() / "MONDAY.nxz";
    Brackets().FileRefused = false;
  }

  TBracketBlock& Block() { return Brackets().Block; }

  fs::path stem, file;
};

TEST_F(BracketFileTest, HeaderFlagsSitAtTheirWeeksWords) {
  ResetBracketFile(Block());
  SetShuffledFlag(1, 3, true);
  SetShuffledFlag(99, 16, true);
  SetEntriesChangedFlag(1, 1, true);
  SetEntriesChangedFlag(99, 8, true);
  EXPECT_EQ(0x0004, Word(Block(), 112));
  EXPECT_EQ(0x8000, Word(Block(), 308));
  EXPECT_EQ(0x0001, Word(Block(), 312));
  EXPECT_EQ(0x0080, Word(Block(), 508));
  EXPECT_TRUE(IsSetShuffled(99, 16));
  EXPECT_FALSE(IsSetShuffled(99, 15));
  EXPECT_FALSE(IsSetShuffled(1, 0));
  SetShuffledFlag(1, 3, false);
  EXPECT_EQ(0, Word(Block(), 112));
  // No week outside 1..99 reaches the bytes around the tables.
  SetShuffledFlag(100, 1, true);
  EXPECT_EQ(0, Word(Block(), 310));

  // A week of 0 is the league's current week.
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{12});
  SetShuffledFlag(0, 2, true);
  EXPECT_EQ(0x0002, Word(Block(), 110 + 2 * 12));
  EXPECT_TRUE(IsSetShuffled(12, 2));
}

TEST_F(BracketFileTest, ResetGivesTheDefaultsAtTheirOffsets) {
  TBracketBlock& b = Block();
  b.data()[9215] = 7;
  ResetBracketFile(b);
  const std::uint8_t* p = b.data();
  EXPECT_EQ(2, p[0]);
  EXPECT_EQ(16, p[1]);
  EXPECT_EQ(4, p[107]);
  EXPECT_EQ(1, p[108]);
  EXPECT_EQ(0, p[109]);
  EXPECT_EQ(0, p[110]);
  EXPECT_EQ(1, p[111]);
  EXPECT_EQ(0, p[9215]);
  for (int s : {1, 5, 16}) {
    const std::uint8_t* d = p + 512 * s;
    SCOPED_TRACE(s);
    EXPECT_EQ(0, d[0]);
    EXPECT_EQ(3, d[1]);  // custom style
    EXPECT_EQ(3, d[2]);
    EXPECT_EQ(1, d[3]);
    EXPECT_EQ(1, d[4]);
    const std::string title = "Bracket " + std::to_string(s);
    ASSERT_EQ(title.size(), d[5]);
    EXPECT_EQ(title, std::string(reinterpret_cast<const char*>(d + 6), title.size()));
    EXPECT_EQ(100, d[36] | (d[37] << 8));
    EXPECT_EQ((std::vector<int>{8, 4, 2, 1, 0, 0, 0, 0}), std::vector<int>(d + 38, d + 46));
    EXPECT_EQ(1, d[46]);
    EXPECT_EQ(0, d[47]);
    EXPECT_EQ(2, d[48]);
    for (int k = 53; k < 62; ++k) EXPECT_EQ(2, d[k]) << k;
    EXPECT_EQ(1, d[386]);
    EXPECT_EQ(0, d[387]);
  }
  TBracketDef unnamed;
  ResetBracketDefinition(unnamed, 0);
  EXPECT_EQ("Bracket Not Named", unnamed.Get(bracket_def::Title));
}

TEST_F(BracketFileTest, DefinitionFieldsSitAtTheirOffsets) {
  TBracketDef d;
  d.Set(bracket_def::EntryFee, std::int32_t{0x01020304});
  d.Set(bracket_def::PayoutTable[9 * 8 + 8], std::int32_t{-1});
  d.Set(bracket_def::EliminatorStyle, std::uint8_t{1});
  d.Set(bracket_def::SexOnly, std::uint8_t{4});
  EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), std::vector<int>(d.data() + 49, d.data() + 53));
  EXPECT_EQ(0xFF, d.bytes[62 + 36 * 8 + 4 * 8]);
  EXPECT_EQ(0xFF, d.bytes[62 + 36 * 8 + 4 * 8 + 3]);
  EXPECT_EQ(1, d.bytes[474]);
  EXPECT_EQ(4, d.bytes[391]);
}

TEST_F(BracketFileTest, FieldSizesFollowStyleAndGames) {
  struct Case {
    int style, games;
    std::vector<int> sizes;  // FieldSize[0..6]
    int gamesAfter, styleAfter;
  };
  const Case cases[] = {
      {0, 4, {16, 8, 4, 2, 1, 1, 1}, 4, 0},
      {1, 3, {16, 4, 2, 0, 0, 0, 0}, 3, 1},
      {1, 6, {32, 8, 4, 2, 0, 0, 0}, 4, 1},  // four games at most
      {2, 3, {9, 3, 1, 1, 1, 1, 1}, 3, 2},
      {3, 3, {8, 4, 2, 1, 0, 0, 0}, 3, 3},  // custom: as it is
      {9, 2, {4, 2, 1, 1, 1, 1, 1}, 2, 0},  // an unknown style is standard
      {0, 9, {8, 4, 2, 1, 1, 1, 1}, 3, 0},  // games outside 1..6 become 3
      {0, 6, {64, 32, 16, 8, 4, 2, 1}, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " games " << c.games);
    TBracketDef d;
    ResetBracketDefinition(d, 1);
    d.Set(bracket_def::Style, static_cast<std::uint8_t>(c.style));
    d.Set(bracket_def::Games, static_cast<std::uint8_t>(c.games));
    d.Set(bracket_def::FieldSize[7], std::uint8_t{9});
    EXPECT_EQ(c.sizes[0], NormaliseFieldSizes(d));
    EXPECT_EQ(c.sizes, std::vector<int>(d.data() + 38, d.data() + 45));
    EXPECT_EQ(0, d.bytes[45]);
    EXPECT_EQ(c.gamesAfter, d.Get(bracket_def::Games));
    EXPECT_EQ(c.styleAfter, d.Get(bracket_def::Style));
  }
  // A field larger than a bracket holds resets the layout first.
  TBracketDef d;
  ResetBracketDefinition(d, 1);
  d.Set(bracket_def::Style, std::uint8_t{3});
  d.Set(bracket_def::FieldSize[2], std::uint8_t{65});
  d.Set(bracket_def::EntryFee, std::int32_t{500});
  EXPECT_EQ(8, NormaliseFieldSizes(d));
  EXPECT_EQ("Reset on Error", d.Get(bracket_def::Title));
  EXPECT_EQ(0, d.Get(bracket_def::Style));
  EXPECT_EQ(999, d.Get(bracket_def::MaxBrackets));
  EXPECT_EQ(500, d.Get(bracket_def::EntryFee));  // not part of the layout
}

TEST_F(BracketFileTest, AMissingFileIsCreatedWithDefaultsAndThenLoadsSilently) {
  EXPECT_FALSE(LoadBrackets(stem, Block()));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(17u * 512u, fs::file_size(file));
  ExpectNoMessages();

  Block().Def(2).Set(bracket_def::Title, "changed");
  EXPECT_TRUE(LoadBrackets(stem, Block()));
  ExpectNoMessages();
  EXPECT_EQ("Bracket 2", Block().Def(2).Get(bracket_def::Title));
  for (const std::uint8_t byte : Block().Reserved.bytes) ASSERT_EQ(0, byte);
}

TEST_F(BracketFileTest, ASaveWritesOneBlockAndKeepsTheReservedRecord) {
  ResetBracketFile(Block());
  std::vector<std::uint8_t> bytes(Block().data(), Block().data() + 9216);
  for (std::size_t i = 17 * 512; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  bytes[512 * 3 + 47] = 2;   // set 3 a team set
  bytes[512 * 3 + 387] = 1;  // and enabled
  bytes[512 * 9 + 47] = 1;   // set 9 doubles: never counted
  bytes[108] = 1;
  bytes[110] = 1;  // the file's own Has... bytes are not believed
  Put(file, bytes);

  EXPECT_TRUE(LoadBrackets(stem, Block()));
  EXPECT_EQ(1, Block().Header.Get(bracket_header::HasSinglesSets));
  EXPECT_EQ(1, Block().Header.Get(bracket_header::HasTeamSets));
  EXPECT_EQ(0, Block().Header.Get(bracket_header::HasDoublesSets));
  EXPECT_TRUE(Program().BracketsDefined);
  EXPECT_EQ(bytes[17 * 512 + 5], Block().Reserved.bytes[5]);

  Block().Def(3).Set(bracket_def::Enabled, std::uint8_t{0});
  UpdateBracketsDefinedFlag();
  EXPECT_FALSE(Program().BracketsDefined);
  EXPECT_TRUE(SaveBrackets(stem, Block()));
  const std::vector<std::uint8_t> saved = Bytes(file);
  ASSERT_EQ(9216u, saved.size());
  EXPECT_TRUE(std::equal(bytes.begin() + 17 * 512, bytes.end(), saved.begin() + 17 * 512));
  EXPECT_EQ(0, saved[512 * 3 + 387]);
  EXPECT_EQ(0, saved[110]);
  ExpectNoMessages();
}

TEST_F(BracketFileTest, ARecordFileWithoutFormatLevelLeavesTheReservedRecordZero) {
  ResetBracketFile(Block());
  std::vector<std::uint8_t> bytes(Block().data(), Block().data() + 9216);
  bytes[0] = 0;
  bytes[17 * 512] = 9;
  Put(file, bytes);
  EXPECT_TRUE(LoadBrackets(stem, Block()));
  EXPECT_EQ(0, Block().Reserved.bytes[0]);
}

TEST_F(BracketFileTest, DefinitionsMissingFromAShortFileAreResetAndWrittenBack) {
  ResetBracketFile(Block());
  Block().Def(1).Set(bracket_def::Title, "Kept");
  Block().Def(2).Set(bracket_def::Title, "Lost");
  std::vector<std::uint8_t> bytes(Block().data(), Block().data() + 2 * 512 + 100);
  Put(file, bytes);
  EXPECT_FALSE(LoadBrackets(stem, Block()));
  EXPECT_EQ("Kept", Block().Def(1).Get(bracket_def::Title));
  EXPECT_EQ("Bracket 2", Block().Def(2).Get(bracket_def::Title));
  EXPECT_EQ(17u * 512u, fs::file_size(file));
  EXPECT_TRUE(LoadBrackets(stem, Block()));
  EXPECT_EQ("Kept", Block().Def(1).Get(bracket_def::Title));
  ExpectNoMessages();
}

TEST_F(BracketFileTest, AFileWithoutAHeaderIsReportedKeptAndNeverSavedOver) {
  const std::vector<std::uint8_t> junk(300, 0xAB);
  Put(file, junk);
  EXPECT_FALSE(LoadBrackets(stem, Block()));
  const auto shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_NE(std::string::npos, shown[0].Message.find("MONDAY.nxz"));
  EXPECT_EQ("Bracket 1", Block().Def(1).Get(bracket_def::Title));
  EXPECT_TRUE(SaveBrackets(stem, Block()));  // nothing to write: the file stays as it was
  EXPECT_EQ(junk, Bytes(file));
}

TEST_F(BracketFileTest, AFileHeldByAnotherProgramIsNeitherReplacedNorSavedOver) {
  ResetBracketFile(Block());
  Block().Def(4).Set(bracket_def::Title, "Theirs");
  ASSERT_TRUE(SaveBrackets(stem, Block()));
  const std::vector<std::uint8_t> before = Bytes(file);
  {
    test::OtherProgram other(file, 512);
    ASSERT_TRUE(other.Holding());
    EXPECT_FALSE(LoadBrackets(stem, Block()));
    EXPECT_FALSE(messages.Take().empty());
    Block().Def(4).Set(bracket_def::Title, "Ours");
    SaveBrackets(stem, Block());
  }
  EXPECT_EQ(before, Bytes(file));
  messages.Take();
}

TEST_F(BracketFileTest, EntryFeesOfSetsOnly) {
  ResetBracketFile(Block());
  Block().Def(16).Set(bracket_def::EntryFee, std::int32_t{250});
  EXPECT_EQ(250, BracketEntryFee(16));
  EXPECT_EQ(0, BracketEntryFee(0));
  EXPECT_EQ(0, BracketEntryFee(17));
}

}  // namespace
}  // namespace nrx
