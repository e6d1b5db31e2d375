#include "internet/internet_setup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "internet/credentials_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class InternetSetupTest : public ::testing::Test {
 protected:
  std::filesystem::path Ini() const { return dir_.Path() / "internet_setup.ini"; }
  test::TempFolder dir_;
};

TEST_F(InternetSetupTest, NothingStoredGivesPort21AndEverythingOff) {
  TInternetSetup s;
  s.URL = "left over";
  s.UseFirewall = true;
  ReadInternetSetup(s, Ini());
  EXPECT_EQ(TInternetSetup{}, s);
  EXPECT_EQ(21, s.Port);
  EXPECT_FALSE(s.PassiveMode);
  EXPECT_FALSE(s.UseFirewall);
}

TEST_F(InternetSetupTest, ARoundTripKeepsEveryValueAndThePasswordsOutOfTheSettingsFile) {
  TInternetSetup s;
  s.ReplyTo = "sec@league.test";
  s.SMTP = "smtp.league.test";
  s.POP3 = "pop.league.test";
  s.EmailName = "sec";
  s.EmailPassword = "mail-secret";
  s.URL = "ftp.league.test";
  s.Path = "/standings";
  s.UploadName = "uploader";
  s.UploadPassword = "ftp-secret";
  s.UseFirewall = false;  // off, yet its values are kept
  s.ProxyName = "fw.league.test";
  s.ProxyUserID = "fwuser";
  s.Port = 2121;
  s.ProxyPassword = "fw-secret";
  s.FirewallType = 3;
  s.PassiveMode = true;
  ASSERT_TRUE(WriteInternetSetup(s, Ini()));

  TInternetSetup back;
  ReadInternetSetup(back, Ini());
  EXPECT_EQ(s, back);

  const std::string settings = test::ReadText(Ini());
  for (const char* secret : {"mail-secret", "ftp-secret", "fw-secret"})
    EXPECT_EQ(std::string::npos, settings.find(secret)) << secret;
  EXPECT_NE(std::string::npos, settings.find("Proxy name=fw.league.test"));
  struct stat st {};
  ASSERT_EQ(0, ::stat(CredentialsPathFor(Ini()).c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777u);
}

TEST_F(InternetSetupTest, AHostileFileIsReadWithinBounds) {
  dir_.Write("internet_setup.ini", "[Internet]\nPort=99999\nFirewall Type=-4\nReply to=" +
                                       std::string(80, 'r') + "\nUse Firewall=yes\n");
  TInternetSetup s;
  ReadInternetSetup(s, Ini());
  EXPECT_EQ(21, s.Port);
  EXPECT_EQ(0, s.FirewallType);
  EXPECT_EQ(std::string(setup_len::kReplyTo, 'r'), s.ReplyTo);
  EXPECT_FALSE(s.UseFirewall);
}

}  // namespace
}  // namespace nrx
