#include "internet/ui/uploader_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "internet/web_package.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUserPage = "/OrvPost/VerifyUserNamePassword.asp";
constexpr const char* kLeaguePage = "/OrvPost/VerifyUserIDLeagueID.asp";

std::string Log() {
  TfrmWVDotCom* w = UploaderWindow();
  return w ? w->memStatus->toPlainText().toStdString() : std::string();
}

using test::ClosedPort;

using test::TSilentServer;

class UploaderWindowTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = dir_.Path() / "program";
    fs::create_directories(Program().ProgramFolder);
    fs::create_directories(dir_.Path() / "site");
    InternetEndpoints().WebServiceUploadLogin = "WandPocket";
    InternetEndpoints().WebServiceUploadPassword = "wembley";
    InternetEndpoints().PlainLogins = true;  // the local server offers no TLS
    package_ = dir_.Write("Web_Temp/leag7f200407finalx00.zip", "the package");
  }
  void TearDown() override {
    FreeUploaderObjects();
    InternetEndpoints() = TInternetEndpoints{};
    PortsTest::TearDown();
  }

  void Serve(const std::string& userReply, const std::string& leagueReply) {
    const fs::path table = dir_.Write(
        "table.json", "{\"" + std::string(kUserPage) + "\": [200, \"" + userReply + "\"], \"" +
                          kLeaguePage + "\": [200, \"" + leagueReply + "\"]}");
    http_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/http_server.py", "--table", table.string(),
        "--log", (dir_.Path() / "requests.log").string()});
    InternetEndpoints().WebServiceUrl = "http://127.0.0.1:" + std::to_string(http_->Port());
  }
  void ServeFtp() {
    ftp_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user", "WandPocket", "wembley",
        (dir_.Path() / "site").string(), "--log", (dir_.Path() / "ftp.log").string()});
    InternetEndpoints().WebServiceFtpHost = "127.0.0.1:" + std::to_string(ftp_->Port());
  }

  int Run(bool details = false) {
    return RunWebServiceUpload(details, dir_.Path() / "Web_Temp" / "leag7f200407Finalx00.zip",
                               "leag7f200407Finalx00.cur", "1234", "4.0.1");
  }

  // Clicks the window's button once the log holds `line`.
  static void ClickWhenLogged(const char* button, std::string line) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, button, line] {
      TfrmWVDotCom* w = UploaderWindow();
      if (!w || Log().find(line) == std::string::npos) return;
      auto* b = w->findChild<QPushButton*>(button);
      if (!b || !b->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      QTest::mouseClick(b, Qt::LeftButton);
    });
    timer->start(20);
  }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> http_, ftp_;
  fs::path package_;
};

TEST_F(UploaderWindowTest, ARefusedAccountIsLoggedAndTheWindowWaitsForClose) {
  Serve("-1,Unknown user name", "1");
  ClickWhenLogged("btnClose", "Error # ");
  EXPECT_EQ(Run(true), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("Validating Wyvale Account\nError # 10001 | Unknown user name"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\nPort=80\nAddress=\nProxy Use=false\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Username="), std::string::npos);
  EXPECT_EQ(log.find("Password="), std::string::npos) << "never, details or not";
  EXPECT_EQ(log.find("Wyvale account validated"), std::string::npos);
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message, "Transfer Unsucessful. See log for details: Unknown user name");
  EXPECT_EQ(shown[0].Seconds, 15);
  EXPECT_NE(test::ReadText(dir_.Path() / "requests.log").find("Upldrv2[1234]/4.0.1"),
            std::string::npos);
}

TEST_F(UploaderWindowTest, ASuccessfulRunSendsThePackageAndClosesItself) {
  Serve("1,4711", "1,granted");
  ServeFtp();
  EXPECT_EQ(Run(), 1);
  const std::string log = Log();
  for (const char* line : {"Wyvale account validated for access", "Access to upload league granted",
                           "Sending League", "Completed with Success"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("WVDBID="), std::string::npos) << "no details asked";
  EXPECT_FALSE(UploaderWindow()->isVisible());
  EXPECT_EQ(test::ReadText(dir_.Path() / "site" / "leag7f200407Finalx00.zip"), "the package");
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message, "Transfer Completed");
  EXPECT_EQ(shown[0].Seconds, 5);
  EXPECT_NE(test::ReadText(dir_.Path() / "requests.log").find("UserID=4711&LeagueID="),
            std::string::npos);
}

TEST_F(UploaderWindowTest, AbortDuringTheUploadEndsTheRunAsAFailure) {
  Serve("1,4711", "1");
  TSilentServer silent;
  InternetEndpoints().WebServiceFtpHost = "127.0.0.1:" + std::to_string(silent.Port());
  ClickWhenLogged("btnAbort", "Sending League");
  ClickWhenLogged("btnClose", "Sending League");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Log().find("Completed with Success"), std::string::npos);
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message, "Transfer Unsucessful. See log for details: ");
  // The abandoned step ends without touching what is freed.
  FreeUploaderObjects();
  QApplication::processEvents();
  EXPECT_EQ(UploaderWindow(), nullptr);
}

TEST_F(UploaderWindowTest, TheMailStepLogsCompletedOnlyForAMailThatWent) {
  Serve("-1,Unknown user name", "1");
  ClickWhenLogged("btnClose", "Error # ");
  EXPECT_EQ(Run(), 0);
  messages.Take();
  fs::create_directories(dir_.Path() / "mail");
  test::TTestServer smtp({NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py", "--folder",
                          (dir_.Path() / "mail").string(), "--user", "u", "p"});
  std::istringstream ports(smtp.FirstLine());
  int port = 0;
  ports >> port;
  TfrmWVDotCom* w = UploaderWindow();
  ASSERT_NE(w, nullptr);
  TWVMail mail{"league@lanes.test", "uploads@maker.test", "Week 7", "Sent.",
               "127.0.0.1:" + std::to_string(ClosedPort())};
  w->StartMailSendStep(mail);
  QTRY_VERIFY_WITH_TIMEOUT(Log().find("Error # 21301 | ") != std::string::npos, 30000);
  EXPECT_EQ(Log().find("\nCompleted"), std::string::npos) << Log();
  mail.SmtpHost = "127.0.0.1:" + std::to_string(port);
  w->StartMailSendStep(mail);
  QTRY_VERIFY_WITH_TIMEOUT(Log().find("\nCompleted") != std::string::npos, 30000);
  EXPECT_EQ(test::ReadText(dir_.Path() / "mail" / "envelope-1.txt"),
            "from league@lanes.test\nto uploads@maker.test\n");
  EXPECT_TRUE(messages.Take().empty()) << "the step shows nothing";
}

TEST_F(UploaderWindowTest, ThePackagesFilesGoOnceSentOrNot) {
  Serve("-1,Unknown user name", "1");
  // With no league open the prefix is the bare season letter, year and week.
  const std::string prefix = MakePackagePrefix();
  const fs::path temp = WebTempFolder();
  const fs::path files[] = {temp / (prefix + "finalx00.zip"), temp / (prefix + "bdatax00.txt")};
  for (const fs::path& f : files) dir_.Write(fs::relative(f, dir_.Path()), "personal data");
  const fs::path other = dir_.Write("program/Web_Temp/otherx189900lrules00.txt", "another");
  ClickWhenLogged("btnClose", "Error # ");
  EXPECT_EQ(UploadWebPackage(), 0);
  for (const fs::path& f : files) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(UploaderWindow(), nullptr);
  messages.Take();
}

}  // namespace
}  // namespace nrx
