// "Print League Planner" through its own controls: what each style and option enables,
// a box changed choosing its option, and the preview printing the chosen planner.
#include "planner/ui/print_planner_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

#include "support/planner_print_fixture.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

class PrintPlannerScreenTest : public test::PlannerPrintFixture {
 protected:
  void SetUp() override {
    PlannerPrintFixture::SetUp();
    form = std::make_unique<TfrmPrintPlanner>(source);
    form->cboMonth->setCurrentIndex(9);
    form->spnYear->setValue(2004);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    form.reset();
    PlannerPrintFixture::TearDown();
  }
  // On the button's indicator and caption, at its left: a stretched radio button takes
  // no click past its caption.
  static void Click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }

  std::unique_ptr<TfrmPrintPlanner> form;
};

TEST_F(PrintPlannerScreenTest, EachStyleSetsTheWeekBoxAndWhatMayBeChosen) {
  struct Case {
    QRadioButton* TfrmPrintPlanner::*style;
    bool weekOption;
    const char* label;
    int weekMax, week;
  };
  const Case cases[] = {
      {&TfrmPrintPlanner::styleWeekly, true, "week of the Month", 6, 4},
      {&TfrmPrintPlanner::styleBowling, true, "week of Bowling", 34, 1},
      {&TfrmPrintPlanner::styleMonthly, false, "week of the Month", 6, 4},
  };
  for (const Case& c : cases) {
    Click((*form).*c.style);
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.weekOption, form->optOptions3->isEnabled());
    EXPECT_EQ(c.label, form->Label1->text().toStdString());
    EXPECT_EQ(c.weekMax, form->spnWeek->maximum());
    EXPECT_EQ(c.week, form->spnWeek->value());
    EXPECT_TRUE(form->optOptions2->isChecked()) << "choosing a style keeps the scope";
  }
}

TEST_F(PrintPlannerScreenTest, OptionsEnableTheirBoxesAndAChangedBoxChoosesItsOption) {
  Click(form->optOptions1);
  EXPECT_FALSE(form->cboMonth->isEnabled());
  EXPECT_FALSE(form->spnYear->isEnabled());
  EXPECT_FALSE(form->spnWeek->isEnabled());

  Click(form->styleWeekly);
  Click(form->optOptions2);
  EXPECT_TRUE(form->cboMonth->isEnabled());
  EXPECT_FALSE(form->spnWeek->isEnabled());
  EXPECT_FALSE(form->Label1->isEnabled());

  form->spnWeek->setValue(2);
  EXPECT_TRUE(form->optOptions3->isChecked());
  EXPECT_TRUE(form->spnWeek->isEnabled());
  EXPECT_TRUE(form->Label1->isEnabled());

  form->cboMonth->setCurrentIndex(10);
  EXPECT_TRUE(form->optOptions2->isChecked());

  // The monthly planner has no week scope: the week box cannot take it there.
  Click(form->styleMonthly);
  form->spnWeek->setValue(3);
  EXPECT_TRUE(form->optOptions2->isChecked());
}

TEST_F(PrintPlannerScreenTest, PreviewPrintsTheChosenPlannerAndLeavesThePlannerOnItsDate) {
  const TDateTime shown = calendar.Date();

  // F7 on one week of October 2004.
  Click(form->styleWeekly);
  form->spnWeek->setValue(3);
  QTest::keyClick(form.get(), Qt::Key_F7);
  EXPECT_EQ(1, Pages());
  EXPECT_NE(std::string::npos, test::RecordedItems().find("Week 3 of the Month"));
  EXPECT_EQ(shown, calendar.Date());

  // The bowling days of the season, eight to a page: 34 weeks on five pages.
  Click(form->styleBowling);
  Click(form->optOptions1);
  Click(form->btnPrint);
  EXPECT_EQ(5, Pages());
  EXPECT_NE(std::string::npos, test::RecordedItems().find("Week 33 to Week 34"));
  EXPECT_EQ(shown, calendar.Date());
}

TEST_F(PrintPlannerScreenTest, ShowPrintPlannerOpensOnThePlannersMonthYearAndWeek) {
  form.reset();
  int month = -1, year = 0, week = 0;
  bool monthChosen = false;
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<TfrmPrintPlanner*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    month = shown->cboMonth->currentIndex();
    year = shown->spnYear->value();
    week = shown->spnWeek->value();
    monthChosen = shown->optOptions2->isChecked();
    QTest::keyClick(shown, Qt::Key_Escape);
  });
  ShowPrintPlanner(source, 1, 2025, 2);
  EXPECT_EQ(1, month);
  EXPECT_EQ(2025, year) << "a season after 2020 keeps its year";
  EXPECT_EQ(2, week);
  EXPECT_TRUE(monthChosen);
}

}  // namespace
}  // namespace nrx
