#include "reports/ui/chart_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <string>

#include "foundation/program_globals.h"
#include "reports/ui/average_chart_screen.h"
#include "screens/menu_commands.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class ChartCommandsTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    Program().ProgramFolder = folder.Path();
    ClearMenuCommands();
    PutChartCommandsOnMenu();
  }
  void TearDown() override {
    ClearMenuCommands();
    PrintEngineTest::TearDown();
  }
  test::TempFolder folder;
};

TEST_F(ChartCommandsTest, TheReportsPageHoldsTheCharts) {
  struct Case {
    int button;
    const char* caption;
  };
  const Case cases[] = {{8, "Weekly Statistics"},
                        {9, "Team Sign-up Sheets"},
                        {10, "Team Returning Sheets"},
                        {11, "Average Charts"}};
  const auto buttons = MenuPageSlots(kPageReports);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    const TMenuSlot& shown = buttons[static_cast<std::size_t>(k.button - 1)];
    EXPECT_TRUE(shown.Shown);
    EXPECT_EQ(k.caption, shown.Caption);
    EXPECT_FALSE(shown.Enabled) << "the reports page needs an open league";
  }
}

TEST_F(ChartCommandsTest, AverageChartsOpensItsDialog) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmAvgChart*>(QApplication::activeModalWidget());
    seen = form != nullptr;
    if (form) form->done(QDialog::Rejected);
  });
  // The chart itself needs no league: its command runs without one.
  const TMenuCommand* command = MenuCommandAt(kPageReports, 11);
  ASSERT_NE(nullptr, command);
  EXPECT_FALSE(command->Enabled);
  EXPECT_EQ(0, command->Run());
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace nrx
