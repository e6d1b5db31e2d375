#include "internet/report_upload.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

TPageUploadSettings Tuesday() {
  TPageUploadSettings s = FactoryUploadSettings("/leagues/tue");
  s.NamePrefix = "Tuesday";
  s.ReportCode = s.ReportPart = "standg";
  return s;
}

TEST(ReportUploadNames, PageFilesAreNamedByPrefixReportPageAndWeek) {
  struct Case {
    int page, week, format, conversion;
    bool weekCode;
    const char* file;
  };
  const Case cases[] = {
      {1, 7, kUploadGif, 0, true, "/leagues/tue/Tuesdaystandg0107.gif"},
      {9, 7, kUploadGif, 0, false, "/leagues/tue/Tuesdaystandg09.gif"},
      {10, 7, kUploadJpeg, 0, false, "/leagues/tue/Tuesdaystandg10.jpg"},
      {100, 7, kUploadBmp, 0, false, "/leagues/tue/Tuesdaystandg100.bmp"},
      {1, 0, kUploadGif, 0, true, "/leagues/tue/Tuesdaystandg01.gif"},  // week 0 adds nothing
      {2, 12, kUploadGif, 2, true, "/LEAGUES/TUE/TUESDAYSTANDG0212.GIF"},
      {2, 12, kUploadJpeg, 1, false, "/leagues/tue/tuesdaystandg02.jpg"},
  };
  for (const Case& c : cases) {
    TPageUploadSettings s = Tuesday();
    s.Format = static_cast<std::uint8_t>(c.format);
    s.CaseConversion = static_cast<std::uint8_t>(c.conversion);
    s.WeekCode = c.weekCode;
    ApplyCaseConversion(s);
    EXPECT_EQ(c.file, PageFileName(s, c.page, c.week).string()) << c.file;
  }
  TPageUploadSettings s = Tuesday();
  s.CaseConversion = 2;
  EXPECT_EQ("TUESDAYSTANDG0101.GIF", SampleFileName(s, true));
}

TEST(ReportUploadNames, ReportKindsGiveTheirCodesAndQualifiersJoinThePart) {
  EXPECT_EQ("captns", ReportCodeForKind(1));
  EXPECT_EQ("standg", ReportCodeForKind(32));
  EXPECT_EQ("calend", ReportCodeForKind(33));
  EXPECT_EQ("xxxx44", ReportCodeForKind(44));
  for (int kind : {0, 45, -3}) EXPECT_EQ("report", ReportCodeForKind(kind)) << kind;
  EXPECT_EQ("awards_Men_", ReportPartFor("awards", "Men"));
  EXPECT_EQ("awards", ReportPartFor("awards", "  "));
}

class ReportUploadSettingsTest : public ::testing::Test {
 protected:
  test::TempFolder dir;
};

TEST_F(ReportUploadSettingsTest, NoLeagueKeepsTheSettingsInUploadIniOfTheProgramFolder) {
  Program().ProgramFolder = dir.Path();
  EXPECT_EQ(dir.Path() / "upload.ini", UploadSettingsFile({}));
  EXPECT_EQ(dir.Path() / "tue.ini", UploadSettingsFile(dir.Path() / "tue.ini"));
}

TEST_F(ReportUploadSettingsTest, EachReportKeepsItsOwnSectionAndResetKeepsPrefixAndPart) {
  TIniFile ini(dir.Path() / "tue.ini");
  TPageUploadSettings s = Tuesday();
  s.ReportCode = ReportCodeForKind(99);
  s.Scale = 1.2;
  s.Format = kUploadJpeg;
  s.PageCount = 5;
  s.WeekCode = true;
  WriteReportUploadSettings(s, ini);
  EXPECT_TRUE(ini.SectionExists("Upload report"));
  EXPECT_EQ("1.2", ini.ReadString("Upload report", "Scaling", ""));

  TPageUploadSettings back = FactoryUploadSettings("/elsewhere");
  back.ReportCode = "report";
  ReadReportUploadSettings(back, ini, 3, "/elsewhere");
  EXPECT_DOUBLE_EQ(1.2, back.Scale);
  EXPECT_EQ(kUploadJpeg, back.Format);
  EXPECT_EQ(5, back.PageCount);
  EXPECT_TRUE(back.WeekCode);
  EXPECT_EQ("/leagues/tue", back.SaveFolder);

  // A report never stored takes the report's own page count.
  TPageUploadSettings fresh = Tuesday();
  ReadReportUploadSettings(fresh, ini, 3, "/leagues/tue");
  EXPECT_EQ(3, fresh.PageCount);

  TPageUploadSettings defaults = Tuesday();
  defaults.NamePrefix = "Stored";
  defaults.ReportPart = "storedpart";
  defaults.PageCount = 7;
  SaveDefaultUploadSettings(defaults, ini);
  s = Tuesday();
  ResetUploadSettings(s, ini, "/leagues/tue");
  EXPECT_EQ("Tuesday", s.NamePrefix);
  EXPECT_EQ("standg", s.ReportPart);
  EXPECT_EQ(7, s.PageCount);
}

