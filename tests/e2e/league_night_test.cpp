// A league night as the secretary walks it, through the real screens: a new league of
// four teams, its rules, its lanes, its rosters, a week of scores, the standings, the
// change to week 2 with its archive, then closing and reopening the league.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bowlers/ui/rosters_screen.h"
#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "foundation/program_globals.h"
#include "foundation/style_file.h"
#include "foundation/text_case.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "league/ui/league_commands.h"
#include "league/ui/open_screen.h"
#include "print/engine/print_engine.h"
#include "print/ui/preview_screen.h"
#include "print/ui/qt_report_printer.h"
#include "print/ui/report_ports.h"
#include "print/ui/report_screens.h"
#include "reports/standing/report_heading.h"
#include "reports/style_fields.h"
#include "reports/ui/report_commands.h"
#include "reports/ui/standing_sheet_commands.h"
#include "screens/menu_commands.h"
#include "settings/program_settings.h"
#include "setup/ui/lane_assignments_screen.h"
#include "setup/ui/league_rules_screen.h"
#include "setup/ui/setup_commands.h"
#include "support/computed_league_events.h"
#include "support/four_team_league.h"
#include "support/league_test_support.h"
#include "support/screen_helpers.h"
#include "support/standing_sheet_fixture.h"
#include "weekly/score_entry.h"
#include "weekly/ui/change_week_screen.h"
#include "weekly/ui/score_entry_screen.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;

// Drives the modal screens in the order they come up: each step waits for its form
// (by class) to be the active modal widget, then works it and ends it.
class ModalScript {
 public:
  struct TStep {
    const char* form;
    std::function<void(QDialog*)> drive;
  };
  explicit ModalScript(std::vector<TStep> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }
  std::size_t StepsRun() const { return next_; }

 private:
  void Poll() {
    if (busy_ || next_ >= steps_.size()) return;
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || std::strcmp(d->metaObject()->className(), steps_[next_].form) != 0) return;
    busy_ = true;
    steps_[next_++].drive(d);
    busy_ = false;
  }
  std::vector<TStep> steps_;
  std::size_t next_ = 0;
  bool busy_ = false;
  QTimer timer_;
};

void TypeInto(QWidget* w, const QString& text) {
  w->setFocus();
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w, text);
}

void Click(QWidget* form, const char* button) {
  auto* b = Ctl<QPushButton>(form, button);
  if (!b) return;
  EXPECT_TRUE(b->isEnabled()) << button;
  QTest::mouseClick(b, Qt::LeftButton);
}

void ClickRow(QAbstractItemView* view, const QModelIndex& index) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// The score grid row whose first cell starts with `name`; -1 when none.
int RowOf(QTableWidget* t, const QString& name) {
  for (int r = 0; r < t->rowCount(); ++r)
    if (t->item(r, 0) && t->item(r, 0)->text().startsWith(name)) return r;
  return -1;
}

// Types a game into the grid as the user does, until the grid shows it.
bool TypeGame(QTableWidget* t, const QString& name, int game, const QString& text) {
  const int row = RowOf(t, name), column = 2 + game;
  if (!test::TypeIntoCell(t, row, column, text)) return false;
  return QTest::qWaitFor(
      [&] { return t->item(row, column) && t->item(RowOf(t, name), column)->text() == text; });
}

// The week, worked out by hand. A point a game and a point for the series, won
// without handicap; week 1 of the built schedule pairs team 1 with 4 and team 2 with 3.
//   team 1: 190 160 170 / 140 140 140 -> 330 300 310, series 940
//   team 4: 165 125 150 / 150 150 140 -> 315 275 290, series 880
//   team 2: 200 100 150 / 130 150 170 -> 330 250 320, series 900
//   team 3: 120 180 150 / 140 140 140 -> 260 320 290, series 870
// 1-4: team 1 takes every game and the series, 4 to 0.
// 2-3: team 2 takes games 1 and 3 and the series, team 3 game 2: 3 to 1.
// Averages are pins / games, truncated: 520/3 = 173, 420/3 = 140, 450/3 = 150,
// 440/3 = 146. The next handicap is 90% of (200 - average), truncated: 24, 54, 45, 48.
constexpr int kScores[4][2][3] = {{{190, 160, 170}, {140, 140, 140}},
                                  {{200, 100, 150}, {130, 150, 170}},
                                  {{120, 180, 150}, {140, 140, 140}},
                                  {{165, 125, 150}, {150, 150, 140}}};
