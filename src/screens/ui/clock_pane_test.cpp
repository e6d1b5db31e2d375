#include "screens/ui/clock_pane.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "foundation/dates.h"
#include "settings/program_settings.h"

namespace nrx {
namespace {

class ClockPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 45366.75; });  // 15 March 2024, 18:00
  }
  void TearDown() override {
    SetClock({});
    ProgramSettings() = TProgramSettings{};
  }
};

TEST_F(ClockPaneTest, ShowsTheTimeInTheProgramsFormatOnceStarted) {
  ProgramSettings().DateTimeFormat = "mmm dd,yyyy";
  QWidget window;
  TClockPane pane(&window);
  EXPECT_EQ(QStringLiteral("pnlClock"), pane.objectName());
  EXPECT_TRUE(pane.text().isEmpty());
  pane.Start();
  EXPECT_EQ(QStringLiteral("Mar 15,2024"), pane.text());
}

// A pane nobody starts (the General Reports screen's was a sliver) shows the time once
// on view, with room for it in its row.
TEST_F(ClockPaneTest, ShowingThePaneStartsIt) {
  ProgramSettings().DateTimeFormat = "mmm dd,yyyy";
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* pane = new TClockPane(&window);
  row->addWidget(new QLabel(QStringLiteral("Reports"), &window), 1);
  row->addWidget(pane);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(QStringLiteral("Mar 15,2024"), pane->text());
  EXPECT_GE(pane->width(), pane->fontMetrics().horizontalAdvance(pane->text()));
}

}  // namespace
}  // namespace nrx
