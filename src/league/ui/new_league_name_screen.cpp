#include "league/ui/new_league_name_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "foundation/folder_picker.h"
#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "foundation/win1252.h"
#include "league/lifecycle/new_league_name.h"
#include "screens/ui/form_helpers.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

const char* const kExplanation[] = {
    "",
    "    The default file name shown is fine to use. You ",
    "may wish to use your own file name so you have a ",
    "file name that is easy to recognize.",
    "    A file name is NOT the name or title of your ",
    "league, but the code the computer uses to store the ",
    "files on the hard drive.",
    "    If you do not wish to use the default file name, type ",
    "in a 1 to 8 character file name using only letters, ",
    "numbers and the underscore \"_\". Make it easy to ",
    "remember. If your league is \"Sunday Night Mixers ",
    "2003/04 Season\" you might use \"SUNMIX04\".",
    "",
    "   ***** Regarding the Use of Long File Names *****",
    "   == Qubica, AK-Micro, Steltronic and 12-Strike ==",
    "You are limited to 8 characters for leage file names ",
    "if you are using either the Qubica, AK-Micro LCS, ",
    "Steltronic or 12-Strike scoring system. These ",
    "systems do not support the use of long file names.",
};

QString FolderText(const fs::path& folder) {
  return ToQString(Utf8ToWin1252(folder.string()));
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TfrmNewLeagueName::TfrmNewLeagueName(const fs::path& folder, QWidget* parent)
    : TScreenForm(parent, "Create_New_League"), folder_(folder) {
  setObjectName(QStringLiteral("frmNewLeagueName"));
  setWindowTitle(QStringLiteral("Create a New League"));

  limit_ = NewLeagueNameLimit(Program().LeagueDefaults.ScoringSystem, Program().Limit8CharNames);
  Program().CurrentFolder = Program().LeagueFolder;

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  QStringList lines;
  for (const char* line : kExplanation) lines << ToQString(line);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  int widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, Memo1->fontMetrics().horizontalAdvance(line));
  Memo1->setMinimumSize(widest + 40,
                        Memo1->fontMetrics().lineSpacing() * (static_cast<int>(lines.size()) + 1));
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFocusPolicy(Qt::NoFocus);

  auto* Label1 = new QLabel(QStringLiteral("File Name:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  edtFileName = new QLineEdit(this);
  edtFileName->setObjectName(QStringLiteral("edtFileName"));
  edtFileName->setMaxLength(limit_);
  edtFileName->setStatusTip(QStringLiteral("The file name of the league's files"));
  connect(edtFileName, &QLineEdit::textEdited, this, &TfrmNewLeagueName::edtFileNameEdited);

  auto* Label2 = new QLabel(QStringLiteral("Drive and Folder for Data Files"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  lblDefaultDrive = new QLineEdit(FolderText(folder_), this);
  lblDefaultDrive->setObjectName(QStringLiteral("lblDefaultDrive"));
  lblDefaultDrive->setReadOnly(true);
  lblDefaultDrive->setStatusTip(
      QStringLiteral("You may type a drive and directory here or click the button to select"));
  btnDefaultDrive = new QPushButton(QStringLiteral("Select a Different Folder"), this);
  btnDefaultDrive->setObjectName(QStringLiteral("btnDefaultDrive"));
  btnDefaultDrive->setStatusTip(QStringLiteral("Cleck here to select the drive and directory"));
  btnDefaultDrive->setAutoDefault(false);
  connect(btnDefaultDrive, &QPushButton::clicked, this, &TfrmNewLeagueName::btnDefaultDriveClick);

  btnHelp = MakeToolButton(this, "btnHelp", "  &Help", "F1 -- Help on this program");
  btnCancel = MakeToolButton(this, "btnCancel", "&Cancel", "ESC -- Create no league");
  btnOK = MakeToolButton(this, "btnOK", "   &OK", "Keep the league's files under this name");
  btnOK->setDefault(true);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Create_New_League"); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOK, &QPushButton::clicked, this, &TfrmNewLeagueName::accept);

  lblHints = new QLabel(WatchHereText(), this);
  lblHints->setObjectName(QStringLiteral("lblHints"));
  lblHints->setFrameShape(QFrame::Panel);
  lblHints->setFrameShadow(QFrame::Sunken);
  SetStatusPane(lblHints);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(Label1);
  nameRow->addWidget(edtFileName, 1);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(lblDefaultDrive, 1);
  folderRow->addWidget(btnDefaultDrive);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnHelp);
  buttons->addStretch(1);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  auto* main = new QVBoxLayout(this);
  main->addWidget(Memo1, 1);
  main->addLayout(nameRow);
  main->addWidget(Label2);
  main->addLayout(folderRow);
  main->addWidget(lblHints);
  main->addLayout(buttons);
  ApplyHints(this);
}

std::string TfrmNewLeagueName::Name() const {
  return FromQString(edtFileName->text());
}

void TfrmNewLeagueName::SetName(const std::string& name) {
  edtFileName->setText(ToQString(name));
}

void TfrmNewLeagueName::ShowFolderButton(bool shown) {
  btnDefaultDrive->setVisible(shown);
}

void TfrmNewLeagueName::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  edtFileName->setFocus();
  if (IsBlank(Name()))
    SetName(ProposeNewLeagueName(Program().ProgramFolder, Program().CurrentFolder));
  edtFileName->selectAll();
}

void TfrmNewLeagueName::edtFileNameEdited(const QString& text) {
  const QString kept = ToQString(FilterTypedLeagueName(FromQString(text), limit_));
  if (kept == text) return;
  // Each dropped character sits before the cursor: move it back by as many.
  const int dropped = static_cast<int>(text.size() - kept.size());
  const int cursor = std::max(0, edtFileName->cursorPosition() - dropped);
  edtFileName->setText(kept);
  edtFileName->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
}

void TfrmNewLeagueName::btnDefaultDriveClick() {
  fs::path chosen = folder_;
  if (!SelectDirectory("Select default data directory", chosen)) return;
  folder_ = chosen;
  lblDefaultDrive->setText(FolderText(folder_));
}

void TfrmNewLeagueName::accept() {
  TProgramSettings& s = ProgramSettings();
  s.LastFolder = folder_;
  if (Upper(folder_.lexically_normal().string()) !=
      Upper(Program().LeagueFolder.lexically_normal().string()))
    s.FolderChoice = 1;
  switch (CheckNewLeagueName(folder_, Name())) {
    case kNewNameTaken:
      return;
    case kNewNameEmpty:
      QDialog::reject();
      return;
    case kNewNameFree:
      QDialog::accept();
      return;
  }
}

int ShowNewLeagueName(std::string& name, int nameCapacity, fs::path& folder,
                      const std::string& caption, bool showFolderButton) {
  TfrmNewLeagueName form(folder, QApplication::activeWindow());
  form.ShowFolderButton(showFolderButton);
  form.setWindowTitle(ToQString(caption));
  form.SetName(name);
  const int result = form.exec() == QDialog::Accepted ? 1 : 2;
  name = form.Name().substr(0, static_cast<std::size_t>(std::max(0, nameCapacity)));
  if (result == 1) folder = form.Folder();
  return result;
}

}  // namespace nrx
