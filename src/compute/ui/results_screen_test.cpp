#include "compute/ui/results_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "compute/results_lines.h"
#include "compute/ui/results_commands.h"
#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/ui/bowler_search_screen.h"
#include "screens/menu_commands.h"
#include "support/computed_league_events.h"
#include "support/results_league.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

class ResultsScreenTest : public test::ResultsLeagueTest {
 protected:
  void SetUp() override {
    ResultsLeagueTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
  }
  void TearDown() override {
    ReleaseResultsScreen();
    ReleaseBowlerSearchWindow();
    ClearMenuCommands();
    ResultsLeagueTest::TearDown();
  }

  static std::vector<std::string> Lines(TfrmResults& form) {
    auto* list = test::Ctl<QListWidget>(&form, "ListBox1");
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
  }
  static std::vector<std::string> Texts(const std::vector<TResultsLine>& lines) {
    std::vector<std::string> v;
    for (const TResultsLine& l : lines) v.push_back(l.Text);
    return v;
  }

  test::TComputedLeagueEvents computed;
};

TEST_F(ResultsScreenTest, OpensOnTheStandingsTheComputationGives) {
  TfrmResults& form = ResultsScreen();
  form.show();
  // Worked out by hand: team 3 won 3 of 4 points, team 2 2.5, team 1 1.5, team 4 1.
  const std::vector<std::string> lines = Lines(form);
  ASSERT_EQ(4u, lines.size());
  const char* starts[] = {" 1\t3\tTeam 3\t3.0\t1.0\t", " 2\t2\tTeam 2\t2.5\t1.5\t",
                          " 3\t1\tTeam 1\t1.5\t2.5\t", " 4\t4\tTeam 4\t1.0\t3.0\t"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(starts[i], lines[i].substr(0, std::string(starts[i]).size())) << lines[i];
  EXPECT_EQ(Texts(TeamStandingLines(1)), lines);
  EXPECT_EQ(QStringLiteral("Week 1 of 10   RESULTS -- Team Results"), form.windowTitle());
  EXPECT_EQ(QStringLiteral("Team Standings"), test::Ctl<QTabBar>(&form, "TabSet2")->tabText(0));
  form.hide();
}

// The pair 3-4 has not bowled yet: its week is lost by neither team before it is
// bowled and its bowlers are on no weekly list, while the pair 1-2 shows what it bowled.
TEST_F(ResultsScreenTest, AWeekNotBowledYetCountsNoPointsLost) {
  ClearTeamGames(3);
  ClearTeamGames(4);
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  TfrmResults& form = ResultsScreen();
  form.show();
  const std::vector<std::string> lines = Lines(form);
  ASSERT_EQ(4u, lines.size());
  const std::string none = FormatHundredths("#0.0;;#", 0);
  const struct {
    const char* name;
    std::string won, lost, percent;
  } want[] = {{"Team 1", "1.5", "2.5", "37.5"},
              {"Team 2", "2.5", "1.5", "62.5"},
              {"Team 3", none, none, none},
              {"Team 4", none, none, none}};
  for (const auto& w : want) {
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(std::string("\t") + w.name + "\t") != std::string::npos;
    });
    ASSERT_NE(lines.end(), line) << w.name;
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line->find('\t', from)) != std::string::npos; from = tab + 1)
      fields.push_back(line->substr(from, tab - from));
    ASSERT_GE(fields.size(), 6u) << *line;
    EXPECT_EQ(w.won, fields[3]) << *line;
    EXPECT_EQ(w.lost, fields[4]) << *line;
    EXPECT_EQ(w.percent, fields[5]) << *line;
  }
  // The weekly high scores list the four bowlers of the pair 1-2 alone, the season's all
  // eight.
  EXPECT_EQ(4u, BowlerHighScoreLines(true, 1, 0).size());
  EXPECT_EQ(8u, BowlerHighScoreLines(false, 1, 0).size());
  form.hide();
}

