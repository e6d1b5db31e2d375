#include "scoring/ui/scoring_setup_screen.h"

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
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/activity_log.h"
#include "foundation/file_checks.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/open_league.h"
#include "scoring/import_options.h"
#include "scoring/interface_format.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/select_drive_dir.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace fs = std::filesystem;

// A capability check box and the setting it shows: a "Y"/"N" flag or a boolean.
struct TfrmScoringSetup::TCheck {
  QCheckBox* Box;
  std::string TScoringSettings::*Flag;
  bool TScoringSettings::*Bool;
};

namespace {

constexpr int kNoSystemRow = 14;
constexpr int kAmfBoss = 8;
constexpr const char* kUnlockedLine = "Automatic scoring setup screen UNLOCKED!!!";

// Folders are shown and kept with one trailing separator of the kind they use.
std::string WithTrailingSeparator(std::string folder) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
  folder += folder.find('\\') != std::string::npos ? '\\' : '/';
  return folder;
}

// A flag digit shown as its list row; anything else is row 0 (and stored as "0").
int DigitRow(std::string& value) {
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '9') {
    if (value[0] <= '2') return value[0] - '0';
    value = "0";
  }
  return 0;
}

QComboBox* MakeList(QWidget* parent, const char* name, std::initializer_list<const char*> rows) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (const char* row : rows) list->addItem(QString::fromLatin1(row));
  return list;
}

QSpinBox* MakeSpinner(QWidget* parent, const char* name, int low, int high) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(low, high);
  return spin;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

struct TLayoutRow {
  const char* Caption;
  int First, Last;
};
constexpr TLayoutRow kNameLayouts[] = {
    {"Names are a single string of 15 characters", 15, 0},
    {"Names are a single string of 26 characters", 26, 0},
    {"Names are a single string of 30 characters", 30, 0},
    {"Separate fields 15 char each first and last name", 15, 15},
    {"Custom definition for name length", 15, 15},
};

int DerivedNameFormat(int first, int last) {
  if (last == 0 && first == 15) return 0;
  if (last == 0 && first == 26) return 1;
  if (last == 0 && first == 30) return 2;
  if (last == 15 && first == 15) return 3;
  return 4;
}

}  // namespace

TfrmScoringSetup::TfrmScoringSetup(QWidget* parent)
    : TScreenForm(parent, "IDH_Automatic_Scoring_Interface") {
  setObjectName(QStringLiteral("frmScoringSetup"));
  setWindowTitle(QStringLiteral("Automatic Scoring Setup"));
  busy_ = true;

  // A missing settings file gives the selected system's full defaults.
  SetScoringDefaults();
  if (!OpenLeague().LeaguePath.empty()) zqRead_League_INIfile();
  const fs::path ini = ScoringIniPath();
  std::error_code ec;
  const bool existed = fs::exists(ini, ec);
  ReadScoringIni(ini);
  if (!existed) SetScoringDefaults();

  lblSystem = new QLabel(this);
  lblSystem->setObjectName(QStringLiteral("lblSystem"));
  btnLock = MakeToolButton(this, "btnLock", "&Lock",
                           "Locked: press to enter the technician's password and unlock");
  btnLock->setCheckable(true);
  btnLock->setChecked(true);
  btnDone = MakeToolButton(this, "btnDone", "&Done", "Save the settings and close (Esc)");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Frequently asked questions");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help on the scoring interface (F1)");
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Automatic Scoring Setup"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnLock, &QPushButton::toggled, this, [this](bool locked) { LockToggled(locked); });

  pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("pages"));
  pages->setTabPosition(QTabWidget::East);
  // All three side tabs in view: the window is laid out as tall as they need.
  pages->setUsesScrollButtons(false);
  // Captions on one line: a tab on the side turns its text, and shows it whole that way.
  pages->addTab(new QWidget(pages), QStringLiteral("Default Settings"));
  auto* systemPage = new QWidget(pages);
  auto* optionsPage = new QWidget(pages);
  BuildSystemPage(systemPage);
  BuildOptionsPage(optionsPage);
  pages->addTab(systemPage, QStringLiteral("Select Scoring System"));
  pages->addTab(optionsPage, QStringLiteral("Configure Scoring Interface"));

  auto* bar = new QHBoxLayout;
  bar->addWidget(lblSystem, 1);
  for (QPushButton* b : {btnLock, btnPrintScreen, btnFAQ, btnHelp, btnDone}) bar->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(pages, 1);
  layout->addWidget(MakeStatusPane("pnlStatus"));

  if (IsBlank(ScoringSettings().Shared_Name))
    ScoringSettings().Shared_Name = Program().ProgramFolder.string();
  busy_ = false;
}

