#include "internet/mail_sending.h"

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

// A local SMTP and POP server taking the login "pat" / "s3cret".
class MailSendingTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    server_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/mail_servers.py", "--folder",
        dir_.Path().string(), "--user", "pat", "s3cret", "--messages", "2"});
    std::istringstream ports(server_->FirstLine());
    ports >> smtpPort_ >> popPort_;
    tOrvemail& m = settings_.Email;
    m.UseProxy = true;  // the proxy ports stand for the servers' ports
    m.SMTPProxyPort = static_cast<std::uint16_t>(smtpPort_);
    m.POPProxyPort = static_cast<std::uint16_t>(popPort_);
    m.SMTPServer = m.POPServer = "127.0.0.1";
    m.LoginName = "pat";
    m.LoginPassword = "s3cret";
    m.Authenticate = true;
    m.AuthMethod = 2;
    m.PlainLogin = true;  // the local servers offer no TLS
    mail_ = {"Pat Lee",
             "pat@league.test",
             {"sec@league.test", "pres@league.test"},
             "Week 3\r\nBcc: evil@x.test",
             "The standings are attached.",
             {dir_.Write("standings.txt", "TEAM ONE 12 4")},
             {}};
  }
  std::string AuthLog() const { return test::ReadText(dir_.Path() / "auth.log"); }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> server_;
  int smtpPort_ = 0, popPort_ = 0;
  TOrvWEBINFO settings_;
  TMailMessage mail_;
};

TEST_F(MailSendingTest, SenderRecipientsSubjectBodyAndAttachmentsArrive) {
  EXPECT_EQ(SendMailMessage(mail_, false, settings_, nullptr), "Success");
  const std::string message = test::ReadText(dir_.Path() / "message-1.eml");
  EXPECT_NE(message.find("From: Pat Lee <pat@league.test>"), std::string::npos) << message;
  EXPECT_NE(message.find("To: sec@league.test, pres@league.test"), std::string::npos);
  // A line break in the subject adds no header.
  EXPECT_NE(message.find("Subject: Week 3  Bcc: evil@x.test"), std::string::npos);
  EXPECT_NE(message.find("The standings are attached."), std::string::npos);
  EXPECT_NE(message.find("filename=\"standings.txt\""), std::string::npos);
  EXPECT_NE(message.find("VEVBTSBPTkUgMTIgNA=="), std::string::npos);  // the file, base64
  EXPECT_NE(message.find("X-Mailer: Orv Software-CHILDLL/"), std::string::npos);
  EXPECT_EQ(test::ReadText(dir_.Path() / "envelope-1.txt"),
            "from pat@league.test\nto sec@league.test\nto pres@league.test\n");
  EXPECT_EQ(AuthLog(), "LOGIN pat\n");
  ExpectNoMessages();
}

// A value as read_mail.py prints it.
std::string Json(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    if (ch == '\r')
      out += "\\r";
    else if (ch == '\n')
      out += "\\n";
    else
      out += ch;
  }
  return out + "\"";
}

// The program's Windows-1252 texts arrive as UTF-8 that a MIME reader decodes, every line
// CRLF and short, with a date, a message ID and the attachment's bytes under its name.
TEST_F(MailSendingTest, AMailArrivesAsAMimeReaderExpectsIt) {
  mail_.FromName = "Jos\xE9 M\xFCller, Secretary";
  mail_.Subject = "R\xE9sultats \x96 semaine 12 \x80";
  std::string paragraph;
  while (paragraph.size() < 1200) paragraph += "Les quilleurs ont jou\xE9 trois parties. ";
  mail_.Body = "Bonjour,\n" + paragraph + "\n.\nFin\n";
  std::string bytes;
  for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i * 37);
  // Under a folder and a name with a letter beyond ASCII, as the file system spells them.
  mail_.Attachments = {dir_.Write("jos\xC3\xA9/r\xC3\xA9sultats.bin", bytes)};
  ASSERT_EQ(SendMailMessage(mail_, false, settings_, nullptr), "Success");

  const std::string read = test::MailAsRead((dir_.Path() / "message-1.eml").string());
  std::string hex;
  for (char ch : bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    hex += kHex[static_cast<unsigned char>(ch) >> 4];
    hex += kHex[static_cast<unsigned char>(ch) & 15];
  }
  std::string text = "Bonjour,\r\n" + paragraph + "\r\n.\r\nFin\r\n";
  for (std::size_t at = 0; (at = text.find("jou\xE9", at)) != std::string::npos;)
    text.replace(at + 3, 1, "\xC3\xA9");
  const std::string expected[] = {
      "subject: \"R\xC3\xA9sultats \xE2\x80\x93 semaine 12 \xE2\x82\xAC\"",
      "from-name: \"Jos\xC3\xA9 M\xC3\xBCller, Secretary\"",
      "from-address: \"pat@league.test\"",
      "to: \"sec@league.test, pres@league.test\"",
      "date: \"yes\"",
      "message-id: \"yes\"",
      "bare-line-ends: \"0\"",
      "part: \"text/plain\"\ncharset: \"utf-8\"\nencoding: \"quoted-printable\"\ntext: " +
          Json(text),
      "part: \"application/octet-stream\"\nfile: \"r\xC3\xA9sultats.bin\"\nencoding: "
      "\"base64\"\nbytes: \"" +
          hex + "\"",
  };
  for (const std::string& line : expected)
    EXPECT_NE(read.find(line + "\n"), std::string::npos) << line << "\n---\n" << read;
  const auto longest = read.find("longest-line: \"");
  ASSERT_NE(longest, std::string::npos) << read;
  EXPECT_LE(std::stoi(read.substr(longest + 15)), 998) << read;
}

