#include "foundation/ui/orv_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "foundation/ui/qt_message_port.h"
#include "foundation/ui/qt_text.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

TDialogRequest Request(int kind, std::uint32_t flags, std::string message = "m") {
  TDialogRequest r;
  r.Message = std::move(message);
  r.Kind = kind;
  r.Flags = flags;
  return r;
}

// A form set up for one request and shown, as the Show routine does before running it.
struct ShownForm {
  explicit ShownForm(const TDialogRequest& r) {
    form.Setup(r);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  TfrmOrvDialog form;
  QSignalSpy finished{&form, &QDialog::finished};
};

std::string Text(QLabel* l) {
  return l ? FromQString(l->text()) : "(missing)";
}

// The captions of the shown buttons, left to right.
std::string ButtonRow(TfrmOrvDialog& form) {
  std::vector<QPushButton*> shown;
  for (QPushButton* b : form.findChildren<QPushButton*>())
    if (b->isVisibleTo(&form)) shown.push_back(b);
  std::sort(shown.begin(), shown.end(), [&](QPushButton* a, QPushButton* b) {
    return a->mapTo(&form, QPoint()).x() < b->mapTo(&form, QPoint()).x();
  });
  std::string out;
  for (QPushButton* b : shown) out += (out.empty() ? "" : " ") + FromQString(b->text());
  return out;
}

// The messages of the dialogs on the screen.
std::string OpenDialogs() {
  std::string out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TfrmOrvDialog*>(w) && w->isVisible())
      out += (out.empty() ? "" : ", ") + Text(w->findChild<QLabel*>("Label1"));
  return out;
}

// Acts on the running dialog showing `message` as soon as it is the modal one; gives up
// (closing whatever is modal) after many tries so that a fault cannot hang the run. The
// polling timer belongs to `owner`.
void WhenShown(QObject* owner, const std::string& message,
               std::function<void(TfrmOrvDialog*)> act) {
  auto* poll = new QTimer(owner);
  auto tries = std::make_shared<int>(0);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, message, act] {
    auto* d = qobject_cast<TfrmOrvDialog*>(QApplication::activeModalWidget());
    if (d && Text(d->findChild<QLabel*>("Label1")) == message) {
      poll->stop();
      act(d);
    } else if (++*tries > 2000) {
      poll->stop();
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    }
  });
  poll->start();
}

QWidget* Focus(QWidget* form) {
  return form->focusWidget() ? form->focusWidget() : form;
}

class UrlCatcher : public QObject {
  Q_OBJECT

 public slots:
  void Open(const QUrl& url) { urls.push_back(url); }

 public:
  std::vector<QUrl> urls;
};

class OrvDialogTest : public test::PortsTest {
 protected:
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    PortsTest::TearDown();
  }
  UrlCatcher opened;
};

TEST_F(OrvDialogTest, KindGivesCaptionLineAndIcon) {
  struct Case {
    int kind;
    int iconSet;
    const char* caption;
    int icon;
  } cases[] = {
      {1, 0, "Question?", 1},       {1, 1, "Question?", 7},         {2, 0, "Information...", 2},
      {3, 1, "Warning!", 9},        {4, 0, "Major Problem!", 4},    {5, 1, "Oops!", 11},
      {6, 0, "Severe Problem!", 6}, {15, 1, "Sorry, Charlie!", 27}, {18, 0, "Question?", 30},
  };
  for (const Case& c : cases) {
    Program().DialogIconSet = c.iconSet;
    TfrmOrvDialog form;
    form.Setup(Request(c.kind, kBtnOk, "Pay 12\xBD cents"));
    EXPECT_EQ(c.caption, Text(Ctl<QLabel>(&form, "lblCaption"))) << "kind " << c.kind;
    EXPECT_EQ(c.icon, form.IconNumber()) << "kind " << c.kind;
    QLabel* icon = Ctl<QLabel>(&form, "dlgIcon");
    ASSERT_NE(nullptr, icon);
    EXPECT_FALSE(icon->pixmap().isNull()) << "kind " << c.kind;
    EXPECT_EQ("Pay 12\xBD cents", Text(Ctl<QLabel>(&form, "Label1")));
    EXPECT_EQ("Pay 12\xBD cents", Text(Ctl<QLabel>(&form, "Label2")));
    EXPECT_EQ("NRX-2004 ", FromQString(form.windowTitle()));
    EXPECT_FALSE(Ctl<QLabel>(&form, "Label3")->isVisibleTo(&form));
  }
}