struct TOutcome {
  int team;
  std::int32_t won, lost;  // hundredths of a point
  int place;
  int averages[2], handicaps[2];
};
constexpr TOutcome kOutcome[] = {
    {1, 400, 0, 1, {173, 140}, {24, 54}},
    {2, 300, 100, 2, {150, 150}, {45, 45}},
    {3, 100, 300, 3, {150, 140}, {45, 54}},
    {4, 0, 400, 4, {146, 146}, {48, 48}},
};

QString BowlerName(int team, int j) {
  return QStringLiteral("B%1%2").arg(team).arg(j);
}

// The program folders of the four-team league's fixture; the league itself is made
// on screen.
class LeagueNightTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    TProgramGlobals& g = Program();
    g.FontGraphicsStem = g.SystemFolder / "nrx2k4";
    g.LeagueFolder = folder.Path() / "leagues";
    g.CurrentFolder = g.ProgramFolder;
    fs::create_directories(g.LeagueFolder);
    ProgramSettings() = TProgramSettings{};
    ClearMenuCommands();
    // The rules editor and lane screen as new-league steps, as the program has them.
    computed.OnShowNewLeagueRules = [](int mode) { return ShowLeagueRules(mode); };
    computed.OnShowNewLeagueLanes = [](int mode) { ShowLaneAssignments(mode); };
    InstallLeagueEvents(&computed);
    PutSetupCommandsOnMenu();
    PutLeagueCommandsOnMenu();
  }
  void TearDown() override {
    ClearOpenLeague();
    ClearMenuCommands();
    ProgramSettings() = TProgramSettings{};
    FourTeamLeagueTest::TearDown();
  }

  // The bowler IDs of each team's roster positions 1 and 2.
  void ReadIds() {
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamBowlers(1, t));
      for (int j = 1; j <= 2; ++j) {
        const TBowlerRec& b = SlotBowler(1, j);
        EXPECT_EQ(BowlerName(t, j).toStdString(), b.Get(bowler::FirstName)) << t << "/" << j;
        ids[t - 1][j - 1] = b.Get(bowler::ID);
      }
    }
  }

  // The standings of week 1: a week not bowled yet counts in them as nothing.
  void ExpectStandings(const char* when) {
    for (const TOutcome& w : kOutcome) {
      const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(w.team)];
      EXPECT_EQ(w.won, row.PeriodPointsWon) << when << " team " << w.team;
      EXPECT_EQ(w.lost, row.PeriodPointsLost) << when << " team " << w.team;
      EXPECT_EQ(w.place, row.PlaceByColumn10) << when << " team " << w.team;
      for (int j = 0; j < 2; ++j) {
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(ids[w.team - 1][j], b)) << when;
        EXPECT_EQ(w.averages[j], b.Get(bowler::CurrentAverage)) << when << " team " << w.team;
        EXPECT_EQ(w.handicaps[j], b.Get(bowler::CurrentHandicap)) << when << " team " << w.team;
      }
    }
  }

  fs::path Leagues() const { return Program().LeagueFolder; }

  test::TComputedLeagueEvents computed;
};

void NameTheLeague(QDialog* d) {
  auto* edit = Ctl<QLineEdit>(d, "edtFileName");
  edit->clear();
  QTest::keyClicks(edit, QStringLiteral("NIGHT"));
  Click(d, "btnOK");
  if (d->isVisible()) d->reject();
}

void SetTheRules(QDialog* d) {
  TypeInto(Ctl<QLineEdit>(d, "edLeagueName"), QStringLiteral("Thursday Night"));
  const struct {
    const char* spin;
    const char* value;
  } values[] = {
      {"spnNumWeeks", "10"},      {"spnNumTeams", "4"},       {"spnBowlersPerTeam", "2"},
      {"spnLegalLineup", "2"},    {"spnGamesPerWeek", "3"},   {"spnHdcpPercent1", "90"},
      {"spnHdcpBase1", "200"},    {"spnGamePoints1", "0"},    {"spnGamePoints2", "0"},
      {"spnGamePoints3", "0"},    {"spnGamePoints7", "0"},    {"spnScratchPoints1", "1"},
      {"spnScratchPoints2", "1"}, {"spnScratchPoints3", "1"}, {"spnScratchPoints7", "1"},
  };
  for (const auto& v : values)
    if (auto* spin = Ctl<QSpinBox>(d, v.spin)) TypeInto(spin, ToQString(v.value));
  if (auto* start = Ctl<QDateEdit>(d, "dtStartDate")) start->setDate(QDate(2024, 9, 5));
  if (auto* handicap = Ctl<QCheckBox>(d, "ckHandicapLeague"); handicap && handicap->isChecked())
    QTest::mouseClick(handicap, Qt::LeftButton);
  Click(d, "btnOK");
  if (d->isVisible()) d->reject();
}

