#include "league/ui/open_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/ui/new_league_name_screen.h"
#include "screens/menu_commands.h"
#include "settings/program_settings.h"
#include "support/league_header_fixture.h"
#include "support/league_test_support.h"
#include "support/open_screen_fixture.h"
#include "support/screen_helpers.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;
using test::OpenScreenTest;

// The fixture's "MONDAY" is its rules alone; the open wants its teams file too (blank
// records: no rosters yet), as a made league has.
int OpenMonday() {
  test::PutBytes(Program().LeagueFolder / "MONDAY.nxt",
                 std::vector<std::uint8_t>(std::size_t{29} * 3072));
  return Open_League({}, "MONDAY", false, false);
}

TEST_F(OpenScreenTest, ListsTheLeaguesOfTheDefaultFolder) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  EXPECT_EQ(QStringLiteral("Open a League File"), form.windowTitle());
  EXPECT_EQ(Leagues(), Program().CurrentFolder);
  // Sorted by day as the settings start; the old league has no bowling time.
  EXPECT_EQ((std::vector<QString>{"OLDIES", "MONDAY", "TUES"}), Column(form, 0));
  EXPECT_EQ((std::vector<QString>{"*** Old Timers", "Monday Mixers", "Tuesday Trios"}),
            Column(form, 1));
  EXPECT_EQ((std::vector<QString>{"0-0", "1-8", "9-16"}), Column(form, 4));
  EXPECT_EQ((std::vector<QString>{" Mon ", " Mon ", " Tue "}), Column(form, 2));
  EXPECT_EQ(QStringLiteral("Old File Type"), Column(form, 9)[0]);
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnOpen")->isVisible());
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnNew")->isVisible());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnBackup")->isVisible());
  EXPECT_TRUE(NoLeagueOpen());
}

TEST_F(OpenScreenTest, AHeaderClickSortsAndASecondClickReverses) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  struct Step {
    int section;
    bool descending;
    std::vector<QString> files;
  } steps[] = {
      {1, false, {"OLDIES", "MONDAY", "TUES"}},  // "*** Old Timers" sorts first
      {1, true, {"TUES", "MONDAY", "OLDIES"}},
      {1, false, {"OLDIES", "MONDAY", "TUES"}},
      {0, false, {"MONDAY", "OLDIES", "TUES"}},
  };
  for (const Step& s : steps) {
    ClickHeader(form, s.section);
    EXPECT_EQ(s.section, form.ListState().SortColumn) << "section " << s.section;
    EXPECT_EQ(s.descending, form.ListState().SortDescending) << "section " << s.section;
    EXPECT_EQ(s.files, Column(form, 0)) << "section " << s.section << " " << s.descending;
    EXPECT_EQ(s.descending ? Qt::DescendingOrder : Qt::AscendingOrder,
              Ctl<QTreeWidget>(&form, "lisFileList")->header()->sortIndicatorOrder());
  }
}

TEST_F(OpenScreenTest, CurrentLeaguesLeaveOutASeasonEndedLongerThan22DaysAgo) {
  test::WriteHeaderLeague(Leagues(), {"EDGE", "Edge", test::kMon, 0.75, kNow - 22});
  test::WriteHeaderLeague(Leagues(),
                          {"EDGE2", "Edge Two", test::kMon, 0.75, kNow - 22 + 1.0 / 1440});
  TfrmOpenfile form(kOpenLeague);
  form.show();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCurrent"), Qt::LeftButton);
  EXPECT_EQ(0, form.ListState().WhatToShow);
  // TUES ended on 9 Jan, EDGE exactly 22 days ago; OLDIES keeps the default end date.
  EXPECT_EQ((std::vector<QString>{"OLDIES", "EDGE2", "MONDAY"}), Column(form, 0));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnAll"), Qt::LeftButton);
  EXPECT_EQ(5u, Column(form, 0).size());
}

