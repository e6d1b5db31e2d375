#include "internet/own_site_uploads.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "internet/web_package.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/standing_sheet_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// Writes `Pages` small pictures, named as the screens' picture writer names them.
class TCountedPictures final : public TPagePicturesPort {
 public:
  int SavePages(int format, const fs::path& base, int) override {
    for (int page = 1; page <= Pages; ++page) {
      char number[12];
      std::snprintf(number, sizeof number, "%02d", page);
      std::string name = base.filename().string() + number + PictureExtension(format);
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      std::ofstream(base.parent_path() / name) << "page " << page;
      Saved.push_back(name);
    }
    return Pages;
  }
  int Pages = 2;
  std::vector<std::string> Saved;
};

class OwnSiteUploadsTest : public test::StandingSheetFixture {
 protected:
  void SetUp() override {
    StandingSheetFixture::SetUp();
    Program().ProgramFolder = folder.Path() / "program";
    fs::create_directories(Program().ProgramFolder);
    InstallPagePictures(&pictures);
    CreateFourTeamLeague("FRIDAY");
    FillNumberedBowlers(true);
    NameSheetLeague("Friday Mixers");
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{7});
    fs::create_directories(Site());
    server_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user", "pat", "secret",
        Site().string(), "--log", (folder.Path() / "ftp.log").string()});
  }
  void TearDown() override {
    InstallPagePictures(nullptr);
    InternetEndpoints() = TInternetEndpoints{};
    StandingSheetFixture::TearDown();
  }
  fs::path Site() const { return folder.Path() / "site"; }

  // The first own site in use with its league copy: the local server, PNG, week code.
  void SetUpWeb1(bool lowerCase, const std::string& password = "secret") {
    TOrvWEBINFO info;
    ReadInternetSettings(info);
    info.FTPPlainLogin = true;  // the local server offers no TLS
    tOrvWeb& web1 = info.Sites[kSiteWeb1];
    web1.Use = true;
    web1.League.Host = "127.0.0.1:" + std::to_string(server_->Port());
    web1.League.Login = "pat";
    web1.League.Password = password;
    web1.League.GraphicMode = 4;
    web1.League.UseWeekCode = true;
    web1.League.UseLowerCase = lowerCase;
    ASSERT_TRUE(WriteInternetSettings(info));
  }

  TCountedPictures pictures;
  std::unique_ptr<test::TTestServer> server_;
};

TEST_F(OwnSiteUploadsTest, PagesGoUnderTheLeaguesNameInTheSitesCase) {
  struct Case {
    bool lowerCase;
    const char* first;
    const char* second;
  } cases[] = {{false, "FRIDAY MIXERS-W7-01.PNG", "FRIDAY MIXERS-W7-02.PNG"},
               {true, "friday mixers-w7-01.png", "friday mixers-w7-02.png"}};
  for (const Case& c : cases) {
    pictures.Saved.clear();
    SetUpWeb1(c.lowerCase);
    EXPECT_TRUE(UploadStandingsToSite(true, 1));
    ExpectMessages({"Standings successfully uploaded to Your Site!"});
    ASSERT_EQ(pictures.Saved.size(), 2u);
    EXPECT_EQ(pictures.Saved[0], "friday mixers-w7-01.png");
    EXPECT_EQ(test::ReadText(Site() / c.first), "page 1");
    EXPECT_EQ(test::ReadText(Site() / c.second), "page 2");
    // The pictures do not stay behind.
    EXPECT_FALSE(fs::exists(WebTempFolder() / "friday mixers-w7-01.png"));
  }
}

TEST_F(OwnSiteUploadsTest, AFailedPageStopsTheUploadWithItsStatus) {
  SetUpWeb1(false);
  pictures.Pages = 3;
  // The server cannot store page 2: a folder has its name.
  fs::create_directories(Site() / "FRIDAY MIXERS-W7-02.PNG");
  EXPECT_FALSE(UploadStandingsToSite(true, 1));
  EXPECT_TRUE(fs::exists(Site() / "FRIDAY MIXERS-W7-01.PNG"));
  EXPECT_FALSE(fs::exists(Site() / "FRIDAY MIXERS-W7-03.PNG"));
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message.rfind("Error ", 0), 0u) << shown[0].Message;
}

// A site that takes the connection and never answers: the window's Cancel ends the
// upload within a second, and the window is serviced all along.
TEST_F(OwnSiteUploadsTest, CancelEndsAnUploadToASilentSite) {
  test::TSilentServer silent;
  SetUpWeb1(false);
  TOrvWEBINFO info;
  ReadInternetSettings(info);
  info.Sites[kSiteWeb1].League.Host = "127.0.0.1:" + std::to_string(silent.Port());
  ASSERT_TRUE(WriteInternetSettings(info));
  test::TCancellingWindow window(std::chrono::milliseconds(400));
  EXPECT_FALSE(UploadStandingsToSite(true, 1));
  ASSERT_EQ(window.shown, 1);
  EXPECT_LT(window.view->SinceCancel(), 1000);
  EXPECT_GE(window.view->looks, 5);
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].Message.find("User canceled transfer"), std::string::npos) << shown[0].Message;
}

TEST_F(OwnSiteUploadsTest, ASheetOfNoPagesIsAFailedUpload) {
  SetUpWeb1(false);
  pictures.Pages = 0;
  EXPECT_FALSE(UploadStandingsToSite(true, 1));
  ExpectMessages({"There is no standing sheet page to upload."});
}

TEST(OwnSiteSettingsTest, TheAolFormAndItsRefusal) {
  InternetEndpoints().AolMailDomain = "aol.com";
  tSiteUpload copy;
  copy.Host = "members.aol.com";
  copy.ID = "bowler99";
  copy.Login = "anonymous";
  copy.UploadPath = "standings";
  copy.Password = "unused";
  const TSiteWork aol = CopySiteSettings(copy, true, false);
  EXPECT_EQ(aol.Password, "bowler99@aol.com");
  EXPECT_EQ(aol.RemoteFolder, "/standings");
  EXPECT_EQ(aol.User, "anonymous");
  const TSiteWork own = CopySiteSettings(copy, false, true);
  EXPECT_EQ(own.Password, "unused");
  EXPECT_EQ(own.RemoteFolder, "standings");
  EXPECT_TRUE(own.UseProxy);
  InternetEndpoints() = TInternetEndpoints{};

  EXPECT_EQ(AolStatusText("Error 141.fi - Unable to log into server. Please try again later."),
            "Error 141.fi - You must be signed into AOL on this machine using the screen name "
            "entered to upload. Permission denied.");
  EXPECT_EQ(AolStatusText("Error 530.fi - Incorrect Login."), "Error 530.fi - Incorrect Login.");
}

}  // namespace
}  // namespace nrx