void AcceptTheLanes(QDialog* d) {
  Click(d, "btnDone");
  if (d->isVisible()) d->accept();
}

// Each team: the two vacancies the new league gave it dropped, two new bowlers added.
void FillTheRosters(QDialog* d) {
  auto* teams = Ctl<QListWidget>(d, "lstTeams");
  auto* roster = Ctl<QTableWidget>(d, "tblRoster");
  auto* name = Ctl<QLineEdit>(d, "edBowler");
  if (teams && roster && name) {
    for (int t = 1; t <= 4; ++t) {
      ClickRow(teams, teams->model()->index(t - 1, 0));
      for (int k = 0; k < 2; ++k) {
        ClickRow(roster, roster->model()->index(0, 1));
        Click(d, "btnDrop");
      }
      for (int j = 1; j <= 2; ++j) {
        name->clear();
        QTest::keyClicks(name, BowlerName(t, j) + QStringLiteral(" Bowler"));
        Click(d, "btnNew");
      }
    }
  }
  Click(d, "btnDone");
  if (d->isVisible()) d->reject();
}

void EnterTheWeek(QDialog* d) {
  auto* tbl = Ctl<QTableWidget>(d, "tblEnter");
  auto* pairs = Ctl<QComboBox>(d, "cmbPair");
  if (tbl && pairs) {
    for (int pair = 1; pair <= 2; ++pair) {
      pairs->setCurrentIndex(pair - 1);
      for (int side = 1; side <= 2; ++side) {
        const int team = ScorePairTeam(pair, side);
        for (int j = 1; j <= 2; ++j)
          for (int g = 1; g <= 3; ++g)
            EXPECT_TRUE(TypeGame(tbl, BowlerName(team, j), g,
                                 QString::number(kScores[team - 1][j - 1][g - 1])))
                << "team " << team << " bowler " << j << " game " << g;
      }
    }
  }
  Click(d, "btnDone");
  if (d->isVisible()) d->reject();
}

void GoToWeek2(QDialog* d) {
  if (auto* week = Ctl<QSpinBox>(d, "spnWeek")) TypeInto(week, QStringLiteral("2"));
  Click(d, "btnChange");
  if (d->isVisible()) d->reject();
}

