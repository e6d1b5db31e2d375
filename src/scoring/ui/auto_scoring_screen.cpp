#include "scoring/ui/auto_scoring_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

#include "foundation/dates.h"
#include "foundation/file_opener.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/league_settings.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "league/records/week_record.h"
#include "scoring/front_desk_export.h"
#include "scoring/import_details.h"
#include "scoring/import_options.h"
#include "scoring/lineup_export.h"
#include "scoring/player_record.h"
#include "scoring/recap_data.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/import_details_screen.h"
#include "scoring/ui/interface_file_picker.h"
#include "scoring/ui/orv_sheet.h"
#include "scoring/ui/scoring_setup_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

namespace opt = lineup_option;
constexpr std::int32_t kAutoStart = opt::AutoStart;
constexpr std::int32_t kIgnoreIdNumbers = 0x800000;
constexpr int kAmfBoss = 8;
constexpr int kQubica = 3;

bool g_importStarted = false;

int InterfaceRevision() {
  return StrToLongInt(TrimBlanks(ScoringSettings().Scoring_Version));
}

bool Yes(const std::string& flag) {
  return flag == "Y";
}

QComboBox* Choices(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const char* item : items) c->addItem(QString::fromLatin1(item));
  return c;
}

QComboBox* Numbers(QWidget* parent, const char* name) {
  return Choices(parent, name, {"1", "2", "3", "4", "5", "6"});
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title) {
  auto* g = new QGroupBox(QString::fromLatin1(title), parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

constexpr std::initializer_list<const char*> kTurnOff = {"Do not turn off",
                                                         "Right away",
                                                         "1 minute after ALL are finished",
                                                         "2 minutes after ALL are finished",
                                                         "3 minutes after ALL are finished",
                                                         "5 minutes after ALL are finished",
                                                         "9 minutes after ALL are finished",
                                                         "1 minute",
                                                         "2 minutes",
                                                         "3 minutes",
                                                         "5 minutes",
                                                         "10 minutes",
                                                         "15 minutes",
                                                         "20 minutes",
                                                         "30 minutes"};

}  // namespace

TfrmAutoScoring2::TfrmAutoScoring2(int mode, QWidget* parent)
    : TScreenForm(parent, "IDH_Automatic_Scoring_Interface") {
  setObjectName("frmAutoScoring2");
  setProperty("tag", mode);
  auto* layout = new QVBoxLayout(this);
  Tabs = new QTabWidget(this);
  Tabs->setObjectName("Tabs");
  pgExport = new QWidget(Tabs);
  pgExport->setObjectName("pgExport");
  pgOptions = new QWidget(Tabs);
  pgOptions->setObjectName("pgOptions");
  pgImport = new QWidget(Tabs);
  pgImport->setObjectName("pgImport");
  Tabs->addTab(pgExport, QStringLiteral("Export to Front Desk"));
  Tabs->addTab(pgImport, QStringLiteral("Import Scores from Front Desk"));
  pgScoreSheets = new QWidget(Tabs);
  pgScoreSheets->setObjectName("pgScoreSheets");
  Tabs->addTab(pgScoreSheets, QStringLiteral("View Score Sheets"));
  Tabs->addTab(pgOptions, QStringLiteral("Front Desk, Lanes && Pinsetter Options"));
  layout->addWidget(Tabs, 1);
  BuildExportPage();
  BuildOptionsPage();
  BuildImportPage();
  BuildScoreSheetPage();
  mode_ = mode;

  auto* bar = new QHBoxLayout;
  btnLog = MakeToolButton(this, "btnLog", "Import &Log", "Show the automatic scoring error log");
  btnDetails =
      MakeToolButton(this, "btnDetails", "Details", "The files and names of the last import");
  btnSetup = MakeToolButton(this, "btnSetup", "Setup", "Set up the scoring system");
  btnPrint = MakeToolButton(this, "btnPrint", "Print",
                            "Print this screen or save screen image to a disk file");
  auto* btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  auto* btnFAQ = MakeToolButton(
      this, "btnFAQ", "FAQ",
      "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and more!");
  btnDone =
      MakeToolButton(this, "btnDone", "&Done", "ESC - Close this form and return to the menu");
  lblSystem = new QLabel(this);
  lblSystem->setObjectName("lblSystem");
  for (QWidget* w :
       std::initializer_list<QWidget*>{btnLog, btnDetails, btnSetup, btnPrint, btnHelp, btnFAQ})
    bar->addWidget(w);
  bar->addWidget(lblSystem, 1);
  bar->addWidget(btnDone);
  layout->addLayout(bar);
  layout->addWidget(MakeStatusPane("pnlHint"));
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrint, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, FromQString(windowTitle())); });
  connect(btnDetails, &QPushButton::clicked, this, [] { ShowImportDetails(true); });
  connect(btnLog, &QPushButton::clicked, this, &TfrmAutoScoring2::ShowLog);
  connect(btnSetup, &QPushButton::clicked, this, [this] {
    // The setup screen loads the league's settings afresh: this screen's go in first.
    SaveScoringSettings();
    ShowScoringSetup();
    ShowExportOptions();
  });
  ConnectHandlers();
  resize(980, 640);

  // The screen's own settings: the interface file and the league's.
  ReadScoringIni(ScoringIniPath());
  zqRead_League_INIfile();
  LineupRunOptions().PinsettersOff = 5;
  LineupRunOptions().MonitorsOff = 5;
}

TfrmAutoScoring2::~TfrmAutoScoring2() {
  WriteScoringIni(ScoringIniPath());
  zqWrite_League_INIfile();
}

