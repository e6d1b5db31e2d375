// The program setup dialog: the user's level, hints and sounds, phone numbers, the
// league and printing switches, the clock and the kiosk. OK writes the program
// settings file.
#pragma once

#include <array>

#include "screens/ui/screen_frame.h"
#include "settings/program_settings.h"

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace nrx {

class TfrmProgramSetup : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmProgramSetup(QWidget* parent = nullptr);

 public slots:
  void accept() override;  // OK: stores every value and writes the settings file

 protected:
 private:
  void Fill();
  void Store();

  QComboBox* cmbExpertise;
  QCheckBox* ckHints;
  QCheckBox* ckSounds;
  QComboBox* cmbPhoneFormat;
  QLineEdit* edAreaCode;
  QCheckBox* ckPrintAreaCode;
  QCheckBox* ckBackupReminder;
  QCheckBox* ckStartInMyMenu;
  QCheckBox* ckTimeStamp;
  QCheckBox* ckTextEffects;
  QCheckBox* ckNeverDoColor;
  QCheckBox* ckA4Paper;
  QCheckBox* ckDefaultFonts;
  QCheckBox* ckInitialFonts;
  QLineEdit* edDateTimeFormat;
  QLabel* lblDateTimeSample;
  QLabel* lblDateFormats;
  QCheckBox* ckKioskExport;
  QSpinBox* spnKioskMinutes;
  QSpinBox* spnKioskDuration;
  std::array<QLineEdit*, kKioskDriveCount> edKioskDrives;  // edKioskDriveM to edKioskDriveR
  QPushButton* btnPassword;
  QPushButton* btnFontsGraphics;
  QPushButton* btnAutoScore;
  QPushButton* btnInternetSetup;
  QPushButton* btnHelp;
  QPushButton* btnCancel;
  QPushButton* btnOK;
  QLabel* pnlStatus;
};

// Creates the dialog, runs it modally and returns its result (1 OK, 0 Cancel).
int ShowProgramSetup();

}  // namespace nrx
