// The league open screen over a program folder of its own with three leagues in the
// default folder: two current ones and one of the previous version. Shared by the
// screen's own tests and those that open it from the main window.
#pragma once

#include <QHeaderView>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>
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
#include "league/ui/open_screen.h"
#include "screens/menu_commands.h"
#include "settings/program_settings.h"
#include "support/league_header_fixture.h"
#include "support/league_test_support.h"
#include "support/screen_helpers.h"
#include "support/scripted_passwords.h"

namespace nrx::test {

class OpenScreenTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    passwords.Reset();
    SetPasswordPort(&passwords);
    LeagueOpenState() = TLeagueOpenState{};
    UseProgramFolders();
    TProgramGlobals& g = Program();
    g.LeagueFolder = folder.Path() / "leagues";
    g.CurrentFolder = g.ProgramFolder;
    std::filesystem::create_directories(g.LeagueFolder);
    ProgramSettings() = TProgramSettings{};
    ClearMenuCommands();

    // Two current leagues and one of the previous version.
    test::WriteHeaderLeague(Leagues(), {"MONDAY", "Monday Mixers"});
    test::WriteHeaderLeague(Leagues(),
                            {"TUES", "Tuesday Trios", test::kTue, 19.0 / 24, test::kJan9, 9, 8});
    test::WriteOldLeague(Leagues(), "OLDIES", "Old Timers");
  }
  void TearDown() override {
    ClearOpenLeague();
    ProgramSettings() = TProgramSettings{};
    SetPasswordPort(nullptr);
    LeagueTest::TearDown();
  }

  std::filesystem::path Leagues() const { return Program().LeagueFolder; }

  static std::vector<QString> Column(TfrmOpenfile& form, int column) {
    auto* list = Ctl<QTreeWidget>(&form, "lisFileList");
    std::vector<QString> texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      texts.push_back(list->topLevelItem(i)->text(column));
    return texts;
  }
  static void ClickHeader(TfrmOpenfile& form, int section) {
    QHeaderView* header = Ctl<QTreeWidget>(&form, "lisFileList")->header();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }
  static void ClickRow(TfrmOpenfile& form, int row) {
    auto* list = Ctl<QTreeWidget>(&form, "lisFileList");
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  static std::string Ini() {
    std::ifstream in(ProgramIniPath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  test::ScriptedPasswords passwords;
};

}  // namespace nrx::test
