#include "internet/ui/uploads_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "league/records/rules_record.h"
#include "support/league_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// Records what the buttons start and answers as told.
class TRecordedActions final : public TUploadActions {
 public:
  int BuildPackage() override {
    Calls.push_back("build");
    return 0;
  }
  int UploadPackage() override {
    Calls.push_back("upload");
    return Sent ? 1 : 0;
  }
  bool SendPackage(bool) override {
    Calls.push_back("send");
    return Sent;
  }
  bool UploadToSite(bool, int site) override {
    Calls.push_back("site " + std::to_string(site));
    return Sent;
  }
  void PreviewSheet() override { Calls.push_back("preview"); }
  void SetupSheet() override { Calls.push_back("setup"); }
  // The dialog's OK, as the test sets it.
  void EditInternetSettings() override {
    // GCC 12 bug 109299: a short string's own buffer, misread as too small.
    NRX_GCC12_STRING_COPY_BEGIN;
    Calls.push_back("internet settings");
    NRX_GCC12_STRING_COPY_END;
    if (OnEditInternetSettings) OnEditInternetSettings();
  }
  std::function<void()> OnEditInternetSettings;
  std::vector<std::string> Calls;
  bool Sent = true;
};

const char* const kButtons[] = {
    "btnUploadAll", "btnUploadWV",    "btnUploadBC",      "btnUploadms1", "btnUploadms2",
    "btnUploadaol", "btnPrintScreen", "btnmakedataffile", "btnHelp",      "btnDone"};

class UploadsScreenTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    Program().ProgramFolder = folder.Path() / "program";
    fs::create_directories(Program().ProgramFolder);
    InternetEndpoints().WebServiceUrl = "https://www.wyvale-leagues.example";
    InternetEndpoints().AolMembersHost = "members.aol.com";
    OpenLeague().Rules.Set(rules::Season, std::uint8_t{4});
    OpenLeague().Rules.Set(rules::WebLeagueID, "LEAG7");
  }
  void TearDown() override {
    form.reset();
    InternetEndpoints() = TInternetEndpoints{};
    LeagueFixture::TearDown();
  }

  // The sites in use, each filled in its league copy.
  static void UseSites(std::initializer_list<int> sites) {
    TOrvWEBINFO info;
    ReadInternetSettings(info);
    for (int s : sites) {
      tOrvWeb& site = info.Sites[static_cast<std::size_t>(s)];
      site.Use = true;
      site.Revision = 2;
      site.League.Login = "pat";
      site.League.Password = "secret";
      site.League.Host = "ftp.example.org";
    }
    ASSERT_TRUE(WriteInternetSettings(info));
  }
  void Open() {
    form = std::make_unique<TfrmWebstuff2002a>(nullptr, &actions);
    form->show();
  }
  void Click(const char* name) {
    QTest::mouseClick(test::Ctl<QPushButton>(form.get(), name), Qt::LeftButton);
  }
  std::vector<bool> ButtonStates() const {
    std::vector<bool> states;
    for (const char* b : kButtons)
      states.push_back(test::Ctl<QPushButton>(form.get(), b)->isEnabled());
    return states;
  }

  TRecordedActions actions;
  std::unique_ptr<TfrmWebstuff2002a> form;
};

TEST_F(UploadsScreenTest, UploadAllStopsAtAnEmptyWebServiceId) {
  OpenLeague().Rules.Set(rules::WebLeagueID, "");
  UseSites({kSiteWebService, kSiteWeb1});
  Open();
  Click("btnUploadAll");
  ExpectMessages(
      {"You must enter the Wyvale ID# before uploading. If you have not been assigned an ID# yet, "
       "please visit https://www.wyvale-leagues.example to receive one."});
  EXPECT_EQ(form->webtab->currentIndex(), 1);
  EXPECT_TRUE(actions.Calls.empty());
}

TEST_F(UploadsScreenTest, UploadAllCollectsTheSitesTexts) {
  UseSites({kSiteWeb2, kSiteAol});
  Open();
  Click("btnUploadAll");
  ExpectMessages({" My Site2 upload successfull! AOL upload successfull!"});
  EXPECT_EQ(actions.Calls, (std::vector<std::string>{"site 2", "site 0"}));
  EXPECT_EQ(form->webtab->currentIndex(), 0);

  UseSites({kSiteWebService});
  form.reset();
  actions.Calls.clear();
  actions.Sent = false;
  Open();
  Click("btnUploadAll");
  ExpectMessages(
      {"There was a problem uploading to Wyvale There was a problem uploading to My "
       "Site2 There was a problem uploading to AOL"});
  EXPECT_EQ(actions.Calls, (std::vector<std::string>{"build", "upload", "site 2", "site 0"}));
}

TEST_F(UploadsScreenTest, ALeagueWithoutItsSeasonCannotUpload) {
  OpenLeague().Rules.Set(rules::Season, std::uint8_t{0});
  UseSites({kSiteWebService});
  Open();
  Click("btnUploadWV");
  ExpectMessages(
      {"You must go to the Main tab in General Rules indicate which part of the season "
       "your league belongs."});
  EXPECT_TRUE(actions.Calls.empty());
  EXPECT_EQ(form->webtab->currentIndex(), 1);
}

TEST_F(UploadsScreenTest, EveryButtonIsAsItWasAfterAnUpload) {
  UseSites({kSiteWeb1});
  Open();
  const std::vector<bool> before = ButtonStates();
  EXPECT_FALSE(before[1]) << "Wyvale is not in use";
  EXPECT_TRUE(before[3]);
  Click("btnUploadms1");
  ExpectMessages({" My Site upload successfull!"});
  EXPECT_EQ(ButtonStates(), before);
  EXPECT_TRUE(form->webtab->isEnabled());
  // A failed check gives the buttons back too.
  test::Ctl<QTabBar>(form.get(), "webtab")->setCurrentIndex(3);
  test::Ctl<QLineEdit>(form.get(), "edLeagueHost")->clear();
  Click("btnUploadms1");
  ExpectMessages({"You must enter your FTP server address before uploading."});
  EXPECT_EQ(form->webtab->currentIndex(), 3);
  EXPECT_EQ(ButtonStates(), before);
}

