#include "scoring/ui/auto_scoring_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "foundation/file_opener.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "scoring/front_desk_export.h"
#include "scoring/lineup_export.h"
#include "scoring/night_options.h"
#include "scoring/recap_data.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/auto_scoring_kit.h"
#include "scoring/ui/import_details_screen.h"
#include "scoring/ui/scoring_setup_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

bool g_importStarted = false;

}  // namespace

using namespace auto_scoring;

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
  const std::string warning =
      ExportWeekWarning(Rules().Get(rules::ScoresEntered), RecapData().Scoring);
  if (!warning.empty()) lblWeekStatus->setText(ToQString(warning));
  lblWeekStatus->setVisible(!warning.empty());
  filling_ = false;
  ShowExportOptions();
  RefreshImportStatus();
  // The status has just read the waiting file: its teams are the last import's.
  FillImportList();
  if (over) EnableButton(btnExport, false);
}

void TfrmAutoScoring2::ShowLog() {
  const std::filesystem::path log = ScoringLogPath();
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
