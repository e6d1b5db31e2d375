#include "sanctions/sanction_form_totals.h"

#include <gtest/gtest.h>

#include <vector>

#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/records/treasury_header.h"
#include "support/treasury_fixture.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

TEST(SanctionFormTotalsLayout, FieldsAtTheirOffsets) {
  using namespace sanction_form;
  TSanctionFormTotals t;
  t.Clear();
  t.Set(Regular, std::int16_t{1});
  t.Set(Lifetime, std::int16_t{2});
  t.Set(OtherLeague, std::int16_t{3});
  t.Set(OtherAssoc, std::int16_t{4});
  t.Set(MemberSum, std::int16_t{5});
  t.Set(DuesNational, 6);
  t.Set(DuesState, 7);
  t.Set(DuesLocal, 8);
  t.Set(DuesAll, 9);
  for (std::size_t k = 0; k < 5; ++k) t.Set(ReceivedByKind[k], static_cast<std::int32_t>(10 + k));
  const struct {
    std::size_t at;
    std::uint8_t value;
  } cases[] = {{0, 1},  {2, 2},  {4, 3},   {6, 4},   {8, 5},   {10, 6},  {14, 7},
               {18, 8}, {22, 9}, {26, 10}, {30, 11}, {34, 12}, {38, 13}, {42, 14}};
  for (const auto& c : cases) EXPECT_EQ(c.value, t.bytes[c.at]) << "+" << c.at;
  EXPECT_EQ(54u, sizeof(t.bytes));
  for (std::size_t i = 46; i < 54; ++i) EXPECT_EQ(0, t.bytes[i]) << "reserved +" << i;
  ClearSanctionFormTotals(t);
  EXPECT_TRUE(t == TSanctionFormTotals{});
}

class SanctionFormTest : public test::TreasuryFixture {
 protected:
  struct Member {
    const char* first;
    char status;
    std::uint8_t abc, wibc, yaba, sport, elsewhere;
    std::int32_t head;
  };
  static void AddMember(const Member& m) {
    AddBowler({m.first, "Lee", 1, 1, m.status});
    TBowlerRec& b = SlotBowler(1, 0);
    b.Set(bowler::SanctionFlags[0], m.abc);
    b.Set(bowler::SanctionFlags[1], m.wibc);
    b.Set(bowler::SanctionFlags[2], m.yaba);
    b.Set(bowler::AssociationSportFlags, m.sport);
    b.Set(bowler::PaidElsewhereFlags, m.elsewhere);
    b.Set(bowler::SanctionChainHead, m.head);
    ASSERT_EQ(0, WriteBowler(1, 0)) << m.first;
  }
  static TSanctionRec Line(std::int32_t num, std::int32_t next, int assoc, int organ, int item,
                           int credit, int payType, std::int32_t due, std::int32_t received) {
    TSanctionRec r;
    r.Clear();
    r.Set(sanction::Num, num);
    r.Set(sanction::Code, "Nat'l");
    r.Set(sanction::Next, next);
    r.Set(sanction::Week, std::uint8_t{1});
    r.Set(sanction::Assoc, static_cast<std::uint8_t>(assoc));
    r.Set(sanction::Organ, static_cast<std::uint8_t>(organ));
    r.Set(sanction::Item, static_cast<std::uint8_t>(item));
    r.Set(sanction::Credit, static_cast<std::uint8_t>(credit));
    r.Set(sanction::PayType, static_cast<std::uint8_t>(payType));
    r.Set(sanction::AmountDue, due);
    r.Set(sanction::AmountReceived, received);
    return r;
  }
};

