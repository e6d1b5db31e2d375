// The standing-sheet setup's Edit Messages tab: the three message boxes, their captions
// the text of the box chosen and the icon printed beside the messages.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

#include "foundation/font_set_file.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "print/setup/font_graphics_record.h"
#include "print/ui/set_pictures.h"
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

void TfrmStanding::BuildMessageIcon(QBoxLayout* box) {
  using namespace font_graphics;
  QWidget* tab = box->parentWidget();
  auto* grid = new QGridLayout;
  ckMessageIcon = MakeCheckBox(tab, "ckMessageIcon", "Print icon to Left of Messages");
  ckMirror = MakeCheckBox(tab, "ckMirror", "Mirror image to right of messages");
  ckFlip = MakeCheckBox(tab, "ckFlip", "Flip icons left-for-right");
  ckMsgWidth = MakeCheckBox(tab, "ckMsgWidth", "Automatic sizing of message box (not 7\" wide)");
  imMessageIcon = MakePictureButton(tab, "imMessageIcon");
  edMessageIcon = new QLineEdit(tab);
  edMessageIcon->setObjectName("edMessageIcon");
  edMessageIcon->setReadOnly(true);
  edMessageIcon->setStatusTip("Filename for icon next to messages");
  btnSelectIcon = MakeToolButton(tab, "btnSelectIcon", "Select Picture", "Choose the icon");
  grid->addWidget(imMessageIcon, 0, 0, 4, 1);
  grid->addWidget(ckMessageIcon, 0, 1);
  grid->addWidget(ckMirror, 1, 1);
  grid->addWidget(ckFlip, 2, 1);
  grid->addWidget(ckMsgWidth, 3, 1);
  grid->addWidget(edMessageIcon, 4, 0, 1, 2);
  grid->addWidget(btnSelectIcon, 5, 0);
  box->addLayout(grid);
  const auto setSwitch = [](At<std::uint8_t> field) {
    return std::pair{[field] { return FontGraphics().LeagueSet.Get(field) != 0; },
                     [field](bool on) { FontGraphics().LeagueSet.Set(field, std::uint8_t{on}); }};
  };
  const std::pair<QCheckBox*, At<std::uint8_t>> switches[] = {
      {ckMirror, MirrorIcon}, {ckFlip, FlipIcons}, {ckMsgWidth, MessageBoxAuto}};
  for (const auto& [check, field] : switches) {
    auto [get, set] = setSwitch(field);
    AddSwitch(check, get, set);
  }
  connect(ckMessageIcon, &QCheckBox::clicked, this, [this](bool on) {
    if (filling_) return;
    TFontGraphicsSet& set = FontGraphics().LeagueSet;
    if (on && !SetPictureExists(set, kMessageIcon) && !PickSetPicture(set, kMessageIcon))
      on = false;
    set.Set(PicturePrinted(kMessageIcon), std::uint8_t{on});
    ShowPictureOptions();
  });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{btnSelectIcon, imMessageIcon})
    connect(b, &QAbstractButton::clicked, this, [this] {
      PickSetPicture(FontGraphics().LeagueSet, kMessageIcon);
      ShowPictureOptions();
    });
}

}  // namespace nrx
