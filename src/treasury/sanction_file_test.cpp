#include "treasury/sanction_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/file_bytes.h"
#include "support/treasury_fixture.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

using TBytes = test::Bytes;

TEST(SanctionRecordLayout, FieldsAtTheirOffsets) {
  TSanctionRec r;
  r.Set(sanction::BowlerID, 0x0102);
  r.Set(sanction::Code, "Nat'l");
  r.Set(sanction::Desc, "Dues");
  r.Set(sanction::AddType, std::uint8_t{1});
  r.Set(sanction::Item, std::uint8_t{6});
  r.Set(sanction::AmountDue, -850);
  r.Set(sanction::AmountReceived, 0x0304);
  r.Set(sanction::Prev, 5);
  r.Set(sanction::Next, 6);
  r.Set(sanction::Date, 0x0708);
  r.Set(sanction::Assoc, std::uint8_t{3});
  r.Set(sanction::Organ, std::uint8_t{4});
  r.Set(sanction::Credit, std::uint8_t{2});
  r.Set(sanction::PayType, std::uint8_t{1});
  r.Set(sanction::ItemPaid, std::uint8_t{1});
  r.Set(sanction::Week, std::uint8_t{9});
  r.Set(sanction::WeekStart, 0x0A0B);
  r.Set(sanction::Changed, std::uint8_t{1});
  const struct {
    std::size_t at;
    std::uint8_t value;
  } cases[] = {{4, 0x02}, {5, 0x01},  {8, 5},     {9, 'N'},   {15, 4},    {16, 'D'},
               {46, 1},   {47, 6},    {57, 0xAE}, {60, 0xFF}, {61, 0x04}, {65, 5},
               {69, 6},   {73, 0x08}, {77, 3},    {78, 4},    {79, 2},    {80, 1},
               {81, 1},   {83, 9},    {84, 0x0B}, {127, 1}};
  for (const auto& c : cases) EXPECT_EQ(c.value, r.bytes[c.at]) << "sanction line +" << c.at;

  TSanctionTotals t;
  t.Set(sanction_totals::DueAtLevel[3], 1);
  t.Set(sanction_totals::ReceivedAtLevel[1], 2);
  t.Set(sanction_totals::FeesPaid, 3);
  t.Set(sanction_totals::Members[4], std::int16_t{4});
  t.Set(sanction_totals::ReceivedByKind[1], 5);
  t.Set(sanction_totals::ReceivedByKind[3], 6);
  EXPECT_EQ(1, t.bytes[12]);
  EXPECT_EQ(2, t.bytes[20]);
  EXPECT_EQ(3, t.bytes[32]);
  EXPECT_EQ(4, t.bytes[56]);
  EXPECT_EQ(5, t.bytes[58]);
  EXPECT_EQ(6, t.bytes[66]);

  TSanctionFeeSchedule s;
  s.Set(sanction_fees::Amount(2, 3), 900);
  s.Set(sanction_fees::Amount(4, 7), 1);
  s.Set(sanction_fees::ColumnNames[8], "All");
  EXPECT_EQ(900 & 0xFF, s.bytes[32 + 12]);
  EXPECT_EQ(1, s.bytes[96 + 28]);
  EXPECT_EQ(3, s.bytes[128 + 16 * 8]);
}

class SanctionFileTest : public test::TreasuryFixture {
 protected:
  static TSanctionRec Line(std::int32_t num, std::int32_t next) {
    TSanctionRec r;
    r.Clear();
    r.Set(sanction::Num, num);
    r.Set(sanction::Code, "Nat'l");
    r.Set(sanction::Next, next);
    r.Set(sanction::Week, std::uint8_t{2});
    return r;
  }
};

TEST_F(SanctionFileTest, ANewFileIsBornWithItsHeader) {
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  const TBytes f = test::ReadBytes(File(".sn2"));
  ASSERT_EQ(128u, f.size());
  EXPECT_EQ(0, test::Int32At(f, 57));
  EXPECT_EQ(kStartDay, test::Int32At(f, 73));
  EXPECT_EQ(0, TreasuryFiles().SanctionCount);
  EXPECT_EQ(-1, WriteSanctionRecord(Line(1, 0), 1)) << "beyond the count";
  ExpectMessages({"Error writing file name " + File(".sn2").string() + " Line Number 1"});
  EXPECT_EQ(128u, test::ReadBytes(File(".sn2")).size());
}

