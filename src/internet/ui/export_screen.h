// The "Data Export" dialog (TfrmExport): the rows of the running report written to a
// text file in the format, folder, name and type the user picks.
#pragma once

#include <filesystem>
#include <string>

#include "reports/lists/data_export_port.h"
#include "screens/ui/screen_frame.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nrx {

class TfrmExport : public TScreenForm {
  Q_OBJECT

 public:
  // `tag`: 0 a list report of the reports screen, 1 and above the style-driven
  // reports, 2 to 4 the association final average reports.
  TfrmExport(int tag, const std::string& title, int namesCount, QWidget* parent = nullptr);

  std::filesystem::path Folder() const { return folder_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void done(int result) override;

 private:
  void btnExportClick();
  void btnFolderClick();

  int tag_;
  std::filesystem::path folder_;
  QButtonGroup* grpFormat;
  QCheckBox* ckFieldId;
  QLabel* lblExport;
  QPushButton* btnFolder;
  QLineEdit* edFileName;
  QComboBox* cmbFileType;
  QLabel* Label3;
  QLabel* lblNames;
  QPushButton* btnExport;
  QPushButton* btnHelp;
  QPushButton* btnCancel;
};

// Shows the dialog modally for the running report; its result.
int ShowDataExport(int tag);

// The dialog for the league reports below this screen (the general reports' Export).
class TDataExportScreen final : public TDataExportPort {
 public:
  int ShowDataExport(int tag) override { return nrx::ShowDataExport(tag); }
};

}  // namespace nrx