TEST_F(MailSendingTest, BlindCopiesGoOnTheEnvelopeOnly) {
  mail_.To = {"sec@league.test"};
  mail_.Bcc = {"a@bowlers.test", "b@bowlers.test"};
  EXPECT_EQ(SendMailMessage(mail_, false, settings_, nullptr), "Success");
  EXPECT_EQ(test::ReadText(dir_.Path() / "envelope-1.txt"),
            "from pat@league.test\nto sec@league.test\nto a@bowlers.test\nto b@bowlers.test\n");
  EXPECT_EQ(test::ReadText(dir_.Path() / "message-1.eml").find("bowlers.test"), std::string::npos);
}

TEST_F(MailSendingTest, TheAuthenticationMethodIsTheSettingsOrTheLibrarysChoice) {
  const std::pair<int, const char*> cases[] = {{1, ""}, {3, "PLAIN pat\n"}, {2, "LOGIN pat\n"}};
  for (const auto& [method, auth] : cases) {
    fs::remove(dir_.Path() / "auth.log");
    settings_.Email.AuthMethod = static_cast<std::uint8_t>(method);
    EXPECT_EQ(SendMailMessage(mail_, false, settings_, nullptr), "Success") << method;
    EXPECT_EQ(AuthLog(), auth) << method;
  }
  // 0 names no method: the library picks one the server offers.
  fs::remove(dir_.Path() / "auth.log");
  settings_.Email.AuthMethod = 0;
  EXPECT_EQ(SendMailMessage(mail_, false, settings_, nullptr), "Success");
  EXPECT_NE(AuthLog().find(" pat\n"), std::string::npos);
}

TEST_F(MailSendingTest, RefusedServersAndLoginsAreShownAndNothingIsSent) {
  struct Case {
    std::string popPassword;
    bool authenticate;
    std::uint16_t popPort;
    std::uint16_t smtpPort;
    const char* status;
  };
  const auto pop = static_cast<std::uint16_t>(popPort_);
  const auto smtp = static_cast<std::uint16_t>(smtpPort_);
  const Case cases[] = {
      {"wrong", true, pop, smtp,
       "Unable to verify credentials with your POP server. Check you UserName and Password"},
      {"s3cret", true, 1, smtp,
       "Unable to connect to POP server to verify credentials. Check your POP settings"},
      {"wrong", false, pop, smtp,
       "Unable to verify credentials with your SMTP server. Check your Username and Password"},
      {"s3cret", false, pop, 1,
       "Unable to connect to SMTP server to verify credentials. Check your mail server "
       "settings."},
  };
  for (const Case& c : cases) {
    settings_.Email.LoginPassword = c.popPassword;
    settings_.Email.Authenticate = c.authenticate;
    settings_.Email.POPProxyPort = c.popPort;
    settings_.Email.SMTPProxyPort = c.smtpPort;
    EXPECT_EQ(SendMailMessage(mail_, false, settings_, nullptr), c.status);
    ExpectMessages({c.status});
  }
  EXPECT_FALSE(fs::exists(dir_.Path() / "message-1.eml"));
}

// A mail server that takes the connection and never answers: the send is cancellable
// and shows nothing of its own; the POP check is too.
TEST_F(MailSendingTest, CancelEndsASendToASilentServer) {
  test::TSilentServer silent;
  for (const bool pop : {false, true}) {
    settings_.Email.Authenticate = pop;
    (pop ? settings_.Email.POPProxyPort : settings_.Email.SMTPProxyPort) =
        static_cast<std::uint16_t>(silent.Port());
    test::TCancelAfter view(std::chrono::milliseconds(400));
    EXPECT_EQ(SendMailMessage(mail_, false, settings_, &view), "The mail was cancelled.") << pop;
    EXPECT_LT(view.SinceCancel(), 1000) << pop;
    ExpectNoMessages();
  }
}

