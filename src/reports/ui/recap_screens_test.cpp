// The recap screen's lane picker and the reprint screen's print runs, driven through
// their controls offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "print/engine/print_engine.h"
#include "reports/recap/score_reprint.h"
#include "reports/ui/recap_screen.h"
#include "reports/ui/reprint_screen.h"
#include "scoring/recap_data.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/fake_report_printer.h"
#include "support/four_team_league.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class RecapScreens : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&metrics);
    PrintEngine().SetPrinter(&metrics);
    PrintEngine().SetReportLog(&log);
    PrintEngine().SetReportPrinter(&printer);
    PrintEngine().PrnDefaults();
    RecapData() = TRecapData{};
    ReprintFormKind() = 0;
    CreateFourTeamLeague("SCREENS");
    FillNumberedBowlers(true);
    TLeagueRules& r = OpenLeague().Rules;
    for (std::size_t pos = 1; pos <= 4; ++pos)
      r.Set(rules::LaneTable[pos], static_cast<std::uint8_t>(pos + 10));
    r.Set(rules::NextWeek, std::uint8_t{1});
    r.Set(rules::CurrentWeek, std::int16_t{1});
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }

  static bool Selected(int lane) {
    return (RecapData().LaneFlags[static_cast<std::size_t>(lane)] & 4) != 0;
  }
  // The texts drawn on a job's pages.
  static std::vector<std::string> Drawn(const test::FakePaintDevice& d, std::string_view part) {
    std::vector<std::string> out;
    for (const std::string& c : d.Calls("text "))
      if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
  }

  test::FakePaintDevice metrics{96};
  TReportLogLines log;
  test::FakeReportPrinter printer;
};

TEST_F(RecapScreens, LanePickerSelectsAndDeselectsLanesAndRanges) {
  TfrmRecap2 form(1);
  form.show();
  auto* picker = Ctl<TRecapLanePicker>(&form, "Image1");
  ASSERT_NE(nullptr, picker);
  for (int lane = 11; lane <= 14; ++lane) EXPECT_TRUE(Selected(lane)) << lane;

  QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, picker->CellCentre(12));
  EXPECT_FALSE(Selected(12));
  EXPECT_TRUE(Selected(11));
  QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, picker->CellCentre(12));
  EXPECT_TRUE(Selected(12));
  // A lane outside the used lanes does not change.
  QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, picker->CellCentre(20));
  EXPECT_FALSE(Selected(20));

  // A Shift range of selected lanes deselects them all.
  QTest::mouseClick(picker, Qt::LeftButton, Qt::ShiftModifier, picker->CellCentre(11));
  QTest::mouseClick(picker, Qt::LeftButton, Qt::ShiftModifier, picker->CellCentre(13));
  for (int lane = 11; lane <= 13; ++lane) EXPECT_FALSE(Selected(lane)) << lane;
  EXPECT_TRUE(Selected(14));
  // One unselected lane in a range selects them all.
  QTest::mouseClick(picker, Qt::LeftButton, Qt::ShiftModifier, picker->CellCentre(12));
  QTest::mouseClick(picker, Qt::LeftButton, Qt::ShiftModifier, picker->CellCentre(14));
  for (int lane = 12; lane <= 14; ++lane) EXPECT_TRUE(Selected(lane)) << lane;
  EXPECT_FALSE(Selected(11));

  QTest::mouseClick(Ctl<QPushButton>(&form, "btnNone"), Qt::LeftButton);
  for (int lane = 11; lane <= 14; ++lane) EXPECT_FALSE(Selected(lane)) << lane;
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnAll"), Qt::LeftButton);
  for (int lane = 11; lane <= 14; ++lane) EXPECT_TRUE(Selected(lane)) << lane;
}