TEST_F(OrvDialogTest, FlagsChooseButtonsAndFocus) {
  test::TempFolder folder;
  std::string log = folder.Write("league.duh").string();
  struct Case {
    std::uint32_t flags;
    const char* topic;
    const char* row;
    const char* focused;
  } cases[] = {
      {0x3, "", "Yes NO", "btnYes"},
      {0x400B, "", "Yes ALL NO Abort", "btnYes"},
      {0x180020, "", "Move Loan Cancel", "btnYes"},
      {0x100, "", "Rats!!!", "btnNo"},
      {0x20, "hTopic", "Help Cancel", "btnAbort"},
      {0x10040, "", "View Log OK", "btnYes"},
      {0x4, "", "Help", "btnHelp"},
  };
  for (const Case& c : cases) {
    TDialogRequest r = Request(2, c.flags);
    r.HelpTopic = c.topic;
    r.HelpTopicGiven = *c.topic != 0;
    if (c.flags & kBtnViewLog) r.LogFile = log;
    ShownForm f(r);
    EXPECT_EQ(c.row, ButtonRow(f.form)) << "flags 0x" << std::hex << c.flags;
    QWidget* focus = f.form.focusWidget();
    EXPECT_EQ(c.focused, focus ? focus->objectName().toStdString() : "(none)")
        << "flags 0x" << std::hex << c.flags;
  }
}

TEST_F(OrvDialogTest, KeysAndClicksAnswer) {
  struct Case {
    std::uint32_t flags;
    int kind;
    const char* button;  // clicked, or nullptr for the key
    Qt::Key key;
    int want;
  } cases[] = {
      {0x3, 1, nullptr, Qt::Key_Y, kResultYes},
      {0x3, 1, nullptr, Qt::Key_N, kResultNo},
      {0x3, 1, nullptr, Qt::Key_Escape, kResultNo},
      {0x3, 1, nullptr, Qt::Key_Return, kResultYes},
      {0x23, 1, nullptr, Qt::Key_Escape, kResultNo},
      {0x23, 1, nullptr, Qt::Key_C, kResultCancel},
      {0x40, 6, nullptr, Qt::Key_Escape, kResultCancel},
      {0x40, 6, nullptr, Qt::Key_O, kResultOk},
      {0x100, 6, nullptr, Qt::Key_S, kResultNo},
      {0x100, 6, nullptr, Qt::Key_Escape, kResultNo},
      {0x400B, 3, nullptr, Qt::Key_A, kResultAll},
      {0x200, 3, nullptr, Qt::Key_Escape, kResultIgnore},
      {0, 3, nullptr, Qt::Key_Escape, kResultCancel},
      {0x400B, 3, "btnAbort", Qt::Key_unknown, kResultAbort},
      {0x400B, 3, "btnAll", Qt::Key_unknown, kResultAll},
      {0x600020, 3, "btnAll", Qt::Key_unknown, kResultRetry},
  };
  for (const Case& c : cases) {
    ShownForm f(Request(c.kind, c.flags));
    if (c.button) {
      QPushButton* b = Ctl<QPushButton>(&f.form, c.button);
      ASSERT_NE(nullptr, b);
      QTest::mouseClick(b, Qt::LeftButton);
    } else {
      QTest::keyClick(Focus(&f.form), c.key);
    }
    EXPECT_EQ(1, f.finished.count()) << "flags 0x" << std::hex << c.flags << " key " << c.key;
    EXPECT_EQ(c.want, f.form.result()) << "flags 0x" << std::hex << c.flags << " key " << c.key;
  }
}

TEST_F(OrvDialogTest, EnterAnswersTheFocusedButtonAndOtherLettersNothing) {
  ShownForm f(Request(1, 0x23));
  QTest::keyClick(Focus(&f.form), Qt::Key_Q);
  QTest::keyClick(&f.form, Qt::Key_V);
  EXPECT_EQ(0, f.finished.count());
  Ctl<QPushButton>(&f.form, "btnAbort")->setFocus();
  QTest::keyClick(Focus(&f.form), Qt::Key_Enter);
  EXPECT_EQ(1, f.finished.count());
  EXPECT_EQ(kResultCancel, f.form.result());
}

TEST_F(OrvDialogTest, HelpOpensTheTopicOrTheContentsAndTheDialogStays) {
  test::TempFolder folder;
  Program().HelpFile = folder.Path() / "help" / "help.hlp";
  folder.Write("help/help.chm");

  TDialogRequest withTopic = Request(3, 0x3);
  withTopic.HelpTopic = "hReplace_File";
  withTopic.HelpTopicGiven = true;
  ShownForm a(withTopic);
  QTest::keyClick(Focus(&a.form), Qt::Key_H);

  ShownForm b(Request(3, 0x40 | kBtnHelp));
  QTest::mouseClick(Ctl<QPushButton>(&b.form, "btnHelp"), Qt::LeftButton);

  TDialogRequest shortTopic = Request(3, 0x40);
  shortTopic.HelpTopicGiven = true;  // a one-letter topic is not kept
  ShownForm c(shortTopic);
  QTest::mouseClick(Ctl<QPushButton>(&c.form, "btnHelp"), Qt::LeftButton);

  std::vector<std::string> topics;
  for (const THelpRequest& r : help.shown)
    topics.push_back(r.File.filename().string() + "#" + r.Topic);
  EXPECT_EQ(
      (std::vector<std::string>{"help.chm#hReplace_File.htm", "help.chm#", "help.chm#Welcome.htm"}),
      topics);
  EXPECT_EQ(0, a.finished.count() + b.finished.count() + c.finished.count());
}

