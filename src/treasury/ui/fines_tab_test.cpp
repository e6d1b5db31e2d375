#include "treasury/ui/fines_tab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "support/weekly_fees_screen_fixture.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

using test::Ctl;

class FinesTab : public test::WeeklyFeesScreenFixture {
 protected:
  static void ClickItem(QListWidget* list, int row) {
    ASSERT_LT(row, list->count()) << list->objectName().toStdString();
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  static std::vector<std::string> Lines(QWidget* form) {
    auto* list = Ctl<QListWidget>(form, "lstFineDisplay");
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
  }
};

// A bowler's first fine through the panel: typed as -5.00 it is shown and stored as
// 5.00, listed, and saved with the week's money when the screen closes.
TEST_F(FinesTab, ABowlerFineTypedOnThePanelIsListedAndSaved) {
  auto form = Open(1);
  ClickTab(form.get(), "Fines");
  EXPECT_EQ(std::vector<std::string>{"0\tNo fines"}, Lines(form.get()));
  ClickItem(Ctl<QListWidget>(form.get(), "lstFineDisplay"), 0);
  EXPECT_FALSE(Ctl<QPushButton>(form.get(), "btnEditFine")->isEnabled());
  EXPECT_FALSE(Ctl<QPushButton>(form.get(), "btnRemoveFine")->isEnabled());

  auto* bowlers = Ctl<QListWidget>(form.get(), "lstBowler");
  ASSERT_EQ(3, bowlers->count());
  EXPECT_EQ("Team fined\t1", bowlers->item(0)->text().toStdString());
  ClickItem(bowlers, 1);
  const std::string item = bowlers->item(1)->text().toStdString();
  const std::string name = item.substr(0, item.find('\t'));
  const auto id = static_cast<std::int16_t>(std::stoi(item.substr(item.find('\t') + 1)));

  Click(form.get(), "btnNewFine");
  auto* panel = Ctl<QGroupBox>(form.get(), "pnlNewFine");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ("New Fine for " + name, panel->title().toStdString());
  EXPECT_FALSE(Ctl<QPushButton>(form.get(), "btnAddFine")->isEnabled());
  auto* amount = Ctl<QLineEdit>(form.get(), "edtFineAmt");
  EXPECT_EQ("$0.00", amount->text().toStdString());
  amount->setFocus();
  amount->selectAll();
  QTest::keyClicks(amount, "-5.00");
  ClickItem(Ctl<QListWidget>(form.get(), "lstFineType"), 3);
  EXPECT_EQ("$5.00", amount->text().toStdString());
  Click(form.get(), "btnAddFine");
  EXPECT_FALSE(panel->isVisible());
  const std::vector<std::string> lines = Lines(form.get());
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("1\t1\t5\t10/02/23\tTardiness\t$5.00\t", lines[0]);
  TFineRec f;
  ReadFineRec(f, 1);
  EXPECT_EQ(500, f.Get(fine::Amount));
  EXPECT_EQ(id, f.Get(fine::Who));

  Click(form.get(), "btnDone");
  ExpectNoMessages();
  Treasury() = TTreasuryState{};
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  ASSERT_EQ(0, OpenPaymentFiles(Stem()));
  ASSERT_EQ(1, Treasury().Header.Get(treasury::BowlerTransactionCount));
  TBowlerPayRec t;
  ReadBowlerTransaction(t, 1);
  EXPECT_EQ(id, t.Get(bowler_pay::BowlerID));
  EXPECT_EQ(500, t.Get(bowler_pay::FineLevied));
  EXPECT_EQ(1, t.Get(bowler_pay::Fined));
}

// A fine's amount typed with letters, or too large, is refused and the amount before
// stays.
TEST_F(FinesTab, AFineAmountThatIsNoAmountKeepsTheOneBefore) {
  auto form = Open(1);
  ClickTab(form.get(), "Fines");
  ClickItem(Ctl<QListWidget>(form.get(), "lstBowler"), 1);
  Click(form.get(), "btnNewFine");
  auto* amount = Ctl<QLineEdit>(form.get(), "edtFineAmt");
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"2.50", nullptr},
      {"five",
       "\"five\" is not an amount of money. Type the fine's amount in figures, for "
       "example 15.00; it stays as it was."},
      {"5000000",
       "5000000 is more than the fine's amount can take (at most $999999.99); it "
       "stays as it was."},
  };
  for (const auto& c : cases) {
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, c.typed);
    ClickItem(Ctl<QListWidget>(form.get(), "lstFineType"), 3);
    if (c.message)
      ExpectMessages({c.message});
    else
      ExpectNoMessages();
    EXPECT_EQ("$2.50", amount->text().toStdString()) << c.typed;
  }
}

// A team fine changed from another week: the change starts in the fine's week, and
// Remove asks first.
TEST_F(FinesTab, ATeamFineIsChangedInItsOwnWeekAndRemovedOnYes) {
  auto form = Open(2);
  ClickTab(form.get(), "Fines");
  Click(form.get(), "btnNewFine");
  EXPECT_EQ("New Fine for Team  Team 2",
            Ctl<QGroupBox>(form.get(), "pnlNewFine")->title().toStdString());
  ClickItem(Ctl<QListWidget>(form.get(), "lstFineType"), 1);
  auto* amount = Ctl<QLineEdit>(form.get(), "edtFineAmt");
  amount->setFocus();
  amount->selectAll();
  QTest::keyClicks(amount, "2.00");
  Click(form.get(), "btnAddFine");
  ASSERT_EQ(1u, Lines(form.get()).size());
  EXPECT_EQ(200, S().Work.TeamWeeks[5].FineLevied);

  auto* weeks = Ctl<QComboBox>(form.get(), "cbWeek");
  weeks->setCurrentIndex(3);  // week 4
  NRX_WAIT_EQ(4, S().Work.ShownWeek);
  ClickItem(Ctl<QListWidget>(form.get(), "lstFineDisplay"), 0);
  Click(form.get(), "btnEditFine");
  EXPECT_EQ(4, weeks->currentIndex()) << "the fine's own week";
  EXPECT_EQ("Edit Fine for Team  Team 2",
            Ctl<QGroupBox>(form.get(), "pnlNewFine")->title().toStdString());
  EXPECT_EQ("$2.00", amount->text().toStdString());
  EXPECT_EQ("Edit Fine", Ctl<QPushButton>(form.get(), "btnAddFine")->text().toStdString());
  amount->setFocus();
  amount->selectAll();
  QTest::keyClicks(amount, "3.00");
  Click(form.get(), "btnAddFine");
  EXPECT_EQ(300, S().Work.TeamWeeks[5].FineLevied);
  EXPECT_EQ(0, S().Work.TeamWeeks[4].FineLevied);

  ClickItem(Ctl<QListWidget>(form.get(), "lstFineDisplay"), 0);
  messages.Answer(kResultNo);
  Click(form.get(), "btnRemoveFine");
  EXPECT_EQ(1u, Lines(form.get()).size());
  ClickItem(Ctl<QListWidget>(form.get(), "lstFineDisplay"), 0);
  messages.Answer(kResultYes);
  Click(form.get(), "btnRemoveFine");
  EXPECT_EQ(std::vector<std::string>{"0\tNo fines"}, Lines(form.get()));
  EXPECT_EQ(0, S().Work.TeamWeeks[5].FineLevied);
  ExpectMessages({"This will permanently remove this fine. Are you sure you want to this?",
                  "This will permanently remove this fine. Are you sure you want to this?"});
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
