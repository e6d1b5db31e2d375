#include "shell/ui/splash_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/debug_trace.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "internet/program_update.h"
#include "internet/update_signature.h"
#include "screens/menu_commands.h"
#include "servers/update_signing.h"
#include "shell/startup_password.h"
#include "shell/ui/menu_screen.h"
#include "support/screen_helpers.h"
#include "support/scripted_file_opener.h"
#include "support/scripted_passwords.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;
namespace fs = std::filesystem;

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

TEST_F(SplashScreenTest, AWaitingUpdateIsOfferedFirstAndInstallingItEndsTheProgram) {
  test::TUpdateSigner signer(folder.Path());
  UpdateSigningKey() = signer.PublicKey();
  const std::string version = GetProductShortName() + ".txt";
  for (int answer : {kResultNo, kResultYes}) {
    SCOPED_TRACE(answer);
    folder.Write("updates/" + VersionFileName(version),
                 "9.9.9\r\nsetup.bin\r\n\r\n\r\n\r\n\r\n\r\n1\r\n");
    folder.Write("updates/setup.bin", "update");
    folder.Write("updates/setup.bin.sig", signer.Sign("update"));
    test::ScriptedFileOpener opener;
    messages.Answer(answer);
    if (answer == kResultNo) passwords.Cancel();  // the start goes on to the password
    ASSERT_EQ(0, WriteStartupPassword({"strike", "x marks it"}));
    TfrmSplash form;
    EXPECT_FALSE(form.tmrStartupTimer());
    EXPECT_EQ(0, form.result());
    const auto shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].Message.find("The update is ready to be installed."), std::string::npos);
    EXPECT_EQ(opener.opened.size(), answer == kResultYes ? 1u : 0u);
    EXPECT_EQ(fs::exists(UpdatesFolder() / VersionFileName(version)), answer == kResultNo);
  }
  UpdateSigningKey().clear();
}

}  // namespace
}  // namespace nrx