void TfrmAutoScoring2::BuildExportPage() {
  auto* grid = new QGridLayout(pgExport);
  lblWeek = new QLabel(pgExport);
  lblWeek->setObjectName("lblWeek");
  lblWeekStatus = new QLabel(pgExport);
  lblWeekStatus->setObjectName("lblWeekStatus");
  btnExport = MakeToolButton(pgExport, "btnExport", "Export to Front Desk",
                             "Send the line-up of the night to the scoring system");
  ShiftBox = Group(pgExport, "ShiftBox", "Shift/Squad");
  auto* sl = new QVBoxLayout(ShiftBox);
  cbShift = new QComboBox(ShiftBox);
  cbShift->setObjectName("cbShift");
  sl->addWidget(cbShift);
  cbLanes = Choices(pgExport, "cbLanes",
                    {"Export all lanes to front desk", "Export from first through last pair used",
                     "Export only pairs with bowlers"});
  grid->addWidget(lblWeek, 0, 0, 1, 2);
  grid->addWidget(btnExport, 0, 2);
  grid->addWidget(lblWeekStatus, 1, 0, 1, 3);
  grid->addWidget(ShiftBox, 2, 0);
  grid->addWidget(cbLanes, 2, 1);
  lblAMF = new QLabel(QStringLiteral("Event code"), pgExport);
  edAMF = new QLineEdit(pgExport);
  edAMF->setObjectName("edAMF");
  edAMF->setMaxLength(3);
  grid->addWidget(lblAMF, 1, 2);
  grid->addWidget(edAMF, 2, 2);

  GroupBox4 = Group(pgExport, "GroupBox4", "Bowling options");
  auto* bl = new QVBoxLayout(GroupBox4);
  ckSplits = MakeCheckBox(GroupBox4, "ckSplits", "Splits count as strikes");
  ckStrike369 = MakeCheckBox(GroupBox4, "ckStrike369", "Automatic strike in 3, 6, 9");
  ck10 = MakeCheckBox(GroupBox4, "ck10", "Regular Bowling");
  ck9 = MakeCheckBox(GroupBox4, "ck9", "9-pin No-Tap");
  ck8 = MakeCheckBox(GroupBox4, "ck8", "8-pin No-Tap");
  ckSpeedBowling = MakeCheckBox(GroupBox4, "ckSpeedBowling", "Speed Bowling");
  for (QWidget* w :
       std::initializer_list<QWidget*>{ckSplits, ckStrike369, ck10, ck9, ck8, ckSpeedBowling})
    bl->addWidget(w);
  grid->addWidget(GroupBox4, 3, 0);

  auto* consoles = Group(pgExport, "gbConsoles", "Lanes and consoles");
  auto* cl = new QGridLayout(consoles);
  ckAutoPrint = MakeCheckBox(consoles, "ckAutoPrint", "Auto-Print Scoresheets ");
  ckAddDelete = MakeCheckBox(consoles, "ckAddDelete", "Allow delete/add extra bowlers");
  ckModify = MakeCheckBox(consoles, "ckModify", "Allow edit names, ave && HDCP");
  ckSameLane = MakeCheckBox(consoles, "ckSameLane", "Bowl all frames on same lane");
  ckUseNicknames = MakeCheckBox(consoles, "ckUseNicknames", "Send Nicknames to the lanes");
  ckMI = MakeCheckBox(consoles, "ckMI", "Include middle initial");
  ckGame_Switch = MakeCheckBox(consoles, "ckGame_Switch", "Change starting lane each game");
  ckEnableKeyboard = MakeCheckBox(consoles, "ckEnableKeyboard", "Disable the console keyboards");
  ckPairMode = MakeCheckBox(consoles, "ckPairMode", "Bowl in normal PAIR mode");
  ckDummy = MakeCheckBox(consoles, "ckDummy", "Diagnostics: Create dummy IMPORT file");
  lstFrames_Each = new QSpinBox(consoles);
  lstFrames_Each->setObjectName("lstFrames_Each");
  lstFrames_Each->setRange(1, 10);
  cbGraphics = Choices(consoles, "cbGraphics",
                       {"Default as set from front desk", "Exciters ON", "Exciters OFF",
                        "Bowler has control of exciters"});
  int row = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{ckAutoPrint, ckAddDelete, ckModify, ckSameLane,
                                                    ckUseNicknames, ckMI, ckGame_Switch,
                                                    ckEnableKeyboard, ckPairMode, ckDummy})
    cl->addWidget(w, row++, 0, 1, 2);
  cl->addWidget(new QLabel(QStringLiteral("Frames each time up"), consoles), row, 0);
  cl->addWidget(lstFrames_Each, row++, 1);
  cl->addWidget(cbGraphics, row, 0, 1, 2);
  grid->addWidget(consoles, 3, 1, 2, 1);

  auto* movement = Group(pgExport, "gbMovement", "Lane movement");
  auto* ml = new QGridLayout(movement);
  lstMovement = new QComboBox(movement);
  lstMovement->setObjectName("lstMovement");
  for (const char* m : kMovementChoices) lstMovement->addItem(QString::fromLatin1(m));
  lstNumGames = Numbers(movement, "lstNumGames");
  lstPairs = Numbers(movement, "lstPairs");
  ckSwapPairs = MakeCheckBox(movement, "ckSwapPairs", "Swap even/odd lanes");
  ml->addWidget(lstMovement, 0, 0, 1, 2);
  lblNumGames = new QLabel(QStringLiteral("Games on each pair"), movement);
  lblPairs = new QLabel(QStringLiteral("Pairs to move"), movement);
  ml->addWidget(lblNumGames, 1, 0);
  ml->addWidget(lstNumGames, 1, 1);
  ml->addWidget(lblPairs, 2, 0);
  ml->addWidget(lstPairs, 2, 1);
  ml->addWidget(ckSwapPairs, 3, 0, 1, 2);
  grid->addWidget(movement, 4, 0);

  gbMessages = Group(pgExport, "gbMessages", "Messages");
  auto* gl = new QGridLayout(gbMessages);
  edFDmsg = new QLineEdit(gbMessages);
  edFDmsg->setObjectName("edFDmsg");
  edFDmsg->setMaxLength(255);
  edBLRmsg = new QLineEdit(gbMessages);
  edBLRmsg->setObjectName("edBLRmsg");
  edBLRmsg->setMaxLength(255);
  ckBlrMsgPractice = MakeCheckBox(gbMessages, "ckBlrMsgPractice", "During practice");
  ckBlrMsgGame1 = MakeCheckBox(gbMessages, "ckBlrMsgGame1", "Game 1");
  ckBlrMsgEndGame = MakeCheckBox(gbMessages, "ckBlrMsgEndGame", "End of each game");
  ckBlrMsgEndNight = MakeCheckBox(gbMessages, "ckBlrMsgEndNight", "End of the night");
  gl->addWidget(new QLabel(QStringLiteral("To the front desk:"), gbMessages), 0, 0);
  gl->addWidget(edFDmsg, 0, 1, 1, 4);
  gl->addWidget(new QLabel(QStringLiteral("To the bowlers:"), gbMessages), 1, 0);
  gl->addWidget(edBLRmsg, 1, 1, 1, 4);
  gl->addWidget(ckBlrMsgPractice, 2, 1);
  gl->addWidget(ckBlrMsgGame1, 2, 2);
  gl->addWidget(ckBlrMsgEndGame, 2, 3);
  gl->addWidget(ckBlrMsgEndNight, 2, 4);
  grid->addWidget(gbMessages, 5, 0, 1, 3);
  grid->setRowStretch(6, 1);
}

