// The scoring setup screen offscreen, driven by keys and clicks.
#include "scoring/ui/scoring_setup_screen.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <fstream>

#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "league/files/league_settings.h"
#include "scoring/interface_format.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_settings.h"
#include "support/league_test_support.h"
#include "support/recorded_print_screen.h"
#include "support/screen_helpers.h"
#include "support/scripted_folder_picker.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;

class ScoringSetupTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    UseProgramFolders();
    saved_ = Program();
    Program().ScoringSettingsFolder.clear();
    Program().ScoringSetupPassword = "larkspur";
    Program().MasterPassword = "tulip";
    Program().LeagueDefaults.ScoringSystem = 3;
    ScoringSettings() = TScoringSettings{};
    SetPasswordPort(&passwords);
    OpenLeague().LeaguePath = folder.Path() / "MONDAY";
  }
  void TearDown() override {
    SetPasswordPort(nullptr);
    OpenLeague().LeaguePath.clear();
    Program() = saved_;
    ScoringSettings() = TScoringSettings{};
    LeagueTest::TearDown();
  }
  int UnlockedLines() const {
    std::ifstream in(folder.Path() / "MONDAY.duh");
    int n = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find("Automatic scoring setup screen UNLOCKED!!!") != std::string::npos) ++n;
    return n;
  }
  void Unlock(TfrmScoringSetup& form) {
    passwords.Enter("larkspur");
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnLock"), Qt::LeftButton);
    ASSERT_FALSE(Ctl<QPushButton>(&form, "btnLock")->isChecked());
  }

  TProgramGlobals saved_;
  test::ScriptedPasswords passwords;
};

TEST_F(ScoringSetupTest, WithoutAFileItShowsTheSystemsFullDefaults) {
  TfrmScoringSetup form;
  form.show();
  EXPECT_EQ(3, Ctl<QComboBox>(&form, "cmbSystem")->currentIndex());
  const QString programFolder = QString::fromStdString(Program().ProgramFolder.string() + "/");
  EXPECT_EQ(programFolder + "secy/", Ctl<QLineEdit>(&form, "edExport")->text());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "ckLimit8")->isChecked()) << "not the reader's fixed default";
  EXPECT_EQ(6, Ctl<QSpinBox>(&form, "spnMaxPlayers")->value());
  EXPECT_EQ(0, Ctl<QComboBox>(&form, "cmbScoreSheet")->currentIndex());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "ckMovelanes")->isChecked());
  EXPECT_EQ(0, Ctl<QComboBox>(&form, "cmbNameLayout")->currentIndex());
  EXPECT_FALSE(Ctl<QComboBox>(&form, "cmbSystem")->isEnabled()) << "it opens locked";
  EXPECT_TRUE(Ctl<QLineEdit>(&form, "edExport")->isReadOnly());
  EXPECT_EQ(0, UnlockedLines());
  EXPECT_LE(form.sizeHint().width(), 1280);
  EXPECT_LE(form.sizeHint().height(), 760);
}

TEST_F(ScoringSetupTest, OnlyTheInstalledPasswordOpensTheLock) {
  Program().DebugMode = true;  // debug mode shows more, but still asks
  TfrmScoringSetup form;
  form.show();
  auto* lock = Ctl<QPushButton>(&form, "btnLock");
  for (const char* wrong : {"plumvantage", "tulip"}) {
    passwords.Enter(wrong);
    passwords.Cancel();
    QTest::mouseClick(lock, Qt::LeftButton);
    ExpectMessages({"Incorrect password entered!\r\n   Please try again."});
    EXPECT_TRUE(lock->isChecked()) << wrong;
    EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckFoulLights")->isEnabled()) << wrong;
  }
  passwords.Enter("");
  QTest::mouseClick(lock, Qt::LeftButton);
  EXPECT_TRUE(lock->isChecked());
  EXPECT_EQ(0, UnlockedLines());
  passwords.Enter("LARKSPUR");
  QTest::mouseClick(lock, Qt::LeftButton);
  EXPECT_FALSE(lock->isChecked());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "ckFoulLights")->isEnabled());
  EXPECT_TRUE(Ctl<QComboBox>(&form, "cmbSystem")->isEnabled());
  EXPECT_FALSE(Ctl<QLineEdit>(&form, "edExport")->isReadOnly());
  EXPECT_EQ(1, UnlockedLines());
  // Every fill while unlocked says so again.
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnReset"), Qt::LeftButton);
  EXPECT_EQ(2, UnlockedLines());
  QTest::mouseClick(lock, Qt::LeftButton);
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckFoulLights")->isEnabled());

  // Without an installed password the lock stays shut and nothing is asked.
  Program().ScoringSetupPassword.clear();
  QTest::mouseClick(lock, Qt::LeftButton);
  EXPECT_TRUE(lock->isChecked());
  EXPECT_EQ(6u, passwords.Asked().size());
}

