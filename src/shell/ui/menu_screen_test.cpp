#include "shell/ui/menu_screen.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "settings/program_settings.h"
#include "shell/ui/shell_commands.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class MenuScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    ProgramSettings() = TProgramSettings{};
    OpenLeague().Files.LeagueName = "nothing";
    ClearMenuCommands();
    PutShellCommandsOnMenu();
  }
  void TearDown() override {
    ClearMenuCommands();
    ProgramSettings() = TProgramSettings{};
    PortsTest::TearDown();
  }

  // The captions of the command buttons on view, by button number.
  static std::vector<std::pair<int, QString>> Shown(TfrmMenu& form) {
    std::vector<std::pair<int, QString>> shown;
    for (int b = 1; b <= kMenuButtonCount; ++b) {
      auto* button = Ctl<QPushButton>(&form, ("btnMenu" + std::to_string(b)).c_str());
      if (button && button->isVisible()) shown.emplace_back(b, button->text());
    }
    return shown;
  }
  static void Click(TfrmMenu& form, const std::string& name) {
    auto* b = Ctl<QPushButton>(&form, name.c_str());
    ASSERT_NE(nullptr, b);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  test::TempFolder folder;
};

TEST_F(MenuScreenTest, ThePageMenuSwitchesPagesAndShowsOnlyButtonsWithACommand) {
  TfrmMenu form;
  form.show();
  using Page = std::vector<std::pair<int, QString>>;
  EXPECT_EQ(QStringLiteral("Welcome"), Ctl<QLabel>(&form, "lblTitle")->text());
  EXPECT_EQ((Page{{1, "Program Setup"}, {13, "Exit Program"}}), Shown(form));
  EXPECT_EQ(QStringLiteral("No league is open"), Ctl<QLabel>(&form, "lblLeague")->text());
  // League pages wait for a league.
  for (const char* page : {"btnPage2", "btnPage3", "btnPage4", "btnPage6", "btnPage7", "btnPage8"})
    EXPECT_FALSE(Ctl<QPushButton>(&form, page)->isEnabled()) << page;

  Click(form, "btnPage9");
  EXPECT_EQ(kPageInternetHelp, form.Page());
  EXPECT_EQ(QStringLiteral("Internet & Help"), Ctl<QLabel>(&form, "lblTitle")->text());
  EXPECT_EQ((Page{{1, "Help Topics"},
                  {2, "Frequently Asked Questions"},
                  {3, "Pop-up Hints are ON"},
                  {4, "Sounds are ON"}}),
            Shown(form));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnPage9")->isChecked());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnPage1")->isChecked());

  // Every command button has one size, whatever its caption.
  const QSize size = Ctl<QPushButton>(&form, "btnMenu1")->size();
  for (int b = 2; b <= kMenuButtonCount; ++b)
    EXPECT_EQ(size, Ctl<QPushButton>(&form, ("btnMenu" + std::to_string(b)).c_str())->size()) << b;

  // An unavailable page shows the opening page.
  form.GoToMenuPage(kPageLeague, 0);
  EXPECT_EQ(kPageOpening, form.Page());
}

TEST_F(MenuScreenTest, ThePageIsRebuiltAfterACommand) {
  TfrmMenu form;
  form.show();
  form.GoToMenuPage(kPageInternetHelp, 3);
  auto* hints = Ctl<QPushButton>(&form, "btnMenu3");
  EXPECT_EQ(hints, form.focusWidget());
  EXPECT_FALSE(hints->toolTip().isEmpty());
  messages.Answer(kResultNo);  // OFF
  QTest::mouseClick(hints, Qt::LeftButton);
  ExpectMessages({"Do you want the pop-up hints ON or OFF?"});
  EXPECT_FALSE(Program().HintsOn);
  EXPECT_EQ(QStringLiteral("Pop-up Hints are OFF"), hints->text());
  EXPECT_TRUE(hints->toolTip().isEmpty());  // the hints follow at once
}

