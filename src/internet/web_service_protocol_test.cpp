#include "internet/web_service_protocol.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

TEST(SplitFirstFieldTest, TakesTheFieldOffTheText) {
  struct Case {
    std::string text, field, rest;
  } cases[] = {
      {"1,4711", "1", "4711"},
      {"\"1\",4711", "1", "4711"},
      {" -1 ,No such user, sorry", "-1", "No such user, sorry"},
      {"\" 2 \",x", "2", "x"},
      {"17", "17", ""},
      {"", "", ""},
      {"\"open", "open", ""},
  };
  for (Case c : cases) {
    std::string text = c.text;
    EXPECT_EQ(SplitFirstField(text), c.field) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

constexpr const char* kUserPage = "/OrvPost/VerifyUserNamePassword.asp";
constexpr const char* kLeaguePage = "/OrvPost/VerifyUserIDLeagueID.asp";

using test::ClosedPort;

class WVChecksTest : public ::testing::Test {
 protected:
  // The pages of `table` (JSON entries "path": [status, "body"]); others are missing.
  // `extra` are more options of the server ("--endless", path).
  void Serve(const std::string& entries, const std::vector<std::string>& extra = {}) {
    server_.reset();
    const fs::path table = dir_.Write("table.json", "{" + entries + "}");
    std::vector<std::string> args{NRX_PYTHON, test::TestServersFolder() + "/http_server.py",
                                  "--table",  table.string(),
                                  "--log",    (dir_.Path() / "requests.log").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<test::TTestServer>(args);
    connection_.ServiceUrl = "http://127.0.0.1:" + std::to_string(server_->Port());
    connection_.UserAgent = "Orv Software Report Upldrv2[1234]/4.0.1";
  }
  static std::string Page(const char* path, const std::string& body, int status = 200) {
    return "\"" + std::string(path) + "\": [" + std::to_string(status) + ", \"" + body + "\"]";
  }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> server_;
  TWVConnection connection_;
};

TEST_F(WVChecksTest, TheAccountCheckReadsTheReplyTable) {
  struct Case {
    std::string body;
    bool failed;
    int code;
    std::int32_t number;
    std::string message;
  } cases[] = {
      {"1,4711", false, 1, 4711, "4711"},
      {"\\\"1\\\",4711\\r\\n", false, 1, 4711, "4711"},
      {"-1,Unknown user name", true, 10001, 0, "Unknown user name"},
      // Another code accepts and leaves the user ID as it was.
      {"2,maybe", false, 2, 0, "maybe"},
  };
  for (const Case& c : cases) {
    Serve(Page(kUserPage, c.body));
    tWVResponse reply;
    RunAccountCheck(connection_, "pat", "pw", reply, nullptr);
    EXPECT_EQ(reply.Failed, c.failed) << c.body;
    EXPECT_EQ(reply.Code, c.code) << c.body;
    EXPECT_EQ(reply.Number, c.number) << c.body;
    EXPECT_EQ(reply.Message, c.message) << c.body;
  }
  const std::string log = test::ReadText(dir_.Path() / "requests.log");
  EXPECT_NE(log.find("\"body\": \"UserName=pat&Password=pw\""), std::string::npos) << log;
  EXPECT_NE(log.find("Orv Software Report Upldrv2[1234]/4.0.1"), std::string::npos);
  EXPECT_NE(log.find("\"accept\": \"text/html, */*\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"version\": \"HTTP/1.1\""), std::string::npos) << log;
}

TEST_F(WVChecksTest, FailuresCarryTheStepTheyReached) {
  struct Case {
    std::string entries;
    bool league;
    int code;
    std::string ending;
  } cases[] = {
      {Page(kUserPage, ""), false, 20001, "POINT-1D"},
      {Page(kUserPage, "yes,4711"), false, 20001, "POINT-1D"},
      {Page(kUserPage, "1,many"), false, 20001, "POINT-1I"},
      {Page(kLeaguePage, "x"), true, 20001, "POINT-2D"},
      {"\"/other\": [200, \"1\"]", false, 20001, "404 Not FoundPOINT-1A"},
      {"\"/other\": [200, \"1\"]", true, 20001, "404 Not FoundPOINT-2A"},
  };
  for (const Case& c : cases) {
    Serve(c.entries);
    tWVResponse reply;
    reply.Number = 77;
    if (c.league)
      RunLeagueCheck(connection_, "4711", "LEAG7", reply, nullptr);
    else
      RunAccountCheck(connection_, "pat", "pw", reply, nullptr);
    EXPECT_TRUE(reply.Failed) << c.entries;
    EXPECT_EQ(reply.Code, c.code) << c.entries;
    EXPECT_TRUE(reply.Message.ends_with(c.ending)) << reply.Message;
    EXPECT_EQ(reply.Number, 77);
  }
}

// A reply that never ends is cut off at a small cap with a clear reason, not collected
// until memory runs out.
TEST_F(WVChecksTest, AnEndlessReplyStopsAtTheCap) {
  for (const bool league : {false, true}) {
    Serve("", {"--endless", league ? kLeaguePage : kUserPage});
    tWVResponse reply;
    if (league)
      RunLeagueCheck(connection_, "4711", "LEAG7", reply, nullptr);
    else
      RunAccountCheck(connection_, "pat", "pw", reply, nullptr);
    EXPECT_TRUE(reply.Failed);
    EXPECT_EQ(reply.Code, kWVCheckFailed);
    EXPECT_NE(reply.Message.find("reply was too long"), std::string::npos) << reply.Message;
    EXPECT_LE(reply.Reply.size(), kCheckReplyBytes);
  }
}

TEST_F(WVChecksTest, TheLeagueCheckGrantsOnlyWithCodeOne) {
  Serve(Page(kLeaguePage, "1,granted"));
  tWVResponse reply;
  reply.Number = 4711;
  RunLeagueCheck(connection_, "4711", "LEAG7", reply, nullptr);
  EXPECT_FALSE(reply.Failed);
  EXPECT_EQ(reply.Code, 1);
  EXPECT_EQ(reply.Number, 4711);
  const std::string log = test::ReadText(dir_.Path() / "requests.log");
  EXPECT_NE(log.find("UserID=4711&LeagueID=LEAG7"), std::string::npos);
  // The league check speaks HTTP/1.0 and accepts pages and anything else.
  EXPECT_NE(log.find("\"version\": \"HTTP/1.0\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"accept\": \"text/html, */*\""), std::string::npos) << log;

  Serve(Page(kLeaguePage, "0,Not your league"));
  RunLeagueCheck(connection_, "4711", "LEAG7", reply, nullptr);
  EXPECT_TRUE(reply.Failed);
  EXPECT_EQ(reply.Code, 10001);
  EXPECT_EQ(reply.Message, "Not your league");
}

TEST_F(WVChecksTest, AClosedPortIsASocketFailure) {
  connection_.ServiceUrl = "http://127.0.0.1:" + std::to_string(ClosedPort());
  tWVResponse reply;
  RunAccountCheck(connection_, "pat", "pw", reply, nullptr);
  EXPECT_TRUE(reply.Failed);
  EXPECT_EQ(reply.Code, 21001);
  EXPECT_FALSE(reply.Message.empty());
  EXPECT_EQ(WVErrorLine(reply).rfind("Error # 21001 | ", 0), 0u);

  TWVUpload upload{{"127.0.0.1", static_cast<unsigned>(ClosedPort()), "u", "p", true, ""},
                   dir_.Write("a.zip", "x"),
                   "a.cur"};
  RunLeagueUpload(upload, reply, nullptr);
  EXPECT_EQ(reply.Code, 21201);
}

class WVUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Site());
    server_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user", "WandPocket", "wembley",
        Site().string(), "--log", Log().string()});
    // The local server offers no TLS.
    account_ = {
        "127.0.0.1", static_cast<unsigned>(server_->Port()), "WandPocket", "wembley", true, "",
        true};
  }
  fs::path Site() const { return dir_.Path() / "site"; }
  fs::path Log() const { return dir_.Path() / "ftp.log"; }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> server_;
  TFtpAccount account_;
};

