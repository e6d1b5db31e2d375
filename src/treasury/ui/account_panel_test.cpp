#include "treasury/ui/account_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "support/screen_helpers.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/journal.h"

namespace nrx {
namespace {

using test::Ctl;

constexpr int kSecretary = 1, kPrizeFund = 2, kOtherIncome = 12;

class AccountPanelScreen : public test::WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    form.resize(900, 700);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  static void ClickLine(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  static void Type(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }
  void Click(QWidget* panel, const char* name) {
    QPushButton* b = Ctl<QPushButton>(panel, name);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Types `text` as the amount of line `row` and accepts it with Enter.
  void Amount(TAccountPanel& panel, int row, const char* text) {
    ClickLine(Ctl<QListWidget>(&panel, "clbLinesFrom"), row);
    QLineEdit* edit = Ctl<QLineEdit>(&panel, "edtLineAmount");
    ASSERT_TRUE(edit->isVisible()) << row;
    Type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_FALSE(edit->isVisible()) << row;
  }
  static TPaymentRec Stored(std::int32_t n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    return line;
  }
  QWidget form;
};

TEST_F(AccountPanelScreen, ADepositTypedLineByLineIsSavedByClose) {
  TAccountPanel panel(&form);
  panel.Start(1, 3);
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(QPoint(24, 72), panel.pos());
  EXPECT_EQ("Deposit to League accounts.", Ctl<QLabel>(&panel, "lblTransactions")->text());
  EXPECT_FALSE(Ctl<QListWidget>(&panel, "clbLinesTo")->isVisible());
  Amount(panel, kPrizeFund, "10.00");
  Amount(panel, kOtherIncome, "5");
  QListWidget* from = Ctl<QListWidget>(&panel, "clbLinesFrom");
  EXPECT_EQ(Qt::Checked, from->item(kPrizeFund)->checkState());
  EXPECT_EQ(Qt::Unchecked, from->item(kSecretary)->checkState());
  EXPECT_EQ(ToQString("Total: " + CentsToMoney(1500)), Ctl<QLabel>(&panel, "lblTotal")->text());
  Click(&panel, "btnTADone");
  EXPECT_FALSE(panel.isVisible());
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(payment::kDeposit, line.Get(payment::Type));
  EXPECT_EQ(1500, line.Get(payment::Income));
  EXPECT_EQ(1500, line.Get(payment::Items[0]));
  EXPECT_EQ(1000, line.Get(payment::Items[3]));
  EXPECT_EQ(500, line.Get(payment::Items[13]));
  ExpectNoMessages();
}

// Letters typed as a line's amount or as the total are refused, naming the box, and the
// amount before stays.
TEST_F(AccountPanelScreen, LettersInAnAmountKeepTheAmountBefore) {
  TAccountPanel panel(&form);
  panel.Start(1, 3);
  Amount(panel, kPrizeFund, "10.00");
  Amount(panel, kPrizeFund, "ten");
  std::vector<TDialogRequest> said = messages.Take();
  ASSERT_EQ(1u, said.size());
  EXPECT_EQ(0u, said[0].Message.find("\"ten\" is not an amount of money. Type the Total amount"))
      << said[0].Message;
  EXPECT_NE(std::string::npos, said[0].Message.find("; it stays as it was.")) << said[0].Message;
  EXPECT_EQ(ToQString("Total: " + CentsToMoney(1000)), Ctl<QLabel>(&panel, "lblTotal")->text());

  QLineEdit* total = Ctl<QLineEdit>(&panel, "edtTotal");
  total->setFocus();
  Type(total, "12x");
  QTest::keyClick(total, Qt::Key_Return);
  ExpectMessages(
      {"\"12x\" is not an amount of money. Type the total in figures, for example "
       "15.00; it stays as it was."});
  EXPECT_EQ(ToQString(CentsToMoney(1000)), total->text());
  Click(&panel, "btnTADone");
  EXPECT_EQ(1000, Stored(1).Get(payment::Income));
  ExpectNoMessages();
}

// A line clicked while another line's amount is open keeps its mark: checked when it
// has an amount, whatever the click did.
TEST_F(AccountPanelScreen, ALineClickedDuringAnotherEditKeepsItsMark) {
  TAccountPanel panel(&form);
  panel.Start(2, 3);
  Amount(panel, kPrizeFund, "-3.00");
  ClickLine(Ctl<QListWidget>(&panel, "clbLinesFrom"), kSecretary);
  ClickLine(Ctl<QListWidget>(&panel, "clbLinesFrom"), kPrizeFund);
  ExpectMessages({"You must finish the previous account information first."});
  QListWidget* from = Ctl<QListWidget>(&panel, "clbLinesFrom");
  EXPECT_EQ(Qt::Checked, from->item(kPrizeFund)->checkState());
  EXPECT_EQ(Qt::Unchecked, from->item(kSecretary)->checkState());
  EXPECT_EQ(-300, panel.Transaction().Line.Get(payment::Items[3])) << "the sign typed is ignored";
  Click(&panel, "btnTACancel");
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(0, Treasury().Header.Get(treasury::JournalCount));
}

TEST_F(AccountPanelScreen, ATransferPicksItsTargetFromTheSecondList) {
  TAccountPanel panel(&form);
  panel.Start(3, 3);
  Amount(panel, 0, "12.00");
  Amount(panel, kSecretary, "8.00");
  QListWidget* to = Ctl<QListWidget>(&panel, "clbLinesTo");
  ASSERT_TRUE(to->isVisible());
  ClickLine(to, 0);
  ExpectMessages(
      {"You can't transfer funds to the same account as they are being transfered from."});
  ClickLine(to, kPrizeFund);
  EXPECT_EQ(Qt::Checked, to->item(kPrizeFund)->checkState());
  Click(&panel, "btnTADone");
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(-1200, line.Get(payment::Items[1]));
  EXPECT_EQ(-800, line.Get(payment::Items[2]));
  EXPECT_EQ(2000, line.Get(payment::Items[3]));
  EXPECT_EQ(0, line.Get(payment::Items[0]));
}

TEST_F(AccountPanelScreen, TheLineagePanelPaysWhatIsDueAndShowsTheRest) {
  TreasuryFiles().Summary[3].Set(summary::Lineage[6], std::int16_t{9});  // 9 Regular at 10.00
  TLineagePanel panel(&form);
  panel.Open(3);
  EXPECT_EQ("Lineage Due for Week 3", Ctl<QLabel>(&panel, "lblLineageCaption")->text());
  QLineEdit* amount = Ctl<QLineEdit>(&panel, "edtLineage");
  EXPECT_EQ(ToQString(CentsToMoney(9000)), amount->text());
  Type(amount, "50");
  Click(&panel, "btnPay");
  ExpectMessages({"Payment of " + CentsToMoney(5000) + " for Week 3 lineage."});
  EXPECT_FALSE(panel.isVisible());
  panel.Open(3);
  EXPECT_EQ(ToQString(CentsToMoney(4000)), amount->text());
  Click(&panel, "btnLineCancel");
  EXPECT_EQ(1, Treasury().Header.Get(treasury::JournalCount));
}

// A box the program filled pays the cents behind it; only typed text is read back, and
// text that holds no amount, or too large a one, gives the box its last amount back.
TEST_F(AccountPanelScreen, AFilledBoxPaysItsCentsUntilTypedOver) {
  QLineEdit edit;
  TMoneyBox box(&edit);
  box.Fill(9005);
  EXPECT_EQ(ToQString(CentsToMoney(9005)), edit.text());
  EXPECT_EQ(9005, box.Cents());
  EXPECT_TRUE(box.Tidy("sanction payment"));
  EXPECT_EQ(9005, box.Cents()) << "leaving the box untouched keeps the cents";
  edit.setText("12.5");
  EXPECT_EQ(1250, box.Cents());
  EXPECT_TRUE(box.Tidy("sanction payment"));
  EXPECT_EQ(ToQString(CentsToMoney(1250)), edit.text());
  ExpectMessages({});
  edit.setText("abc");
  EXPECT_FALSE(box.Tidy("sanction payment"));
  ExpectMessages(
      {"\"abc\" is not an amount of money. Type the sanction payment in figures, "
       "for example 15.00; it stays as it was."});
  EXPECT_EQ(ToQString(CentsToMoney(1250)), edit.text());
  EXPECT_EQ(1250, box.Cents());
  edit.setText("1,000,000.00");
  EXPECT_FALSE(box.Tidy("sanction payment"));
  ExpectMessages({"1,000,000.00 is more than the sanction payment can take (at most " +
                  CentsToMoney(99'999'999) + "); it stays as it was."});
  EXPECT_EQ(1250, box.Cents());
}

// A league sanctioned with WIBC and YABA opens on WIBC; what is typed in the box is paid
// to the association shown.
TEST_F(AccountPanelScreen, TheSanctionPanelPaysTheAssociationShown) {
  OpenLeague().Rules.Set(rules::LeagueFlags1, std::uint8_t{0x10 | 0x20});
  TSanctionPanel panel(&form);
  panel.Open(3);
  EXPECT_EQ(QPoint(97, 30), panel.pos());
  EXPECT_FALSE(Ctl<QPushButton>(&panel, "btnABC")->isEnabled());
  EXPECT_TRUE(Ctl<QPushButton>(&panel, "btnWIBC")->isChecked());
  EXPECT_EQ(2, panel.Association());
  EXPECT_EQ("WIBC Sanctions Collected", Ctl<QLabel>(&panel, "lblSanctionCaption")->text());
  QLineEdit* amount = Ctl<QLineEdit>(&panel, "edtSanction");
  EXPECT_EQ(ToQString(CentsToMoney(0)), amount->text());
  Click(&panel, "btnYABA");
  EXPECT_EQ(3, panel.Association());
  Type(amount, "25.00");
  Click(&panel, "btnSancDone");
  ExpectMessages({"Payment of " + CentsToMoney(2500) + " made to YABA"});
  EXPECT_FALSE(panel.isVisible());
  const TPaymentRec line = Stored(1);
  EXPECT_EQ(payment::kSanctionPayment, line.Get(payment::Type));
  EXPECT_EQ(2500, line.Get(payment::Payment));
  EXPECT_EQ(3, line.Get(payment::Week));
}

}  // namespace
}  // namespace nrx
