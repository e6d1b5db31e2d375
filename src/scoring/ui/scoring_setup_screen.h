// The scoring setup screen: the center's technician picks the scoring system and sets
// its exchange folders, name layout and capabilities, behind a lock.
#pragma once

#include <QString>
#include <vector>

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace nrx {

class TfrmScoringSetup : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmScoringSetup(QWidget* parent = nullptr);
  ~TfrmScoringSetup() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct TCheck;
  void BuildSystemPage(QWidget* page);
  void BuildOptionsPage(QWidget* page);
  void Prepare();
  void FillControls();
  void RefreshMessageBoxes();
  void ApplyLock();
  void LockToggled(bool locked);
  void SystemChosen(int row);
  void NameLayoutChosen(int row);
  void LengthChanged();
  void RevisionChanged(int value);
  void UpdateFile();
  void ResetDefaults();

  bool busy_ = false;
  QTabWidget* pages = nullptr;
  QPushButton *btnLock = nullptr, *btnDone = nullptr, *btnUpdate = nullptr, *btnReset = nullptr;
  QPushButton *btnPrintScreen = nullptr, *btnFAQ = nullptr, *btnHelp = nullptr;
  QPushButton *btnExportBrowse = nullptr, *btnScoresBrowse = nullptr, *btnFrontDeskBrowse = nullptr,
              *btnSharedName = nullptr;
  QComboBox *cmbSystem = nullptr, *cmbNoTap = nullptr, *cmbSplits = nullptr, *cmbStrike = nullptr,
            *cmbScoreSheet = nullptr, *cmbNameLayout = nullptr;
  QLineEdit *edExport = nullptr, *edScores = nullptr, *edFrontDesk = nullptr,
            *edSharedName = nullptr, *edIniFolder = nullptr;
  QSpinBox *spnRevision = nullptr, *spnFirstLength = nullptr, *spnLastLength = nullptr,
           *spnMaxPlayers = nullptr;
  QCheckBox* ckIgnoreZero = nullptr;
  QCheckBox* ckStripPunctuation = nullptr;
  QCheckBox *ckBowlerMessage = nullptr, *ckFrontDeskMessage = nullptr, *ckExciter = nullptr,
            *ckNoNegative = nullptr;
  std::vector<TCheck> checks_;
  QWidget* grpOptions = nullptr;
  QLabel* lblSystem = nullptr;
  QLabel* lblVersion = nullptr;
};

// Copies the open league's scoring options in, runs the screen and copies them back.
void ShowScoringSetup();

// Ctrl+F12 on the scoring screens (`toggle`) switches debug mode, F12 alone only says
// how it stands.
void SwitchDebugMode(bool toggle);

}  // namespace nrx
