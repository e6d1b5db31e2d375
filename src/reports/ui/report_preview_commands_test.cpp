// The preview's Change Layout button for the league reports: a report started from
// another screen opens the general reports screen on itself and keeps its print scale; a
// standing-sheet section opens the style chooser and stores another style in the rules;
// the other kinds answer with their fixed results.
#include "reports/ui/report_preview_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/styles/report_style.h"
#include "print/styles/style_item_list.h"
#include "print/ui/report_fonts.h"
#include "print/ui/report_styles_screen.h"
#include "reports/lists/list_printing.h"
#include "reports/ui/reports_screen.h"
#include "support/league_test_support.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class ReportPreviewCommandsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ReportDefinitionFile = dir.Path() / "nrx2k4.rpt";
    ReportDefs() = TReportDefTable{};
    ListReport() = TListReportState{};
  }
  void TearDown() override {
    ListReport() = TListReportState{};
    PortsTest::TearDown();
  }
  test::TempFolder dir;
};

TEST_F(ReportPreviewCommandsTest, ReportOfAnotherScreenIsSetUpOnTheReportsScreen) {
  ListReport().ReportNumber = 11;
  ListReport().ReportKind = kReportFromOtherScreen;
  PrintEngine().PrinterScale = 0.75f;
  int shownReport = 0;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmReports*>(QApplication::activeModalWidget());
    if (form == nullptr) return;
    shownReport = form->CurrentReport();
    PrintEngine().PrinterScale = 1.0f;
    QTest::mouseClick(form->btnPreview, Qt::LeftButton);
    if (form->isVisible()) form->reject();
  });
  TReportPreviewCommands commands;
  EXPECT_EQ(kReportLayoutChanged, PreviewCommands().ChangeReportLayout());
  EXPECT_EQ(11, shownReport);
  EXPECT_FLOAT_EQ(0.75f, PrintEngine().PrinterScale);
}

TEST_F(ReportPreviewCommandsTest, OtherKindsGiveTheirFixedResults) {
  TReportPreviewCommands commands;
  const struct { int kind, result; } cases[] = {{1, 7}, {kReportFromReportsScreen, 6}, {0, 6}};
  for (const auto& c : cases) {
    ListReport().ReportKind = c.kind;
    EXPECT_EQ(c.result, PreviewCommands().ChangeReportLayout()) << c.kind;
  }
  EXPECT_EQ(1, PreviewCommands().ExportPreviewText(0));
}

// A standing-sheet section of an open league: its style is the rules' style byte of
// the section.
class SectionStyleLayoutTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    UseProgramFolders();
    Program().StyleFolder = Program().SystemFolder;
    std::ofstream list(StyleItemListPath(), std::ios::binary);
    for (const std::string& line : FactoryStyleItemList()) list << line << "\r\n";
    list.close();
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    ASSERT_EQ(0, Prepare());
    SetDefaultLeagueRules(Rules());
    Rules().Set(rules::StyleBytes[3], std::uint8_t{12});
    ListReport() = TListReportState{};
    ListReport().ReportNumber = 3;
    ListReport().ReportKind = kReportSheetSection;
    PrintEngine().PrinterScale = 0.75f;
  }
  void TearDown() override {
    ListReport() = TListReportState{};
    ResetPrintEngine();
    LeagueTest::TearDown();
  }

  // Presses the Layout button; the chooser picks `style` (0: the one it opened on) and
  // is left with "Use This". The style the chooser opened on goes to `shown`.
  int PressLayout(int style, int& shown) {
    QTimer::singleShot(0, [style, &shown] {
      auto* form = qobject_cast<TfrmStyles*>(QApplication::activeModalWidget());
      if (form == nullptr) return;
      shown = form->CurrentStyle();
      PrintEngine().PrinterScale = 1.0f;
      if (style != 0) form->SelectStyleNumber(style);
      QTest::mouseClick(test::Ctl<QPushButton>(form, "btnUseThis"), Qt::LeftButton);
      if (form->isVisible()) form->reject();
    });
    return PreviewCommands().ChangeReportLayout();
  }

  TQtTextMetrics measure{96, 96};
  TReportPreviewCommands commands;
};

TEST_F(SectionStyleLayoutTest, TheSameStyleLeavesTheRulesFileAlone) {
  const std::filesystem::path rulesFile = LeagueFileName(".nxr");
  ASSERT_FALSE(std::filesystem::exists(rulesFile));
  int shown = 0;
  EXPECT_EQ(12, PressLayout(0, shown));
  EXPECT_EQ(12, shown);
  EXPECT_EQ(12, Rules().Get(rules::StyleBytes[3]));
  EXPECT_FALSE(std::filesystem::exists(rulesFile)) << "the rules were written";
  EXPECT_FLOAT_EQ(0.75f, PrintEngine().PrinterScale);
  ExpectNoMessages();
}

TEST_F(SectionStyleLayoutTest, AnotherStyleIsStoredInTheRulesFileAndRunsTheReportAgain) {
  const int neighbour = Rules().Get(rules::StyleBytes[4]);
  int shown = 0;
  EXPECT_EQ(217, PressLayout(17, shown));
  EXPECT_EQ(12, shown);
  EXPECT_EQ(17, Rules().Get(rules::StyleBytes[3]));
  EXPECT_EQ(neighbour, Rules().Get(rules::StyleBytes[4])) << "only the section's own style changes";
  const std::vector<std::uint8_t> stored = Bytes(LeagueFileName(".nxr"));
  ASSERT_EQ(TLeagueRules::Size, stored.size());
  EXPECT_EQ(17, stored[3394 + 3]);
  EXPECT_FLOAT_EQ(0.75f, PrintEngine().PrinterScale);
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
