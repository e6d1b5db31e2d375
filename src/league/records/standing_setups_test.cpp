#include "league/records/standing_setups.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/recording_font_sets.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

class StandingSetupTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "league";
    FontGraphics() = TFontGraphicsState{};
    OpenLeague().Rules.Clear();
    // a valid column order: an unused byte, then 1..31
    for (std::size_t i = 1; i < 32; ++i) Rules().bytes[2927 + i] = static_cast<std::uint8_t>(i);
  }
  std::uint8_t& Byte(std::size_t off) { return Rules().bytes[off]; }

  test::TempFolder dir;
  test::RecordingFontSets fontSets{0};  // factory fonts of zeros
};

TEST_F(StandingSetupTest, SetupNumberOutOfRangeStoresSetupOne) {
  for (int n : {0, 4}) {
    Rules().Clear();
    StoreStandingSetup(n);
    EXPECT_EQ(1, Byte(2964)) << "setup " << n;
    EXPECT_EQ(0, Byte(3092)) << "setup " << n;
    EXPECT_EQ(0, Byte(3220)) << "setup " << n;
  }
}

TEST_F(StandingSetupTest, StoredSetupHoldsTheOptionsAtItsOffsets) {
  struct Copy {
    std::size_t setupOff, rulesOff;
  } copies[] = {{33, 2959},  {34, 2960},  {35, 2961},  {36, 3348},  {37, 3349},  {38, 3350},
                {39, 3351},  {43, 3355},  {44, 3356},  {49, 3361},  {50, 3363},  {60, 3373},
                {61, 3374},  {62, 3375},  {63, 2962},  {64, 2963},  {97, 3379},  {101, 3383},
                {102, 3384}, {103, 3385}, {104, 3386}, {106, 3388}, {108, 3390}, {109, 3391},
                {110, 3717}, {111, 3376}, {112, 3377}};
  for (const Copy& c : copies) Byte(c.rulesOff) = static_cast<std::uint8_t>(c.setupOff + 100);
  Byte(3362) = 0xEE;  // between two copied runs: not part of a setup
  Rules().Set(rules::SetupName, "  Web  ");
  Rules().Set(rules::SheetTitle, "Tuesday Mixed");
  StoreStandingSetup(2);

  const std::size_t s = 3092;
  EXPECT_EQ(1, Byte(s));
  for (std::size_t i = 1; i < 32; ++i) EXPECT_EQ(i, Byte(s + 1 + i)) << "column order " << i;
  for (const Copy& c : copies)
    EXPECT_EQ(c.setupOff + 100, Byte(s + c.setupOff)) << "setup byte " << c.setupOff;
  EXPECT_EQ(3, Byte(s + 65));
  EXPECT_EQ("Web", Rules().Get(TextAt{s + 65, 31}));
  for (std::size_t i = 113; i < 126; ++i) EXPECT_EQ(0, Byte(s + i)) << "setup byte " << i;
  EXPECT_EQ(Checksum16(Rules().data() + s, 126), Rules().Get(At<std::uint16_t>{s + 126}));

  const std::size_t title = 4902;
  EXPECT_EQ("Tuesday Mixed", Rules().Get(TextAt{title, 40}));
  for (std::size_t i = 42; i < 126; ++i) EXPECT_EQ(0, Byte(title + i)) << "title byte " << i;
}

TEST_F(StandingSetupTest, LoadedSetupBringsTheOptionsBack) {
  Byte(3364) = 45;  // a style number of the second bank
  Byte(3717) = 1;
  Rules().Set(rules::SheetSwitches, std::uint16_t{0x1234});
  Rules().Set(rules::SetupName, "Press");
  Rules().Set(rules::SheetTitle, "Title A");
  StoreStandingSetup(3);

  Byte(3364) = 7;
  Byte(3717) = 0;
  Rules().Set(rules::SheetSwitches, std::uint16_t{0});
  Rules().Set(rules::SetupName, "Other");
  Rules().Set(rules::SheetTitle, "Title B");
  LoadStandingSetup(3);

  EXPECT_EQ(3, Rules().Get(rules::CurrentStandingSetup));
  EXPECT_EQ(5, Byte(3364));  // folded into the first bank
  EXPECT_EQ(1, Byte(3717));
  EXPECT_EQ(0x1234, Rules().Get(rules::SheetSwitches));
  EXPECT_EQ("Press", Rules().Get(rules::SetupName));
  EXPECT_EQ("Title A", Rules().Get(rules::SheetTitle));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "league.R01"));
}

TEST_F(StandingSetupTest, BlankNameLoadsAsTheSetupsOwnName) {
  const char* names[] = {"printed standing sheet layout", "web standing sheet layout",
                         "press sheet layout"};
  for (int n = 1; n <= 3; ++n) {
    Rules().Set(rules::SetupName, "   ");
    StoreStandingSetup(n);
    Rules().Set(rules::SetupName, "x");
    LoadStandingSetup(n);
    EXPECT_EQ(names[n - 1], Rules().Get(rules::SetupName)) << "setup " << n;
  }
}

TEST_F(StandingSetupTest, SetupWithABadCheckWordIsReplacedByTheCurrentOptions) {
  StoreStandingSetup(2);
  Byte(3092 + 50) ^= 0xFF;  // damage it
  Byte(3363) = 99;
  LoadStandingSetup(2);
  ExpectMessages({"Standing setup #2 has not been initialized. Current setup will be used."});
  EXPECT_EQ(99, Byte(3363));
  EXPECT_EQ(99, Byte(3092 + 50));
  EXPECT_EQ(Checksum16(Rules().data() + 3092, 126), Rules().Get(At<std::uint16_t>{3092 + 126}));
}

TEST_F(StandingSetupTest, NeverStoredSetupChangesNothing) {
  Byte(3363) = 42;
  LoadStandingSetup(2);
  EXPECT_EQ(42, Byte(3363));
  EXPECT_EQ(2, Rules().Get(rules::CurrentStandingSetup));
}

TEST_F(StandingSetupTest, TemplateCarriesOneSetup) {
  Byte(3363) = 17;
  StoreStandingSetup(1);
  const std::filesystem::path file = dir.Path() / "mine.tpl";
  ASSERT_EQ(0, SaveStandingTemplate(1, file));
  const Bytes stored = test::ReadBytes(file);
  EXPECT_EQ(Bytes(Rules().bytes.begin() + 2964, Rules().bytes.begin() + 3092), stored);
  ASSERT_EQ(0, LoadStandingTemplate(3, file));
  EXPECT_EQ(stored, Bytes(Rules().bytes.begin() + 3220, Rules().bytes.begin() + 3348));

  const std::filesystem::path missing = dir.Path() / "none.tpl";
  EXPECT_EQ(-1, LoadStandingTemplate(1, missing));
  ExpectMessages({"Unable to load template named\r\n" + missing.string()});
}

TEST_F(StandingSetupTest, StandingSheetKindToSetup) {
  struct Case {
    int kind;
    std::uint8_t flags;
    int setup;
  } cases[] = {{1, 0, 1},  {1, 1, 2},  {2, 0, 2},  {2, 2, 1}, {2, 1, 2}, {3, 3, 3},
               {12, 0, 2}, {14, 0, 1}, {11, 1, 1}, {0, 0, 1}, {5, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    Rules().Set(rules::LeagueFlags4, c.flags);
    EXPECT_EQ(c.setup, ResolveStandingKind(c.kind))
        << "kind " << c.kind << " flags " << int(c.flags);
  }
}

}  // namespace
}  // namespace nrx
