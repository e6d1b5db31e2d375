#include "internet/internet_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/ini_file.h"
#include "internet/credentials_file.h"
#include "internet/internet_endpoints.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class InternetSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TInternetEndpoints& e = InternetEndpoints();
    e.WebServiceFtpHost = "ftp.service.test";
    e.AssociationFtpHost = "ftp.assoc.test";
    e.AssociationLogin = "assoclogin";
    e.AolMembersHost = "members.aol.com";
  }
  TInternetIniPaths Paths(bool withLeague = true) const {
    return {dir_.Path() / "nrx2004.ini", withLeague ? dir_.Path() / "league.ini" : fs::path{}};
  }
  test::TempFolder dir_;
};

TEST_F(InternetSettingsTest, NoLeagueReadsLeagueDefaultsAndWritesOnlyTheProgramFile) {
  dir_.Write("nrx2004.ini", "[EMail]\nEmail_Name=Pat\n");
  TOrvWEBINFO info;
  EXPECT_FALSE(info.Email.Authenticate);  // a new object, before reading
  ASSERT_TRUE(ReadInternetSettings(info, Paths(false)));
  EXPECT_EQ(info.Email.EmailName, "Pat");
  EXPECT_TRUE(info.Email.Authenticate);  // the file's default
  for (int s = 0; s < 5; ++s) {
    const tOrvWeb& site = info.Sites[static_cast<std::size_t>(s)];
    EXPECT_FALSE(site.Use) << s;
    EXPECT_EQ(site.Revision, 1) << s;
    EXPECT_TRUE(site.Passive) << s;
  }
  EXPECT_EQ(info.Sites[kSiteWeb1].League.Pages, 2);  // the file default, not the reset 1
  info.Sites[kSiteWeb1].Use = true;
  ASSERT_TRUE(WriteInternetSettings(info, Paths(false)));
  EXPECT_TRUE(fs::exists(Paths().Program));
  EXPECT_FALSE(fs::exists(Paths().League));
}

TEST_F(InternetSettingsTest, LongValuesAreCutAndFixedValuesWinOverTheFiles) {
  const std::string longText(120, 'x');
  std::string site = "ID=" + longText + "\nLogin=" + longText + "\nHost=elsewhere\nScale=50\n";
  dir_.Write("nrx2004.ini",
             "[Web1]\n" + site + "[Wyvale]\n" + site + "[BowlCom]\n" + site + "[AOL]\n" + site);
  dir_.Write("league.ini", "[Wyvale]\nHost=elsewhere\nGraphic_Mode=1\n[AOL]\nID=other\n");
  TOrvWEBINFO info;
  ReadInternetSettings(info, Paths());
  EXPECT_EQ(info.Sites[kSiteWeb1].Global.ID, std::string(15, 'x'));
  EXPECT_EQ(info.Sites[kSiteWeb1].Global.Login, std::string(30, 'x'));
  EXPECT_EQ(info.Sites[kSiteWeb1].Global.Host, "elsewhere");
  for (const tSiteUpload* c :
       {&info.Sites[kSiteWebService].Global, &info.Sites[kSiteWebService].League}) {
    EXPECT_EQ(c->Host, "ftp.service.test");
    EXPECT_EQ(c->GraphicMode, 4);
    EXPECT_EQ(c->Scale, 85);
    EXPECT_TRUE(c->UseLowerCase);
  }
  // The association's section found under either spelling; its login is fixed.
  EXPECT_EQ(info.Sites[kSiteAssociation].Global.ID, std::string(15, 'x'));
  EXPECT_EQ(info.Sites[kSiteAssociation].Global.Host, "ftp.assoc.test");
  EXPECT_EQ(info.Sites[kSiteAssociation].Global.Login, "assoclogin");
  EXPECT_EQ(info.Sites[kSiteAssociation].League.Scale, 80);
  EXPECT_EQ(info.Sites[kSiteAol].Global.ID, "members.aol.com");
  EXPECT_EQ(info.Sites[kSiteAol].League.ID, "members.aol.com");
  EXPECT_EQ(info.Sites[kSiteAol].Global.Login, "anonymous");
  EXPECT_EQ(info.Sites[kSiteAol].Global.Scale, 50);
}

TEST_F(InternetSettingsTest, OutOfRangeNumbersReadAsTheirDefaults) {
  dir_.Write("nrx2004.ini",
             "[Firewall]\nHTTP_ProxyPort=70000\nFTP_ProxyPort=-1\n"
             "[Web2]\nScale=300\nPages=7\n");
  TOrvWEBINFO info;
  ReadInternetSettings(info, Paths());
  EXPECT_EQ(info.HTTPProxyPort, 80);
  EXPECT_EQ(info.FTPProxyPort, 21);
  EXPECT_EQ(info.Sites[kSiteWeb2].Global.Scale, 100);
  EXPECT_EQ(info.Sites[kSiteWeb2].Global.Pages, 7);
}

