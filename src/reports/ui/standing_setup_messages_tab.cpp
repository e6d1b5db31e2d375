// The standing-sheet setup's Edit Messages tab: the three message boxes, their captions
// and the text of the box chosen.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <filesystem>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/sheet_messages.h"
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_setup_widgets.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

void TfrmStanding::BuildMessagesTab() {
  auto* tab = new QWidget;
  auto* box = new QVBoxLayout(tab);
  auto* buttons = new QHBoxLayout;
  btnMsg1 = MakeToolButton(tab, "btnMsg1", "Message #1", "Edit message box 1");
  btnMsg2 = MakeToolButton(tab, "btnMsg2", "Message #2", "Edit message box 2");
  btnMsg3 = MakeToolButton(tab, "btnMsg3", "Message #3", "Edit message box 3");
  int tag = 1;
  for (QPushButton* b : {btnMsg1, btnMsg2, btnMsg3}) {
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, n = tag++] {
      SaveMessageEdits();
      ChooseMessage(n, true);
    });
  }
  box->addLayout(buttons);
  box->addWidget(new QLabel("Caption for Message Box"));
  edMsgCaption = SetupEdit(tab, "edMsgCaption", 255);
  box->addWidget(edMsgCaption);
  Label1 = new QLabel("UNTITLED", tab);
  Label1->setObjectName("Label1");
  box->addWidget(Label1);
  Editor1 = new QTextEdit(tab);
  Editor1->setObjectName("Editor1");
  Editor1->setAcceptRichText(false);
  box->addWidget(Editor1, 1);
  BuildEditorBar(box);
  BuildMessageIcon(box);
  PageControl1->addTab(tab, "   Edit Messages  ");
  // The league store made box 1's file when the league was opened.
  ChooseMessage(1, false);
}

void TfrmStanding::ChooseMessage(int box, bool create) {
  message_ = box;
  const std::filesystem::path file = MessageFileName(box);
  Editor1->setPlainText(ToQString(LoadMessageText(box, create)));
  Editor1->document()->setModified(false);
  editorFile_ = ToQString(file.string());
  Label1->setText(editorFile_);
  ShowEditorStatus();
  edMsgCaption->setText(ToQString(MessageCaption(box)));
}

void TfrmStanding::SaveMessageEdits() {
  StoreMessageCaption(message_, FromQString(edMsgCaption->text()));
  if (!Editor1->document()->isModified()) return;
  if (ShowDialogHelp("Standing sheet message has been modified, save changes?", kKindQuestion,
                     kBtnYes | kBtnNo, "Special_Messages") == kResultYes)
    SaveEditorFile();
  Editor1->document()->setModified(false);
}

}  // namespace nrx
