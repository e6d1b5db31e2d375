#include "sanctions/sanction_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/money.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/records/treasury_header.h"
#include "sanctions/sanction_inspector.h"
#include "support/kill_points.h"
#include "support/sanction_book_fixture.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

class SanctionBookTest : public test::SanctionBookFixture {
 protected:
  static std::int16_t WorkId() { return SancWorkBowler().Get(bowler::ID); }
  struct Place {
    int tab, position;
    std::int16_t id;
  };
  static Place Here() { return {SancBook().Tab, SancBook().Position, WorkId()}; }
  static void ExpectAt(const Place& want, const char* step) {
    const Place p = Here();
    EXPECT_EQ(want.tab, p.tab) << step;
    EXPECT_EQ(want.position, p.position) << step;
    EXPECT_EQ(want.id, p.id) << step;
  }
  static std::vector<std::string> Names(int tab) {
    std::vector<std::string> names;
    for (const std::string& row : SancNameListRows(tab)) {
      const auto a = row.find('\t');
      names.push_back(row.substr(a + 1, row.find('\t', a + 1) - a - 1));
    }
    return names;
  }
};

TEST_F(SanctionBookTest, OpensOnTheFirstBowlerOfAOrAtItsPositionCode) {
  OpenSancBook(0);
  ExpectAt({kTabA, 1, 3}, "menu");  // Bud Adams
  EXPECT_EQ(3, SancBookResult(true));
  OpenSancBook(kTabM * 100000 + 1);
  ExpectAt({kTabM, 1, morgan}, "position code");
  OpenSancBook(0 * 100000 + 9);
  ExpectAt({0, 9, morgan}, "an address keeps the work record");
  EXPECT_EQ(0, SancBookResult(true));
  // The code applies to the opening only: a later tab starts at its first place.
  OpenSancBook(kTabB * 100000 + 2);
  ExpectAt({kTabB, 2, -1}, "B's new-bowler place");
  NextSancEntry();
  ExpectAt({kTabC, 1, cole}, "C");
}

TEST_F(SanctionBookTest, PageWalkVisitsEveryPlaceInOrder) {
  OpenSancBook(kTabB * 100000 + 1);
  const std::vector<Place> down = {
      {kTabB, 2, -1}, {kTabC, 1, cole}, {kTabC, 2, -1}, {kTabC + 1, 1, -1}};
  for (const Place& p : down) {
    NextSancEntry();
    ExpectAt(p, "down");
  }
  for (int i = 0; i < 3; ++i) PrevSancEntry();
  ExpectAt({kTabB, 2, -1}, "up from D to B's new-bowler place");

  ChangeSancTab(1);
  ExpectAt({1, 1, -1}, "No Last Name is empty");
  PrevSancEntry();
  ExpectAt({0, 14, -1}, "Orv Software");
  NextSancEntry();
  ExpectAt({1, 1, -1}, "back to No Last Name");
}

TEST_F(SanctionBookTest, NameRowsShowTheTeamAndTheStatus) {
  EXPECT_EQ((std::vector<std::string>{"Baker, Dora"}), Names(kTabB));
  EXPECT_EQ((std::vector<std::string>{"6\tBaker, Dora\t3 sub \t"}), SancNameListRows(kTabB));
  EXPECT_EQ((std::vector<std::string>{"8\tQuinn, Fay\t4 sub \t"}), SancNameListRows(18));
  EXPECT_EQ(14u, SancNameListRows(0).size());
  EXPECT_EQ("Orv Software\t", SancNameListRows(0).back());
  EXPECT_TRUE(SancNameListRows(kTabC + 1).empty());
}

TEST_F(SanctionBookTest, ANewBowlerWithANameIsSavedListedAndCounted) {
  OpenSancBook(kTabM * 100000 + 2);
  ASSERT_EQ(-1, WorkId());
  const int next = Rules().Get(rules::NextBowlerID);
  SancWorkBowler().Set(bowler::LastName, "Mason");
  SancWork().BowlerChanged = true;
  NextSancEntry();
  EXPECT_EQ((std::vector<std::string>{"Mason, ", "Morgan, Moe"}), Names(kTabM));
  EXPECT_EQ(next + 1, Rules().Get(rules::NextBowlerID));
  EXPECT_EQ(next + 1, StoredRulesNextBowlerID());
  ExpectAt({kTabM, 2, morgan}, "after Mason comes Morgan");

  // Both names blank: nothing is written.
  ChangeSancTab(kTabC);
  NextSancEntry();
  ASSERT_EQ(-1, WorkId());
  SancWork().BowlerChanged = true;
  NextSancEntry();
  EXPECT_EQ(next + 1, Rules().Get(rules::NextBowlerID));
  EXPECT_EQ(1u, SancNameListRows(kTabC).size());
}

