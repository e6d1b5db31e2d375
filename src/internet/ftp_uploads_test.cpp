#include "internet/ftp_uploads.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "internet/internet_endpoints.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& line) {
  int n = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

// A local FTP server with the league's account and a second one.
class FtpUploadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_.Path() / "site" / "pages");
    fs::create_directories(dir_.Path() / "other");
    server_ = std::make_unique<test::TTestServer>(
        std::vector<std::string>{NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user",
                                 "pat", "secret", Site().string(), "--user", "fb", "quarrytune",
                                 (dir_.Path() / "other").string(), "--log", Log().string()});
    // The local server offers no TLS.
    account_ = {"127.0.0.1", static_cast<unsigned>(server_->Port()), "pat", "secret", true, "",
                true};
    page1_ = dir_.Write("local/page1.png", "one");
    page2_ = dir_.Write("local/Page2.Png", "two");
  }
  fs::path Site() const { return dir_.Path() / "site"; }
  fs::path Log() const { return dir_.Path() / "ftp.log"; }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> server_;
  TFtpAccount account_;
  fs::path page1_, page2_;
};

TEST_F(FtpUploadsTest, EachFileGoesUnderItsUpperCaseNameWithALogonOfItsOwn) {
  EXPECT_EQ(
      UploadSiteFiles("Web1", page1_.string() + ";" + page2_.string(), false, account_, nullptr),
      "1");
  EXPECT_EQ(test::ReadText(Site() / "PAGE1.PNG"), "one");
  EXPECT_EQ(test::ReadText(Site() / "PAGE2.PNG"), "two");
  const std::string log = test::ReadText(Log());
  EXPECT_EQ(Count(log, "USER pat\n"), 2) << log;
  EXPECT_EQ(Count(log, "CWD .\n"), 2) << log;  // an empty path is "."
  EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(FtpUploadsTest, LowerCaseNamesIntoTheGivenFolder) {
  account_.RemotePath = "pages";
  EXPECT_EQ(UploadSiteFiles("Web1", page2_.string(), true, account_, nullptr), "1");
  EXPECT_EQ(test::ReadText(Site() / "pages" / "page2.png"), "two");
}

TEST_F(FtpUploadsTest, FailuresGiveTheirTextAndTheOtherFilesStillGo) {
  struct Case {
    std::string list;
    std::string password;
    std::string status;
  };
  const Case cases[] = {
      {page1_.string(), "wrong",
       "Error 530.fi - Incorrect Login. Please check user and password settings."},
      {(dir_.Path() / "none.png").string() + ";" + page1_.string(), "secret",
       "There was a problem. One or more files did not exist to be sent"},
      {";" + page1_.string(), "secret", "Web1:Nothing to Send."},
  };
  for (const Case& c : cases) {
    account_.Password = c.password;
    EXPECT_EQ(UploadSiteFiles("Web1", c.list, false, account_, nullptr), c.status) << c.list;
    EXPECT_EQ(fs::exists(Site() / "PAGE1.PNG"), c.password == "secret") << c.list;
  }
}

// Unless the account was set to log on unencrypted, a server without TLS never gets the
// password and the user learns why.
TEST_F(FtpUploadsTest, NoPasswordGoesToASiteWithoutEncryption) {
  account_.PlainLogin = false;
  EXPECT_EQ(UploadSiteFiles("Web1", page1_.string(), false, account_, nullptr),
            "Error 146.fi - The server offers no encryption, so the password was not sent. If "
            "the site has no encrypted logon, allow logging on without encryption in its "
            "settings; the password then travels unencrypted.");
  const std::string log = test::ReadText(Log());
  EXPECT_EQ(log.find("PASS"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(Site() / "PAGE1.PNG"));
}

TEST_F(FtpUploadsTest, AnUploadIsRenamedWhenAskedAndCanBeCancelled) {
  TFtpRequest request;
  request.Account = {"127.0.0.1", account_.Port, "fb", "quarrytune", true, "", true};
  request.RemoteName = "tmp123.zip";
  request.LocalFile = page1_;
  request.RenameTo = "league.zip";
  ASSERT_TRUE(FtpUpload(request, nullptr).Ok());
  EXPECT_EQ(test::ReadText(dir_.Path() / "other" / "league.zip"), "one");
  EXPECT_FALSE(fs::exists(dir_.Path() / "other" / "tmp123.zip"));

  struct Cancelling : TTransferView {
    void SetAction(std::string_view) override {}
    void Log(std::string_view) override {}
    void SetProgress(int) override {}
    bool CancelRequested() override { return true; }
  } cancelling;
  request.RenameTo.clear();
  EXPECT_EQ(FtpUpload(request, &cancelling).Code, 301);
}

// The report upload with the maker's main web host (the same FTP server's second
// account), a web page for the notification and a mail relay.
class FtpUploadReportTest : public FtpUploadsTest {
 protected:
  void SetUp() override {
    FtpUploadsTest::SetUp();
    fs::create_directories(dir_.Path() / "mail");
    const fs::path table = dir_.Write("table.json", "{\"/cgi-bin/bc/wv.cgi\": [200, \"OK\"]}");
    web_ = std::make_unique<test::TTestServer>(
        std::vector<std::string>{NRX_PYTHON, test::TestServersFolder() + "/http_server.py",
                                 "--table", table.string(), "--log", WebLog().string()});
    mail_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py", "--folder",
        (dir_.Path() / "mail").string(), "--user", "relay", "relaypw"});
    std::istringstream ports(mail_->FirstLine());
    int smtp = 0;
    ports >> smtp;
    TInternetEndpoints& e = InternetEndpoints();
    e.RelaySmtpHost = "127.0.0.1:" + std::to_string(smtp);
    e.RelayLogin = "relay";
    e.RelayPassword = "relaypw";
    e.MainWebFtpHost = "127.0.0.1";
    e.MainWebUrl = "http://127.0.0.1:" + std::to_string(web_->Port());
    e.FallbackLogin = "fb";
    e.FallbackPassword = "quarrytune";
    e.PlainLogins = true;
    e.UploadErrorMailbox = "errors@maker.test";
    e.UploadsMailbox = "uploads@maker.test";
    report_ = dir_.Write("local/league.zip", "PK report");
  }
  fs::path WebLog() const { return dir_.Path() / "web.log"; }
  std::string Mail(int n) const {
    return test::ReadText(dir_.Path() / "mail" / ("message-" + std::to_string(n) + ".eml"));
  }

  std::unique_ptr<test::TTestServer> web_, mail_;
  fs::path report_;
  TOrvWEBINFO settings_;
};

