// The "General League Reports" screen: the league's reports from the report
// definitions, the options of the selected one, and Print, Preview and Export. Opened
// with a report number it is the layout step of that report's preview.
#pragma once

#include <vector>

#include "reports/lists/report_options.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nrx {

// The modal result that makes a previewed report run again with the new options.
inline constexpr int kReportLayoutChanged = 999;

class TfrmReports : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmReports(int tag, QWidget* parent = nullptr);

  int CurrentReport() const { return report_; }
  const TReportOptionView& View() const { return view_; }

  void BuildReportList();
  void ShowReportOptions();
  void done(int result) override;

  QListWidget* lstReports;
  QLabel* lblListPanel;
  QLineEdit* edtTitle;
  QComboBox* WhoGroup;
  QComboBox* SexGroup;
  QComboBox* SeparateGroup;
  QComboBox* OrderGroup;
  QComboBox* ScoreGroup;
  QComboBox* DivGroup;
  QComboBox* FontGroup;
  QComboBox* Whichheadings;
  QLabel* lblStyle;
  QLabel* lblSuggested;
  QPushButton* btnSelectStyle;
  QPushButton* btnViewSuggested;
  QCheckBox* chkBlackInk;
  QCheckBox* chkRep14inch;
  QCheckBox* chkNewPage;
  QCheckBox* chkHighScores;
  QCheckBox* chkMoreSpace;
  QCheckBox* chkNickname;
  QCheckBox* chkSpaceEvery5;
  QGroupBox* RosterOptionGroup;
  QCheckBox* chkNicknameWithName;
  QCheckBox* chkLaneOrder;
  QCheckBox* chkTeamSpace;
  QCheckBox* chkRosterHeading;
  QCheckBox* chkPagePerTeam;
  QCheckBox* chkSecondSection;
  QSpinBox* seSecondStyle;
  QLabel* lblSecondStyle;
  QPushButton* btnSecondStyle;
  QSpinBox* seMinimumGames;
  QLabel* lblMinimumGames;
  QPushButton* btnPrint;
  QPushButton* btnPreview;
  QPushButton* btnExport;
  QPushButton* btnReset;
  QPushButton* btnFonts;
  QPushButton* btnHelp;
  QPushButton* btnFAQ;
  QPushButton* btnPrintScreen;
  QPushButton* btnOK;

 protected:
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TReportDef& Def();
  void RunReport(bool exporting);
  void ChooseStyle(bool second);
  void StoreOption(At<std::uint8_t> field, int value, bool showAgain = true);
  void StoreBit(At<std::uint8_t> field, std::uint8_t bit, bool on, bool showAgain = true);
  void TitleEdited();
  QLabel* LabelFor(QWidget* box, const char* text);

  int tag_;
  int report_ = 0;
  bool filling_ = false;
  std::vector<int> numbers_;
  TReportOptionView view_;
  std::vector<std::pair<QWidget*, QLabel*>> labels_;
};

// Brings the league up to date when it changed, shows the screen with `tag` (0 normal
// use; N the layout step of previewed report N) and returns its modal result.
int ShowReportsScreen(int tag);

}  // namespace nrx
