#include "awards/ui/award_assign_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "compute/pair_work.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "support/file_bytes.h"
#include "support/hand_awards_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

constexpr int kLocalGroupRow = 4;  // the group list's entry of group 6

class AwardAssignScreenTest : public test::HandAwardsTest {
 protected:
  void SetUp() override {
    HandAwardsTest::SetUp();
    AddDefinition(1000000103, 6, "High Game", 4);
    Awards().AwardDefs[static_cast<std::size_t>(Awards().AwardDefCount)].Set(award_def::Kind,
                                                                             std::uint8_t{0x02});
    ASSERT_EQ(0, SaveAwardFiles());
  }
  void Open() {
    form = std::make_unique<TfrmAwardAssign>(1);
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    HandAwardsTest::TearDown();
  }
  QListWidget* List(const char* name) { return Ctl<QListWidget>(form.get(), name); }
  static std::vector<std::string> Texts(QListWidget* l) {
    std::vector<std::string> t;
    for (int i = 0; i < l->count(); ++i) t.push_back(FromQString(l->item(i)->text()));
    return t;
  }
  void ClickCell(const char* grid, int column) {
    auto* t = Ctl<QTableWidget>(form.get(), grid);
    const QRect r = t->visualRect(t->model()->index(0, column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Assigns the first award of the local group to the team's first bowler.
  void AssignSplit() {
    List("lstTeam")->setCurrentRow(0);
    List("lstAwardCat")->setCurrentRow(kLocalGroupRow);
    List("lstAwards")->setCurrentRow(0);
    QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnAssign"), Qt::LeftButton);
    ASSERT_TRUE(Ctl<QWidget>(form.get(), "pnlScoreDlg")->isVisible());
  }
  static TAwardRec Last() {
    const tAwardList& l = Awards().AwardList;
    return l.GetAward(l.Count() - 1)->Rec();
  }
  std::unique_ptr<TfrmAwardAssign> form;
};

TEST_F(AwardAssignScreenTest, OnlyMiscellaneousDefinitionsAreOffered) {
  Open();
  EXPECT_EQ(std::vector<std::string>({"Bowler, B11", "Bowler, B12"}), Texts(List("lstTeam")));
  List("lstAwardCat")->setCurrentRow(kLocalGroupRow);
  EXPECT_EQ(std::vector<std::string>({"Split Converted"}), Texts(List("lstAwards")));
  List("lstAwardCat")->setCurrentRow(2);
  EXPECT_EQ(5, List("lstAwards")->count()) << "the YABA awards assigned by hand";
}

TEST_F(AwardAssignScreenTest, TheCellOfGameFiveTiesTheAwardToTheSecondSet) {
  OpenLeague().Rules.Set(rules::GamesPerWeek, std::uint16_t{6});
  ASSERT_EQ(0, ReadTeamBowlers(1, 1));
  for (std::size_t g = 4; g <= 6; ++g) {
    SlotBowler(1, 1).Set(bowler::GameScore[g], static_cast<std::int16_t>(170 + 10 * g));
    SlotBowler(1, 1).Set(bowler::GameCode[g], 'S');
  }
  ASSERT_EQ(0, SaveTeamSlot(1));
  Open();
  AssignSplit();
  EXPECT_EQ(1, Last().Get(award::GameNumber)) << "the first cell is taken at once";
  ClickCell("sgScoreDlg", 4);
  const TAwardRec a = Last();
  EXPECT_EQ(5, a.Get(award::GameNumber));
  EXPECT_EQ(2, a.Get(award::GameInSet));
  EXPECT_EQ(2, a.Get(award::GameSet));
  EXPECT_EQ(220, a.Get(award::Score));
  EXPECT_EQ(210, a.Get(award::Games[0]));
  EXPECT_EQ(230, a.Get(award::Games[2]));
  EXPECT_EQ(ids[0][0], a.Get(award::Bowler));
  EXPECT_EQ(1, a.Get(award::Manual));
  QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnCloseDlg"), Qt::LeftButton);
  tAwardList stored;
  stored.LoadAllAwards();
  ASSERT_EQ(1, stored.Count());
  EXPECT_EQ(5, stored.GetAward(0)->Rec().Get(award::GameNumber)) << "saved at once";
  EXPECT_EQ(std::vector<std::string>({"B11 Bowler", "   Split Converted (Center Awards)"}),
            Texts(List("lstAssigned")));
}

TEST_F(AwardAssignScreenTest, AThreeGameLeagueRefusesTheCellsOfGamesFourToSix) {
  Open();
  AssignSplit();
  for (int column : {3, 4, 5}) {
    ClickCell("sgScoreDlg", column);
    EXPECT_EQ(1, Last().Get(award::GameNumber)) << "cell " << column + 1;
  }
  ClickCell("sgScoreDlg", 2);
  EXPECT_EQ(3, Last().Get(award::GameNumber));
  EXPECT_EQ(170, Last().Get(award::Score));
}

TEST_F(AwardAssignScreenTest, CancelInTheScoreDialogLeavesTheAwardFileAsItWas) {
  WriteAwards({{3, ids[1][0], 7, kCleanId, 0, false, true}});
  const test::Bytes before = test::ReadBytes(LeagueAwardFile());
  Open();
  AssignSplit();
  EXPECT_NE(before, test::ReadBytes(LeagueAwardFile())) << "the assignment was saved";
  QTest::mouseClick(Ctl<QPushButton>(form.get(), "btnCancel"), Qt::LeftButton);
  EXPECT_FALSE(Ctl<QWidget>(form.get(), "pnlScoreDlg")->isVisible());
  EXPECT_EQ(before, test::ReadBytes(LeagueAwardFile()));
  EXPECT_EQ(std::vector<std::string>({"B21 Bowler", "   Clean Game (Local Awards)"}),
            Texts(List("lstAssigned")));
}

TEST_F(AwardAssignScreenTest, ABowlerNotEligibleForAssociationAwardsGetsOnlyOthers) {
  Open();
  List("lstTeam")->setCurrentRow(1);
  QTest::mouseClick(Ctl<QCheckBox>(form.get(), "chkAssociation"), Qt::LeftButton);
  TBowlerRec stored;
  ASSERT_EQ(0, read_any_bowler(ids[0][1], stored));
  EXPECT_EQ(0, stored.Get(bowler::AssocAwardEligible)) << "written at once";
  auto* assign = Ctl<QPushButton>(form.get(), "btnAssign");
  auto* note = Ctl<QLabel>(form.get(), "lblNotEligible");
  for (int row = 0; row < 8; ++row) {
    List("lstAwardCat")->setCurrentRow(row);
    EXPECT_EQ(row >= 3, assign->isEnabled()) << row;
    EXPECT_EQ(row < 3, note->isVisible()) << row;
  }
  List("lstAwardCat")->setCurrentRow(2);
  List("lstAwards")->setCurrentRow(0);
  QListWidget* awards = List("lstAwards");
  QTest::mouseDClick(awards->viewport(), Qt::LeftButton, {},
                     awards->visualItemRect(awards->item(0)).center());
  EXPECT_EQ(0, Awards().AwardList.Count());
}

}  // namespace
}  // namespace nrx
