// The font and graphics selection TfrmGraphics ("Font and Graphics Selection"): the
// fonts, logo, watermark, message icon and heading switches of one report class's set,
// edited in the print library's current set and saved to the class's file.
#pragma once

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace nrx {

class TfrmGraphics final : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmGraphics(int reportClass, QWidget* parent = nullptr);
  int ReportClassShown() const { return class_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void done(int result) override;

 private:
  void LoadForEditing(int reportClass);
  void LoadControls();
  void DrawFontSampleOfList();
  // Opens the image selector for a picture entry; true when a file that exists was chosen.
  bool PickPicture(int entry);
  void PictureSwitch(int entry, bool on);

  int class_ = 0;
  bool loading_ = false;

  QLabel* lblDefaultSet;
  QLabel* lblSelectClass;
  QComboBox* cbReportClass;
  QLabel* lblOverride;
  QListWidget* ckUseWhichSet;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* ckForceDefaults;
  QListWidget* lstPickFont;
  QLabel* FontSample;
  QPushButton* btnRules2;
  QCheckBox* ckLogo;
  QCheckBox* ckOmit_Center;
  QCheckBox* ckWaterMark;
  QCheckBox* ckWaterMark2;
  QCheckBox* ckMessageIcon;
  QCheckBox* ckMirror;
  QCheckBox* ckFlip;
  QLineEdit* edLogo;
  QLineEdit* edWatermark;
  QLineEdit* edIcon;
  QToolButton* imLogo;
  QToolButton* imWatermark;
  QToolButton* imMessageIcon;
  QPushButton* btnUnDo;
  QPushButton* btnLoadDefault;
  QPushButton* btnResetFonts;
  QPushButton* btnSaveDefault;
  QPushButton* btnDone;
};

// Edits the set of the report class (0 "MY Default", 1 to 9) and returns the modal result.
int ShowFontGraphics(int reportClass);

}  // namespace nrx