TEST_F(SanctionFileTest, ABlankLeagueNameOpensNoSanctionFile) {
  EXPECT_EQ(-1, OpenSanctionFile(Stem().parent_path() / "  ", false));
  ExpectMessages({"Illegal file name for sanction records."});
  TSanctionRec r;
  ReadSanctionRecord(r, 0);
  EXPECT_EQ(-1, WriteSanctionRecord(Line(0, 0), 0));
  for (const char* name : {"nrx2k4.sn2", "nrx2k4.sn4"})
    EXPECT_FALSE(std::filesystem::exists(Program().SystemFolder / name)) << name;
}

TEST_F(SanctionFileTest, AChainIsCutAtALinkBeyondTheFile) {
  WriteSanctionFile(2, {Line(1, 2), Line(2, 9)});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  EXPECT_EQ(2, TreasuryFiles().SanctionCount);
  TSanctionLines lines;
  EXPECT_EQ(2, LoadBowlerSanctions(lines, 100, 1));
  EXPECT_EQ(0, lines[1].Get(sanction::Next));
  EXPECT_EQ(1, lines[1].Get(sanction::Changed));
  EXPECT_EQ("", lines[2].Get(sanction::Code));
  EXPECT_EQ(0, LoadBowlerSanctions(lines, 100, 0));
}

TEST_F(SanctionFileTest, ALineWithoutAFeePeriodTakesItFromTheWeekDates) {
  for (int w = 1; w <= 30; ++w)
    OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(week::WeekDate, kStartDay + 7 * (w - 1));
  TSanctionRec l = Line(1, 0);
  l.Set(sanction::Week, std::uint8_t{0});
  l.Set(sanction::Date, kStartDay + 10);  // after week 2's date, before week 3's
  WriteSanctionFile(1, {l});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionLines lines;
  ASSERT_EQ(1, LoadBowlerSanctions(lines, 100, 1));
  EXPECT_EQ(2, lines[0].Get(sanction::Week));
  EXPECT_EQ(kStartDay + 7, lines[0].Get(sanction::WeekStart));
  EXPECT_EQ(1, lines[0].Get(sanction::Changed));
}

TEST(SanctionTotalsTest, LinesAddByAssociationLevelAndPaymentKind) {
  const struct {
    const char* name;
    int assoc, organ, payType;
    std::int32_t due, received;
    int level;  // 0: no level totals
  } cases[] = {
      {"national", 1, 4, 1, 800, 800, 1},
      {"state by check", 2, 3, 2, 300, 100, 2},
      {"no level counts as local", 3, 0, 3, 200, 200, 3},
      {"lifetime adds no money totals", 1, 5, 1, 5000, 5000, 0},
      {"no association adds nothing", 0, 4, 1, 800, 800, -1},
  };
  for (const auto& c : cases) {
    TSanctionTotalsSet t{};
    TSanctionRec l;
    l.Clear();
    l.Set(sanction::Assoc, static_cast<std::uint8_t>(c.assoc));
    l.Set(sanction::Organ, static_cast<std::uint8_t>(c.organ));
    l.Set(sanction::PayType, static_cast<std::uint8_t>(c.payType));
    l.Set(sanction::AmountDue, c.due);
    l.Set(sanction::AmountReceived, c.received);
    ASSERT_TRUE(AddSanctionLineToTotals(t, l)) << c.name;
    for (std::size_t e : {std::size_t{0}, static_cast<std::size_t>(c.assoc)}) {
      if (c.level < 0) {
        EXPECT_TRUE(t[e] == TSanctionTotals{}) << c.name;
        continue;
      }
      EXPECT_EQ(c.level ? c.due : 0, t[e].Get(sanction_totals::TotalDue)) << c.name;
      EXPECT_EQ(c.level ? c.received : 0, t[e].Get(sanction_totals::TotalReceived)) << c.name;
      if (c.level) {
        EXPECT_EQ(c.due, t[e].Get(sanction_totals::DueAtLevel[c.level])) << c.name;
      }
      EXPECT_EQ(c.received, t[e].Get(sanction_totals::ReceivedByKind[c.payType])) << c.name;
    }
  }
}

