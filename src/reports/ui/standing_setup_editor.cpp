// The message editor's tool bar and status panels on the standing sheet setup's Edit
// Messages tab: the editing commands, wrapping at the window, and where the caret is.
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "reports/ui/standing_setup_screen.h"

namespace nrx {

void TfrmStanding::BuildEditorBar(QBoxLayout* box) {
  QWidget* tab = box->parentWidget();
  auto* bar = new QHBoxLayout;
  btnCut = MakeToolButton(tab, "btnCut", "Cut", "Cut the selected text to the clipboard");
  btnCopy = MakeToolButton(tab, "btnCopy", "Copy", "Copy the selected text to the clipboard");
  btnPaste = MakeToolButton(tab, "btnPaste", "Paste", "Paste the clipboard's text");
  btnUndo = MakeToolButton(tab, "btnUndo", "Undo", "Undo the last change");
  btnWrapAtWindow =
      MakeToolButton(tab, "btnWrapAtWindow", "Wrap at window", "Wrap the lines at the window");
  for (QPushButton* b : {btnCut, btnCopy, btnPaste, btnUndo, btnWrapAtWindow}) bar->addWidget(b);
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

  connect(btnCut, &QPushButton::clicked, Editor1, &QPlainTextEdit::cut);
  connect(btnCopy, &QPushButton::clicked, Editor1, &QPlainTextEdit::copy);
  connect(btnPaste, &QPushButton::clicked, Editor1, &QPlainTextEdit::paste);
  connect(btnUndo, &QPushButton::clicked, Editor1, &QPlainTextEdit::undo);
  connect(btnWrapAtWindow, &QPushButton::clicked, this,
          [this] { Editor1->setLineWrapMode(QPlainTextEdit::WidgetWidth); });
  for (auto signal : {&QPlainTextEdit::cursorPositionChanged, &QPlainTextEdit::textChanged,
                      &QPlainTextEdit::selectionChanged})
    connect(Editor1, signal, this, [this] { ShowEditorStatus(); });
  connect(Editor1, &QPlainTextEdit::undoAvailable, this, [this] { ShowEditorStatus(); });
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

}  // namespace nrx
