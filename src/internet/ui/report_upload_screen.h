// "Upload Report to Web": the pages of the report in the preview made into picture
// files (JPEG, GIF or BMP, scaled, named by league, report code, page and week) and
// kept in a folder or sent by FTP to the league's own site, with the account of
// Internet Setup. The picture settings are kept per report kind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "internet/report_upload.h"
#include "screens/ui/screen_frame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace nrx {

class TOrvCheckBox;

class TfrmInternetUpload : public TScreenForm {
  Q_OBJECT

 public:
  // Mode 0 reads the report's settings now and stores them when the screen closes.
  explicit TfrmInternetUpload(int mode, QWidget* parent = nullptr);
  ~TfrmInternetUpload() override;

  const TPageUploadSettings& Settings() const { return s_; }
  const std::vector<std::filesystem::path>& Files() const { return files_; }

  // One page as a picture file (a "No data for this page" picture past the report's
  // last page); false after "Unable to create file: " and its name.
  bool SavePageImage(int page);
  // Every page of the page count.
  void GeneratePageImages();

  QComboBox* cbWhere;
  QComboBox* cbFormat;
  QComboBox* cbColor;
  QSpinBox* seQuality;
  QSpinBox* seScale;
  QSpinBox* sePages;
  QRadioButton* rgConversion[3];
  TOrvCheckBox* cbWeekCode;
  QLineEdit* edSample;
  QLineEdit* dlSaveLocation;
  QComboBox* csGIF;
  QPlainTextEdit* Memo2;
  QLabel* lblWhich;
  QLabel* pnlWait;
  QWidget* pnlProgress;
  QProgressBar* pbCurrent;
  QProgressBar* pbTotal;
  QLabel* lblCurrent;
  QLabel* lblBytes;
  QLabel* lblFiles;
  QLabel* Label6;
  QPushButton* btnCancel1;
  QWidget* grpSettings;
  QWidget* pnlTools;
  QPushButton* btnUpload;
  QPushButton* btnReset;
  QPushButton* btnDefaults;
  QPushButton* btnSaveDefault;
  QPushButton* btnHelp;
  QPushButton* btndone;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class TProgress;

  void ShowSettings();
  void FormatChanged();
  void RefreshSample();
  void Upload();
  void Busy(bool busy);
  std::filesystem::path SettingsPath() const;

  int mode_;
  TPageUploadSettings s_;
  std::string leagueFolder_;
  std::vector<std::filesystem::path> files_;
  bool failed_ = false;
  bool abort_ = false;
  bool showing_ = false;
};

// The screen for the report in the preview, modally.
void ShowReportUpload(int mode, QWidget* parent = nullptr);
// As the preview's Web button opens it.
void ShowReportUploadDefault();

}  // namespace nrx
