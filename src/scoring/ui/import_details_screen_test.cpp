// The import details window offscreen: the name lists by interface revision, a name
// matched to a bowler through the bowler search and kept in the league's cross-reference
// file, removed again, the lane map's colours, and the file shown printed.
#include "scoring/ui/import_details_screen.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>

#include "compute/league_work.h"
#include "foundation/ui/qt_text.h"
#include "league/rosters/name_index.h"
#include "league/ui/bowler_search_screen.h"
#include "scoring/import_details.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/print_engine_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class ImportDetailsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    CreateFourTeamLeague("TUESDAY");
    FillBowlers([](int t, int j) { return t == 3 && j == 2 ? "Smith" : "Bowler"; },
                [](int t, int j) {
                  return t == 3 && j == 2 ? std::string("John")
                                          : "B" + std::to_string(t) + std::to_string(j);
                },
                false);
    ASSERT_EQ(0, BuildAlphaList());  // the bowler search lists the names given
    ScoringSettings().Scoring_Version = "0004";
    ImportDetails() = TImportDetails{};
    LoadScoringSettings(0);
  }
  void TearDown() override {
    CloseImportDetails(true);
    ReleaseBowlerSearchWindow();
    ScoringSettings() = saved_;
    Program().DebugMode = false;
    FourTeamLeagueTest::TearDown();
  }
  static QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  TScoringSettings saved_;
};

TEST_F(ImportDetailsTest, NameListsWaitForRevisionFour) {
  struct Case {
    const char* version;
    bool debug, names;
  } const kCases[] = {{"0003", false, false}, {"0003", true, true}, {"0004", false, true}};
  for (const Case& c : kCases) {
    ScoringSettings().Scoring_Version = c.version;
    Program().DebugMode = c.debug;
    ShowImportDetails(true);
    TfrmScoreImport* form = ImportDetailsWindow();
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(!c.names, Ctl<QLabel>(form, "pnlNot4")->isVisible()) << c.version << c.debug;
    for (const char* name : {"btnMatch", "btnRemove"})
      EXPECT_EQ(c.names, Ctl<QPushButton>(form, name)->isEnabled()) << name << c.debug;
    for (const char* name : {"lstUnknown", "lstCrossReferences", "lstXref"})
      EXPECT_EQ(c.names, Ctl<QListWidget>(form, name)->isEnabled()) << name << c.debug;
    CloseImportDetails(false);
  }
}

TEST_F(ImportDetailsTest, AMatchedNameIsKeptAndCanBeTakenBack) {
  const std::int16_t smith = ids[2][1];
  ImportDetails().Unknown = {"JOHN SMITH", "MARY JONES"};
  ShowImportDetails(true);
  TfrmScoreImport* form = ImportDetailsWindow();
  auto* unknown = Ctl<QListWidget>(form, "lstUnknown");
  auto* crossReferences = Ctl<QListWidget>(form, "lstCrossReferences");
  unknown->setCurrentRow(0);
  QString caption;
  QTimer::singleShot(0, [&caption] {
    auto* search = qobject_cast<TfrmAlphaList*>(QApplication::activeModalWidget());
    if (search == nullptr) return;
    caption = Ctl<QLabel>(search, "lblCaption")->text();
    QTest::keyClicks(Ctl<QLineEdit>(search, "txtName"), QStringLiteral("Smith"));

    QTest::mouseClick(Ctl<QPushButton>(search, "btnSelect"), Qt::LeftButton);
    if (search->isVisible()) search->reject();
  });
  QTest::mouseClick(Ctl<QPushButton>(form, "btnMatch"), Qt::LeftButton);
  const QString line = QStringLiteral("JOHN SMITH\t%1\tSmith, John").arg(smith);
  EXPECT_EQ(QStringList{line}, Items(crossReferences));
  EXPECT_EQ(QStringList{"MARY JONES"}, Items(unknown));
  EXPECT_EQ(1, caption.count(QStringLiteral("JOHN SMITH"))) << caption.toStdString();

  // Closing keeps the list in the league's cross-reference file.
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  std::ifstream in(Program().CrossReferenceFile, std::ios::binary);
  std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(FromQString(line) + "\r\n", saved);
  EXPECT_EQ(".xrf", Program().CrossReferenceFile.extension().string());

  CloseImportDetails(true);
  ShowImportDetails(true);
  form = ImportDetailsWindow();
  crossReferences = Ctl<QListWidget>(form, "lstCrossReferences");
  EXPECT_EQ(QStringList{line}, Items(crossReferences)) << "read back when the window is made";
  crossReferences->setCurrentRow(0);
  QTest::mouseClick(Ctl<QPushButton>(form, "btnRemove"), Qt::LeftButton);
  EXPECT_TRUE(Items(crossReferences).isEmpty());
  EXPECT_EQ((QStringList{"MARY JONES", "JOHN SMITH"}), Items(Ctl<QListWidget>(form, "lstUnknown")));
}

