// "Create a New League": the file name (the stem of the league's files, not its title)
// and, optionally, the folder for a new or copied league.
#pragma once

#include "screens/ui/screen_frame.h"

#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace nrx {

class TfrmNewLeagueName : public TScreenForm {
  Q_OBJECT

 public:
  TfrmNewLeagueName(const std::filesystem::path& folder, QWidget* parent = nullptr);

  std::string Name() const;
  void SetName(const std::string& name);
  const std::filesystem::path& Folder() const { return folder_; }
  void ShowFolderButton(bool shown);
  int NameLimit() const { return limit_; }

 public slots:
  void accept() override;  // btnOK: refuses a name already in use

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void edtFileNameEdited(const QString& text);
  void btnDefaultDriveClick();

  std::filesystem::path folder_;
  int limit_ = 30;
  QPlainTextEdit* Memo1;
  QLineEdit* edtFileName;
  QLineEdit* lblDefaultDrive;
  QPushButton* btnDefaultDrive;
  QPushButton* btnHelp;
  QPushButton* btnCancel;
  QPushButton* btnOK;
  QLabel* lblHints;
};

// Asks for a league file name: `name` gets the text typed (cut to nameCapacity)
// whatever the answer; `folder` the folder chosen, on OK only. 1 OK, 2 Cancel.
int ShowNewLeagueName(std::string& name, int nameCapacity, std::filesystem::path& folder,
                      const std::string& caption, bool showFolderButton);

}  // namespace nrx
