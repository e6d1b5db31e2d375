#include "print/ui/report_styles_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/report_fonts.h"
#include "support/file_bytes.h"
#include "support/recorded_items.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class ReportStylesScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = dir.Path();
    Program().SystemFolder = dir.Path() / "system";
    Program().StyleFolder = dir.Path() / "styles";
    std::filesystem::create_directories(Program().SystemFolder);
    std::filesystem::create_directories(Program().StyleFolder);
    std::ofstream list(StyleItemListPath(), std::ios::binary);
    for (const std::string& line : FactoryStyleItemList()) list << line << "\r\n";
    list.close();
    ReportStyles() = TReportStyles{};
    for (int n = 1; n <= kStyleCount; ++n) {
      TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
      s.Set(report_style::Items[0], std::uint8_t{1});
      s.Set(report_style::Items[1], std::uint8_t{6});
      s.Set(report_style::Title, "Style " + std::to_string(n));
    }
    for (int f = 1; f <= 4; ++f) WriteStyleBlock(1 + 40 * (f - 1), 40, f);
    ReportStyles().Loaded = true;
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
  }
  void TearDown() override {
    ResetPrintEngine();
    PortsTest::TearDown();
  }
  static TReportStyle& Style(int n) {
    return ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
  }
  static int StoredItem(int style, int slot) {
    const test::Bytes b = test::ReadBytes(StyleFilePath((style - 1) / 40 + 1));
    return b.at(static_cast<std::size_t>(((style - 1) % 40) * 64 + slot));
  }
  // Picks the item list's line of an item.
  static void PickItem(TfrmStyles& form, int code) {
    auto* raw = Ctl<QListWidget>(&form, "RawItemList");
    for (int i = 0; i < raw->count(); ++i)
      if (raw->item(i)->data(Qt::UserRole).toInt() == code) raw->setCurrentRow(i);
  }

  test::TempFolder dir;
  TQtTextMetrics measure{96, 96};
};

TEST_F(ReportStylesScreenTest, SelectingForAReportOpensOnTheStyleWithoutTheCatalog) {
  struct Case {
    int mode;
    const char* button;
    int result;
  } cases[] = {
      {205, "btnUseThis", 5}, {205, "btnDone", 5}, {0, "btnDone", 1}, {45, "btnUseThis", 45}};
  for (const Case& c : cases) {
    TfrmStyles form(c.mode);
    form.show();
    EXPECT_EQ(c.mode > 0 ? c.mode % 200 : 1, form.CurrentStyle());
    EXPECT_EQ(c.mode < 200, Ctl<QPushButton>(&form, "btnPrint")->isVisible()) << c.mode;
    EXPECT_EQ(c.mode > 0, Ctl<QPushButton>(&form, "btnUseThis")->isEnabled());
    QTest::mouseClick(Ctl<QPushButton>(&form, c.button), Qt::LeftButton);
    EXPECT_EQ(c.result, form.Result()) << c.mode << " " << c.button;
  }
  ExpectNoMessages();
}

TEST_F(ReportStylesScreenTest, LockedStylesHideTheirItemsButTakeTheirOptions) {
  TfrmStyles form(270);
  form.show();
  ASSERT_EQ(70, form.CurrentStyle());
  EXPECT_FALSE(Ctl<QListWidget>(&form, "RawItemList")->isVisible());
  EXPECT_FALSE(Ctl<QListWidget>(&form, "UsedItemList")->isVisible());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "Addbtn")->isEnabled());
  Ctl<QPushButton>(&form, "btnLock")->click();
  ExpectMessages(
      {"This style may not be changed. You may change only styles 1-40 and 41-69. "
       "Select one of those styles to customize."});
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QCheckBox>(&form, "ckExpandFields"), Qt::LeftButton);
  EXPECT_EQ(report_style::kNarrow, Style(70).Get(report_style::ColumnOptions));
  EXPECT_TRUE(form.Changed());
  messages.Take();
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(report_style::kNarrow,
            test::ReadBytes(StyleFilePath(2)).at(29 * 64 + 23));  // saved on leaving
}

TEST_F(ReportStylesScreenTest, ASixteenthItemIsTheLast) {
  for (std::size_t i = 0; i < 16; ++i) Style(3).Set(report_style::Items[i], std::uint8_t{41});
  TfrmStyles form(0);
  form.show();
  QTest::keyClick(&form, Qt::Key_PageDown);  // 1 -> 2
  QTest::keyClick(&form, Qt::Key_PageDown);  // 2 -> 3
  ASSERT_EQ(3, form.CurrentStyle());
  auto* used = Ctl<QListWidget>(&form, "UsedItemList");
  ASSERT_EQ(16, used->count());
  PickItem(form, 30);
  QTest::mouseClick(Ctl<QPushButton>(&form, "Addbtn"), Qt::LeftButton);
  ExpectNoMessages();  // refused before any question
  EXPECT_EQ(16, used->count());
  PickItem(form, 30);
  QTest::keyClick(Ctl<QListWidget>(&form, "RawItemList"), Qt::Key_Return);
  EXPECT_EQ(16, used->count());
  EXPECT_FALSE(form.Changed());
}

