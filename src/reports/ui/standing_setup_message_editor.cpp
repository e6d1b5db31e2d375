// The message editor's tool bar and status panels on the standing sheet setup's Edit
// Messages tab: the file and editing commands, wrapping, and where the caret is.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <filesystem>

#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/sheet_messages.h"
#include "reports/ui/standing_setup_screen.h"

namespace nrx {

namespace {

const char* const kEditorFilter =
    "Text Files (*.txt);;Batch Files (*.bat);;Ini Files (*.ini);;All Files (*.*)";
constexpr char kUntitled[] = "Untitled";
// A message is a page note, not a document: a larger file is refused rather than read.
constexpr qint64 kLargestEditorFile = 1 << 20;

bool IsUntitled(const QString& file) {
  return file.compare(kUntitled, Qt::CaseInsensitive) == 0;
}

QString ChooseEditorFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                         const QString& offered) {
  QFileDialog dialog(parent, title, offered, kEditorFilter);
  dialog.setObjectName("dlgMessageFile");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
  if (!offered.isEmpty()) dialog.selectFile(offered);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

void TfrmStanding::BuildEditorBar(QBoxLayout* box) {
  QWidget* tab = box->parentWidget();
  auto* bar = new QHBoxLayout;
  btnNew = MakeToolButton(tab, "btnNew", "New", "Start a new text file");
  btnOpen = MakeToolButton(tab, "btnOpen", "Open", "Open a text file");
  btnSave = MakeToolButton(tab, "btnSave", "Save", "Save the text to its file");
  btnSaveAs = MakeToolButton(tab, "btnSaveAs", "Save As...", "Save the text under a new name");
  btnWrapAtColumn =
      MakeToolButton(tab, "btnWrapAtColumn", "Wrap at column...", "Wrap the lines at a column");
  btnCut = MakeToolButton(tab, "btnCut", "Cut", "Cut the selected text to the clipboard");
  btnCopy = MakeToolButton(tab, "btnCopy", "Copy", "Copy the selected text to the clipboard");
  btnPaste = MakeToolButton(tab, "btnPaste", "Paste", "Paste the clipboard's text");
  btnUndo = MakeToolButton(tab, "btnUndo", "Undo", "Undo the last change");
  btnWrapAtWindow =
      MakeToolButton(tab, "btnWrapAtWindow", "Wrap at window", "Wrap the lines at the window");
  for (QPushButton* b : {btnNew, btnOpen, btnSave, btnCut, btnCopy, btnPaste, btnSaveAs, btnUndo,
                         btnWrapAtColumn, btnWrapAtWindow})
    bar->addWidget(b);
  bar->addStretch();
  box->insertLayout(box->indexOf(Editor1), bar);
  auto* panels = new QHBoxLayout;
  QLabel** const named[] = {&Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7};
  int n = 2;
  for (QLabel** panel : named) {
    *panel = new QLabel(tab);
    (*panel)->setObjectName(QString("Panel%1").arg(n++));
    (*panel)->setFrameShape(QFrame::Panel);
    (*panel)->setFrameShadow(QFrame::Sunken);
    panels->addWidget(*panel);
  }
  box->insertLayout(box->indexOf(Editor1) + 1, panels);

  connect(btnNew, &QPushButton::clicked, this, [this] { NewEditorFile(); });
  connect(btnOpen, &QPushButton::clicked, this, [this] { OpenEditorFile(); });
  connect(btnSave, &QPushButton::clicked, this, [this] { SaveEditorFile(); });
  connect(btnSaveAs, &QPushButton::clicked, this, [this] { SaveEditorFileAs(); });
  connect(btnWrapAtColumn, &QPushButton::clicked, this, [this] { WrapAtColumn(); });
  connect(btnCut, &QPushButton::clicked, Editor1, &QTextEdit::cut);
  connect(btnCopy, &QPushButton::clicked, Editor1, &QTextEdit::copy);
  connect(btnPaste, &QPushButton::clicked, Editor1, &QTextEdit::paste);
  connect(btnUndo, &QPushButton::clicked, Editor1, &QTextEdit::undo);
  connect(btnWrapAtWindow, &QPushButton::clicked, this,
          [this] { Editor1->setLineWrapMode(QTextEdit::WidgetWidth); });
  for (auto signal :
       {&QTextEdit::cursorPositionChanged, &QTextEdit::textChanged, &QTextEdit::selectionChanged})
    connect(Editor1, signal, this, [this] { ShowEditorStatus(); });
  connect(Editor1, &QTextEdit::undoAvailable, this, [this] { ShowEditorStatus(); });
  connect(Editor1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { ShowEditorStatus(); });
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { ShowEditorStatus(); });
}

void TfrmStanding::ShowEditorStatus() {
  const QTextCursor caret = Editor1->textCursor();
  Panel2->setText(QString("%1:%2").arg(caret.blockNumber() + 1).arg(caret.positionInBlock() + 1));
  Panel3->setText(Editor1->document()->isModified() ? "Modified" : "");
  Panel4->setText(QString("Total: %1").arg(Editor1->document()->blockCount()));
  Panel5->setText(QString("Top: %1").arg(Editor1->cursorForPosition({0, 0}).blockNumber() + 1));
  Panel6->setText(QString("Bytes: %1").arg(Editor1->toPlainText().size()));
  Panel7->setText(Editor1->overwriteMode() ? "Overwrite" : "Insert");
  btnUndo->setEnabled(Editor1->document()->isUndoAvailable());
  btnCut->setEnabled(caret.hasSelection());
  btnCopy->setEnabled(caret.hasSelection());
  btnPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TfrmStanding::NewEditorFile() {
  editorFile_ = kUntitled;
  Editor1->clear();
  Editor1->document()->setModified(false);
  Label1->setText(editorFile_.toUpper());
  ShowEditorStatus();
}

void TfrmStanding::OpenEditorFile() {
  const QString file = ChooseEditorFile(this, QFileDialog::AcceptOpen, "Open", QString());
  if (file.isEmpty()) return;
  QFile in(file);
  if (QFileInfo(file).size() > kLargestEditorFile) {
    ShowDialog(FromQString("This file is too large for the message editor:\r\n" + file),
               kKindWarning, kBtnOk);
    return;
  }
  if (!in.open(QIODevice::ReadOnly)) {
    ShowDialog(FromQString("Unable to open the file:\r\n" + file), kKindWarning, kBtnOk);
    return;
  }
  QByteArray bytes = in.read(kLargestEditorFile);
  // Like the message files, a text ends at an end-of-file byte.
  if (const qsizetype end = bytes.indexOf('\x1A'); end >= 0) bytes.truncate(end);
  editorFile_ = file;
  Editor1->setPlainText(QString::fromLocal8Bit(bytes).replace("\r\n", "\n"));
  Editor1->document()->setModified(false);
  Label1->setText(editorFile_);
  ShowEditorStatus();
}

bool TfrmStanding::SaveEditorFile() {
  if (IsUntitled(editorFile_)) return SaveEditorFileAs();
  return WriteEditorFile(editorFile_);
}

bool TfrmStanding::SaveEditorFileAs() {
  const QString name = QFileInfo(editorFile_).fileName();
  const QString file = ChooseEditorFile(this, QFileDialog::AcceptSave, "Save " + name + " As",
                                        IsUntitled(editorFile_) ? QString() : editorFile_);
  if (file.isEmpty()) return false;
  if (!WriteEditorFile(file)) return false;
  editorFile_ = file;
  Label1->setText(editorFile_);
  return true;
}

bool TfrmStanding::WriteEditorFile(const QString& file) {
  const QString text = Editor1->toPlainText().replace('\n', "\r\n");
  bool written = false;
  if (std::filesystem::path(FromQString(file)) == MessageFileName(message_)) {
    // The box's own file keeps the form the sheet reads.
    written = SaveMessageText(message_, FromQString(text)) == 0;
  } else {
    QSaveFile out(file);
    written = out.open(QIODevice::WriteOnly) && out.write(text.toLocal8Bit()) >= 0 && out.commit();
  }
  if (!written) {
    ShowDialog(FromQString("Unable to save the file:\r\n" + file), kKindWarning, kBtnOk);
    return false;
  }
  Editor1->document()->setModified(false);
  ShowEditorStatus();
  return true;
}

int TfrmStanding::VisibleColumns() const {
  const int width = Editor1->fontMetrics().averageCharWidth();
  return width > 0 ? Editor1->viewport()->width() / width : 0;
}

void TfrmStanding::WrapAtColumn() {
  const int current = Editor1->lineWrapMode() == QTextEdit::FixedColumnWidth
                          ? Editor1->lineWrapColumnOrWidth()
                          : VisibleColumns();
  bool ok = false;
  const QString answer =
      QInputDialog::getText(this, "Word Wrap Column", "Word Wrap at Column:", QLineEdit::Normal,
                            QString::number(current), &ok);
  if (!ok) return;
  const int column = answer.trimmed().toInt(&ok);
  if (!ok || column <= 0) return;
  Editor1->setLineWrapMode(QTextEdit::FixedColumnWidth);
  Editor1->setLineWrapColumnOrWidth(column);
}

}  // namespace nrx
