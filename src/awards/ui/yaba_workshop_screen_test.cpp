#include "awards/ui/yaba_workshop_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "awards/youth_settings.h"
#include "foundation/ui/qt_text.h"
#include "league/records/report_defs.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "support/fake_paint_device.h"
#include "support/recorded_items.h"
#include "support/screen_helpers.h"
#include "support/youth_league_fixture.h"

namespace nrx {
namespace {

using test::Ctl;

constexpr int kRulesPage = 1;
constexpr int kAllBowlersPage = 3;
constexpr int kFirstPeriodPage = 4;
constexpr int kReportsPage = 6;

class YabaWorkshopTest : public test::YouthLeagueTest {
 protected:
  void Open() {
    form = std::make_unique<TfrmYABA>();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    YouthLeagueTest::TearDown();
  }
  void GoToPage(int page) {
    auto* tabs = Ctl<QTabWidget>(form.get(), "pcYABA");
    while (tabs->currentIndex() < page) QTest::keyClick(form.get(), Qt::Key_PageDown);
    while (tabs->currentIndex() > page) QTest::keyClick(form.get(), Qt::Key_PageUp);
  }
  template <class T>
  T* C(const char* name) {
    return Ctl<T>(form.get(), name);
  }
  void Click(const char* button) { QTest::mouseClick(C<QAbstractButton>(button), Qt::LeftButton); }
  // Clicks the list line whose text starts with `start`.
  void ClickLine(const std::string& start) {
    auto* list = C<QListWidget>("lbYouth");
    for (int i = 0; i < list->count(); ++i) {
      if (FromQString(list->item(i)->text()).rfind(start, 0) != 0) continue;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(i)).center());
      return;
    }
    ADD_FAILURE() << "no line " << start;
  }
  static std::uint8_t StoredFlags(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b.Get(bowler::YouthFlags);
  }

  std::unique_ptr<TfrmYABA> form;
};

TEST_F(YabaWorkshopTest, TheWorkshopRunsModallyAndMarksTheLeagueForARecompute) {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{0});
  QString title;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    title = w->windowTitle();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  ShowYABAWorkshop();
  EXPECT_EQ("Week 1 of 10   The Name of the league", FromQString(title));
  EXPECT_EQ(1, Rules().Get(rules::NeedsRecompute));
}

TEST_F(YabaWorkshopTest, ChoicesOutOfRangeAreShownAndStoredAsTheFirst) {
  Rules().Set(rules::YouthQualifyRounding, std::uint8_t{5});
  Rules().Set(rules::YouthIdOption, std::uint8_t{2});
  Open();
  EXPECT_EQ("Always take the extra bowler",
            C<QComboBox>("cbRounding")->currentText().toStdString());
  EXPECT_EQ(0, Rules().Get(rules::YouthQualifyRounding));
  EXPECT_EQ("Bowler's sanction number", C<QComboBox>("cbYabaId")->currentText().toStdString());
  EXPECT_EQ(0, Rules().Get(rules::YouthIdOption));
}

TEST_F(YabaWorkshopTest, TheAdvancementTableStoresTheTypedRatioAndFee) {
  Open();
  GoToPage(kRulesPage);
  auto* table = C<QTableWidget>("sgAdvance");
  ASSERT_EQ("Girls 11 and under Handicap", table->item(1, 0)->text().toStdString());
  ASSERT_TRUE(test::TypeIntoCell(table, 1, 1, "7"));
  EXPECT_EQ(7, Rules().Get(rules::YouthQualifierRatio[0]));
  EXPECT_EQ(5, Rules().Get(rules::YouthQualifierRatio[1]));  // as ranked before
  // The fee is kept as the float it always was, read back in whole cents.
  ASSERT_TRUE(test::TypeIntoCell(table, 3, 2, " 12.5 "));
  EXPECT_EQ(12.5f, Rules().Get(rules::YouthAdvancementFee[2]));
  EXPECT_EQ(1250, YouthAdvancementFeeCents(3));
  EXPECT_EQ("12.50", table->item(3, 2)->text().toStdString());
  // Letters are refused naming the field, and the fee stays as it was.
  ASSERT_TRUE(test::TypeIntoCell(table, 3, 2, "ten"));
  ExpectMessages(
      {"\"TEN\" is not an amount of money. Type the advancement fee in figures, for "
       "example 15.00; it stays as it was."});
  EXPECT_EQ(1250, YouthAdvancementFeeCents(3));
  EXPECT_EQ("12.50", table->item(3, 2)->text().toStdString());
}

TEST_F(YabaWorkshopTest, TheWeekFieldsTakeOnlyTheWeeksOfTheSeason) {
  Open();
  GoToPage(kRulesPage);
  auto* week = C<QSpinBox>("edWeek2");
  week->setFocus();
  week->selectAll();
  QTest::keyClicks(week, "12");  // a ten-week season
  EXPECT_EQ(1, week->value());
  EXPECT_EQ(1, Rules().Get(rules::YouthQualifyingWeeks[1]));
  QTest::keyClick(week, Qt::Key_Backspace);
  QTest::keyClicks(week, "10");
  EXPECT_EQ(10, Rules().Get(rules::YouthQualifyingWeeks[1]));
}

TEST_F(YabaWorkshopTest, ClosingWritesTheRulesRecord) {
  Open();
  GoToPage(kRulesPage);
  auto* rounding = C<QComboBox>("cbRounding");
  rounding->setFocus();
  QTest::keyClick(rounding, Qt::Key_Down);
  ASSERT_EQ(1, Rules().Get(rules::YouthQualifyRounding));
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  TLeagueRules stored;
  ASSERT_EQ(0, Read_Rules(stored));
  EXPECT_EQ(1, stored.Get(rules::YouthQualifyRounding));
}