TEST_F(ReportStylesScreenTest, PasteAndEnterChangesAreSaved) {
  Style(2).Set(report_style::Items[2], std::uint8_t{60});
  TfrmStyles form(0);
  form.show();
  // Enter in the item list adds the item and marks the style changed.
  PickItem(form, 30);
  QTest::keyClick(Ctl<QListWidget>(&form, "RawItemList"), Qt::Key_Return);
  EXPECT_TRUE(form.Changed());
  EXPECT_EQ(3, Ctl<QListWidget>(&form, "UsedItemList")->count());
  QTest::keyClick(&form, Qt::Key_PageDown);  // the change goes with the style list
  QTest::keyClick(&form, Qt::Key_PageDown);
  ASSERT_EQ(3, form.CurrentStyle());
  // Style 2 copied over style 3.
  auto* copy = Ctl<QLineEdit>(&form, "Edit1");
  copy->selectAll();
  QTest::keyClicks(copy, "2");
  ASSERT_TRUE(Ctl<QPushButton>(&form, "btnPaste")->isEnabled());
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPaste"), Qt::LeftButton);
  ExpectMessages({"Are you sure you want to copy style #2 to style #3?"});
  EXPECT_TRUE(form.Changed());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_EQ(30, StoredItem(1, 2));
  EXPECT_EQ(60, StoredItem(3, 2));
  EXPECT_EQ(6, StoredItem(3, 1));
}

TEST_F(ReportStylesScreenTest, TheCatalogPrintsEveryStyleOfTheGroup) {
  Style(41).Set(report_style::Items[0], std::uint8_t{100});
  TfrmStyles form(0);
  form.show();
  QTest::mouseClick(Ctl<QPushButton>(&form, "SpeedButton2"), Qt::LeftButton);
  ASSERT_EQ(41, form.CurrentStyle());
  QTest::keyClick(&form, Qt::Key_PageDown);
  QTest::keyClick(&form, Qt::Key_F7);
  std::vector<std::string> texts;
  for (const TRecItem& item : test::DecodedItems()) texts.push_back(item.Text);
  auto has = [&texts](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("NRX-2004"));
  EXPECT_TRUE(has("41 -Style 41"));
  EXPECT_TRUE(has("80 -Style 80"));
  EXPECT_TRUE(has("Team Name"));
  EXPECT_TRUE(has("Pin Pals"));
  EXPECT_FALSE(has("1 -Style 1"));
  EXPECT_EQ(42, form.CurrentStyle());  // the style shown before stays
  if (const char* out = std::getenv("NRX_CATALOG_PNG")) {
    QImage page(816, 1056, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    {
      auto device = PaintOnImage(page);
      PrintEngine().PrnRenderPageTo(1, *device, 1.0f);
    }
    page.save(out);
  }
  ExpectNoMessages();
}

TEST_F(ReportStylesScreenTest, SetToDefaultReadsTheFactoryStyles) {
  test::Bytes factory;
  for (int n = 1; n <= kStyleCount; ++n) {
    TReportStyle s;
    s.Set(report_style::Items[0], std::uint8_t{100});
    s.Set(report_style::Title, "Factory " + std::to_string(n));
    factory.insert(factory.end(), s.bytes.begin(), s.bytes.end());
  }
  test::WriteBytes(FactoryStyleFilePath(), factory);
  TfrmStyles form(0);
  form.show();
  QTest::keyClick(&form, Qt::Key_PageDown);
  messages.Answer(kResultYes);
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "ResetBtn"), Qt::LeftButton);
  const auto shown = messages.Take();
  ASSERT_EQ(3u, shown.size());
  EXPECT_EQ("Reset this style to the factory default setting?", shown[0].Message);
  EXPECT_EQ("Style #2 has been reset to the factory default.", shown[2].Message);
  EXPECT_EQ("Factory 2", Style(2).Get(report_style::Title));
  EXPECT_EQ("Style 3", Style(3).Get(report_style::Title));
  EXPECT_TRUE(form.Changed());
  // Without the factory file the style stays.
  std::filesystem::remove(FactoryStyleFilePath());
  QTest::keyClick(&form, Qt::Key_PageDown);
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "ResetBtn"), Qt::LeftButton);
  ExpectMessages({"Reset this style to the factory default setting?",
                  "Default style file \"" + FactoryStyleFilePath().string() +
                      "\" was not found!\r\nYou must reinstall this program to restore this "
                      "file. Then reinstall your latest update"});
  EXPECT_EQ("Style 3", Style(3).Get(report_style::Title));
}

TEST_F(ReportStylesScreenTest, AMissingItemListIsReportedAndTheScreenStaysUsable) {
  std::filesystem::remove(StyleItemListPath());
  TfrmStyles form(0);
  form.show();
  ExpectMessages({"The required file is missing: \r\n   " + StyleItemListPath().string() +
                  "\r\n To prevent problems, you must re-install your software."});
  EXPECT_EQ(0, Ctl<QListWidget>(&form, "RawItemList")->count());
  EXPECT_EQ(2, Ctl<QListWidget>(&form, "UsedItemList")->count());
  ASSERT_FALSE(Ctl<QLabel>(&form, "Image1")->pixmap().isNull());
  if (const char* out = std::getenv("NRX_SAMPLE_PNG"))
    Ctl<QLabel>(&form, "Image1")->pixmap().save(out);
  EXPECT_TRUE(Ctl<QListWidget>(&form, "UsedItemList")->item(0)->text().contains("Missing Item: 1"));
}

}  // namespace
}  // namespace nrx