TEST_F(SanctionBookTest, ACommitWritesTheLinesTheBowlerAndItsChainHead) {
  OpenSancBook(kTabM * 100000 + 1);
  ASSERT_TRUE(ChooseSanctionAssociation(1));
  SancWork().Switches.National = true;
  ApplySanctionItems(kAddCharge);
  PaySanctionLines(kPayCash);
  NextSancEntry();
  const TBowlerRec stored = StoredBowler(morgan);
  EXPECT_GT(stored.Get(bowler::SanctionChainHead), 0);
  EXPECT_EQ(1, stored.Get(bowler::SanctionFlags[0]));
  EXPECT_EQ(800, stored.Get(bowler::AccountLinePaid[1]));
  EXPECT_EQ(800, SancWork().Screen[0].Get(sanction_totals::TotalReceived));
  EXPECT_EQ(0, SancWork().Pending[0].Get(sanction_totals::TotalReceived));

  // Back on Morgan the lines come from the file.
  PrevSancEntry();
  ASSERT_EQ(morgan, WorkId());
  EXPECT_EQ(2, SanctionLineCount());

  // Closing posts one journal line of the money and adds it into the header.
  const std::int32_t journal = Treasury().Header.Get(treasury::JournalCount);
  ASSERT_EQ(0, CloseSancBook());
  EXPECT_EQ(journal + 1, Treasury().Header.Get(treasury::JournalCount));
  const At<std::int32_t> received{treasury::SanctionEntries.off +
                                  sanction_totals::TotalReceived.off};
  EXPECT_EQ(800, Treasury().Header.Get(received));
  EXPECT_EQ(0, SancWork().Screen[0].Get(sanction_totals::TotalReceived));
}

TEST_F(SanctionBookTest, UndoReadsTheBowlerAgain) {
  OpenSancBook(kTabM * 100000 + 1);
  SancWorkBowler().Set(bowler::City, "Elsewhere");
  SancWork().BowlerChanged = true;
  ChooseSanctionAssociation(1);
  SancWork().Switches.National = true;
  ApplySanctionItems(kAddCharge);
  UndoSancBowler();
  EXPECT_EQ("", SancWorkBowler().Get(bowler::City));
  EXPECT_EQ(0, SanctionLineCount());
  EXPECT_EQ(0, SancWork().Pending[0].Get(sanction_totals::TotalDue));
  NextSancEntry();
  EXPECT_EQ(0, StoredBowler(morgan).Get(bowler::SanctionChainHead));
}

TEST_F(SanctionBookTest, RosterRowsCarryTheirSlotSoAGapLoadsNoNeighbour) {
  AddTeam(2, {3, 0, 4});  // Adams, an empty slot, Zeller
  CurrentTeam() = TCurrentTeam{};
  OpenSancBook(0);
  ShowSancRosterTeam(2);
  const std::vector<TSancRosterRow> rows = SancRosterRows();
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(3, rows[1].Slot);
  EXPECT_EQ(4, rows[1].Id);
  EXPECT_EQ("4\t", rows[1].Text.substr(0, 2));
  SelectSancRosterSlot(rows[1].Slot);
  EXPECT_EQ(4, WorkId());
  SelectSancRosterSlot(2);
  EXPECT_EQ(4, WorkId()) << "an empty slot loads nothing";
}

TEST_F(SanctionBookTest, ATypedIdJumpsToItsBowlerWithoutChangingTheTab) {
  OpenSancBook(0);
  EXPECT_EQ(0, FindSancBowlerId("999"));
  EXPECT_GT(FindSancBowlerId(" 9 "), 0);
  ASSERT_TRUE(ShowSancJumpTarget());
  EXPECT_EQ(cole, WorkId());
  EXPECT_EQ(kTabA, SancBook().Tab);
}

