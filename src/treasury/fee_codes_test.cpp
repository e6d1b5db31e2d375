#include "treasury/fee_codes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

TEST(MoneyRecordLayout, FeeCodeAndTemplateFieldsAtTheirOffsets) {
  TFeeCodeRec c;
  c.Set(fee_code::Index, std::int16_t{5});
  c.Set(fee_code::Code, "SD");
  c.Set(fee_code::Name, "Senior");
  c.Set(fee_code::Amount[12], 0x0A0B);
  c.Set(fee_code::Week, std::uint8_t{7});
  c.Set(fee_code::StartDay, 0x0102);
  c.Set(fee_code::NoAutoFill, std::uint8_t{1});
  const struct {
    std::size_t at;
    std::uint8_t value;
  } code[] = {{0, 5},          {2, 2},     {3, 'S'}, {4, 'D'}, {5, 6},  {6, 'S'},
              {21 + 48, 0x0B}, {70, 0x0A}, {73, 7},  {74, 2},  {75, 1}, {78, 1}};
  for (const auto& x : code) EXPECT_EQ(x.value, c.bytes[x.at]) << "fee code +" << x.at;

  TFeeSetupRec t;
  t.Set(fee_setup::FundNames[12], "Gen");
  t.Set(fee_setup::SponsorFeeAmount, 0x0304);
  t.Set(fee_setup::SponsorFeeDueWeek, std::uint8_t{9});
  t.Set(fee_setup::SanctionMoneyTracking, std::uint8_t{3});
  EXPECT_EQ(3, t.bytes[1408 + 21 * 12]);
  EXPECT_EQ('G', t.bytes[1408 + 21 * 12 + 1]);
  EXPECT_EQ(0x04, t.bytes[1801]);
  EXPECT_EQ(9, t.bytes[1805]);
  EXPECT_EQ(3, t.bytes[1811]);
}

class FeeCodeTest : public test::TreasuryFixture {
 protected:
  // A fee code file whose regular fee is `regular` cents, made for `startDay`.
  void WriteCodes(int n, std::int32_t regular, std::int32_t startDay = kStartDay,
                  const char* code1 = "R") {
    TFeeCodeSet set;
    for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
    set[0].Set(fee_code::StartDay, startDay);
    set[1].Set(fee_code::Amount[0], regular);
    set[1].Set(fee_code::Code, code1);
    for (TFeeCodeRec& c : set) c.Set(fee_code::Week, static_cast<std::uint8_t>(n));
    TBytes b(sizeof(set));
    std::memcpy(b.data(), set.data(), b.size());
    test::WriteBytes(File(".t" + std::to_string(n)), b);
  }
  static bool Exists(const std::filesystem::path& p) { return std::filesystem::exists(p); }
};

TEST_F(FeeCodeTest, OpeningTheTreasurerFilesMakesTheFirstWeeksCodes) {
  ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
  const TBytes t1 = test::ReadBytes(File(".t1"));
  ASSERT_EQ(11u * 128, t1.size());
  EXPECT_EQ('R', t1[128 + 3]);
  EXPECT_EQ(kStartDay, test::Int32At(t1, 74));
  EXPECT_EQ(11u * 128, test::ReadBytes(Program().SystemFolder / "nrx2k4.wfd").size());
  EXPECT_TRUE(TreasuryFiles().TreasurerFilesOpen);
  EXPECT_TRUE(Exists(File(".thr")));
}