TfrmScoringSetup::~TfrmScoringSetup() {
  WriteScoringIni(ScoringIniPath());
}

void TfrmScoringSetup::BuildSystemPage(QWidget* page) {
  lblVersion = new QLabel(page);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setWordWrap(true);
  auto* group = new QGroupBox(QStringLiteral(" Scoring System "), page);
  cmbSystem = new QComboBox(group);
  cmbSystem->setObjectName(QStringLiteral("cmbSystem"));
  cmbSystem->setMaxVisibleItems(20);
  for (int n = 0; n < kScoringSystems; ++n)
    cmbSystem->addItem(n == kNoSystemRow
                           ? QStringLiteral("- - - - - -")
                           : ToQString(ScoringSystemTable()[static_cast<std::size_t>(n)].Name));
  connect(cmbSystem, &QComboBox::activated, this, [this](int row) { SystemChosen(row); });

  edExport = MakeEdit(group, "edExport");
  edScores = MakeEdit(group, "edScores");
  edFrontDesk = MakeEdit(group, "edFrontDesk");
  edSharedName = MakeEdit(group, "edSharedName");
  const char* kBrowseHint = "Cleck here to select the drive and directory";
  btnExportBrowse = MakeToolButton(group, "btnExportBrowse", "...", kBrowseHint);
  btnScoresBrowse = MakeToolButton(group, "btnScoresBrowse", "...", kBrowseHint);
  btnFrontDeskBrowse = MakeToolButton(group, "btnFrontDeskBrowse", "...", kBrowseHint);
  btnSharedName = MakeToolButton(group, "btnSharedName", "...", kBrowseHint);
  spnRevision = MakeSpinner(group, "spnRevision", 0, 9);

  TScoringSettings& s = ScoringSettings();
  connect(edExport, &QLineEdit::textEdited, this, [this, &s](const QString& text) {
    if (busy_) return;
    s.Export_Directory = s.Import_Directory = FromQString(text);
    edScores->setText(text);
  });
  connect(edScores, &QLineEdit::textEdited, this, [this, &s](const QString& text) {
    if (!busy_) s.Import_Directory = FromQString(text);
  });
  connect(edFrontDesk, &QLineEdit::textEdited, this, [this, &s](const QString& text) {
    if (!busy_ && !edFrontDesk->isReadOnly()) s.Front_Desk_Name = TrimBlanks(FromQString(text));
  });
  connect(edSharedName, &QLineEdit::textEdited, this, [this, &s](const QString& text) {
    if (!busy_) s.Shared_Name = FromQString(text);
  });
  for (QLineEdit* edit : {edExport, edScores})
    connect(edit, &QLineEdit::editingFinished, this, [edit] {
      if (!edit->isReadOnly()) CheckExportDir(FromQString(edit->text()));
    });
  auto browse = [](std::string& setting, const char* prompt, QLineEdit* box, bool trailing) {
    std::string folder = setting;
    if (!SelectDriveDir(prompt, folder)) return;
    setting = trailing ? WithTrailingSeparator(folder) : TrimBlanks(folder);
    box->setText(ToQString(setting));
  };
  connect(btnExportBrowse, &QPushButton::clicked, this, [&s, browse, this] {
    browse(s.Export_Directory,
           "Select the folder where the scoring system reads Orv's Export files", edExport, true);
  });
  connect(btnScoresBrowse, &QPushButton::clicked, this, [&s, browse, this] {
    browse(s.Import_Directory, "Select scores directory where Orv reads the scores", edScores,
           true);
  });
  connect(btnFrontDeskBrowse, &QPushButton::clicked, this, [&s, browse, this] {
    browse(s.Front_Desk_Name, "Select the Front Desk computer", edFrontDesk, false);
  });
  connect(btnSharedName, &QPushButton::clicked, this, [&s, this] {
    s.Shared_Name = TrimBlanks(Program().ProgramFolder.string());
    edSharedName->setText(ToQString(s.Shared_Name));
  });
  connect(spnRevision, &QSpinBox::valueChanged, this, [this](int v) { RevisionChanged(v); });

  auto* form = new QGridLayout(group);
  form->addWidget(cmbSystem, 0, 0, 1, 3);
  int row = 1;
  auto add = [&](const char* caption, QLineEdit* edit, QPushButton* button) {
    form->addWidget(new QLabel(QString::fromLatin1(caption), group), row, 0);
    form->addWidget(edit, row, 1);
    form->addWidget(button, row, 2);
    ++row;
  };
  add("Location for Export file", edExport, btnExportBrowse);
  add("Location for Scores file", edScores, btnScoresBrowse);
  add("Location/Computer Name of Front Desk", edFrontDesk, btnFrontDeskBrowse);
  add("Shared name of THIS computer (if on a network):", edSharedName, btnSharedName);
  form->addWidget(new QLabel(QStringLiteral("Import/Export Software Revision"), group), row, 0);
  form->addWidget(spnRevision, row, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(lblVersion);
  layout->addWidget(group);
  layout->addStretch(1);
}

void TfrmScoringSetup::BuildOptionsPage(QWidget* page) {
  auto* group =
      new QGroupBox(QStringLiteral(" Definition of and Options for Scoring System "), page);
  grpOptions = group;
  using S = TScoringSettings;
  struct TCheckRow {
    const char* Name;
    const char* Caption;
    std::string S::*Flag;
    bool S::*Bool;
  };
  static const TCheckRow kChecks[] = {
      {"ckFoulLights", "Can Control foul lights", &S::Foul_Lights, nullptr},
      {"ckAutoPrint", "Can Auto-Print Scoresheets", &S::Auto_Print, nullptr},
      {"ckAutoStart", "Can Auto-Start in Practice Mode", &S::Auto_Start, nullptr},
      {"ckAutoAfter", "Auto-On after Practice", &S::Auto_After, nullptr},
      {"ckPractice", "Can set Practice Time", &S::Practice, nullptr},
      {"ckBumpers", "Can Control Electric Bumpers", &S::Bumpers, nullptr},
      {"ckSpeedBowling", "Supports YABA Speed Bowling", &S::Speed_Bowling, nullptr},
      {"ckSameLane", "Can bowl without switching lanes", &S::SameLane, nullptr},
      {"ckDeleteOK", "Enable/Disable Add/Delete bowlers", &S::DeleteOK, nullptr},
      {"ckMovelanes", "Lane-Movement is supported", &S::Movelanes, nullptr},
      {"ckEditInfo", "Enable/Disable bowler edits", &S::EditInfo, nullptr},
      {"ckExtraPlayers", "Send extra roster members to the lanes (Up to max bowlers per lane)",
       nullptr, &S::Extra_Players},
      {"ckLimit8", "Limit filenames to 8 characters", nullptr, &S::Limit_8_char},
      {"ckAutoDeleteExport", "Delete export files when import file deleted from front desk",
       nullptr, &S::Auto_Delete_Export},
      {"ckBowlerMessage", "Supports Scrolling lane message", nullptr, &S::Boiwler_Message},
      {"ckExciter", "Can control lane graphics", nullptr, &S::Exciter_Control},
      {"ckFrontDeskMessage", "Supports message to front desk staff", nullptr,
       &S::Front_Desk_Message},
      {"ckNoNegative", "Negative handicaps NOT supported", nullptr, &S::No_Hegative_HDCP},
      {"ckAdvertising", "Can influence in-center advertising", nullptr, &S::Inhouse_Advertising},
      {"ckSplitDoubles", "Can do Split-Doubles", nullptr, &S::Split_Doubles},
      {"ckShadowPractice", "Can do shadow practice bowling", nullptr, &S::Shadow_Practice},
      {"ckMultipleTeams", "Supports multiple teams per lane", nullptr, &S::MultipleTeams},
  };
  auto* grid = new QGridLayout(group);
  int n = 0;
  for (const TCheckRow& row : kChecks) {
    auto* box = MakeCheckBox(group, row.Name, row.Caption);
    checks_.push_back({box, row.Flag, row.Bool});
    const TCheck check = checks_.back();
    connect(box, &QCheckBox::clicked, this, [check](bool on) {
      TScoringSettings& st = ScoringSettings();
      // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      if (check.Flag != nullptr)
        st.*check.Flag = on ? "Y" : "N";
      else
        st.*check.Bool = on;
      NRX_GCC12_STRING_COPY_END;
    });
    const std::string name = row.Name;
    if (name == "ckBowlerMessage") ckBowlerMessage = box;
    if (name == "ckFrontDeskMessage") ckFrontDeskMessage = box;
    if (name == "ckExciter") ckExciter = box;
    if (name == "ckNoNegative") ckNoNegative = box;
    grid->addWidget(box, n % 11, n / 11);
    ++n;
  }
  // A message the lanes can no longer show is not kept for the league.
  connect(ckBowlerMessage, &QCheckBox::clicked, this, [this](bool on) {
    if (!on) LeagueSettings().Scoring.BowlerMessage.clear();
    RefreshMessageBoxes();
  });
  connect(ckFrontDeskMessage, &QCheckBox::clicked, this, [this](bool on) {
    if (!on) LeagueSettings().Scoring.FrontDeskMessage.clear();
    RefreshMessageBoxes();
  });
  for (QCheckBox* box : {ckExciter, findChild<QCheckBox*>(QStringLiteral("ckAdvertising"))})
    connect(box, &QCheckBox::clicked, this, [this] { RefreshMessageBoxes(); });
  ckIgnoreZero = MakeCheckBox(group, "ckIgnoreZero", "A ZERO score is ignored");
  ckIgnoreZero->setEnabled(false);
  ckStripPunctuation = MakeCheckBox(group, "ckStripPunctuation",
                                    "Strip punctuation and special characters on export");
  grid->addWidget(ckIgnoreZero, 11, 0);
  grid->addWidget(ckStripPunctuation, 11, 1);

  cmbNoTap = MakeList(
      group, "cmbNoTap",
      {"No-Tap not supported", "No-Tap - all games same", "No-Tap for each game supported"});
  cmbSplits = MakeList(group, "cmbSplits",
                       {"Splits-As-Strikes not supported", "Splits-As-Strikes supported",
                        "Splits-As-Strikes for each game supported"});
  cmbStrike = MakeList(group, "cmbStrike",
                       {"Strike 3-6-9 not supported", "Strike 3-6-9 supported",
                        "Strike 3-6-9 for each game supported"});
  cmbScoreSheet =
      MakeList(group, "cmbScoreSheet",
               {"Scoresheet not available", "Scoresheet available with pin count per ball",
                "Scoresheet available with actual pins left standing"});
  cmbNameLayout = new QComboBox(group);
  cmbNameLayout->setObjectName(QStringLiteral("cmbNameLayout"));
  for (const TLayoutRow& row : kNameLayouts)
    cmbNameLayout->addItem(QString::fromLatin1(row.Caption));
  auto digitList = [this](QComboBox* list, std::string S::*field) {
    connect(list, &QComboBox::activated, this,
            [field](int row) { ScoringSettings().*field = std::to_string(row); });
  };
  digitList(cmbNoTap, &S::Xpin_No_Tap);
  digitList(cmbSplits, &S::Splits);
  digitList(cmbStrike, &S::Auto_Strike);
  connect(cmbScoreSheet, &QComboBox::activated, this, [](int row) {
    // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    ScoringSettings().Score_Sheet = row == 1 ? "Y" : row == 2 ? "P" : "N";
    NRX_GCC12_STRING_COPY_END;
  });
  connect(cmbNameLayout, &QComboBox::activated, this, [this](int row) { NameLayoutChosen(row); });

  spnFirstLength = MakeSpinner(group, "spnFirstLength", 15, 36);
  spnLastLength = MakeSpinner(group, "spnLastLength", 0, 36);
  spnMaxPlayers = MakeSpinner(group, "spnMaxPlayers", 5, 12);
  connect(spnFirstLength, &QSpinBox::valueChanged, this, [this] { LengthChanged(); });
  connect(spnLastLength, &QSpinBox::valueChanged, this, [this] { LengthChanged(); });
  connect(spnMaxPlayers, &QSpinBox::valueChanged, this, [this](int v) {
    if (!busy_) ScoringSettings().Max_Players = v;
  });

  auto* lists = new QFormLayout;
  lists->addRow(cmbNoTap);
  lists->addRow(cmbSplits);
  lists->addRow(cmbStrike);
  lists->addRow(cmbScoreSheet);
  lists->addRow(cmbNameLayout);
  lists->addRow(QStringLiteral("Length of first name OR combined First/MI/Last names"),
                spnFirstLength);
  lists->addRow(QStringLiteral("Length of Last Name"), spnLastLength);
  lists->addRow(QStringLiteral("Maximum number of bowlers per lane"), spnMaxPlayers);
  grid->addLayout(lists, 0, 2, 12, 1);

  edIniFolder = MakeEdit(page, "edIniFolder");
  edIniFolder->setReadOnly(true);
  btnUpdate = MakeToolButton(page, "btnUpdate", " Update AUTOMATIC_SCORING.INI File",
                             "Write the settings to the scoring settings file now");
  btnReset = MakeToolButton(page, "btnReset", "Reset All Settings to Default",
                            "The selected system's default settings");
  connect(btnUpdate, &QPushButton::clicked, this, [this] { UpdateFile(); });
  connect(btnReset, &QPushButton::clicked, this, [this] { ResetDefaults(); });
  auto* iniRow = new QHBoxLayout;
  iniRow->addWidget(new QLabel(QStringLiteral("Location of AUTOMATIC_SCORING.INI file"), page));
  iniRow->addWidget(edIniFolder, 1);
  iniRow->addWidget(btnUpdate);
  iniRow->addWidget(btnReset);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group, 1);
  layout->addLayout(iniRow);
}