TEST_F(SanctionFormTest, MembersAndDuesComeFromEveryBowlersLinesAndFlags) {
  WriteSanctionFile(9, {
                           // Ann, ABC lifetime, by check.
                           Line(1, 0, 1, 5, 0, 1, 2, 5000, 5000),
                           // Dan: ABC national cash, state without a kind, a senior discount, sport
                           // dues (no level: not counted), a payment line, a kind no screen writes.
                           Line(2, 3, 1, 4, 1, 1, 1, 800, 800),
                           Line(3, 4, 1, 3, 2, 1, 0, 300, 300),
                           Line(4, 5, 1, 0, 6, 1, 1, -100, -100),
                           Line(5, 6, 1, 0, 4, 1, 1, 900, 900),
                           Line(6, 7, 1, 4, 1, 2, 1, 800, 800),
                           Line(7, 0, 3, 2, 3, 3, 9, 150, 150),
                           // Quinn's line never counts.
                           Line(8, 0, 1, 4, 1, 1, 1, 800, 800),
                           // Wendy: WIBC local by card.
                           Line(9, 0, 2, 2, 3, 1, 3, 200, 200),
                       });
  const Member members[] = {
      {"Ann", ' ', 1, 0, 0, 0x10, 0, 1},
      {"Bob", ' ', 1, 0, 0, 0, 0x01, 0},       // ABC paid in another league
      {"Cy", ' ', 0, 0, 0, 0, 0x10, 0},        // WIBC through another association
      {"Dan", ' ', 1, 0, 1, 0, 0, 2},          // ABC and YABA regular
      {"Quinn", 'Q', 1, 1, 1, 0, 0, 8},        // counts nowhere
      {"Deleted", ' ', 1, 0, 0, 0, 0, 0},      // nor does a deleted bowler
      {"Wendy", ' ', 0, 1, 0, 0x20, 0x02, 9},  // permanent before another league
      {"Ed", ' ', 0, 0, 0, 0x10, 0x01, 0},     // not an ABC member: lifetime not counted
  };
  for (const Member& m : members) AddMember(m);
  ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
  ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  ASSERT_EQ(0, LoadWeeklySummaries());
  TreasuryFiles().Summary[0].Set(summary::Budget[0], 4500);
  TreasuryFiles().Summary[0].Set(summary::Budget[1], 1200);
  TreasuryFiles().Summary[0].Set(summary::ChangedFlag, std::uint8_t{1});
  ASSERT_EQ(0, SaveWeeklySummaries());
  CloseFinanceFiles();

  TSanctionFormTotalsSet t;
  EXPECT_EQ(3300, TotalSanctionForm(t));
  using namespace sanction_form;
  const struct {
    std::size_t entry;
    std::int16_t regular, lifetime, otherLeague, otherAssoc, sum;
    std::int32_t national, state, local, all;
    std::array<std::int32_t, 5> kinds;
  } cases[] = {
      {1, 1, 1, 1, 0, 3, 5800, 300, -100, 6000, {300, 700, 5000, 0, 0}},
      {2, 0, 1, 0, 1, 2, 0, 0, 200, 200, {0, 0, 0, 200, 0}},
      {3, 1, 0, 0, 0, 1, 0, 0, 150, 150, {0, 0, 0, 0, 0}},
      {0, 2, 2, 1, 1, 6, 5800, 300, 250, 6350, {0, 700, 5000, 200, 0}},
  };
  for (const auto& c : cases) {
    const TSanctionFormTotals& e = t[c.entry];
    EXPECT_EQ(c.regular, e.Get(Regular)) << c.entry;
    EXPECT_EQ(c.lifetime, e.Get(Lifetime)) << c.entry;
    EXPECT_EQ(c.otherLeague, e.Get(OtherLeague)) << c.entry;
    EXPECT_EQ(c.otherAssoc, e.Get(OtherAssoc)) << c.entry;
    EXPECT_EQ(c.sum, e.Get(MemberSum)) << c.entry;
    EXPECT_EQ(c.national, e.Get(DuesNational)) << c.entry;
    EXPECT_EQ(c.state, e.Get(DuesState)) << c.entry;
    EXPECT_EQ(c.local, e.Get(DuesLocal)) << c.entry;
    EXPECT_EQ(c.all, e.Get(DuesAll)) << c.entry;
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(c.kinds[k], e.Get(ReceivedByKind[k])) << c.entry << " kind " << k;
  }
  EXPECT_TRUE(t[4] == TSanctionFormTotals{}) << "NABA members are not counted";
  ExpectNoMessages();
}

TEST_F(SanctionFormTest, WithoutTheTreasuryFilesOnlyTheMembersAreCounted) {
  WriteSanctionFile(1, {Line(1, 0, 1, 4, 1, 1, 1, 800, 800)});
  AddMember({"Ann", ' ', 1, 0, 0, 0, 0, 1});
  test::WriteBytes(File(".py1"), test::Bytes(527, 0));  // money files without their header
  TSanctionFormTotalsSet t;
  EXPECT_EQ(0, TotalSanctionForm(t));
  EXPECT_EQ(1u, messages.Take().size()) << "the missing treasurer file";
  EXPECT_EQ(1, t[1].Get(sanction_form::Regular));
  EXPECT_EQ(0, t[1].Get(sanction_form::DuesAll));
}

}  // namespace
}  // namespace nrx
