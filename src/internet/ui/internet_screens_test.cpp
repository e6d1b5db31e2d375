// The data export dialog, the packing window and the program's file dialog, driven
// offscreen through real input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "internet/league_backup.h"
#include "internet/ui/backup_commands.h"
#include "internet/ui/export_screen.h"
#include "internet/ui/zip_screen.h"
#include "internet/zip_archive.h"
#include "internet/zip_form.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "reports/lists/list_printing.h"
#include "screens/menu_commands.h"
#include "settings/program_settings.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;

// Answers the file dialog once it is up (the packing window lets events run before it
// opens, so a one-shot answer would come too early): the path typed and Enter.
void AnswerFileDialogWhenShown(const fs::path& path, QString* title) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, path, title] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->deleteLater();
    timer->stop();
    *title = dialog->windowTitle();
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!name) return dialog->reject();
    name->setText(QString::fromStdString(path.string()));
    QTest::keyClick(name, Qt::Key_Return);
  });
  timer->start(10);
}

class InternetScreensTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    SetDefaultOwnerRecord(OwnerRecord());
    Program().ProgramFolder = folder.Path() / "program";
    fs::create_directories(Program().ProgramFolder / "Backup");
    // The style files the export reads are made here when missing.
    Program().SystemFolder = Program().ProgramFolder / "system_files";
    fs::create_directories(Program().SystemFolder);
    Program().CurrentFolder = folder.Path();
    ProgramSettings() = TProgramSettings{};
    OpenLeague().Files.LeagueName = "ALLEY";
    Rules().Set(rules::MenLeagueIdCode, "12345");
    ListReport() = TListReportState{};
  }
  void TearDown() override {
    OpenLeague().Files.LeagueName = "nothing";
    Rules().Clear();
    KeepZipFormOpen() = false;
    PortsTest::TearDown();
  }

  test::TempFolder folder;
  test::TempFolder exports;
};

TEST_F(InternetScreensTest, TheExportDialogProposesTheAssociationFileAndTakesOnlyNameKeys) {
  {
    TIniFile ini(Program().ProgramFolder / "nrx2004.ini");
    ini.WriteString("Export", "Last Dir", exports.Path().string());
    ASSERT_EQ(0, ini.UpdateFile());
  }
  TfrmExport form(2, "Final Averages", 0);
  form.show();
  EXPECT_EQ(QStringLiteral("Data Export"), form.windowTitle());
  auto* name = Ctl<QLineEdit>(&form, "edFileName");
  EXPECT_EQ(QStringLiteral("A12345"), name->text());
  EXPECT_EQ(QStringLiteral("Final Averages"), Ctl<QLabel>(&form, "Label3")->text());
  EXPECT_EQ(QString::fromStdString(exports.Path().string()),
            Ctl<QLabel>(&form, "lblExport")->text());

  name->setFocus();
  name->end(false);
  QTest::keyClicks(name, QStringLiteral(" b-c.d"));
  EXPECT_EQ(QStringLiteral("A12345_bcd"), name->text());
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_EQ(QStringLiteral("A12345_bc"), name->text());
  // Ctrl+A selects the name, and what is typed then replaces it.
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(name, QStringLiteral("A12345 bc"));
  EXPECT_EQ(QStringLiteral("A12345_bc"), name->text());

  auto* types = Ctl<QComboBox>(&form, "cmbFileType");
  EXPECT_EQ(QStringLiteral("*.TXT - text file"), types->currentText());
  types->setCurrentIndex(3);
  EXPECT_EQ(QStringLiteral("*.AVG - Final Average Reports"), types->currentText());
  // The association's fixed layout, which needs no report style.
  QTest::mouseClick(Ctl<QRadioButton>(&form, "rbFormat4"), Qt::LeftButton);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnExport"), Qt::LeftButton);
  EXPECT_TRUE(fs::exists(exports.Path() / "A12345_bc.AVG"));
  EXPECT_TRUE(form.isHidden());  // a style-driven export closes the dialog
  EXPECT_EQ(Program().LastOutputFile, exports.Path());
}

TEST_F(InternetScreensTest, TheDialogRemembersItsFolderAndCancelWritesNothing) {
  TfrmExport form(1, "List", 0);
  form.show();
  EXPECT_EQ(QStringLiteral("ALLEY"), Ctl<QLineEdit>(&form, "edFileName")->text());
  EXPECT_EQ(QString::fromStdString(folder.Path().string()),
            Ctl<QLabel>(&form, "lblExport")->text());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
  EXPECT_FALSE(fs::exists(folder.Path() / "ALLEY.TXT"));
  const TIniFile ini(Program().ProgramFolder / "nrx2004.ini");
  EXPECT_EQ(folder.Path().string(), ini.ReadString("Export", "Last Dir", ""));
}

