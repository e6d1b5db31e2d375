#include "screens/ui/folder_screens.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <vector>

#include "foundation/file_viewer.h"
#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {
namespace {

QLabel* Panel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(ToQString(name));
  l->setFrameShape(QFrame::StyledPanel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

// A tree of folders only, opened at `folder`.
QTreeView* FolderTree(QWidget* parent, const char* name, QFileSystemModel*& model,
                      const std::filesystem::path& folder) {
  model = new QFileSystemModel(parent);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::Drives);
  model->setRootPath(QString());
  auto* tree = new QTreeView(parent);
  tree->setObjectName(ToQString(name));
  tree->setModel(model);
  for (int c = 1; c < model->columnCount(); ++c) tree->hideColumn(c);
  tree->setHeaderHidden(true);
  tree->setSortingEnabled(true);
  tree->sortByColumn(0, Qt::AscendingOrder);
  const QModelIndex at = model->index(PathToQString(folder));
  if (at.isValid()) {
    tree->setCurrentIndex(at);
    tree->expand(at);
    tree->scrollTo(at);
  }
  return tree;
}

std::filesystem::path StartFolder() {
  return Program().CurrentFolder.empty() ? Program().ProgramFolder : Program().CurrentFolder;
}

void FillFileList(QListWidget* list, const std::filesystem::path& folder, const QString& mask) {
  list->clear();
  for (const std::string& name : FilesMatchingMask(folder, FromQString(mask)))
    list->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
}

QPointer<TfrmViewDirectories> viewer;
QPointer<TfrmHexDump> dump;

}  // namespace

TToolDialog::TToolDialog(QWidget* parent) : TScreenForm(parent) {
  pnlStatus = MakeStatusPane("pnlStatus");
}

// ---- the folder picker ----

TfrmDirSel::TfrmDirSel(const TFolderPickRequest& request, QWidget* parent) : TToolDialog(parent) {
  setObjectName(QStringLiteral("TfrmDirSel"));
  setWindowTitle(ToQString(request.Caption));
  setModal(true);

  Label3 = new QLabel(QStringLiteral(" New drive and directory"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  auto* label2 = new QLabel(QStringLiteral(" Previous drive and directory"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  Label4 = Panel(this, "Label4", ToQString(request.PreviousLabel));

  dir = FolderTree(this, "dir", folders_, request.Folder);
  dir->setStatusTip(QStringLiteral("Choose the drive and folder"));
  dir->installEventFilter(this);
  FileListBox1 = new QListWidget(this);
  FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
  FileListBox1->setStatusTip(QStringLiteral("The files in the folder selected"));
  Edit2 = new QLineEdit(QStringLiteral("*.*"), this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setStatusTip(QStringLiteral("Which files the list shows"));

  btnOK = MakeToolButton(this, "btnOK", "OK - Select", "Use the folder selected");
  btnCancel = MakeToolButton(this, "btnCancel", "Cancel", "Keep the previous folder");
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(dir->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { FollowTree(); });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { FollowTree(); });

  auto* lists = new QHBoxLayout;
  lists->addWidget(dir, 3);
  auto* files = new QVBoxLayout;
  files->addWidget(FileListBox1, 1);
  files->addWidget(Edit2);
  lists->addLayout(files, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  auto* frame = new QVBoxLayout(this);
  frame->addWidget(label2);
  frame->addWidget(Label4);
  frame->addWidget(Label3);
  frame->addLayout(lists, 1);
  frame->addLayout(buttons);
  frame->addWidget(pnlStatus);
  resize(560, 420);

  if (std::filesystem::is_directory(request.Folder))
    FillFileList(FileListBox1, request.Folder, Edit2->text());
}

std::filesystem::path TfrmDirSel::SelectedFolder() const {
  const QModelIndex at = dir->currentIndex();
  return at.isValid() ? PathFromQString(folders_->filePath(at)) : std::filesystem::path();
}

void TfrmDirSel::FollowTree() {
  FillFileList(FileListBox1, SelectedFolder(), Edit2->text());
}

void TfrmDirSel::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      return;
    case Qt::Key_Escape:
      reject();
      return;
    default:
      e->accept();  // other typed characters are ignored
  }
}

// The tree would jump to a folder by its first letter; the picker takes no typing.
bool TfrmDirSel::eventFilter(QObject* watched, QEvent* e) {
  if (watched == dir && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Escape) {
      keyPressEvent(key);
      return true;
    }
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
  }
  return TToolDialog::eventFilter(watched, e);
}

bool QtFolderPicker::Pick(const TFolderPickRequest& request, std::filesystem::path& chosen) {
  TfrmDirSel form(request, QApplication::activeWindow());
  if (form.exec() != QDialog::Accepted) return false;
  chosen = form.SelectedFolder();
  return !chosen.empty();
}

// ---- the folder viewer ----

TfrmViewDirectories::TfrmViewDirectories(QWidget* parent) : TToolDialog(parent) {
  setObjectName(QStringLiteral("TfrmViewDirectories"));
  setWindowTitle(
      QStringLiteral("Orv File/Folder Viewer so you can actually PRINT a directory listing!  "
                     "(Right click to change format)"));
  setAttribute(Qt::WA_DeleteOnClose);

  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help about this window");
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpContents(); });

  auto* panes = new QHBoxLayout;
  panes->addWidget(MakePane(0), 1);
  panes->addWidget(MakePane(1), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pnlStatus, 1);
  buttons->addWidget(btnHelp);
  auto* frame = new QVBoxLayout(this);
  frame->addLayout(panes, 1);
  frame->addLayout(buttons);
  resize(900, 560);
}

