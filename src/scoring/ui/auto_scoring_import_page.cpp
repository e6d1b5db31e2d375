#include "scoring/ui/auto_scoring_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/file_opener.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/ui/qt_text.h"
#include "scoring/import_details.h"
#include "scoring/import_options.h"
#include "scoring/lineup_export.h"
#include "scoring/night_options.h"
#include "scoring/recap_data.h"
#include "scoring/score_import_engine.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/special_import_file.h"
#include "scoring/ui/auto_scoring_kit.h"
#include "scoring/ui/import_details_screen.h"
#include "scoring/ui/interface_file_picker.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace auto_scoring;

namespace opt = lineup_option;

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
    const std::string chosen = ShowInterfaceFilePicker();
    if (chosen.empty()) return;
    lblSpecialFile->setText(ToQString(PickSpecialImportFile(chosen)));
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
    if (!InterfaceCarriesExtras())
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
    SetOption(import_option::IgnoreIdNumbers, on);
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
    OpenInNotepad(ScoringLogPath());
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
  if (!SpecialImportFileThere()) {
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
  if (SpecialImportFileThere() && ScoreImportEngineInstalled()) {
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

}  // namespace nrx
