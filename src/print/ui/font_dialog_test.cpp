#include "print/ui/font_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "print/setup/font_set_record.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using test::Ctl;
namespace f = font_spec;

TFontSpec SampleFont() {
  TFontSpec font;
  InitStyleEntry(font, "Arial", 0x0000FF, kFontBold, 12);
  font.Set(f::EffectColor2, -1);  // no second colour
  font.bytes[46] = 0x5A;          // the spare byte survives
  return font;
}

class FontDialogTest : public test::PortsTest {
 protected:
  TFontSpec font = SampleFont();
  const TFontSpec entry = font;
};

TEST_F(FontDialogTest, OkReportsAChangeOnlyWhenTheFontDiffers) {
  struct Case {
    const char* what;
    int boldClicks;
    bool changed;
  } cases[] = {{"no change", 0, false}, {"changed and back", 2, false}, {"bold off", 1, true}};
  for (const Case& c : cases) {
    font = entry;
    TfrmFont form(font, true, true);
    form.show();
    for (int i = 0; i < c.boldClicks; ++i)
      QTest::mouseClick(Ctl<QCheckBox>(&form, "ckBold"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, form.result()) << c.what;
    EXPECT_EQ(c.changed, form.Changed()) << c.what;
    EXPECT_EQ(c.changed, font.bytes != entry.bytes) << c.what;
    EXPECT_EQ(-1, font.Get(f::EffectColor2)) << c.what << ": a shown colour is not stored";
    EXPECT_EQ(0x5A, font.bytes[46]) << c.what;
  }
}

TEST_F(FontDialogTest, CancelAndEscLeaveTheFontAsItWas) {
  for (bool esc : {false, true}) {
    font = entry;
    TfrmFont form(font, true, true);
    form.show();
    QTest::mouseClick(Ctl<QCheckBox>(&form, "ckItalic"), Qt::LeftButton);
    Ctl<QComboBox>(&form, "GradCombo")->setCurrentIndex(3);
    EXPECT_NE(entry.bytes, form.WorkFont().bytes);
    if (esc)
      QTest::keyClick(&form, Qt::Key_Escape);
    else
      QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Rejected, form.result()) << "esc " << esc;
    EXPECT_FALSE(form.Changed()) << "esc " << esc;
    EXPECT_EQ(entry.bytes, font.bytes) << "esc " << esc;
  }
}

TEST_F(FontDialogTest, TypedSizesAreKeptWithinFiveAndNinetyNine) {
  const std::pair<const char*, int> cases[] = {
      {"2", 5}, {"3", 5}, {"150", 99}, {"100", 99}, {"14", 14}};
  for (const auto& [typed, stored] : cases) {
    TfrmFont form(font, true, true);
    form.show();
    QLineEdit* edit = Ctl<QComboBox>(&form, "SizeCombo")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(typed));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(stored, form.WorkFont().Get(f::Size)) << typed;
    EXPECT_EQ(QString::number(stored), edit->text()) << typed;
  }
}

TEST_F(FontDialogTest, WhiteBoxedTextHidesTheGradientColoursAndTakesTheComplement) {
  TfrmFont form(font, true, true);
  form.show();
  auto* kinds = Ctl<QComboBox>(&form, "GradCombo");
  kinds->setCurrentIndex(2);  // "Top Down Grad.": both colours
  EXPECT_TRUE(Ctl<QPushButton>(&form, "Grad0ColBtn2")->isVisible());
  EXPECT_TRUE(Ctl<QPushButton>(&form, "GradColBtn2")->isVisible());
  kinds->setCurrentIndex(5);  // "Cut-Out Text": the background only
  EXPECT_FALSE(Ctl<QPushButton>(&form, "Grad0ColBtn2")->isVisible());
  EXPECT_EQ(QStringLiteral("Background"), Ctl<QLabel>(&form, "lblTo")->text());
  kinds->setCurrentIndex(7);  // "White Boxed Text"
  EXPECT_FALSE(Ctl<QPushButton>(&form, "Grad0ColBtn2")->isVisible());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "GradColBtn2")->isVisible());
  EXPECT_EQ(0xFFFF00, form.WorkFont().Get(f::EffectColor3)) << "the complement of red";
  EXPECT_EQ(7, form.WorkFont().Get(f::EffectKind));
}

TEST_F(FontDialogTest, EffectAndDepthArePackedAsTheyAreChosen) {
  TfrmFont form(font, true, true);
  form.show();
  EXPECT_FALSE(Ctl<QWidget>(&form, "ShadowDepth")->isEnabled()) << "no effect, no depth";
  Ctl<QComboBox>(&form, "FontEffects")->setCurrentIndex(8);
  Ctl<QSlider>(&form, "ShadowDepth")->setValue(6);
  EXPECT_FLOAT_EQ(4.04001f, form.WorkFont().Get(f::Effect));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "ShadColBtn2")->isVisible());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "BlendColBtn2")->isVisible()) << "shadow colour only";
}

TEST_F(FontDialogTest, WithoutTheShadowGroupTheFormIsShorter) {
  TfrmFont full(font, true, true), brief(font, true, false);
  full.show();
  brief.show();
  EXPECT_FALSE(Ctl<QGroupBox>(&brief, "grpShadow")->isVisible());
  EXPECT_LT(brief.height(), full.height());
}

TEST_F(FontDialogTest, EditFontShowsTheDialogAndReturnsTheChange) {
  bool sawSample = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmFont*>(QApplication::activeModalWidget());
    if (!form) return;
    sawSample = !Ctl<QLabel>(form, "FontSample")->pixmap().isNull();
    QTest::mouseClick(Ctl<QCheckBox>(form, "ckItalic"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnOK"), Qt::LeftButton);
  });
  EXPECT_TRUE(EditFont(font, true, true));
  EXPECT_TRUE(sawSample);
  EXPECT_EQ(kFontBold | kFontItalic, font.Get(f::FontStyle));
}

}  // namespace
}  // namespace nrx
