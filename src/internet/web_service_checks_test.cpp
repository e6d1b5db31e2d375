#include "internet/web_service_checks.h"

#include <gtest/gtest.h>

#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/file_names.h"
#include "internet/internet_endpoints.h"
#include "league/records/owner_record.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class RecordingView : public TTransferView {
 public:
  void SetAction(std::string_view text) override { actions.emplace_back(text); }
  void Log(std::string_view line) override { log.emplace_back(line); }
  void SetProgress(int) override {}
  bool CancelRequested() override { return cancel; }
  std::vector<std::string> actions, log;
  bool cancel = false;
};

constexpr const char* kUserPage = "/OrvPost/VerifyUserNamePassword.asp";
constexpr const char* kLeaguePage = "/OrvPost/VerifyUserIDLeagueID.asp";

// A web service on loopback answering each page with the given reply.
class WebServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OwnerRecord().Set(owner::InstallationNumber, 1234);
    TransferAuthorityFile().clear();
  }
  void TearDown() override { TransferAuthorityFile().clear(); }

  void Serve(const std::string& userReply, const std::string& leagueReply, bool tls = false,
             const std::vector<std::string>& extra = {}) {
    server_.reset();
    const fs::path table = dir_.Write(
        "table.json", "{\"" + std::string(kUserPage) + "\": [200, \"" + userReply + "\"], \"" +
                          kLeaguePage + "\": [200, \"" + leagueReply + "\"]}");
    std::vector<std::string> args = {NRX_PYTHON, test::TestServersFolder() + "/http_server.py",
                                     "--table",  table.string(),
                                     "--log",    Log().string()};
    if (tls) {
      MakeAuthority();
      args.insert(args.end(), {"--cert", (dir_.Path() / "server.pem").string(), "--key",
                               (dir_.Path() / "server.key").string()});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<test::TTestServer>(args);
    InternetEndpoints().WebServiceUrl =
        std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(server_->Port());
  }
  void MakeAuthority() {
    const std::string command =
        test::TestServersFolder() + "/make_test_ca.sh '" + dir_.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  fs::path Log() const { return dir_.Path() / "requests.log"; }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> server_;
  RecordingView view_;
};

TEST_F(WebServiceTest, TheAccountCheckPostsEncodedFieldsUnderTheUploadersName) {
  Serve("1,4711", "1");
  const TAccessCheck check = VerifyUserAccess("Pat  Lee", "a&b=c d+%", 0, "", &view_);
  EXPECT_TRUE(check.Granted);
  EXPECT_EQ(check.Text, "4711");
  const std::string log = test::ReadText(Log());
  EXPECT_NE(log.find("\"path\": \"/OrvPost/VerifyUserNamePassword.asp\""), std::string::npos);
  EXPECT_NE(log.find("\"content-type\": \"application/x-www-form-urlencoded\""), std::string::npos);
  EXPECT_NE(log.find("\"user-agent\": \"Orv Software Report Uploader[1234]/" +
                     ProgramVersionText() + "\""),
            std::string::npos)
      << log;
  // "&" or "=" in the password changes no field; blanks in the user name are "+".
  EXPECT_NE(log.find("\"body\": \"UserName=Pat++Lee&Password=a%26b%3Dc+d%2B%25\""),
            std::string::npos)
      << log;
  for (const std::string& line : view_.log) EXPECT_EQ(line.find("a&b"), std::string::npos);
}

TEST_F(WebServiceTest, OnlyCodeOneGrantsAccess) {
  struct Case {
    const char* reply;
    bool granted;
    const char* text;
  };
  const Case cases[] = {
      {"1,4711", true, "4711"},
      {"\\\"1\\\",4711", true, "4711"},
      {"-1,Wrong password", false, "Wrong password"},
      {"2,3 tries left", false, "3 tries left"},  // a reason starting with a digit
      {"9 tries left", false, "9 tries left"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    Serve(c.reply, "1");
    const TAccessCheck check = VerifyUserAccess("pat", "pw", 0, "", nullptr);
    EXPECT_EQ(check.Granted, c.granted) << c.reply;
    EXPECT_EQ(check.Text, c.text) << c.reply;
  }
}

TEST_F(WebServiceTest, TheLeagueCheckGrantsOnlyOnOne) {
  const std::pair<const char*, const char*> cases[] = {{"1", "1"},
                                                       {"1,ok", "1"},
                                                       {"0,not yours", kLeagueNotAssignedText},
                                                       {"11", kLeagueNotAssignedText},
                                                       {"", kLeagueNotAssignedText}};
  for (const auto& [reply, text] : cases) {
    Serve("1,4711", reply);
    EXPECT_EQ(VerifyLeagueAccess("4711", "L 1", 0, "", nullptr), text) << reply;
  }
  EXPECT_NE(test::ReadText(Log()).find("\"body\": \"UserID=4711&LeagueID=L+1\""),
            std::string::npos);
}

TEST_F(WebServiceTest, FailedPostsGiveTheUsersErrorText) {
  Serve("1,4711", "1");
  // A page the service does not have.
  EXPECT_EQ(PostFormData(InternetEndpoints().WebServiceUrl + "/missing.asp", "", 0, "", &view_),
            "Unable to log into server. Please try again later.");
  EXPECT_EQ(view_.actions.back(), "Connection Error");
  // Nobody listening any more.
  server_.reset();
  const TAccessCheck check = VerifyUserAccess("pat", "pw", 0, "", nullptr);
  EXPECT_FALSE(check.Granted);
  EXPECT_EQ(check.Text, "Error 10061.w - Could not connect to the server.");
  EXPECT_EQ(PostFile("http://127.0.0.1:1/x", dir_.Path() / "none.txt", 0, "", nullptr),
            "Can't open AttachedFile.");
}

TEST_F(WebServiceTest, AnEndlessReplyIsCutOffWithAClearReason) {
  Serve("", "", false, {"--endless", kUserPage});
  const TAccessCheck check = VerifyUserAccess("pat", "pw", 0, "", nullptr);
  EXPECT_FALSE(check.Granted);
  EXPECT_EQ(check.Text, "The server's reply was too long, so the transfer was stopped.");
}

TEST_F(WebServiceTest, CancelStopsThePost) {
  Serve("1,4711", "1");
  view_.cancel = true;
  EXPECT_EQ(VerifyUserAccess("pat", "pw", 0, "", &view_).Text,
            "User canceled transfer or operation was interrupted.");
}

TEST_F(WebServiceTest, HttpsIsRefusedFromAnUnknownAuthorityAndPassesWithIt) {
  Serve("1,4711", "1", /*tls=*/true);
  const TAccessCheck refused = VerifyUserAccess("pat", "pw", 0, "", nullptr);
  EXPECT_FALSE(refused.Granted);
  // The refusal names the server, the reason and where the authorities are set.
  EXPECT_EQ(refused.Text,
            "Unable to trust the server 127.0.0.1: its certificate is not signed by a trusted "
            "authority, so nothing was sent. The trusted authorities are the system's, or those "
            "of the file named by \"Trusted Authorities File\" in the [Internet] section of the "
            "program's installed settings (nrx2004-defaults.ini).");
  EXPECT_TRUE(test::ReadText(Log()).empty());  // nothing was sent
  TransferAuthorityFile() = dir_.Path() / "ca.pem";
  EXPECT_TRUE(VerifyUserAccess("pat", "pw", 0, "", nullptr).Granted);
  // The certificate is made out for 127.0.0.1 only.
  const std::string url = InternetEndpoints().WebServiceUrl;
  InternetEndpoints().WebServiceUrl = "https://localhost" + url.substr(url.rfind(':'));
  const std::string otherHost = VerifyUserAccess("pat", "pw", 0, "", nullptr).Text;
  EXPECT_TRUE(
      otherHost.starts_with("Unable to trust the server localhost: its certificate is "
                            "made out for another host"))
      << otherHost;
}

// A transfer without time limits to a server that never answers ends within a second of
// Cancel, and the waiting thread keeps looking at the window meanwhile.
TEST(TransferEngineTest, CancelEndsATransferToASilentServerWithinASecond) {
  test::TSilentServer silent;
  for (const bool ftp : {false, true}) {
    test::TCancelAfter view(std::chrono::milliseconds(400));
    TTransferResult result;
    if (ftp) {
      TFtpRequest request;
      request.Account = {"127.0.0.1", static_cast<unsigned>(silent.Port()), "u", "p", true, "",
                         true};
      request.RemoteName = "x.zip";
      request.LocalFile = "/dev/null";
      request.Limits.TotalSeconds = request.Limits.LowSpeedSeconds = 0;
      result = FtpUpload(request, &view);
    } else {
      THttpRequest request;
      request.Url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/";
      request.Limits.TotalSeconds = request.Limits.LowSpeedSeconds = 0;
      result = HttpPost(request, &view);
    }
    EXPECT_EQ(result.Code, 301) << ftp;
    EXPECT_LT(view.SinceCancel(), 1000) << ftp;
    EXPECT_GE(view.looks, 5) << ftp;
  }
}

TEST(TransferEngineTest, AServerThatNeverAnswersTimesOut) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), len), 0);
  ASSERT_EQ(::listen(s, 4), 0);
  ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  THttpRequest request;
  request.Url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
  request.Limits.TotalSeconds = 1;
  const TTransferResult result = HttpPost(request, nullptr);
  ::close(s);
  EXPECT_EQ(result.Code, 10060);
}

}  // namespace
}  // namespace nrx