TEST_F(SanctionFileTest, AFreshScheduleHoldsTheDefaultFees) {
  for (bool sport : {false, true}) {
    OpenLeague().Rules.Set(rules::LeagueFlags5,
                           std::uint8_t{sport ? std::uint8_t{2} : std::uint8_t{0}});
    LoadSanctionFees();
    const TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
    EXPECT_EQ(800, s.Get(sanction_fees::Amount(1, 0)));
    EXPECT_EQ(900, s.Get(sanction_fees::Amount(2, 3)));
    EXPECT_EQ(850, s.Get(sanction_fees::Amount(3, 0)));
    EXPECT_EQ(0, s.Get(sanction_fees::Amount(4, 0)));
    EXPECT_EQ(sport ? 1700 : 800, s.Get(sanction_fees::Amount(1, 7))) << "sport " << sport;
    EXPECT_EQ("Senior Discount", s.Get(sanction_fees::ColumnNames[6]));
  }
  EXPECT_EQ(384u, test::ReadBytes(Program().SystemFolder / "nrx2k4.sf0").size());
}

TEST_F(SanctionFileTest, TheMoneyCollectedBecomesOneJournalLine) {
  ASSERT_EQ(0, OpenJournalFiles(Stem()));
  TSanctionTotalsSet t{};
  EXPECT_EQ(0, PostSanctionFeesToJournal(t, 0, 3)) << "nothing received";
  EXPECT_EQ(0, Treasury().Header.Get(treasury::JournalCount));
  const struct {
    const char* name;
    std::int32_t received, adjustment;
    const char* text;
    std::int32_t income, payment;
  } cases[] = {
      {"collected", 2400, -900, "Sanction Fees Collected.", 1500, 0},
      {"only refunds", -800, 0, "Sanction Fee Adjustment.", 0, 800},
  };
  int number = 0;
  for (const auto& c : cases) {
    t[0].Set(sanction_totals::TotalReceived, c.received);
    ASSERT_EQ(++number, PostSanctionFeesToJournal(t, c.adjustment, 3)) << c.name;
    TPaymentRec l;
    ReadPaymentJournal(l, number);
    EXPECT_EQ(c.text, l.Get(payment::Description)) << c.name;
    EXPECT_EQ(c.income, l.Get(payment::Income)) << c.name;
    EXPECT_EQ(c.payment, l.Get(payment::Payment)) << c.name;
    EXPECT_EQ(payment::kSanctionCollected, l.Get(payment::Type)) << c.name;
    EXPECT_EQ(3, l.Get(payment::Week)) << c.name;
  }
  const TMoneySummaryRec& w3 = TreasuryFiles().Summary[3];
  EXPECT_EQ(1500 - 800, w3.Get(summary::SanctionCollected));
  EXPECT_EQ(700, TreasuryFiles().Summary[30].Get(summary::BankBalance));
}

TEST_F(SanctionFileTest, ALineReadAndWrittenBackKeepsEveryByte) {
  TSanctionRec l = Line(1, 0);
  for (std::size_t i = 88; i < 127; ++i) l.bytes[i] = static_cast<std::uint8_t>(i);
  l.Set(sanction::Changed, std::uint8_t{1});
  WriteSanctionFile(2, {l, Line(2, 0)});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TSanctionRec back;
  ReadSanctionRecord(back, 1);
  ASSERT_EQ(2, WriteSanctionRecord(back, 2));
  CloseFinanceFiles();
  const TBytes f = test::ReadBytes(File(".sn2"));
  ASSERT_EQ(3u * 128, f.size());
  EXPECT_TRUE(std::equal(f.begin() + 128, f.begin() + 256, f.begin() + 256));
}

TEST_F(SanctionFileTest, FlushingStoresTheCountInTheHeader) {
  WriteSanctionFile(2, {Line(1, 2), Line(2, 0)});
  ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
  TreasuryFiles().SanctionCount = 3;
  FlushSanctionFile();
  const TBytes f = test::ReadBytes(File(".sn2"));
  EXPECT_EQ(3, test::Int32At(f, 57));
  EXPECT_EQ(0, test::Int32At(f, 73)) << "the rest of the header is zero";
  EXPECT_FALSE(TreasuryFiles().Sanctions.IsOpen);
}

}  // namespace
}  // namespace nrx
