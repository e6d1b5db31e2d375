// A week typed into the score entry screen of an ABC-sanctioned league and the screen
// closed: the week's awards are found with the recompute, worked out by hand below.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/award_events.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/delivered_awards.h"
#include "compute/computation_events.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/file_bytes.h"
#include "support/score_entry_test_league.h"
#include "support/screen_helpers.h"
#include "support/test_league_events.h"
#include "weekly/score_entry.h"
#include "weekly/ui/score_entry_screen.h"

namespace nrx {
namespace {

class TAwardNightEvents final : public TComputationEvents,
                                public TAwardEvents,
                                public test::TTestBowlerDatabaseEvents,
                                public test::TTestOtherEvents,
                                public test::TTestWeekArchiveEvents,
                                public TLeagueEvents {};

class WeekAwardsTest : public test::ScoreLeagueTest {
 protected:
  void SetUp() override {
    ScoreLeagueTest::SetUp();
    Awards() = TAwardsState{};
    test::WriteBytes(AssociationAwardFile(), DeliveredAssociationAwardFile());
    InstallLeagueEvents(&events);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | 0x08));
    // B21 enters on 130: the 200 game is 70 over and earns the 200 recognition.
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[1][0], b));
    b.Set(bowler::BookAverage, std::int16_t{130});
    ASSERT_EQ(0, WriteAnyBowler(ids[1][0], b));
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    ScoreLeagueTest::TearDown();
  }

  static int RowOf(QTableWidget* t, const QString& name) {
    for (int r = 0; r < t->rowCount(); ++r)
      if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name)) return r;
    return -1;
  }
  static bool TypeWeek(QTableWidget* t, int pair) {
    for (int side = 1; side <= 2; ++side) {
      const int team = ScorePairTeam(pair, side);
      for (int j = 1; j <= 2; ++j)
        for (int g = 1; g <= 3; ++g) {
          const QString name = QStringLiteral("B%1%2").arg(team).arg(j);
          const QString score = QString::number(test::kWeekScores[team - 1][j - 1][g - 1]);
          if (!test::TypeIntoCell(t, RowOf(t, name), 2 + g, score)) return false;
          if (!QTest::qWaitFor([&] { return t->item(RowOf(t, name), 2 + g)->text() == score; }))
            return false;
        }
    }
    return true;
  }

  TAwardNightEvents events;
};

TEST_F(WeekAwardsTest, ClosingScoreEntryFindsTheWeeksAwards) {
  bool typed = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmEnter*>(QApplication::activeModalWidget());
    if (!form) return;
    auto* tbl = form->findChild<QTableWidget*>(QStringLiteral("tblEnter"));
    auto* pairs = form->findChild<QComboBox*>(QStringLiteral("cmbPair"));
    typed = tbl && TypeWeek(tbl, 1);
    if (pairs) pairs->setCurrentIndex(1);
    typed = typed && TypeWeek(tbl, 2);
    if (auto* done = form->findChild<QPushButton*>(QStringLiteral("btnDone")))
      QTest::mouseClick(done, Qt::LeftButton);
    else
      form->reject();
  });
  EXPECT_EQ(QDialog::Accepted, ShowScoreEntry(0, 0));
  ASSERT_TRUE(typed);

  // Three equal games: the triplicates of B12 (140), B32 (160) and B42 (150); B21's 200.
  tAwardList list;
  ASSERT_EQ(0, list.LoadWeekAwards(1));
  std::vector<std::pair<int, int>> found;  // bowler, kind
  for (int i = 0; i < list.Count(); ++i) {
    const TAwardRec& r = list.GetAward(i)->Rec();
    found.emplace_back(r.Get(award::Bowler), r.Get(award::Kind));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::pair<int, int>> expected = {
      {ids[0][1], 71}, {ids[1][0], 57}, {ids[2][1], 71}, {ids[3][1], 71}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, found);

  // The 200 recognition's bit in mask B; a triplicate keeps no bit.
  for (const auto& team : ids)
    for (const std::int16_t id : team) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(id, b));
      EXPECT_EQ(id == ids[1][0] ? 256 : 0, b.Get(bowler::AwardFlagWords[1])) << id;
      EXPECT_EQ(0, b.Get(bowler::AwardFlagWords[0])) << id;
    }
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
