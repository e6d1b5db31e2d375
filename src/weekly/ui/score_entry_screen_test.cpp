#include "weekly/ui/score_entry_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "compute/league_work.h"
#include "foundation/dates.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "support/score_entry_test_league.h"
#include "support/screen_helpers.h"
#include "weekly/score_entry.h"

namespace nrx {
namespace {

using test::Ctl;

// Waits until `get` gives `want` (the grid refills after the editor closes), then
// compares, so that a wrong value fails the case with both values shown.
template <class F>
void ExpectSoon(const QString& want, F get) {
  static_cast<void>(QTest::qWaitFor([&] { return get() == want; }, 2000));
  EXPECT_EQ(want.toStdString(), get().toStdString());
}

// Keys go where the user's keys go: to the widget with the focus, with the event loop
// running between them as it does between real key presses.
void Key(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key);
  QApplication::processEvents();
}
void Keys(const QString& text) {
  for (const QChar c : text) {
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QApplication::processEvents();
  }
}

class ScoreEntryScreenTest : public test::ScoreLeagueTest {
 protected:
  // Shown and active, so that the keys typed go to its focus widget.
  static bool ShowActive(QWidget* form) {
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
  }
  // The grid row whose bowler (or team) cell starts with `name`; -1 when none.
  static int RowOf(QTableWidget* t, const QString& name) {
    for (int r = 0; r < t->rowCount(); ++r)
      if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name)) return r;
    return -1;
  }
  // The row `below` lines under the row of `name`.
  static QString Text(QTableWidget* t, const QString& name, int column, int below = 0) {
    const int r = RowOf(t, name);
    if (r < 0 || !t->item(r + below, column)) return QStringLiteral("<none>");
    return t->item(r + below, column)->text();
  }
  static bool Type(QTableWidget* t, int row, int column, const QString& text) {
    return test::TypeIntoCell(t, row, column, text);
  }
  static bool TypeGame(QTableWidget* t, const QString& name, int game, const QString& text) {
    return Type(t, RowOf(t, name), 2 + game, text);
  }
  // Types the week's games of the pair shown.
  static bool TypeWeek(QTableWidget* t, int pair) {
    for (int side = 1; side <= 2; ++side) {
      const int team = ScorePairTeam(pair, side);
      for (int j = 1; j <= 2; ++j)
        for (int g = 1; g <= 3; ++g) {
          const QString name = QStringLiteral("B%1%2").arg(team).arg(j);
          const QString score = QString::number(test::kWeekScores[team - 1][j - 1][g - 1]);
          if (!TypeGame(t, name, g, score)) return false;
          if (!QTest::qWaitFor([&] { return Text(t, name, 2 + g) == score; })) return false;
        }
    }
    return true;
  }
};

TEST_F(ScoreEntryScreenTest, TotalsFollowTheTyping) {
  TfrmEnter form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_NE(nullptr, tbl);
  EXPECT_EQ("Pair 1: Team 1 vs Team 2",
            Ctl<QComboBox>(&form, "cmbPair")->currentText().toStdString());
  ASSERT_TRUE(TypeGame(tbl, "B11", 1, "150"));
  ASSERT_TRUE(TypeGame(tbl, "B12", 1, "a"));
  // Scratch, handicap, total and points rows follow the two bowlers of team 1.
  ExpectSoon(QStringLiteral("A110"), [&] { return Text(tbl, "B12", 3); });
  // The absentee score is the computation's; the rows below add it in.
  EXPECT_EQ("150", Text(tbl, "B11", 3).toStdString());
  EXPECT_EQ("110", Text(tbl, "B12", 6).toStdString());
  EXPECT_EQ("260", Text(tbl, "Scratch", 3).toStdString());
  EXPECT_EQ("260", Text(tbl, "Scratch", 6).toStdString());
  auto* lineup = Ctl<QLabel>(&form, "lblLineup");
  EXPECT_EQ("", lineup->text().toStdString());
  ASSERT_TRUE(TypeGame(tbl, "B21", 1, "200"));
  ExpectSoon(QStringLiteral("Team 2, Game 1: 1 of 2 scores"), [&] { return lineup->text(); });
  ExpectNoMessages();
  form.reject();
}

