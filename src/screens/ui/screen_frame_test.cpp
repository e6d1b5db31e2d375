#include "screens/ui/screen_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <memory>
#include <string>

#include "foundation/program_globals.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

class TPlainForm : public TScreenForm {
 public:
  TPlainForm() { MakeStatusPane("pnlStatus"); }
  explicit TPlainForm(const std::string& topic) : TScreenForm(nullptr, topic) {
    MakeStatusPane("pnlStatus");
  }
};

class ScreenFrameTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().HelpFile = folder.Write("help/help.chm");
    Program().FaqHelpFile = folder.Write("help/faq.chm");
  }
  test::TempFolder folder;
};

TEST_F(ScreenFrameTest, AControlsHintShowsInTheStatusPaneUntilTheMouseLeaves) {
  TPlainForm form;
  QPushButton* b = MakeToolButton(&form, "btnBuild", "&Build", "Make the schedule");
  EXPECT_EQ(QStringLiteral("btnBuild"), b->objectName());
  EXPECT_EQ(QStringLiteral("&Build"), b->text());
  EXPECT_FALSE(b->autoDefault());
  auto* pane = Ctl<QLabel>(&form, "pnlStatus");
  ASSERT_NE(nullptr, pane);
  EXPECT_EQ(QStringLiteral("Watch here for HELP"), pane->text());

  // Sent to the button, as hovering does; it reaches the form's pane.
  QStatusTipEvent enter(b->statusTip());
  QApplication::sendEvent(b, &enter);
  EXPECT_EQ(QStringLiteral("Make the schedule"), pane->text());
  QStatusTipEvent leave{QString()};
  QApplication::sendEvent(b, &leave);
  EXPECT_EQ(QStringLiteral("Watch here for HELP"), pane->text());
}

TEST_F(ScreenFrameTest, AFormWithoutAStatusPaneTakesHintsSafely) {
  TScreenForm form;
  QStatusTipEvent tip(QStringLiteral("A hint"));
  EXPECT_TRUE(QApplication::sendEvent(&form, &tip));
}

TEST_F(ScreenFrameTest, HelpKeys) {
  struct TCase {
    const char* name;
    const char* topic;  // nullptr: a form without help keys
    Qt::KeyboardModifiers mods;
    const char* file;  // nullptr: nothing opened
    const char* page;
  };
  const TCase cases[] = {
      {"F1", "Lane_Assignments", Qt::NoModifier, "help.chm", "Lane_Assignments.htm"},
      {"Ctrl+F1", "Lane_Assignments", Qt::ControlModifier, "faq.chm", ""},
      {"Shift+F1", "Lane_Assignments", Qt::ShiftModifier, "help.chm", "Lane_Assignments.htm"},
      {"F1, empty topic", "", Qt::NoModifier, "help.chm", "Welcome.htm"},
      {"F1, no help keys", nullptr, Qt::NoModifier, nullptr, nullptr},
      {"Ctrl+F1, no help keys", nullptr, Qt::ControlModifier, nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    help.shown.clear();
    auto form = c.topic ? std::make_unique<TPlainForm>(std::string(c.topic))
                        : std::make_unique<TPlainForm>();
    form->show();
    QTest::keyClick(form.get(), Qt::Key_F1, c.mods);
    if (!c.file) {
      EXPECT_EQ(0u, help.shown.size()) << c.name;
      continue;
    }
    ASSERT_EQ(1u, help.shown.size()) << c.name;
    EXPECT_EQ(folder.Path() / "help" / c.file, help.shown[0].File) << c.name;
    EXPECT_EQ(c.page, help.shown[0].Topic) << c.name;
  }
}

TEST_F(ScreenFrameTest, OtherKeysStillReachTheDialog) {
  TPlainForm form("Lane_Assignments");
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(QDialog::Rejected, form.result());
  EXPECT_EQ(0u, help.shown.size());
}

}  // namespace
}  // namespace nrx