void TfrmAutoScoring2::BuildOptionsPage() {
  auto* grid = new QGridLayout(pgOptions);
  ckAutoAssign =
      MakeCheckBox(pgOptions, "ckAutoAssign", "Automatically start the league at designated time");
  ckFoul = MakeCheckBox(pgOptions, "ckFoul", "Foul Lights will be ON");
  edPractice = new QSpinBox(pgOptions);
  edPractice->setObjectName("edPractice");
  edPractice->setRange(0, 99);
  cbPracticeType = Choices(pgOptions, "cbPracticeType", {"minutes", "frames", "balls"});
  cbPracticeBefore =
      Choices(pgOptions, "cbPracticeBefore",
              {"Practice begins at the start time", "Practice is BEFORE the starting time"});
  ckShadow = MakeCheckBox(pgOptions, "ckShadow", "Shadow Practice (no pins)");
  ckPracticeTime = MakeCheckBox(pgOptions, "ckPracticeTime", "Show practice time remaining");
  ckPracticePinsetters =
      MakeCheckBox(pgOptions, "ckPracticePinsetters", "Pinsetters left ON after practice");
  ckPinsettersOFF =
      MakeCheckBox(pgOptions, "ckPinsettersOFF", "Pinsetters stay ON during lane movement");
  ckStopAfterEachGame =
      MakeCheckBox(pgOptions, "ckStopAfterEachGame", "Always STOP after each game");
  cbLanesOFF = Choices(pgOptions, "cbLanesOFF", kTurnOff);
  cbMonitorsOFF = Choices(pgOptions, "cbMonitorsOFF", kTurnOff);
  gbKiosk = Group(pgOptions, "gbKiosk", "Kiosk");
  auto* kl = new QFormLayout(gbKiosk);
  cbAges = Choices(gbKiosk, "cbAges", {"Everyone", "Children", "Teenager", "Adult", "Senior"});
  cbMood = Choices(gbKiosk, "cbMood", {"Everything", "Mellow", "Contemporary", "Extreme"});
  cbSexes = Choices(gbKiosk, "cbSexes", {"Everyone", "Male only", "Female only"});
  kl->addRow(QStringLiteral("Ages"), cbAges);
  kl->addRow(QStringLiteral("Mood"), cbMood);
  kl->addRow(QStringLiteral("Sexes"), cbSexes);
  int row = 0;
  grid->addWidget(ckAutoAssign, row++, 0, 1, 3);
  grid->addWidget(ckFoul, row++, 0, 1, 3);
  lblPractice = new QLabel(QStringLiteral("Practice"), pgOptions);
  grid->addWidget(lblPractice, row, 0);
  grid->addWidget(edPractice, row, 1);
  grid->addWidget(cbPracticeType, row++, 2);
  grid->addWidget(cbPracticeBefore, row++, 0, 1, 3);
  for (QWidget* w : std::initializer_list<QWidget*>{ckShadow, ckPracticeTime, ckPracticePinsetters,
                                                    ckPinsettersOFF, ckStopAfterEachGame})
    grid->addWidget(w, row++, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Turn off pinsetters after"), pgOptions), row, 0);
  grid->addWidget(cbLanesOFF, row++, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Turn off scoring monitors after"), pgOptions), row, 0);
  grid->addWidget(cbMonitorsOFF, row++, 1, 1, 2);
  grid->addWidget(gbKiosk, 0, 3, row, 1);
  grid->setRowStretch(row, 1);
}

void TfrmAutoScoring2::BuildImportPage() {
  auto* grid = new QGridLayout(pgImport);
  lblFound = new QLabel(QStringLiteral("No import file found"), pgImport);
  lblFound->setObjectName("lblFound");
  lblImportStatus = new QLabel(pgImport);
  lblImportStatus->setObjectName("lblImportStatus");
  QFont big = lblImportStatus->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  lblImportStatus->setFont(big);
  GroupBox2 = Group(pgImport, "GroupBox2", "Import");
  auto* il = new QHBoxLayout(GroupBox2);
  btnImport = MakeToolButton(GroupBox2, "btnImport", "Import Scores\nDuring Bowling",
                             "Import the scores bowled so far");
  RzBitBtn1 = MakeToolButton(GroupBox2, "RzBitBtn1", "Import Scores\nwhen Finished",
                             "Import the night's scores and mark the file imported");
  il->addWidget(btnImport);
  il->addWidget(RzBitBtn1);
  ShiftBoxImp = Group(pgImport, "ShiftBoxImp", "Shift/Squad");
  auto* sl = new QVBoxLayout(ShiftBoxImp);
  ShiftListImp = new QComboBox(ShiftBoxImp);
  ShiftListImp->setObjectName("ShiftListImp");
  sl->addWidget(ShiftListImp);
  lstImportMode = new QComboBox(pgImport);
  lstImportMode->setObjectName("lstImportMode");
  for (const char* m : kImportModes) lstImportMode->addItem(QString::fromLatin1(m));
  lstImportList = new QComboBox(pgImport);
  lstImportList->setObjectName("lstImportList");
  lstImportList->addItem(QStringLiteral("All teams, all lanes"));
  ckMakeAverage = MakeCheckBox(pgImport, "ckMakeAverage", "Create averages based on HDCP imported");
  ckNoSubs = MakeCheckBox(pgImport, "ckNoSubs", "Do NOT tag new bowlers as substitutes");
  ckReorder =
      MakeCheckBox(pgImport, "ckReorder", "Re-order team rosters to match bowlers at the lanes");
  ckInteractive = MakeCheckBox(pgImport, "ckInteractive",
                               "Interactive: Pause when exception or error encountered");
  ckIgnoreID = MakeCheckBox(pgImport, "ckIgnoreID",
                            "Ignore ID numbers: base import on name returned from lanes");
  ckTeamNameChanges = MakeCheckBox(pgImport, "ckTeamNameChanges",
                                   "Accept changes to Team Names made by bowlers at the lanes");
  edFromFDmsg = new QLineEdit(pgImport);
  edFromFDmsg->setObjectName("edFromFDmsg");
  edFromFDmsg->setReadOnly(true);
  auto* special = Group(pgImport, "gbSpecial", "Special Import");
  auto* pl = new QGridLayout(special);
  btnSelectFile = MakeToolButton(special, "btnSelectFile", "Select File\nto Import",
                                 "Pick a scores file in any folder");
  btnImportSelected = MakeToolButton(special, "btnImportSelected", "Import Selected\nScores File",
                                     "Import the scores of the picked file");
  btnPreProcess = MakeToolButton(special, "btnPreProcess", "Pre-Process\nSelected File",
                                 "Read the picked file without storing anything");
  lblSpecialFile = new QLabel(special);
  lblSpecialFile->setObjectName("lblSpecialFile");
  pl->addWidget(btnSelectFile, 0, 0);
  pl->addWidget(btnImportSelected, 0, 1);
  pl->addWidget(btnPreProcess, 0, 2);
  pl->addWidget(lblSpecialFile, 1, 0, 1, 3);
  int row = 0;
  grid->addWidget(lblFound, row++, 0, 1, 2);
  grid->addWidget(lblImportStatus, row++, 0, 1, 2);
  grid->addWidget(GroupBox2, row, 0);
  grid->addWidget(ShiftBoxImp, row++, 1);
  grid->addWidget(lstImportMode, row++, 0, 1, 2);
  grid->addWidget(lstImportList, row++, 0, 1, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{ckMakeAverage, ckNoSubs, ckReorder,
                                                    ckInteractive, ckIgnoreID, ckTeamNameChanges})
    grid->addWidget(w, row++, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Message from the front desk staff:"), pgImport), row,
                  0);
  grid->addWidget(edFromFDmsg, row++, 1);
  grid->addWidget(special, row++, 0, 1, 2);
  lblAMF2 = new QLabel(QStringLiteral("Event code"), pgImport);
  edAMF2 = new QLineEdit(pgImport);
  edAMF2->setObjectName("edAMF2");
  edAMF2->setMaxLength(3);
  grid->addWidget(lblAMF2, row, 0);
  grid->addWidget(edAMF2, row++, 1);
  btnUnknown = MakeToolButton(pgImport, "btnUnknown", "Identify Unknown Names",
                              "Tie the names the lanes sent to the league's bowlers");
  grid->addWidget(btnUnknown, row++, 0);
  grid->setRowStretch(row, 1);

  blinkTimer = new QTimer(this);
  blinkTimer->setSingleShot(true);
  connect(blinkTimer, &QTimer::timeout, this, &TfrmAutoScoring2::BlinkStatus);
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportClicked(false); });
  connect(RzBitBtn1, &QPushButton::clicked, this, [this] { ImportClicked(true); });
  connect(btnSelectFile, &QPushButton::clicked, this, [this] {
    SaveScoringSettings();
    std::string chosen = ShowInterfaceFilePicker();
    if (chosen.empty()) return;
    if (chosen.size() > 100) chosen.resize(100);
    ImportRunOptions().SpecialFile = chosen;
    lblSpecialFile->setText(ToQString(chosen));
  });
  connect(btnImportSelected, &QPushButton::clicked, this, &TfrmAutoScoring2::ImportSelectedClicked);
  connect(btnPreProcess, &QPushButton::clicked, this, &TfrmAutoScoring2::PreProcessClicked);
  for (QLineEdit* code : {edAMF, edAMF2})
    connect(code, &QLineEdit::textEdited, this, [this](const QString& t) {
      const std::string lower = LowerCaseText(FromQString(t));
      RecapData().Scoring.Code = lower;
      const QString shown = ToQString(lower);
      for (QLineEdit* other : {edAMF, edAMF2})
        if (other->text() != shown) other->setText(shown);
    });
  connect(btnUnknown, &QPushButton::clicked, this, [] {
    if (InterfaceRevision() < 4)
      ShowInfo(
          "This feature is not available for your scoring system. Contact your scoring "
          "company for an upgrade.");
    else
      ShowImportDetails(true);
  });
  connect(lstImportMode, &QComboBox::currentIndexChanged, this,
          [](int i) { ImportRunOptions().Mode = std::clamp(i, 0, 3); });
  connect(ckNoSubs, &QCheckBox::toggled, this, [this](bool on) { SetOption(0x8000, on); });
  connect(ckReorder, &QCheckBox::toggled, this,
          [this](bool on) { SetOption(import_option::ReorderRosters, on); });
  connect(ckInteractive, &QCheckBox::toggled, this, [this](bool on) { SetOption(0x400000, on); });
  connect(ckIgnoreID, &QCheckBox::toggled, this, [this](bool on) {
    SetOption(kIgnoreIdNumbers, on);
    if (!filling_) RefreshImportStatus();
  });
  connect(ckTeamNameChanges, &QCheckBox::toggled, this, [this](bool on) {
    ImportRunOptions().TeamNameChanges = on;
    if (!filling_) RefreshImportStatus();
  });
  connect(ShiftListImp, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    RefreshImportStatus();
    ShowExportOptions();
  });
}

