// "Internet Setup" through its controls: what it opens with, the firewall switch, the
// two ways out and the suggested settings.
#include "internet/ui/internet_setup_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class InternetSetupScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = dir.Path();
    InternetSetup() = TInternetSetup{};
  }
  void TearDown() override {
    form.reset();
    InternetSetup() = TInternetSetup{};
    PortsTest::TearDown();
  }
  void Open() {
    form = std::make_unique<TfrmInternetSetup>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  static void Click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }
  static void Retype(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static TInternetSetup Stored() {
    TInternetSetup s;
    ReadInternetSetup(s, InternetSetupPath());
    return s;
  }

  test::TempFolder dir;
  std::unique_ptr<TfrmInternetSetup> form;
};

TEST_F(InternetSetupScreenTest, NothingStoredOpensOnPort21WithPassiveAndFirewallOff) {
  InternetSetup().URL = "stale";  // the screen reads the settings again when it opens
  Open();
  EXPECT_EQ(21, form->edPort->value());
  EXPECT_FALSE(form->cbPassive->isChecked());
  EXPECT_FALSE(form->cbProxy->isChecked());
  EXPECT_FALSE(form->edProxyName->isEnabled());
  EXPECT_TRUE(form->edURL->text().isEmpty());
  EXPECT_EQ(QLineEdit::Password, form->edPassword->echoMode());
}

TEST_F(InternetSetupScreenTest, FirewallValuesSurviveUncheckingAndExitStoresEverything) {
  Open();
  Click(form->cbProxy);
  EXPECT_TRUE(form->edProxyName->isEnabled());
  Retype(form->edProxyName, "fw.league.test");
  form->edPort->setValue(2121);
  Retype(form->edURL, "ftp.league.test");
  Retype(form->edPassword, "ftp-secret");
  Click(form->cbProxy);
  EXPECT_FALSE(form->edProxyName->isEnabled());
  EXPECT_EQ("fw.league.test", form->edProxyName->text().toStdString());

  Click(form->btndone);
  const TInternetSetup s = Stored();
  EXPECT_FALSE(s.UseFirewall);
  EXPECT_EQ("fw.league.test", s.ProxyName);
  EXPECT_EQ(2121, s.Port);
  EXPECT_EQ("ftp.league.test", s.URL);
  EXPECT_EQ("ftp-secret", s.UploadPassword);
  EXPECT_EQ(s, InternetSetup());
}

TEST_F(InternetSetupScreenTest, ExitWithoutSavingPutsBackWhatTheScreenOpenedWith) {
  TInternetSetup before;
  before.URL = "ftp.kept.test";
  ASSERT_TRUE(WriteInternetSetup(before, InternetSetupPath()));
  Open();
  Retype(form->edURL, "ftp.typed.test");
  EXPECT_EQ("ftp.typed.test", InternetSetup().URL) << "an edit reaches the record at once";
  Click(form->btnF2);
  EXPECT_EQ("ftp.kept.test", InternetSetup().URL);
  EXPECT_EQ("ftp.kept.test", Stored().URL);

  // Escape stores, as Exit does.
  Open();
  Retype(form->edURL, "ftp.escaped.test");
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ("ftp.escaped.test", Stored().URL);
}

TEST_F(InternetSetupScreenTest, SuggestedSettingsTakeTheScreenUntilDone) {
  Open();
  Click(form->btnAOL);
  EXPECT_TRUE(form->pnlAOL->isVisible());
  for (QWidget* w : {static_cast<QWidget*>(form->grpEmail), static_cast<QWidget*>(form->grpUpload),
                     form->pnlBar, static_cast<QWidget*>(form->btnAOL)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  Click(form->btnDoneset);
  EXPECT_FALSE(form->pnlAOL->isVisible());
  EXPECT_TRUE(form->grpUpload->isEnabled());
  EXPECT_TRUE(form->btndone->isEnabled());
}

}  // namespace
}  // namespace nrx