TEST_F(WVUploadTest, OldFilesAreReplacedAndTheZipAppearsOnlyByTheRename) {
  dir_.Write("site/leag7f200407Finalx00.cur", "half an old upload");
  dir_.Write("site/leag7f200407Finalx00.zip", "last week");
  std::string bytes(70000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  // The archive is written in lower case; the name sent keeps the service's spelling.
  dir_.Write("Web_Temp/leag7f200407finalx00.zip", bytes);
  TWVUpload upload{account_, dir_.Path() / "Web_Temp" / "leag7f200407Finalx00.zip",
                   "leag7f200407Finalx00.cur"};
  tWVResponse reply;
  RunLeagueUpload(upload, reply, nullptr);
  EXPECT_FALSE(reply.Failed) << reply.Message;
  EXPECT_EQ(test::ReadText(Site() / "leag7f200407Finalx00.zip"), bytes);
  EXPECT_FALSE(fs::exists(Site() / "leag7f200407Finalx00.cur"));
  const std::string log = test::ReadText(Log());
  const auto store = log.find("STOR leag7f200407Finalx00.cur");
  EXPECT_LT(log.find("DELE leag7f200407Finalx00.cur"), store) << log;
  EXPECT_LT(log.find("DELE leag7f200407Finalx00.zip"), store) << log;
  EXPECT_GT(log.find("RNTO leag7f200407Finalx00.zip"), store) << log;

  // Nothing to delete the next time is no failure.
  fs::remove(Site() / "leag7f200407Finalx00.zip");
  RunLeagueUpload(upload, reply, nullptr);
  EXPECT_FALSE(reply.Failed) << reply.Message;
  EXPECT_EQ(test::ReadText(Site() / "leag7f200407Finalx00.zip"), bytes);
}

TEST_F(WVUploadTest, ARefusedLoginIsAnUploadFailure) {
  account_.Password = "wrong";
  TWVUpload upload{account_, dir_.Write("p.zip", "x"), "p.cur"};
  tWVResponse reply;
  RunLeagueUpload(upload, reply, nullptr);
  EXPECT_TRUE(reply.Failed);
  EXPECT_EQ(reply.Code, 20201);
  EXPECT_FALSE(reply.Message.empty());
}

// The mail step against the local SMTP server, which takes mail without a logon.
TEST(WVMailTest, OnePlainMailGoesToItsOneRecipientOrSaysWhyNot) {
  test::TempFolder dir;
  fs::create_directories(dir.Path() / "mail");
  test::TTestServer server({NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py", "--folder",
                            (dir.Path() / "mail").string(), "--user", "u", "p"});
  std::istringstream ports(server.FirstLine());
  int smtp = 0;
  ports >> smtp;
  // A line break in the subject adds no header and no recipient.
  TWVMail mail{"league@lanes.test", "uploads@maker.test", "Week 7\r\nBcc: other@else.test",
               "The standings are up.", "127.0.0.1:" + std::to_string(smtp)};
  tWVResponse reply;
  RunMailSend(mail, reply, nullptr);
  EXPECT_FALSE(reply.Failed) << reply.Message;
  EXPECT_EQ(test::ReadText(dir.Path() / "mail" / "envelope-1.txt"),
            "from league@lanes.test\nto uploads@maker.test\n");
  const std::string sent = test::ReadText(dir.Path() / "mail" / "message-1.eml");
  EXPECT_NE(sent.find("Subject: Week 7  Bcc: other@else.test\r\n"), std::string::npos) << sent;
  EXPECT_NE(sent.find("The standings are up."), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.Path() / "mail" / "auth.log")) << "no logon";

  mail.SmtpHost = "127.0.0.1:" + std::to_string(ClosedPort());
  RunMailSend(mail, reply, nullptr);
  EXPECT_TRUE(reply.Failed);
  EXPECT_EQ(reply.Code, kWVMailUnreachable);
  EXPECT_FALSE(reply.Message.empty());
}

// A server that takes the message and then says nothing: Cancel ends the send at once.
TEST(WVMailTest, CancelEndsASendTheServerStallsAfterTheMessage) {
  test::TempFolder dir;
  fs::create_directories(dir.Path() / "mail");
  test::TTestServer server({NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py", "--folder",
                            (dir.Path() / "mail").string(), "--user", "u", "p", "--stall-data"});
  std::istringstream ports(server.FirstLine());
  int smtp = 0;
  ports >> smtp;
  TWVMail mail{"league@lanes.test", "uploads@maker.test", "Week 7", "The standings are up.",
               "127.0.0.1:" + std::to_string(smtp)};
  test::TCancelAfter view(std::chrono::milliseconds(1500));
  tWVResponse reply;
  RunMailSend(mail, reply, &view);
  EXPECT_TRUE(reply.Failed);
  EXPECT_EQ(reply.Message, "The mail was cancelled.");
  EXPECT_LT(view.SinceCancel(), 1000);
  EXPECT_FALSE(fs::exists(dir.Path() / "mail" / "message-1.eml"));
}

}  // namespace
}  // namespace nrx