TEST_F(SanctionBookTest, TheNameLineFollowsTheNicknameSetting) {
  TBowlerRec b;
  ClearBowler(b);
  b.Set(bowler::FirstName, "Robert");
  b.Set(bowler::LastName, "Brown");
  b.Set(bowler::MiddleInitial, "J");
  b.Set(bowler::Suffix, "Jr");
  EXPECT_EQ("Robert J. Brown Jr", SancNameLine(b));
  Rules().Set(rules::LeagueFlags3, std::uint16_t{0x0100});
  EXPECT_EQ("Robert Brown Jr", SancNameLine(b));
  b.Set(bowler::Nickname, "Bobby");
  EXPECT_EQ("Robert \"Bobby\" Brown", SancNameLine(b));
}

// Morgan charged ABC national dues and paid them in cash, in the work record.
void ChargeAndPayMorgan(std::int16_t morgan) {
  OpenSancBook(14 * 100000 + 1);  // "M"
  ASSERT_EQ(morgan, SancWorkBowler().Get(bowler::ID));
  ASSERT_TRUE(ChooseSanctionAssociation(1));
  SancWork().Switches.National = true;
  ApplySanctionItems(kAddCharge);
  PaySanctionLines(kPayCash);
}

// The little-endian int32 at `at`, -1 past the end.
int Word(const test::Bytes& b, std::size_t at) {
  return b.size() < at + 4
             ? -1
             : static_cast<int>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24));
}

TEST_F(SanctionBookTest, ACommitKilledAnywhereKeepsTheLinesAndTheChainHeadTogether) {
  ChargeAndPayMorgan(morgan);
  test::KillAtEveryWrite([] { return CommitSancBowler(); },
                         [&](int n) {
                           messages.Take();
                           const int head = Word(test::ReadBytes(LeagueFileName(".nxb")),
                                                 static_cast<std::size_t>(morgan) * 3328 + 472);
                           const int count = Word(test::ReadBytes(LeagueFileName(".sn2")), 57);
                           if (head == 0 && count <= 0) return 0;
                           if (head > 0 && count >= 2 && head <= count) return 1;
                           ADD_FAILURE() << "killed after write " << n << ": chain head " << head
                                         << ", lines on file " << count;
                           return -1;
                         });
}

TEST_F(SanctionBookTest, ACloseKilledAnywherePostsTheMoneyWholeOrNotAtAll) {
  ChargeAndPayMorgan(morgan);
  ASSERT_EQ(0, CommitSancBowler());
  ASSERT_EQ(0, WriteTreasuryHeader(OpenLeague().Files.Stem));
  SancBook().LoadedPosition = -1;  // nothing left to commit: only the close is killed
  const int journal = Treasury().Header.Get(treasury::JournalCount);
  test::KillAtEveryWrite(
      [] { return CloseSancBook(); },
      [&](int n) {
        messages.Take();
        const test::Bytes header = test::ReadBytes(LeagueFileName(".thr"));
        const int lines = Word(header, treasury::JournalCount.off);
        const int received =
            Word(header, treasury::SanctionEntries.off + sanction_totals::TotalReceived.off);
        if (lines == journal && received == 0) return 0;
        if (lines == journal + 1 && received == 800) return 1;
        ADD_FAILURE() << "killed after write " << n << ": journal lines " << lines << ", received "
                      << received;
        return -1;
      });
}

// Sport dues at the close, worked by hand: Morgan is charged ABC national 8.00 and sport
// 9.00 (17.00), or national alone outside a Sport league, and pays in cash. Each cent
// received is deposited once: the received totals already hold the sport line's money.
struct TDuesOpening {
  std::function<void()> work;
  std::int32_t journal;  // the close's journal line: a deposit, negative a withdrawal, 0 none
};
struct TDuesCase {
  const char* name;
  bool sportLeague;
  std::vector<TDuesOpening> openings;
  std::int32_t balance;  // the bank balance and the header's received total at the end
};

void PrintTo(const TDuesCase& c, std::ostream* os) {
  *os << c.name;
}

void ChargeDues(bool sport) {
  ASSERT_TRUE(ChooseSanctionAssociation(1));
  if (sport)
    SetSportSwitch(true);  // national with it
  else
    SancWork().Switches.National = true;
  ASSERT_GT(ApplySanctionItems(kAddCharge), 0);
}
void RefundSport() {
  ASSERT_TRUE(ChooseSanctionAssociation(1));
  SancWork().Switches.Sport = true;
  ASSERT_EQ(1, ApplySanctionItems(kAddRefund));
}

