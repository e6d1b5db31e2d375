#include "awards/ui/award_def_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <string>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "foundation/ui/qt_text.h"
#include "league/records/rules_record.h"
#include "support/hand_awards_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class AwardDefScreenTest : public test::HandAwardsTest {
 protected:
  void SetUp() override {
    HandAwardsTest::SetUp();
    form = std::make_unique<TfrmAwardDef>();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    HandAwardsTest::TearDown();
  }
  void SelectTab(int tab) { Ctl<QTabBar>(form.get(), "tabGroups")->setCurrentIndex(tab); }
  TAwardDefRec& Shown() {
    return Awards().AwardDefs[static_cast<std::size_t>(form->CurrentAwardDef())];
  }
  void Type(const char* box, const char* text, bool leave = false) {
    auto* e = Ctl<QLineEdit>(form.get(), box);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(text));
    if (leave) QTest::keyClick(e, Qt::Key_Return);
  }
  void ChooseType(const char* type) {
    auto* c = Ctl<QComboBox>(form.get(), "cmbType");
    c->setCurrentIndex(c->findText(type));
  }
  std::unique_ptr<TfrmAwardDef> form;
};

TEST_F(AwardDefScreenTest, AverageLimitsAndAgesAreKeptAsTyped) {
  SelectTab(4);
  ASSERT_EQ(6, form->CurrentAwardGroup());
  ASSERT_EQ("Split Converted", Shown().Get(award_def::Description));
  ChooseType("Game");
  EXPECT_EQ(0x02, Shown().Get(award_def::Kind));
  Type("edtUpperAverage", "30");
  Type("edtLowerAverage", "40");
  EXPECT_EQ(50, Shown().Get(award_def::Averages[0]));
  EXPECT_EQ("50", FromQString(Ctl<QLineEdit>(form.get(), "edtUpperAverage")->text()));
  Type("edtUpperAverage", "0", true);
  EXPECT_EQ(300, Shown().Get(award_def::Averages[0])) << "the league's highest game";
  struct Case {
    const char* typed;
    int stored;
  } ages[] = {{"300", 255}, {"-5", 0}, {"21", 21}};
  for (const Case& c : ages) {
    Type("edtMinAge", c.typed, true);
    EXPECT_EQ(c.stored, Shown().Get(award_def::MinAge)) << c.typed;
    EXPECT_EQ(std::to_string(c.stored),
              FromQString(Ctl<QLineEdit>(form.get(), "edtMinAge")->text()));
  }
  EXPECT_TRUE(form->Changed());
}

TEST_F(AwardDefScreenTest, ProgressiveGamesFillTheirTableWithoutGapsOrDrops) {
  SelectTab(4);
  ChooseType("Progressive Game");
  EXPECT_EQ(0x12, Shown().Get(award_def::Kind));
  EXPECT_EQ(1, Shown().Get(award_def::Basis));
  EXPECT_EQ(0, Shown().Get(award_def::Averages[0]));
  auto* table = Ctl<QTableWidget>(form.get(), "tblProgressive");
  EXPECT_FALSE(table->isEnabled());
  QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnProgressive"), Qt::LeftButton);
  ASSERT_TRUE(table->isEnabled());
  struct Case {
    int column;
    const char* typed;
    int stored;
  } cases[] = {{1, "150", 150}, {2, "160", 160}, {3, "170", 170},
               {3, "140", 160}, {3, "170", 170}, {2, "200", 170}};
  for (const Case& c : cases) {
    ASSERT_TRUE(test::TypeIntoCell(table, 0, c.column, QString::fromLatin1(c.typed)));
    EXPECT_EQ(c.stored, Shown().Get(award_def::Averages[static_cast<std::size_t>(c.column)]))
        << "column " << c.column << " typed " << c.typed;
  }
}

TEST_F(AwardDefScreenTest, PickingPinsSevenAndTenStoresTheirBits) {
  SelectTab(5);
  ASSERT_EQ("Clean Game", Shown().Get(award_def::Description));
  Shown().Set(award_def::Pins, std::uint16_t{0});  // no pin picked yet
  QTest::mouseClick(Ctl<QToolButton>(form.get(), "btnPin7"), Qt::LeftButton);
  QTest::mouseClick(Ctl<QToolButton>(form.get(), "btnPin10"), Qt::LeftButton);
  EXPECT_EQ(0x6044, Shown().Get(award_def::Pins));
  EXPECT_TRUE(Ctl<QToolButton>(form.get(), "btnPin7")->isChecked());
}