void TfrmAutoScoring2::BuildScoreSheetPage() {
  auto* grid = new QGridLayout(pgScoreSheets);
  lstTeams = new QListWidget(pgScoreSheets);
  lstTeams->setObjectName("lstTeams");
  spGame = new QSpinBox(pgScoreSheets);
  spGame->setObjectName("spGame");
  spGame->setPrefix(QStringLiteral("Game "));
  spWeek = new QSpinBox(pgScoreSheets);
  spWeek->setObjectName("spWeek");
  spWeek->setPrefix(QStringLiteral("Week "));
  ckSpecial = MakeCheckBox(pgScoreSheets, "ckSpecial", "");
  lblSheet = new QLabel(pgScoreSheets);
  lblSheet->setObjectName("lblSheet");
  sheet = new TOrvSheet(pgScoreSheets);
  sheet->setObjectName("sheet");
  sheet->setMinimumHeight(220);
  grid->addWidget(lstTeams, 0, 0, 4, 1);
  grid->addWidget(spWeek, 0, 1);
  grid->addWidget(spGame, 0, 2);
  grid->addWidget(ckSpecial, 1, 1, 1, 2);
  grid->addWidget(lblSheet, 2, 1, 1, 2);
  grid->addWidget(sheet, 3, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(3, 1);
  connect(lstTeams, &QListWidget::currentRowChanged, this, [this] { ShowChosenSheet(); });
  connect(spGame, &QSpinBox::valueChanged, this, [this] { ShowChosenSheet(); });
  connect(spWeek, &QSpinBox::valueChanged, this, [this](int week) {
    FillSheetTeams(week);
    ShowChosenSheet();
  });
  connect(ckSpecial, &QCheckBox::toggled, this, [this] { ShowChosenSheet(); });
  connect(Tabs, &QTabWidget::currentChanged, this, [this] {
    if (Tabs->currentWidget() != pgScoreSheets) return;
    const std::filesystem::path special = ImportRunOptions().SpecialFile;
    const bool there = !special.empty() && std::filesystem::exists(special);
    if (!there) ckSpecial->setChecked(false);
    ckSpecial->setVisible(there);
    ckSpecial->setText(
        QStringLiteral("View scores from file selected in \"Special Import\" ---> ") +
        ToQString(special.string()));
    ShowChosenSheet();
  });
}

void TfrmAutoScoring2::FillScoreSheetPage() {
  const TRecapData& d = RecapData();
  const QSignalBlocker blockGame(spGame), blockWeek(spWeek);
  spGame->setRange(1, std::max<int>(1, d.GamesPerNight));
  spWeek->setRange(1, std::max<int>(1, Rules().Get(rules::NumWeeks)));
  spWeek->setValue(std::max<int>(1, Rules().Get(rules::CurrentWeek)));
  FillSheetTeams(spWeek->value());
}

namespace {

// The teams on their lanes in the week whose sheets are shown, not in the week the
// line-up goes out for.
int SheetTeamAt(int week, int position) {
  const auto w = static_cast<std::size_t>(std::clamp(week, 0, 100));
  return OpenLeague().Weeks[w].Get(week::Pairing[static_cast<std::size_t>(position)]);
}

}  // namespace

void TfrmAutoScoring2::FillSheetTeams(int week) {
  const TRecapData& d = RecapData();
  const QSignalBlocker blockTeams(lstTeams);
  const int row = lstTeams->currentRow();
  lstTeams->clear();
  for (int p = 1; p <= std::clamp<int>(d.NumTeams, 0, 200); ++p) {
    const int team = SheetTeamAt(week, p);
    lstTeams->addItem(ToQString("Lane " + std::to_string(d.LaneTable[static_cast<std::size_t>(p)]) +
                                "   " + std::to_string(team) + "-" +
                                TrimBlanks(TeamNameAtRecord(team))));
  }
  if (lstTeams->count() > 0) lstTeams->setCurrentRow(std::clamp(row, 0, lstTeams->count() - 1));
}

void TfrmAutoScoring2::ShowChosenSheet() {
  if (filling_) return;
  ShowScoreSheet(std::max(lstTeams->currentRow(), 0) + 1, spGame->value(), spWeek->value(),
                 ckSpecial->isChecked());
}

void TfrmAutoScoring2::ShowScoreSheet(int teamNumber, int game, int week, bool fromSpecialFile) {
  if (filling_) return;
  const TRecapData& d = RecapData();
  const int pairs = std::max<int>(1, d.NumTeams);
  if (teamNumber < 1 || teamNumber > pairs) teamNumber = 1;
  if (game < 1 || game > std::max<int>(1, d.GamesPerNight)) game = 1;
  PlayerTable().fill(TPlayerRec{});
  sheet->ClearLines();
  sheet->SetLineCount(8);
  const std::size_t w = static_cast<std::size_t>(std::clamp(week, 0, 99));
  const std::int32_t day = OpenLeague().Weeks[w].Get(week::WeekDate);
  std::string label =
      "Week " + std::to_string(week) + "   " +
      (day > 0 ? FormatDateText(day, "mmmm d, yyyy") + "  " + FormatDateText(day, "dddd")
               : std::string());
  const std::filesystem::path special =
      fromSpecialFile ? ImportRunOptions().SpecialFile : std::filesystem::path();
  const bool read = ScoreImportEngineInstalled() &&
                    ScoreImportEngine().ReadScoreSheets(week, special, teamNumber, game);
  if (read) {
    for (int b = 1; b <= 8; ++b) sheet->SetLineRecord(b - 1, BlockPlayer(b, 1));
  } else {
    label = "Scores File Not Found    " + label;
  }
  lblSheet->setText(ToQString(label));
  const std::string& kind = ScoringSettings().Score_Sheet;
  const bool supported =
      (kind == "Y" || kind == "P") && Program().LeagueDefaults.ScoringSystem != 3;
  lstTeams->setEnabled(supported);
  spGame->setEnabled(supported);
  if (!supported) {
    sheet->SetCaption("Scoring system does not support scoresheets");
    return;
  }
  const int lane = d.LaneTable[static_cast<std::size_t>(std::clamp(teamNumber, 0, 200))];
  sheet->SetCaption("Lane " + std::to_string(lane) + "  Team " +
                    std::to_string(SheetTeamAt(week, teamNumber)) + "  Game " +
                    std::to_string(game) + " - " + label);
}

void TfrmAutoScoring2::RefreshImportStatus() {
  const TImportStatus st =
      ReadImportStatus(std::max(ShiftListImp->currentIndex(), 0), ckIgnoreID->isChecked(),
                       (RecapData().OptionWord & opt::Nicknames) != 0);
  lblFound->setText(ToQString(st.Found));
  lblImportStatus->setText(ToQString(st.Status));
  edFromFDmsg->setText(ToQString(st.FrontDeskMessage));
  QPalette pal = lblImportStatus->palette();
  if (st.Ink != TStatusInk::Plain)
    pal.setColor(QPalette::WindowText,
                 st.Ink == TStatusInk::Red ? QColor(Qt::red) : QColor(Qt::black));
  lblImportStatus->setPalette(pal);
  EnableButton(btnImport, st.ImportEnabled);
  EnableButton(RzBitBtn1, st.ImportEnabled);
  if (st.ShowImportPage) Tabs->setCurrentWidget(pgImport);
  if (st.Blink)
    blinkTimer->start(300);
  else
    blinkTimer->stop();
  if (mode_ == 1) Tabs->setCurrentWidget(pgImport);
  EnableButton(btnUnknown, !ImportDetails().Unknown.empty());
}

void TfrmAutoScoring2::BlinkStatus() {
  const QColor now = lblImportStatus->palette().color(QPalette::WindowText);
  const TBlinkInk ink = now == QColor(Qt::green)   ? TBlinkInk::Lime
                        : now == QColor(0, 128, 0) ? TBlinkInk::Green
                        : now == QColor(Qt::black) ? TBlinkInk::Black
                                                   : TBlinkInk::Other;
  const TBlinkStep step = NextBlink(ink);
  const QColor next = step.Next == TBlinkInk::Lime    ? QColor(Qt::green)
                      : step.Next == TBlinkInk::Green ? QColor(0, 128, 0)
                                                      : QColor(Qt::black);
  QPalette pal = lblImportStatus->palette();
  pal.setColor(QPalette::WindowText, next);
  lblImportStatus->setPalette(pal);
  blinkTimer->start(step.Milliseconds);
}

void TfrmAutoScoring2::AfterImport(int result, bool logged) {
  if (logged) {
    std::filesystem::path log = OpenLeague().LeaguePath;
    log.replace_extension(".LOG");
    OpenInNotepad(log);
  }
  if (!Program().DebugMode && result != 0) {
    done(QDialog::Accepted);
    return;
  }
  // A file just marked processed shows as imported.
  RefreshImportStatus();
  ShowExportOptions();
}

void TfrmAutoScoring2::FillImportList() {
  const QSignalBlocker block(lstImportList);
  lstImportList->clear();
  for (const std::string& line : ImportTeamChoices(ImportDetails().ImportData))
    lstImportList->addItem(ToQString(line));
  lstImportList->setCurrentIndex(0);
}

void TfrmAutoScoring2::ImportClicked(bool finished) {
  // The team is chosen among those the status has read, before it reads again.
  const int team = ImportChoiceTeam(FromQString(lstImportList->currentText()));
  RefreshImportStatus();
  importStarted_ = true;
  bool logged = false;
  const int result = ImportScores(true, finished, {}, std::max(ShiftListImp->currentIndex(), 0),
                                  ckMakeAverage->isChecked(), ImportRunOptions().Mode,
                                  ckIgnoreID->isChecked(), team, logged);
  AfterImport(result, logged);
}

void TfrmAutoScoring2::ImportSelectedClicked() {
  const std::filesystem::path file = ImportRunOptions().SpecialFile;
  if (file.empty() || !std::filesystem::exists(file)) {
    ShowInfo("The file " + file.string() + " no longer exists.");
    ShowExportOptions();
    return;
  }
  importStarted_ = true;
  bool logged = false;
  const int result = ImportScores(false, false, file, std::max(ShiftListImp->currentIndex(), 0),
                                  ckMakeAverage->isChecked(), ImportRunOptions().Mode,
                                  ckIgnoreID->isChecked(), 0, logged);
  AfterImport(result, logged);
}

void TfrmAutoScoring2::PreProcessClicked() {
  SaveScoringSettings();
  const std::filesystem::path file = ImportRunOptions().SpecialFile;
  if (!file.empty() && std::filesystem::exists(file) && ScoreImportEngineInstalled()) {
    TScoresFileRead request;
    request.IgnoreIds = ckIgnoreID->isChecked();
    request.Nicknames = (RecapData().OptionWord & opt::Nicknames) != 0;
    request.Mode = ImportRunOptions().Mode;
    request.SpecialFile = file;
    ScoreImportEngine().ReadScoresFile(request);
    edFromFDmsg->setText(ToQString(ScoreImportEngine().LastScoresFile().FrontDeskMessage));
  } else {
    ShowInfo("File not found\r\n" + file.string());
  }
  ShowExportOptions();
}

void TfrmAutoScoring2::SetOption(std::int32_t bit, bool on) {
  std::int32_t& word = RecapData().OptionWord;
  word = on ? (word | bit) : (word & ~bit);
}

void TfrmAutoScoring2::SetBowlingKind(std::int32_t kind) {
  std::int32_t& word = RecapData().OptionWord;
  word = (word & ~opt::KindMask) | kind;
  ShowExportOptions();
}

void TfrmAutoScoring2::ConnectHandlers() {
  TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  auto flag = [this](QCheckBox* box, std::int32_t bit) {
    connect(box, &QCheckBox::toggled, this, [this, bit](bool on) { SetOption(bit, on); });
  };
  auto iniFlag = [this](QCheckBox* box, bool& field) {
    connect(box, &QCheckBox::toggled, this, [&field](bool on) { field = on; });
  };
  flag(ckSplits, opt::SplitsAsStrikes);
  flag(ckStrike369, opt::Strike369);
  flag(ckUseNicknames, opt::Nicknames);
  flag(ckMI, opt::MiddleInitial);
  flag(ckFoul, opt::FoulLights);
  flag(ckAutoAssign, kAutoStart);
  // The line-up carries the league's own auto-print flag; the option word's bit is left as
  // the scoring system's capabilities set it.
  iniFlag(ckAutoPrint, ini.AutoPrintScoresheets);
  iniFlag(ckModify, ini.AllowModifyHdcp);
  iniFlag(ckGame_Switch, ini.GameSwitch);
  iniFlag(ckEnableKeyboard, ini.EnableKeyboard);
  iniFlag(ckStopAfterEachGame, ini.StopAfterEachGame);
  iniFlag(ckPracticePinsetters, ini.OnAfterPractice);
  iniFlag(ckPinsettersOFF, ini.OnWhenMoving);
  iniFlag(ckBlrMsgPractice, ini.BlrMsgPractice);
  iniFlag(ckBlrMsgGame1, ini.BlrMsgGame1);
  iniFlag(ckBlrMsgEndGame, ini.BlrMsgEndGame);
  iniFlag(ckBlrMsgEndNight, ini.BlrMsgEndNight);
  connect(ckAddDelete, &QCheckBox::toggled, this,
          [](bool on) { LeagueSettings().Scoring.AllowDeleteNames = on; });
  connect(ckSameLane, &QCheckBox::toggled, this, [this](bool on) {
    LeagueSettings().Scoring.AllFramesSameLane = on;
    SetOption(opt::SameLane, on);
  });
  connect(ckPairMode, &QCheckBox::toggled, this, [this](bool on) {
    TLeagueScoringSettings& s = LeagueSettings().Scoring;
    s.PairMode = on;
    if (on && !filling_) {
      s.AllFramesSameLane = false;
      SetOption(opt::SameLane, false);
      s.GameSwitch = false;
    }
    if (!filling_) ShowExportOptions();
  });
  connect(ckShadow, &QCheckBox::toggled, this,
          [](bool on) { LineupRunOptions().ShadowPractice = on; });
  connect(ckPracticeTime, &QCheckBox::toggled, this,
          [](bool on) { LineupRunOptions().ShowPracticeTime = on; });
  connect(ckDummy, &QCheckBox::toggled, this, [](bool on) { DummyExportFile() = on; });
  connect(ck10, &QCheckBox::clicked, this, [this] { SetBowlingKind(0); });
  connect(ck9, &QCheckBox::clicked, this, [this] { SetBowlingKind(opt::NinePin); });
  connect(ck8, &QCheckBox::clicked, this, [this] { SetBowlingKind(opt::EightPin); });
  connect(ckSpeedBowling, &QCheckBox::clicked, this,
          [this](bool on) { SetBowlingKind(on ? opt::SpeedBowling : 0); });
  connect(lstFrames_Each, &QSpinBox::valueChanged, this,
          [](int v) { LeagueSettings().Scoring.FramesEachTimeUp = static_cast<std::uint8_t>(v); });
  auto byte = [this](QComboBox* box, std::uint8_t& field) {
    connect(box, &QComboBox::currentIndexChanged, this,
            [&field](int i) { field = static_cast<std::uint8_t>(std::max(i, 0)); });
  };
  byte(cbGraphics, ini.LaneGraphics);
  byte(cbAges, ini.AnimationAges);
  byte(cbMood, ini.AnimationMood);
  byte(cbSexes, ini.AnimationSexes);
  connect(cbPracticeBefore, &QComboBox::currentIndexChanged, this,
          [](int i) { LeagueSettings().Scoring.PracticeBefore = i == 1; });
  connect(cbPracticeType, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    static constexpr char kUnits[3] = {'M', 'F', 'B'};
    const char unit = kUnits[std::clamp(i, 0, 2)];
    LineupRunOptions().PracticeUnit = unit;
    RecapData().Scoring.OptionBytes[0] = static_cast<std::uint8_t>(unit);
    ScoringSettings().Practice_Type = std::string(1, unit);
  });
  connect(edPractice, &QSpinBox::valueChanged, this, [this](int v) {
    if (filling_) return;
    RecapData().Scoring.OptionValue = v;
    ScoringSettings().Practice_Time = v;
  });
  connect(cbLanesOFF, &QComboBox::currentIndexChanged, this,
          [](int i) { LineupRunOptions().PinsettersOff = i; });
  connect(cbMonitorsOFF, &QComboBox::currentIndexChanged, this,
          [](int i) { LineupRunOptions().MonitorsOff = i; });
  auto movementChanged = [this] {
    if (filling_) return;
    TLaneMovement m = LeagueLaneMovement();
    m.Kind = std::max(lstMovement->currentIndex(), 0);
    m.GamesEachPair = lstNumGames->currentIndex() + 1;
    m.PairsToMove = lstPairs->currentIndex() + 1;
    m.SwapEvenOdd = ckSwapPairs->isChecked();
    SetLeagueLaneMovement(m);
    ShowExportOptions();
  };
  connect(lstMovement, &QComboBox::currentIndexChanged, this, movementChanged);
  connect(lstNumGames, &QComboBox::currentIndexChanged, this, movementChanged);
  connect(lstPairs, &QComboBox::currentIndexChanged, this, movementChanged);
  connect(ckSwapPairs, &QCheckBox::toggled, this, movementChanged);
  connect(edFDmsg, &QLineEdit::textEdited, this,
          [](const QString& t) { LeagueSettings().Scoring.FrontDeskMessage = FromQString(t); });
  connect(edBLRmsg, &QLineEdit::textEdited, this,
          [](const QString& t) { LeagueSettings().Scoring.BowlerMessage = FromQString(t); });
  connect(btnExport, &QPushButton::clicked, this, &TfrmAutoScoring2::ExportClicked);
}

