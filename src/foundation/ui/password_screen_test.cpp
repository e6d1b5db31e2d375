#include "foundation/ui/password_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <vector>

#include "support/screen_helpers.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using test::Ctl;

class PasswordScreenTest : public test::PortsTest {};

TEST_F(PasswordScreenTest, EnterAndEscCloseTheWindowAndNeitherReachesTheField) {
  struct TCase {
    const char* Name;
    Qt::Key Key;
    int Want;
  } cases[] = {
      {"Enter", Qt::Key_Return, kPasswordWindowOk},
      {"keypad Enter", Qt::Key_Enter, kPasswordWindowOk},
      {"Esc", Qt::Key_Escape, kPasswordWindowCancel},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPasswordRequest request;
    request.Prompt = "Please enter your password:";
    request.HintLine = "Your password hint is: my dog";
    request.MaxLength = 8;
    TfrmPasswordDlg form(request);
    form.show();
    auto* ed = Ctl<QLineEdit>(&form, "edPassword");
    ASSERT_NE(nullptr, ed);
    EXPECT_EQ(QLineEdit::Password, ed->echoMode());
    EXPECT_EQ(QStringLiteral("Your password hint is: my dog"),
              Ctl<QLabel>(&form, "lblPWhint")->text());
    QTest::keyClicks(ed, QStringLiteral("rover and more"));
    QSignalSpy fieldGotEnter(ed, &QLineEdit::returnPressed);
    QTest::keyClick(ed, c.Key);
    EXPECT_EQ(0, fieldGotEnter.count());
    EXPECT_EQ(c.Want, form.result());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ("rover an", form.EnteredText());  // the field holds at most 8 characters
  }
}

TEST_F(PasswordScreenTest, ButtonsAndTheUnmaskedHintEntry) {
  TPasswordRequest request;
  request.Masked = false;
  request.MaxLength = 20;
  TfrmPasswordDlg form(request);
  form.show();
  EXPECT_EQ(QLineEdit::Normal, Ctl<QLineEdit>(&form, "edPassword")->echoMode());
  EXPECT_EQ(QStringLiteral("   &OK"), Ctl<QPushButton>(&form, "btnOK")->text());
  EXPECT_EQ(QStringLiteral("  &Cancel"), Ctl<QPushButton>(&form, "btnCancel")->text());
  EXPECT_EQ(QStringLiteral("  &Help"), Ctl<QPushButton>(&form, "btnHelp")->text());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
  EXPECT_EQ(kPasswordWindowCancel, form.result());
}

// The routines show the real window three times; a driver types into each one.
TEST_F(PasswordScreenTest, WrongWrongRightThroughTheWindow) {
  QtPasswordPort port;
  SetPasswordPort(&port);
  const std::vector<QString> entries{QStringLiteral("fido"), QStringLiteral("spot"),
                                     QStringLiteral("Rover")};
  std::size_t next = 0;
  std::vector<QString> hintLines;
  std::vector<int> pictures;
  QTimer driver;
  driver.setInterval(0);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* form = qobject_cast<TfrmPasswordDlg*>(QApplication::activeModalWidget());
    if (!form || !form->isVisible()) return;
    auto* ed = form->findChild<QLineEdit*>(QStringLiteral("edPassword"));
    hintLines.push_back(form->findChild<QLabel*>(QStringLiteral("lblPWhint"))->text());
    pictures.push_back(form->Picture());
    if (next < entries.size()) {
      QTest::keyClicks(ed, entries[next++]);
      QTest::keyClick(ed, Qt::Key_Return);
    } else {
      QTest::keyClick(ed, Qt::Key_Escape);  // never leave a window open
    }
  });
  driver.start();
  int result = AskPassword8("ROVER", "", "my dog");
  driver.stop();
  SetPasswordPort(nullptr);

  EXPECT_EQ(kPasswordMatched, result);
  ExpectMessages({"Incorrect password entered!\r\n   Please try again.",
                  "Incorrect password entered!\r\n   Please try again."});
  const QString hint = QStringLiteral("Your password hint is: my dog");
  EXPECT_EQ((std::vector<QString>{QString(), hint, hint}), hintLines);
  EXPECT_EQ((std::vector<int>{0, 1, 2}), pictures);
}

}  // namespace
}  // namespace nrx
