#include "reports/ui/forms_library_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "foundation/screen_scale.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "support/league_test_support.h"
#include "support/recording_forms_printers.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class FormsLibraryScreenTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetFormsLibraryPrinters(&printers);
  }
  void TearDown() override {
    SetFormsLibraryPrinters(nullptr);
    LeagueTest::TearDown();
  }
  static void Activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  // Clicks the tree's node `caption` under `parent` ("" a top node).
  static void Choose(QWidget* form, const char* parent, const char* caption) {
    auto* tree = Ctl<QTreeWidget>(form, "TreeView1");
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->text(0) == QLatin1String(caption) &&
          (*parent == 0 ? (*it)->parent() == nullptr
                        : (*it)->parent() && (*it)->parent()->text(0) == QLatin1String(parent)))
        found = *it;
    ASSERT_TRUE(found) << caption;
    tree->scrollToItem(found);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found).center());
  }
  static void Tick(QWidget* form, const char* name) {
    auto* b = Ctl<QCheckBox>(form, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  std::vector<std::string> Preview(QWidget* form) {
    printers.calls.clear();
    QTest::keyClick(form, Qt::Key_F7);
    return printers.calls;
  }
  test::RecordingPrinters printers;
};

TEST_F(FormsLibraryScreenTest, FromTheMenusFirstPageFormsAreBlank) {
  TfrmFormLib form(1);
  Activate(&form);
  EXPECT_EQ(QSize(ScaleToScreen(540), ScaleToScreen(548)), form.size());
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckIncludeLeague")->isVisible());
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckIncludeLeague")->isChecked());
  Choose(&form, "ABC", "Awards");
  EXPECT_TRUE(Preview(&form).empty());
  ExpectMessages({"Select an item from the list on the left."});
  Choose(&form, "League", "Rules Worksheet");
  EXPECT_TRUE(Ctl<QListWidget>(&form, "ckOptions")->isVisible());
  EXPECT_EQ((std::vector<std::string>{"BlankBylaws(false,false,false,false,true)"}),
            Preview(&form));
  Choose(&form, "League", "Team Sign-up Sheets");
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckTeamRoster")->isVisible());
  EXPECT_EQ((std::vector<std::string>{"SignUpSheet(1,false,1,11,'',true,0)"}), Preview(&form));
}

TEST_F(FormsLibraryScreenTest, WithTheLeagueTheRulesPrintAndReductionIsForOnePrint) {
  OpenLeague().Rules.Set(rules::PrintBlack, std::uint8_t{0});
  TfrmFormLib form(0);
  Activate(&form);
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "ckIncludeLeague")->isChecked());
  Choose(&form, "League", "Rules Worksheet");
  EXPECT_EQ((std::vector<std::string>{"LeagueRules()"}), Preview(&form));
  Choose(&form, "WIBC", "Sanction Application");
  Tick(&form, "ck95percent");
  EXPECT_EQ((std::vector<std::string>{"SanctionApplication(true,false,true,11,5,true,true) @0.95"}),
            Preview(&form));
  EXPECT_EQ(1.0f, PrintEngine().FormScale);
  // The black-ink box is the league's bit at once.
  Tick(&form, "ckBlackInk");
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::PrintBlack) & 0x01);
  Choose(&form, "Membership Cards", "Standard");
  EXPECT_TRUE(Ctl<QGroupBox>(&form, "gbxFrontBack")->isVisible());
  Choose(&form, "Other", "Printing code test routine");
  EXPECT_TRUE(Preview(&form).empty());
  Choose(&form, "", "NABA");
  EXPECT_TRUE(Preview(&form).empty());
}

}  // namespace
}  // namespace nrx
