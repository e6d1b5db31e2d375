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

TEST_F(StandingSetupTest, LoadedLayoutSetsTheHeadingPicturesOfTheSheetsGraphicsSet) {
  struct Case {
    std::uint16_t flags2;
    std::uint8_t compact, logo, watermark, pages;
  } cases[] = {
      {0x0000, 0, 0, 0, 0}, {0x0020, 1, 0, 0, 0}, {0x0040, 0, 1, 0, 0},
      {0x0080, 0, 0, 1, 1}, {0x0100, 0, 0, 1, 6}, {0x01E0, 1, 1, 1, 7},
  };
  for (const Case& c : cases) {
    Rules().Set(rules::SheetFlags2, c.flags2);
    StoreStandingSetup(1);
    Rules().Set(rules::SheetFlags2, std::uint16_t{0});
    LoadStandingSetup(1);
    const TFontGraphicsSet& loaded = FontGraphics().LeagueSet;
    EXPECT_EQ(c.compact, loaded.bytes[2627]) << "flags " << c.flags2;
    EXPECT_EQ(c.logo, loaded.bytes[1022]) << "flags " << c.flags2;
    EXPECT_EQ(c.watermark, loaded.bytes[1101]) << "flags " << c.flags2;
    EXPECT_EQ(c.pages, loaded.bytes[1163] & 0x07) << "flags " << c.flags2;
  }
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

TEST_F(StandingSetupTest, NeverStoredSetupKeepsTheLiveOptionsAndStoresThem) {
  for (int n = 1; n <= 3; ++n) {
    Rules().Clear();
    for (std::size_t i = 1; i < 32; ++i) Byte(2927 + i) = static_cast<std::uint8_t>(i);
    Byte(3363) = 42;
    LoadStandingSetup(n);
    ExpectMessages({"Standing setup #" + std::to_string(n) +
                    " has not been initialized. Current setup will be used."});
    EXPECT_EQ(42, Byte(3363)) << "setup " << n;
    EXPECT_EQ(n, Rules().Get(rules::CurrentStandingSetup));
    const std::size_t s = 2836 + 128 * std::size_t(n);
    EXPECT_EQ(1, Byte(s)) << "setup " << n;
    EXPECT_EQ(42, Byte(s + 50)) << "setup " << n;
  }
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

TEST(StandingSetupFields, NamedOptionsSitAtTheirOffsets) {
  struct Case {
    const char* name;
    std::size_t off, want;
  } cases[] = {
      {"SheetLayout", rules::SheetLayout.off, 2926},
      {"SheetItemOrder", rules::SheetItemOrder.off, 2927},
      {"SheetNextWeekDate", rules::SheetNextWeekDate.off, 2959},
      {"SheetFlags2", rules::SheetFlags2.off, 2962},
      {"StandingsStyle", rules::StandingsStyle.off, 3351},
      {"LeastImprovedPlaces", rules::LeastImprovedPlaces.off, 3359},
      {"RosterOrder", rules::RosterOrder.off, 3361},
      {"RosterHeading", rules::RosterHeading.off, 3363},
      {"MatchPointListStyle", rules::MatchPointListStyle.off, 3368},
      {"RosterFlags", rules::RosterFlags.off, 3369},
      {"SeasonTeamDown", rules::SeasonTeamDown.off, 3375},
      {"WeeklyOverAvgPlaces", rules::WeeklyOverAvgPlaces.off, 3377},
      {"MessageWidth", rules::MessageWidth.off, 3378},
      {"PressPlaces", rules::PressPlaces.off, 3381},
      {"StandingsTopTeams", rules::StandingsTopTeams.off, 3383},
      {"PressGameAbove", rules::PressGameAbove.off, 3384},
      {"PressSeriesAbove", rules::PressSeriesAbove.off, 3386},
      {"SheetLayoutName", rules::SheetLayoutName.off, 5230},
      {"setup ItemOrder", standing_setup::ItemOrder.off, 1},
      {"setup NextWeekDate", standing_setup::NextWeekDate.off, 33},
      {"setup Flags", standing_setup::Flags.off, 34},
      {"setup PaperLength", standing_setup::PaperLength.off, 36},
      {"setup StandingsStyle", standing_setup::StandingsStyle.off, 39},
      {"setup MostImprovedPlaces", standing_setup::MostImprovedPlaces.off, 44},
      {"setup RosterOrder", standing_setup::RosterOrder.off, 49},
      {"setup RosterHeading", standing_setup::RosterHeading.off, 50},
      {"setup AlphaListStyle", standing_setup::AlphaListStyle.off, 51},
      {"setup RosterFlags", standing_setup::RosterFlags.off, 56},
      {"setup SeasonTeamDown", standing_setup::SeasonTeamDown.off, 62},
      {"setup Flags2", standing_setup::Flags2.off, 63},
      {"setup Name", standing_setup::Name.off, 65},
      {"setup PressPlaces", standing_setup::PressPlaces.off, 99},
      {"setup StandingsTopTeams", standing_setup::StandingsTopTeams.off, 101},
      {"setup PressGameAbove", standing_setup::PressGameAbove.off, 102},
      {"setup PressSeriesAbove", standing_setup::PressSeriesAbove.off, 104},
      {"setup PressDown", standing_setup::PressDown.off, 110},
      {"setup SeasonOverAvgPlaces", standing_setup::SeasonOverAvgPlaces.off, 111},
      {"setup WeeklyOverAvgPlaces", standing_setup::WeeklyOverAvgPlaces.off, 112},
      {"setup CheckWord", standing_setup::CheckWord.off, 126},
  };
  for (const Case& c : cases) EXPECT_EQ(c.want, c.off) << c.name;
}

TEST_F(StandingSetupTest, StoredOptionsLandInTheirNamedSetupFields) {
  Rules().Set(rules::StandingsStyle, std::uint8_t{57});
  Rules().Set(rules::RosterFlags, std::uint8_t{9});
  Rules().Set(rules::StandingsTopTeams, std::uint8_t{3});
  Rules().Set(rules::PressGameAbove, std::int16_t{225});
  Rules().Set(rules::PressSheetFlags, std::uint8_t{1});
  StoreStandingSetup(3);
  const TStandingSetup s = GetStandingSetup(3);
  EXPECT_EQ(57, s.Get(standing_setup::StandingsStyle));
  EXPECT_EQ(9, s.Get(standing_setup::RosterFlags));
  EXPECT_EQ(3, s.Get(standing_setup::StandingsTopTeams));
  EXPECT_EQ(225, s.Get(standing_setup::PressGameAbove));
  EXPECT_EQ(1, s.Get(standing_setup::PressDown));
}

TEST_F(StandingSetupTest, StandingSheetKindToSetup) {
  struct Case {
    int kind;
    std::uint8_t flags;
    int setup;
  } cases[] = {{1, 0, 1}, {1, 1, 2},  {2, 0, 2},  {2, 2, 1},  {2, 1, 2}, {3, 3, 3}, {1, 3, 2},
               {2, 3, 1}, {12, 0, 2}, {14, 0, 1}, {11, 1, 1}, {0, 0, 1}, {5, 0, 1}, {-1, 0, 1}};
  for (const Case& c : cases) {
    Rules().Set(rules::LeagueFlags4, c.flags);
    EXPECT_EQ(c.setup, ResolveStandingKind(c.kind))
        << "kind " << c.kind << " flags " << int(c.flags);
  }
}

}  // namespace
}  // namespace nrx