std::int16_t I16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | b[at + 1] << 8 |
                                   b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST_F(LeagueNightTest, AWeekFromANewLeagueToTheNextWeek) {
  // A new league: its name, its rules, its lanes.
  {
    ModalScript script({{"nrx::TfrmNewLeagueName", NameTheLeague},
                        {"nrx::TfrmLeagueRules", SetTheRules},
                        {"nrx::TfrmLaneAssignments", AcceptTheLanes}});
    std::string name;
    EXPECT_EQ(QDialog::Accepted, ShowOpenLeagueScreen(kOpenNewLeague, name));
    EXPECT_EQ(3u, script.StepsRun());
    EXPECT_EQ("NIGHT", name);
  }
  ASSERT_TRUE(fs::exists(Leagues() / "NIGHT.nxr"));
  const TLeagueRules& r = OpenLeague().Rules;
  ASSERT_EQ(4, r.Get(rules::NumTeams));
  EXPECT_EQ("Thursday Night", r.Get(rules::LeagueName));
  EXPECT_EQ(0, r.Get(rules::LeagueFlags1) & 1) << "a scratch league";
  ExpectNoMessages();
  // Its rosters hold two vacancies a team: the league list counts them.
  EXPECT_EQ(8, r.Get(rules::LeagueCounters[0])) << "vacancies";

  // The rosters, then the week's scores of both pairs.
  {
    ModalScript script({{"nrx::TfrmRosters2", FillTheRosters}});
    ShowTeamRosters(0, 0);
    ASSERT_EQ(1u, script.StepsRun());
  }
  ExpectNoMessages();
  EXPECT_EQ(0, r.Get(rules::LeagueCounters[0])) << "vacancies";
  ReadIds();
  // Week 1 of the built schedule, as the hand-worked outcome has it.
  EXPECT_EQ((std::vector<int>{1, 4, 2, 3}),
            (std::vector<int>{ScorePairTeam(1, 1), ScorePairTeam(1, 2), ScorePairTeam(2, 1),
                              ScorePairTeam(2, 2)}));
  {
    ModalScript script({{"nrx::TfrmEnter", EnterTheWeek}});
    EXPECT_EQ(QDialog::Accepted, ShowScoreEntry(0, 0));
    ASSERT_EQ(1u, script.StepsRun());
  }
  ExpectNoMessages();
  ExpectStandings("entered");

  // The week's standing sheet from the Weekly Duties page: saved as the week's page file
  // and printed from its preview into a PDF file.
  {
    TReportPorts ports;
    TReportScreens screens;
    screens.Printer().Printer().setPageSize(QPageSize(QPageSize::Letter));
    TLeagueReportHeading heading(PrintEngine());
    PrintEngine().SetReportHeading(&heading);
    InstallLeagueStyleFields();
    // No factory style file is installed here: the standings style is made in memory.
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    test::DefineStandingsStyle(41);
    PutStandingSheetCommandsOnMenu();
    const fs::path pdf = folder.Path() / "standing_sheet.pdf";
    ModalScript script({{"nrx::TfrmPreview", [&](QDialog* d) {
                           static_cast<TfrmPreview*>(d)->PrintReportToPdf(pdf.string());
                           QTest::mouseClick(Ctl<QPushButton>(d, "btnDone"), Qt::LeftButton);
                         }}});
    RunMenuButton(kPageLeague, 7);
    ASSERT_EQ(1u, script.StepsRun());
    PrintEngine().SetReportHeading(nullptr);
    SetStyleFieldSource(nullptr);
    std::ifstream saved(Leagues() / "NIGHT__ss011.sss", std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(saved)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, page.find("Thursday Night")) << "the heading";
    EXPECT_NE(std::string::npos, page.find("Team Standings"));
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string start(4, '\0');
    in.read(start.data(), 4);
    EXPECT_EQ("%PDF", start);
  }
  ExpectNoMessages();

  // The past standing sheets list that week and show it again from its page file.
  {
    TReportPorts ports;
    TReportScreens screens;
    PutReportCommandsOnMenu();
    std::string entry;
    bool previewed = false;
    bool standings = false;
    ModalScript script({{"nrx::TfrmStandings_Past", [&](QDialog* d) {
                           auto* list = Ctl<QListWidget>(d, "lstStandings");
                           if (list->count() == 1) entry = FromQString(list->item(0)->text());
                           QTimer::singleShot(0, [&, d] {
                             QWidget* modal = nullptr;
                             if (QTest::qWaitFor([&] {
                                   modal = QApplication::activeModalWidget();
                                   return modal != nullptr && modal != d;
                                 })) {
                               previewed = dynamic_cast<TfrmPreview*>(modal) != nullptr;
                               for (const std::string& line : PrintEngine().Recording.Items)
                                 if (line.find("Team Standings") != std::string::npos)
                                   standings = true;
                               QTest::keyClick(modal, Qt::Key_Escape);
                             }
                           });
                           QTest::mouseClick(Ctl<QPushButton>(d, "btnViewStandings"),
                                             Qt::LeftButton);
                           d->reject();
                         }}});
    RunMenuButton(kPageLeague, 8);
    ASSERT_EQ(1u, script.StepsRun());
    EXPECT_NE(std::string::npos, LowerCaseText(entry).find("night__ss011.sss")) << entry;
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(standings) << "the saved sheet is shown again";
    EXPECT_EQ(1, r.Get(rules::CurrentWeek)) << "the league stays in its week";
  }
  ExpectNoMessages();

  // Week 2: the week left is archived.
  {
    ModalScript script({{"nrx::TfrmChangeWeek", GoToWeek2}});
    EXPECT_EQ(1, ShowChangeWeek(0));
    ASSERT_EQ(1u, script.StepsRun());
  }
  ExpectMessages({"The league is now in week 2."});
  EXPECT_EQ(2, r.Get(rules::CurrentWeek));
  ExpectStandings("week 2");
  const std::vector<std::uint8_t> x1 = Bytes(Leagues() / "NIGHT.x1");
  ASSERT_GE(x1.size(), 256u * 13);  // a header, 8 bowlers and 4 teams at least
  ASSERT_EQ(0u, x1.size() % 256);
  // The header: kind 1 at 0, week at 23, the week's date at 19 and week 1's at 232
  // (both week 1's date of the schedule), the league's creation time at 24 (the fixed
  // clock of the test).
  EXPECT_EQ(1, x1[0]);
  EXPECT_EQ(1, x1[23]);
  EXPECT_EQ(OpenLeague().Weeks[1].Get(week::WeekDate), I32(x1, 19));
  EXPECT_EQ(I32(x1, 19), I32(x1, 232));
  double created = 0;
  std::memcpy(&created, &x1[24], sizeof created);
  EXPECT_EQ(kNow, created);
  // Bowlers (kind 2: ID at 1, games at 3, 5, 7) and teams (kind 3: team at 1, roster
  // IDs at 64, the name as length and text at 140).
  int bowlersFound = 0, teamsFound = 0;
  for (std::size_t at = 256; at + 256 <= x1.size(); at += 256) {
    if (x1[at] == 2) {
      for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 2; ++j) {
          if (I16(x1, at + 1) != ids[t - 1][j - 1]) continue;
          ++bowlersFound;
          for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(kScores[t - 1][j - 1][g - 1],
                      I16(x1, at + 3 + 2 * static_cast<std::size_t>(g - 1)) & 0x0FFF)
                << "bowler " << ids[t - 1][j - 1] << " game " << g;
        }
    } else if (x1[at] == 3 && x1[at + 1] >= 1 && x1[at + 1] <= 4) {
      const int t = x1[at + 1];
      ++teamsFound;
      EXPECT_EQ(ids[t - 1][0], I16(x1, at + 64)) << "team " << t;
      EXPECT_EQ(ids[t - 1][1], I16(x1, at + 66)) << "team " << t;
      const std::string name(reinterpret_cast<const char*>(&x1[at + 141]), x1[at + 140]);
      EXPECT_EQ("Team " + std::to_string(t), name);
    }
  }
  EXPECT_EQ(8, bowlersFound);
  EXPECT_EQ(4, teamsFound);

  // Closed from the league page, opened again from the open screen.
  ASSERT_EQ(0, RunMenuButton(kPageLeague, 13));
  EXPECT_TRUE(NoLeagueOpen());
  LeagueTables() = TLeagueTables{};
  {
    TfrmOpenfile open(kOpenLeague);
    open.show();
    auto* list = Ctl<QTreeWidget>(&open, "lisFileList");
    ASSERT_EQ(1, list->topLevelItemCount());
    EXPECT_EQ(QStringLiteral("Thursday Night"), list->topLevelItem(0)->text(1));
    // Every vacancy was dropped for a bowler of its own.
    EXPECT_EQ(QString(), list->topLevelItem(0)->text(9)) << "Vacancies?";
    ClickRow(list, list->model()->index(0, 0));
    Click(&open, "btnOpen");
    EXPECT_EQ(QDialog::Accepted, open.result());
  }
  EXPECT_EQ("NIGHT", OpenLeague().Files.LeagueName);
  EXPECT_EQ(2, r.Get(rules::CurrentWeek));
  // Week 2 is not bowled yet: no team has lost its 4 points so far.
  ExpectStandings("reopened");
  ExpectNoMessages();
}

