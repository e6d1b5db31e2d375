#include "reports/ui/average_chart_screen.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <string>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"
#include "support/screen_helpers.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class AverageChartScreenTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    Program().ProgramFolder = folder.Path();
  }

  static void Type(QSpinBox* box, int value) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    box->interpretText();
  }
  static bool Recorded(const std::string& text) {
    for (const TRecItem& item : test::DecodedItems())
      if (item.Text == text) return true;
    return false;
  }

  test::TempFolder folder;
};

TEST_F(AverageChartScreenTest, TypedSettingsArePreviewedAndKeptInTheSettingsFile) {
  {
    TfrmAvgChart form;
    form.show();
    EXPECT_EQ(90, Ctl<QSpinBox>(&form, "sePercent")->value());
    EXPECT_EQ(200, Ctl<QSpinBox>(&form, "seBase")->value());
    EXPECT_EQ(1, Ctl<QSpinBox>(&form, "seGames")->value());
    EXPECT_EQ(50, Ctl<QSpinBox>(&form, "seAvgStart")->value());
    EXPECT_EQ(250, Ctl<QSpinBox>(&form, "seAvgEnd")->value());
    Type(Ctl<QSpinBox>(&form, "sePercent"), 80);
    Type(Ctl<QSpinBox>(&form, "seBase"), 220);
    Type(Ctl<QSpinBox>(&form, "seGames"), 3);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
    // 80 % of 220 over 3 games: average 181 gives 39 x 3 x 80 / 100 = 93.
    EXPECT_TRUE(Recorded("181"));
    EXPECT_TRUE(Recorded("93"));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, form.result());
  }
  const TIniFile ini(folder.Path() / "Avgchart.ini");
  EXPECT_EQ(80, ini.ReadInteger("Settings", "Percent", 0));
  EXPECT_EQ(220, ini.ReadInteger("Settings", "Base", 0));
  EXPECT_EQ(3, ini.ReadInteger("Settings", "Games", 0));
  EXPECT_EQ(4, ini.ReadInteger("Settings", "Columns", 0));

  TfrmAvgChart again;
  EXPECT_EQ(80, Ctl<QSpinBox>(&again, "sePercent")->value());
  EXPECT_EQ(3, Ctl<QSpinBox>(&again, "seGames")->value());
  ExpectNoMessages();
}

TEST_F(AverageChartScreenTest, APreviewExchangesAStartAboveTheEndInTheEdits) {
  TfrmAvgChart form;
  form.show();
  Type(Ctl<QSpinBox>(&form, "seAvgStart"), 240);
  Type(Ctl<QSpinBox>(&form, "seAvgEnd"), 60);
  QTest::keyClick(&form, Qt::Key_F7);
  EXPECT_EQ(60, Ctl<QSpinBox>(&form, "seAvgStart")->value());
  EXPECT_EQ(240, Ctl<QSpinBox>(&form, "seAvgEnd")->value());
  EXPECT_TRUE(Recorded("60"));
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(QDialog::Rejected, form.result());
  EXPECT_EQ(60, TIniFile(folder.Path() / "Avgchart.ini").ReadInteger("Settings", "AvgStart", 0))
      << "closing writes the settings whichever way";
}

TEST_F(AverageChartScreenTest, ShowAverageChartRunsTheDialogModally) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmAvgChart*>(QApplication::activeModalWidget());
    seen = form != nullptr && form->windowTitle() == "Average Chart";
    if (form) form->done(QDialog::Accepted);
  });
  EXPECT_EQ(QDialog::Accepted, ShowAverageChart());
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace nrx