TEST_F(ScoringSetupTest, ChoosingASystem) {
  TfrmScoringSetup form;
  form.show();
  Unlock(form);
  auto* systems = Ctl<QComboBox>(&form, "cmbSystem");
  systems->setFocus();
  QTest::keyClick(systems, Qt::Key_End);
  EXPECT_EQ(16, Program().LeagueDefaults.ScoringSystem);
  QTest::keyClick(systems, Qt::Key_Up);
  QTest::keyClick(systems, Qt::Key_Up);
  EXPECT_EQ(0, systems->currentIndex()) << "row 14 is no system";
  EXPECT_EQ(0, Program().LeagueDefaults.ScoringSystem);
  EXPECT_EQ("Automatic Scoring is OFF", ScoringSettings().Scoring_System);
  for (int i = 0; i < 6; ++i) QTest::keyClick(systems, Qt::Key_Down);
  EXPECT_EQ(6, Program().LeagueDefaults.ScoringSystem);
  const QString programFolder = QString::fromStdString(Program().ProgramFolder.string() + "/");
  EXPECT_EQ(programFolder + "mendesim/", Ctl<QLineEdit>(&form, "edExport")->text());
  EXPECT_EQ(programFolder + "mendesex/", Ctl<QLineEdit>(&form, "edScores")->text());
  ExpectNoMessages();  // the system's own folders are made, not reported missing

  // A revision of 4 or more is too high for AMF BOSS.
  QTest::keyClick(systems, Qt::Key_Down);
  QTest::keyClick(systems, Qt::Key_Down);
  ASSERT_EQ(8, Program().LeagueDefaults.ScoringSystem);
  messages.Take();
  auto* revision = Ctl<QSpinBox>(&form, "spnRevision");
  QTest::keyClick(revision, Qt::Key_Up);  // 3 to 4
  EXPECT_EQ("   3", ScoringSettings().Scoring_Version);
  EXPECT_EQ(3, revision->value());
  QTest::keyClick(revision, Qt::Key_Down);
  EXPECT_EQ("0002", ScoringSettings().Scoring_Version);
}

TEST_F(ScoringSetupTest, NameLayoutAndFolders) {
  TfrmScoringSetup form;
  form.show();
  Unlock(form);
  auto* layouts = Ctl<QComboBox>(&form, "cmbNameLayout");
  layouts->setFocus();
  QTest::keyClick(layouts, Qt::Key_Down);  // a single string of 26
  EXPECT_EQ(26, ScoringSettings().First_Length);
  EXPECT_EQ(0, ScoringSettings().Last_Length);
  EXPECT_EQ(1, ScoringSettings().Name_Format);
  auto* last = Ctl<QSpinBox>(&form, "spnLastLength");
  last->setFocus();
  QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(last, QStringLiteral("15"));
  EXPECT_EQ(15, ScoringSettings().Last_Length);
  EXPECT_EQ(26, ScoringSettings().First_Length);
  EXPECT_EQ(4, ScoringSettings().Name_Format);
  EXPECT_EQ(4, layouts->currentIndex());

  auto* exportBox = Ctl<QLineEdit>(&form, "edExport");
  exportBox->setFocus();
  exportBox->selectAll();
  QTest::keyClicks(exportBox, QStringLiteral("/srv/lanes/"));
  EXPECT_EQ("/srv/lanes/", ScoringSettings().Export_Directory);
  EXPECT_EQ("/srv/lanes/", ScoringSettings().Import_Directory);
  EXPECT_EQ(QStringLiteral("/srv/lanes/"), Ctl<QLineEdit>(&form, "edScores")->text());
  // A typed folder that is not there is still explained.
  messages.Take();
  QTest::keyClick(exportBox, Qt::Key_Return);
  const auto said = messages.Take();
  ASSERT_EQ(1u, said.size());
  EXPECT_NE(std::string::npos, said[0].Message.find("/srv/lanes/ does not exist"))
      << said[0].Message;

  // A check box stores its flag; the file is written when the screen goes.
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckFoulLights"), Qt::LeftButton);
  EXPECT_EQ("Y", ScoringSettings().Foul_Lights);
  messages.Take();
}

