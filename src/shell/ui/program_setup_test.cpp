#include "shell/ui/program_setup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "shell/program_settings.h"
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
  auto* expertise = Ctl<QComboBox>(&form, "cmbExpertise");
  EXPECT_EQ(0, expertise->currentIndex());
  EXPECT_EQ(QStringLiteral("\\(999\\)999\\-9999;0;_"),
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
  EXPECT_TRUE(s.TimeStamp);  // untouched values stay
  EXPECT_EQ("t  dddd  mmm dd,yyyy", s.DateTimeFormat);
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