QWidget* TfrmViewDirectories::MakePane(int pane) {
  TPane& p = panes_[pane];
  const std::string n = std::to_string(pane + 1);
  auto* box = new QWidget(this);
  p.tree = FolderTree(box, ("ShellTreeView" + n).c_str(), p.files, StartFolder());
  // The tree's model lists folders only; the file list has a model of its own.
  QFileSystemModel* treeModel = p.files;
  p.tree->setStatusTip(QStringLiteral("Choose the folder to list"));
  p.files = new QFileSystemModel(box);
  p.files->setFilter(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  p.list = new QListView(box);
  p.list->setObjectName(QString::fromStdString("ShellListView" + n));
  p.list->setModel(p.files);
  p.files->sort(0);
  p.details = new QTreeView(box);
  p.details->setObjectName(QString::fromStdString("ShellDetailsView" + n));
  p.details->setModel(p.files);
  p.details->setRootIsDecorated(false);
  p.views = new QStackedWidget(box);
  p.views->setObjectName(QString::fromStdString("ShellViews" + n));
  p.views->addWidget(p.list);
  p.views->addWidget(p.details);
  for (QWidget* w : {static_cast<QWidget*>(p.list), static_cast<QWidget*>(p.details)}) {
    w->setStatusTip(QStringLiteral("Right click to change the format of the list"));
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, pane, w](const QPoint& at) {
      QMenu menu(this);
      const char* const kStyles[] = {"Large Icons", "Small Icons", "List", "Details"};
      for (int s = 0; s < 4; ++s)
        menu.addAction(ToQString(kStyles[s]), this, [this, pane, s] { SetViewStyle(pane, s); });
      menu.exec(w->mapToGlobal(at));
    });
  }
  auto show = [p, treeModel](const QModelIndex& at) {
    const QString path = treeModel->filePath(at);
    const QModelIndex root = p.files->setRootPath(path);
    p.list->setRootIndex(root);
    p.details->setRootIndex(root);
  };
  connect(p.tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [show](const QModelIndex& at) { show(at); });
  show(p.tree->currentIndex());

  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Current Directory"), box));
  layout->addWidget(p.tree, 1);
  layout->addWidget(new QLabel(QStringLiteral("Files in Current Directory"), box));
  layout->addWidget(p.views, 1);
  SetViewStyle(pane, styles_[pane]);
  return box;
}

void TfrmViewDirectories::SetViewStyle(int pane, int style) {
  TPane& p = panes_[pane];
  styles_[pane] = style;
  if (style == 3) {
    p.views->setCurrentWidget(p.details);
    return;
  }
  p.views->setCurrentWidget(p.list);
  p.list->setViewMode(style == 2 ? QListView::ListMode : QListView::IconMode);
  p.list->setIconSize(style == 0 ? QSize(48, 48) : QSize(16, 16));
  p.list->setResizeMode(QListView::Adjust);
  p.list->setWrapping(true);
}

