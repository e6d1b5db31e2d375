#include "controls/ui/orv_line_edit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <optional>

#include "support/scripted_messages.h"

namespace nrx {
namespace {

// The box around the dark pixels of the rows [top, bottom) of a picture.
struct Ink {
  int left = 1 << 30, right = -1;
  bool Any() const { return right >= 0; }
};

Ink InkIn(const QImage& image, int top, int bottom) {
  Ink ink;
  for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

class OrvLineEditTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    QPalette p = form.palette();
    p.setColor(QPalette::Window, Qt::white);
    form.setPalette(p);
    form.resize(300, 120);
    QFont f("DejaVu Sans");
    f.setPixelSize(16);
    edit->setFont(f);
    QFont c("DejaVu Sans");
    c.setPixelSize(10);
    edit->SetCaptionFont(c, Qt::black);
    edit->setGeometry(10, 10, 200, 10);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  int LeastHeight() const {
    return CaptionLineY(QFontMetrics(edit->font()).height()) +
           QFontMetrics(edit->CaptionFont()).height() + 3;
  }

  QWidget form;
  TOrvLineEdit* edit = new TOrvLineEdit(&form);
};

TEST_F(OrvLineEditTest, TheHeightSnapsToTheFonts) {
  EXPECT_EQ(lsFlat, edit->LineStyle());
  EXPECT_EQ(LeastHeight(), edit->height());  // placed 10 high

  edit->resize(200, 3);
  EXPECT_EQ(LeastHeight(), edit->height());
  edit->resize(200, 80);
  EXPECT_EQ(80, edit->height());  // taller stays taller

  QFont big = edit->font();
  big.setPixelSize(40);
  edit->setFont(big);
  edit->resize(200, 3);
  EXPECT_EQ(LeastHeight(), edit->height());
  EXPECT_GT(edit->height(), 40);

  // No line, no caption: nothing to make room for.
  edit->SetLineStyle(lsNone);
  edit->resize(200, 12);
  EXPECT_EQ(12, edit->height());
}

// A layout asks the field for its height again after each resize: the answer must not
// grow with the height it was just given, or a form of fields keeps stretching them.
TEST_F(OrvLineEditTest, TheHeightAskedForDoesNotFollowTheHeightGiven) {
  const QSize hint = edit->sizeHint();
  const QSize least = edit->minimumSizeHint();
  for (const int h : {80, 200}) {
    edit->resize(200, h);
    EXPECT_EQ(hint, edit->sizeHint()) << h;
    EXPECT_EQ(least, edit->minimumSizeHint()) << h;
  }
  EXPECT_EQ(LeastHeight(), hint.height());
}

TEST_F(OrvLineEditTest, TheCaptionStandsUnderTheLineWhereItIsAligned) {
  edit->SetCaption("Last Name");
  edit->resize(200, LeastHeight() + 4);
  const int w = edit->width();
  const int line = edit->LineY();
  const struct {
    TAlignment alignment;
    int left, right;  // where the caption's ink may start and end
  } cases[] = {
      {taLeftJustify, 2, w / 2},
      {taRightJustify, w / 2, w - 3},
  };
  for (const auto& c : cases) {
    edit->SetCaptionAlignment(c.alignment);
    const QImage image = edit->grab().toImage();
    const Ink ink = InkIn(image, line + 1, image.height());
    ASSERT_TRUE(ink.Any()) << c.alignment;
    if (c.alignment == taLeftJustify) {
      EXPECT_GE(ink.left, 2);
      EXPECT_LE(ink.left, 4);
    } else {
      EXPECT_LE(ink.right, w - 3);
      EXPECT_GE(ink.right, w - 5);
    }
    // The line itself runs across the whole control.
    const Ink drawn = InkIn(image, line, line + 1);
    EXPECT_EQ(0, drawn.left);
    EXPECT_EQ(w - 1, drawn.right);
  }
  edit->SetCaptionAlignment(taCenter);
  const QImage image = edit->grab().toImage();
  const Ink ink = InkIn(image, line + 1, image.height());
  ASSERT_TRUE(ink.Any());
  EXPECT_NEAR(w / 2.0, (ink.left + ink.right) / 2.0, 2.0);
}

TEST_F(OrvLineEditTest, TypedTextStandsOnTheLineAndNoCaptionStyleShowsNone) {
  edit->SetCaption("First Name");
  edit->resize(200, LeastHeight() + 10);
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 5));
  QTest::keyClicks(edit, "Ggjy");
  EXPECT_EQ(QString("Ggjy"), edit->text());
  const int line = edit->LineY();
  QImage image = edit->grab().toImage();
  EXPECT_TRUE(InkIn(image, 0, line).Any());
  const Ink caption = InkIn(image, line + 1, image.height());
  ASSERT_TRUE(caption.Any());

  // With no line style neither line nor caption is drawn, though the edit keeps the
  // caption: the field looks the same as one without a caption.
  edit->SetLineStyle(lsNone);
  edit->clearFocus();
  const QImage withCaption = edit->grab().toImage();
  edit->SetCaption("");
  EXPECT_EQ(edit->grab().toImage(), withCaption);
  edit->SetLineStyle(lsFlat);
  EXPECT_NE(edit->grab().toImage(), withCaption);
  edit->SetLineStyle(lsNone);
  edit->SetCaption("First Name");
  EXPECT_EQ(edit->grab().toImage(), withCaption);
  EXPECT_EQ("First Name", edit->Caption());
  EXPECT_EQ(QString("Ggjy"), edit->text());
}

TEST_F(OrvLineEditTest, TheFieldShowsItsParentAndADisabledTransparentOneGreysItsText) {
  QPalette yellow = form.palette();
  yellow.setColor(QPalette::Window, Qt::yellow);
  form.setPalette(yellow);
  form.setAutoFillBackground(true);
  edit->setText("WWW");
  for (bool transparent : {false, true}) {
    edit->SetTransparent(transparent);
    const QImage image = edit->grab().toImage();
    EXPECT_EQ(QColor(Qt::yellow).rgb(), image.pixel(edit->width() - 5, 2)) << transparent;
  }

  edit->setEnabled(false);
  const QImage image = edit->grab().toImage();
  // The darkest pixel of the text is the colour it is written in.
  QRgb darkest = qRgb(255, 255, 255);
  for (int y = 0; y < edit->LineY(); ++y)
    for (int x = 0; x < edit->width(); ++x)
      if (qGray(image.pixel(x, y)) < qGray(darkest)) darkest = image.pixel(x, y);
  EXPECT_EQ(TOrvLineEdit::InactiveCaptionText().rgb(), darkest);
}

TEST_F(OrvLineEditTest, GrooveAndBumpDrawTwoLines) {
  for (TLineStyle style : {lsGroove, lsBump}) {
    edit->SetLineStyle(style);
    const QImage image = edit->grab().toImage();
    const int line = edit->LineY();
    const QRgb a = image.pixel(edit->width() / 2, line),
               b = image.pixel(edit->width() / 2, line + 1);
    const QColor light = edit->palette().color(QPalette::Light);
    const QColor dark = edit->palette().color(QPalette::Dark);
    EXPECT_EQ(style == lsGroove ? light.rgb() : dark.rgb(), a) << style;
    EXPECT_EQ(style == lsGroove ? dark.rgb() : light.rgb(), b) << style;
  }
}

}  // namespace
}  // namespace nrx