TEST_F(ScoringSetupTest, TheFileIsWrittenWhenTheScreenCloses) {
  {
    TfrmScoringSetup form;
    form.show();
    Unlock(form);
    QTest::mouseClick(Ctl<QCheckBox>(&form, "ckBowlerMessage"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  }
  ScoringSettings() = TScoringSettings{};
  ReadScoringIni(Program().SystemFolder / "automatic_scoring.ini");
  EXPECT_TRUE(ScoringSettings().Boiwler_Message);
  EXPECT_EQ(Program().ProgramFolder.string() + "/secy/", ScoringSettings().Export_Directory);
}

TEST_F(ScoringSetupTest, PagesBannerAndKeys) {
  TfrmScoringSetup form;
  form.show();
  auto* pages = Ctl<QTabWidget>(&form, "pages");
  ASSERT_EQ(3, pages->count());
  EXPECT_EQ(QStringLiteral("Default Settings"), pages->tabText(0));
  // Each caption shows whole on its turned tab.
  auto* tabs = pages->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_GE(tabs->tabRect(i).height(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
        << tabs->tabText(i).toStdString();
  EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tabs->count() - 1))) << "the last tab in view";
  EXPECT_EQ(1, pages->currentIndex()) << "it opens on the system page";
  const QString banner = QString::fromLatin1(InterfaceBanner().data(), 107);
  EXPECT_EQ(banner, Ctl<QLabel>(&form, "lblVersion")->text());
  EXPECT_EQ(banner, form.windowTitle());

  test::RecordedPrintScreen printed;
  auto* lock = Ctl<QPushButton>(&form, "btnLock");
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::vector<std::string> said;
    bool debug;
    std::size_t printed;
  } const kKeys[] = {
      {Qt::Key_F1, Qt::ShiftModifier, {}, false, 0},
      {Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier, {}, false, 0},
      {Qt::Key_F1,
       Qt::ShiftModifier | Qt::ControlModifier,
       {"Do you want the pop-up hints ON or OFF?"},
       false,
       0},
      {Qt::Key_F7, Qt::ShiftModifier, {}, false, 1},
      {Qt::Key_F12, Qt::NoModifier, {"Debug is off"}, false, 1},
      {Qt::Key_F12, Qt::ControlModifier, {"Debug turned on"}, true, 1},
      {Qt::Key_F12, Qt::NoModifier, {"Debug turned on"}, true, 1},
      {Qt::Key_F12, Qt::ControlModifier, {"Debug is off"}, false, 1},
  };
  for (const Key& k : kKeys) {
    if (!k.said.empty() && k.key == Qt::Key_F1) messages.Answer(kResultOk);
    QTest::keyClick(&form, k.key, k.mods);
    std::vector<std::string> said;
    for (const auto& m : messages.Take()) said.push_back(m.Message);
    EXPECT_EQ(k.said, said) << k.key << "/" << k.mods.toInt();
    EXPECT_EQ(k.debug, Program().DebugMode) << k.key << "/" << k.mods.toInt();
    EXPECT_EQ(k.printed, printed.titles.size()) << k.key << "/" << k.mods.toInt();
    EXPECT_TRUE(lock->isChecked()) << "debug mode never opens the lock";
  }
  EXPECT_EQ("Automatic Scoring Setup", printed.titles.at(0));

  // The tool bar's print-screen, questions and help buttons.
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrintScreen"), Qt::LeftButton);
  EXPECT_EQ(2u, printed.titles.size());
  // Without a help file here, each says so.
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnFAQ"), Qt::LeftButton);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnHelp"), Qt::LeftButton);
  EXPECT_EQ(2u, messages.Take().size());
}

