#include "print/ui/font_set_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "print/setup/font_set_record.h"
#include "print/ui/font_dialog.h"
#include "print/ui/report_fonts.h"
#include "support/file_bytes.h"
#include "support/qt_image_compare.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;
using test::Ctl;

class FontSetScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&metrics);
    FontGraphics() = TFontGraphicsState{};
    InitFactoryFontSet(FontGraphics().CurrentFontSet);
    Program().SystemFolder = dir.Path();
  }
  // Makes font `row` + 1 italic through the font setting dialog.
  static void MakeItalic(TfrmFontSet& form, int row) {
    Ctl<QListWidget>(&form, "lstPickFont")->setCurrentRow(row);
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TfrmFont*>(QApplication::activeModalWidget());
      if (!dialog) return;
      Ctl<QCheckBox>(dialog, "ckItalic")
          ->setChecked(!Ctl<QCheckBox>(dialog, "ckItalic")->isChecked());
      QTest::mouseClick(Ctl<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    });
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnEditFont"), Qt::LeftButton);
  }
  void TearDown() override {
    ResetPrintEngine();
    PortsTest::TearDown();
  }
  TQtTextMetrics metrics{96, 96};
  test::TempFolder dir;
};

TEST_F(FontSetScreenTest, UndoButtonsAndSaveFollowTheChanges) {
  TfrmFontSet form;
  form.show();
  for (const char* b : {"btnUndoFontChanges", "btnUndoAllChanges", "btnSaveFont"})
    EXPECT_FALSE(Ctl<QPushButton>(&form, b)->isEnabled()) << b;
  MakeItalic(form, 4);
  for (const char* b : {"btnUndoFontChanges", "btnUndoAllChanges", "btnSaveFont"})
    EXPECT_TRUE(Ctl<QPushButton>(&form, b)->isEnabled()) << b;
  Ctl<QListWidget>(&form, "lstPickFont")->setCurrentRow(0);
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnUndoFontChanges")->isEnabled()) << "font 1 is as it was";
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnUndoAllChanges"), Qt::LeftButton);
  EXPECT_EQ(form.UndoSet().bytes, form.EditedSet().bytes);
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnSaveFont")->isEnabled());
}

TEST_F(FontSetScreenTest, SavedUnderItsNameAndMadeCurrent) {
  TfrmFontSet form;
  form.show();
  MakeItalic(form, 9);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnSaveFont"), Qt::LeftButton);
  ExpectMessages({"You must enter something for the name of this set of fonts"});
  QTest::keyClicks(Ctl<QLineEdit>(&form, "Edit1"), QStringLiteral("Big Print"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnSaveFont"), Qt::LeftButton);
  ExpectMessages({"The font set has been saved"});
  const Bytes file = test::ReadBytes(dir.Path() / "Big_Print.fnt");
  EXPECT_EQ(Bytes(form.EditedSet().bytes.begin(), form.EditedSet().bytes.end()), file);
  EXPECT_EQ(form.EditedSet().bytes, FontGraphics().CurrentFontSet.bytes);
  EXPECT_EQ(kFontItalic, PrintEngine().FontTable[9].Get(font_spec::FontStyle))
      << "the report fonts follow";
}

TEST_F(FontSetScreenTest, DoneWithABlankNameKeepsTheChangesWithoutAFile) {
  TfrmFontSet form;
  form.show();
  MakeItalic(form, 1);
  QTest::keyClick(&form, Qt::Key_Escape);  // acts as "Done"
  EXPECT_EQ(QDialog::Accepted, form.result());
  EXPECT_EQ(kFontBold | kFontItalic,
            FontOfSet(FontGraphics().CurrentFontSet, 2).Get(font_spec::FontStyle));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(FontSetScreenTest, CancelAsksAndLeavesTheCurrentSet) {
  const TFontSetRec before = FontGraphics().CurrentFontSet;
  TfrmFontSet form;
  form.show();
  MakeItalic(form, 2);
  messages.Answer(kResultNo);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
  EXPECT_TRUE(form.isVisible()) << "No stays on the form";
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
  ExpectMessages({"Abandon font changes?", "Abandon font changes?"});
  EXPECT_EQ(QDialog::Rejected, form.result());
  EXPECT_EQ(before.bytes, FontGraphics().CurrentFontSet.bytes);
}

TEST_F(FontSetScreenTest, LoadingAFileMakesItTheEditedSet) {
  Bytes fnt(1200, 0);
  TFontSetRec other;
  InitFactoryFontSet(other);
  other.Set(font_set::SetName, "Other");
  std::copy(other.bytes.begin(), other.bytes.end(), fnt.begin());
  test::WriteBytes(dir.Path() / "Other.fnt", fnt);
  TfrmFontSet form;
  form.show();
  form.LoadFile(dir.Path() / "Other.fnt");
  EXPECT_EQ(other.bytes, form.EditedSet().bytes) << "the first 1153 bytes";
  EXPECT_EQ(QStringLiteral("Other"), Ctl<QLineEdit>(&form, "Edit1")->text());
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnSaveFont")->isEnabled()) << "loading is a change";
}

TEST_F(FontSetScreenTest, TheSamplePageShowsEveryFontAsItPrints) {
  FontGraphics().UseDefaultFonts = true;
  const auto installed = PrintEngine().FontTable;
  TfrmFontSet form;
  form.show();
  EXPECT_TRUE(FontGraphics().UseDefaultFonts) << "the switch is back after the page";
  for (std::size_t i = 0; i < installed.size(); ++i)
    EXPECT_EQ(installed[i].bytes, PrintEngine().FontTable[i].bytes) << "report font " << i + 1;
  const QImage page = Ctl<QLabel>(&form, "SamplePage")->pixmap().toImage();
  EXPECT_TRUE(test::MatchesGoldenImage(page.convertToFormat(QImage::Format_RGB32),
                                       "print/font_set_sample_page.png",
                                       test::PixelTolerance{48, 0.004}));
}

}  // namespace
}  // namespace nrx