TEST_F(OpenScreenTest, ClickingALeagueDescribesIt) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  ClickRow(form, 2);
  EXPECT_EQ(Ctl<QWidget>(&form, "pgStatus"), Ctl<QTabWidget>(&form, "mainTabs")->currentWidget());
  EXPECT_EQ(QStringLiteral("Tuesday Trios"), Ctl<QLabel>(&form, "lblLeagueName")->text());
  EXPECT_EQ(QStringLiteral("Tuesday  7:00 PM  Lanes 9-16"),
            Ctl<QLabel>(&form, "lblBowlingDay")->text());
  EXPECT_EQ(QString::fromStdString(Leagues().string()), Ctl<QLabel>(&form, "lblDirectory")->text());
  ClickRow(form, 0);
  EXPECT_EQ(QStringLiteral("League must be copied & converted to open"),
            Ctl<QLabel>(&form, "lblOpenings")->text());
  EXPECT_EQ(QStringLiteral(""), Ctl<QLabel>(&form, "lblPres")->text());
}

TEST_F(OpenScreenTest, TheListSettingsAreWrittenToTheProgramSettingsFile) {
  {
    TfrmOpenfile form(kOpenLeague);
    form.show();
    ClickHeader(form, 3);
    ClickHeader(form, 3);
    QTest::mouseClick(Ctl<QWidget>(&form, "RadioButton1"), Qt::LeftButton, {}, QPoint(6, 6));
  }
  const std::string ini = Ini();
  for (const char* line : {"[File Open]", "Sort_By=3", "Sort_Order=1", "What_To_Show=1",
                           "[Last File]", "Which_Directory=1"})
    EXPECT_NE(std::string::npos, ini.find(line)) << line << "\n" << ini;
  // The last folder starts as the folder current when the screen opened.
  EXPECT_NE(std::string::npos, ini.find("Last Directory=" + Program().ProgramFolder.string()))
      << ini;
  EXPECT_EQ(1, ProgramSettings().FolderChoice);
}

TEST_F(OpenScreenTest, ANewLeagueIsNamedCreatedAndSetUp) {
  std::vector<int> steps;
  events.OnShowNewLeagueRules = [&](int mode) {
    steps.push_back(mode);
    OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{4});
    return 1;
  };
  events.OnShowNewLeagueLanes = [&](int mode) { steps.push_back(10 + mode); };
  QString proposed, cleaned;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmNewLeagueName*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edtFileName"));
    proposed = edit->text();
    QTest::keyClicks(edit, QStringLiteral("my league!"));
    cleaned = edit->text();
    dialog->accept();
  });
  std::string name;
  EXPECT_EQ(QDialog::Accepted, ShowOpenLeagueScreen(kOpenNewLeague, name));
  EXPECT_EQ(QStringLiteral("NRX_1"), proposed);
  EXPECT_EQ(QStringLiteral("my_league"), cleaned);
  EXPECT_EQ("my_league", name);
  EXPECT_EQ((std::vector<int>{1, 11}), steps);
  EXPECT_TRUE(fs::exists(Leagues() / "my_league.nxr"));
  EXPECT_EQ("my_league", OpenLeague().Files.LeagueName);
  ExpectNoMessages();
}

TEST_F(OpenScreenTest, CancellingTheRulesOfANewLeagueClosesTheScreenWithCancel) {
  events.OnShowNewLeagueRules = [](int) { return 2; };
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TfrmNewLeagueName*>(QApplication::activeModalWidget())) d->accept();
  });
  std::string name;
  EXPECT_EQ(QDialog::Rejected, ShowOpenLeagueScreen(kOpenNewLeague, name));
  EXPECT_EQ("", name);
  // A league without rules would be listed and open as "Week 1 of 0": what the create
  // wrote goes again.
  EXPECT_FALSE(fs::exists(Leagues() / "NRX_1.nxr")) << "what the create wrote goes";
  EXPECT_TRUE(NoLeagueOpen());
  ExpectNoMessages();
}