// "Bowler Info" opens the address book at the bowler of the line picked; the pair's
// scores are on file while it is open, and the grid shows them again after.
TEST_F(ScoreEntryScreenTest, BowlerInfoOpensTheAddressBookAtTheLinesBowler) {
  ASSERT_GE(BuildAlphaList(), 0);
  TfrmEnter form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_TRUE(TypeGame(tbl, "B11", 1, "150"));
  std::vector<int> opened;
  std::int16_t id = 0;
  computed.OnShowBowlerInfo = [&](int tag, int) {
    opened.push_back(tag);
    TBowlerRec stored;
    EXPECT_EQ(0, read_any_bowler(id, stored));
    EXPECT_EQ(150, stored.Get(bowler::GameScore[1])) << "stored before the book opens";
    return 0;
  };
  const int row = RowOf(tbl, QStringLiteral("B11"));
  ASSERT_GE(row, 0);
  tbl->setCurrentCell(row, 0);
  id = SlotBowler(1, 1).Get(bowler::ID);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnBowlerInfo"), Qt::LeftButton);
  ASSERT_EQ(1u, opened.size());
  const TNameIndexEntry* e = NameIndexEntry(id);
  ASSERT_NE(nullptr, e);
  EXPECT_EQ(LocateBowlerSearchName(e->LastName + ", " + e->FirstName, false), opened[0]);
  EXPECT_GT(opened[0], 100000);
  EXPECT_EQ("150", Text(tbl, "B11", 3).toStdString());
  ExpectNoMessages();
  form.reject();
}

TEST_F(ScoreEntryScreenTest, AwardsOpenTheAssignmentOnTheLinesTeam) {
  TfrmEnter form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_TRUE(TypeGame(tbl, "B21", 1, "190"));
  const int row = RowOf(tbl, QStringLiteral("B21"));
  ASSERT_GE(row, 0);
  tbl->setCurrentCell(row, 0);
  std::string title;
  int team = -1;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    title = FromQString(w->windowTitle());
    if (auto* teams = w->findChild<QListWidget*>("lstTeamName")) team = teams->currentRow() + 1;
    static_cast<QDialog*>(w)->reject();
  });
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnAwards"), Qt::LeftButton);
  EXPECT_EQ("Award Assignment", title);
  EXPECT_EQ(2, team);
  EXPECT_EQ("190", Text(tbl, "B21", 3).toStdString()) << "the pair is shown again";
  messages.Take();  // the assignment screen's notes about definition files not installed here
}

// "Weekly Fees" opens the fees of the line picked's team, with the scores typed stored
// first and the pair shown again after.
TEST_F(ScoreEntryScreenTest, WeeklyFeesOpenOnTheLinesTeamWithTheScoresStored) {
  TfrmEnter form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_TRUE(TypeGame(tbl, "B21", 1, "190"));
  const std::int16_t id = SlotBowler(2, 1).Get(bowler::ID);
  std::vector<int> opened;
  computed.OnShowWeeklyFees = [&](int team) {
    opened.push_back(team);
    TBowlerRec stored;
    EXPECT_EQ(0, read_any_bowler(id, stored));
    EXPECT_EQ(190, stored.Get(bowler::GameScore[1])) << "stored before the fees open";
  };
  const int row = RowOf(tbl, QStringLiteral("B21"));
  ASSERT_GE(row, 0);
  tbl->setCurrentCell(row, 0);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnFees"), Qt::LeftButton);
  EXPECT_EQ(std::vector<int>{2}, opened);
  EXPECT_EQ("190", Text(tbl, "B21", 3).toStdString()) << "the pair is shown again";
}

// The report button stores the pair, so the reprint reads the scores just typed, and
// shows the pair again after.
TEST_F(ScoreEntryScreenTest, ReportButtonOpensTheReprintWithTheScoresStored) {
  TfrmEnter form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_TRUE(TypeGame(tbl, "B11", 1, "150"));
  const std::int16_t id = SlotBowler(1, 1).Get(bowler::ID);
  bool opened = false;
  std::int16_t stored = 0;
  QTimer::singleShot(0, [&] {
    auto* reprint = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    opened = reprint && reprint->objectName() == QStringLiteral("TfrmReprintScores");
    TBowlerRec b;
    if (read_any_bowler(id, b) == 0) stored = b.Get(bowler::GameScore[1]);
    if (reprint) reprint->reject();
  });
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnReport"), Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_EQ(150, stored);
  EXPECT_EQ("150", Text(tbl, "B11", 3).toStdString());
  form.reject();
}