void TfrmScoringSetup::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  if (e->spontaneous()) return;
  ApplyHints(this);
  pages->setCurrentIndex(1);
  Prepare();
  btnReset->hide();
  btnDone->setFocus();
}

void SwitchDebugMode(bool toggle) {
  // Debug mode shows more; it never opens the lock nor what the password guards.
  if (toggle) Program().DebugMode = !Program().DebugMode;
  if (Program().DebugMode)
    ShowAwesome("Debug turned on");
  else
    ShowExcellent("Debug is off");
}

void TfrmScoringSetup::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_F1:
      if (mods != (Qt::ShiftModifier | Qt::AltModifier))
        HandleScreenHelpKey(
            e->modifiers(), [this] { ShowScreenHelp(); }, TOtherHelpKeys::ScreenHelp);
      return;
    case Qt::Key_F7:
      if (mods != Qt::ShiftModifier) break;
      PrintScreenService().ShowPrintScreen(this, "Automatic Scoring Setup");
      return;
    case Qt::Key_F12:
      if (mods & ~Qt::ControlModifier) break;
      SwitchDebugMode(mods == Qt::ControlModifier);
      Prepare();
      return;
    default:
      break;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmScoringSetup::Prepare() {
  TScoringSettings& s = ScoringSettings();
  s.Import_Directory = WithTrailingSeparator(s.Import_Directory);
  FillControls();
  RefreshMessageBoxes();
  const QString banner = ToQString(std::string(InterfaceBanner()));
  lblVersion->setText(banner);
  setWindowTitle(banner);
}

