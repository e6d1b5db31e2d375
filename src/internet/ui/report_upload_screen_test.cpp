// "Upload Report to Web" on a recorded report of two pages: pictures kept in a folder,
// pages sent to a local FTP server, the settings kept per report.
#include "internet/ui/report_upload_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "league/files/league_settings.h"
#include "print/preview/preview_paging.h"
#include "print/ui/report_fonts.h"
#include "servers/test_server.h"
#include "support/file_bytes.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class ReportUploadScreenTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    Program().ProgramFolder = dir.Path();
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "nrx2k4";
    engine().SetTextMetrics(&measure);
    LeagueSettings().Upload = {};
    InternetSetup() = TInternetSetup{};
    // Two pages of the standings.
    StartRecording();
    for (int p = 1; p <= 2; ++p) {
      engine().PrnText("Standings page " + std::to_string(p), Style(0.5f, 1, 4));
      if (p < 2) engine().PrnStartNewPage(false);
    }
    engine().PrnCloseReportPreview(false, 'B');
    PreviewState().ReportNumber = 32;
    fs::create_directories(Out());
  }
  void TearDown() override {
    form.reset();
    InternetSetup() = TInternetSetup{};
    PreviewState().ReportNumber = 0;
    PrintEngineTest::TearDown();
  }
  fs::path Out() const { return dir.Path() / "out"; }
  void Open() {
    form = std::make_unique<TfrmInternetUpload>(0);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->dlSaveLocation->setText(QString::fromStdString(Out().string()));
  }

  test::TempFolder dir;
  TQtTextMetrics measure{96, 96};
  std::unique_ptr<TfrmInternetUpload> form;
};

TEST_F(ReportUploadScreenTest, FilesOnlyMakesAPicturePerPageAndANoDataPagePastTheEnd) {
  Open();
  form->cbWhere->setCurrentIndex(1);  // File
  form->cbFormat->setCurrentIndex(kUploadGif);
  form->sePages->setValue(3);
  EXPECT_EQ("standg01.gif", form->edSample->text().toStdString()) << "no league: no prefix";
  QTest::mouseClick(form->btnUpload, Qt::LeftButton);
  ASSERT_EQ(3u, form->Files().size());
  for (const char* name : {"standg01.gif", "standg02.gif", "standg03.gif"})
    EXPECT_TRUE(fs::exists(Out() / name)) << name;
  EXPECT_EQ(QSize(640, 480),
            QImage(QString::fromStdString((Out() / "standg03.gif").string())).size());
  EXPECT_TRUE(form->isVisible()) << "making files leaves the screen open";

  // The report's settings are kept, with no league in upload.ini.
  form.reset();
  const TIniFile ini(dir.Path() / "upload.ini");
  EXPECT_EQ(1, ini.ReadInteger("Upload standg", "Export to", 0));
  EXPECT_EQ(3, ini.ReadInteger("Upload standg", "Page count", 0));
}

TEST_F(ReportUploadScreenTest, WebSendsEveryPageToTheSiteAndCloses) {
  const fs::path site = dir.Path() / "site";
  fs::create_directories(site);
  test::TTestServer server({NRX_PYTHON, test::TestServersFolder() + "/ftp_server.py", "--user",
                            "pat@ftp.league.test", "secret", site.string(), "--log",
                            (dir.Path() / "ftp.log").string()});
  InternetSetup().URL = "ftp.league.test";
  InternetSetup().UploadName = "pat";
  InternetSetup().UploadPassword = "secret";
  InternetSetup().PassiveMode = true;
  InternetSetup().PlainLogin = true;  // the local server offers no TLS
  // Through the firewall, the local server: the login is "pat@ftp.league.test".
  InternetSetup().UseFirewall = true;
  InternetSetup().ProxyName = "127.0.0.1";
  InternetSetup().Port = static_cast<std::uint16_t>(server.Port());
  Open();
  form->cbWhere->setCurrentIndex(0);
  form->cbFormat->setCurrentIndex(kUploadJpeg);
  form->sePages->setValue(2);
  QTest::mouseClick(form->btnUpload, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible()) << "a finished upload closes the screen";
  for (const char* name : {"standg01.jpg", "standg02.jpg"})
    EXPECT_EQ(test::ReadBytes(Out() / name), test::ReadBytes(site / name)) << name;
}

}  // namespace
}  // namespace nrx
