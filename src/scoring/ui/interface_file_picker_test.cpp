// The interface file picker offscreen: kinds, weekdays, sorting and the chosen file.
#include "scoring/ui/interface_file_picker.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "settings/program_settings.h"
#include "support/scripted_messages.h"
#include "support/scripted_score_import.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class InterfacePickerTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    saved_ = ProgramSettings();
    savedFolder_ = Program().LeagueFolder;
    Program().LeagueFolder = folder.Path();
    ProgramSettings().FolderChoice = 0;
    InterfacePicker() = TInterfacePickerState{};
    const int monday = DateToDayNumber(2026, 12, 28), tuesday = monday + 1;
    Write("tue.s00", "Tuesday Mixed|" + std::to_string(tuesday) + "|1|Scores");
    Write("mon.r00", "Monday Men|" + std::to_string(monday) + "|9|Export");
    Write("bad.r00", "not a header");
    Write("note.txt", "Other|1|1|Export");
  }
  void TearDown() override {
    ProgramSettings() = saved_;
    Program().LeagueFolder = savedFolder_;
    PortsTest::TearDown();
  }
  void Write(const char* name, const std::string& text) {
    std::ofstream(folder.Path() / name) << text << "\n";
  }
  std::vector<std::string> Names(const TfrmOpenScores& f) const {
    std::vector<std::string> names;
    for (int i = 0; i < f.lstFiles->topLevelItemCount(); ++i)
      names.push_back(f.lstFiles->topLevelItem(i)->text(0).trimmed().toStdString());
    return names;
  }
  void ClickHeader(TfrmOpenScores& f, int section) {
    QHeaderView* h = f.lstFiles->header();
    const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2,
                    h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  test::TempFolder folder;
  test::ScriptedScoreImport headers;
  TProgramSettings saved_;
  fs::path savedFolder_;
};

TEST_F(InterfacePickerTest, KindsAndWeekdaysChooseTheFilesListed) {
  TfrmOpenScores f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), "Import/Export Files");
  EXPECT_TRUE(f.btnAllFiles->isChecked());
  EXPECT_EQ(f.lstFiles->topLevelItemCount(), 2);
  EXPECT_EQ(f.lblCount->text(), "2 league files found");
  QTest::mouseClick(f.btnExportFiles, Qt::LeftButton);
  EXPECT_EQ(Names(f), std::vector<std::string>{"mon.r00"});
  QTest::mouseClick(f.btnScoreFiles, Qt::LeftButton);
  EXPECT_EQ(Names(f), std::vector<std::string>{"tue.s00"});
  QTest::mouseClick(f.btnAllFiles, Qt::LeftButton);
  EXPECT_EQ(f.lstFiles->topLevelItemCount(), 2);

  QTest::mouseClick(f.tabDays, Qt::LeftButton, Qt::NoModifier, f.tabDays->tabRect(2).center());
  EXPECT_EQ(Names(f), std::vector<std::string>{"mon.r00"});
  EXPECT_EQ(f.lstFiles->topLevelItem(0)->text(2).trimmed(), "Mon");
  QTest::mouseClick(f.tabDays, Qt::LeftButton, Qt::NoModifier, f.tabDays->tabRect(5).center());
  EXPECT_EQ(f.lstFiles->topLevelItemCount(), 0);
  EXPECT_EQ(f.lblCount->text(), "0 league files found");
  EXPECT_FALSE(f.btnSelect->isEnabled());
}

TEST_F(InterfacePickerTest, HeaderClicksSortAscendingThenDescending) {
  TfrmOpenScores f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // By day at first: Monday before Tuesday.
  EXPECT_EQ(Names(f), (std::vector<std::string>{"mon.r00", "tue.s00"}));
  ClickHeader(f, 4);  // lanes: 1 before 9
  EXPECT_EQ(Names(f), (std::vector<std::string>{"tue.s00", "mon.r00"}));
  ClickHeader(f, 4);
  EXPECT_EQ(Names(f), (std::vector<std::string>{"mon.r00", "tue.s00"}));
  EXPECT_EQ(f.lstFiles->header()->sortIndicatorOrder(), Qt::DescendingOrder);
  ClickHeader(f, 4);
  EXPECT_EQ(Names(f), (std::vector<std::string>{"tue.s00", "mon.r00"}));
}

TEST_F(InterfacePickerTest, SelectReturnsTheFolderAndName) {
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TfrmOpenScores*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    ClickPickerColumn(InterfacePicker(), 0);  // by file name, then reversed
    ClickPickerColumn(InterfacePicker(), 0);
    f->BuildList();
    QTest::mouseClick(f->btnSelect, Qt::LeftButton);
  });
  EXPECT_EQ(ShowInterfaceFilePicker(), (folder.Path() / "tue.s00").string());

  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TfrmOpenScores*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f->lstFiles, Qt::Key_Return);  // chooses nothing
    QTest::keyClick(f->lstFiles, Qt::Key_Escape);
  });
  EXPECT_EQ(ShowInterfaceFilePicker(), "");
}

TEST_F(InterfacePickerTest, AMissingSpecificFolderFallsBackToTheProgramFolder) {
  ProgramSettings().FolderChoice = 2;
  ProgramSettings().SpecificFolder = folder.Path() / "gone";
  const fs::path savedProgram = Program().ProgramFolder;
  Program().ProgramFolder = folder.Path() / "program";
  fs::create_directories(Program().ProgramFolder);
  {
    TfrmOpenScores f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.lstFiles->topLevelItemCount(), 0);
  }
  Program().ProgramFolder = savedProgram;
  ExpectMessages({"The specified drive/directory:\r\n" + (folder.Path() / "gone").string() +
                  "\r\nis not found."});
}

}  // namespace
}  // namespace nrx
