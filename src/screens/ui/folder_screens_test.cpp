#include "screens/ui/folder_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "foundation/program_globals.h"
#include "screens/ui/print_screen_port.h"
#include "support/screen_helpers.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Ctl;

class FolderScreensTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    folder.Write("a/one.txt", "first line\r\nsecond\r\n");
    folder.Write("a/two.b00", std::string("\x01\x02"
                                          "AB",
                                          4));
    folder.Write("a/skip.nxr");
    fs::create_directories(folder.Path() / "b");
    Program().CurrentFolder = folder.Path() / "a";
  }
  void TearDown() override {
    delete DirectoryViewer();
    delete FileDumpWindow();
    PortsTest::TearDown();
  }

  static QStringList Items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // Makes the folder current in a tree once its model has loaded it.
  static void SelectInTree(QTreeView* tree, const fs::path& path) {
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const QString text = QString::fromStdString(path.string());
    NRX_WAIT_TRUE(model->index(text).isValid());
    tree->setCurrentIndex(model->index(text));
  }

  test::TempFolder folder;
};

TEST_F(FolderScreensTest, PickerShowsThePreviousFolderAndGivesTheOneSelected) {
  TFolderPickRequest request{"Choose Folder", folder.Path() / "a", (folder.Path() / "a").string()};
  TfrmDirSel form(request);
  form.show();
  EXPECT_EQ(QString::fromStdString((folder.Path() / "a").string()),
            Ctl<QLabel>(&form, "Label4")->text());
  EXPECT_EQ((QStringList{"one.txt", "skip.nxr", "two.b00"}),
            Items(Ctl<QListWidget>(&form, "FileListBox1")));
  Ctl<QLineEdit>(&form, "Edit2")->setText("*.txt");
  EXPECT_EQ(QStringList{"one.txt"}, Items(Ctl<QListWidget>(&form, "FileListBox1")));

  auto* tree = Ctl<QTreeView>(&form, "dir");
  SelectInTree(tree, folder.Path() / "b");
  EXPECT_EQ(QStringList{}, Items(Ctl<QListWidget>(&form, "FileListBox1")));
  QTest::keyClicks(tree, "xyz");  // typing is ignored
  EXPECT_TRUE(form.isVisible());
  QSignalSpy accepted(&form, &QDialog::accepted);
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(1, accepted.count());
  EXPECT_EQ(folder.Path() / "b", form.SelectedFolder());
}

TEST_F(FolderScreensTest, PickerPortConfirmsWithOneTrailingSeparatorOrCancels) {
  QtFolderPicker picker;
  SetFolderPickerPort(&picker);
  const struct {
    bool confirm;
    bool result;
  } kCases[] = {{true, true}, {false, false}};
  for (const auto& c : kCases) {
    QString caption;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TfrmDirSel*>(QApplication::activeModalWidget());
      if (!form) return;
      caption = form->windowTitle();
      if (c.confirm)
        QTest::mouseClick(Ctl<QPushButton>(form, "btnOK"), Qt::LeftButton);
      else
        QTest::keyClick(form, Qt::Key_Escape);
      if (form->isVisible()) form->reject();
    });
    fs::path chosen = folder.Path() / "a";
    EXPECT_EQ(c.result, SelectDirectory("Backup Folder", chosen)) << c.confirm;
    EXPECT_EQ(QStringLiteral("Backup Folder"), caption);
    EXPECT_EQ(c.confirm ? (folder.Path() / "a/") : (folder.Path() / "a"), chosen) << c.confirm;
  }
  SetFolderPickerPort(nullptr);
}

TEST_F(FolderScreensTest, ViewerIsOneWindowWhoseListsChangeFormat) {
  ShowDirectoryViewer();
  TfrmViewDirectories* first = DirectoryViewer();
  ASSERT_NE(nullptr, first);
  ShowDirectoryViewer();
  EXPECT_EQ(first, DirectoryViewer());
  EXPECT_TRUE(first->isVisible());

  auto* list = Ctl<QListView>(first, "ShellListView1");
  NRX_WAIT_EQ(3, list->model()->rowCount(list->rootIndex()));
  first->SetViewStyle(0, 0);
  EXPECT_EQ(QListView::IconMode, list->viewMode());
  EXPECT_EQ(QSize(48, 48), list->iconSize());
  first->SetViewStyle(0, 3);
  EXPECT_EQ(Ctl<QTreeView>(first, "ShellDetailsView1"),
            Ctl<QStackedWidget>(first, "ShellViews1")->currentWidget());
  EXPECT_EQ(2, first->ViewStyle(1));
}

TEST_F(FolderScreensTest, DumpWindowIsReusedAndShowsTheFileAsAskedFor) {
  ShowFileDump(3);
  TfrmHexDump* form = FileDumpWindow();
  ASSERT_NE(nullptr, form);
  ShowFileDump(5);
  EXPECT_EQ(form, FileDumpWindow());
  EXPECT_EQ(5, form->Mode());

  auto* files = Ctl<QListWidget>(form, "FileListBox1");
  EXPECT_EQ((QStringList{"one.txt", "two.b00"}), Items(files));
  EXPECT_EQ(QStringLiteral("No file Open"), Ctl<QLabel>(form, "pnlFileName")->text());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  const QPoint first = files->visualItemRect(files->item(0)).center();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, first);
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, first);
  EXPECT_EQ(QStringLiteral("one.txt"), Ctl<QLabel>(form, "pnlFileName")->text());
  auto* viewer = Ctl<QPlainTextEdit>(form, "FileViewer");
  const QString hex = viewer->toPlainText();
  EXPECT_TRUE(hex.startsWith("File: ")) << hex.toStdString();
  QTest::mouseClick(Ctl<QPushButton>(form, "btnText"), Qt::LeftButton);
  EXPECT_TRUE(viewer->toPlainText().contains("second")) << viewer->toPlainText().toStdString();
  EXPECT_NE(hex, viewer->toPlainText());
  EXPECT_FALSE(Ctl<QPushButton>(form, "btnHex")->isChecked());

  Ctl<QLineEdit>(form, "Edit1")->setText("*.nxr");
  EXPECT_EQ(QStringList{"skip.nxr"}, Items(files));

  QTest::keyClick(form, Qt::Key_Escape);
  NRX_WAIT_EQ(static_cast<TfrmHexDump*>(nullptr), FileDumpWindow());
}

class RecordedPrintScreen final : public PrintScreenPort {
 public:
  void ShowPrintScreen(QWidget* form, const std::string& title) override {
    forms.push_back(form);
    titles.push_back(title);
  }
  std::vector<QWidget*> forms;
  std::vector<std::string> titles;
};

TEST_F(FolderScreensTest, F7WithAShiftKeyPrintsTheDumpWindowsPicture) {
  RecordedPrintScreen service;
  SetPrintScreenPort(&service);
  ShowFileDump(3);
  TfrmHexDump* form = FileDumpWindow();
  ASSERT_NE(nullptr, form);
  QTest::keyClick(form, Qt::Key_F7);
  EXPECT_TRUE(service.titles.empty()) << "F7 alone is swallowed";
  for (const Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
    QTest::keyClick(form, Qt::Key_F7, m);
  EXPECT_EQ(service.titles, (std::vector<std::string>(3, "File Dump")));
  EXPECT_EQ(service.forms.front(), form);
  SetPrintScreenPort(nullptr);
  QTest::keyClick(form, Qt::Key_Escape);
  NRX_WAIT_EQ(static_cast<TfrmHexDump*>(nullptr), FileDumpWindow());
}

}  // namespace
}  // namespace nrx