void ShowDirectoryViewer() {
  if (!viewer) viewer = new TfrmViewDirectories(QApplication::activeWindow());
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

TfrmViewDirectories* DirectoryViewer() {
  return viewer.data();
}

// ---- the file dump window ----

TfrmHexDump::TfrmHexDump(QWidget* parent) : TToolDialog(parent) {
  setObjectName(QStringLiteral("TfrmHexDump"));
  setWindowTitle(QStringLiteral("File Dump"));
  setAttribute(Qt::WA_DeleteOnClose);

  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
  DriveComboBox1->setStatusTip(QStringLiteral("Choose the drive"));
  for (const QFileInfo& drive : QDir::drives()) DriveComboBox1->addItem(drive.absoluteFilePath());
  folder_ = StartFolder();
  DirectoryListBox1 = FolderTree(this, "DirectoryListBox1", folders_, folder_);
  DirectoryListBox1->setStatusTip(QStringLiteral("Choose the folder"));
  FileListBox1 = new QListWidget(this);
  FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
  FileListBox1->setStatusTip(QStringLiteral("Double click a file to show it"));
  Edit1 = new QLineEdit(QStringLiteral("*.txt;*.r00;*.s00;*.b00,*.str"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setStatusTip(QStringLiteral("Which files the list shows"));
  FileViewer = new QPlainTextEdit(this);
  FileViewer->setObjectName(QStringLiteral("FileViewer"));
  FileViewer->setReadOnly(true);
  FileViewer->setLineWrapMode(QPlainTextEdit::NoWrap);
  FileViewer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FileViewer->setStatusTip(QStringLiteral("The file as text or as a hex dump"));

  auto toggle = [this](const char* name, const char* caption, const char* hint) {
    QPushButton* b = MakeToolButton(this, name, caption, hint);
    b->setCheckable(true);
    connect(b, &QPushButton::clicked, this, [this] { LoadSelectedFile(); });
    return b;
  };
  btnHex = toggle("btnHex", "HEX", "Show the file as a hex dump");
  btnText = toggle("btnText", "Text", "Show the file as text");
  btnBreakLines = toggle("btnBreakLines", "Break Lines", "Mark where the text lines end");
  btn816 = toggle("btn816", "8/16 bytes", "8 or 16 bytes a line");
  btnStrings = toggle("btnStrings", "Strings", "Show the file as 24-byte records");
  showAs_ = new QButtonGroup(this);
  showAs_->addButton(btnHex);
  showAs_->addButton(btnText);
  btnHex->setChecked(true);
  pnlFileName = Panel(this, "pnlFileName", QStringLiteral("No file Open"));

  btnClose = MakeToolButton(this, "btnClose", "Close", "Close this window");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help about this window (F1)");
  btnFaq = MakeToolButton(this, "btnFaq", "F A &Q", "Frequently asked questions (Ctrl+F1)");
  btnFolders = MakeToolButton(this, "btnFolders", "Folder Viewer", "List two folders side by side");
  connect(btnFolders, &QPushButton::clicked, this, [] { ShowDirectoryViewer(); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpContents(); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { LoadSelectedFile(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { FillFiles(); });
  connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& at) { ShowFolder(PathFromQString(folders_->filePath(at))); });
  connect(DriveComboBox1, &QComboBox::textActivated, this, [this](const QString& drive) {
    const QModelIndex at = folders_->index(drive);
    if (at.isValid()) DirectoryListBox1->setCurrentIndex(at);
  });

  auto* left = new QVBoxLayout;
  left->addWidget(DriveComboBox1);
  left->addWidget(DirectoryListBox1, 1);
  left->addWidget(FileListBox1, 1);
  left->addWidget(Edit1);
  auto* switches = new QHBoxLayout;
  for (QPushButton* b : {btnHex, btnText, btnBreakLines, btn816, btnStrings})
    switches->addWidget(b);
  switches->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(pnlFileName);
  right->addLayout(switches);
  right->addWidget(FileViewer, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right, 3);
  auto* bar = new QHBoxLayout;
  bar->addWidget(btnHelp);
  bar->addWidget(btnFaq);
  bar->addWidget(pnlStatus, 1);
  bar->addWidget(btnFolders);
  bar->addWidget(btnClose);
  auto* frame = new QVBoxLayout(this);
  frame->addLayout(body, 1);
  frame->addLayout(bar);
  resize(980, 600);
  FillFiles();
}

void TfrmHexDump::ShowFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  FillFiles();
}

void TfrmHexDump::FillFiles() {
  FillFileList(FileListBox1, folder_, Edit1->text());
}

void TfrmHexDump::LoadSelectedFile() {
  const QListWidgetItem* item = FileListBox1->currentItem();
  if (!item) return;
  const std::filesystem::path file = folder_ / PathFromQString(item->text());
  pnlFileName->setText(item->text());
  std::vector<std::string> lines;
  ShowFileInViewer(file, btnText->isChecked(), btnBreakLines->isChecked(), lines,
                   btnStrings->isChecked(), btn816->isChecked());
  QStringList text;
  for (const std::string& line : lines) text << ToQString(line);
  FileViewer->setPlainText(text.join(QLatin1Char('\n')));
}

void TfrmHexDump::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_F1:
      if (mods == Qt::NoModifier) ShowHelpContents();
      if (mods == Qt::ControlModifier) ShowHelpFaq();
      return;
    case Qt::Key_F2:
      return;
    case Qt::Key_F7:
      if (mods != Qt::NoModifier) PrintScreenService().ShowPrintScreen(this, "File Dump");
      return;
    default:
      TToolDialog::keyPressEvent(e);
  }
}

void ShowFileDump(int mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!dump) dump = new TfrmHexDump(QApplication::activeWindow());
  dump->SetMode(mode);
  dump->show();
  dump->raise();
  dump->activateWindow();
  dump->setFocus();
  QApplication::restoreOverrideCursor();
}

TfrmHexDump* FileDumpWindow() {
  return dump.data();
}

}  // namespace nrx
