#include "weekly/ui/change_week_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/score_entry_test_league.h"
#include "support/screen_helpers.h"
#include "weekly/score_entry.h"

namespace nrx {
namespace {

using test::Ctl;

class ChangeWeekScreenTest : public test::ScoreLeagueTest {
 protected:
  int Week() const { return OpenLeague().Rules.Get(rules::CurrentWeek); }
};

TEST_F(ChangeWeekScreenTest, ChangingWeekArchivesTheWeekLeft) {
  TfrmChangeWeek form(0);
  form.show();
  auto* week = Ctl<QSpinBox>(&form, "spnWeek");
  ASSERT_NE(nullptr, week);
  EXPECT_EQ(2, week->value());
  week->selectAll();
  QTest::keyClicks(week, "3");
  auto* change = Ctl<QPushButton>(&form, "btnChange");
  ASSERT_TRUE(change->isEnabled());
  messages.Answer(kResultYes);  // no team has scores yet: they forfeit
  QTest::mouseClick(change, Qt::LeftButton);
  NRX_WAIT_TRUE(!form.isVisible());
  EXPECT_EQ(QDialog::Accepted, form.result());
  EXPECT_EQ(3, Week());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SCORES.x1"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SCORES.x2"));
  ExpectMessages(
      {"Team 1, Team 2, Team 3 and Team 4 have no scores for week 1. Their games "
       "will count as forfeits.\n\nGo to week 3 anyway?",
       "The league is now in week 3."});
}

// Moving on while teams have bowled nothing this week costs them the week: the screen
// names them and asks first; going back asks nothing.
TEST_F(ChangeWeekScreenTest, MovingOnAsksFirstWhenTeamsHaveNoScores) {
  ASSERT_EQ(0, LoadScorePair(1));  // teams 1 and 2
  ASSERT_EQ(0, EnterScore(1, 1, 1, "150"));
  ASSERT_EQ(0, EnterScore(2, 2, 3, "a"));
  ASSERT_EQ(0, FinishScorePair());
  AfterScoreEntry();
  ExpectNoMessages();

  TfrmChangeWeek form(0);
  form.show();
  auto* week = Ctl<QSpinBox>(&form, "spnWeek");
  auto* change = Ctl<QPushButton>(&form, "btnChange");
  ASSERT_TRUE(week && change);
  EXPECT_EQ(2, week->value());
  const char* question =
      "Team 3 and Team 4 have no scores for week 1. Their games will count as forfeits.\n\nGo "
      "to week 2 anyway?";
  messages.Answer(kResultNo);
  QTest::mouseClick(change, Qt::LeftButton);
  ExpectMessages({question});
  EXPECT_EQ(1, Week());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SCORES.x1"));

  messages.Answer(kResultYes);
  QTest::mouseClick(change, Qt::LeftButton);
  NRX_WAIT_TRUE(!form.isVisible());
  EXPECT_EQ(2, Week());
  ExpectMessages({question, "The league is now in week 2."});

  TfrmChangeWeek back(0);
  back.show();
  auto* backWeek = Ctl<QSpinBox>(&back, "spnWeek");
  backWeek->selectAll();
  QTest::keyClicks(backWeek, "1");
  QTest::mouseClick(Ctl<QPushButton>(&back, "btnChange"), Qt::LeftButton);
  NRX_WAIT_TRUE(!back.isVisible());
  EXPECT_EQ(1, Week());
  ExpectMessages({"The league is now in week 1."});
}

TEST_F(ChangeWeekScreenTest, RestartAsksFirst) {
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{4});
  TfrmChangeWeek form(1);
  form.show();
  auto* restart = Ctl<QPushButton>(&form, "btnRestart");
  messages.Answer(kResultNo);
  QTest::mouseClick(restart, Qt::LeftButton);
  EXPECT_EQ(4, Week());
  EXPECT_TRUE(form.isVisible());
  messages.Answer(kResultYes);
  QTest::mouseClick(restart, Qt::LeftButton);
  NRX_WAIT_TRUE(!form.isVisible());
  EXPECT_EQ(1, Week());
  const char* question =
      "Restart the league at week 1 of a new season?  Every score and total of this season "
      "will be cleared; the teams keep their bowlers.";
  ExpectMessages({question, question, "The league has been restarted at week 1."});
}

TEST_F(ChangeWeekScreenTest, ShowRoutineRunsTheDialog) {
  QString caption, status;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!form) return;
    caption = form->windowTitle();
    if (auto* label = form->findChild<QLabel*>(QStringLiteral("lblWeek"))) status = label->text();
    form->reject();
  });
  EXPECT_EQ(2, ShowChangeWeek(0));
  EXPECT_EQ(QStringLiteral("Change Week"), caption);
  EXPECT_EQ(QStringLiteral("The league is in week 1.  Go to week:"), status);
  EXPECT_EQ(1, Week());
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
