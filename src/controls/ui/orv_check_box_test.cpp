#include "controls/ui/orv_check_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include <vector>

#include "controls/ui/check_glyphs.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

class OrvCheckBoxTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    form.resize(200, 60);
    box->move(10, 10);
    box->OnClick = [this] { clicks.push_back(box->State()); };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  QWidget form;
  TOrvCheckBox* box = new TOrvCheckBox(&form);
  std::vector<TCheckBoxState> clicks;  // the state each OnClick saw
};

TEST_F(OrvCheckBoxTest, StartsAsTheDesignedBox) {
  EXPECT_EQ(QSize(95, 15), box->size());
  EXPECT_EQ("OrvCheckBox", box->Caption());
  EXPECT_EQ(cbUnchecked, box->State());
  EXPECT_EQ(Qt::StrongFocus, box->focusPolicy());
  EXPECT_TRUE(box->FontFocused().underline());
}

TEST_F(OrvCheckBoxTest, ClicksAndTheSpaceKeyToggle) {
  enum Input { Click, Space };
  const struct {
    TCheckBoxState from;
    Input input;
    TCheckBoxState to;
    bool onClick;
  } cases[] = {
      {cbUnchecked, Click, cbChecked, true},  {cbChecked, Click, cbUnchecked, true},
      {cbGrayed, Click, cbChecked, true},     {cbUnchecked, Space, cbChecked, false},
      {cbChecked, Space, cbUnchecked, false}, {cbGrayed, Space, cbChecked, false},
  };
  for (const auto& c : cases) {
    box->SetState(c.from);
    clicks.clear();
    if (c.input == Click)
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 7));
    else
      QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(c.to, box->State()) << c.from << " " << c.input;
    EXPECT_EQ(c.to == cbChecked, box->Checked());
    // OnClick sees the state already changed.
    EXPECT_EQ(c.onClick ? std::vector{c.to} : std::vector<TCheckBoxState>{}, clicks)
        << c.from << " " << c.input;
  }
}

TEST_F(OrvCheckBoxTest, AGrayedBoxIsNotCheckedAndAClickTakesTheFocus) {
  box->SetState(cbGrayed);
  EXPECT_FALSE(box->Checked());
  box->SetChecked(true);
  EXPECT_EQ(cbChecked, box->State());
  box->SetChecked(false);
  EXPECT_EQ(cbUnchecked, box->State());

  form.activateWindow();
  box->clearFocus();
  ASSERT_FALSE(box->hasFocus());
  const QImage before = box->grab().toImage();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(40, 7));
  EXPECT_TRUE(box->hasFocus());
  // With the focus the caption is written in the focused font.
  box->SetState(cbUnchecked);
  const QRect caption(kCheckGlyphSize + 4, 0, box->width() - kCheckGlyphSize - 4, box->height());
  EXPECT_NE(before.copy(caption), box->grab().toImage().copy(caption));
}

TEST_F(OrvCheckBoxTest, TheGlyphShowsTheState) {
  box->SetColor(Qt::white);
  const auto glyphArea = [&] {
    return box->grab().toImage().copy(0, 0, kCheckGlyphSize, kCheckGlyphSize);
  };
  box->SetState(cbUnchecked);
  const QImage unchecked = glyphArea();
  box->SetState(cbChecked);
  const QImage checked = glyphArea();
  box->SetState(cbGrayed);
  const QImage grayed = glyphArea();
  EXPECT_NE(unchecked, checked);
  EXPECT_NE(checked, grayed);
  EXPECT_NE(unchecked, grayed);
  // The tick sits inside the box.
  EXPECT_LT(qGray(checked.pixel(6, 7)), 64);
  EXPECT_GT(qGray(unchecked.pixel(6, 7)), 192);
}

}  // namespace
}  // namespace nrx
