#include "print/ui/font_graphics_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "print/setup/font_graphics_record.h"
#include "print/ui/image_selector.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;
using test::Ctl;
namespace fg = font_graphics;

class FontGraphicsScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ResetPrintEngine();
    FontGraphics() = TFontGraphicsState{};
    FontGraphics().InitialFonts = true;
    ProgramSettings() = TProgramSettings{};
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "league";
  }
  Bytes ClassFile(int n) const {
    return test::ReadBytes(n == 0 ? dir.Path() / "nrx2k4.RX0"
                                  : ClassSetPath(Program().FontGraphicsStem, n));
  }
  std::string Picture(const char* name) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    const std::string path = (dir.Path() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }
  // Cancels the image selector once it opens; counts how often it did.
  void CancelTheSelector() {
    QTimer::singleShot(0, [this] {
      if (auto* picker = qobject_cast<TfrmPickImage*>(QApplication::activeModalWidget())) {
        ++selectorShown;
        picker->reject();
      }
    });
  }
  test::TempFolder dir;
  int selectorShown = 0;
};

TEST_F(FontGraphicsScreenTest, MyDefaultHidesTheClassChoices) {
  for (int c : {0, 3}) {
    TfrmGraphics form(c);
    form.show();
    for (const char* name : {"cbReportClass", "ckUseWhichSet", "CheckBox1"})
      EXPECT_EQ(c != 0, Ctl<QWidget>(&form, name)->isVisible()) << name << " class " << c;
    EXPECT_EQ(c == 0, Ctl<QWidget>(&form, "lblDefaultSet")->isVisible());
  }
}

TEST_F(FontGraphicsScreenTest, ALogoWithoutItsFileOpensTheSelectorAndStaysOffOnCancel) {
  TfrmGraphics form(1);
  form.show();
  CancelTheSelector();
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckLogo"), Qt::LeftButton);
  EXPECT_EQ(1, selectorShown);
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckLogo")->isChecked());
  EXPECT_EQ(0, FontGraphics().LeagueSet.Get(fg::PicturePrinted(fg::kLogo)));
}

TEST_F(FontGraphicsScreenTest, WatermarkBoxesStoreThePageBits) {
  TfrmGraphics form(1);
  form.show();
  SetPictureFile(FontGraphics().LeagueSet, fg::kWatermark, Picture("pin.png"));
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckWaterMark2"), Qt::LeftButton);
  EXPECT_EQ(6, FontGraphics().LeagueSet.Get(fg::WatermarkPages));
  EXPECT_EQ(1, FontGraphics().LeagueSet.Get(fg::PicturePrinted(fg::kWatermark)));
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckWaterMark2"), Qt::LeftButton);
  EXPECT_EQ(0, FontGraphics().LeagueSet.Get(fg::WatermarkPages));
  EXPECT_EQ(0, FontGraphics().LeagueSet.Get(fg::PicturePrinted(fg::kWatermark)));
  EXPECT_EQ(0, selectorShown) << "the file is there";
}

TEST_F(FontGraphicsScreenTest, FactoryDefaultsAndCloseWriteTheClassFile) {
  TFontGraphicsSet dressed;
  ClearFontGraphicsSet(dressed, 5);
  dressed.Set(fg::PicturePrinted(fg::kLogo), std::uint8_t{1});
  dressed.Set(fg::CompactHeading, std::uint8_t{0});
  test::WriteBytes(ClassSetPath(Program().FontGraphicsStem, 5),
                   Bytes(dressed.bytes.begin(), dressed.bytes.end()));
  {
    TfrmGraphics form(5);
    form.show();
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnResetFonts"), Qt::LeftButton);
    EXPECT_TRUE(Ctl<QPushButton>(&form, "btnUnDo")->isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);  // closes as "Close" does
  }
  const Bytes file = ClassFile(5);
  ASSERT_EQ(3072u, file.size());
  EXPECT_EQ(5, file[81]);
  EXPECT_EQ(1, file[2627]) << "compact heading on";
  EXPECT_EQ(0, file[1022]) << "the logo off";
  TFontSetRec factory;
  InitFactoryFontSet(factory);
  EXPECT_EQ(Bytes(factory.bytes.begin() + 51, factory.bytes.begin() + 991),
            Bytes(file.begin() + 82, file.begin() + 1022));
}

TEST_F(FontGraphicsScreenTest, ChangingTheClassSavesTheOneBeforeFirst) {
  TfrmGraphics form(2);
  form.show();
  QTest::mouseClick(Ctl<QCheckBox>(&form, "CheckBox2"), Qt::LeftButton);  // compact heading off
  Ctl<QComboBox>(&form, "cbReportClass")->setCurrentIndex(7);
  EXPECT_EQ(0, ClassFile(2)[2627]) << "class 2 saved with its change";
  EXPECT_EQ(7, form.ReportClassShown());
  EXPECT_EQ(7, FontGraphics().LeagueSet.Get(fg::ReportClass));
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "CheckBox2")->isChecked()) << "class 7 is new";
}

}  // namespace
}  // namespace nrx
