// The recap screen's lane picker and the reprint screen's print runs, driven through
// their controls offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "foundation/program_globals.h"
#include "foundation/style_file.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_item_list.h"
#include "print/ui/report_styles_screen.h"
#include "reports/recap/score_reprint.h"
#include "reports/ui/recap_screen.h"
#include "reports/ui/reprint_screen.h"
#include "scoring/recap_data.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/fake_report_printer.h"
#include "support/four_team_league.h"
#include "support/print_engine_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class RecapScreens : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&metrics, &metrics, &log).SetReportPrinter(&printer);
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

  // The text of the one message the last action showed.
  std::string OneMessage() {
    const auto shown = messages.Take();
    return shown.size() == 1 ? shown[0].Message : "(" + std::to_string(shown.size()) + " messages)";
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

TEST_F(RecapScreens, PrinterSetupAndPrinterInformation) {
  TfrmRecap2 form(1);
  form.show();
  EXPECT_EQ("Front Office", Ctl<QLabel>(&form, "lblWhatPrinter")->text().toStdString());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnSetup"), Qt::LeftButton);
  EXPECT_EQ(1, printer.setupShown);

  // The device is read from a job that is dropped at once.
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrinterInfo"), Qt::LeftButton);
  EXPECT_EQ(
      "Title: Front Office\n"
      "PixX: 300  PixY: 300  NumColors: -1\n"
      "PhysSizeXY.X:  2550  PhysSizeXY.Y: 3300\n"
      "HorRes: 2550  VerRes:  3150  Scale: 1.00\n"
      "Size: 0mm  by 0mm\n"
      "Print Area: 8.50in.  by 10.50in.\n"
      "Paper Width: 8.50 Height:  11.00\n"
      "Left: 0  Top: 0",
      OneMessage());
  ASSERT_EQ(1u, printer.jobs.size());
  EXPECT_TRUE(printer.jobs[0].Aborted);

  printer.refuse = true;
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrinterInfo"), Qt::LeftButton);
  EXPECT_EQ("The printer \"Front Office\" did not take the job.", OneMessage());
}

TEST_F(RecapScreens, TypedOffsetsAreReadAsTwoDecimalNumbers) {
  TfrmRecap2 form(1);
  form.show();
  auto* left = Ctl<QLineEdit>(&form, "txtLM");
  auto* top = Ctl<QLineEdit>(&form, "txtTM");
  EXPECT_EQ(" 0.00", left->text().toStdString());
  struct Case {
    const char* typed;
    float inches;
  };
  for (const Case c : {Case{"0.257", 0.25f}, Case{".3", 0.3f}, Case{"abc", 0.0f}}) {
    left->selectAll();
    QTest::keyClicks(left, QString::fromLatin1(c.typed));
    EXPECT_FLOAT_EQ(c.inches, RecapData().LeftOffset) << c.typed;
    // What is typed stays as typed; the slide bar follows.
    EXPECT_EQ(c.typed, left->text().toStdString().substr(0, std::string(c.typed).size()));
  }
  top->selectAll();
  QTest::keyClicks(top, QStringLiteral("0.12"));
  EXPECT_FLOAT_EQ(0.12f, RecapData().TopOffset);
  EXPECT_EQ(-12, Ctl<QSlider>(&form, "zSlideBar2")->value());
  EXPECT_EQ(" 0.00", left->text().toStdString()) << "the other edit is rewritten";
}

TEST_F(RecapScreens, TheRosterStyleIsChosenWithTheStyleChooser) {
  Rules().Set(rules::RecapType, std::uint8_t{3});
  TfrmRecap2 form(1);
  form.show();
  auto* choose = Ctl<QPushButton>(&form, "Button2");
  ASSERT_TRUE(choose->isVisible());
  RecapData().RosterStyle = 7;
  // The chooser's item list, and styles already in memory.
  std::filesystem::create_directories(StyleItemListPath().parent_path());
  std::ofstream list(StyleItemListPath(), std::ios::binary);
  for (const std::string& line : FactoryStyleItemList()) list << line << "\r\n";
  list.close();
  ReportStyles().Loaded = true;
  int shownStyle = 0;
  QTimer::singleShot(0, [&] {
    if (auto* styles = qobject_cast<TfrmStyles*>(QApplication::activeModalWidget())) {
      shownStyle = styles->CurrentStyle();
      styles->SelectStyleNumber(12);
      QTest::mouseClick(Ctl<QPushButton>(styles, "btnUseThis"), Qt::LeftButton);
    }
  });
  QTest::mouseClick(choose, Qt::LeftButton);
  EXPECT_EQ(7, shownStyle);
  EXPECT_EQ(12, RecapData().RosterStyle);
  EXPECT_EQ("12", Ctl<QLineEdit>(&form, "edRepStyle")->text().toStdString());
  Ctl<QComboBox>(&form, "comLabelType")->setCurrentIndex(0);
  EXPECT_FALSE(choose->isVisible());
}

TEST_F(RecapScreens, TheSquadLabelsShowTheRecapWeek) {
  TfrmRecap2 form(1);
  form.show();
  const TRecapData& d = RecapData();
  EXPECT_EQ(d.DateText, Ctl<QLabel>(&form, "lblDate")->text().toStdString());
  EXPECT_EQ(d.LeagueName, Ctl<QLabel>(&form, "lblEvent")->text().toStdString());
  EXPECT_EQ("Week 1", Ctl<QLabel>(&form, "lblWeekSquad")->text().toStdString());
  EXPECT_FALSE(Ctl<QLabel>(&form, "lblAssociated")->isVisible());
  EXPECT_TRUE(Ctl<QLabel>(&form, "lblDate2")->text().isEmpty());
}

// F1 alone, with Ctrl, with Shift and Ctrl, with Shift; the reprint screen also asks
// about the sounds with Shift and Alt, and its help is the program's contents.
TEST_F(RecapScreens, HelpKeysOfBothScreens) {
  Program().HelpFile = "/nowhere/nrxhelp.hlp";
  Program().FaqHelpFile = "/nowhere/nrxfaq.hlp";
  const std::string helpText = "Unable to locate the help file /nowhere/nrxhelp.chm";
  const std::string faq = "Unable to locate the help file /nowhere/nrxfaq.chm";
  const std::string hints = "Do you want the pop-up hints ON or OFF?";
  const std::string soundsText = "Do you want the sounds ON or OFF?";
  struct Case {
    Qt::KeyboardModifiers mods;
    std::string recap, reprint;
  };
  const Case cases[] = {{Qt::NoModifier, helpText, helpText},
                        {Qt::ControlModifier, faq, faq},
                        {Qt::ShiftModifier | Qt::ControlModifier, hints, hints},
                        {Qt::ShiftModifier, "", ""},
                        {Qt::ShiftModifier | Qt::AltModifier, helpText, soundsText}};
  TfrmRecap2 recap(1);
  recap.show();
  TfrmReprintScores reprint(0, 1);
  reprint.show();
  for (const Case& c : cases) {
    for (QWidget* form : {static_cast<QWidget*>(&recap), static_cast<QWidget*>(&reprint)}) {
      const std::string& want = form == &recap ? c.recap : c.reprint;
      if (want == hints || want == soundsText) messages.Answer(kResultOk);
      QTest::keyClick(form, Qt::Key_F1, c.mods);
      const auto shown = messages.Take();
      if (want.empty()) {
        EXPECT_TRUE(shown.empty()) << form->objectName().toStdString() << " " << c.mods;
      } else {
        ASSERT_EQ(1u, shown.size()) << form->objectName().toStdString() << " " << c.mods;
        EXPECT_EQ(want, shown[0].Message) << form->objectName().toStdString();
      }
    }
  }
  // The reprint screen's printer setup.
  QTest::mouseClick(Ctl<QPushButton>(&reprint, "btnSetup"), Qt::LeftButton);
  EXPECT_EQ(1, printer.setupShown);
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