// Bad input gets its message, the grid shows what is stored, and no file changes.
TEST_F(ScoreEntryScreenTest, BadInputIsRefused) {
  TfrmEnter form(0);
  form.show();
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_NE(nullptr, tbl);
  ASSERT_TRUE(TypeGame(tbl, "B11", 2, "160"));
  ASSERT_TRUE(TypeGame(tbl, "B12", 2, "140"));
  ExpectSoon(QStringLiteral("140"), [&] { return Text(tbl, "B12", 4); });
  // A bowler of team 3 on loan to team 1: the empty line under team 1's bowlers.
  messages.Answer(kResultRetry);
  ASSERT_TRUE(Type(tbl, RowOf(tbl, "B12") + 1, 0, QString::number(ids[2][0])));
  ASSERT_TRUE(QTest::qWaitFor([&] { return RowOf(tbl, "B31") > 0; }));
  ExpectMessages(
      {"Do you with to permenantly MOVE the bowler from team 3 to 1 or LOAN this "
       "bowler to team 1 for this week?"});
  EXPECT_EQ("B31 Bowler (L)", Text(tbl, "B31", 0).toStdString());
  const auto teams = Bytes(TeamsFile());
  const auto bowlers = Bytes(BowlersFile());

  const struct {
    const char* name;
    int game;
    const char* text;
    const char* message;
  } cases[] = {
      {"B11", 1, "301", "A game can not be higher than 300."},
      {"B11", 1, "1o0",
       "\"1o0\" is not a score. Type the pins, with one of the codes S X K I A D V Y P before "
       "or after them when the game was not an ordinary one."},
      {"B31", 2, "150",
       "Team 1 already has 2 bowlers in game 2, and a line-up holds 2. Use the code X for a "
       "game that does not count for the team."},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(TypeGame(tbl, c.name, c.game, c.text)) << c.text;
    ExpectSoon(QString(), [&] { return Text(tbl, c.name, 2 + c.game); });
    ExpectMessages({c.message});
    EXPECT_EQ("300", Text(tbl, "Scratch", 4).toStdString()) << c.text;
  }
  // The same bowler twice in the pair's line-ups.
  ASSERT_TRUE(Type(tbl, RowOf(tbl, "B22") + 1, 0, QString::number(ids[0][1])));
  ExpectMessages({"B12 Bowler is already in the line-up of this pair."});
  ExpectSoon(QString(), [&] { return Text(tbl, "B22", 0, 1); });
  EXPECT_EQ(teams, Bytes(TeamsFile()));
  EXPECT_EQ(bowlers, Bytes(BowlersFile()));

  if (const char* dir = std::getenv("NRX_SCREENSHOT_DIR"))
    form.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/score_entry.png"));
  form.reject();
}