TEST_F(OrvDialogTest, ViewLogOpensTheFileAsItIsAndVAnswers99) {
  test::TempFolder folder;
  std::string log = folder.Write("week 3; rm -rf x.duh").string();
  QDesktopServices::setUrlHandler("file", &opened, "Open");

  TDialogRequest r = Request(5, 0x40 | kBtnViewLog);
  r.LogFile = log;
  ShownForm f(r);
  QTest::mouseClick(Ctl<QPushButton>(&f.form, "btnLog"), Qt::LeftButton);
  ASSERT_EQ(1u, opened.urls.size());
  EXPECT_EQ(log, opened.urls[0].toLocalFile().toStdString());
  EXPECT_EQ(0, f.finished.count());

  QTest::keyClick(Focus(&f.form), Qt::Key_V);
  EXPECT_EQ(1, f.finished.count());
  EXPECT_EQ(kResultViewLog, f.form.result());
}

TEST_F(OrvDialogTest, CountdownAnswersByItself) {
  TDialogRequest r = Request(2, kBtnOk);
  r.DefaultAnswer = kResultOk;
  r.Seconds = 1;
  ShownForm f(r);
  QLabel* display = Ctl<QLabel>(&f.form, "Label3");
  ASSERT_NE(nullptr, display);
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ("0:01", Text(display));
  EXPECT_TRUE(Ctl<QTimer>(&f.form, "Timer1")->isActive());
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.finished.count() == 1; }, 5000));
  EXPECT_EQ(kResultOk, f.form.result());
  EXPECT_FALSE(Ctl<QTimer>(&f.form, "Timer1")->isActive());
}

TEST_F(OrvDialogTest, ClickOnTheCountdownSetsItToOneFifteen) {
  TDialogRequest r = Request(2, kBtnOk);
  r.DefaultAnswer = kResultOk;
  r.Seconds = 10;
  ShownForm f(r);
  QLabel* display = Ctl<QLabel>(&f.form, "Label3");
  ASSERT_NE(nullptr, display);
  EXPECT_EQ("0:10", Text(display));
  QTest::mouseClick(display, Qt::LeftButton);
  EXPECT_EQ("1:15", Text(display));
  EXPECT_EQ(0, f.finished.count());
}

TEST_F(OrvDialogTest, ShowRunsTheDialogModallyWithAnArrowCursor) {
  QtMessagePort port;
  SetMessagePort(&port);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string caption, row, title;
  bool arrow = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfrmOrvDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    caption = Text(d->findChild<QLabel*>("lblCaption"));
    row = ButtonRow(*d);
    title = FromQString(d->windowTitle());
    arrow = QApplication::overrideCursor() &&
            QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
    QTest::keyClick(Focus(d), Qt::Key_N);
  });
  int result = ShowDialog("Save the changes?", kKindQuestion, kBtnYes | kBtnNo);
  bool waitAfter =
      QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  QApplication::restoreOverrideCursor();
  EXPECT_EQ(kResultNo, result);
  EXPECT_EQ("Question?", caption);
  EXPECT_EQ("Yes NO", row);
  EXPECT_EQ("NRX-2004 ", title);
  EXPECT_TRUE(arrow);
  EXPECT_TRUE(waitAfter);
}

TEST_F(OrvDialogTest, ASecondMessageWaitsUntilTheFirstCloses) {
  QtMessagePort port;
  SetMessagePort(&port);
  int second = -1;
  std::vector<std::string> seen;
  QObject owner;
  WhenShown(&owner, "First", [&](TfrmOrvDialog* first) {
    // Runs inside the first dialog, as a timer would.
    QTimer::singleShot(0, [&, first] {
      seen.push_back("waiting: " + OpenDialogs());
      WhenShown(&owner, "Second", [&](TfrmOrvDialog* d) {
        seen.push_back("then: " + OpenDialogs());
        QTest::keyClick(Focus(d), Qt::Key_O);
      });
      QTest::keyClick(Focus(first), Qt::Key_Y);
    });
    second = ShowInfo("Second");
  });
  int first = ShowDialog("First", kKindQuestion, kBtnYes | kBtnNo);
  EXPECT_EQ(kResultYes, first);
  EXPECT_EQ(kResultOk, second);
  EXPECT_EQ((std::vector<std::string>{"waiting: First", "then: Second"}), seen);
}

}  // namespace
}  // namespace nrx

#include "orv_dialog_test.moc"
