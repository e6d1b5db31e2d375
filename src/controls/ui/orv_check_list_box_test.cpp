#include "controls/ui/orv_check_list_box.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "controls/ui/check_glyphs.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

class OrvCheckListBoxTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    list.resize(200, 150);
    list.addItems({"High game", "High series", "Most improved"});
    list.SetItemChecked(0, false);
    list.SetItemChecked(1, true);
    list.SetItemChecked(2, false);
    list.OnClick = [this] { ++clicks; };
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  QPoint Glyph(int row) {
    const QRect r = list.visualItemRect(list.item(row));
    return {r.left() + 4, r.center().y()};
  }
  QPoint Text(int row) {
    const QRect r = list.visualItemRect(list.item(row));
    return {r.left() + 60, r.center().y()};
  }
  std::vector<bool> Marks() {
    std::vector<bool> m;
    for (int i = 0; i < list.count(); ++i) m.push_back(list.GetItemChecked(i));
    return m;
  }

  TOrvCheckListBox list;
  int clicks = 0;
};

TEST_F(OrvCheckListBoxTest, OnlyAClickOnTheGlyphToggles) {
  enum Where { OnGlyph, OnText };
  const struct {
    int row;
    Where where;
    std::vector<bool> marks;
  } steps[] = {
      {0, OnGlyph, {true, true, false}}, {0, OnText, {true, true, false}},
      {1, OnText, {true, true, false}},  {1, OnGlyph, {true, false, false}},
      {2, OnText, {true, false, false}}, {0, OnGlyph, {false, false, false}},
  };
  for (const auto& s : steps) {
    const QPoint at = s.where == OnGlyph ? Glyph(s.row) : Text(s.row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(s.marks, Marks()) << s.row << " " << s.where;
    EXPECT_EQ(s.row, list.currentRow());  // either click selects the item
  }
  EXPECT_EQ(0, clicks);
}

TEST_F(OrvCheckListBoxTest, PressOnOneItemAndReleaseOnAnotherTogglesNothing) {
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, Glyph(0));
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, Glyph(2));
  EXPECT_EQ((std::vector<bool>{false, true, false}), Marks());
  // Nor does a release below the items after a press on one.
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, Glyph(1));
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, QPoint(4, 140));
  EXPECT_EQ((std::vector<bool>{false, true, false}), Marks());
}

TEST_F(OrvCheckListBoxTest, TheSpaceKeyTogglesTheCurrentItemAndClicks) {
  list.setCurrentRow(2);
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ((std::vector<bool>{false, true, true}), Marks());
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ((std::vector<bool>{false, true, false}), Marks());
  EXPECT_EQ(2, clicks);
}

TEST_F(OrvCheckListBoxTest, ANewItemShowsUncheckedAndTakesItsMarkOnTheFirstToggle) {
  list.addItem("Perfect game");
  EXPECT_FALSE(list.GetItemChecked(3));
  EXPECT_EQ(ckNone, list.ItemMark(3));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Glyph(3));
  EXPECT_EQ(ckUnchecked, list.ItemMark(3));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Glyph(3));
  EXPECT_TRUE(list.GetItemChecked(3));
}

TEST_F(OrvCheckListBoxTest, EachItemShowsItsGlyphAtItsCorner) {
  list.clearSelection();
  list.setCurrentRow(-1);
  const QImage shown = list.viewport()->grab().toImage();
  const auto corner = [&](int row) {
    return shown.copy(QRect(list.visualItemRect(list.item(row)).topLeft(),
                            QSize(kCheckGlyphSize, kCheckGlyphSize)));
  };
  const QImage checked = OrvCheckGlyph(cbChecked).toImage();
  const QImage unchecked = OrvCheckGlyph(cbUnchecked).toImage();
  EXPECT_EQ(unchecked.convertToFormat(shown.format()), corner(0));
  EXPECT_EQ(checked.convertToFormat(shown.format()), corner(1));
}

TEST_F(OrvCheckListBoxTest, IndexesOutsideTheItemsAreNeverChecked) {
  for (int i : {-1, 3, 100}) {
    list.SetItemChecked(i, true);
    list.ToggleItem(i);
    EXPECT_FALSE(list.GetItemChecked(i)) << i;
  }
  EXPECT_EQ((std::vector<bool>{false, true, false}), Marks());
}

}  // namespace
}  // namespace nrx