TEST_F(RecapScreens, DeselectedPairsDoNotPrint) {
  TfrmRecap2 form(1);
  form.show();
  auto* picker = Ctl<TRecapLanePicker>(&form, "Image1");
  QTest::mouseClick(picker, Qt::LeftButton, Qt::ShiftModifier, picker->CellCentre(11));
  QTest::mouseClick(picker, Qt::LeftButton, Qt::ShiftModifier, picker->CellCentre(12));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
  ASSERT_EQ(1u, printer.jobs.size());
  const test::FakePaintDevice& page = *printer.jobs[0].Device;
  EXPECT_TRUE(Drawn(page, "1-Team 1").empty());
  EXPECT_EQ(1u, Drawn(page, "3-Team 3").size());
  EXPECT_EQ(1u, Drawn(page, "4-Team 4").size());
  // The printer installed before the job is installed again.
  EXPECT_EQ(&metrics, PrintEngine().Printer());
}

TEST_F(RecapScreens, ThreePartFormsHideTheCopies) {
  TfrmRecap2 form(1);
  form.show();
  Ctl<QComboBox>(&form, "comLabelType")->setCurrentIndex(1);
  EXPECT_FALSE(Ctl<QSpinBox>(&form, "SpinEdit1")->isVisible());
  EXPECT_EQ(1, RecapData().Copies);
  Ctl<QComboBox>(&form, "comLabelType")->setCurrentIndex(0);
  EXPECT_TRUE(Ctl<QSpinBox>(&form, "SpinEdit1")->isVisible());
}

TEST_F(RecapScreens, ReprintWarnsForMoreGamesThanTheFormHolds) {
  Rules().Set(rules::GamesPerWeek, std::uint16_t{4});
  TfrmReprintScores form(0, 1);
  form.show();
  messages.Answer(kResultCancel);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
  const auto shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(
      "The form you have selected will not fit more than 3 games\n"
      "Do you want to continue the reprint of scores?",
      shown[0].Message);
  EXPECT_EQ(kKindWarning, shown[0].Kind);
  EXPECT_EQ(kBtnOk | kBtnCancel, shown[0].Flags);
  EXPECT_TRUE(printer.jobs.empty());

  // Going on prints the first three games only.
  messages.Answer(kResultOk);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
  messages.Take();
  ASSERT_EQ(1u, printer.jobs.size());
  EXPECT_FALSE(Drawn(*printer.jobs[0].Device, "\"170\"").empty());
}

TEST_F(RecapScreens, ReprintOfThisPairPrintsOnlyThatPair) {
  TfrmReprintScores form(0, 2);
  form.show();
  auto* thisPair = Ctl<QRadioButton>(&form, "optThisPair");
  QTest::mouseClick(thisPair, Qt::LeftButton, Qt::NoModifier, QPoint(8, thisPair->height() / 2));
  ASSERT_TRUE(thisPair->isChecked());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
  ASSERT_EQ(1u, printer.jobs.size());
  const test::FakePaintDevice& page = *printer.jobs[0].Device;
  EXPECT_EQ(1u, Drawn(page, "\"3-Team 3\"").size());
  EXPECT_EQ(1u, Drawn(page, "\"4-Team 4\"").size());
  EXPECT_TRUE(Drawn(page, "Team 1").empty());
  EXPECT_TRUE(page.Calls("new page").empty());
  EXPECT_TRUE(printer.jobs[0].Ended);
}

TEST_F(RecapScreens, ThreeCopiesAreThreeJobsWithTheSamePages) {
  TfrmReprintScores form(0, 1);
  form.show();
  Ctl<QSpinBox>(&form, "SpinEdit1")->setValue(3);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrint"), Qt::LeftButton);
  ASSERT_EQ(3u, printer.jobs.size());
  for (const auto& job : printer.jobs) {
    EXPECT_TRUE(job.Ended);
    EXPECT_EQ(printer.jobs[0].Device->calls, job.Device->calls);
  }
  EXPECT_EQ(1u, Drawn(*printer.jobs[0].Device, "\"1-Team 1\"").size());
  EXPECT_EQ(1u, Drawn(*printer.jobs[0].Device, "\"4-Team 4\"").size());
  EXPECT_EQ(&metrics, PrintEngine().Printer());
}

}  // namespace
}  // namespace nrx
