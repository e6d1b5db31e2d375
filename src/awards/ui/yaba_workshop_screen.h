// The youth association workshop: the award options, the qualifying rules of the
// youth tournament, the qualifier lists with the children's answers, and the reports
// page. Every setting lands in the rules record at once; closing writes the record.
#pragma once

#include <array>
#include <vector>

#include "reports/awards/youth_worksheet.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QWidget;

namespace nrx {

class TfrmYABA : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmYABA(QWidget* parent = nullptr);

  // Fills a page group: 0 the awards page, 1 the qualifying rules, 2 the lists (the
  // page's list), 3 the reports page.
  void RefreshWorkshopPage(int mode);
  // Fills the list for mode 0 (summary) to 3 (second period).
  void ShowYouthList(int mode);
  // The period the selected line answers for.
  int CurrentYouthPeriod() const;
  // The periods and division the reports page chose for a filled worksheet.
  TWorksheetChoice WorksheetChoice() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildAwardsPage();
  QWidget* BuildRulesPage();
  QWidget* BuildReportsPage();
  void BuildListParts();
  void PageChanged(int page);
  void AdvanceCellChanged(QTableWidgetItem* item);
  void ListLineSelected();
  // Runs an answer on the selected line and shows the page again where it was.
  template <class Action>
  void Answer(Action action);
  int SelectedEntry() const;
  void FormChoiceChanged();
  void PreviewSelectedForm();
  // The address book at an entry (0 the bowler list), then the addresses shown again.
  void ChangeAddress(int bookEntry);
  QPushButton* AddressButton(QWidget* page, const char* name);

  QTabWidget* pcYABA;
  QComboBox* cbYabaId;
  QRadioButton* rbBookYes;
  QRadioButton* rbBookNo;
  QCheckBox* cbPrebowled;
  QComboBox* cbAwardsMailTo;
  QComboBox* cbTournamentMailTo;
  QLabel* lblLocalAssoc;
  QLabel* lblAwardsAddress;
  QLabel* lblTournamentAddress;
  QComboBox* cbRounding;
  std::array<QSpinBox*, 4> edWeeks{};
  QTableWidget* sgAdvance;

  QListWidget* lbYouth;
  QWidget* hdrSummary;
  QWidget* hdrBowlers;
  QWidget* pnlActions;
  QWidget* pnlDivisions;
  QPushButton* btnClear;
  QPushButton* btnDeclines;
  QPushButton* btnAccepts;
  QPushButton* btnScratch;
  QPushButton* btnHandicap;
  QLabel* lblScratchHandicap;
  QToolButton* sbBoys;
  QToolButton* sbGirls;
  QToolButton* sbUnder12;
  QToolButton* sb12Up;
  QToolButton* sbScratch;
  QToolButton* sbHandicap;

  QComboBox* cbForm;
  QCheckBox* cbPeriod1;
  QCheckBox* cbPeriod2;
  QRadioButton* rbAllDivisions;
  QRadioButton* rbOneDivision;
  QComboBox* cbDivision;
  QCheckBox* cbBlank;
  QCheckBox* cbBlackInk;
  QPushButton* btnPreviewForm;

  std::vector<int> lineEntries_;
  int listMode_ = -1;
  bool filling_ = false;
};

// Marks the league for a recompute and runs the workshop.
int ShowYABAWorkshop();

}  // namespace nrx
