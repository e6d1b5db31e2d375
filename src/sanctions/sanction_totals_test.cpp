#include "sanctions/sanction_totals.h"

#include <gtest/gtest.h>

#include <limits>

namespace nrx {
namespace {

TEST(SanctionLevelNameTest, LevelsByAssociation) {
  const struct {
    int assoc, level;
    bool abbreviate;
    const char* name;
  } cases[] = {
      {1, 5, false, "Lifetime"}, {2, 5, true, "P"},      {2, 5, false, "Permanent"},
      {3, 5, false, ""},         {4, 5, true, ""},       {3, 4, false, "National"},
      {1, 3, true, "S"},         {2, 2, false, "Local"}, {4, 1, false, "Other"},
      {1, 0, false, ""},         {1, 6, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.name, SanctionLevelName(static_cast<std::uint8_t>(c.assoc),
                                        static_cast<std::uint8_t>(c.level), c.abbreviate))
        << c.assoc << " " << c.level;
}

TSanctionRec Line(int assoc, int organ, int payType, std::int32_t due, std::int32_t received) {
  TSanctionRec l;
  l.Clear();
  l.Set(sanction::Assoc, static_cast<std::uint8_t>(assoc));
  l.Set(sanction::Organ, static_cast<std::uint8_t>(organ));
  l.Set(sanction::PayType, static_cast<std::uint8_t>(payType));
  l.Set(sanction::AmountDue, due);
  l.Set(sanction::AmountReceived, received);
  return l;
}

TEST(AdjustSanctionTotalsTest, TheDifferenceCountsByTheChangedLine) {
  using namespace sanction_totals;
  TSanctionTotalsSet t{};
  // State dues raised from 3.00 to 5.00, 1.00 more received by check.
  ASSERT_TRUE(AdjustSanctionTotals(t, Line(2, 3, 2, 500, 300), Line(2, 3, 2, 300, 200)));
  for (std::size_t e : {std::size_t{0}, std::size_t{2}}) {
    EXPECT_EQ(200, t[e].Get(TotalDue)) << e;
    EXPECT_EQ(200, t[e].Get(DueAtLevel[2])) << e;
    EXPECT_EQ(100, t[e].Get(TotalReceived)) << e;
    EXPECT_EQ(100, t[e].Get(ReceivedByKind[2])) << e;
  }
  // A refund lowers the totals.
  ASSERT_TRUE(AdjustSanctionTotals(t, Line(2, 3, 2, 500, 0), Line(2, 3, 2, 500, 300)));
  EXPECT_EQ(-200, t[2].Get(TotalReceived));

  const TSanctionTotalsSet before = t;
  EXPECT_TRUE(AdjustSanctionTotals(t, Line(0, 4, 1, 800, 800), Line(1, 4, 1, 0, 0)));
  EXPECT_TRUE(t == before) << "a new line without an association changes nothing";
  EXPECT_FALSE(AdjustSanctionTotals(t, Line(1, 4, 1, std::numeric_limits<std::int32_t>::max(), 0),
                                    Line(1, 4, 1, -1, 0)));
  EXPECT_TRUE(t == before) << "a difference no amount holds";
}

TEST(AddSanctionTotalsTest, AddsAllButTheFeesPaid) {
  using namespace sanction_totals;
  TSanctionTotals a{}, b{};
  b.Set(TotalDue, 1);
  b.Set(DueAtLevel[3], 2);
  b.Set(TotalReceived, 3);
  b.Set(ReceivedAtLevel[1], 4);
  b.Set(FeesPaid, 5);
  b.Set(Members[4], std::int16_t{6});
  b.Set(ReceivedByKind[3], 7);
  b.bytes[40] = 9;  // reserved
  ASSERT_TRUE(AddSanctionTotals(a, b));
  ASSERT_TRUE(AddSanctionTotals(a, b));
  EXPECT_EQ(2, a.Get(TotalDue));
  EXPECT_EQ(4, a.Get(DueAtLevel[3]));
  EXPECT_EQ(6, a.Get(TotalReceived));
  EXPECT_EQ(8, a.Get(ReceivedAtLevel[1]));
  EXPECT_EQ(0, a.Get(FeesPaid));
  EXPECT_EQ(12, a.Get(Members[4]));
  EXPECT_EQ(14, a.Get(ReceivedByKind[3]));
  EXPECT_EQ(0, a.bytes[40]);

  TSanctionTotals full = a;
  full.Set(Members[0], std::numeric_limits<std::int16_t>::max());
  b.Set(Members[0], std::int16_t{1});
  const TSanctionTotals kept = full;
  EXPECT_FALSE(AddSanctionTotals(full, b));
  EXPECT_TRUE(full == kept);
}

}  // namespace
}  // namespace nrx