void TfrmScoringSetup::RefreshMessageBoxes() {
  const TScoringSettings& s = ScoringSettings();
  ckNoNegative->setChecked(s.No_Hegative_HDCP);
  ckExciter->setChecked(s.Exciter_Control);
  ckBowlerMessage->setChecked(s.Boiwler_Message);
  ckFrontDeskMessage->setChecked(s.Front_Desk_Message);
  const int system = Program().LeagueDefaults.ScoringSystem;
  lblSystem->setText(system < kScoringSystems
                         ? ToQString(ScoringSystemTable()[static_cast<std::size_t>(system)].Name)
                         : QString());
  // AMF BOSS numbers its bowlers itself: the league's import goes by names.
  if (system == kAmfBoss) RecapData().OptionWord |= import_option::IgnoreIdNumbers;
}

void TfrmScoringSetup::FillControls() {
  busy_ = true;
  TScoringSettings& s = ScoringSettings();
  const int system = Program().LeagueDefaults.ScoringSystem;
  cmbSystem->setCurrentIndex(system < kScoringSystems ? system : 0);
  edExport->setText(ToQString(WithTrailingSeparator(s.Export_Directory)));
  edScores->setText(ToQString(WithTrailingSeparator(s.Import_Directory)));
  edFrontDesk->setText(ToQString(TrimBlanks(s.Front_Desk_Name)));
  edSharedName->setText(ToQString(s.Shared_Name));
  spnRevision->setValue(std::clamp<int>(StrToShortInt(TrimBlanks(s.Scoring_Version)), 0, 9));
  for (const TCheck& c : checks_)
    c.Box->setChecked(c.Flag != nullptr ? s.*c.Flag == "Y" : s.*c.Bool);
  ckIgnoreZero->setChecked(s.IgnoreZero);
  cmbNoTap->setCurrentIndex(DigitRow(s.Xpin_No_Tap));
  cmbSplits->setCurrentIndex(DigitRow(s.Splits));
  cmbStrike->setCurrentIndex(DigitRow(s.Auto_Strike));
  cmbScoreSheet->setCurrentIndex(s.Score_Sheet == "Y" ? 1 : s.Score_Sheet == "P" ? 2 : 0);
  cmbNameLayout->setCurrentIndex(std::clamp(s.Name_Format, 0, 4));
  spnFirstLength->setValue(s.First_Length);
  spnLastLength->setValue(s.Last_Length);
  spnMaxPlayers->setValue(s.Max_Players);
  edIniFolder->setText(ToQString(ScoringIniPath().parent_path().string()));
  grpOptions->setVisible(system > 0);
  grpOptions->setEnabled(system > 0);
  btnUpdate->hide();
  ApplyLock();
  busy_ = false;
}

