// The preview's Change Layout button for the league reports: a report started from
// another screen opens the general reports screen on itself and keeps its print scale;
// the other kinds answer with their fixed results.
#include "reports/ui/report_preview_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "reports/lists/list_printing.h"
#include "reports/ui/reports_screen.h"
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

}  // namespace
}  // namespace nrx