void TfrmAutoScoring2::RefreshAutoScoring() {
  filling_ = true;
  const int system = Program().LeagueDefaults.ScoringSystem;
  const bool codes = system == kAmfBoss;
  for (QWidget* w : std::initializer_list<QWidget*>{edAMF, edAMF2, lblAMF, lblAMF2})
    w->setVisible(codes);
  edAMF->setText(ToQString(LowerCaseText(RecapData().Scoring.Code)));
  edAMF2->setText(edAMF->text());
  if (system == kQubica && RecapData().Scoring.TeamHandicapInUse)
    ShowDialog(
        "This league uses a handicap system not supported by Qubica. Handicaps at the "
        "lanes may be wrong.",
        kKindInformation, kBtnOk);
  const int shifts = Rules().Get(rules::NumSquads);
  ShiftBox->setVisible(shifts > 1);
  cbShift->clear();
  cbShift->addItem(QStringLiteral("All Shifts/Squads"));
  if (shifts > 1)
    for (int k = 1; k <= shifts; ++k) cbShift->addItem(ToQString(ShiftLine(k)));
  cbShift->setCurrentIndex(0);
  ShiftBoxImp->setVisible(shifts > 1);
  ShiftListImp->clear();
  ShiftListImp->addItem(QStringLiteral("Select Shift/Squad to Import"));
  if (shifts > 1) {
    for (int k = 1; k <= shifts; ++k) ShiftListImp->addItem(ToQString(ShiftLine(k)));
    ShiftListImp->setCurrentIndex(1);
  }
  lstImportMode->setCurrentIndex(std::clamp(ImportRunOptions().Mode, 0, 3));
  FillScoreSheetPage();
  const bool over = LeagueIsOver();
  lblWeek->setText(ToQString(ExportWeekLabel()));
  setWindowTitle(ToQString(AutoScoringCaption()));
  const TScoringItems& items = RecapData().Scoring;
  if (Rules().Get(rules::ScoresEntered) == 0) {
    lblWeekStatus->setText(QStringLiteral("No scores have been entered for this week"));
    lblWeekStatus->setVisible(true);
  } else if (items.ShortLineupSeen != 0) {
    lblWeekStatus->setText(ToQString("Warning: Team " + std::to_string(items.LastShortLineupTeam) +
                                     " is missing scores or has too many scores entered."));
    lblWeekStatus->setVisible(true);
  } else {
    lblWeekStatus->setVisible(false);
  }
  filling_ = false;
  ShowExportOptions();
  RefreshImportStatus();
  // The status has just read the waiting file: its teams are the last import's.
  FillImportList();
  if (over) EnableButton(btnExport, false);
}

