#include "league/ui/league_file_buttons.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "league/ui/open_screen.h"
#include "screens/menu_commands.h"
#include "settings/program_settings.h"
#include "support/league_header_fixture.h"
#include "support/league_test_support.h"
#include "support/screen_helpers.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;

class LeagueFileButtonsTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetPasswordPort(&passwords);
    TProgramGlobals& g = Program();
    g.ProgramFolder = folder.Path() / "program";
    g.LeagueFolder = folder.Path() / "leagues";
    g.CurrentFolder = g.LeagueFolder;
    fs::create_directories(g.ProgramFolder);
    fs::create_directories(g.LeagueFolder / "older/2003");
    ProgramSettings() = TProgramSettings{};
    ClearMenuCommands();
    PutLeagueFileCommandsOnMenu();
    test::WriteHeaderLeague(g.LeagueFolder, {"MONDAY", "Monday Mixers"}, [](TLeagueRules& r) {
      r.Set(rules::LeaguePassword, std::string("pins"));
      r.Set(rules::PasswordHint, std::string("what we knock down"));
    });
    test::WriteHeaderLeague(g.LeagueFolder / "older/2003", {"SUNDAY", "Sunday Doubles"});
  }
  void TearDown() override {
    ClearMenuCommands();
    ProgramSettings() = TProgramSettings{};
    SetPasswordPort(nullptr);
    EXPECT_EQ(0u, passwords.UnusedAnswers());
    LeagueTest::TearDown();
  }

  test::ScriptedPasswords passwords;
};

TEST_F(LeagueFileButtonsTest, DeleteButtonAsksForThePasswordAndDeletes) {
  TfrmOpenfile form(kOpenDelete);
  form.show();
  auto* list = Ctl<QTreeWidget>(&form, "lisFileList");
  ASSERT_EQ(1, list->topLevelItemCount());
  list->setCurrentItem(list->topLevelItem(0));
  messages.Answer(kResultYes);
  passwords.Enter("PINS");
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDelete"), Qt::LeftButton);
  ExpectMessages({"Are you sure that you want to delete the league\r\ncalled: \"Monday Mixers\"",
                  "MONDAY  has been deleted!"});
  EXPECT_EQ(1u, passwords.Asked().size());
  EXPECT_FALSE(fs::exists(Program().LeagueFolder / "MONDAY.nxr"));
  EXPECT_EQ(0, list->topLevelItemCount());
  EXPECT_FALSE(form.Busy());
}

TEST_F(LeagueFileButtonsTest, BackupAndAttachPackTheSelectedLeagueAsOfItsOwnWeek) {
  struct TCall {
    fs::path Folder;
    std::string Stem;
    int Week;
    bool ForEmail;
  };
  std::vector<TCall> calls;
  events.OnBackupLeague = [&](const fs::path& f, const std::string& stem, int week, bool mail) {
    calls.push_back({f, stem, week, mail});
    return 0;
  };
  for (int mode : {kOpenBackup, kOpenEmail}) {
    SCOPED_TRACE(mode);
    calls.clear();
    TfrmOpenfile form(mode);
    form.show();
    auto* backup = Ctl<QPushButton>(&form, "btnBackup");
    auto* email = Ctl<QPushButton>(&form, "btnEmail");
    EXPECT_EQ(mode == kOpenBackup, backup->isVisible());
    EXPECT_EQ(mode == kOpenEmail, email->isVisible());
    auto* list = Ctl<QTreeWidget>(&form, "lisFileList");
    ASSERT_EQ(1, list->topLevelItemCount());
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(mode == kOpenBackup ? backup : email, Qt::LeftButton);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(Program().LeagueFolder, calls[0].Folder);
    EXPECT_EQ("MONDAY", calls[0].Stem);
    EXPECT_EQ(5, calls[0].Week);
    EXPECT_EQ(mode == kOpenEmail, calls[0].ForEmail);
    // The attachment's screen closes once the archive is made; the backup's stays.
    EXPECT_EQ(mode == kOpenEmail, form.isHidden());
    if (mode == kOpenEmail) {
      EXPECT_EQ(QDialog::Accepted, form.result());
    }
  }
}

TEST_F(LeagueFileButtonsTest, SearchPageFindsNestedLeaguesOfTheFolderTree) {
  TfrmOpenfile form(kOpenLeague);
  form.show();
  QTabWidget* tabs = form.MainTabs();
  ASSERT_NE(nullptr, tabs);
  tabs->setCurrentWidget(Ctl<QWidget>(&form, "pgSearch"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "epFocusButton1"), Qt::LeftButton);
  EXPECT_EQ(1, form.ListState().SearchScope);
  ASSERT_EQ(2u, form.SearchResult().size());
  EXPECT_EQ(Program().LeagueFolder / "MONDAY.nxr", form.SearchResult()[0]);
  EXPECT_EQ(Program().LeagueFolder / "older/2003/SUNDAY.nxr", form.SearchResult()[1]);
  EXPECT_EQ(2, Ctl<QTreeWidget>(&form, "lisFileList")->topLevelItemCount());
}

TEST_F(LeagueFileButtonsTest, MaintenancePageOpensTheFileDumpWindow) {
  const TMenuCommand* tools = MenuCommandAt(kPageMaintenance, 3);
  ASSERT_NE(nullptr, tools);
  EXPECT_EQ("File Dump / Folder Viewer", tools->Caption());
}

}  // namespace
}  // namespace nrx
