// The automatic scoring screen: the night's lane, pinsetter and console options and
// sending every shift's line-up to the center's scoring system. Its pages live in
// auto_scoring_export_page.cpp, auto_scoring_options_page.cpp, auto_scoring_import_page.cpp
// and auto_scoring_score_sheets_page.cpp; the options of the export and options pages are
// filled and stored in auto_scoring_night_options.cpp.
#pragma once

#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace nrx {

class TOrvSheet;

class TfrmAutoScoring2 : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmAutoScoring2(int mode, QWidget* parent = nullptr);
  ~TfrmAutoScoring2() override;

  // Rebuilds the screen from the settings.
  void RefreshAutoScoring();
  // The export and options pages from the settings.
  void ShowExportOptions();
  // What the scores file waiting for the league holds.
  void RefreshImportStatus();
  // Team `teamNumber`'s game `game` of week `week` on the score-sheet page, from the
  // picked file when `fromSpecialFile`.
  void ShowScoreSheet(int teamNumber, int game, int week, bool fromSpecialFile);
  // One step of the waiting status's blink (the blink timer's tick).
  void BlinkStatus();
  // True when an import was started on the screen.
  bool ImportStarted() const { return importStarted_; }

  QTabWidget* Tabs = nullptr;
  QWidget *pgExport = nullptr, *pgOptions = nullptr, *pgImport = nullptr;
  QGroupBox *ShiftBoxImp = nullptr, *GroupBox2 = nullptr;
  QComboBox *ShiftListImp = nullptr, *lstImportMode = nullptr, *lstImportList = nullptr;
  QCheckBox *ckMakeAverage = nullptr, *ckNoSubs = nullptr, *ckReorder = nullptr,
            *ckInteractive = nullptr, *ckIgnoreID = nullptr, *ckTeamNameChanges = nullptr;
  QLabel *lblFound = nullptr, *lblImportStatus = nullptr, *lblSpecialFile = nullptr;
  QLineEdit* edFromFDmsg = nullptr;
  QPushButton *btnImport = nullptr, *RzBitBtn1 = nullptr, *btnSelectFile = nullptr,
              *btnImportSelected = nullptr, *btnPreProcess = nullptr;
  QTimer* blinkTimer = nullptr;
  QWidget* pgScoreSheets = nullptr;
  QListWidget* lstTeams = nullptr;
  QSpinBox *spGame = nullptr, *spWeek = nullptr;
  QCheckBox* ckSpecial = nullptr;
  QLabel* lblSheet = nullptr;
  TOrvSheet* sheet = nullptr;
  QGroupBox *ShiftBox = nullptr, *GroupBox4 = nullptr, *gbMessages = nullptr, *gbKiosk = nullptr;
  QComboBox *cbShift = nullptr, *lstMovement = nullptr, *lstNumGames = nullptr, *lstPairs = nullptr,
            *cbLanes = nullptr, *cbGraphics = nullptr, *cbAges = nullptr, *cbMood = nullptr,
            *cbSexes = nullptr, *cbPracticeType = nullptr, *cbPracticeBefore = nullptr,
            *cbLanesOFF = nullptr, *cbMonitorsOFF = nullptr;
  QSpinBox *lstFrames_Each = nullptr, *edPractice = nullptr;
  QCheckBox *ckSplits = nullptr, *ckStrike369 = nullptr, *ck10 = nullptr, *ck9 = nullptr,
            *ck8 = nullptr, *ckSpeedBowling = nullptr, *ckAutoPrint = nullptr,
            *ckAddDelete = nullptr, *ckModify = nullptr, *ckSameLane = nullptr,
            *ckUseNicknames = nullptr, *ckMI = nullptr, *ckGame_Switch = nullptr,
            *ckEnableKeyboard = nullptr, *ckPairMode = nullptr, *ckSwapPairs = nullptr,
            *ckBlrMsgPractice = nullptr, *ckBlrMsgGame1 = nullptr, *ckBlrMsgEndGame = nullptr,
            *ckBlrMsgEndNight = nullptr, *ckAutoAssign = nullptr, *ckFoul = nullptr,
            *ckShadow = nullptr, *ckPracticeTime = nullptr, *ckStopAfterEachGame = nullptr,
            *ckPinsettersOFF = nullptr, *ckPracticePinsetters = nullptr, *ckDummy = nullptr;
  QLineEdit *edFDmsg = nullptr, *edBLRmsg = nullptr, *edAMF = nullptr, *edAMF2 = nullptr;
  QLabel *lblAMF = nullptr, *lblAMF2 = nullptr;
  QPushButton* btnUnknown = nullptr;
  QLabel *lblWeek = nullptr, *lblSystem = nullptr, *lblWeekStatus = nullptr, *lblNumGames = nullptr,
         *lblPairs = nullptr, *lblPractice = nullptr;
  QPushButton *btnExport = nullptr, *btnDone = nullptr, *btnLog = nullptr, *btnDetails = nullptr,
              *btnSetup = nullptr, *btnPrint = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BuildExportPage();
  void BuildOptionsPage();
  void BuildImportPage();
  void BuildScoreSheetPage();
  void FillScoreSheetPage();
  void FillSheetTeams(int week);
  void ShowChosenSheet();
  // The teams of the last import, to import one alone.
  void FillImportList();
  void ImportClicked(bool finished);
  void ImportSelectedClicked();
  void PreProcessClicked();
  // After an import: the log when the storing logged anything, the screen closed when
  // scores were stored (outside debug mode).
  void AfterImport(int result, bool logged);
  void ConnectHandlers();
  void SetOption(std::int32_t bit, bool on);
  void SetBowlingKind(std::int32_t kind);
  void ExportClicked();
  void ShowLog();

  bool filling_ = false;
  bool importStarted_ = false;
  int mode_ = 0;
};

// Opens the screen modally (mode 1 on its import page) with the league's scoring
// settings, and stores them back afterwards. True when an import was started there.
bool ShowAutoScoring(int mode);

}  // namespace nrx
