// The award definitions screen: the award groups by tab, the local association and
// bowling-center groups' names and definitions edited in place in the definition table,
// Un-Do back to the files, and the table written to the files when the screen closes.
#pragma once

#include "screens/ui/screen_frame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;
class QToolButton;
class QWidget;

namespace nrx {

class TfrmAwardDef : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmAwardDef(QWidget* parent = nullptr);

  int CurrentAwardGroup() const { return currentGroup_; }
  int CurrentAwardDef() const { return currentDef_; }
  bool Changed() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  QLineEdit* NumberBox(const char* name);
  void FillAwardList();
  void ShowAwardDefinition(int n);
  void ArrangeDefinitionControls();
  void SelectAwardGroupTab();
  void EnableGroupEditing();
  void ShowPinPicker();
  void RefreshProgressive();
  void Touch();
  void StoreNumber(QLineEdit* box);
  void LeaveNumber(QLineEdit* box);
  void SelectListEntry(int row);
  void btnAddClick();
  void btnRemoveClick();
  void btnClearClick();
  void btnUndoClick();
  void btnListClick();
  void btnLoadClick();
  void btnBackupClick();
  void btnDoneClick();
  void FocusNextStop();
  bool HandleKey(QKeyEvent* e);
  void ResetToGroupOne();

  QTabBar* tabGroups;
  QLabel* pnlInfo;
  QCheckBox* chkPressStandings;
  QLineEdit* edtGroupName;
  QListWidget* lstAwards;
  QWidget* pnlMain;
  QWidget* pnlRules;
  QWidget* pnlSplit;
  QWidget* pnlProgressive;
  QLineEdit* edtDescription;
  QComboBox* cmbAssociation;
  QComboBox* cmbType;
  QComboBox* cmbFrequency;
  QComboBox* cmbBasis;
  QComboBox* cmbWhichGame;
  QComboBox* cmbAgeBasis;
  QComboBox* cmbCategory;
  QCheckBox* chkBookAverage;
  std::array<QCheckBox*, 4> chkSexes{};
  QLineEdit* edtPoints;
  QLineEdit* edtMinScore;
  QLineEdit* edtMaxScore;
  QLineEdit* edtMinGames;
  QLineEdit* edtUpperAverage;
  QLineEdit* edtLowerAverage;
  QLineEdit* edtIncrement;
  QLineEdit* edtMinAge;
  QLineEdit* edtMaxAge;
  QLineEdit* edtGames;
  QLabel* lblMinScore;
  QLabel* lblPins;
  QLabel* lblNumber;
  QLabel* lblId;
  QLabel* lblBit;
  std::array<QToolButton*, 10> btnPins{};
  QTableWidget* tblProgressive;
  QPushButton* btnProgressive;
  QPushButton* btnAdd;
  QPushButton* btnRemove;
  QPushButton* btnClear;
  QPushButton* btnUndo;
  QPushButton* btnList;
  QPushButton* btnLoad;
  QPushButton* btnBackup;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnPrintScreen;
  QPushButton* btnDone;

  int currentGroup_ = 1;
  int currentDef_ = 0;
  bool filling_ = false;
  int focusStep_ = 1;
};

int ShowAwardDefinitions();

}  // namespace nrx
