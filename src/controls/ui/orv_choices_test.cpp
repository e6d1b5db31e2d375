#include "controls/ui/orv_choices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using test::Ctl;

class ChoicesDialogTest : public test::PortsTest {};

// Runs `act` on the dialog once it is open modally.
void WhenOpen(std::function<void(QDialog*)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(nullptr, d);
    act(d);
  });
}

void Click(QWidget* w) {
  ASSERT_NE(nullptr, w);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

TEST_F(ChoicesDialogTest, TheResultAndTheValueByTheWayTheDialogCloses) {
  struct TCase {
    const char* Name;
    const char* Line;    // clicked first, or none
    const char* Button;  // clicked to close; none: the close box
    int Result;
    int Value;
  } cases[] = {
      {"line 3 and Yes", "lbl3", "btnYes", 13, 3},
      {"Yes without a click", nullptr, "btnYes", 2, 2},
      {"line 1 and Cancel Entire Procedure", "lbl1", "btnAbort", 3, 2},
      {"line 4 and the close box", "lbl4", nullptr, 14, 4},
      {"the close box without a click", nullptr, nullptr, 2, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::int32_t value = 2;
    bool checked = false;
    WhenOpen([&](QDialog* d) {
      EXPECT_EQ(QStringLiteral("NRX-2004"), d->windowTitle());
      EXPECT_EQ(QStringLiteral("How much do you know?"), Ctl<QLabel>(d, "lblMainTitle")->text());
      EXPECT_EQ(QStringLiteral("Some"), Ctl<QLabel>(d, "lbl2")->text());
      // The starting value is lit; Skip and the countdown are not shown.
      EXPECT_TRUE(Ctl<QLabel>(d, "lbl2")->font().underline());
      EXPECT_FALSE(Ctl<QLabel>(d, "lbl3")->font().underline());
      EXPECT_FALSE(Ctl<QPushButton>(d, "btnNo")->isVisible());
      EXPECT_TRUE(Ctl<QPushButton>(d, "btnAbort")->isVisible());
      EXPECT_FALSE(Ctl<QLabel>(d, "Label3")->isVisible());
      EXPECT_FALSE(Ctl<QLabel>(d, "lblYesNo")->isVisible());
      if (c.Line) {
        auto* line = Ctl<QLabel>(d, c.Line);
        Click(line);
        EXPECT_TRUE(line->font().underline());
        EXPECT_EQ(QColor(Qt::yellow), line->palette().color(QPalette::WindowText));
        EXPECT_FALSE(Ctl<QLabel>(d, "lbl2")->font().underline());
        EXPECT_EQ(QColor(0xFF, 0xAC, 0x22),
                  Ctl<QLabel>(d, "lbl2")->palette().color(QPalette::WindowText));
      }
      if (c.Button)
        Click(Ctl<QPushButton>(d, c.Button));
      else
        d->close();
      checked = true;
    });
    const int result =
        ShowChoicesDialog("How much do you know?", "Nothing", "Some", "Much", "Everything", value);
    EXPECT_TRUE(checked);
    EXPECT_EQ(c.Result, result);
    EXPECT_EQ(c.Value, value);
  }
}

TEST_F(ChoicesDialogTest, ACountdownAnswersTheDefaultResultOnlyWhileAChoiceValueIsSet) {
  {
    TfrmOrvchoices form;
    form.lbl[0]->setText(QStringLiteral("One"));
    bool shown = false;
    WhenOpen([&](QDialog* d) {
      EXPECT_TRUE(Ctl<QLabel>(d, "Label3")->isVisible());
      EXPECT_EQ(QStringLiteral("0:01"), Ctl<QLabel>(d, "Label3")->text());
      EXPECT_TRUE(Ctl<QPushButton>(d, "btnNo")->isVisible());
      shown = true;
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(12, form.RunChoicesDialog(0, kChoicesBtnYes | kChoicesBtnSkip, 1, 12));
    EXPECT_TRUE(shown);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_FALSE(form.Timer1->isActive());
  }
  {
    // With no choice value the dialog waits past its deadline for the user.
    TfrmOrvchoices form;
    form.SetChoiceValue(0);
    WhenOpen([&](QDialog* d) {
      QTest::qWait(1800);
      ASSERT_TRUE(d->isVisible());
      EXPECT_EQ(QStringLiteral("0:00"), Ctl<QLabel>(d, "Label3")->text());
      Click(Ctl<QPushButton>(d, "btnNo"));
    });
    EXPECT_EQ(kChoiceSkip, form.RunChoicesDialog(0, kChoicesBtnYes | kChoicesBtnSkip, 1, 12));
  }
}

TEST_F(ChoicesDialogTest, TheYesNoLineShowsOnlyWithATextAndIconsFollowTheirKind) {
  TfrmOrvchoices form;
  form.lblYesNo->setText(QStringLiteral("Print it too"));
  WhenOpen([&](QDialog* d) {
    EXPECT_TRUE(Ctl<QLabel>(d, "lblYesNo")->isVisible());
    auto* sw = Ctl<QPushButton>(d, "btnYesNo");
    EXPECT_EQ(QStringLiteral("No"), sw->text());
    Click(sw);
    EXPECT_EQ(QStringLiteral("Yes"), sw->text());
    EXPECT_FALSE(Ctl<QPushButton>(d, "btnYes")->isVisible());
    Click(Ctl<QPushButton>(d, "btnAbort"));
  });
  EXPECT_EQ(kChoiceCancel, form.RunChoicesDialog(7, kChoicesBtnCancel, 0, 0));
  EXPECT_TRUE(form.btnYesNo->isChecked());
  EXPECT_EQ(19, form.IconNumber());
}

}  // namespace
}  // namespace nrx