void TfrmAutoScoring2::ShowExportOptions() {
  filling_ = true;
  TLeagueScoringSettings& ini = LeagueSettings().Scoring;
  const TScoringSettings& sys = ScoringSettings();
  TRecapData& d = RecapData();
  const bool modern = InterfaceRevision() >= 4;
  if (!modern) {
    // Older interfaces carry no messages, kiosk choices, graphics or lane choice, and
    // always take the middle initial.
    cbLanes->setCurrentIndex(0);
    ini.FrontDeskMessage.clear();
    ini.BowlerMessage.clear();
    ini.AnimationAges = ini.AnimationMood = ini.AnimationSexes = 0;
    ini.LaneGraphics = 0;
    d.OptionWord |= opt::MiddleInitial;
  }
  cbLanes->setEnabled(modern);
  ckMI->setVisible(modern);
  gbMessages->setVisible(modern);
  gbKiosk->setVisible(modern);
  // Light blue boxes on an interface that carries them, silver otherwise.
  const QString boxColour = modern ? QStringLiteral("#B0EDFF") : QStringLiteral("silver");
  for (QWidget* w : std::initializer_list<QWidget*>{gbMessages, gbKiosk, cbLanes})
    w->setStyleSheet(QStringLiteral("background-color: ") + boxColour);

  // A system that cannot keep a bowler on one lane bowls in pairs.
  const bool canStay = Yes(sys.SameLane);
  if (!canStay) ini.PairMode = true;
  if (ini.PairMode) {
    ini.AllFramesSameLane = false;
    d.OptionWord &= ~opt::SameLane;
    ini.FramesEachTimeUp = 1;
  }
  if (!canStay) ini.GameSwitch = true;
  ckPairMode->setChecked(ini.PairMode);
  ckSameLane->setChecked(ini.AllFramesSameLane);
  lstFrames_Each->setValue(std::max<int>(1, ini.FramesEachTimeUp));
  for (QWidget* w : std::initializer_list<QWidget*>{ckPairMode, ckSameLane, lstFrames_Each})
    w->setEnabled(canStay);
  ckGame_Switch->setVisible(canStay);
  ckGame_Switch->setChecked(ini.GameSwitch);

  ckAutoPrint->setChecked(ini.AutoPrintScoresheets);
  ckModify->setChecked(ini.AllowModifyHdcp);
  ckEnableKeyboard->setChecked(ini.EnableKeyboard);
  ckStopAfterEachGame->setChecked(ini.StopAfterEachGame);
  ckPracticePinsetters->setChecked(ini.OnAfterPractice);
  ckPinsettersOFF->setChecked(ini.OnWhenMoving);
  cbGraphics->setVisible(sys.Exciter_Control);
  cbGraphics->setCurrentIndex(ini.LaneGraphics < 4 ? ini.LaneGraphics : 0);
  cbAges->setCurrentIndex(ini.AnimationAges < 5 ? ini.AnimationAges : 0);
  cbMood->setCurrentIndex(ini.AnimationMood < 4 ? ini.AnimationMood : 0);
  cbSexes->setCurrentIndex(ini.AnimationSexes < 3 ? ini.AnimationSexes : 0);
  edFDmsg->setEnabled(sys.Front_Desk_Message);
  edBLRmsg->setEnabled(sys.Boiwler_Message);
  edFDmsg->setText(ToQString(ini.FrontDeskMessage));
  edBLRmsg->setText(ToQString(ini.BowlerMessage));
  ckBlrMsgPractice->setChecked(ini.BlrMsgPractice);
  ckBlrMsgGame1->setChecked(ini.BlrMsgGame1);
  ckBlrMsgEndGame->setChecked(ini.BlrMsgEndGame);
  ckBlrMsgEndNight->setChecked(ini.BlrMsgEndNight);

  ckDummy->setVisible(Program().DebugMode);
  ckStrike369->setVisible(StrToLongInt(sys.Auto_Strike) > 0);
  ckSplits->setVisible(StrToLongInt(sys.Splits) > 0);
  ckSpeedBowling->setVisible(Yes(sys.Speed_Bowling));
  const bool noTap = StrToLongInt(sys.Xpin_No_Tap) > 0;
  for (QCheckBox* b : {ck10, ck9, ck8}) b->setVisible(noTap);
  ckFoul->setVisible(Yes(sys.Foul_Lights));
  ckAutoPrint->setVisible(Yes(sys.Auto_Print));
  ckAutoAssign->setVisible(Yes(sys.Auto_Start));
  const bool practice = Yes(sys.Practice);
  for (QWidget* w :
       std::initializer_list<QWidget*>{lblPractice, edPractice, cbPracticeType, cbPracticeBefore})
    w->setVisible(practice);
  cbLanesOFF->setCurrentIndex(std::clamp(LineupRunOptions().PinsettersOff, 0, 14));
  cbMonitorsOFF->setCurrentIndex(std::clamp(LineupRunOptions().MonitorsOff, 0, 14));
  if (!Yes(sys.DeleteOK)) ini.AllowDeleteNames = false;
  if (!Yes(sys.EditInfo)) ini.AllowModifyHdcp = false;
  ckAddDelete->setVisible(Yes(sys.DeleteOK));
  ckAddDelete->setChecked(ini.AllowDeleteNames);
  ckModify->setVisible(Yes(sys.EditInfo));
  ckModify->setChecked(ini.AllowModifyHdcp);

  const char unit = static_cast<char>(d.Scoring.OptionBytes[0]);
  cbPracticeType->setCurrentIndex(unit == 'F' ? 1 : unit == 'B' ? 2 : 0);
  if (unit != 'F' && unit != 'B') d.Scoring.OptionBytes[0] = 'M';
  cbPracticeBefore->setCurrentIndex(ini.PracticeBefore ? 1 : 0);
  edPractice->setValue(std::clamp<int>(d.Scoring.OptionValue, 0, 99));

  const bool chosen = Program().LeagueDefaults.ScoringSystem != 0;
  EnableButton(btnExport, chosen && !LeagueIsOver());
  GroupBox4->setEnabled(chosen);

  const std::int32_t w = d.OptionWord;
  if (Program().LeagueDefaults.ScoringSystem == kAmfBoss) d.OptionWord |= kIgnoreIdNumbers;
  ckFoul->setChecked((w & opt::FoulLights) != 0);
  ckAutoAssign->setChecked((w & kAutoStart) != 0);
  ckUseNicknames->setChecked((w & opt::Nicknames) != 0);
  ckSplits->setChecked((w & opt::SplitsAsStrikes) != 0);
  ckStrike369->setChecked((w & opt::Strike369) != 0);
  ckMI->setChecked((d.OptionWord & opt::MiddleInitial) != 0);
  const std::int32_t kind = w & opt::KindMask;
  ck9->setChecked(kind == opt::NinePin);
  ck8->setChecked(kind == opt::EightPin);
  ckSpeedBowling->setChecked(kind == opt::SpeedBowling);
  ckNoSubs->setChecked((w & 0x8000) != 0);
  ckReorder->setChecked((w & import_option::ReorderRosters) != 0);
  ckInteractive->setChecked((w & 0x400000) != 0);
  ckIgnoreID->setChecked((d.OptionWord & kIgnoreIdNumbers) != 0);
  ckMakeAverage->setEnabled(MayMakeAveragesFromHandicap());
  GroupBox2->setEnabled(chosen);
  // The special import reads files through the score import engine.
  for (QPushButton* b : {btnSelectFile, btnImportSelected, btnPreProcess})
    EnableButton(b, chosen && ScoreImportEngineInstalled());
  ck10->setChecked(kind != opt::NinePin && kind != opt::EightPin && kind != opt::SpeedBowling);

  TLaneMovement m = LeagueLaneMovement();
  if (m.Kind < 0 || m.Kind > 6) m.Kind = 0;
  const bool movementOffered = d.OpponentsPerNight == 1;
  if (!movementOffered) m.Kind = 0;
  lstMovement->setVisible(movementOffered);
  lstMovement->setCurrentIndex(m.Kind);
  lstNumGames->setVisible(m.Kind != 0);
  lblNumGames->setVisible(m.Kind != 0);
  lstNumGames->setCurrentIndex(m.GamesEachPair - 1);
  const bool pairs = m.Kind == 1 || m.Kind == 2 || m.Kind == 4;
  if (!pairs) {
    m.PairsToMove = 1;
    m.SwapEvenOdd = m.Kind < 5;
  }
  lstPairs->setVisible(pairs);
  lblPairs->setVisible(pairs);
  ckSwapPairs->setVisible(pairs);
  lstPairs->setCurrentIndex(m.PairsToMove - 1);
  ckSwapPairs->setChecked(m.SwapEvenOdd);
  SetLeagueLaneMovement(m);
  lblSystem->setText(ToQString(sys.Scoring_System));
  filling_ = false;
}

