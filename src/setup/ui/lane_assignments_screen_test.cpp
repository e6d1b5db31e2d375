#include "setup/ui/lane_assignments_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <set>

#include "foundation/message_dialog.h"
#include "league/files/lane_schedule.h"
#include "league/files/week_file.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "support/league_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class LaneAssignmentsScreenTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    OpenLeague().LeaguePath = OpenLeague().Files.Stem;  // as an open league has it
    InitWeekTable(4);
  }

  static std::set<int> TeamsShown(QTableWidget* tbl) {
    std::set<int> teams;
    for (int row = 0; row < tbl->rowCount(); ++row)
      for (int col = 1; col <= 2; ++col) teams.insert(tbl->item(row, col)->text().toInt());
    return teams;
  }

  // Types a team number into a cell of the grid as the user does.
  static void TypeTeam(QTableWidget* tbl, int row, int col, const QString& team) {
    tbl->setCurrentCell(row, col);
    tbl->editItem(tbl->item(row, col));
    auto* editor = tbl->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(nullptr, editor);
    editor->selectAll();
    QTest::keyClicks(editor, team);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits its text once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tbl->item(row, col)->text() == team; }));
  }
};

TEST_F(LaneAssignmentsScreenTest, BuildsAScheduleForFourTeams) {
  TfrmLaneAssignments form(1);
  form.show();
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnBuild"), Qt::LeftButton);
  ASSERT_EQ(1u, messages.Take().size());

  auto* tbl = Ctl<QTableWidget>(&form, "tblLanes");
  auto* weeks = Ctl<QComboBox>(&form, "cmbWeek");
  std::set<std::pair<int, int>> met;
  for (int w = 1; w <= 3; ++w) {
    weeks->setCurrentIndex(w - 1);
    ASSERT_EQ(w, form.ShownWeek());
    ASSERT_EQ(2, tbl->rowCount()) << "week " << w;
    EXPECT_EQ((std::set<int>{1, 2, 3, 4}), TeamsShown(tbl)) << "week " << w;
    for (int row = 0; row < 2; ++row) {
      const int a = tbl->item(row, 1)->text().toInt(), b = tbl->item(row, 2)->text().toInt();
      met.insert({std::min(a, b), std::max(a, b)});
    }
  }
  // Three weeks of four teams: every team has met every other once.
  EXPECT_EQ(6u, met.size());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(kResultOk, form.result());
  EXPECT_EQ(100u * 448u, Bytes(LeagueFileName(".nxl")).size());
  ExpectNoMessages();
}

TEST_F(LaneAssignmentsScreenTest, HandChangeThatDropsATeamIsCorrected) {
  LoadLaneSchedule(1);
  TfrmLaneAssignments form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblLanes");
  const int keep = tbl->item(0, 1)->text().toInt();
  const int dropped = tbl->item(0, 2)->text().toInt();
  TypeTeam(tbl, 0, 2, QString::number(keep));
  ASSERT_EQ(QString::number(keep), tbl->item(0, 2)->text());

  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  ExpectMessages(
      {"Team #" + std::to_string(dropped) + " is missing from week 1's lane assignments.",
       " ** Corrections were made ** But you must verify the lane assignments to insure "
       "results are correct!!!"});
  EXPECT_EQ(kResultOk, form.result());
  const TWeekRec& w = OpenLeague().Weeks[1];
  std::set<int> teams;
  for (int k = 1; k <= 4; ++k) teams.insert(w.Get(week::Pairing[static_cast<std::size_t>(k)]));
  EXPECT_EQ((std::set<int>{1, 2, 3, 4}), teams);
  EXPECT_EQ(week::HandLanesFlag, w.Get(week::WeekFlags) & week::HandLanesFlag);
  // Stored: week 1's flags at byte 448 + 4 of the week file.
  const std::vector<std::uint8_t> file = Bytes(LeagueFileName(".nxl"));
  ASSERT_EQ(100u * 448u, file.size());
  EXPECT_EQ(week::HandLanesFlag, file[448 + 4] & week::HandLanesFlag);
}

// Week 1 has no last week whose order it could take: the schedule stays as it is.
TEST_F(LaneAssignmentsScreenTest, TeamOrderLikeLastWeekIsRefusedInWeek1) {
  LoadLaneSchedule(1);
  ASSERT_EQ(1, OpenLeague().Rules.Get(rules::CurrentWeek));
  const auto before = OpenLeague().Weeks;
  TfrmLaneAssignments form(0);
  form.show();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnReorder"), Qt::LeftButton);
  ExpectMessages({"There is no last week in week 1.\r\nThe team ordering has not been changed."});
  auto* tbl = Ctl<QTableWidget>(&form, "tblLanes");
  EXPECT_EQ((std::set<int>{1, 2, 3, 4}), TeamsShown(tbl));
  for (int w : {1, 2, 99}) EXPECT_EQ(before[w].bytes, OpenLeague().Weeks[w].bytes) << w;
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  ExpectNoMessages();
}

TEST_F(LaneAssignmentsScreenTest, ShowLaneAssignmentsClosesWithEsc) {
  LoadLaneSchedule(1);
  int rows = -1;
  QTimer::singleShot(0, [&rows] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* tbl = w->findChild<QTableWidget*>(QStringLiteral("tblLanes"))) rows = tbl->rowCount();
    QTest::keyClick(w, Qt::Key_Escape);
    if (w->isVisible()) static_cast<QDialog*>(w)->accept();
  });
  EXPECT_EQ(kResultOk, ShowLaneAssignments(0));
  EXPECT_EQ(2, rows);
  ExpectNoMessages();
}

// A new league's lane assignments closed untouched: the schedule shown and the lane
// table it was made with are on the files at Done, not only when the league closes.
TEST_F(LaneAssignmentsScreenTest, DoneOnANewLeagueWritesTheScheduleShown) {
  LoadLaneSchedule(1);  // as the create leaves it, filling the empty lane table
  ASSERT_EQ(1, OpenLeague().Rules.Get(rules::LaneTable[1]));
  TfrmLaneAssignments form(1);
  form.show();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(kResultOk, form.result());
  ExpectNoMessages();

  const std::vector<std::uint8_t> weeks = Bytes(LeagueFileName(".nxl"));
  ASSERT_EQ(100u * 448u, weeks.size());
  for (std::size_t w = 1; w <= 3; ++w) {
    const TWeekRec& shown = OpenLeague().Weeks[w];
    for (std::size_t k = 1; k <= 4; ++k)
      EXPECT_EQ(shown.Get(week::Pairing[k]), weeks[w * 448 + week::Pairing[k].off])
          << "week " << w << " position " << k;
  }
  const std::vector<std::uint8_t> rules = Bytes(LeagueFileName(".nxr"));
  ASSERT_EQ(8192u, rules.size());
  for (std::size_t lane = 1; lane <= 4; ++lane)
    EXPECT_EQ(lane, rules[rules::LaneTable[lane].off]) << "lane table " << lane;
}
}  // namespace
}  // namespace nrx