void TfrmScoringSetup::ApplyLock() {
  const bool unlocked = !btnLock->isChecked();
  if (unlocked) AppendLeagueLog(OpenLeague().LeaguePath, kUnlockedLine);
  cmbSystem->setEnabled(unlocked);
  spnRevision->setEnabled(unlocked);
  for (QPushButton* b : {btnExportBrowse, btnScoresBrowse, btnFrontDeskBrowse, btnSharedName})
    EnableButton(b, unlocked);
  for (const TCheck& c : checks_) c.Box->setEnabled(unlocked);
  ckStripPunctuation->setEnabled(unlocked);
  for (QComboBox* list : {cmbNoTap, cmbSplits, cmbStrike, cmbScoreSheet, cmbNameLayout})
    list->setEnabled(unlocked);
  for (QSpinBox* spin : {spnFirstLength, spnLastLength, spnMaxPlayers}) spin->setEnabled(unlocked);
  for (QLineEdit* edit : {edExport, edScores, edFrontDesk, edSharedName})
    edit->setReadOnly(!unlocked);
  btnUpdate->setVisible(unlocked);
  btnReset->setVisible(unlocked);
}

void TfrmScoringSetup::LockToggled(bool locked) {
  if (!locked) {
    // The technician's password; with none installed the lock stays shut.
    const std::string& password = Program().ScoringSetupPassword;
    const int answer =
        password.empty() ? kPasswordRefused : AskPassword30(password, "", "It's in your manual");
    if (answer <= 0) {
      const QSignalBlocker quiet(btnLock);
      btnLock->setChecked(true);
    }
  }
  ApplyLock();
}