void TfrmAutoScoring2::ExportClicked() {
  const std::string file = OpenLeague().LeaguePath.stem().string();
  if (ScoringSettings().Limit_8_char && file.size() > 8) {
    ShowDialog(
        "The length of the filename is over 8 characters. The scoring system does not "
        "support this. You should need to copy && rename this league before using the "
        "automatic scoring functions.",
        kKindWarning, kBtnOk);
    if (ShowDialog("The filename can be truncated to 8 characters. It will probably work OK. "
                   "Should I do that and continue?",
                   kKindQuestion, kBtnYes | kBtnCancel) != kResultYes)
      return;
  }
  ExportToFrontDesk(true, std::max(cbShift->currentIndex(), 0));
}

void TfrmAutoScoring2::ShowLog() {
  std::filesystem::path log = OpenLeague().LeaguePath;
  log.replace_extension(".LOG");
  if (std::filesystem::exists(log))
    OpenInNotepad(log);
  else
    ShowInfo("There is no automatic scoring error log.");
}

void TfrmAutoScoring2::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  ApplyHints(this);
  if (Program().DebugMode) ShowImportDetails(true);
  RefreshAutoScoring();
  btnDone->setFocus();
}

void TfrmAutoScoring2::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_F1:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        AskHintsOnOffGlobal();
        return;
      }
      HandleScreenHelpKey(
          e->modifiers(), [this] { ShowScreenHelp(); }, TOtherHelpKeys::ScreenHelp);
      return;
    case Qt::Key_F7:
      if (mods != Qt::ShiftModifier) break;
      PrintScreenService().ShowPrintScreen(this, FromQString(windowTitle()));
      return;
    case Qt::Key_F12:
      if (mods & ~Qt::ControlModifier) break;
      SwitchDebugMode(mods == Qt::ControlModifier);
      RefreshAutoScoring();
      return;
    default:
      break;
  }
  TScreenForm::keyPressEvent(e);
}

bool ShowAutoScoring(int mode) {
  g_importStarted = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RecomputeLeagueNow(false);
  // What the selected system cannot do is switched off before the screen shows it.
  ApplyScoringOptionFlags();
  LoadScoringSettings(0);
  {
    TfrmAutoScoring2 form(mode, QApplication::activeWindow());
    QApplication::restoreOverrideCursor();
    form.exec();
    g_importStarted = form.ImportStarted();
  }
  SaveScoringSettings();
  return g_importStarted;
}

}  // namespace nrx