// Starting a new league closes the open one only once the new one is made: given up at
// the name or at the rules, the league that was open is open again.
TEST_F(OpenScreenTest, ANewLeagueGivenUpLeavesTheOpenLeagueOpen) {
  Program().CurrentFolder = Leagues();
  ASSERT_EQ(0, OpenMonday());
  messages.Take();
  events.OnShowNewLeagueRules = [](int) { return 2; };
  for (const bool named : {false, true}) {
    QTimer::singleShot(0, [named] {
      auto* d = qobject_cast<TfrmNewLeagueName*>(QApplication::activeModalWidget());
      if (!d) return;
      if (named)
        d->accept();
      else
        d->reject();
    });
    std::string name = "x";
    EXPECT_EQ(QDialog::Rejected, ShowOpenLeagueScreen(kOpenNewLeague, name)) << named;
    EXPECT_EQ("", name);
    EXPECT_FALSE(NoLeagueOpen()) << named;
    EXPECT_EQ("MONDAY", OpenLeague().Files.LeagueName) << named;
    EXPECT_EQ(Leagues() / "MONDAY", OpenLeague().LeaguePath) << named;
    EXPECT_EQ("Monday Mixers", OpenLeague().Rules.Get(rules::LeagueName)) << named;
    EXPECT_FALSE(fs::exists(Leagues() / "NRX_1.nxr")) << named;
    ExpectNoMessages();
  }
}

TEST_F(OpenScreenTest, TheNameDialogRefusesANameInUse) {
  TfrmNewLeagueName dialog(Leagues());
  dialog.show();
  auto* edit = Ctl<QLineEdit>(&dialog, "edtFileName");
  EXPECT_EQ(QStringLiteral("NRX_1"), edit->text());
  QTest::keyClicks(edit, QStringLiteral("monday"));
  QTest::keyClick(edit, Qt::Key_Return);
  ExpectMessages({"The file \"MONDAY\" already exists. Enter a different file name."});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Leagues(), ProgramSettings().LastFolder);
}

// The scoring settings' 8-character limit holds for every system.
TEST_F(OpenScreenTest, TheNameDialogKeepsTheScoringLimitOfEightCharacters) {
  const bool saved = Program().Limit8CharNames;
  for (bool limit8 : {false, true}) {
    Program().Limit8CharNames = limit8;
    TfrmNewLeagueName dialog(Leagues());
    dialog.show();
    auto* edit = Ctl<QLineEdit>(&dialog, "edtFileName");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("THURSDAYNIGHT"));
    EXPECT_EQ(limit8 ? QStringLiteral("THURSDAY") : QStringLiteral("THURSDAYNIGHT"), edit->text());
  }
  Program().Limit8CharNames = saved;
}

TEST_F(OpenScreenTest, TheShowRoutineReturnsNoNameOnCancel) {
  int rows = -1;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmOpenfile*>(QApplication::activeModalWidget());
    if (!form) return;
    rows = form->findChild<QTreeWidget*>(QStringLiteral("lisFileList"))->topLevelItemCount();
    form->reject();
  });
  std::string name = "x";
  EXPECT_EQ(QDialog::Rejected, ShowOpenLeagueScreen(kOpenLeague, name));
  EXPECT_EQ(3, rows);
  EXPECT_EQ("", name);
}

TEST_F(OpenScreenTest, TheShowRoutineSavesAndClosesTheOpenLeagueFirst) {
  Program().CurrentFolder = Leagues();
  ASSERT_EQ(0, OpenMonday());
  messages.Take();
  QString title;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmOpenfile*>(QApplication::activeModalWidget());
    if (!form) return;
    title = Column(*form, 1)[1];
    form->reject();
  });
  std::string name;
  EXPECT_EQ(QDialog::Rejected, ShowOpenLeagueScreen(kOpenLeague, name));
  EXPECT_TRUE(NoLeagueOpen());
  EXPECT_EQ(QStringLiteral("Monday Mixers"), title);
}

TEST_F(OpenScreenTest, ShiftF7AsksWhereThePictureOfTheScreenGoes) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  QString title;
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      title = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    }
  });
  QTest::keyClick(&form, Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(title, QStringLiteral("Print  Screen"));
}

}  // namespace
}  // namespace nrx
