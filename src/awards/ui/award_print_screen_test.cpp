#include "awards/ui/award_print_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "controls/ui/orv_check_list_box.h"
#include "foundation/ini_file.h"
#include "foundation/style_file.h"
#include "print/engine/print_engine.h"
#include "reports/awards/award_list_print.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/hand_awards_fixture.h"
#include "support/print_engine_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class CountingPreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override { return ++shown, 0; }
  int shown = 0;
};

class AwardPrintScreenTest : public test::HandAwardsTest {
 protected:
  void SetUp() override {
    HandAwardsTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&metrics, &printer, &log, &preview);
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
  }
  void TearDown() override {
    ResetPrintEngine();
    HandAwardsTest::TearDown();
  }
  // The report's title line, under the page header.
  static std::string Title() {
    for (const std::string& item : PrintEngine().Recording.Items)
      if (item.find("Award") != std::string::npos) return item;
    return {};
  }
  static std::vector<bool> Ticks(TfrmAwardPrint& form) {
    auto* list = Ctl<TOrvCheckListBox>(&form, "clAwardGroups");
    std::vector<bool> ticks;
    for (int i = 0; i < list->count(); ++i) ticks.push_back(list->GetItemChecked(i));
    return ticks;
  }

  test::FakePaintDevice metrics{96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  CountingPreview preview;
};

TEST_F(AwardPrintScreenTest, OpenedOnTheYouthTabItTicksThatGroupAndIsTitledByIt) {
  TfrmAwardPrint form(3);
  form.show();
  EXPECT_EQ(std::vector<bool>({false, false, true, false, false, false, false, false}),
            Ticks(form));
  QTest::keyClick(&form, Qt::Key_F7);
  EXPECT_EQ(1, preview.shown) << "F7 previews, as the preview button's hint says";
  EXPECT_EQ(3, form.ReportGroup());
  EXPECT_NE(std::string::npos, Title().find("YABA Awards")) << Title();
  EXPECT_EQ(std::set<int>({3}), AwardReportGroups());
}

TEST_F(AwardPrintScreenTest, TwoGroupsMakeTheGeneralAwardList) {
  TfrmAwardPrint form(0);
  form.show();
  EXPECT_EQ(std::vector<bool>(8, true), Ticks(form));
  auto* list = Ctl<TOrvCheckListBox>(&form, "clAwardGroups");
  for (int i = 2; i < 8; ++i) list->SetItemChecked(i, false);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPreview"), Qt::LeftButton);
  EXPECT_EQ(0, form.ReportGroup());
  EXPECT_NE(std::string::npos, Title().find("Award List")) << Title();
  EXPECT_EQ(std::set<int>({1, 2}), AwardReportGroups());
}

TEST_F(AwardPrintScreenTest, TheOptionsComeBackFromTheLeaguesSettingsFile) {
  {
    TfrmAwardPrint form(0);
    form.show();
    EXPECT_FALSE(Ctl<QCheckBox>(&form, "cbPrevious")->isChecked());
    EXPECT_EQ(0, Ctl<QComboBox>(&form, "cmSortAwardsBy")->currentIndex());
    QTest::mouseClick(Ctl<QCheckBox>(&form, "cbPrevious"), Qt::LeftButton);
    Ctl<QComboBox>(&form, "cmSortAwardsBy")->setCurrentIndex(1);
    EXPECT_EQ(&CompareAwardsByName, Awards().AwardList.Compare);
    QTest::keyClick(&form, Qt::Key_Escape);
  }
  TIniFile ini(OpenLeague().Files.SettingsFile);
  EXPECT_TRUE(ini.ReadBool("Award Reports", "Include Previous", false));
  EXPECT_EQ(1, ini.ReadInteger("Award Reports", "Sort By", 0));
  TfrmAwardPrint again(0);
  EXPECT_TRUE(Ctl<QCheckBox>(&again, "cbPrevious")->isChecked());
  EXPECT_EQ(1, Ctl<QComboBox>(&again, "cmSortAwardsBy")->currentIndex());
}

}  // namespace
}  // namespace nrx
