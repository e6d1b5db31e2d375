#include "sanctions/sanction_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sanction_book_fixture.h"
#include "treasury/sanction_file.h"

namespace nrx {
namespace {

class SanctionWorkTest : public test::SanctionBookFixture {
 protected:
  void SetUp() override {
    SanctionBookFixture::SetUp();
    SetFee(1, 1, 325);  // ABC state dues
    WorkOn(1);
  }
  static const TSanctionRec& L(int slot) {
    return SancWork().Lines[static_cast<std::size_t>(slot)];
  }
  static int Charge(bool national, bool state = false, int type = kAddCharge) {
    SancWork().Switches.National = national;
    SancWork().Switches.State = state;
    return ApplySanctionItems(type);
  }
  static std::vector<std::string> Descs() {
    std::vector<std::string> d;
    for (int i = 0; i < SanctionLineCount(); ++i) d.push_back(L(i).Get(sanction::Desc));
    return d;
  }
  static std::uint8_t Paid() { return SancWorkBowler().Get(bowler::PaidElsewhereFlags); }
  static std::uint8_t AbcMember() { return SancWorkBowler().Get(bowler::SanctionFlags[0]); }
};

TEST_F(SanctionWorkTest, AChargeIsAddedOnceAndCanBeChargedAgainAfterItsDeletion) {
  EXPECT_EQ(1, Charge(true));
  EXPECT_EQ(0, Charge(true));
  ASSERT_EQ(1, SanctionLineCount());
  EXPECT_EQ("Nat'l", L(0).Get(sanction::Code));
  EXPECT_EQ("ABC National", L(0).Get(sanction::Desc));
  EXPECT_EQ(800, L(0).Get(sanction::AmountDue));
  EXPECT_EQ(4, L(0).Get(sanction::Organ));
  EXPECT_EQ(1, L(0).Get(sanction::Credit));
  EXPECT_EQ(800, SancWork().Pending[1].Get(sanction_totals::TotalDue));
  EXPECT_EQ(1, SancWork().Pending[0].Get(sanction_totals::Members[3])) << "a national member";
  EXPECT_EQ(1, AbcMember());

  // Refunding the unpaid charge deletes it and takes its due back out.
  EXPECT_EQ(1, Charge(true, false, kAddRefund));
  EXPECT_EQ("DEL", L(0).Get(sanction::Code));
  EXPECT_EQ("Item Deleted", L(0).Get(sanction::Desc));
  EXPECT_EQ(0, SanctionLineBalance().Balance);
  EXPECT_EQ(0, SancWork().Pending[1].Get(sanction_totals::TotalDue));

  EXPECT_EQ(1, Charge(true));
  EXPECT_EQ((std::vector<std::string>{"Item Deleted", "ABC National"}), Descs());
  EXPECT_TRUE(SancWork().LinesChanged);
}

TEST_F(SanctionWorkTest, RefundingAPaidChargeAddsANegativeRefundLineAndSettlesIt) {
  Charge(true);
  ASSERT_EQ(1, PaySanctionLines(kPayCash));
  EXPECT_EQ(1, Charge(true, false, kAddRefund));
  ASSERT_EQ(3, SanctionLineCount());
  const TSanctionRec& refund = L(2);
  EXPECT_EQ("Refund ABC National", refund.Get(sanction::Desc));
  EXPECT_EQ(-800, refund.Get(sanction::AmountDue));
  EXPECT_EQ(-800, refund.Get(sanction::AmountReceived));
  EXPECT_EQ(3, refund.Get(sanction::Credit));
  EXPECT_EQ(1, L(0).Get(sanction::ItemPaid));
  EXPECT_EQ(0, SanctionLineBalance().Balance);
}

TEST_F(SanctionWorkTest, PayingInFullMarksEachLineAndAddsOnePaymentLine) {
  Charge(true, true);
  EXPECT_EQ(-1125, SanctionLineBalance().Balance);
  EXPECT_EQ(2, PaySanctionLines(kPayCheck));
  for (int i : {0, 1}) {
    EXPECT_EQ(2, L(i).Get(sanction::PayType)) << i;
    EXPECT_EQ(1, L(i).Get(sanction::ItemPaid)) << i;
    EXPECT_EQ(L(i).Get(sanction::AmountDue), L(i).Get(sanction::AmountReceived)) << i;
  }
  ASSERT_EQ(3, SanctionLineCount());
  EXPECT_EQ("Check", L(2).Get(sanction::Desc));
  EXPECT_EQ("Paymnt", L(2).Get(sanction::Code));
  EXPECT_EQ(1125, L(2).Get(sanction::AmountReceived));
  EXPECT_EQ(2, L(2).Get(sanction::Credit));
  EXPECT_EQ(0, L(2).Get(sanction::Assoc));
  EXPECT_EQ(0, SanctionLineBalance().Balance);
  EXPECT_EQ(1125, SancWork().Pending[0].Get(sanction_totals::TotalReceived));
  EXPECT_EQ(1125, SancWork().Pending[0].Get(sanction_totals::ReceivedByKind[2]));
  EXPECT_EQ(0, PaySanctionLines(kPayCheck)) << "nothing left to pay";
}

TEST_F(SanctionWorkTest, PartPaymentsPayTheLinesInOrder) {
  Charge(true, true);
  EXPECT_EQ(1125, OpenSanctionAmount());
  EXPECT_EQ(1, ApplyPartPayment(kPayCash, " 5.00 "));
  EXPECT_EQ(500, L(0).Get(sanction::AmountReceived));
  EXPECT_EQ(0, L(0).Get(sanction::ItemPaid));
  EXPECT_EQ(0, L(1).Get(sanction::AmountReceived));
  EXPECT_EQ(500, L(2).Get(sanction::AmountReceived));

  EXPECT_EQ(2, ApplyPartPayment(kPayCash, "10.00"));
  EXPECT_EQ(800, L(0).Get(sanction::AmountReceived));
  EXPECT_EQ(325, L(1).Get(sanction::AmountReceived));
  EXPECT_EQ(1, L(0).Get(sanction::ItemPaid));
  EXPECT_EQ(1, L(1).Get(sanction::ItemPaid));
  ASSERT_EQ(4, SanctionLineCount());
  EXPECT_EQ("Cash Payment", L(3).Get(sanction::Desc));
  EXPECT_EQ(625, L(3).Get(sanction::AmountReceived)) << "money beyond what is owed is not kept";

  for (const char* nothing : {"0", "", "abc", "-3.00"})
    EXPECT_EQ(0, ApplyPartPayment(kPayCash, nothing)) << nothing;
  EXPECT_EQ(4, SanctionLineCount());
}

TEST_F(SanctionWorkTest, MembershipFlagsFollowWhereTheDuesWerePaid) {
  struct Case {
    const char* name;
    bool national, state, local;
    int type;
    std::uint8_t paid;  // the paid-elsewhere bits of ABC
  };
  SetFee(1, 2, 150);  // ABC local dues
  const Case cases[] = {
      {"only already paid: another league", true, true, false, kAddAlreadyPaid, 0x01},
      {"state and local, no national: another association", false, true, true, kAddCharge, 0x08},
      {"national charged: paid here", true, true, true, kAddCharge, 0x00},
  };
  for (const Case& c : cases) {
    WorkOn(1);
    SancWork().Switches.Local = c.local;
    Charge(c.national, c.state, c.type);
    EXPECT_EQ(c.paid, Paid()) << c.name;
    EXPECT_EQ(1, AbcMember()) << c.name;
    EXPECT_TRUE(SancWork().BowlerChanged) << c.name;
  }
  // An "Already Paid" entry is made once per item.
  WorkOn(1);
  Charge(true, false, kAddAlreadyPaid);
  EXPECT_EQ(0, Charge(true, false, kAddAlreadyPaid));
  EXPECT_EQ((std::vector<std::string>{"Already Paid ABC National"}), Descs());
  EXPECT_EQ(0, L(0).Get(sanction::AmountDue));
}

TEST_F(SanctionWorkTest, WibcIsRefusedForMenAndBoys) {
  WorkOn(1, 1);  // John Smith
  EXPECT_FALSE(ChooseSanctionAssociation(2));
  ExpectMessages({"At this time, Men and Boys cannot be sanctioned in WIBC."});
  EXPECT_EQ(1, SancWork().Assoc);
  WorkOn(2, 1);  // Mary Jones
  EXPECT_TRUE(ChooseSanctionAssociation(2));
  EXPECT_EQ(2, SancWork().Assoc);
}

TEST_F(SanctionWorkTest, SportSwitchesNationalOnAndSeniorDiscountsTheTotal) {
  SetFee(1, 5, 100);  // senior discount
  SetSportSwitch(true);
  EXPECT_TRUE(SancWork().Switches.National);
  EXPECT_EQ(1700, ItemSwitchTotal());
  SancWork().Switches.Senior = true;
  EXPECT_EQ(1600, ItemSwitchTotal());
  ApplySanctionItems(kAddCharge);
  EXPECT_EQ((std::vector<std::string>{"ABC National", "ABC Sport", "ABC Senior Discount"}),
            Descs());
  EXPECT_EQ(-100, L(2).Get(sanction::AmountDue));
  EXPECT_NE(0, SancWorkBowler().Get(bowler::AssociationSportFlags) & 0x01);
  EXPECT_FALSE(SancWork().Switches.Sport) << "the switches are off after an action";
  // A sport charge deleted unpaid takes its due out; no money moved, none to pay back.
  SetSportSwitch(true);
  SancWork().Switches.National = false;
  ApplySanctionItems(kAddRefund);
  EXPECT_EQ(800 - 100, SancWork().Pending[0].Get(sanction_totals::TotalDue));
  EXPECT_EQ(0, SancWork().Pending[0].Get(sanction_totals::TotalReceived));
  EXPECT_EQ(0, SancWork().PendingSport[1]);
}

TEST_F(SanctionWorkTest, CleanUpRemovesWhatARefundMadePointless) {
  Charge(true);
  PaySanctionLines(kPayCash);
  Charge(true, false, kAddRefund);
  ASSERT_EQ(3, SanctionLineCount());
  CleanUpSanctionLines(CountSanctionLines());
  for (int i = 0; i < 3; ++i) EXPECT_EQ("DEL", L(i).Get(sanction::Code)) << i;
  EXPECT_EQ(0, SanctionLineBalance().Balance);
}

TEST_F(SanctionWorkTest, AFullLineTableTakesNoMoreLines) {
  for (TSanctionRec& l : SancWork().Lines) {
    l.Set(sanction::Code, "Misc");
    l.Set(sanction::AmountDue, 100);
  }
  EXPECT_EQ(kSanctionLineSlots, SanctionLineCount());
  EXPECT_EQ(0, Charge(true));
  EXPECT_EQ(kSanctionLineSlots, PaySanctionLines(kPayCash)) << "the lines are paid";
  for (const TSanctionRec& l : SancWork().Lines) ASSERT_EQ("Misc", l.Get(sanction::Code));
}

TEST_F(SanctionWorkTest, TheSummaryRowGoesIntoTheBowler) {
  Charge(true, true);
  ApplyPartPayment(kPayCash, "5.00");
  SancWork().BowlerChanged = false;
  StoreSanctionSummary();
  const TBowlerRec& b = SancWorkBowler();
  EXPECT_EQ(1, b.Get(bowler::AccountLineFlag[1]));
  EXPECT_EQ(1125, b.Get(bowler::AccountLineDue[1]));
  EXPECT_EQ(500, b.Get(bowler::AccountLinePaid[1]));
  EXPECT_EQ(625, b.Get(bowler::AccountLineOwed[1]));
  EXPECT_EQ(625, b.Get(bowler::AccountLineOwed[0]));
  EXPECT_TRUE(SancWork().BowlerChanged);
}

TEST_F(SanctionWorkTest, MembershipBoxesSetAndClearTheirBits) {
  SetMembershipBox(1, TMemberBox::OtherLeague, true);
  EXPECT_EQ(0x01, Paid());
  SetMembershipBox(1, TMemberBox::OtherAssoc, true);
  EXPECT_EQ(0x08, Paid()) << "the two are never both set";
  SetMembershipBox(1, TMemberBox::Life, true);
  EXPECT_TRUE(MembershipBox(SancWorkBowler(), 1, TMemberBox::Life));
  SetMembershipBox(1, TMemberBox::Member, false);
  EXPECT_EQ(0, Paid());
  EXPECT_FALSE(MembershipBox(SancWorkBowler(), 1, TMemberBox::Life));
  EXPECT_EQ(0, AbcMember());
}

}  // namespace
}  // namespace nrx
