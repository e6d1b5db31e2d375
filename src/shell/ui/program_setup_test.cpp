#include "shell/ui/program_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "foundation/dates.h"
#include "foundation/drive_checks.h"
#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"
#include "scoring/ui/scoring_setup_screen.h"
#include "settings/program_settings.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class ProgramSetupTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
    ProgramSettings() = TProgramSettings{};
    FontGraphics().UseDefaultFonts = false;
  }
  void TearDown() override {
    ProgramSettings() = TProgramSettings{};
    FontGraphics().UseDefaultFonts = false;
    PortsTest::TearDown();
  }
  // On the box itself: a click right of the caption is no click on a check box.
  static void Toggle(QCheckBox* ck) {
    ASSERT_NE(nullptr, ck);
    QTest::mouseClick(ck, Qt::LeftButton, {}, QPoint(6, ck->height() / 2));
  }
  static void Replace(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  test::TempFolder folder;
};

TEST_F(ProgramSetupTest, OkStoresTheChangesInTheSettingsFile) {
  TfrmProgramSetup form;
  form.show();
  EXPECT_LE(form.sizeHint().width(), 1280);
  EXPECT_LE(form.sizeHint().height(), 800);
  auto* expertise = Ctl<QComboBox>(&form, "cmbExpertise");
  EXPECT_EQ(0, expertise->currentIndex());
  EXPECT_EQ(QStringLiteral("(999)999-9999"),
            Ctl<QComboBox>(&form, "cmbPhoneFormat")->currentText());
  expertise->setCurrentIndex(2);
  Toggle(Ctl<QCheckBox>(&form, "ckHints"));
  Toggle(Ctl<QCheckBox>(&form, "ckSounds"));
  Replace(Ctl<QComboBox>(&form, "cmbPhoneFormat")->lineEdit(), QStringLiteral("999\\-9999;0;_"));
  QTest::keyClicks(Ctl<QLineEdit>(&form, "edAreaCode"), QStringLiteral("6x1655"));
  for (const char* ck : {"ckPrintAreaCode", "ckBackupReminder", "ckStartInMyMenu", "ckDefaultFonts",
                         "ckKioskExport"})
    Toggle(Ctl<QCheckBox>(&form, ck));
  Ctl<QSpinBox>(&form, "spnKioskMinutes")->setValue(45);
  QTest::keyClicks(Ctl<QLineEdit>(&form, "edKioskDriveN"), QStringLiteral(" /mnt/kiosk2 "));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  EXPECT_EQ(QDialog::Accepted, form.result());

  // As the file holds them, read into a fresh program.
  test::ResetProgramState();
  ProgramSettings() = TProgramSettings{};
  FontGraphics().UseDefaultFonts = false;
  Program().ProgramFolder = folder.Path();
  ReadProgramSettings();
  const TProgramGlobals& g = Program();
  const TProgramSettings& s = ProgramSettings();
  EXPECT_EQ(3, g.ExpertiseLevel);
  EXPECT_FALSE(g.HintsOn);
  EXPECT_TRUE(g.SoundsOff);
  EXPECT_EQ("999\\-9999;0;_", g.PhoneMask);
  EXPECT_EQ("616", g.DefaultAreaCode);  // digits only, three of them
  EXPECT_EQ(1, g.PrintAreaCode);
  EXPECT_TRUE(s.BackupReminder);
  EXPECT_TRUE(s.StartInMyMenu);
  EXPECT_TRUE(FontGraphics().UseDefaultFonts);
  EXPECT_TRUE(s.KioskExportEnabled);
  EXPECT_EQ(45, s.KioskMinutesBefore);
  EXPECT_EQ(s.KioskDrives[1], "/mnt/kiosk2");
  EXPECT_EQ(DriveRoot('N'), "/mnt/kiosk2");  // the letter stands for it at once
  EXPECT_TRUE(DriveRoot('M').empty());
  ClearDriveRoots();
  EXPECT_TRUE(s.TimeStamp);  // untouched values stay
  EXPECT_EQ("t  dddd  mmm dd,yyyy", s.DateTimeFormat);
}

// The formats read as the user will see them; what is picked or typed that way is kept
// as the edit mask the program formats numbers with.
// The scoring setup opens from here and writes the scoring settings file as it closes.
TEST_F(ProgramSetupTest, AutoScoreSettingsOpensTheScoringSetup) {
  Program().SystemFolder = folder.Path();
  Program().ScoringSettingsFolder.clear();
  TfrmProgramSetup dialog;
  dialog.show();
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmScoringSetup*>(QApplication::activeModalWidget());
    opened = form != nullptr;
    if (form) form->accept();
  });
  QTest::mouseClick(Ctl<QPushButton>(&dialog, "btnAutoScore"), Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "automatic_scoring.ini"));
}