// A night typed by keyboard alone: Tab and Enter walk each bowler's games and on to the
// next bowler's first game, every typed score lands, retyping replaces, and each
// bowler's games are in the league files before the pair is left.
TEST_F(ScoreEntryScreenTest, TheKeyboardWalksTheLinesAndEveryScoreLands) {
  const std::int32_t night = DateToDayNumber(2024, 9, 5);
  const int week = OpenLeague().Rules.Get(rules::CurrentWeek);
  OpenLeague().Weeks[static_cast<std::size_t>(week)].Set(week::WeekDate, night);
  TfrmEnter form(0);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  ASSERT_NE(nullptr, tbl);
  EXPECT_EQ("Week " + std::to_string(week) + " of " +
                std::to_string(OpenLeague().Rules.Get(rules::NumWeeks)) + ", " +
                FormatShortDate(night),
            FromQString(Ctl<QLabel>(&form, "lblWeek")->text()));

  tbl->setFocus();
  tbl->setCurrentCell(RowOf(tbl, "B11"), 3);
  for (const char* game : {"190", "160", "170"}) {
    Keys(ToQString(game));
    Key(Qt::Key_Tab);
  }
  EXPECT_EQ(RowOf(tbl, "B12"), tbl->currentRow()) << "Tab after the last game";
  EXPECT_EQ(3, tbl->currentColumn());
  for (const char* game : {"140", "150", "130"}) {
    Keys(ToQString(game));
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(RowOf(tbl, "B21"), tbl->currentRow()) << "Enter after the last game";
  EXPECT_EQ(3, tbl->currentColumn());
  ExpectSoon(QStringLiteral("130"), [&] { return Text(tbl, "B12", 5); });
  const std::vector<std::pair<const char*, std::vector<int>>> lines = {{"B11", {190, 160, 170}},
                                                                       {"B12", {140, 150, 130}}};
  for (std::size_t j = 0; j < lines.size(); ++j) {
    // On file while the pair is still open: a program killed now keeps them.
    TBowlerRec stored;
    ASSERT_EQ(0, read_any_bowler(ids[0][j], stored));
    for (std::size_t g = 1; g <= 3; ++g) {
      EXPECT_EQ(QString::number(lines[j].second[g - 1]), Text(tbl, lines[j].first, 2 + int(g)));
      EXPECT_EQ(lines[j].second[g - 1], stored.Get(bowler::GameScore[g])) << lines[j].first;
    }
  }

  // Retyping a score, the editor opened by a double click or by a click on the cell
  // already selected: what is typed replaces the score.
  const QRect cell = tbl->visualItemRect(tbl->item(RowOf(tbl, "B11"), 3));
  QTest::mouseDClick(tbl->viewport(), Qt::LeftButton, {}, cell.center());
  Keys(QStringLiteral("200"));
  Key(Qt::Key_Return);
  ExpectSoon(QStringLiteral("200"), [&] { return Text(tbl, "B11", 3); });
  QTest::mouseClick(tbl->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(tbl->viewport(), Qt::LeftButton, {}, cell.center());
  NRX_WAIT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
  Keys(QStringLiteral("210"));
  Key(Qt::Key_Return);
  ExpectSoon(QStringLiteral("210"), [&] { return Text(tbl, "B11", 3); });

  // A score typed where none can go is answered, not dropped without a word.
  const QString seriesBefore = Text(tbl, "B11", 6);
  tbl->setCurrentCell(RowOf(tbl, "B11"), 6);
  Keys(QStringLiteral("5"));
  EXPECT_EQ(seriesBefore, Text(tbl, "B11", 6));
  EXPECT_EQ("Scores go into the game cells of a bowler's line; nothing was entered here.",
            FromQString(Ctl<QLabel>(&form, "pnlStatus")->text()));
  ExpectNoMessages();
  form.reject();
}

// A refused score, left with Tab or Enter, keeps the cursor on its cell with the text
// selected: the next score typed goes to the same bowler's same game.
TEST_F(ScoreEntryScreenTest, ARefusedScoreKeepsTheCursorOnItsCell) {
  TfrmEnter form(0);
  ASSERT_TRUE(ShowActive(&form));
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  const struct {
    Qt::Key leave;
    int game;
  } cases[] = {{Qt::Key_Tab, 1}, {Qt::Key_Return, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    tbl->setFocus();
    tbl->setCurrentCell(RowOf(tbl, "B11"), 2 + c.game);
    Keys(QStringLiteral("301"));
    Key(c.leave);
    ExpectMessages({"A game can not be higher than 300."});
    NRX_WAIT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    EXPECT_EQ(RowOf(tbl, "B11"), tbl->currentRow());
    EXPECT_EQ(2 + c.game, tbl->currentColumn());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(nullptr, editor);
    NRX_WAIT_TRUE(editor->selectedText() == editor->text());
    Keys(QStringLiteral("190"));
    Key(Qt::Key_Return);
    ExpectSoon(QStringLiteral("190"), [&] { return Text(tbl, "B11", 2 + c.game); });
    EXPECT_EQ(QString(), Text(tbl, "B12", 2 + c.game)) << "the next bowler's game";
  }
  form.reject();
}

// A pair picked opens on its first bowler's first game, the grid at its top.
TEST_F(ScoreEntryScreenTest, APairStartsAtItsFirstBowlersFirstGame) {
  TfrmEnter form(0);
  form.resize(form.width(), 220);  // a grid that scrolls
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  auto* pair = Ctl<QComboBox>(&form, "cmbPair");
  EXPECT_EQ(RowOf(tbl, "B11"), tbl->currentRow()) << "as it opens";
  EXPECT_EQ(3, tbl->currentColumn());
  const struct {
    int pair;
    const char* first;
  } cases[] = {{2, "B31"}, {1, "B11"}};
  for (const auto& c : cases) {
    tbl->setCurrentCell(tbl->rowCount() - 1, 5);
    tbl->scrollToBottom();
    pair->setCurrentIndex(c.pair - 1);
    EXPECT_EQ(RowOf(tbl, c.first), tbl->currentRow()) << c.first;
    EXPECT_EQ(3, tbl->currentColumn()) << c.first;
    EXPECT_EQ(0, tbl->verticalScrollBar()->value()) << c.first;
  }
  form.reject();
}

// A click on the cell being edited selects its text: what is typed next replaces it.
TEST_F(ScoreEntryScreenTest, AClickOnTheCellBeingEditedSelectsItsText) {
  TfrmEnter form(0);
  ASSERT_TRUE(ShowActive(&form));
  auto* tbl = Ctl<QTableWidget>(&form, "tblEnter");
  tbl->setFocus();
  tbl->setCurrentCell(RowOf(tbl, "B11"), 3);
  Keys(QStringLiteral("170"));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(nullptr, editor);
  EXPECT_EQ(QStringLiteral("170"), editor->text());
  QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
  QApplication::processEvents();
  Keys(QStringLiteral("171"));
  Key(Qt::Key_Return);
  ExpectSoon(QStringLiteral("171"), [&] { return Text(tbl, "B11", 3); });
  form.reject();
}

// A bowler with a book average under rules that use none: the status pane says so once
// the pair is shown, naming the rule the book method keeps the book average by.
TEST_F(ScoreEntryScreenTest, BookAveragesTheRulesLeaveUnusedAreToldOnce) {
  const struct {
    std::int16_t bookGames;
    std::uint8_t bookMethod;
    std::int16_t average;
    const char* said;
  } cases[] = {
      {0, 0, 180,
       "Book averages are not used: the league rules' \"Book average for games\" is 0. To "
       "start bowlers at their book average, set it in the league rules (Averages)."},
      {0, 1, 180,
       "Book averages are not used: the league rules' \"Book average for weeks\" is 0. To "
       "start bowlers at their book average, set it in the league rules (Averages)."},
      {9, 0, 180, "Watch here for HELP"},
      {0, 0, 0, "Watch here for HELP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::BookGames, c.bookGames);
    r.Set(rules::BookMethod, c.bookMethod);
    for (const auto& team : ids)
      for (const std::int16_t id : team) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(id, b));
        b.Set(bowler::BookAverage, id == ids[0][1] ? c.average : std::int16_t{0});
        ASSERT_EQ(0, WriteAnyBowler(id, b));
      }
    TfrmEnter form(0);
    form.show();
    auto* status = Ctl<QLabel>(&form, "pnlStatus");
    EXPECT_EQ(c.said, FromQString(status->text()));
    // Once: a hint shown and gone, or another pair, leaves the note said.
    status->setText(QStringLiteral("Watch here for HELP"));
    Ctl<QComboBox>(&form, "cmbPair")->setCurrentIndex(1);
    Ctl<QComboBox>(&form, "cmbPair")->setCurrentIndex(0);
    EXPECT_EQ("Watch here for HELP", FromQString(status->text()));
    form.reject();
  }
}

TEST_F(ScoreEntryScreenTest, AModeOfATeamOpensItsPair) {
  TfrmEnter form(1000 + 4);
  form.show();
  EXPECT_EQ(1, Ctl<QComboBox>(&form, "cmbPair")->currentIndex());
  EXPECT_EQ(2, ScoreEntryState().LanePair);
  EXPECT_GT(RowOf(Ctl<QTableWidget>(&form, "tblEnter"), "B41"), 0);
  form.reject();
}

// The week of the league cycle typed pair by pair through the Show routine: after the
// screen closes the league holds the standings, averages and handicaps of that week.
TEST_F(ScoreEntryScreenTest, AWeekTypedInGivesTheStandings) {
  bool typed1 = false, typed2 = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmEnter*>(QApplication::activeModalWidget());
    if (!form) return;
    auto* tbl = form->findChild<QTableWidget*>(QStringLiteral("tblEnter"));
    auto* pairs = form->findChild<QComboBox*>(QStringLiteral("cmbPair"));
    typed1 = tbl && TypeWeek(tbl, 1);
    if (pairs) pairs->setCurrentIndex(1);
    typed2 = tbl && TypeWeek(tbl, 2);
    auto* done = form->findChild<QPushButton*>(QStringLiteral("btnDone"));
    if (done)
      QTest::mouseClick(done, Qt::LeftButton);
    else
      form->reject();
  });
  EXPECT_EQ(QDialog::Accepted, ShowScoreEntry(0, 0));
  EXPECT_TRUE(typed1);
  EXPECT_TRUE(typed2);
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));
  ExpectWeekOutcome();
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