// A new league given up in its rules editor: nothing of it stays, in the folder or in
// the league list.
TEST_F(LeagueNightTest, ANewLeagueCancelledInItsRulesLeavesNothingBehind) {
  {
    const std::vector<std::uint8_t> other = {1, 2, 3};
    std::ofstream(Leagues() / "NIGHTLY.nxr", std::ios::binary)
        .write(reinterpret_cast<const char*>(other.data()), 3);
  }
  const auto before = Bytes(Leagues() / "NIGHTLY.nxr");
  {
    ModalScript script({{"nrx::TfrmNewLeagueName", NameTheLeague},
                        {"nrx::TfrmLeagueRules", [](QDialog* d) { Click(d, "btnCancel"); }}});
    std::string name;
    EXPECT_EQ(QDialog::Rejected, ShowOpenLeagueScreen(kOpenNewLeague, name));
    EXPECT_EQ(2u, script.StepsRun());
    EXPECT_EQ("", name);
  }
  EXPECT_TRUE(NoLeagueOpen());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(Leagues())) left.push_back(e.path().filename());
  EXPECT_EQ(std::vector<std::string>{"NIGHTLY.nxr"}, left) << "another league's file stays";
  EXPECT_EQ(before, Bytes(Leagues() / "NIGHTLY.nxr"));
  fs::remove(Leagues() / "NIGHTLY.nxr");
  TfrmOpenfile open(kOpenLeague);
  open.show();
  EXPECT_EQ(0, Ctl<QTreeWidget>(&open, "lisFileList")->topLevelItemCount());
  open.reject();
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