TEST_F(ReportUploadSettingsTest, AHostileFileIsReadWithinBounds) {
  dir.Write("tue.ini",
            "[Upload standg]\nPage count=5000\nFormat=9\nScaling=nan\nJPEG Quality=-1\n"
            "Directory=" +
                std::string(90, 'd') + "\n");
  TIniFile ini(dir.Path() / "tue.ini");
  TPageUploadSettings s = Tuesday();
  ReadReportUploadSettings(s, ini, 3, "/leagues/tue");
  EXPECT_EQ(2, s.PageCount);
  EXPECT_EQ(kUploadGif, s.Format);
  EXPECT_DOUBLE_EQ(0.8, s.Scale);
  EXPECT_EQ(50, s.JpegQuality);
  EXPECT_EQ(50u, s.SaveFolder.size());
}

TEST(ReportUploadAccount, TheFirewallLogsOnAsLoginAtTheSitesHost) {
  TInternetSetup setup;
  setup.URL = "ftp.league.test";
  setup.UploadName = "pat";
  setup.UploadPassword = "secret";
  setup.Path = "/standings";
  setup.ProxyName = "fw.league.test";
  setup.Port = 2121;
  TFtpAccount a = ReportUploadAccount(setup);
  EXPECT_EQ("ftp.league.test", a.Host);
  EXPECT_EQ(21u, a.Port);
  EXPECT_EQ("pat", a.User);
  EXPECT_FALSE(a.Passive);
  setup.UseFirewall = true;
  a = ReportUploadAccount(setup);
  EXPECT_EQ("fw.league.test", a.Host);
  EXPECT_EQ(2121u, a.Port);
  EXPECT_EQ("pat@ftp.league.test", a.User);
  EXPECT_TRUE(a.Passive);
  EXPECT_EQ("/standings", a.RemotePath);
}

// A view that asks to cancel once the first page is sent.
class TCancelAfterFirst : public TTransferView {
 public:
  void SetAction(std::string_view text) override { actions += std::string(text) + "\n"; }
  void Log(std::string_view) override {}
  void SetProgress(int) override {}
  bool CancelRequested() override { return actions.find("page 2") == std::string::npos && sent(); }
  std::function<bool()> sent;
  std::string actions;
};

class ReportUploadFtpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Site());
    // The firewall's account is the site's login at the site's host.
    server_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user", "pat", "secret",
        Site().string(), "--user", "pat@ftp.league.test", "secret", Site().string(), "--log",
        (dir_.Path() / "ftp.log").string()});
    setup_.URL = "127.0.0.1";
    setup_.UploadName = "pat";
    setup_.UploadPassword = "secret";
    setup_.PassiveMode = true;
    setup_.PlainLogin = true;  // the local server offers no TLS
    files_ = {dir_.Write("out/Tuesdaystandg01.gif", "page one"),
              dir_.Write("out/Tuesdaystandg02.gif", "page two")};
  }
  TFtpAccount Account() {
    TFtpAccount a = ReportUploadAccount(setup_);
    a.Port = static_cast<unsigned>(server_->Port());
    return a;
  }
  fs::path Site() const { return dir_.Path() / "site"; }

  test::TempFolder dir_;
  std::unique_ptr<test::TTestServer> server_;
  TInternetSetup setup_;
  std::vector<fs::path> files_;
};

TEST_F(ReportUploadFtpTest, EveryPageArrivesUnderItsOwnName) {
  ASSERT_TRUE(UploadPageFiles(files_, Account(), nullptr).Ok());
  EXPECT_EQ("page one", test::ReadText(Site() / "Tuesdaystandg01.gif"));
  EXPECT_EQ("page two", test::ReadText(Site() / "Tuesdaystandg02.gif"));
}

TEST_F(ReportUploadFtpTest, ThroughTheFirewallAndCancelledAfterThePageInHand) {
  setup_.UseFirewall = true;
  setup_.ProxyName = "127.0.0.1";
  setup_.URL = "ftp.league.test";
  TCancelAfterFirst view;
  // Asked while page 1 is being sent too: only once all of it is there.
  view.sent = [this] { return test::ReadText(Site() / "Tuesdaystandg01.gif") == "page one"; };
  TFtpAccount a = ReportUploadAccount(setup_);
  a.Port = static_cast<unsigned>(server_->Port());
  const TTransferResult r = UploadPageFiles(files_, a, &view);
  EXPECT_EQ(301, r.Code);
  EXPECT_EQ("page one", test::ReadText(Site() / "Tuesdaystandg01.gif"));
  EXPECT_FALSE(fs::exists(Site() / "Tuesdaystandg02.gif"));
  EXPECT_NE(std::string::npos,
            test::ReadText(dir_.Path() / "ftp.log").find("USER pat@ftp.league.test\n"));
}

}  // namespace
}  // namespace nrx
