// The general reports screen offscreen, driven through its controls: the fixed rules a
// report puts on its boxes, each report's suggested style, a definition changed on the
// screen and kept in the definitions file, and the layout step of a previewed report.
#include "reports/ui/reports_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace f = report_def;
using test::Ctl;

class ReportsScreenTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ReportDefinitionFile = dir.Path() / "nrx2k4.rpt";
    Program().DebugMode = false;
    ReportDefs() = TReportDefTable{};
    ASSERT_EQ(0, LoadReportDefs());
  }

  static void ClickReport(QListWidget* list, int number) {
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      if (item->data(Qt::UserRole + 1).toInt() != number) continue;
      list->scrollToItem(item);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
      return;
    }
    ADD_FAILURE() << "report " << number << " is not listed";
  }
  // Picks a choice of a box as the keyboard does, one step at a time.
  static void Choose(QComboBox* box, int index) {
    box->setFocus();
    while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
  }

  // Clicks a box once the layout has placed the boxes just shown.
  static void Tick(QWidget* box) {
    QCoreApplication::processEvents();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  test::TempFolder dir;
};

TEST_F(ReportsScreenTest, TournamentQualifiersFixWhoAndSexes) {
  TfrmReports form(0);
  form.show();
  ClickReport(form.lstReports, 19);
  EXPECT_EQ(19, form.CurrentReport());
  EXPECT_EQ(8, form.WhoGroup->currentIndex());
  EXPECT_EQ(6, form.SexGroup->currentIndex());
  EXPECT_FALSE(form.WhoGroup->isEnabled());
  EXPECT_FALSE(form.SexGroup->isEnabled());
  ClickReport(form.lstReports, 21);
  EXPECT_TRUE(form.WhoGroup->isEnabled());
  EXPECT_TRUE(form.SexGroup->isEnabled());
}

TEST_F(ReportsScreenTest, EachReportShowsItsSuggestedStyle) {
  const struct {
    int report, style;
  } cases[] = {{2, 85},   {3, 119},  {4, 86},   {5, 111},  {6, 96},  {7, 97},   {8, 100},
               {11, 113}, {12, 114}, {13, 109}, {15, 118}, {17, 95}, {19, 119}, {21, 2}};
  TfrmReports form(0);
  form.show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    ClickReport(form.lstReports, c.report);
    EXPECT_EQ(QStringLiteral("Style %1").arg(c.style), form.lblStyle->text());
    EXPECT_FALSE(form.lblSuggested->isVisibleTo(&form));
  }
  // Another style chosen: the suggestion comes back into view.
  ReportDefs().Defs[6].Set(f::FirstStyle, std::uint8_t{12});
  ClickReport(form.lstReports, 7);
  ClickReport(form.lstReports, 6);
  EXPECT_TRUE(form.lblSuggested->isVisibleTo(&form));
  EXPECT_EQ(QStringLiteral("Suggested style: 96"), form.lblSuggested->text());
}

TEST_F(ReportsScreenTest, SeparatorIsPassedInTheDirectionOfTravel) {
  TfrmReports form(0);
  form.show();
  ClickReport(form.lstReports, 19);
  ClickReport(form.lstReports, 20);
  EXPECT_EQ(21, form.CurrentReport());
  ClickReport(form.lstReports, 20);
  EXPECT_EQ(19, form.CurrentReport());
}

TEST_F(ReportsScreenTest, ChangedDefinitionIsKeptInTheFile) {
  {
    TfrmReports form(0);
    form.show();
    ClickReport(form.lstReports, 21);
    Choose(form.SeparateGroup, 3);  // "Separate by Team"
    EXPECT_TRUE(form.RosterOptionGroup->isVisibleTo(&form));
    EXPECT_FALSE(form.WhoGroup->isVisibleTo(&form));
    EXPECT_FALSE(form.seMinimumGames->isVisibleTo(&form));
    Tick(form.chkLaneOrder);
    Tick(form.chkPagePerTeam);
    Tick(form.chkSecondSection);
    EXPECT_TRUE(form.seSecondStyle->isEnabled());
    Tick(form.chkBlackInk);
    Tick(form.chkRep14inch);
    Choose(form.FontGroup, 7);
    Choose(form.Whichheadings, 3);  // "Misc. Reports"
    form.edtTitle->selectAll();
    QTest::keyClicks(form.edtTitle, QStringLiteral("  Teams by lane  "));
    QTest::keyClick(form.edtTitle, Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("    Teams by lane"), form.lstReports->currentItem()->text());
    QTest::mouseClick(form.btnOK, Qt::LeftButton);
    EXPECT_EQ(-1, form.result());
  }
  const TReportDef shown = ReportDefs().Defs[21];
  const test::Bytes file = test::ReadBytes(Program().ReportDefinitionFile);
  ASSERT_EQ(32u * 96, file.size());
  const std::uint8_t* r = &file[21 * 96];
  EXPECT_EQ("21 Teams by lane", std::string(reinterpret_cast<const char*>(r + 1), r[0]));
  EXPECT_EQ(3, r[47]);     // separation by team
  EXPECT_EQ(0, r[46]);     // who
  EXPECT_EQ(0, r[44]);     // sexes
  EXPECT_EQ(0, r[48]);     // order
  EXPECT_EQ(1, r[50]);     // black ink
  EXPECT_EQ(1, r[51]);     // 14-inch paper
  EXPECT_EQ(1, r[53]);     // second section
  EXPECT_EQ(0x08, r[54]);  // lane order
  EXPECT_EQ(7, r[56]);     // financial reports' fonts
  EXPECT_EQ(8, r[57]);     // miscellaneous headings
  EXPECT_EQ(0x04, r[58]);  // a page for each team

  ReportDefs() = TReportDefTable{};
  ASSERT_EQ(0, LoadReportDefs());
  EXPECT_EQ(shown.bytes, ReportDefs().Defs[21].bytes);
}

TEST_F(ReportsScreenTest, LayoutStepOfAPreviewedReportRunsItAgain) {
  TfrmReports form(6);
  form.show();
  EXPECT_EQ(6, form.CurrentReport());
  EXPECT_FALSE(form.lstReports->isEnabled());
  EXPECT_EQ(QStringLiteral("Changing Setup for the Previewed Report"), form.lblListPanel->text());
  QTest::mouseClick(form.btnPreview, Qt::LeftButton);
  EXPECT_EQ(kReportLayoutChanged, form.result());
}

}  // namespace
}  // namespace nrx
