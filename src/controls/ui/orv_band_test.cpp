#include "controls/ui/orv_band.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <vector>

namespace nrx {
namespace {

class OrvBandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.resize(400, 300);
    picture->setGeometry(50, 40, 100, 60);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    band->OnUpdate = [this](TOrvBand*, int l, int t, int w, int h) {
      updates.push_back(QRect(l, t, w, h));
    };
    band->SetControl(picture);
    band->Activate();
  }

  // A left-button drag from one point of the band to another, in band coordinates.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(band, Qt::LeftButton, {}, from);
    QTest::mouseMove(band, to);
    QTest::mouseRelease(band, Qt::LeftButton, {}, to);
  }

  QWidget form;
  QLabel* picture = new QLabel(&form);
  TOrvBand* band = new TOrvBand(&form);
  std::vector<QRect> updates;
};

TEST_F(OrvBandTest, FramesItsControlOnePixelOutAndTakesItsClicks) {
  EXPECT_EQ(QRect(49, 39, 102, 62), band->geometry());
  EXPECT_EQ(QRect(50, 40, 100, 60), updates.at(0));
  EXPECT_TRUE(band->Active());
  EXPECT_FALSE(picture->isEnabled());
  band->Deactivate();
  EXPECT_FALSE(band->isVisible());
  EXPECT_TRUE(picture->isEnabled());
}

TEST_F(OrvBandTest, DraggingTheBodyMovesThePictureOnlyOnRelease) {
  const QPoint from(51, 31);
  QTest::mousePress(band, Qt::LeftButton, {}, from);
  QTest::mouseMove(band, from + QPoint(20, 10));
  EXPECT_EQ(QRect(50, 40, 100, 60), picture->geometry());
  EXPECT_EQ(QRect(70, 50, 100, 60), updates.back());
  QTest::mouseRelease(band, Qt::LeftButton, {}, from + QPoint(20, 10));
  EXPECT_EQ(QRect(70, 50, 100, 60), picture->geometry());
  EXPECT_EQ(QRect(69, 49, 102, 62), band->geometry());
}

TEST_F(OrvBandTest, TheLeftHandleIsStrictAtMinWidthAndTheRightOneStopsThere) {
  band->SetMinWidth(band->width() - 4);
  const int h = band->height() / 2;
  Drag(QPoint(2, h), QPoint(6, h));  // would leave exactly MinWidth: refused
  EXPECT_EQ(102, band->width());
  Drag(QPoint(2, h), QPoint(5, h));
  EXPECT_EQ(99, band->width());
  EXPECT_EQ(52, band->x());
  band->SetMinWidth(30);
  Drag(QPoint(band->width() - 2, h), QPoint(5, h));
  EXPECT_EQ(30, band->width());
  EXPECT_EQ(28, picture->width());
}

TEST_F(OrvBandTest, ARightButtonPressNeitherDragsNorMoves) {
  const QRect before = picture->geometry();
  QTest::mousePress(band, Qt::RightButton, {}, QPoint(50, 30));
  QTest::mouseMove(band, QPoint(90, 50));
  QTest::mouseRelease(band, Qt::RightButton, {}, QPoint(90, 50));
  EXPECT_FALSE(band->Dragging());
  EXPECT_EQ(before, picture->geometry());
}

TEST_F(OrvBandTest, MenuCommandsResizeFromTheRecordedSize) {
  band->HalfSize();
  EXPECT_EQ(QRect(50, 40, 49, 29), picture->geometry());
  band->Restore();
  EXPECT_EQ(QRect(50, 40, 100, 60), picture->geometry());
  band->DoubleSize();
  EXPECT_EQ(QSize(204, 124), band->size());
  EXPECT_EQ(QRect(50, 40, 202, 122), updates.back());
}

TEST(OrvBand, WithoutAControlOnlyShowsAndItsMenuIsDisabledOrAbsent) {
  QWidget form;
  auto* band = new TOrvBand(&form);
  form.show();
  band->Activate();
  EXPECT_TRUE(band->isVisible());
  EXPECT_FALSE(band->Active());
  band->Restore();
  std::vector<QString> captions;
  for (QAction* a : band->PopUpMenu()->actions()) {
    if (a->isSeparator()) continue;
    captions.push_back(a->text());
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  }
  EXPECT_EQ((std::vector<QString>{"&Restore Original Dimensions", "&Half Size", "&Double Size",
                                  "&Bring To Front", "&Send To Back", "&Proportional Sizing"}),
            captions);
  band->SetAspectRatio(0.5);
  EXPECT_EQ("&Restore Aspect Ratio", band->PopUpMenu()->actions().at(0)->text());
  band->SetMenuOptions(0);
  EXPECT_EQ(nullptr, band->PopUpMenu());
  EXPECT_EQ(QString(), band->BringToFrontCaption());
}

}  // namespace
}  // namespace nrx
