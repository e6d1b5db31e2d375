#include "internet/ui/transfer_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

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