TEST_F(ScoringSetupTest, UntickedMessagesAreEmptiedAndAmfBossIgnoresIdNumbers) {
  TfrmScoringSetup form;  // reads both settings files
  LeagueSettings().Scoring.BowlerMessage = "Good luck tonight";
  LeagueSettings().Scoring.FrontDeskMessage = "Lane 7 is slow";
  ScoringSettings().Boiwler_Message = ScoringSettings().Front_Desk_Message = true;
  form.show();
  Unlock(form);
  auto* bowlerBox = Ctl<QCheckBox>(&form, "ckBowlerMessage");
  auto* deskBox = Ctl<QCheckBox>(&form, "ckFrontDeskMessage");
  ASSERT_TRUE(bowlerBox->isChecked());
  QTest::mouseClick(deskBox, Qt::LeftButton);
  EXPECT_EQ("Good luck tonight", LeagueSettings().Scoring.BowlerMessage);
  EXPECT_EQ("", LeagueSettings().Scoring.FrontDeskMessage);
  QTest::mouseClick(bowlerBox, Qt::LeftButton);
  EXPECT_EQ("", LeagueSettings().Scoring.BowlerMessage);
  EXPECT_FALSE(ScoringSettings().Boiwler_Message);
  QTest::mouseClick(bowlerBox, Qt::LeftButton);  // ticked again: nothing comes back
  EXPECT_EQ("", LeagueSettings().Scoring.BowlerMessage);

  constexpr std::int32_t kIgnoreIds = 1 << 23;
  RecapData().OptionWord = 0x5;
  auto* systems = Ctl<QComboBox>(&form, "cmbSystem");
  systems->setFocus();
  QTest::keyClick(systems, Qt::Key_Down);  // 4
  messages.Take();
  EXPECT_EQ(0x5, RecapData().OptionWord);
  for (int i = 0; i < 4; ++i) QTest::keyClick(systems, Qt::Key_Down);
  messages.Take();
  ASSERT_EQ(8, Program().LeagueDefaults.ScoringSystem);
  EXPECT_EQ(0x5 | kIgnoreIds, RecapData().OptionWord);
}

TEST_F(ScoringSetupTest, BrowsingForTheFolders) {
  test::ScriptedFolderPicker picker;
  const fs::path lanes = folder.Path() / "lanes";
  fs::create_directories(lanes);
  TfrmScoringSetup form;
  form.show();
  Unlock(form);
  picker.Choose(lanes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnExportBrowse"), Qt::LeftButton);
  ASSERT_EQ(1u, picker.requests.size());
  EXPECT_EQ("Select the folder where the scoring system reads Orv's Export files",
            picker.requests[0].Caption);
  EXPECT_EQ(Program().ProgramFolder / "secy" / "", picker.requests[0].Folder)
      << "the system's own folder";
  const std::string chosen = (lanes / "").string();
  EXPECT_EQ(chosen, ScoringSettings().Export_Directory);
  EXPECT_EQ(QString::fromStdString(chosen), Ctl<QLineEdit>(&form, "edExport")->text());

  picker.Cancel();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnScoresBrowse"), Qt::LeftButton);
  EXPECT_EQ("Select scores directory where Orv reads the scores", picker.requests[1].Caption);
  EXPECT_EQ(Program().ProgramFolder.string() + "/secy/", ScoringSettings().Import_Directory)
      << "a cancel keeps the folder";

  ScoringSettings().Front_Desk_Name = " " + lanes.string() + " ";
  picker.Choose(lanes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnFrontDeskBrowse"), Qt::LeftButton);
  EXPECT_EQ(lanes, picker.requests[2].Folder);
  EXPECT_EQ(chosen, ScoringSettings().Front_Desk_Name);
}

}  // namespace
}  // namespace nrx