TEST_F(InternetScreensTest, AnInteractiveBackupTakesTheFileTypedIntoTheDialog) {
  QtZipForm zipForm;
  QtFileDialogs dialogs;
  folder.Write("ALLEY.nxr", "rules");
  folder.Write("ALLEY.nxt", "teams");
  const fs::path archive = exports.Path() / "chosen.zip";
  QString title;
  AnswerFileDialogWhenShown(archive, &title);
  ASSERT_EQ(0,
            BackupFiles(folder.Path(), "ALLEY.*", "ALLEY__Data_thru_Wk_2", exports.Path(), false));
  EXPECT_EQ(QStringLiteral("Select Backup Directory"), title);
  messages.Take();
  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"ALLEY.nxr", "ALLEY.nxt"}));
  EXPECT_EQ(nullptr, zipForm.Form()) << "the packing window is released afterwards";
}

TEST_F(InternetScreensTest, ThePackingWindowStaysUpWhileKeptOpenAndGoesOnce) {
  QtZipForm zipForm;
  {
    TKeepZipFormOpen keep;
    for (int run = 0; run < 3; ++run) {
      PrepareZipForm();
      ZipForm().SetTitle("Backing Up Files for Kiosk");
      ZipForm().GlobalStatus(40);
      CloseZipForm();
      ASSERT_NE(nullptr, zipForm.Form()) << run;
      EXPECT_TRUE(zipForm.Form()->isVisible());
    }
    EXPECT_EQ(QStringLiteral("Backing Up Files for Kiosk"),
              Ctl<QLabel>(zipForm.Form(), "lblFunction")->text());
    EXPECT_EQ(40, Ctl<QProgressBar>(zipForm.Form(), "prgArchive")->value());
  }
  EXPECT_FALSE(KeepZipFormOpen());
  EXPECT_EQ(nullptr, zipForm.Form());

  // Not kept: made hidden, shown for the work, released at the close.
  PrepareZipForm();
  ASSERT_NE(nullptr, zipForm.Form());
  EXPECT_FALSE(zipForm.Form()->isVisible());
  ShowZipForm();
  EXPECT_TRUE(zipForm.Form()->isVisible());
  CloseZipForm();
  EXPECT_EQ(nullptr, zipForm.Form());
}

TEST_F(InternetScreensTest, TheCommandsAreOnTheirPagesAndThePreviewExportOpensTheDialog) {
  ClearMenuCommands();
  PutBackupCommandsOnMenu();
  PutKioskCommandsOnMenu();
  const std::pair<int, int> pairs[] = {
      {kPageMaintenance, 6}, {kPageMaintenance, 7}, {kPageMaintenance, 8}, {kPageYearToDate, 8},
      {kPageUtilities, 8},   {kPageUtilities, 9},   {kPageUtilities, 10}};
  for (const auto& [page, button] : pairs)
    EXPECT_NE(nullptr, MenuCommandAt(page, button)) << page << "/" << button;
  // The menu's buttons show an "&" of a caption as it is written.
  EXPECT_EQ("Export Names & Addresses", MenuCommandAt(kPageUtilities, 8)->Caption());
  EXPECT_EQ("Update Kiosks", MenuCommandAt(kPageUtilities, 9)->Caption());
  EXPECT_EQ("Update Bowler's Kiosks", MenuCommandAt(kPageUtilities, 10)->Caption());
  ASSERT_NE(nullptr, MenuCommandAt(kPageMaintenance, 9));
  ASSERT_NE(nullptr, MenuCommandAt(kPageMaintenance, 10));
  EXPECT_EQ("Backup System Files", MenuCommandAt(kPageMaintenance, 9)->Caption());
  EXPECT_EQ("Restore System Files", MenuCommandAt(kPageMaintenance, 10)->Caption());
  ClearMenuCommands();

  TProgramPreviewCommands commands;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmExport*>(QApplication::activeModalWidget());
    shown = form != nullptr;
    if (form) QTest::mouseClick(Ctl<QPushButton>(form, "btnCancel"), Qt::LeftButton);
  });
  EXPECT_EQ(1, PreviewCommands().ExportPreviewText(0));
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace nrx
