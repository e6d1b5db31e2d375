#include "internet/ui/internet_settings_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "internet/internet_settings.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class InternetSettingsDialogTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    TOrvWEBINFO info;
    info.Email.EmailAddress = "old@lanes.test";
    info.Email.SMTPServer = "smtp.lanes.test";
    ASSERT_TRUE(WriteInternetSettings(info, {ProgramIniPath(), {}}));
  }
  static TOrvWEBINFO Stored() {
    TOrvWEBINFO info;
    ReadInternetSettings(info, {ProgramIniPath(), {}});
    return info;
  }
  // Types into a field the way the user does: click, replace, leave with Tab.
  static void Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus()) << edit->objectName().toStdString();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  static void Open(QWidget& form) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void ShowTab(TFrmNetStuff2002a& form, int tab) {
    Ctl<QTabWidget>(&form, "pgSettings")->setCurrentIndex(tab);
    QApplication::processEvents();
  }
  test::TempFolder folder;
};

TEST_F(InternetSettingsDialogTest, OkWritesWhatWasTypedAndThePasswordGoesToTheCredentials) {
  TFrmNetStuff2002a form;
  Open(form);
  EXPECT_EQ(Ctl<QLineEdit>(&form, "edEmail")->text(), QStringLiteral("old@lanes.test"));
  Type(Ctl<QLineEdit>(&form, "edName"), QStringLiteral("Pat Lee"));
  Type(Ctl<QLineEdit>(&form, "edEmail"), QStringLiteral("pat@lanes.test"));
  Type(Ctl<QLineEdit>(&form, "edLogin"), QStringLiteral("pat"));
  Type(Ctl<QLineEdit>(&form, "edPassword"), QStringLiteral("s3cret&x"));
  auto* method = Ctl<QComboBox>(&form, "cbSMTPAuth");
  method->setFocus();
  QTest::keyClick(method, Qt::Key_Down);
  // A password sent in the clear is the user's own, plainly worded choice.
  auto* plain = Ctl<QCheckBox>(&form, "cbPlainLogin");
  EXPECT_FALSE(plain->isChecked());
  EXPECT_EQ(plain->text(), QStringLiteral("Log on without encryption"));
  QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(6, plain->height() / 2));
  ShowTab(form, 1);
  auto* proxy = Ctl<QCheckBox>(&form, "cbConnectProxy");
  QTest::mouseClick(proxy, Qt::LeftButton, {}, QPoint(6, proxy->height() / 2));
  Type(Ctl<QLineEdit>(&form, "edHTTPProxSvr"), QStringLiteral("proxy.lan"));
  Type(Ctl<QLineEdit>(&form, "edHTTPPort"), QStringLiteral("8x080"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);

  const TOrvWEBINFO s = Stored();
  EXPECT_EQ(s.Email.EmailName, "Pat Lee");
  EXPECT_EQ(s.Email.EmailAddress, "pat@lanes.test");
  EXPECT_EQ(s.Email.LoginName, "pat");
  EXPECT_EQ(s.Email.LoginPassword, "s3cret&x");
  EXPECT_EQ(s.Email.AuthMethod, 1);
  EXPECT_TRUE(s.Email.PlainLogin);
  EXPECT_FALSE(s.FTPPlainLogin);
  EXPECT_TRUE(s.ConnectViaProxy);
  EXPECT_EQ(s.HTTPProxyAddress, "proxy.lan");
  EXPECT_EQ(s.HTTPProxyPort, 8080);  // the port field takes digits only
  EXPECT_EQ(test::ReadText(ProgramIniPath()).find("s3cret"), std::string::npos);
  ExpectNoMessages();
}

TEST_F(InternetSettingsDialogTest, EscapeAfterEditsLeavesTheSettingsFileAlone) {
  const test::Bytes before = test::ReadBytes(ProgramIniPath());
  TFrmNetStuff2002a form;
  Open(form);
  Type(Ctl<QLineEdit>(&form, "edSMTP"), QStringLiteral("other.test"));
  Type(Ctl<QLineEdit>(&form, "edEmail"), QStringLiteral("new@lanes.test"));
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(test::ReadBytes(ProgramIniPath()), before);
}

TEST_F(InternetSettingsDialogTest, AnEmptiedPortGetsItsDefault) {
  TFrmNetStuff2002a form;
  Open(form);
  ShowTab(form, 1);
  const std::pair<const char*, const char*> ports[] = {
      {"edHTTPPort", "80"}, {"edFTPPort", "21"}, {"edsmtpport", "25"}, {"edpopport", "110"}};
  for (const auto& [name, text] : ports) {
    Type(Ctl<QLineEdit>(&form, name), QStringLiteral("123"));
    Type(Ctl<QLineEdit>(&form, name), QString());
    EXPECT_EQ(Ctl<QLineEdit>(&form, name)->text(), QString::fromLatin1(text)) << name;
  }
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  const TOrvWEBINFO s = Stored();
  EXPECT_EQ(s.HTTPProxyPort, 80);
  EXPECT_EQ(s.FTPProxyPort, 21);
  EXPECT_EQ(s.Email.SMTPProxyPort, 25);
  EXPECT_EQ(s.Email.POPProxyPort, 110);
}

TEST_F(InternetSettingsDialogTest, ABadAddressIsReportedAndNotSavedAnEmptyOneSaysNothing) {
  TFrmNetStuff2002a form;
  Open(form);
  Type(Ctl<QLineEdit>(&form, "edEmail"), QStringLiteral("pat@@lanes.test"));
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message, "The Email address entered is not valid.");
  EXPECT_EQ(shown[0].Seconds, 5);
  EXPECT_EQ(Ctl<QLineEdit>(&form, "edEmail")->text(), QStringLiteral("pat@@lanes.test"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(Stored().Email.EmailAddress, "old@lanes.test");

  TFrmNetStuff2002a again;
  Open(again);
  Type(Ctl<QLineEdit>(&again, "edEmail"), QString());
  ExpectNoMessages();
  QTest::mouseClick(Ctl<QPushButton>(&again, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(Stored().Email.EmailAddress, "");
}

TEST_F(InternetSettingsDialogTest, TheLookUpButtonShowsTheWebHostsAddress) {
  InternetEndpoints().MainWebUrl = "https://localhost:8443/site";
  TFrmNetStuff2002a form;
  Open(form);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnConvertIP"), Qt::LeftButton);
  ExpectMessages({"localhost: 127.0.0.1"});
  InternetEndpoints().MainWebUrl.clear();
}

}  // namespace
}  // namespace nrx