TEST_F(ResultsScreenTest, PageKeysWalkThePagesAndReopeningStartsOnTheTeamPage) {
  TfrmResults& form = ResultsScreen();
  form.show();
  auto* list = test::Ctl<QListWidget>(&form, "ListBox1");
  auto* tabs = test::Ctl<QTabBar>(&form, "tabResults");
  const struct {
    Qt::Key key;
    int page;
    const char* title;
  } steps[] = {
      {Qt::Key_PageDown, 1, "Week 1 of 10   RESULTS -- Bowler Results"},
      {Qt::Key_PageDown, 7, "Week 1 of 10   RESULTS -- Birthday"},
      {Qt::Key_PageDown, 8, "Week 1 of 10   RESULTS -- Statistics"},
      {Qt::Key_PageDown, 8, "Week 1 of 10   RESULTS -- Statistics"},  // no page after Stats
      {Qt::Key_PageUp, 7, "Week 1 of 10   RESULTS -- Birthday"},
  };
  for (const auto& s : steps) {
    QTest::keyClick(list, s.key);
    EXPECT_EQ(s.page, form.Page()) << s.title;
    EXPECT_EQ(ToQString(s.title), form.windowTitle());
  }
  // The Bowler page of a league without match points has two sub-tabs; the season
  // highs list every bowler in every column.
  QTest::keyClick(list, Qt::Key_PageUp);
  EXPECT_EQ(2, test::Ctl<QTabBar>(&form, "TabSet2")->count());
  EXPECT_EQ(8u, Lines(form).size());

  form.hide();
  form.show();
  EXPECT_EQ(0, tabs->currentIndex());
  EXPECT_EQ(0, form.Page());
  EXPECT_EQ(TfrmResults::kStandings, form.Sub());
  form.hide();
  ExpectNoMessages();
}

TEST_F(ResultsScreenTest, ShowResultsRunsModallyAndTheMenuWantsALeague) {
  PutResultsCommandsOnMenu();
  EXPECT_TRUE(MenuPageSlots(kPageLeague)[1].Enabled);
  EXPECT_EQ("Results", MenuPageSlots(kPageLeague)[1].Caption);
  EXPECT_TRUE(MenuPageSlots(kPageLeague)[4].Enabled);

  std::size_t shown = 0;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmResults*>(QApplication::activeModalWidget());
    if (!form) return;
    shown = Lines(*form).size();
    QTest::mouseClick(test::Ctl<QPushButton>(form, "btnDone"), Qt::LeftButton);
    if (form->isVisible()) form->reject();
  });
  EXPECT_EQ(QDialog::Accepted, ShowResults());
  EXPECT_EQ(4u, shown);

  ClearOpenLeague();
  EXPECT_FALSE(MenuPageSlots(kPageLeague)[1].Enabled);
  EXPECT_FALSE(MenuPageSlots(kPageLeague)[4].Enabled);
}

// The league page's Bowler Search: Select opens the chosen bowler in the address book
// (at its place in the Bowler Search list); a cancelled search opens nothing.
TEST_F(ResultsScreenTest, BowlerSearchOfTheLeaguePageOpensTheChosenBowler) {
  PutResultsCommandsOnMenu();
  std::vector<int> opened;
  computed.OnShowBowlerInfo = [&opened](int tag, int team) {
    opened.push_back(tag);
    EXPECT_EQ(0, team);
    return 0;
  };
  for (const bool pick : {true, false}) {
    opened.clear();
    QTimer::singleShot(0, [pick] {
      auto* search = qobject_cast<TfrmAlphaList*>(QApplication::activeModalWidget());
      if (!search) return;
      QTest::keyClicks(test::Ctl<QLineEdit>(search, "txtName"), QStringLiteral("Young"));
      if (pick) QTest::mouseClick(test::Ctl<QPushButton>(search, "btnSelect"), Qt::LeftButton);
      if (search->isVisible()) search->reject();
    });
    EXPECT_EQ(0, RunMenuButton(kPageLeague, 5));
    ExpectNoMessages();
    if (pick) {
      const TNameIndexEntry* e = NameIndexEntry(ids[3][0]);
      ASSERT_NE(nullptr, e);
      const int tag = LocateBowlerSearchName(e->LastName + ", " + e->FirstName, false);
      EXPECT_GT(tag, 100000);
      EXPECT_EQ(std::vector<int>{tag}, opened);
    } else {
      EXPECT_TRUE(opened.empty());
    }
  }
  ReleaseBowlerSearchWindow();
}

TEST_F(ResultsScreenTest, ThePrintScreenButtonAndShiftF7AskWhereTheScreenGoes) {
  TfrmResults& form = ResultsScreen();
  form.show();
  struct Case {
    const char* name;
    std::function<void()> press;
  } cases[] = {
      {"the button",
       [&] { QTest::mouseClick(test::Ctl<QPushButton>(&form, "btnPrintScreen"), Qt::LeftButton); }},
      {"Shift+F7", [&] { QTest::keyClick(&form, Qt::Key_F7, Qt::ShiftModifier); }},
  };
  for (const Case& c : cases) {
    QString title;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      title = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    });
    c.press();
    EXPECT_EQ(title, QStringLiteral("Print  Screen")) << c.name;
  }
  form.hide();
}

}  // namespace
}  // namespace nrx
