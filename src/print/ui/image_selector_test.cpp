#include "print/ui/image_selector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "settings/program_settings.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;
namespace pe = picture_effects;

class ImageSelectorTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ProgramSettings().ClipArtFolder = art;
    std::filesystem::create_directories(art);
    std::filesystem::create_directories(elsewhere);
    for (const auto& p : {art / "logo.png", art / "pin.png", elsewhere / "team.png"}) {
      QImage image(40, 20, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      ASSERT_TRUE(image.save(QString::fromStdString(p.string())));
    }
    effects.bytes.fill(0x33);  // percents of 51: not multiples of 5
    effects.Set(pe::BlendColour, 0x00FF00);
  }
  // Runs PickImageFile while `drive` works the form.
  bool Pick(const std::string& current, const std::function<void(TfrmPickImage*)>& drive) {
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TfrmPickImage*>(QApplication::activeModalWidget());
      if (!form) return;
      drive(form);
      if (form->isVisible()) form->reject();
    });
    return PickImageFile(current, effects, output);
  }
  static void Select(TfrmPickImage* form, const char* name) {
    auto* list = Ctl<QListWidget>(form, "RzFileListBox1");
    const auto found = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name;
    list->setCurrentItem(found.first());
  }

  test::TempFolder dir;
  std::filesystem::path art = dir.Path() / "Clip Art";
  std::filesystem::path elsewhere = dir.Path() / "elsewhere";
  TPictureEffects effects;
  std::string output;
};

TEST_F(ImageSelectorTest, CancelAndEscKeepTheOldPictureAndEffects) {
  const std::string current = (art / "logo.png").string();
  for (bool esc : {false, true}) {
    TPictureEffects before = effects;
    EXPECT_FALSE(Pick(current, [&](TfrmPickImage* form) {
      Select(form, "pin.png");
      Ctl<QSlider>(form, "zSlideBar1")->setValue(20);
      if (esc)
        QTest::keyClick(form, Qt::Key_Escape);
      else
        QTest::mouseClick(Ctl<QPushButton>(form, "btnCancel"), Qt::LeftButton);
    }));
    EXPECT_EQ(current, output) << "esc " << esc;
    before.bytes[10] = before.bytes[11] = 0;  // cleared by every call
    EXPECT_EQ(before.bytes, effects.bytes) << "esc " << esc;
  }
}

TEST_F(ImageSelectorTest, OkGivesThePickedFileAndTheSlidersEffects) {
  std::string shown;
  EXPECT_TRUE(Pick((art / "logo.png").string(), [&](TfrmPickImage* form) {
    shown = Ctl<QLineEdit>(form, "Edit1")->text().toStdString();
    Select(form, "pin.png");
    Ctl<QSlider>(form, "zSlideBar2")->setValue(4);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnOK"), Qt::LeftButton);
  }));
  EXPECT_EQ((art / "logo.png").string(), shown) << "the current picture is shown first";
  EXPECT_EQ((art / "pin.png").string(), output);
  EXPECT_EQ(50, effects.Get(pe::Lighten)) << "51 comes back as 50";
  EXPECT_EQ(20, effects.Get(pe::RemoveColour));
  EXPECT_EQ(50, effects.Get(pe::BlendAmount));
  EXPECT_EQ(0x00FF00, effects.Get(pe::BlendColour));
  EXPECT_EQ(0x33, effects.bytes[7]) << "reserved bytes left as they are";
  EXPECT_EQ(0, effects.bytes[10]);
  ExpectNoMessages();  // a picture of the clip-art folder is never copied
}

TEST_F(ImageSelectorTest, RemovePictureThenOkGivesNoFile) {
  EXPECT_TRUE(Pick((art / "logo.png").string(), [&](TfrmPickImage* form) {
    QTest::mouseClick(Ctl<QPushButton>(form, "btnNoPix"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnOK"), Qt::LeftButton);
  }));
  EXPECT_EQ("", output);
  EXPECT_EQ(50, effects.Get(pe::Lighten));
}

TEST_F(ImageSelectorTest, APictureFromElsewhereIsCopiedWhenTheSettingSaysSo) {
  EXPECT_TRUE(Pick("", [&](TfrmPickImage* form) {
    Ctl<QCheckBox>(form, "ckCopyPictures")->setChecked(true);
    Ctl<QLineEdit>(form, "Edit1")
        ->setText(QString::fromStdString((elsewhere / "team.png").string()));
    QTest::mouseClick(Ctl<QPushButton>(form, "btnOK"), Qt::LeftButton);
  }));
  EXPECT_TRUE(ProgramSettings().CopyClipArt) << "the switch is stored at once";
  EXPECT_EQ((art / "team.png").string(), output);
  EXPECT_TRUE(std::filesystem::exists(art / "team.png"));
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
