#include "shell/ui/program_setup.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/dates.h"
#include "foundation/font_set_file.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "internet/ui/internet_setup_screen.h"
#include "print/ui/font_graphics_screen.h"
#include "scoring/ui/scoring_setup_screen.h"
#include "screens/screen_services.h"
#include "screens/ui/form_helpers.h"
#include "settings/program_settings.h"
#include "shell/startup_password.h"

namespace nrx {

namespace {

// The phone formats offered; the user may type another edit mask.
const char* const kPhoneFormats[] = {
    "\\(999\\)999\\-9999;0;_",
    "\\(999\\) 999\\-9999;0;_",
    "999\\-999\\-9999;0;_",
    "999\\.999\\.9999;0;_",
};

// A phone format as the user reads it, "(999)999-9999", is turned back into the edit
// mask the program keeps: every character that is not an input place is a literal.
std::string MaskOfReadableFormat(const std::string& readable) {
  std::string mask;
  for (char c : readable) {
    if (!std::isalnum(static_cast<unsigned char>(c))) mask += '\\';
    mask += c;
  }
  return mask + ";0;_";
}

}  // namespace

TfrmProgramSetup::TfrmProgramSetup(QWidget* parent) : TScreenForm(parent, "Program_Setup") {
  setObjectName(QStringLiteral("frmProgramSetup"));
  setWindowTitle(ToQString(Program().ApplicationTitle + "Program Setup"));

  cmbExpertise = new QComboBox(this);
  cmbExpertise->setObjectName(QStringLiteral("cmbExpertise"));
  cmbExpertise->addItems({QStringLiteral("Novice or new user"),
                          QStringLiteral("Somewhat experienced"),
                          QStringLiteral("Expert in all areas")});
  cmbExpertise->setStatusTip(
      QStringLiteral("The more you know, the fewer confirmations the program asks"));
  ckHints = MakeCheckBox(this, "ckHints", "Pop-up hints ON",
                         "Show a hint when the mouse rests on a control");
  ckSounds = MakeCheckBox(this, "ckSounds", "Sounds ON", "Play the program's sounds");

  cmbPhoneFormat = new QComboBox(this);
  cmbPhoneFormat->setObjectName(QStringLiteral("cmbPhoneFormat"));
  cmbPhoneFormat->setEditable(true);
  // Shown as the numbers will look; each item keeps its edit mask.
  for (const char* f : kPhoneFormats)
    cmbPhoneFormat->addItem(ToQString(MaskTemplateText(f)), ToQString(f));
  cmbPhoneFormat->lineEdit()->setMaxLength(25);
  cmbPhoneFormat->setMinimumContentsLength(24);
  cmbPhoneFormat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbPhoneFormat->setStatusTip(QStringLiteral("How phone numbers are typed and shown"));
  edAreaCode = new QLineEdit(this);
  edAreaCode->setObjectName(QStringLiteral("edAreaCode"));
  edAreaCode->setMaxLength(3);
  edAreaCode->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
  edAreaCode->setStatusTip(
      QStringLiteral("Your own area code: local numbers are shown without it"));
  ckPrintAreaCode = MakeCheckBox(this, "ckPrintAreaCode", "print area code",
                                 "Print the area code of local numbers too");

  ckBackupReminder = MakeCheckBox(this, "ckBackupReminder",
                                  "Remind me to backup each league when a league is closed",
                                  "Ask for a backup each time a league is closed");
  ckStartInMyMenu =
      MakeCheckBox(this, "ckStartInMyMenu", "Start in My Menu when a league is opened",
                   "Show My Menu instead of the Weekly Duties page after opening a league");

  ckTimeStamp =
      MakeCheckBox(this, "ckTimeStamp", "Print the date and page number at the foot of reports",
                   "The time stamp line of printed reports");
  ckTextEffects = MakeCheckBox(this, "ckTextEffects", "Enable Text Effects",
                               "Shadows and outlines of report texts");
  ckNeverDoColor =
      MakeCheckBox(this, "ckNeverDoColor", "Never Do Color", "Print everything in black");
  ckA4Paper = MakeCheckBox(this, "ckA4Paper", "A4 paper", "Reports are laid out for A4 paper");
  ckDefaultFonts = MakeCheckBox(this, "ckDefaultFonts",
                                "Use MY default settings for all report classes in all files",
                                "Every report uses the program's default fonts and graphics");
  ckInitialFonts =
      MakeCheckBox(this, "ckInitialFonts", "New report classes start from the factory styles",
                   "A report class set up for the first time starts from the factory "
                   "styles, not from your default set");

  edDateTimeFormat = new QLineEdit(this);
  edDateTimeFormat->setObjectName(QStringLiteral("edDateTimeFormat"));
  edDateTimeFormat->setMaxLength(25);
  edDateTimeFormat->setStatusTip(
      QStringLiteral("The clocks' format: t time, dddd weekday, mmm month, dd day, yyyy year"));
  lblDateTimeSample = new QLabel(this);
  lblDateTimeSample->setObjectName(QStringLiteral("lblDateTimeSample"));
  lblDateTimeSample->setStatusTip(QStringLiteral("The clocks as they will show now"));
  connect(edDateTimeFormat, &QLineEdit::textChanged, this, [this](const QString& format) {
    lblDateTimeSample->setText(ToQString(FormatDateTime(FromQString(format), Now())));
  });
  lblDateFormats = new QLabel(this);
  lblDateFormats->setObjectName(QStringLiteral("lblDateFormats"));
  lblDateFormats->setStatusTip(QStringLiteral("How dates and times are shown in the program"));

  ckKioskExport = MakeCheckBox(this, "ckKioskExport", "Export to the kiosk",
                               "Copy the league's standings to the kiosk before league time");
  spnKioskMinutes = new QSpinBox(this);
  spnKioskMinutes->setObjectName(QStringLiteral("spnKioskMinutes"));
  spnKioskMinutes->setRange(0, 600);
  spnKioskMinutes->setStatusTip(QStringLiteral("How many minutes before league time"));
  spnKioskDuration = new QSpinBox(this);
  spnKioskDuration->setObjectName(QStringLiteral("spnKioskDuration"));
  spnKioskDuration->setRange(0, 600);
  spnKioskDuration->setStatusTip(QStringLiteral("For how many minutes"));
  for (std::size_t i = 0; i < kKioskDriveCount; ++i) {
    const char letter = static_cast<char>(kFirstKioskDrive + i);
    edKioskDrives[i] = new QLineEdit(this);
    edKioskDrives[i]->setObjectName(QStringLiteral("edKioskDrive") + QChar(letter));
    edKioskDrives[i]->setMinimumWidth(150);  // room for a mount point such as /mnt/kiosk1
    edKioskDrives[i]->setStatusTip(
        ToQString(std::string("The folder where kiosk drive ") + letter +
                  ": is mounted (the kiosk computer's shared folder); empty for none"));
  }

  btnPassword = MakeToolButton(this, "btnPassword", "Start-up &Password...",
                               "Set, change or remove the password asked when the program starts");
  btnAutoScore = MakeToolButton(this, "btnAutoScore", "AutoScore Settings",
                                "Choose the center's automatic scoring system and set it up");
  btnInternetSetup =
      MakeToolButton(this, "btnInternetSetup", "Internet Setup",
                     "The league web site that report pages are uploaded to, and its firewall");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnCancel = MakeToolButton(this, "btnCancel", "&Cancel", "Close without saving (Esc)");
  btnOK = MakeToolButton(this, "btnOK", "&OK", "Save the settings and close");
  btnOK->setDefault(true);
  btnFontsGraphics =
      MakeToolButton(this, "btnFontsGraphics", "MY Default &Fonts and Graphics...",
                     "The fonts, pictures and headings reports use when set to MY defaults");
  connect(btnPassword, &QPushButton::clicked, this, [] { ChangeStartupPassword(); });
  connect(btnFontsGraphics, &QPushButton::clicked, this, [] { ShowFontGraphics(0); });
  connect(btnAutoScore, &QPushButton::clicked, this, [] { ShowScoringSetup(); });
  connect(btnInternetSetup, &QPushButton::clicked, this, [this] { ShowInternetSetup(this); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Program_Setup"); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto group = [this](const char* title) {
    auto* box = new QGroupBox(ToQString(title), this);
    return box;
  };
  QGroupBox* you = group("You");
  auto* youForm = new QFormLayout(you);
  youForm->addRow(QStringLiteral("Your experience:"), cmbExpertise);
  youForm->addRow(ckHints);
  youForm->addRow(ckSounds);
  youForm->addRow(btnPassword);

  QGroupBox* phones = group("Telephone numbers");
  auto* phoneForm = new QFormLayout(phones);
  phoneForm->addRow(QStringLiteral("Phone format:"), cmbPhoneFormat);
  phoneForm->addRow(QStringLiteral("Default area code:"), edAreaCode);
  phoneForm->addRow(ckPrintAreaCode);

  QGroupBox* leagues = group("Leagues");
  auto* leagueBox = new QVBoxLayout(leagues);
  leagueBox->addWidget(ckBackupReminder);
  leagueBox->addWidget(ckStartInMyMenu);
  auto* clockForm = new QFormLayout;
  clockForm->addRow(QStringLiteral("Date/Time Format:"), edDateTimeFormat);
  clockForm->addRow(QStringLiteral("Shown as:"), lblDateTimeSample);
  clockForm->addRow(QStringLiteral("Dates and times:"), lblDateFormats);
  leagueBox->addLayout(clockForm);

  QGroupBox* printing = group("Printing");
  auto* printBox = new QVBoxLayout(printing);
  for (QCheckBox* ck :
       {ckTimeStamp, ckTextEffects, ckNeverDoColor, ckA4Paper, ckDefaultFonts, ckInitialFonts})
    printBox->addWidget(ck);
  printBox->addWidget(btnFontsGraphics);

  QGroupBox* kiosk = group("Kiosk");
  auto* kioskForm = new QFormLayout(kiosk);
  kioskForm->addRow(ckKioskExport);
  kioskForm->addRow(QStringLiteral("Minutes before league time:"), spnKioskMinutes);
  kioskForm->addRow(QStringLiteral("Minutes shown:"), spnKioskDuration);
  auto* drives = new QGridLayout;
  for (std::size_t i = 0; i < kKioskDriveCount; ++i) {
    const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 2;
    drives->addWidget(
        new QLabel(QChar(kFirstKioskDrive + static_cast<char>(i)) + QStringLiteral(":"), kiosk),
        row, column);
    drives->addWidget(edKioskDrives[i], row, column + 1);
  }
  kioskForm->addRow(QStringLiteral("Kiosk drives:"), drives);

  auto* left = new QVBoxLayout;
  left->addWidget(you);
  left->addWidget(phones);
  left->addWidget(kiosk);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(leagues);
  right->addWidget(printing);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnHelp);
  buttons->addWidget(btnAutoScore);
  buttons->addWidget(btnInternetSetup);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  pnlStatus = MakeStatusPane("pnlStatus");
  auto* all = new QVBoxLayout(this);
  all->addLayout(columns);
  all->addLayout(buttons);
  all->addWidget(pnlStatus);

  Fill();
  ApplyHints(this);
}

void TfrmProgramSetup::Fill() {
  const TProgramGlobals& g = Program();
  const TProgramSettings& s = ProgramSettings();
  cmbExpertise->setCurrentIndex(std::clamp(g.ExpertiseLevel, 1, 3) - 1);
  ckHints->setChecked(g.HintsOn);
  ckSounds->setChecked(!g.SoundsOff);
  const int known = cmbPhoneFormat->findData(ToQString(g.PhoneMask));
  if (known >= 0)
    cmbPhoneFormat->setCurrentIndex(known);
  else
    cmbPhoneFormat->setCurrentText(ToQString(MaskTemplateText(g.PhoneMask)));
  edAreaCode->setText(ToQString(g.DefaultAreaCode));
  ckPrintAreaCode->setChecked(g.PrintAreaCode == 1);
  ckBackupReminder->setChecked(s.BackupReminder);
  ckStartInMyMenu->setChecked(s.StartInMyMenu);
  ckTimeStamp->setChecked(s.TimeStamp);
  ckTextEffects->setChecked(s.EnableTextEffects);
  ckNeverDoColor->setChecked(g.LeagueDefaults.NeverDoColor);
  ckA4Paper->setChecked(s.A4Paper);
  ckDefaultFonts->setChecked(FontGraphics().UseDefaultFonts);
  ckInitialFonts->setChecked(FontGraphics().InitialFonts);
  edDateTimeFormat->setText(ToQString(s.DateTimeFormat));
  const TDateTime now = Now();
  lblDateFormats->setText(ToQString(FormatShortDate(static_cast<std::int32_t>(std::floor(now))) +
                                    "  " + FormatDateTime("t", now)));
  ckKioskExport->setChecked(s.KioskExportEnabled);
  spnKioskMinutes->setValue(s.KioskMinutesBefore);
  spnKioskDuration->setValue(s.KioskDuration);
  for (std::size_t i = 0; i < kKioskDriveCount && i < s.KioskDrives.size(); ++i)
    edKioskDrives[i]->setText(ToQString(s.KioskDrives[i].string()));
}

void TfrmProgramSetup::Store() {
  TProgramGlobals& g = Program();
  TProgramSettings& s = ProgramSettings();
  g.ExpertiseLevel = cmbExpertise->currentIndex() + 1;
  g.HintsOn = ckHints->isChecked();
  g.SoundsOff = !ckSounds->isChecked();
  // An emptied format would leave phone numbers without a mask: keep the old one. A
  // format shown as it was kept keeps its mask; an edit mask typed as such is taken.
  const std::string typed = FromQString(cmbPhoneFormat->currentText());
  if (typed.find_first_not_of(' ') != std::string::npos && typed != MaskTemplateText(g.PhoneMask)) {
    const int item = cmbPhoneFormat->findText(ToQString(typed));
    std::string mask = item >= 0 ? FromQString(cmbPhoneFormat->itemData(item).toString())
                       : typed.find_first_of(";\\") != std::string::npos
                           ? typed
                           : MaskOfReadableFormat(typed);
    g.PhoneMask = mask.substr(0, 25);
  }
  g.DefaultAreaCode = FromQString(edAreaCode->text()).substr(0, 3);
  g.PrintAreaCode = ckPrintAreaCode->isChecked() ? 1 : 0;
  s.BackupReminder = ckBackupReminder->isChecked();
  s.StartInMyMenu = ckStartInMyMenu->isChecked();
  s.TimeStamp = ckTimeStamp->isChecked();
  s.EnableTextEffects = ckTextEffects->isChecked();
  g.LeagueDefaults.NeverDoColor = ckNeverDoColor->isChecked();
  s.A4Paper = ckA4Paper->isChecked();
  FontGraphics().UseDefaultFonts = ckDefaultFonts->isChecked();
  FontGraphics().InitialFonts = ckInitialFonts->isChecked();
  std::string clock = FromQString(edDateTimeFormat->text());
  if (!clock.empty()) s.DateTimeFormat = clock.substr(0, 25);
  s.KioskExportEnabled = ckKioskExport->isChecked();
  s.KioskMinutesBefore = spnKioskMinutes->value();
  s.KioskDuration = spnKioskDuration->value();
  s.KioskDrives.resize(kKioskDriveCount);
  for (std::size_t i = 0; i < kKioskDriveCount; ++i)
    s.KioskDrives[i] = TrimBlanks(FromQString(edKioskDrives[i]->text()));
  ApplyKioskDrives();
}

void TfrmProgramSetup::accept() {
  Store();
  EnableSplashSounds(!Program().SoundsOff);
  for (QWidget* w : QApplication::topLevelWidgets()) ApplyHints(w);
  if (WriteProgramSettings() != 0)
    ShowDialog("The program settings could not be saved in " + ProgramIniPath().string() +
                   ". They stay in effect until the program ends.",
               kKindMajorProblem, kBtnOk);
  QDialog::accept();
}

int ShowProgramSetup() {
  TfrmProgramSetup form(QApplication::activeWindow());
  return form.exec();
}

}  // namespace nrx