TEST_F(ImportDetailsTest, TheLaneMapColoursEachGameOfEachLane) {
  TRecapData& r = RecapData();
  ASSERT_EQ(1, r.LowestLane);
  ASSERT_EQ(4, r.HighestLane);
  ASSERT_EQ(3, r.GamesPerNight);
  ASSERT_EQ(2, r.BowlersPerTeam);
  auto& counts = ImportDetails().LaneGameCounts;
  counts[1][1] = 2;  // as many as the team has
  counts[2][1] = 3;  // too many
  counts[3][1] = 1;  // too few
  counts[4][5] = 1;  // a game the night does not have
  counts[6][1] = 2;  // a lane the league does not bowl on
  ShowImportDetails(true);
  auto* map = Ctl<QTableWidget>(ImportDetailsWindow(), "tblLaneMap");
  auto colour = [map](int lane, int game) {
    return map->item(game - 1, lane - 1)->background().color();
  };
  EXPECT_EQ(QColor(0, 255, 255), colour(1, 1));
  EXPECT_EQ(QColor(255, 0, 0), colour(2, 1));
  EXPECT_EQ(QColor(0, 128, 0), colour(3, 1));
  EXPECT_EQ(QColor(0, 128, 0), colour(4, 2)) << "no score yet";
  EXPECT_EQ(QColor(255, 128, 0), colour(4, 5)) << "a score beyond the night's games";
  EXPECT_EQ(QColor(192, 192, 192), colour(4, 4));
  EXPECT_EQ(QColor(255, 128, 0), colour(6, 1));
  EXPECT_EQ(QColor(128, 128, 128), colour(5, 1));
}

TEST_F(ImportDetailsTest, TheFilesTouchedAndTheViewer) {
  const auto file = folder.Write("lanes/TUESDAY.r00", " 1header\r\n99\r\n");
  ShowInterfaceFileInDetails("------------------------------");
  ShowInterfaceFileInDetails(file.string());
  ShowInterfaceFileInDetails((folder.Path() / "gone.r00").string());
  ShowImportDetails(true);
  TfrmScoreImport* form = ImportDetailsWindow();
  auto* files = Ctl<QListWidget>(form, "lstFileNames");
  ASSERT_EQ(3, files->count());
  EXPECT_EQ(2, files->currentRow()) << "the newest is selected";
  auto* viewer = Ctl<QPlainTextEdit>(form, "edFileViewer");
  QTest::mouseClick(Ctl<QPushButton>(form, "btnDisplayFile"), Qt::LeftButton);
  EXPECT_TRUE(viewer->toPlainText().isEmpty()) << "a file no longer there";
  files->setCurrentRow(1);
  QTest::mouseClick(Ctl<QPushButton>(form, "btnDisplayFile"), Qt::LeftButton);
  EXPECT_TRUE(viewer->toPlainText().startsWith(QStringLiteral(" 1header")));
  QTest::mouseClick(Ctl<QPushButton>(form, "btnClearFileList"), Qt::LeftButton);
  EXPECT_EQ(0, files->count());
  EXPECT_LE(form->frameGeometry().width(), 1280);
  EXPECT_LE(form->frameGeometry().height(), 800);
}

TEST_F(ImportDetailsTest, TheShownFileIsPrintedAndTheListKept) {
  const auto file = folder.Write("lanes/TUESDAY.r00", " 1header\r\n 1  1  1   17Smith\r\n");
  ShowInterfaceFileInDetails(file.string());
  ShowInterfaceFileInDetails((folder.Path() / "TUESDAY.b00").string());
  ShowImportDetails(true);
  TfrmScoreImport* form = ImportDetailsWindow();
  auto* files = Ctl<QListWidget>(form, "lstFileNames");
  test::FakePaintDevice metrics{96}, printer{300};
  const auto printed = [] {
    std::string lines;
    for (const std::string& item : PrintEngine().Recording.Items) lines += item + "\n";
    return lines;
  };
  const std::function<void()> kTriggers[] = {
      [form] { QTest::mouseClick(Ctl<QPushButton>(form, "btnPrint"), Qt::LeftButton); },
      [form] { QTest::mouseClick(Ctl<QPushButton>(form, "epFocusButton1"), Qt::LeftButton); },
      [form] { QTest::keyClick(form, Qt::Key_F7); },
  };
  for (std::size_t i = 0; i < std::size(kTriggers); ++i) {
    test::StartPrintEngine(&metrics, &printer);
    files->setCurrentRow(0);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnDisplayFile"), Qt::LeftButton);
    files->setCurrentRow(1);  // the viewer's file is printed, not the one selected now
    kTriggers[i]();
    EXPECT_NE(std::string::npos, printed().find(" 1  1  1   17Smith")) << i;
    EXPECT_NE(std::string::npos, printed().find("TUESDAY.r00")) << i;
    EXPECT_EQ(std::string::npos, printed().find("Printlib Test")) << i;
    EXPECT_EQ(2, files->count()) << i << ": the file list stays";
  }
  // With no file shown nothing is printed.
  test::StartPrintEngine(&metrics, &printer);
  QTest::mouseClick(Ctl<QPushButton>(form, "btnDisplayFile"), Qt::LeftButton);  // gone
  QTest::keyClick(form, Qt::Key_F7);
  EXPECT_TRUE(PrintEngine().Recording.Items.empty());
  ResetPrintEngine();
}

}  // namespace
}  // namespace nrx