TEST_F(ProgramSetupTest, FormatsShowAsTheUserWillSeeThem) {
  const struct {
    const char* name;
    int pick;           // -1: typed
    const char* typed;  // as the user reads a format
    const char* mask;
  } cases[] = {
      {"picked", 2, "", "999\\-999\\-9999;0;_"},
      {"typed", -1, "999/999 9999", "999\\/999\\ 9999;0;_"},
      {"left as shown", -1, nullptr, "999\\/999\\ 9999;0;_"},
  };
  for (const auto& c : cases) {
    TfrmProgramSetup form;
    form.show();
    auto* phone = Ctl<QComboBox>(&form, "cmbPhoneFormat");
    QStringList offered;
    for (int i = 0; i < phone->count(); ++i) offered << phone->itemText(i);
    EXPECT_EQ((QStringList{"(999)999-9999", "(999) 999-9999", "999-999-9999", "999.999.9999"}),
              offered);
    if (c.pick >= 0) phone->setCurrentIndex(c.pick);
    if (c.typed && c.pick < 0) Replace(phone->lineEdit(), ToQString(c.typed));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(c.mask, Program().PhoneMask) << c.name;
  }
  const TDateTime now = 45366.75;  // 15 March 2024, 6 pm
  SetClock([now] { return now; });
  TfrmProgramSetup form;
  form.show();
  EXPECT_EQ(QStringLiteral("999/999 9999"), Ctl<QComboBox>(&form, "cmbPhoneFormat")->currentText());
  // The clocks' format and the program's dates and times, as they show today.
  EXPECT_EQ(FormatDateTime("t  dddd  mmm dd,yyyy", now),
            FromQString(Ctl<QLabel>(&form, "lblDateTimeSample")->text()));
  Replace(Ctl<QLineEdit>(&form, "edDateTimeFormat"), QStringLiteral("dddd"));
  EXPECT_EQ(FormatDateTime("dddd", now),
            FromQString(Ctl<QLabel>(&form, "lblDateTimeSample")->text()));
  EXPECT_EQ(FormatShortDate(static_cast<std::int32_t>(now)) + "  " + FormatDateTime("t", now),
            FromQString(Ctl<QLabel>(&form, "lblDateFormats")->text()));
  EXPECT_EQ("03/15/24  6:00 PM", FromQString(Ctl<QLabel>(&form, "lblDateFormats")->text()));
  form.reject();
  SetClock(nullptr);
}

TEST_F(ProgramSetupTest, CancelAndEmptiedFieldsChangeNothing) {
  {
    TfrmProgramSetup form;
    form.show();
    Toggle(Ctl<QCheckBox>(&form, "ckHints"));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Rejected, form.result());
    EXPECT_TRUE(Program().HintsOn);
    EXPECT_FALSE(std::filesystem::exists(ProgramIniPath()));
  }
  TfrmProgramSetup form;
  form.show();
  Replace(Ctl<QComboBox>(&form, "cmbPhoneFormat")->lineEdit(), QString());
  Replace(Ctl<QLineEdit>(&form, "edDateTimeFormat"), QString());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  EXPECT_EQ("\\(999\\)999\\-9999;0;_", Program().PhoneMask);
  EXPECT_EQ("t  dddd  mmm dd,yyyy", ProgramSettings().DateTimeFormat);
}

// The fonts and graphics of the program's own default set open from the setup.
TEST_F(ProgramSetupTest, TheDefaultFontsAndGraphicsOpenFromTheSetup) {
  Program().SystemFolder = folder.Path();
  Program().FontGraphicsStem = folder.Path() / "nrx2k4";
  ResetPrintEngine();
  TfrmProgramSetup form;
  form.show();
  QString opened;
  QTimer::singleShot(0, [&opened] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    opened = modal->objectName();
    static_cast<QDialog*>(modal)->reject();
  });
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnFontsGraphics"), Qt::LeftButton);
  EXPECT_EQ(QStringLiteral("frmGraphics"), opened);
  form.reject();
  ResetPrintEngine();
}

TEST_F(ProgramSetupTest, AFailedSaveIsReported) {
  Program().ProgramFolder = folder.Path() / "gone";
  TfrmProgramSetup form;
  form.show();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  ExpectMessages({"The program settings could not be saved in " + ProgramIniPath().string() +
                  ". They stay in effect until the program ends."});
}

}  // namespace
}  // namespace nrx
