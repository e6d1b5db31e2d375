// The interface file picker: every line-up or scores file of a folder with what its
// header says, filtered by weekday and sorted by any column, for choosing one file to
// import from any folder.
#pragma once

#include <string>
#include <vector>

#include "scoring/interface_file_list.h"
#include "screens/ui/screen_frame.h"

class QButtonGroup;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTreeView;
class QTreeWidget;

namespace nrx {

class TfrmOpenScores : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmOpenScores(QWidget* parent = nullptr);

  // The current folder followed by the chosen file's name; empty when nothing is chosen.
  std::string ChosenFile() const;
  // Lists the current folder again.
  void BuildList();

  QTreeWidget* lstFiles = nullptr;
  QTabBar* tabDays = nullptr;
  QPushButton *btnExportFiles = nullptr, *btnScoreFiles = nullptr, *btnAllFiles = nullptr;
  QRadioButton *rbDefault = nullptr, *rbLast = nullptr, *rbSpecific = nullptr;
  QLineEdit* edSpecific = nullptr;
  QPushButton *btnSelectFolder = nullptr, *btnSelect = nullptr, *btnCancel = nullptr,
              *btnPrint = nullptr;
  QLabel *lblCount = nullptr, *lblCount2 = nullptr, *lblLastFolder = nullptr,
         *lblDefaultFolder = nullptr;
  QTreeView* treeFolders = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ChooseFolder();
  void SetFileKind(int kind);
  void HeaderClicked(int section);
  void PrintScreen();
  void FillRows();

  std::vector<TInterfaceFileEntry> entries_;
  QFileSystemModel* folders_ = nullptr;
  bool busy_ = true;
};

// Opens the picker modally; the chosen file's full path, or empty when cancelled.
std::string ShowInterfaceFilePicker();

}  // namespace nrx