TEST_F(UploadsScreenTest, LeavingASitePageStoresItsFields) {
  Open();
  form->webtab->setCurrentIndex(3);
  QTest::mouseClick(test::Ctl<QCheckBox>(form.get(), "cbsenduploads"), Qt::LeftButton);
  QLineEdit* host = test::Ctl<QLineEdit>(form.get(), "edLeagueHost");
  host->clear();
  QTest::keyClicks(host, "ftp.mysite.example");
  EXPECT_TRUE(test::Ctl<QPushButton>(form.get(), "btnUploadms1")->isEnabled());
  // The next site keeps its own choice.
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_FALSE(test::Ctl<QCheckBox>(form.get(), "cbsenduploads")->isChecked());
  EXPECT_FALSE(test::Ctl<QPushButton>(form.get(), "btnUploadms2")->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(form->webtab->currentIndex(), 0);
  TOrvWEBINFO info;
  ReadInternetSettings(info);
  EXPECT_TRUE(info.Sites[kSiteWeb1].Use);
  EXPECT_FALSE(info.Sites[kSiteWeb2].Use);
  EXPECT_EQ(info.Sites[kSiteWeb1].League.Host, "ftp.mysite.example");
  // Page Up from the first tab goes round to the last.
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(form->webtab->currentIndex(), 5);
}

TEST_F(UploadsScreenTest, TheInternetSettingsSavedInTheirDialogAreKept) {
  Open();
  form->webtab->setCurrentIndex(3);
  QTest::mouseClick(test::Ctl<QCheckBox>(form.get(), "cbsenduploads"), Qt::LeftButton);
  QLineEdit* host = test::Ctl<QLineEdit>(form.get(), "edLeagueHost");
  host->clear();
  QTest::keyClicks(host, "ftp.mysite.example");
  EXPECT_FALSE(form->cbUpl_UseProxy->isVisibleTo(form.get()));
  std::string hostSeen;
  actions.OnEditInternetSettings = [&] {
    TOrvWEBINFO info;
    ReadInternetSettings(info);
    hostSeen = info.Sites[kSiteWeb1].League.Host;
    info.ConnectViaProxy = true;
    info.HTTPProxyAddress = "proxy.example.org";
    info.Email.EmailName = "Pat Secretary";
    ASSERT_TRUE(WriteInternetSettings(info));
  };
  Click("btnInternetSettings");
  EXPECT_EQ(actions.Calls, std::vector<std::string>{"internet settings"});
  EXPECT_EQ(hostSeen, "ftp.mysite.example") << "the page is saved before the dialog opens";
  EXPECT_TRUE(form->Settings().ConnectViaProxy);
  EXPECT_TRUE(form->cbUpl_UseProxy->isVisibleTo(form.get())) << "the page shows the new settings";
  EXPECT_EQ(host->text(), "ftp.mysite.example");
  // Leaving the page and the screen writes nothing stale over what the dialog saved.
  form->webtab->setCurrentIndex(4);
  Click("btnDone");
  TOrvWEBINFO info;
  ReadInternetSettings(info);
  EXPECT_TRUE(info.ConnectViaProxy);
  EXPECT_EQ(info.HTTPProxyAddress, "proxy.example.org");
  EXPECT_EQ(info.Email.EmailName, "Pat Secretary");
  EXPECT_EQ(info.Sites[kSiteWeb1].League.Host, "ftp.mysite.example");
  EXPECT_TRUE(info.Sites[kSiteWeb1].Use);
}

TEST_F(UploadsScreenTest, TheWebServiceIdGoesIntoTheLeagueRules) {
  UseSites({kSiteWebService});
  Open();
  form->webtab->setCurrentIndex(1);
  QLineEdit* id = test::Ctl<QLineEdit>(form.get(), "Edid");
  EXPECT_EQ(id->text(), "LEAG7");
  EXPECT_EQ(id->maxLength(), 6);
  id->clear();
  QTest::keyClicks(id, "XY1234Z");
  Click("btnDone");
  EXPECT_EQ(Rules().Get(rules::WebLeagueID), "XY1234");
  EXPECT_TRUE(actions.Calls.empty());
}

TEST_F(UploadsScreenTest, HelpFollowsTheTabAndTheSheetButtonsReachTheWebLayout) {
  Program().HelpFile = folder.Path() / "help" / "help.hlp";
  folder.Write("help/help.chm", "");
  Open();
  const std::pair<int, const char*> topics[] = {{0, "Uploading_Standings"}, {1, "Wyvale_Settings"},
                                                {2, "Bowl_com_Settings"},   {3, "My_Site_Settings"},
                                                {4, "My_Site_Settings"},    {5, "AOL_Settings"}};
  for (const auto& [tab, topic] : topics) {
    form->webtab->setCurrentIndex(tab);
    help.shown.clear();
    Click("btnHelp");
    ASSERT_EQ(help.shown.size(), 1u);
    EXPECT_EQ(help.shown[0].Topic.rfind(topic, 0), 0u) << help.shown[0].Topic;
  }
  form->webtab->setCurrentIndex(0);
  Click("btnPreview");
  Click("btnSetup");
  EXPECT_EQ(actions.Calls, (std::vector<std::string>{"preview", "setup"}));
}

}  // namespace
}  // namespace nrx
