// The folder picker (TfrmDirSel, modal, behind the folder picker port), the folder
// viewer (TfrmViewDirectories) and the file dump window (TfrmHexDump), both modeless
// and kept as one instance each while open.
#pragma once

#include "screens/ui/screen_frame.h"

#include <filesystem>
#include <string>

#include "foundation/folder_picker.h"

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeView;

namespace nrx {

// A tool window whose status pane shows the hint of the control under the mouse.
class TToolDialog : public TScreenForm {
 public:
  explicit TToolDialog(QWidget* parent);

 protected:
  QLabel* pnlStatus;
};

class TfrmDirSel : public TToolDialog {
  Q_OBJECT

 public:
  explicit TfrmDirSel(const TFolderPickRequest& request, QWidget* parent = nullptr);
  // The folder selected in the tree.
  std::filesystem::path SelectedFolder() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FollowTree();

  QLabel* Label3;
  QLabel* Label4;
  QTreeView* dir;
  QFileSystemModel* folders_;
  QListWidget* FileListBox1;
  QLineEdit* Edit2;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

// Shows TfrmDirSel modally over the active window.
class QtFolderPicker final : public FolderPickerPort {
 public:
  bool Pick(const TFolderPickRequest& request, std::filesystem::path& chosen) override;
};

class TfrmViewDirectories : public TToolDialog {
  Q_OBJECT

 public:
  explicit TfrmViewDirectories(QWidget* parent = nullptr);
  // 0 large icons, 1 small icons, 2 list, 3 details.
  int ViewStyle(int pane) const { return styles_[pane]; }
  void SetViewStyle(int pane, int style);

 private:
  struct TPane {
    QTreeView* tree = nullptr;
    QStackedWidget* views = nullptr;
    QListView* list = nullptr;
    QTreeView* details = nullptr;
    QFileSystemModel* files = nullptr;
  };
  QWidget* MakePane(int pane);

  TPane panes_[2];
  int styles_[2] = {2, 2};
  QPushButton* btnHelp;
};

// Creates the viewer when it is not open, and brings it to the front.
void ShowDirectoryViewer();

class TfrmHexDump : public TToolDialog {
  Q_OBJECT

 public:
  explicit TfrmHexDump(QWidget* parent = nullptr);
  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  // Shows the folder's files that match the mask.
  void ShowFolder(const std::filesystem::path& folder);
  // (Re)loads the file selected in the list with the switches as they stand.
  void LoadSelectedFile();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FillFiles();

  int mode_ = 0;
  std::filesystem::path folder_;
  QComboBox* DriveComboBox1;
  QTreeView* DirectoryListBox1;
  QFileSystemModel* folders_;
  QListWidget* FileListBox1;
  QLineEdit* Edit1;
  QPlainTextEdit* FileViewer;
  QButtonGroup* showAs_;
  QPushButton* btnHex;
  QPushButton* btnText;
  QPushButton* btnBreakLines;
  QPushButton* btn816;
  QPushButton* btnStrings;
  QLabel* pnlFileName;
  QPushButton* btnClose;
  QPushButton* btnHelp;
  QPushButton* btnFaq;
  QPushButton* btnFolders;
};

// Creates the window when it is not open, gives it the mode, and brings it to the front.
void ShowFileDump(int mode);
// The open viewer and dump window; nullptr when closed.
TfrmViewDirectories* DirectoryViewer();
TfrmHexDump* FileDumpWindow();

}  // namespace nrx
