#include "sanctions/sanction_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sanction_book_fixture.h"

namespace nrx {
namespace {

class SanctionSetupTest : public test::SanctionBookFixture {
 protected:
  static void Flags(std::uint8_t flags846, std::uint8_t flags851 = 0, std::uint16_t naba = 0) {
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueFlags1, flags846);
    r.Set(rules::LeagueFlags5, flags851);
    r.Set(rules::LeagueFlags6, naba);
  }
  // Editable cells as a picture: one line per row 1..8, "x" locked, "e" editable.
  static std::string Editable() {
    std::string s;
    for (int row = 1; row <= kFeeTableRows; ++row) {
      for (int col = 1; col <= kFeeTableColumns; ++col) s += IsFeeCellLocked(row, col) ? 'x' : 'e';
      s += '\n';
    }
    return s;
  }
};

TEST_F(SanctionSetupTest, FeeCellsEditableFollowTheLeaguesAssociationsAndKind) {
  const struct {
    const char* what;
    std::uint8_t flags846, flags851;
    std::uint16_t naba;
    const char* cells;
  } cases[] = {
      {"ABC only", 0x08, 0, 0, "xexxx\nxxxxx\nxexxx\nxxxxx\neexxx\nxxxxx\neexxx\nxxxxx\n"},
      {"ABC sport senior", 0x0C, 0x02, 0,
       "xexxx\nxxxxx\nxexxx\nxexxx\neexxx\nxexxx\neexxx\nxxxxx\n"},
      {"every association, sport, senior", 0x3C, 0x02, 1,
       "xeeee\nxxeee\nxeeee\nxeeex\neeeee\nxeeee\neeeee\nxxxxx\n"},
      {"none", 0x04, 0x02, 0, "xxxxx\nxxxxx\nxxxxx\nxxxxx\nexxxx\nxxxxx\nexxxx\nxxxxx\n"},
  };
  for (const auto& c : cases) {
    Flags(c.flags846, c.flags851, c.naba);
    EXPECT_EQ(c.cells, Editable()) << c.what;
  }
  EXPECT_TRUE(IsFeeCellLocked(0, 2));
  EXPECT_TRUE(IsFeeCellLocked(1, 6));
}

TEST_F(SanctionSetupTest, FeeCellsShowNamesAmountsAndAbcStateAsNotApplicable) {
  Flags(0x08);
  SetFee(1, 1, 325);
  SetFee(2, 2, 0);
  EXPECT_EQ("ABC", FeeCellText(0, 2));
  EXPECT_EQ("NABA", FeeCellText(0, 5));
  EXPECT_EQ("National", FeeCellText(1, 1));
  EXPECT_EQ("TOTAL CHARGES", FeeCellText(8, 1));
  EXPECT_EQ("N/A", FeeCellText(2, 2));
  EXPECT_EQ("$8.00", FeeCellText(1, 2));
  EXPECT_EQ("", FeeCellText(3, 3));
}

TEST_F(SanctionSetupTest, CommitStoresAmountsAndNamesAndRefusesNegativeOrBlank) {
  Flags(0x08);
  const TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
  const std::int32_t total = s.Get(sanction_fees::Amount(1, 7));
  EXPECT_TRUE(CommitFeeCell(3, 2, " 1.50 "));
  EXPECT_EQ(150, s.Get(sanction_fees::Amount(1, 2)));
  EXPECT_EQ(total + 150, s.Get(sanction_fees::Amount(1, 7)));
  EXPECT_FALSE(CommitFeeCell(3, 2, "$1.50"));  // unchanged

  EXPECT_FALSE(CommitFeeCell(3, 2, "-2.00"));
  ExpectMessages({"Value must be positive."});
  EXPECT_EQ(150, s.Get(sanction_fees::Amount(1, 2)));

  const TSanctionFeeSchedule before = s;
  EXPECT_FALSE(CommitFeeCell(1, 3, "5.00"));  // WIBC does not sanction this league
  EXPECT_FALSE(CommitFeeCell(2, 2, "5.00"));  // ABC state dues never edit
  EXPECT_EQ(before.bytes, s.bytes);
  ExpectNoMessages();

  EXPECT_TRUE(CommitFeeCell(5, 1, "  Shirt fund and more  "));
  EXPECT_EQ("Shirt fund and ", s.Get(sanction_fees::ColumnNames[5]));
  EXPECT_FALSE(CommitFeeCell(7, 1, "   "));
  ExpectMessages({"This group must have a description"});
  EXPECT_EQ("Discount 2", s.Get(sanction_fees::ColumnNames[7]));
  EXPECT_FALSE(CommitFeeCell(1, 1, "Dues"));  // a fixed name
}

TEST_F(SanctionSetupTest, MovesSkipLockedCellsAndWrap) {
  Flags(0x08);
  const struct {
    int row, col, step, wantRow, wantCol;
  } cases[] = {
      {1, 1, 1, 1, 2},  {1, 3, 1, 3, 2},  {3, 3, 1, 5, 1}, {7, 3, 1, 1, 2},
      {3, 1, -1, 1, 2}, {1, 1, -1, 7, 2}, {8, 5, 1, 1, 2},
  };
  for (const auto& c : cases) {
    int row = c.row, col = c.col;
    ASSERT_TRUE(NextEditableFeeCell(row, col, c.step)) << c.row << c.col;
    EXPECT_EQ(c.wantRow, row) << c.row << "," << c.col << " step " << c.step;
    EXPECT_EQ(c.wantCol, col) << c.row << "," << c.col << " step " << c.step;
  }
}

TEST_F(SanctionSetupTest, SwitchesSetTheSanctionedBitPlayingStrengthAndPages) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::BowlersPerTeam, std::uint16_t{4});
  r.Set(rules::PlayingStrength, std::uint8_t{9});
  r.Set(rules::NeedsRecompute, std::uint8_t{0});
  Flags(0x10);  // WIBC only keeps the typed strength
  ApplySanctionSwitches();
  EXPECT_EQ(9, r.Get(rules::PlayingStrength));
  EXPECT_TRUE(SanctionPagesShown(1)[kPageNumbers]);

  SetLeagueSanctionedBy(2, false);
  EXPECT_EQ(255, r.Get(rules::NeedsRecompute));
  ApplySanctionSwitches();
  EXPECT_EQ(0, r.Get(rules::LeagueFlags2) & 0x08);
  EXPECT_EQ(4, r.Get(rules::PlayingStrength));
  const auto app = SanctionPagesShown(1);
  EXPECT_FALSE(app[kPageNumbers]);
  EXPECT_TRUE(app[kPageOfficers]);
  EXPECT_FALSE(app[kPageAddresses]);
  EXPECT_FALSE(app[kPageLeagueType]);

  SetLeagueSanctionedBy(4, true);
  ApplySanctionSwitches();
  EXPECT_NE(0, r.Get(rules::LeagueFlags2) & 0x08);
  EXPECT_TRUE(SanctionPagesShown(1)[kPageNumbers]);
  EXPECT_FALSE(SanctionPagesShown(1)[kPagePrinting]);  // no local association for NABA
  const auto setup = SanctionPagesShown(0);
  EXPECT_TRUE(setup[kPageLeagueType] && setup[kPageSanctionFees] && !setup[kPageOfficers]);
}

}  // namespace
}  // namespace nrx
