#include "internet/ui/transfer_form.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "servers/test_server.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using test::Ctl;

class TransferFormTest : public test::PortsTest {};

TEST_F(TransferFormTest, AJobShowsItsStepsAndTheStagesFollow) {
  TFrmInternet2002A form;
  TTransferView* view = form.Show("Program Updater", "Downloading program update");
  ASSERT_EQ(view, &form);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Ctl<QLabel>(&form, "lblHeader")->text(), QStringLiteral("Program Updater"));
  EXPECT_EQ(form.Stage(), 1);
  struct Step {
    const char* text;
    int stage;
  };
  for (const Step s : {Step{"Connecting to Internet", 1}, Step{"Verifying User Access", 2},
                       Step{"Downloading update", 3}, Step{"Connecting to Server", 3},
                       Step{"Disconnecting from Server", 4}}) {
    view->SetAction(s.text);
    EXPECT_EQ(form.Stage(), s.stage) << s.text;
  }
  EXPECT_TRUE(Ctl<QLabel>(&form, "lbldisconnecting")->isEnabled());
  view->Log("Download complete");
  view->SetProgress(140);
  EXPECT_EQ(Ctl<QProgressBar>(&form, "Progress")->value(), 100);

  auto* details = Ctl<QPushButton>(&form, "btnDetails");
  EXPECT_FALSE(view->DetailsShown());
  QTest::mouseClick(details, Qt::LeftButton);
  EXPECT_TRUE(view->DetailsShown());
  EXPECT_TRUE(Ctl<QPlainTextEdit>(&form, "Memo_Details")->isVisible());
  EXPECT_EQ(Ctl<QPlainTextEdit>(&form, "Memo_Details")->toPlainText(),
            QStringLiteral("Download complete"));
  EXPECT_EQ(details->text(), QStringLiteral("Hide Details"));
  QTest::mouseClick(details, Qt::LeftButton);
  EXPECT_EQ(details->text(), QStringLiteral("Show Details"));

  form.Hide();
  EXPECT_FALSE(form.isVisible());
}

// While a transfer waits on a server that never answers, the screen's own timers keep
// firing, and Cancel on the window ends the transfer within a second.
TEST_F(TransferFormTest, TheScreenLivesOnAndCancelEndsATransferToASilentServer) {
  test::TSilentServer silent;
  TFrmInternet2002A form;
  TTransferView* view = form.Show("Sending Email", "Support E-Mail");
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(20);
  messages.Answer(kResultOk);
  QElapsedTimer clock;
  QTimer::singleShot(600, &form, [&] {
    clock.start();
    Ctl<QPushButton>(&form, "btnCancel")->click();
  });
  THttpRequest request;
  request.Url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/";
  request.Limits.TotalSeconds = request.Limits.LowSpeedSeconds = 0;
  EXPECT_EQ(HttpPost(request, view).Code, 301);
  ASSERT_TRUE(clock.isValid());
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_GE(ticks, 10);
  ExpectMessages({"Cancel the current operation?"});
}

TEST_F(TransferFormTest, CancelIsAskedAndOnlyOkCancels) {
  TFrmInternet2002A form;
  TTransferView* view = form.Show("REPORT UPLOADER", "Uploading");
  auto* cancel = Ctl<QPushButton>(&form, "btnCancel");
  messages.Answer(kResultCancel);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_FALSE(view->CancelRequested());
  messages.Answer(kResultOk);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_TRUE(view->CancelRequested());
  ExpectMessages({"Cancel the current operation?", "Cancel the current operation?"});
  // The next job starts without it.
  EXPECT_FALSE(form.Show("REPORT UPLOADER", "Uploading")->CancelRequested());
  form.Hide();
}

}  // namespace
}  // namespace nrx