TEST_F(MenuScreenTest, TheStatusPaneShowsTheHintUnderTheMouse) {
  TfrmMenu form;
  form.show();
  auto* pane = Ctl<QLabel>(&form, "pnlStatus");
  auto* setup = Ctl<QPushButton>(&form, "btnMenu1");
  EXPECT_EQ(QStringLiteral("Watch here for HELP"), pane->text());
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(setup, &enter);
  EXPECT_EQ(setup->statusTip(), pane->text());
  EXPECT_FALSE(pane->text().isEmpty());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(setup, &leave);
  EXPECT_EQ(QStringLiteral("Watch here for HELP"), pane->text());
}

TEST_F(MenuScreenTest, APickedCommandIsOnMyMenuAfterARestart) {
  {
    TfrmMenu form;
    form.show();
    Click(form, "btnPage5");
    Click(form, "btnMyMenu");
    EXPECT_TRUE(form.Picking());
    Click(form, "btnMenu2");  // the calculator is picked, not started
    EXPECT_FALSE(form.Picking());
    EXPECT_EQ(QStringLiteral("Put on My Menu: Calculator"),
              Ctl<QLabel>(&form, "pnlStatus")->text());
    // Picking it again is refused with a word.
    Click(form, "btnMyMenu");
    Click(form, "btnMenu2");
    ExpectMessages({"That command is on My Menu already."});
  }

  // A restart: fresh program state, the settings file read again.
  test::ResetProgramState();
  ProgramSettings() = TProgramSettings{};
  Program().ProgramFolder = folder.Path();
  ReadProgramSettings();
  TfrmMenu form;
  form.show();
  Click(form, "btnPage10");
  using Page = std::vector<std::pair<int, QString>>;
  EXPECT_EQ((Page{{1, "Calculator"}}), Shown(form));
  EXPECT_EQ(QStringLiteral("Remove from &My Menu"), Ctl<QPushButton>(&form, "btnMyMenu")->text());

  Click(form, "btnMyMenu");
  Click(form, "btnMenu1");
  EXPECT_EQ(Page{}, Shown(form));
  ProgramSettings() = TProgramSettings{};
  ReadProgramSettings();
  EXPECT_TRUE(ProgramSettings().MyMenu.empty());
}

TEST_F(MenuScreenTest, EscCancelsAPickAndOtherwiseExits) {
  TfrmMenu form;
  form.show();
  QSignalSpy finished(&form, &QDialog::finished);
  Click(form, "btnMyMenu");
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.Picking());
  EXPECT_TRUE(form.isVisible());
  QTest::keyClick(&form, Qt::Key_Escape);
  ASSERT_EQ(1, finished.count());
  EXPECT_EQ(kMenuResultExit, finished.at(0).at(0).toInt());
}

TEST_F(MenuScreenTest, TheExitCommandAndTheDoneButtonEndTheProgram) {
  for (const char* button : {"btnMenu13", "btnDone"}) {
    TfrmMenu form;
    form.show();
    Click(form, button);
    EXPECT_EQ(kMenuResultExit, form.result()) << button;
    EXPECT_FALSE(form.isVisible()) << button;
  }
}

TEST_F(MenuScreenTest, HelpKeys) {
  Program().HelpFile = folder.Write("help/help.chm");
  Program().FaqHelpFile = folder.Write("help/faq.chm");
  TfrmMenu form;
  form.show();
  QTest::keyClick(&form, Qt::Key_F1);
  QTest::keyClick(&form, Qt::Key_F1, Qt::ControlModifier);
  messages.Answer(kResultOk);  // sounds ON
  QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
  ExpectMessages({"Do you want the sounds ON or OFF?"});
  ASSERT_EQ(2u, help.shown.size());
  EXPECT_EQ(Program().HelpFile, help.shown[0].File);
  EXPECT_EQ("Welcome.htm", help.shown[0].Topic);
  EXPECT_EQ(Program().FaqHelpFile, help.shown[1].File);
  EXPECT_FALSE(Program().SoundsOff);
}

}  // namespace
}  // namespace nrx
