// The weekly fees screen over the league of WeeklyFeesFixture, opened as ShowWeeklyFees
// opens it but shown without a modal loop, with the treasurer in the league's week.
// Header-only, for the screen tests of the treasury.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "support/screen_helpers.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/fee_codes.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/weekly_fees_session.h"

namespace nrx::test {

class WeeklyFeesScreenFixture : public WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{kTreasurerWeek});
    TTreasuryFiles& f = TreasuryFiles();
    if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
    RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(Stem(), 1));
    ASSERT_EQ(0, WriteFeeCodes(f.FeeCodesByWeek[1]));
    ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
    // Nobody paid in the weeks before: as once the screen pointed that out in this run,
    // whichever test opens it first.
    TreasuryFiles().IncompleteWeekShown.fill(true);
    messages.Reset();
  }
  std::unique_ptr<TfrmWeeklyFees> Open(int team) {
    EXPECT_EQ(0, OpenWeeklyFeesFiles());
    EXPECT_TRUE(CheckWeeklyFeesSetup());
    auto form = std::make_unique<TfrmWeeklyFees>(team);
    form->show();
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  static void Click(QWidget* form, const char* name) {
    auto* b = Ctl<QPushButton>(form, name);
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Clicks the tab with caption `caption` on the screen's tab bar.
  static void ClickTab(QWidget* form, const QString& caption) {
    auto* tabs = Ctl<QTabWidget>(form, "tabFinance");
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == caption) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        return;
      }
    ADD_FAILURE() << "no tab " << caption.toStdString();
  }
};

}  // namespace nrx::test