TEST_F(FeeCodeTest, AWeekWithoutItsOwnFileTakesTheLatestEarlierSet) {
  WriteCodes(1, 1000);
  WriteCodes(5, 1500);
  struct Case {
    int week;
    std::int32_t regular;
    std::uint8_t weekByte;
  } cases[] = {{3, 1000, 3}, {7, 1500, 7}, {5, 1500, 5}};
  for (const Case& c : cases) {
    TFeeCodeSet codes;
    ReadFeeCodesForWeek(codes, kFeeCodes - 1, c.week);
    EXPECT_EQ(c.regular, codes[1].Get(fee_code::Amount[0])) << "week " << c.week;
    const TBytes own = test::ReadBytes(File(".t" + std::to_string(c.week)));
    ASSERT_EQ(11u * 128, own.size()) << "week " << c.week;
    EXPECT_EQ(c.regular, test::Int32At(own, 128 + 21)) << "week " << c.week;
    EXPECT_EQ(c.weekByte, own[10 * 128 + 73]) << "week " << c.week;
  }
}

TEST_F(FeeCodeTest, BytesNoFieldNamesTravelWithTheCodes) {
  WriteCodes(1, 1000);
  TBytes t1 = test::ReadBytes(File(".t1"));
  for (std::size_t i = 79; i < 128; ++i) t1[2 * 128 + i] = static_cast<std::uint8_t>(i);
  test::WriteBytes(File(".t1"), t1);
  TFeeCodeSet codes;
  ReadFeeCodesForWeek(codes, kFeeCodes - 1, 3);
  const TBytes t3 = test::ReadBytes(File(".t3"));
  for (std::size_t i = 79; i < 128; ++i) EXPECT_EQ(i, t3[2 * 128 + i]) << "+" << i;
  for (std::size_t i = 0; i < t1.size(); ++i) {
    if (i % 128 == 73) continue;  // the week byte
    EXPECT_EQ(t1[i], t3[i]) << "byte " << i;
  }
}

TEST_F(FeeCodeTest, WeekZeroAndWeeksBeyondTheSeasonChangeNothing) {
  WriteCodes(1, 1000);
  for (int week : {0, 31, 120}) {
    TFeeCodeSet codes{};
    codes[1].Set(fee_code::Amount[0], 77);
    ReadFeeCodesForWeek(codes, kFeeCodes - 1, week);
    EXPECT_EQ(77, codes[1].Get(fee_code::Amount[0])) << "week " << week;
  }
  EXPECT_FALSE(Exists(File(".t0")));
  EXPECT_FALSE(Exists(File(".t31")));
}

TEST_F(FeeCodeTest, StaleFeeCodeFilesMoveToAFreeOldName) {
  WriteCodes(1, 1000);
  WriteCodes(2, 1100, kStartDay - 364);  // made before the league was restarted
  WriteCodes(3, 1200);
  WriteCodes(4, 1300, kStartDay, "X");  // damaged
  test::WriteBytes(Stem().string() + "Old.t4", TBytes{1, 2, 3});
  const TBytes t2 = test::ReadBytes(File(".t2"));
  const TBytes t4 = test::ReadBytes(File(".t4"));
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  EXPECT_TRUE(Exists(File(".t1")));
  EXPECT_TRUE(Exists(File(".t3")));
  EXPECT_FALSE(Exists(File(".t2")));
  EXPECT_FALSE(Exists(File(".t4")));
  EXPECT_EQ(t2, test::ReadBytes(Stem().string() + "Old.t2"));
  EXPECT_EQ((TBytes{1, 2, 3}), test::ReadBytes(Stem().string() + "Old.t4"));
  EXPECT_EQ(t4, test::ReadBytes(Stem().string() + "Old2.t4"));
}

TEST_F(FeeCodeTest, SettingsBlocksNeverInitialisedAreRepairedOnLoad) {
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  TTreasuryHeader& h = Treasury().Header;
  h.Mutable(treasury::TeamPointMoney)[13] = 0;
  h.Mutable(treasury::MatchPointMoney)[13] = 0;
  h.Set(treasury::ReportOptions, std::uint8_t{0});
  ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  ASSERT_TRUE(TreasuryFiles().Journal.IsOpen);
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  EXPECT_FALSE(TreasuryFiles().Journal.IsOpen) << "the money files are closed first";
  const auto team = h.Get(treasury::TeamPointMoney);
  EXPECT_EQ(0xFF, team[0]);
  EXPECT_EQ(1, team[13]);
  EXPECT_EQ(1, h.Get(treasury::MatchPointMoney)[13]);
  EXPECT_EQ(127, h.Get(treasury::ReportOptions));
}

