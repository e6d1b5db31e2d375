#include "awards/ui/award_results_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "awards/awards_state.h"
#include "controls/ui/grid_widget.h"
#include "foundation/ui/qt_text.h"
#include "support/hand_awards_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class AwardResultsScreenTest : public test::HandAwardsTest {
 protected:
  void SetUp() override {
    HandAwardsTest::SetUp();
    const char* last[4][2] = {
        {"Adams", "Smith"}, {"Smythe", "Jones"}, {"Brown", "Young"}, {"Clark", "Lee"}};
    FillBowlers([&](int t, int j) { return std::string(last[t - 1][j - 1]); },
                [](int t, int j) { return "B" + std::to_string(t) + std::to_string(j); }, true);
  }
  static void Activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  static int Rows(TfrmAwardRes& form) {
    return Ctl<TDarizavuGridWidget>(&form, "grdAwardRes")->Grid().RecordCount();
  }
};

TEST_F(AwardResultsScreenTest, AWeekWithoutAwardsSaysSo) {
  TfrmAwardRes form;
  Activate(&form);
  EXPECT_EQ(0, Rows(form));
  auto* message = Ctl<QLabel>(&form, "pnlMessage");
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ("(All award groups)\nThere are no awards", FromQString(message->text()));
  EXPECT_EQ("All Award Groups", FromQString(Ctl<QTabBar>(&form, "tabGroup")->tabText(0)));
  ExpectNoMessages();
}

TEST_F(AwardResultsScreenTest, TheNabaTabListsNabaAwardsAndPrintsNoForms) {
  TfrmAwardRes form;
  Activate(&form);
  auto* tabs = Ctl<QTabBar>(&form, "tabGroup");
  auto* list = Ctl<QPushButton>(&form, "btnPrintAwards");
  auto* forms = Ctl<QPushButton>(&form, "btnPrintForms");
  auto* note = Ctl<QLabel>(&form, "lblFormsNote");
  tabs->setCurrentIndex(3);
  EXPECT_TRUE(forms->isEnabled()) << "the YABA tab prints forms";
  EXPECT_FALSE(note->isVisible());
  EXPECT_EQ("List Awards", FromQString(list->text()));
  tabs->setCurrentIndex(4);
  EXPECT_EQ("NABA Awards", FromQString(list->text()));
  EXPECT_FALSE(forms->isEnabled());
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ("(NABA Awards)\nThere are no awards",
            FromQString(Ctl<QLabel>(&form, "pnlMessage")->text()));
}

TEST_F(AwardResultsScreenTest, HandAssignedYouthAwardsEnterTheRunsItemsOnce) {
  WriteAwards({{3, ids[2][0], 3, 50, 0, false, true}});
  TfrmAwardRes form;
  Activate(&form);
  const TAwardItems& items = Awards().AwardItems;
  int found = 0;
  for (int i = 0; i < items.Count; ++i)
    if (items.Items[static_cast<std::size_t>(i)].Get(award_item::Kind) == 33 &&
        items.Items[static_cast<std::size_t>(i)].Get(award_item::Bowler) == ids[2][0])
      ++found;
  EXPECT_EQ(1, found);
  EXPECT_EQ(1, Awards().AwardList.Count()) << "the award is not listed a second time";
  EXPECT_EQ(1, Rows(form));
  EXPECT_EQ("All Spare Game (YABA Awards)", form.CellText(3, 4, 1));
  EXPECT_EQ("B31 Brown", form.CellText(1, 1, 1));
}

TEST_F(AwardResultsScreenTest, AllAwardGroupsLeaveOutThePressSheetsGroup) {
  WriteAwards(
      {{3, ids[0][0], 5, kSplitId, 200, false, true}, {3, ids[0][1], 6, kSplitId, 0, false, true}});
  TfrmAwardRes form;
  Activate(&form);
  EXPECT_EQ(1, Rows(form));
  EXPECT_EQ("Split Converted (Center Awards)", form.CellText(3, 4, 1));
  Ctl<QTabBar>(&form, "tabGroup")->setCurrentIndex(4);
  EXPECT_EQ(1, Rows(form));
  EXPECT_EQ("Split Converted (NABA Awards)", form.CellText(3, 4, 1));
}

TEST_F(AwardResultsScreenTest, TypingPartOfANameChoosesTheFirstBowlerAtOrAfterIt) {
  WriteAwards(
      {{3, ids[0][1], 6, kSplitId, 0, false, true}, {3, ids[1][0], 7, kCleanId, 0, false, true}});
  TfrmAwardRes form;
  Activate(&form);
  EXPECT_EQ(2, Rows(form));
  auto* bowler = Ctl<QComboBox>(&form, "cmBowler");
  struct Case {
    const char* typed;
    const char* chosen;
    int rows;
  } cases[] = {
      {"smi", "Smith, B12", 1},
      {"Smythe, B21", "Smythe, B21", 1},
      {"zz", "Young, B32", 0},
  };
  for (const Case& c : cases) {
    QLineEdit* edit = bowler->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(c.chosen, FromQString(bowler->currentText())) << c.typed;
    EXPECT_EQ(c.rows, Rows(form)) << c.typed;
  }
  EXPECT_EQ(std::string("(All award groups)\nThere are no awards for Young, B32"),
            FromQString(Ctl<QLabel>(&form, "pnlMessage")->text()));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnAll"), Qt::LeftButton);
  EXPECT_EQ(0, form.ChosenBowler());
  EXPECT_EQ(2, Rows(form));
}

TEST_F(AwardResultsScreenTest, ShowAwardResultsRunsModallyAndEscapeCloses) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    seen = w != nullptr && w->windowTitle() == "Award Results";
    if (w != nullptr) QTest::keyClick(w, Qt::Key_Escape);
  });
  ShowAwardResults();
  EXPECT_TRUE(seen);
}

TEST_F(AwardResultsScreenTest, PrintFormsOpensTheFormsOfTheTabsAssociation) {
  TfrmAwardRes form;
  Activate(&form);
  auto* tabs = Ctl<QTabBar>(&form, "tabGroup");
  const std::pair<int, const char*> cases[] = {
      {1, "Print ABC Reports and Applications"},
      {2, "Print WIBC Reports and Applications"},
      {3, "Print YABA Reports and Applications"},
  };
  for (const auto& [tab, title] : cases) {
    tabs->setCurrentIndex(tab);
    QString seen;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      seen = w->windowTitle();
      QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrintForms"), Qt::LeftButton);
    EXPECT_EQ(title, FromQString(seen)) << tab;
  }
}

}  // namespace
}  // namespace nrx