TEST_F(FtpUploadReportTest, ASuccessIsRenamedAndSendsNoMail) {
  EXPECT_EQ(FtpUploadReport(report_, "t0815.tmp", account_, settings_, nullptr), "Success");
  EXPECT_EQ(test::ReadText(Site() / "league.zip"), "PK report");
  EXPECT_FALSE(fs::exists(Site() / "t0815.tmp"));
  EXPECT_EQ(test::ReadText(Log()).find("USER fb"), std::string::npos);
  EXPECT_EQ(Mail(1), "");
  EXPECT_EQ(test::ReadText(WebLog()), "");
}

TEST_F(FtpUploadReportTest, ARefusedLoginMailsRetriesOnTheFallbackAndNotifies) {
  account_.Password = "wrong";
  EXPECT_EQ(FtpUploadReport(report_, "t0815.tmp", account_, settings_, nullptr), "Success");
  const std::string error = Mail(1);
  EXPECT_NE(error.find("Subject: WV Transfer Error - Stage 1"), std::string::npos) << error;
  // The text as a reader decodes it.
  const std::string read = test::MailAsRead((dir_.Path() / "mail" / "message-1.eml").string());
  EXPECT_NE(read.find("Result=Error 530.fi - Incorrect Login. Please check user and password "
                      "settings.. Host=127.0.0.1\\r\\nPassive=True"),
            std::string::npos)
      << read;
  EXPECT_NE(error.find("To: errors@maker.test"), std::string::npos);
  // The fallback leaves the temporary name; the notification names the file.
  EXPECT_EQ(test::ReadText(dir_.Path() / "other" / "t0815.tmp"), "PK report");
  EXPECT_NE(
      test::ReadText(WebLog()).find("\"body\": \"action=upload&file1=t0815.tmp&name=league.zip\""),
      std::string::npos);
  EXPECT_EQ(Mail(2), "");  // the retry went: no mail of the file
}

TEST_F(FtpUploadReportTest, WhenTheFallbackFailsTooTheFileIsMailedWithoutANotification) {
  account_.Password = "wrong";
  InternetEndpoints().FallbackPassword = "also-wrong";
  EXPECT_EQ(FtpUploadReport(report_, "t0815.tmp", account_, settings_, nullptr),
            "Error 530.fi - Incorrect Login. Please check user and password settings.");
  EXPECT_EQ(test::ReadText(WebLog()), "");
  const std::string upload = Mail(2);
  EXPECT_NE(upload.find("Subject: Upload File"), std::string::npos) << upload;
  EXPECT_NE(upload.find("To: uploads@maker.test"), std::string::npos);
  EXPECT_NE(upload.find("filename=\"league.zip\""), std::string::npos);
}

TEST_F(FtpUploadReportTest, WithTheDetailsOnViewTheUserIsAskedToReadThemFirst) {
  struct DetailsView : TTransferView {
    void SetAction(std::string_view) override {}
    void Log(std::string_view) override {}
    void SetProgress(int) override {}
    bool CancelRequested() override { return false; }
    bool DetailsShown() override { return shown; }
    bool shown = false;
  } view;
  test::ScriptedMessages messages;
  SetMessagePort(&messages);
  for (bool shown : {false, true}) {
    view.shown = shown;
    EXPECT_EQ(FtpUploadReport(report_, "t0815.tmp", account_, settings_, &view), "Success");
    const auto seen = messages.Take();
    ASSERT_EQ(seen.size(), shown ? 1u : 0u);
    if (shown) {
      EXPECT_EQ(seen[0].Message, "Please click OK to continue");
    }
  }
  SetMessagePort(nullptr);
}

}  // namespace
}  // namespace nrx