void TfrmScoringSetup::SystemChosen(int row) {
  if (row == kNoSystemRow) {
    cmbSystem->setCurrentIndex(0);
    row = 0;
  }
  SelectScoringSystem(row);
  const TScoringSettings& s = ScoringSettings();
  CheckExportDir(s.Export_Directory);
  if (s.Import_Directory != s.Export_Directory) CheckExportDir(s.Import_Directory);
  Prepare();
}

void TfrmScoringSetup::NameLayoutChosen(int row) {
  if (row < 0 || row > 4) return;
  TScoringSettings& s = ScoringSettings();
  s.Name_Format = row;
  s.First_Length = kNameLayouts[row].First;
  s.Last_Length = kNameLayouts[row].Last;
  FillControls();
}

void TfrmScoringSetup::LengthChanged() {
  if (busy_) return;
  TScoringSettings& s = ScoringSettings();
  s.First_Length = spnFirstLength->value();
  s.Last_Length = spnLastLength->value();
  s.Name_Format = DerivedNameFormat(s.First_Length, s.Last_Length);
  FillControls();
}

void TfrmScoringSetup::RevisionChanged(int value) {
  if (busy_) return;
  TScoringSettings& s = ScoringSettings();
  s.Scoring_Version = IntTo4Digits(value);
  const int system = Program().LeagueDefaults.ScoringSystem;
  // These two systems speak revision 3 at most.
  if (value >= 4 && (system == 3 || system == 8)) {
    s.Scoring_Version = "   3";
    FillControls();
  }
}

void TfrmScoringSetup::UpdateFile() {
  TScoringSettings& s = ScoringSettings();
  s.First_Length = spnFirstLength->value();
  s.Last_Length = spnLastLength->value();
  s.Max_Players = spnMaxPlayers->value();
  WriteScoringIni(ScoringIniPath());
  ShowInfo("Scoring File updated");
  Prepare();
}

void TfrmScoringSetup::ResetDefaults() {
  SetScoringDefaults();
  FillControls();
}

void ShowScoringSetup() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // What the selected system cannot do is switched off before the screen shows it.
  ApplyScoringOptionFlags();
  LoadScoringSettings(1);
  {
    TfrmScoringSetup form(QApplication::activeWindow());
    QApplication::restoreOverrideCursor();
    form.exec();
  }
  QApplication::processEvents();
  SaveScoringSettings();
}

}  // namespace nrx