const TDuesCase kDuesCases[] = {
    {"PaidInFull",
     true,
     {{[] {
         ChargeDues(true);
         PaySanctionLines(kPayCash);
       },
       1700}},
     1700},
    {"PartPaymentThenTheRest",
     true,
     {{[] {
         ChargeDues(true);
         ApplyPartPayment(kPayCash, "10.00");
       },
       1000},
      {[] { PaySanctionLines(kPayCash); }, 700}},
     1700},
    {"UnpaidSportDeleted",
     true,
     {{[] {
         ChargeDues(true);
         RefundSport();
       },
       0}},
     0},
    {"PaidSportRefunded",
     true,
     {{[] {
         ChargeDues(true);
         PaySanctionLines(kPayCash);
       },
       1700},
      {RefundSport, -900}},
     800},
    {"NotASportLeague",
     false,
     {{[] {
         ChargeDues(false);
         PaySanctionLines(kPayCash);
       },
       800}},
     800},
};

class SanctionDuesTest : public test::SanctionBookFixture,
                         public ::testing::WithParamInterface<TDuesCase> {};

TEST_P(SanctionDuesTest, TheCloseDepositsWhatWasReceivedOnce) {
  const TDuesCase& c = GetParam();
  if (c.sportLeague)
    Rules().Set(rules::LeagueFlags5,
                static_cast<std::uint8_t>(Rules().Get(rules::LeagueFlags5) | 0x02));
  const int week = Rules().Get(rules::CurrentWeek);
  const auto shown = [](std::int32_t cents) { return cents >= 1 ? CentsToMoney(cents) : ""; };
  int opening = 0;
  for (const TDuesOpening& o : c.openings) {
    SCOPED_TRACE(++opening);
    OpenSancBook(kTabM * 100000 + 1);
    ASSERT_EQ(morgan, SancWorkBowler().Get(bowler::ID));
    o.work();
    EXPECT_EQ("TempSport = $0.00", InspectorSportText(false, 0));
    ASSERT_EQ(0, CommitSancBowler());
    // The inspector shows what the close deposits: the received total, no sport beside it.
    const std::vector<std::string> screen = InspectorSummaryRow(2, 0);
    EXPECT_EQ(shown(o.journal), screen[5]);
    EXPECT_EQ("", screen[17]);
    EXPECT_EQ("SportSumm = $0.00", InspectorSportText(true, 0));
    EXPECT_EQ("SportSumm = $0.00", InspectorSportText(true, 1));

    const std::int32_t count = Treasury().Header.Get(treasury::JournalCount);
    ASSERT_EQ(0, CloseSancBook());
    const std::int32_t now = Treasury().Header.Get(treasury::JournalCount);
    ASSERT_EQ(count + (o.journal != 0 ? 1 : 0), now);
    if (o.journal == 0) continue;
    TPaymentRec line;
    ReadPaymentJournal(line, now);
    EXPECT_EQ(std::max(0, o.journal), line.Get(payment::Income));
    EXPECT_EQ(std::max(0, -o.journal), line.Get(payment::Payment));
    EXPECT_EQ(o.journal > 0 ? "Sanction Fees Collected." : "Sanction Fee Adjustment.",
              line.Get(payment::Description));
    EXPECT_EQ(payment::kSanctionCollected, line.Get(payment::Type));
  }
  TPaymentRec last;
  ReadPaymentJournal(last, Treasury().Header.Get(treasury::JournalCount));
  EXPECT_EQ(c.balance, last.Get(payment::BankBalance));
  ASSERT_EQ(0, OpenJournalFiles(OpenLeague().Files.Stem));
  ASSERT_EQ(0, LoadWeeklySummaries());
  const TMoneySummaryRec& summary = TreasuryFiles().Summary[static_cast<std::size_t>(week)];
  EXPECT_EQ(c.balance, summary.Get(summary::SanctionCollected));
  EXPECT_EQ(c.balance, summary.Get(summary::BankBalance));
  const At<std::int32_t> received{treasury::SanctionEntries.off +
                                  sanction_totals::TotalReceived.off};
  EXPECT_EQ(c.balance, Treasury().Header.Get(received));
  EXPECT_EQ(shown(c.balance), InspectorSummaryRow(3, 0)[5]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SanctionDuesTest, ::testing::ValuesIn(kDuesCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace nrx
