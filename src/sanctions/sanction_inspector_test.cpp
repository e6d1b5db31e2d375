#include "sanctions/sanction_inspector.h"

#include <gtest/gtest.h>

#include "league/records/treasury_header.h"
#include "support/sanction_book_fixture.h"

namespace nrx {
namespace {

using SanctionInspectorTest = test::SanctionBookFixture;

TEST_F(SanctionInspectorTest, NoBowlerChosenShowsAnEmptyTableAndFirstLineZero) {
  ClearBowler(SancWorkBowler());
  EXPECT_EQ("First Line is 0", InspectorFirstLineText());
  EXPECT_EQ("Bowler's ID: 0", InspectorIdText());
  for (int slot = 0; slot < 100; ++slot) {
    const auto row = InspectorLineRow(SancWork().Lines[static_cast<std::size_t>(slot)], slot);
    ASSERT_EQ(std::size_t{kInspectorLineColumns}, row.size());
    EXPECT_EQ(std::to_string(slot), row[0]);
    for (std::size_t c = 1; c < row.size(); ++c) EXPECT_EQ("", row[c]) << slot << " " << c;
  }
}

TEST_F(SanctionInspectorTest, LinesShowTheirFieldsAsStored) {
  TSanctionRec del;
  ClearSanctionRec(del);
  del.Set(sanction::Code, std::string("DEL"));
  del.Set(sanction::BowlerID, 4);
  del.Set(sanction::AmountDue, -1250);
  del.Set(sanction::ItemPaid, std::uint8_t{1});
  del.Set(sanction::Assoc, std::uint8_t{2});
  const auto d = InspectorLineRow(del, 3);
  EXPECT_EQ("3", d[0]);
  EXPECT_EQ("DEL", d[2]);
  EXPECT_EQ("$-12.50", d[6]);
  EXPECT_EQ("", d[7]);  // nothing received
  EXPECT_EQ("W", d[12]);
  EXPECT_EQ("Y", d[17]);
  EXPECT_EQ("N", d[18]);

  TSanctionRec damaged = del;
  damaged.Set(sanction::Assoc, std::uint8_t{7});
  EXPECT_EQ("7", InspectorLineRow(damaged, 0)[12]);
  damaged.Set(sanction::Assoc, std::uint8_t{4});
  EXPECT_EQ("O", InspectorLineRow(damaged, 0)[12]);
}

TEST_F(SanctionInspectorTest, SummaryRowsTakeThePendingScreenAndHeaderTotals) {
  SancWork().Pending[1].Set(sanction_totals::TotalDue, 2500);
  SancWork().PendingSport = {300, 100, 200, 0, 0};
  SancWork().Screen[1].Set(sanction_totals::Members[0], std::int16_t{3});
  const std::size_t off = treasury::SanctionEntries.off + kSanctionEntrySize;  // ABC
  Treasury().Header.Set(At<std::int32_t>{off + sanction_totals::FeesPaid.off}, 4000);
  const auto temp = InspectorSummaryRow(1, 1);
  EXPECT_EQ("Temporary", temp[0]);
  EXPECT_EQ("$25.00", temp[1]);
  EXPECT_EQ("$3.00", temp[17]);
  EXPECT_EQ("$1.00", temp[18]);
  EXPECT_EQ("$0.00", temp[21]);  // fees paid always shown
  EXPECT_EQ("3", InspectorSummaryRow(2, 1)[9]);
  const auto header = InspectorSummaryRow(3, 1);
  EXPECT_EQ("Header", header[0]);
  EXPECT_EQ("$40.00", header[21]);
  EXPECT_EQ("", header[17]);  // no sport in the header's row
}

}  // namespace
}  // namespace nrx