TEST_F(YabaWorkshopTest, AnAnswerOnAPeriodPageLandsInTheRecord) {
  Open();
  GoToPage(kFirstPeriodPage);
  Click("sb12Up");
  ClickLine("Adams, Amy");
  EXPECT_TRUE(C<QPushButton>("btnScratch")->isVisible());
  Click("btnDeclines");
  ExpectNoMessages();
  EXPECT_EQ(0x05, StoredFlags(Amy()));
  // The list is shown again ranked: Cora now qualifies in Amy's place.
  auto* list = C<QListWidget>("lbYouth");
  ASSERT_EQ(4, list->count());
  EXPECT_EQ("Adams, Amy\tGirl\t14#H\t3#150#5#400#30#430#-#`\t", FromQString(list->item(0)->text()));
  EXPECT_EQ("Clark, Cora\tGirl\t13#H\t3#-#5#-#20##1# \t", FromQString(list->item(2)->text()));
}

TEST_F(YabaWorkshopTest, AChildOf11NeverShowsTheScratchAndHandicapButtons) {
  Open();
  GoToPage(kFirstPeriodPage);
  Click("sbBoys");
  EXPECT_FALSE(C<QPushButton>("btnScratch")->isVisible());
  ClickLine("Baker, Ben");
  EXPECT_FALSE(C<QPushButton>("btnScratch")->isVisible());
  EXPECT_FALSE(C<QLabel>("lblScratchHandicap")->isVisible());
}

TEST_F(YabaWorkshopTest, TheSecondLineOfABowlerAnswersForTheSecondPeriod) {
  Open();
  GoToPage(kAllBowlersPage);
  auto* list = C<QListWidget>("lbYouth");
  ASSERT_EQ(8, list->count());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(2, form->CurrentYouthPeriod());
  messages.Answer(kResultYes);
  Click("btnAccepts");
  ExpectMessages({test::kDidNotQualify});
  EXPECT_EQ(0x21, StoredFlags(Amy()));
  EXPECT_EQ(1, list->currentRow());
}

TEST_F(YabaWorkshopTest, TheAddressButtonsOpenTheBookAtTheChosenOfficeAndShowItsChanges) {
  std::vector<int> opened;
  events.OnShowBowlerInfo = [&](int tag, int) {
    opened.push_back(tag);
    SetYouthOffice(1, "State Youth Association", "53130");
    return 0;
  };
  Open();
  C<QComboBox>("cbAwardsMailTo")->setCurrentIndex(1);
  EXPECT_EQ("Youth Office 1\n101 Main St\nGreendale, WI  53129",
            C<QLabel>("lblAwardsAddress")->text().toStdString());
  EXPECT_EQ("Youth Office 2", C<QLabel>("lblLocalAssoc")->text().toStdString());
  Click("btnAwardsAddress");
  EXPECT_EQ("State Youth Association\n101 Main St\nGreendale, WI  53130",
            C<QLabel>("lblAwardsAddress")->text().toStdString());
  Click("btnLocalAssoc");
  QTest::keyClick(form.get(), Qt::Key_F10);
  GoToPage(kRulesPage);
  C<QComboBox>("cbTournamentMailTo")->setCurrentIndex(3);
  EXPECT_EQ("Youth Office 3\n103 Main St\nGreendale, WI  53129",
            C<QLabel>("lblTournamentAddress")->text().toStdString());
  Click("btnTournamentAddress");
  // The book lists the league's three addresses before the national office (7).
  EXPECT_EQ((std::vector<int>{11, 12, 0, 13}), opened);
  int planners = 0;
  events.OnShowLeaguePlanner = [&] { ++planners; };
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_EQ(1, planners);
}

TEST_F(YabaWorkshopTest, TheAwardsApplicationPrintsTheCollectedAwards) {
  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  NoReportPreview preview;
  ResetPrintEngine();
  PrintEngine().SetTextMetrics(&measure);
  PrintEngine().SetPrinter(&printer);
  PrintEngine().SetReportLog(&log);
  PrintEngine().SetReportPreview(&preview);
  PrintEngine().PrnDefaults();
  Open();
  GoToPage(kReportsPage);
  auto* choice = C<QComboBox>("cbForm");
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Up);
  ASSERT_EQ(0, choice->currentIndex());
  Click("btnPreviewForm");
  EXPECT_NE(std::string::npos, test::RecordedItems().find("NO YABA AWARDS TO PRINT"));
  // The youth director the league mails its awards to is not designated: a warning, and the
  // form still prints.
  ExpectMessages(
      {"You failed to indicate a Youth Director to mail the awards to. Designate the "
       "Youth Director on the bowler maintenance screen."});
  ResetPrintEngine();
}

TEST_F(YabaWorkshopTest, ABlankQualifierAddressListPrintsNothing) {
  Open();
  GoToPage(kReportsPage);
  auto* choice = C<QComboBox>("cbForm");
  EXPECT_EQ("Pepsi League Worksheet", choice->currentText().toStdString());
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Down);
  ASSERT_EQ("Address List of Pepsi Tournament Qualifiers", choice->currentText().toStdString());
  EXPECT_FALSE(C<QCheckBox>("cbPeriod1")->isEnabled());
  auto* blank = C<QCheckBox>("cbBlank");
  blank->setFocus();
  QTest::keyClick(blank, Qt::Key_Space);
  ASSERT_TRUE(blank->isChecked());
  Click("btnPreviewForm");
  EXPECT_EQ("19 YABA Pepsi Qualifiers", ReportDefs().Defs[19].Get(report_def::Title));
  EXPECT_TRUE(PrintEngine().Recording.Items.empty());
}

}  // namespace
}  // namespace nrx