TEST_F(FeeCodeTest, ATemplateCarriesTheSetupToAnotherLeague) {
  TFeeCodeSet codes;
  ResetFeeCodes(codes, kFeeCodes - 1);
  codes[1].Set(fee_code::Amount[0], 1250);
  codes[1].Set(fee_code::Amount[3], 250);
  codes[1].Set(fee_code::NoAutoFill, std::uint8_t{1});
  TTreasuryHeader& h = Treasury().Header;
  h.Set(treasury::FundNames[3], "Prizes");
  h.Set(treasury::SponsorFeeAmount, 5000);
  h.Set(treasury::SponsorFeeDueWeek, std::uint8_t{12});
  h.Set(treasury::LastWeeksPrepaid, std::uint8_t{3});
  h.Set(treasury::VacancyGraceWeeks, std::uint8_t{2});
  h.Set(At<std::int32_t>{treasury::BowlerFeeSlot(1).off}, 700);
  const std::filesystem::path wfd = folder.Path() / "mine.wfd";
  ASSERT_TRUE(SaveFeeTemplate(codes, kFeeCodes - 1, wfd));
  ExpectMessages({"Weekly Fee Codes have been saved."});
  const TBytes file = test::ReadBytes(wfd);
  ASSERT_EQ(1920u, file.size());
  EXPECT_EQ(0, test::Int32At(file, 74)) << "no start day kept";
  {
    // Loaded and saved again in the same league, the template is the same file.
    TFeeCodeSet again = codes;
    ASSERT_TRUE(LoadFeeTemplate(again, kFeeCodes - 1, wfd));
    const std::filesystem::path copy = folder.Path() / "again.wfd";
    ASSERT_TRUE(SaveFeeTemplate(again, kFeeCodes - 1, copy));
    ExpectMessages({"Weekly Fee Codes have been saved."});
    EXPECT_EQ(file, test::ReadBytes(copy));
  }
  EXPECT_EQ(0, file[128 + 78]) << "the fill choice stays with the league";

  // The other league: another start, 10 weeks.
  constexpr std::int32_t kOtherStart = kStartDay + 400;
  OpenLeague().Rules.Set(rules::LeagueStartStamp, double{kOtherStart});
  ClearTreasuryHeader(h, true);
  h.Set(treasury::HighestNumWeeks, std::uint8_t{10});
  TFeeCodeSet other;
  ResetFeeCodes(other, kFeeCodes - 1);
  EXPECT_TRUE(LoadFeeTemplate(other, kFeeCodes - 1, wfd));
  EXPECT_EQ(1250, other[1].Get(fee_code::Amount[0]));
  EXPECT_EQ(250, other[1].Get(fee_code::Amount[3]));
  EXPECT_EQ(0, other[1].Get(fee_code::NoAutoFill));
  EXPECT_EQ(kOtherStart, other[0].Get(fee_code::StartDay));
  EXPECT_EQ("Prizes", h.Get(treasury::FundNames[3]));
  EXPECT_EQ(5000, h.Get(treasury::SponsorFeeAmount));
  EXPECT_EQ(10, h.Get(treasury::SponsorFeeDueWeek)) << "due in week 12 of 10";
  EXPECT_EQ(3, h.Get(treasury::LastWeeksPrepaid));
  EXPECT_EQ(700, h.Get(At<std::int32_t>{treasury::BowlerFeeSlot(1).off}));
  EXPECT_EQ(3, OpenLeague().Rules.Get(rules::PrepaidLastWeeks));
  EXPECT_EQ(2, OpenLeague().Rules.Get(rules::VacancyGraceWeeks));
}

