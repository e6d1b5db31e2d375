#include "scoring/ui/interface_file_picker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/file_checks.h"
#include "foundation/folder_picker.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "foundation/win1252.h"
#include "scoring/score_import_port.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr int kHeaderWidths[9] = {121, 174, 40, 135, 48, 71, 32, 75, 92};
constexpr const char* kListHint =
    "Click on heading to sort leagues.  Click a second time to reverse the sort.";

QString PathText(const fs::path& p) {
  return ToQString(Utf8ToWin1252(p.string()));
}

fs::path WithSeparator(fs::path p) {
  if (!p.empty() && !p.string().ends_with('/')) p += '/';
  return p;
}

}  // namespace

TfrmOpenScores::TfrmOpenScores(QWidget* parent) : TScreenForm(parent, "") {
  setObjectName("frmOpenScores");
  setWindowTitle(QStringLiteral("Import/Export Files"));
  auto* layout = new QVBoxLayout(this);

  auto* kinds = new QHBoxLayout;
  btnExportFiles = MakeToolButton(this, "btnExportFiles", "Export File", "List the line-up files");
  btnScoreFiles = MakeToolButton(this, "btnScoreFiles", "Score Import", "List the scores files");
  btnAllFiles = MakeToolButton(this, "btnAllFiles", "All Files", "List both kinds of files");
  btnPrint = MakeToolButton(this, "btnPrint", "Print", "Shift+F7 -- Print this screen");
  auto* kindGroup = new QButtonGroup(this);
  int kind = 0;
  for (QPushButton* b : {btnExportFiles, btnAllFiles, btnScoreFiles}) {
    b->setCheckable(true);
    kindGroup->addButton(b, kind++);
  }
  for (QPushButton* b : {btnExportFiles, btnScoreFiles, btnAllFiles}) kinds->addWidget(b);
  kinds->addStretch();
  kinds->addWidget(btnPrint);
  layout->addLayout(kinds);
  connect(kindGroup, &QButtonGroup::idClicked, this, &TfrmOpenScores::SetFileKind);
  connect(btnPrint, &QPushButton::clicked, this, &TfrmOpenScores::PrintScreen);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* folderBox = new QGroupBox(QStringLiteral("Folder"), this);
  auto* fg = new QGridLayout(folderBox);
  rbDefault = new QRadioButton(QStringLiteral("Default folder for leagues"), folderBox);
  rbLast = new QRadioButton(QStringLiteral("Last directory/folder accessed"), folderBox);
  rbSpecific = new QRadioButton(QStringLiteral("This specific directory:"), folderBox);
  rbDefault->setObjectName("rbDefault");
  rbLast->setObjectName("rbLast");
  rbSpecific->setObjectName("rbSpecific");
  lblDefaultFolder = new QLabel(folderBox);
  lblLastFolder = new QLabel(folderBox);
  edSpecific = new QLineEdit(folderBox);
  edSpecific->setObjectName("edSpecific");
  edSpecific->setMaxLength(100);
  btnSelectFolder =
      MakeToolButton(folderBox, "btnSelectFolder", "Select Folder", "Choose the specific folder");
  fg->addWidget(rbDefault, 0, 0);
  fg->addWidget(lblDefaultFolder, 1, 0, 1, 2);
  fg->addWidget(rbLast, 2, 0);
  fg->addWidget(lblLastFolder, 3, 0, 1, 2);
  fg->addWidget(rbSpecific, 4, 0);
  fg->addWidget(btnSelectFolder, 4, 1);
  fg->addWidget(edSpecific, 5, 0, 1, 2);
  auto* choices = new QButtonGroup(this);
  choices->addButton(rbDefault, 0);
  choices->addButton(rbLast, 1);
  choices->addButton(rbSpecific, 2);
  connect(choices, &QButtonGroup::idClicked, this, [this](int id) {
    ProgramSettings().FolderChoice = id;
    edSpecific->setEnabled(id == 2);
    btnSelectFolder->setEnabled(id == 2);
    ChooseFolder();
  });
  connect(edSpecific, &QLineEdit::textEdited, this, [this](const QString& t) {
    ProgramSettings().SpecificFolder = fs::path(Win1252ToUtf8(FromQString(t)));
    ChooseFolder();
  });
  connect(btnSelectFolder, &QPushButton::clicked, this, [this] {
    fs::path folder = ProgramSettings().SpecificFolder;
    if (!SelectDirectory("Select default data directory", folder)) return;
    ProgramSettings().SpecificFolder = folder;
    edSpecific->setText(PathText(folder));
    ChooseFolder();
  });
  left->addWidget(folderBox);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QStringLiteral("/"));
  treeFolders = new QTreeView(this);
  treeFolders->setObjectName("treeFolders");
  treeFolders->setModel(folders_);
  for (int c = 1; c < folders_->columnCount(); ++c) treeFolders->hideColumn(c);
  treeFolders->setHeaderHidden(true);
  connect(treeFolders, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    InterfacePicker().CurrentFolder = fs::path(folders_->filePath(index).toStdString());
    BuildList();
  });
  left->addWidget(treeFolders, 1);
  body->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  tabDays = new QTabBar(this);
  tabDays->setObjectName("tabDays");
  for (const char* day : {"Show All Days", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                          "Friday", "Saturday"})
    tabDays->addTab(QString::fromLatin1(day));
  connect(tabDays, &QTabBar::currentChanged, this, [this](int index) {
    InterfacePicker().Weekday = index;
    BuildList();
  });
  right->addWidget(tabDays);
  lstFiles = new QTreeWidget(this);
  lstFiles->setObjectName("lstFiles");
  lstFiles->setRootIsDecorated(false);
  lstFiles->setUniformRowHeights(true);
  lstFiles->setColumnCount(9);
  QStringList headers;
  for (const char* h : kInterfacePickerColumns) headers << QString::fromLatin1(h);
  lstFiles->setHeaderLabels(headers);
  for (int c = 0; c < 9; ++c) lstFiles->setColumnWidth(c, kHeaderWidths[c]);
  lstFiles->header()->setSectionsClickable(true);
  lstFiles->header()->setSortIndicatorShown(true);
  lstFiles->header()->setStatusTip(QString::fromLatin1(kListHint));
  lstFiles->setStatusTip(QString::fromLatin1(kListHint));
  lstFiles->installEventFilter(this);
  connect(lstFiles->header(), &QHeaderView::sectionClicked, this, &TfrmOpenScores::HeaderClicked);
  connect(lstFiles, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { EnableButton(btnSelect, item != nullptr); });
  right->addWidget(lstFiles, 1);
  lblCount = new QLabel(this);
  lblCount->setObjectName("lblCount");
  lblCount2 = new QLabel(this);
  lblCount2->setObjectName("lblCount2");
  right->addWidget(lblCount);
  body->addLayout(right, 3);
  layout->addLayout(body, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(MakeStatusPane("pnlHint"), 1);
  bottom->addWidget(lblCount2);
  btnSelect = MakeToolButton(this, "btnSelect", " Select", "Take the selected file");
  btnCancel = MakeToolButton(this, "btnCancel", "Cancel", "Close without choosing a file (Esc)");
  bottom->addWidget(btnSelect);
  bottom->addWidget(btnCancel);
  layout->addLayout(bottom);
  connect(btnSelect, &QPushButton::clicked, this, [this] {
    if (lstFiles->currentItem() != nullptr)
      accept();
    else
      reject();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(1100, 620);

  // What the picker shows on opening.
  InterfacePicker().Weekday = 0;
  TProgramSettings& s = ProgramSettings();
  edSpecific->setText(PathText(s.SpecificFolder));
  (s.FolderChoice == 1 ? rbLast : s.FolderChoice == 2 ? rbSpecific : rbDefault)->setChecked(true);
  edSpecific->setEnabled(s.FolderChoice == 2);
  btnSelectFolder->setEnabled(s.FolderChoice == 2);
  EnableButton(btnSelect, false);
}

void TfrmOpenScores::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  if (!busy_) return;
  ApplyHints(this);
  const int kind = InterfacePicker().FileKind;
  (kind == 0 ? btnExportFiles : kind == 2 ? btnScoreFiles : btnAllFiles)->setChecked(true);
  ChooseFolder();
}

void TfrmOpenScores::ChooseFolder() {
  busy_ = true;
  TProgramSettings& s = ProgramSettings();
  TProgramGlobals& g = Program();
  if (s.LastFolder.empty() || !PathIsDirectory(s.LastFolder)) s.LastFolder = g.CurrentFolder;
  lblLastFolder->setText(PathText(s.LastFolder));
  lblDefaultFolder->setText(PathText(g.LeagueFolder));
  fs::path& current = InterfacePicker().CurrentFolder;
  switch (s.FolderChoice) {
    case 1:
      current = s.LastFolder;
      break;
    case 2:
      if (PathIsDirectory(s.SpecificFolder)) {
        current = s.SpecificFolder;
      } else {
        ShowDialog("The specified drive/directory:\r\n" + Utf8ToWin1252(s.SpecificFolder.string()) +
                       "\r\nis not found.",
                   kKindMajorProblem, kBtnOk);
        current = g.ProgramFolder;
      }
      break;
    default:
      current = g.LeagueFolder;
      break;
  }
  if (!current.empty()) treeFolders->setCurrentIndex(folders_->index(PathText(current)));
  busy_ = false;
  BuildList();
}

void TfrmOpenScores::SetFileKind(int kind) {
  InterfacePicker().FileKind = kind;
  BuildList();
}

void TfrmOpenScores::HeaderClicked(int section) {
  ClickPickerColumn(InterfacePicker(), section);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BuildList();
  QApplication::restoreOverrideCursor();
}

void TfrmOpenScores::BuildList() {
  if (busy_) return;
  TInterfacePickerState& st = InterfacePicker();
  lstFiles->header()->setSortIndicator(st.SortColumn,
                                       st.Reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
  st.CurrentFolder = WithSeparator(st.CurrentFolder);
  entries_ = ListInterfaceFiles(st.CurrentFolder, st.FileKind, st.Weekday, st.SortColumn,
                                ScoreImportEngine());
  FillRows();
}

void TfrmOpenScores::FillRows() {
  const TInterfacePickerState& st = InterfacePicker();
  lstFiles->clear();
  const int count = static_cast<int>(entries_.size());
  for (int row = 0; row < count; ++row) {
    const TInterfaceFileEntry& e =
        entries_[static_cast<std::size_t>(PickerEntryIndex(st, row, count))];
    auto* item = new QTreeWidgetItem(lstFiles);
    const std::string cells[9] = {" " + e.FileName, " " + e.EventName, e.Day,
                                  e.EventDateTime,  e.Lanes,           e.Exported,
                                  e.Processed,      e.Imported,        e.Type};
    for (int c = 0; c < 9; ++c) {
      item->setText(c, ToQString(cells[c]));
      if (c == st.SortColumn)
        item->setForeground(c, QColor(Qt::blue));
      else if (c == 1)
        item->setForeground(c, QColor(0, 0, 128));
    }
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(4, Qt::AlignCenter);
  }
  if (count > 0) {
    lstFiles->setCurrentItem(lstFiles->topLevelItem(0));
    lstFiles->setFocus();
  } else {
    EnableButton(btnSelect, false);
  }
  const QString found = QString::number(count) + QStringLiteral(" league files found");
  lblCount->setText(found);
  lblCount2->setText(found);
}

std::string TfrmOpenScores::ChosenFile() const {
  QTreeWidgetItem* item = lstFiles->currentItem();
  if (item == nullptr) return {};
  const int row = lstFiles->indexOfTopLevelItem(item);
  const int index = PickerEntryIndex(InterfacePicker(), row, static_cast<int>(entries_.size()));
  if (index < 0) return {};
  return (WithSeparator(InterfacePicker().CurrentFolder) /
          entries_[static_cast<std::size_t>(index)].FileName)
      .string();
}

void TfrmOpenScores::PrintScreen() {
  ShowStatusTip(QString());
  PrintScreenService().ShowPrintScreen(this, "Open League");
}

void TfrmOpenScores::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (e->key() == Qt::Key_F1) {
    if (mods == Qt::ControlModifier) ShowHelpFaq();
    return;
  }
  if (e->key() == Qt::Key_F7 && mods == Qt::ShiftModifier) {
    ShowStatusTip(QString());
    PrintScreenService().ShowPrintScreen(this, "File Open Screen");
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  TScreenForm::keyPressEvent(e);
}

bool TfrmOpenScores::eventFilter(QObject* watched, QEvent* e) {
  // Enter in the list chooses nothing; Esc closes as cancelled.
  if (watched == lstFiles && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return TScreenForm::eventFilter(watched, e);
}

std::string ShowInterfaceFilePicker() {
  TfrmOpenScores form(QApplication::activeWindow());
  InterfacePicker().FileKind = 1;
  if (form.exec() != QDialog::Accepted) return {};
  return form.ChosenFile();
}

}  // namespace nrx