// A server that never answers is reported as timed out, not as one that cannot be
// reached.
TEST_F(MailSendingTest, ASilentServerTimesOut) {
  test::TSilentServer silent;
  settings_.Email.Authenticate = false;
  settings_.Email.SMTPProxyPort = static_cast<std::uint16_t>(silent.Port());
  const TTransferLimits kept = MailLimits();
  MailLimits().ConnectSeconds = MailLimits().LowSpeedSeconds = 1;
  const std::string status = SendMailMessage(mail_, false, settings_, nullptr);
  MailLimits() = kept;
  EXPECT_EQ(status,
            "The mail server 127.0.0.1 stopped answering and the connection timed out; the mail "
            "was not sent.");
  ExpectNoMessages();
}

// A mail the server refuses says what the server refused, not where to look for it.
TEST_F(MailSendingTest, ARefusedRecipientIsNamedInTheFailure) {
  mail_.To = {"nobody@league.test"};
  const std::string status = SendMailMessage(mail_, false, settings_, nullptr);
  EXPECT_EQ(status.rfind("The mail server 127.0.0.1 did not take the mail (RCPT failed: 550", 0),
            0u)
      << status;
  EXPECT_FALSE(fs::exists(dir_.Path() / "message-1.eml"));
}

// Without the account's choice to log on unencrypted, a server that offers no TLS never
// sees the password, and the user is told why.
TEST_F(MailSendingTest, NoPasswordGoesToAServerWithoutEncryption) {
  settings_.Email.PlainLogin = false;
  for (const bool pop : {true, false}) {
    settings_.Email.Authenticate = pop;
    const std::string status = SendMailMessage(mail_, false, settings_, nullptr);
    EXPECT_NE(status.find("offers no encryption, so your password was not sent"), std::string::npos)
        << status;
    EXPECT_NE(status.find(kPlainLoginCaption), std::string::npos);
    ExpectMessages({status});
  }
  EXPECT_FALSE(fs::exists(dir_.Path() / "auth.log"));
  EXPECT_FALSE(fs::exists(dir_.Path() / "pop-auth.log"));
  EXPECT_FALSE(fs::exists(dir_.Path() / "message-1.eml"));
  // The same holds for the maker's relay unless its settings allow it.
  InternetEndpoints().RelaySmtpHost = "127.0.0.1:" + std::to_string(smtpPort_);
  InternetEndpoints().RelayLogin = "pat";
  InternetEndpoints().RelayPassword = "s3cret";
  InternetEndpoints().PlainLogins = false;
  EXPECT_NE(SendMailMessage(mail_, true, settings_, nullptr), "Success");
  ExpectMessages(
      {"Unable to log on safely: the mail server 127.0.0.1:" + std::to_string(smtpPort_) +
       " offers no encryption, so your password was not sent. If your provider has "
       "no encrypted logon, tick \"Log on without encryption\" in the E-Mail "
       "settings; the password then travels unencrypted."});
  EXPECT_FALSE(fs::exists(dir_.Path() / "auth.log"));
  // A mail sent with no logon at all needs no encryption.
  settings_.Email.Authenticate = false;
  settings_.Email.AuthMethod = 1;
  EXPECT_EQ(SendMailMessage(mail_, false, settings_, nullptr), "Success");
}

TEST_F(MailSendingTest, TheMakersRelaySkipsThePopCheckAndUsesItsOwnAccount) {
  InternetEndpoints().PlainLogins = true;
  InternetEndpoints().RelaySmtpHost = "127.0.0.1:" + std::to_string(smtpPort_);
  InternetEndpoints().RelayPopHost = "127.0.0.1:1";
  InternetEndpoints().RelayLogin = "pat";
  InternetEndpoints().RelayPassword = "s3cret";
  settings_.Email.LoginName = "someone-else";
  EXPECT_EQ(SendMailMessage(mail_, true, settings_, nullptr), "Success");
  EXPECT_EQ(AuthLog(), "LOGIN pat\n");
  mail_.Attachments.push_back(dir_.Path() / "gone.txt");
  EXPECT_EQ(SendMailMessage(mail_, true, settings_, nullptr),
            "Can't open AttachedFile. " + (dir_.Path() / "gone.txt").string() +
                " is not a file that can be read; the mail was not sent.");
}

}  // namespace
}  // namespace nrx
