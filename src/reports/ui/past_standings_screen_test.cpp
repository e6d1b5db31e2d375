#include "reports/ui/past_standings_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/preview/preview_paging.h"
#include "print/ui/preview_screen.h"
#include "print/ui/report_screens.h"
#include "support/print_engine_fixture.h"
#include "support/screen_helpers.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class PastStandingsScreen : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    screens = std::make_unique<TReportScreens>();
    engine().CheckPaperSize = false;
    PreviewState() = TPreviewState{};
    OpenLeague().LeaguePath = folder.Path() / "Monday";
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46272});
    Rules().Set(rules::CurrentWeek, std::int16_t{3});
  }
  void TearDown() override {
    screens.reset();
    PreviewState() = TPreviewState{};
    OpenLeague().LeaguePath.clear();
    OpenLeague().Weeks = {};
    PrintEngineTest::TearDown();
  }

  // A week's page file as the standing sheet saves it.
  void SaveSheet(const std::string& name, const std::string& text) {
    StartRecording();
    engine().PrnText(text, Style(0.5f, 1, 4));
    engine().SaveToFile = true;
    engine().ReportFileName = (folder.Path() / name).string();
    engine().PrnCloseReportPreview(false, 'B');
  }

  std::unique_ptr<TReportScreens> screens;
  test::TempFolder folder;
};

TEST_F(PastStandingsScreen, ListsTheLeaguesPageFilesByWeekAndKind) {
  SaveSheet("Monday__ss011.sss", "Week one");
  SaveSheet("MONDAY__SS123.SSS", "Press");
  // Not the league's page files.
  std::ofstream(folder.Path() / "Tuesday__ss011.sss") << "x";
  std::ofstream(folder.Path() / "Monday__ssab1.sss") << "x";
  std::ofstream(folder.Path() / "Monday__ss0111.sss") << "x";
  const std::vector<TPastSheetEntry> entries = ListPastStandingSheets(folder.Path(), "Monday");
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ("MONDAY__SS123.SSS", entries[0].FileName);
  EXPECT_EQ(12, entries[0].Week);
  EXPECT_EQ(3, entries[0].Kind);
  EXPECT_EQ(0u, entries[0].Entry.rfind("876\tMONDAY__SS123.SSS\t", 0)) << entries[0].Entry;
  EXPECT_EQ(1, entries[1].Week);
  EXPECT_EQ(1, entries[1].Kind);
}

TEST_F(PastStandingsScreen, NoSavedSheetDisablesViewing) {
  TfrmStandings_Past form;
  form.show();
  EXPECT_EQ(0, form.lstStandings->count());
  EXPECT_FALSE(form.btnViewStandings->isEnabled());
  EXPECT_FALSE(form.btnUP->isEnabled());
  EXPECT_FALSE(form.btnDown->isEnabled());
}

TEST_F(PastStandingsScreen, WeekOneIsListedAndPreviewedFromItsPageFile) {
  SaveSheet("Monday__ss011.sss", "Standing sheet of week one");
  // Another report has been recorded since.
  StartRecording();
  engine().PrnText("Something else", Style(0.5f, 1, 4));
  engine().PrnCloseReportPreview(false, 'B');

  TfrmStandings_Past form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_EQ(1, form.lstStandings->count());
  ASSERT_TRUE(form.btnViewStandings->isEnabled());

  bool previewed = false;
  std::string recorded;
  QTimer::singleShot(0, [&] {
    QWidget* modal = nullptr;
    if (QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; })) {
      previewed = dynamic_cast<TfrmPreview*>(modal) != nullptr;
      for (const std::string& line : engine().Recording.Items)
        if (line.find("week one") != std::string::npos) recorded = line;
      QTest::keyClick(modal, Qt::Key_Escape);
    }
  });
  QTest::mouseClick(form.btnViewStandings, Qt::LeftButton);
  EXPECT_TRUE(previewed);
  EXPECT_NE(std::string::npos, recorded.find("Standing sheet of week one"));
  EXPECT_EQ(3, Rules().Get(rules::CurrentWeek)) << "the league's week is left alone";

  // Enter views again from the list.
  previewed = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = nullptr;
    if (QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; })) {
      previewed = dynamic_cast<TfrmPreview*>(modal) != nullptr;
      QTest::keyClick(modal, Qt::Key_Escape);
    }
  });
  QTest::keyClick(form.lstStandings, Qt::Key_Return);
  EXPECT_TRUE(previewed);
}

TEST_F(PastStandingsScreen, ADamagedPageFileIsReportedByNameAndKept) {
  const std::string damaged = "not a report\n";
  std::ofstream(folder.Path() / "Monday__ss021.sss", std::ios::binary) << damaged;
  TfrmStandings_Past form;
  form.show();
  ASSERT_EQ(1, form.lstStandings->count());
  QTest::mouseClick(form.btnViewStandings, Qt::LeftButton);
  const std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_NE(std::string::npos, shown[0].Message.find("Monday__ss021.sss")) << shown[0].Message;
  EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << "no preview of a damaged file";
  std::ifstream in(folder.Path() / "Monday__ss021.sss", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(damaged, bytes);
}

}  // namespace
}  // namespace nrx