TEST_F(AwardDefScreenTest, RenamingAGroupRecaptionsItsTabOnly) {
  auto* tabs = Ctl<QTabBar>(form.get(), "tabGroups");
  SelectTab(7);
  ASSERT_EQ(9, form->CurrentAwardGroup());
  Type("edtGroupName", "Seniors", true);
  EXPECT_EQ("Seniors", Awards().AwardGroupNames[9]);
  const char* captions[] = {"ABC",           "WIBC",         "YABA",    "NABA Awards",
                            "Center Awards", "Local Awards", "Group 8", "Seniors"};
  for (int t = 0; t < 8; ++t) EXPECT_EQ(captions[t], FromQString(tabs->tabText(t))) << t;
}

// The press sheet's tab sets whether the press sheet prints the team standings; Done
// stores it with the definitions.
TEST_F(AwardDefScreenTest, ThePressSheetTabSetsItsStandings) {
  auto* standings = Ctl<QCheckBox>(form.get(), "chkPressStandings");
  EXPECT_FALSE(standings->isVisible());
  SelectTab(3);
  ASSERT_EQ(5, form->CurrentAwardGroup());
  ASSERT_TRUE(standings->isVisible());
  EXPECT_FALSE(standings->isChecked());
  QTest::mouseClick(standings, Qt::LeftButton, {}, QPoint(6, standings->height() / 2));
  EXPECT_EQ(1, Awards().PressSheetStandings);
  QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnDone"), Qt::LeftButton);
  Awards().PressSheetStandings = 0;
  LoadAwardFiles();
  EXPECT_EQ(1, Awards().PressSheetStandings);
}

TEST_F(AwardDefScreenTest, ShiftPageKeysStepThroughTheTabsAndWrap) {
  auto* tabs = Ctl<QTabBar>(form.get(), "tabGroups");
  SelectTab(7);
  QWidget* focus = Ctl<QListWidget>(form.get(), "lstAwards");
  focus->setFocus();
  QTest::keyClick(focus, Qt::Key_PageUp, Qt::ShiftModifier);
  EXPECT_EQ(0, tabs->currentIndex());
  EXPECT_EQ(1, form->CurrentAwardGroup());
  QTest::keyClick(focus, Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(7, tabs->currentIndex());
}

TEST_F(AwardDefScreenTest, AssociationGroupsAreNotEdited) {
  SelectTab(2);
  EXPECT_FALSE(Ctl<QLineEdit>(form.get(), "edtGroupName")->isEnabled());
  const int count = Awards().AwardDefCount;
  QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnAdd"), Qt::LeftButton);
  EXPECT_EQ(count, Awards().AwardDefCount);
  EXPECT_FALSE(form->Changed());
}

TEST_F(AwardDefScreenTest, DoneAsksForARecomputeOnlyAfterAChange) {
  struct Case {
    bool change;
    std::uint8_t before, after;
  } cases[] = {{false, 0, 0}, {false, 1, 1}, {true, 0, 1}};
  for (const Case& c : cases) {
    form = std::make_unique<TfrmAwardDef>();
    form->show();
    OpenLeague().Rules.Set(rules::NeedsRecompute, c.before);
    if (c.change) {
      SelectTab(4);
      Type("edtDescription", "Big Split");
    }
    QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnDone"), Qt::LeftButton);
    EXPECT_EQ(c.after, OpenLeague().Rules.Get(rules::NeedsRecompute)) << c.change << int(c.before);
  }
  LoadAwardFiles();
  EXPECT_EQ(kSplitId + 0,
            Awards().AwardDefs[static_cast<std::size_t>(FindAwardDefinition(kSplitId))].Get(
                award_def::Id));
  EXPECT_EQ("Big Split", GetAwardDefName(kSplitId)) << "closing saved the table";
}

}  // namespace
}  // namespace nrx
