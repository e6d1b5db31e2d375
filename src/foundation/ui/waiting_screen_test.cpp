#include "foundation/ui/waiting_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using test::Ctl;

class WaitingScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ResetWaitingWindow();
    ResetStatusWindow();
  }
  void TearDown() override {
    SetWaitWindowPort(nullptr);
    SetStatusWindowPort(nullptr);
    ResetWaitingWindow();
    ResetStatusWindow();
    PortsTest::TearDown();
  }
};

QColor Background(QLabel* l) {
  return l->palette().color(QPalette::Window);
}

TEST_F(WaitingScreenTest, WaitWindowShownUpdatedAndClosed) {
  QtWaitWindow port;
  SetWaitWindowPort(&port);
  TfrmWaiting* form = port.Form();
  auto* label = Ctl<QLabel>(form, "lblMessage");
  ASSERT_NE(nullptr, label);

  ShowWaiting(true, "Reading the league", 1);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QStringLiteral("Dialog"), form->windowTitle());
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(QStringLiteral("Reading the league"), label->text());
  EXPECT_EQ(QColor(0, 0, 128), label->palette().color(QPalette::WindowText));
  ASSERT_NE(nullptr, QApplication::overrideCursor());
  EXPECT_EQ(Qt::WaitCursor, QApplication::overrideCursor()->shape());
  // Scheme 1 blinks between red and yellow.
  NRX_WAIT_TRUE(form->BlinkOn());
  EXPECT_EQ(QColor(255, 255, 0), Background(label));
  NRX_WAIT_TRUE(!form->BlinkOn());
  EXPECT_EQ(QColor(255, 0, 0), Background(label));

  // Without a message the panel's own caption shows.
  ShowWaiting(true, "", 1);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(QStringLiteral("One moment please ..."), Ctl<QLabel>(form, "pnlWaiting")->text());

  ShowWaitingNotice("Saved");  // scheme 4 does not blink
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(form->BlinkOn());
  EXPECT_EQ(QColor(198, 37, 19), Background(label));

  HideWaiting();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(nullptr, QApplication::overrideCursor());

  // A click on the message hides the window too.
  ShowWaitingMessage(true, "Copying");
  ASSERT_TRUE(form->isVisible());
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(WaitingShown());
  EXPECT_EQ(nullptr, QApplication::overrideCursor());
}

TEST_F(WaitingScreenTest, ProgressWindowShownUpdatedAndClosed) {
  QtStatusWindow port;
  SetStatusWindowPort(&port);

  OpenStatusWindow(0, 50, 10, "Reading bowlers");
  TfrmStatus* form = port.Form();
  ASSERT_NE(nullptr, form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QStringLiteral("One Moment Please ..."), form->windowTitle());
  EXPECT_EQ(QStringLiteral("Reading bowlers"), Ctl<QLabel>(form, "Label1")->text());
  auto* gauge = Ctl<QProgressBar>(form, "Gauge1");
  EXPECT_EQ(10, gauge->value());
  EXPECT_EQ(50, gauge->maximum());
  SetStatusPosition(60);
  EXPECT_EQ(50, gauge->value());
  StepStatusPosition(-100);
  EXPECT_EQ(0, gauge->value());
  auto* cancel = Ctl<QPushButton>(form, "btnCancel");
  ASSERT_TRUE(cancel->isEnabled());
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_TRUE(StatusCancelled());
  EXPECT_TRUE(form->isVisible());  // the caller closes it
  CloseStatusWindow();
  EXPECT_EQ(nullptr, port.Form());

  OpenSearchStatusWindow("Folders Searched: 2", "");
  form = port.Form();
  ASSERT_NE(nullptr, form);
  EXPECT_FALSE(StatusCancelled());
  EXPECT_FALSE(Ctl<QProgressBar>(form, "Gauge1")->isVisible());
  auto* folders = Ctl<QLabel>(form, "lblMsg1");
  auto* files = Ctl<QLabel>(form, "lblMsg2");
  EXPECT_TRUE(folders->isVisible());
  EXPECT_EQ(QStringLiteral("Folders Searched: 2"), folders->text());
  EXPECT_FALSE(files->isVisible());
  UpdateSearchStatus("", "Files Found: 5");
  EXPECT_TRUE(files->isVisible());
  EXPECT_EQ(QStringLiteral("Files Found: 5"), files->text());
  EXPECT_EQ(QStringLiteral("Folders Searched: 2"), folders->text());
  CloseStatusWindow();
  EXPECT_EQ(nullptr, port.Form());
}

}  // namespace
}  // namespace nrx