TEST_F(FeeCodeTest, TheProgramsDefaultCodesLoadAsATemplateOfCodesOnly) {
  ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
  Treasury().Header.Set(treasury::SponsorFeeAmount, 900);
  Treasury().Header.Set(treasury::FundNames[2], "Mine");
  TFeeCodeSet codes;
  ResetFeeCodes(codes, kFeeCodes - 1);
  codes[4].Set(fee_code::Amount[0], 55);
  EXPECT_FALSE(LoadFeeTemplate(codes, kFeeCodes - 1, Program().SystemFolder / "nrx2k4.wfd"));
  EXPECT_EQ(0, codes[4].Get(fee_code::Amount[0])) << "the file's codes";
  EXPECT_EQ("S", codes[4].Get(fee_code::Code));
  EXPECT_EQ("Secretary Fee", Treasury().Header.Get(treasury::FundNames[2]));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::SponsorFeeAmount));
}

TEST_F(FeeCodeTest, FindFeeCodeAmongTheCodesInEffect) {
  TFeeCodeSet& codes = TreasuryFiles().FeeCodes;
  ResetFeeCodes(codes, kFeeCodes - 1);
  const struct {
    const char* code;
    int index;
  } cases[] = {{"", 0},   {"  ", 0},  {"F", 0},   {"R", 1},
               {"SD", 5}, {"UU", 10}, {"ZZ", -1}, {"r", -1}};
  for (const auto& c : cases) EXPECT_EQ(c.index, FindFeeCode(c.code)) << '"' << c.code << '"';
  codes[0].Set(fee_code::Code, "");
  EXPECT_EQ(0, FindFeeCode("F")) << "an F no record holds";
  EXPECT_EQ("Total Fee", FundLineName(1));
  EXPECT_EQ("Lineage", FundLineName(3));
  EXPECT_EQ("General Funds", FundLineName(14));
  EXPECT_EQ("", FundLineName(2));
}

TEST_F(FeeCodeTest, AWeekIsOpenUntilEveryTeamHasEnoughBowlersCharged) {
  OpenLeague().Rules.Set(rules::LegalLineup, std::uint16_t{3});
  for (int w = 1; w <= 3; ++w) {
    TWeekRec& wk = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    wk.Set(week::WeekTeamCount, std::uint8_t{2});
    wk.Set(week::TeamRecordOf[1], std::uint8_t{1});
    wk.Set(week::TeamRecordOf[2], std::uint8_t{2});
    Treasury().BowlersCharged[static_cast<std::size_t>(w)][0] = 3;
  }
  TeamNameTable()[2] = "Bye";
  Treasury().BowlersCharged[2][0] = 2;
  EXPECT_EQ(2, FirstOpenFeeWeek(3));
  EXPECT_EQ(1, Treasury().Header.Get(treasury::WeekComplete[0]));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::WeekComplete[1]));
  Treasury().Header.Set(treasury::WeekDone[2], std::uint8_t{1});
  EXPECT_EQ(100, FirstOpenFeeWeek(3));
  ResetTeamNameTable();
}

// Without a legal line-up a team still needs one bowler charged for its week to be
// complete.
TEST_F(FeeCodeTest, WithoutALegalLineupAWeekNobodyWasChargedInStaysOpen) {
  OpenLeague().Rules.Set(rules::LegalLineup, std::uint16_t{0});
  for (int w = 1; w <= 3; ++w) {
    TWeekRec& wk = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    wk.Set(week::WeekTeamCount, std::uint8_t{1});
    wk.Set(week::TeamRecordOf[1], std::uint8_t{1});
    Treasury().BowlersCharged[static_cast<std::size_t>(w)][0] = w == 1 ? 1 : 0;
  }
  EXPECT_EQ(2, FirstOpenFeeWeek(3));
  EXPECT_EQ(1, Treasury().Header.Get(treasury::WeekComplete[0]));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::WeekComplete[1]));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::WeekComplete[2]));
}

}  // namespace
}  // namespace nrx