TEST_F(InternetSettingsTest, WrittenSettingsReadBackWithPasswordsOnlyInOwnerOnlyFiles) {
  TOrvWEBINFO info;
  ReadInternetSettings(info, Paths());
  info.ConnectViaProxy = true;
  info.HTTPProxyAddress = "proxy.test";
  info.HTTPProxyPort = 8080;
  info.FTPPassive = true;
  info.UseWVAlternate = true;
  info.Email.LoginPassword = "mail&pw";
  info.Email.AuthMethod = 3;
  info.Email.PlainLogin = true;
  info.FTPPlainLogin = true;
  info.Sites[kSiteWeb1].Use = true;
  info.Sites[kSiteWeb1].UseGlobal = true;
  info.Sites[kSiteWeb1].Passive = false;
  info.Sites[kSiteWeb1].Global = {"h", "id", "me", "global-pw", "/up", 1, 75, 3, true, true};
  info.Sites[kSiteWeb1].League.Password = "league-pw";
  info.Sites[kSiteWebService].League.Password = "service-pw";
  ASSERT_TRUE(WriteInternetSettings(info, Paths()));

  for (const fs::path& ini : {Paths().Program, Paths().League}) {
    const std::string text = test::ReadText(ini);
    EXPECT_EQ(text.find("pw"), std::string::npos) << text;
    EXPECT_EQ(text.find("Password"), std::string::npos) << text;
    struct stat st {};
    ASSERT_EQ(::stat(CredentialsPathFor(ini).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_NE(test::ReadText(CredentialsPathFor(Paths().League)).find("league-pw"),
            std::string::npos);

  TOrvWEBINFO back;
  ReadInternetSettings(back, Paths());
  EXPECT_TRUE(back.ConnectViaProxy);
  EXPECT_EQ(back.HTTPProxyAddress, "proxy.test");
  EXPECT_EQ(back.HTTPProxyPort, 8080);
  EXPECT_TRUE(back.FTPPassive);
  EXPECT_TRUE(back.UseWVAlternate);
  EXPECT_EQ(back.Email.LoginPassword, "mail&pw");
  EXPECT_EQ(back.Email.AuthMethod, 3);
  EXPECT_TRUE(back.Email.PlainLogin);
  EXPECT_TRUE(back.FTPPlainLogin);
  const tOrvWeb& web1 = back.Sites[kSiteWeb1];
  EXPECT_TRUE(web1.Use);
  EXPECT_FALSE(web1.Passive);
  EXPECT_EQ(web1.Chosen().Password, "global-pw");
  EXPECT_EQ(web1.Chosen().UploadPath, "/up");
  EXPECT_EQ(web1.Chosen().GraphicMode, 1);
  EXPECT_EQ(web1.Chosen().Scale, 75);
  EXPECT_EQ(web1.Chosen().Pages, 3);
  EXPECT_TRUE(web1.Chosen().UseWeekCode);
  EXPECT_EQ(web1.League.Password, "league-pw");
  EXPECT_EQ(back.Sites[kSiteWebService].League.Password, "service-pw");
}

TEST_F(InternetSettingsTest, APasswordFoundInASettingsFileMovesToTheCredentials) {
  dir_.Write("nrx2004.ini", "[EMail]\nEmail_Login_Password=old-secret\nEmail_Name=Pat\n");
  TOrvWEBINFO info;
  ReadInternetSettings(info, Paths());
  EXPECT_EQ(info.Email.LoginPassword, "old-secret");
  EXPECT_EQ(test::ReadText(Paths().Program).find("old-secret"), std::string::npos);
  EXPECT_NE(test::ReadText(Paths().Program).find("Email_Name=Pat"), std::string::npos);
  TOrvWEBINFO again;
  ReadInternetSettings(again, Paths());
  EXPECT_EQ(again.Email.LoginPassword, "old-secret");
}

TEST_F(InternetSettingsTest, ResetKeepsPassiveFtpAndTheAlternateLocation) {
  TOrvWEBINFO info;
  info.FTPPassive = true;
  info.UseWVAlternate = true;
  info.HTTPProxyPort = 1;
  info.Sites[kSiteAol].Revision = 9;
  info.Reset();
  EXPECT_TRUE(info.FTPPassive);
  EXPECT_TRUE(info.UseWVAlternate);
  EXPECT_EQ(info.HTTPProxyPort, 80);
  EXPECT_EQ(info.Sites[kSiteAol].Revision, 1);
}

}  // namespace
}  // namespace nrx
