#include "shell/ui/splash_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/debug_trace.h"
#include "foundation/program_globals.h"
#include "screens/menu_commands.h"
#include "shell/startup_password.h"
#include "shell/ui/menu_screen.h"
#include "support/screen_helpers.h"
#include "support/scripted_passwords.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class SplashScreenTest : public test::PasswordPortsTest {
 protected:
  void SetUp() override {
    PasswordPortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    ClearMenuCommands();
  }
  test::TempFolder folder;
};

TEST_F(SplashScreenTest, TraceLinesGoToTheDebugListOnlyInDebugMode) {
  for (bool debug : {false, true}) {
    Program().DebugMode = debug;
    TfrmSplash form;
    DebugTrace("Open_League ");
    auto* list = Ctl<QListWidget>(&form, "lstDebug");
    ASSERT_EQ(debug ? 1 : 0, list->count()) << debug;
    if (debug) {
      EXPECT_EQ(QStringLiteral("Open_League "), list->item(0)->text());
    }
  }
  DebugTrace("no window: dropped");
}

TEST_F(SplashScreenTest, ARefusedStartUpPasswordEndsTheProgramWithoutTheMenu) {
  ASSERT_EQ(0, WriteStartupPassword({"strike", "x marks it"}));
  passwords.Cancel();
  TfrmSplash form;
  EXPECT_FALSE(form.tmrStartupTimer());
  EXPECT_EQ(0, form.result());
}

TEST_F(SplashScreenTest, TheMainWindowComesBackUntilItClosesWithTheExitResult) {
  ASSERT_EQ(0, WriteStartupPassword({"strike", "x marks it"}));
  passwords.Enter("strike");
  int shown = 0;
  // The first showing closes with Cancel's result, the second with the exit command.
  std::function<void()> drive = [&] {
    auto* menu = qobject_cast<TfrmMenu*>(QApplication::activeModalWidget());
    if (!menu) {
      QTimer::singleShot(10, drive);
      return;
    }
    ++shown;
    if (shown == 1) {
      menu->done(0);
      QTimer::singleShot(0, drive);
    } else {
      QTest::mouseClick(Ctl<QPushButton>(menu, "btnDone"), Qt::LeftButton);
    }
  };
  QTimer::singleShot(0, drive);
  TfrmSplash form;
  EXPECT_TRUE(form.tmrStartupTimer());
  EXPECT_EQ(2, shown);
  EXPECT_EQ(kMenuResultExit, form.result());
}

}  // namespace
}  // namespace nrx
