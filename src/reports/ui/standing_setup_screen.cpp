#include "reports/ui/standing_setup_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "controls/ui/orv_band.h"
#include "foundation/debug_trace.h"
#include "foundation/file_groups.h"
#include "foundation/font_set_file.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/ui/image_selector.h"
#include "print/ui/print_screen.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/report_styles_screen.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/sheet_messages.h"
#include "reports/standing/sheet_templates.h"
#include "reports/standing/standing_items.h"
#include "reports/standing/standing_sheet.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

namespace {

constexpr std::uint16_t kBriefHeadingsBit = 1u << 5;

QLineEdit* Edit(QWidget* parent, const char* name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  return e;
}

int Number(const QLineEdit* e) {
  bool ok = false;
  const int v = e->text().trimmed().toInt(&ok);
  return ok ? v : 0;
}

void SetNumber(QLineEdit* e, int v) {
  e->setText(QString::number(v));
}

void FillList(QListWidget* list, const std::vector<int>& codes) {
  list->clear();
  for (const int code : codes) list->addItem(ToQString(SheetItemRowText(code)));
}

}  // namespace

TfrmStanding::TfrmStanding(int mode, QWidget* parent)
    : TScreenForm(parent, "Standing_Sheet_Setup"), mode_(mode) {
  setObjectName("frmStanding");
  setWindowTitle("Setup the Standing Sheet");
  auto* root = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  root->addWidget(PageControl1);

  // Layout tab: the two lists, their buttons, the item's options and the sample.
  auto* layoutTab = new QWidget;
  auto* grid = new QGridLayout(layoutTab);
  grid->addWidget(new QLabel("Items Available for the Standing  Sheet"), 0, 0);
  grid->addWidget(new QLabel("       Order  of  Items  on  the  Standing  Sheet"), 0, 2);
  sRawList = new QListWidget(layoutTab);
  sRawList->setObjectName("sRawList");
  sListBox = new QListWidget(layoutTab);
  sListBox->setObjectName("sListBox");
  grid->addWidget(sRawList, 1, 0);
  grid->addWidget(sListBox, 1, 2);
  auto* middle = new QVBoxLayout;
  btnAddItem = MakeToolButton(layoutTab, "btnAddItem", "Add Item to\r\nStanding Sheet",
                              "Add the selected item to the standing sheet");
  btnDelItem = MakeToolButton(layoutTab, "btnDelItem", "Remove Item from\r\nStanding Sheet",
                              "Remove the selected item from the standing sheet");
  btnMoveUP = MakeToolButton(layoutTab, "btnMoveUP", "Move\r\nUP", "Move the item up");
  btnMoveDown = MakeToolButton(layoutTab, "btnMoveDown", "Move\r\nDown", "Move the item down");
  for (QPushButton* b : {btnAddItem, btnDelItem, btnMoveUP, btnMoveDown}) middle->addWidget(b);
  grid->addLayout(middle, 1, 1);

  GroupBox3 = new QGroupBox(layoutTab);
  GroupBox3->setObjectName("GroupBox3");
  auto* options = new QVBoxLayout(GroupBox3);
  pnlPlaces = new QWidget(GroupBox3);
  pnlPlaces->setObjectName("pnlPlaces");
  auto* places = new QGridLayout(pnlPlaces);
  edTeamPlaces = Edit(pnlPlaces, "edTeamPlaces", 2);
  edBlrPlaces = Edit(pnlPlaces, "edBlrPlaces", 2);
  edPOAplaces = Edit(pnlPlaces, "edPOAplaces", 2);
  chkTeam_AD = MakeCheckBox(pnlPlaces, "chkTeam_AD", "Down");
  chkBlr_AD = MakeCheckBox(pnlPlaces, "chkBlr_AD", "Down");
  places->addWidget(new QLabel("Team Places"), 0, 0);
  places->addWidget(edTeamPlaces, 0, 1);
  places->addWidget(chkTeam_AD, 0, 2);
  places->addWidget(new QLabel("Bowler Places"), 1, 0);
  places->addWidget(edBlrPlaces, 1, 1);
  places->addWidget(chkBlr_AD, 1, 2);
  places->addWidget(new QLabel("Places for Game && Series over Average"), 2, 0);
  places->addWidget(edPOAplaces, 2, 1);
  options->addWidget(pnlPlaces);

  pnlMisc = new QWidget(GroupBox3);
  pnlMisc->setObjectName("pnlMisc");
  auto* misc = new QGridLayout(pnlMisc);
  edAboveG = Edit(pnlMisc, "edAboveG", 3);
  edAboveS = Edit(pnlMisc, "edAboveS", 4);
  edHighScores = Edit(pnlMisc, "edHighScores", 2);
  edPlaces = Edit(pnlMisc, "edPlaces", 2);
  edAve = Edit(pnlMisc, "edAve", 2);
  ckPressDown = MakeCheckBox(pnlMisc, "ckPressDown", "Down");
  ckPressByDiv = MakeCheckBox(pnlMisc, "ckPressByDiv", "Separate individual highs by division");
  ckPressBySex = MakeCheckBox(pnlMisc, "ckPressBySex", "Separate individual highs by sex");
  const std::pair<const char*, QWidget*> miscRows[] = {
      {"Scratch Game Above", edAboveG},
      {"Scratch Series Above", edAboveS},
      {"Number of Places to Print for High game && Series", edHighScores},
      {"", ckPressDown},
      {"Top places in Standings", edPlaces},
      {"Top high averages", edAve},
      {"", ckPressByDiv},
      {"", ckPressBySex},
  };
  int row = 0;
  for (const auto& [caption, control] : miscRows) {
    misc->addWidget(new QLabel(caption), row, 0);
    misc->addWidget(control, row++, 1);
  }
  misc->addWidget(new QLabel("This option is still in the testing stages!"), row, 0, 1, 2);
  options->addWidget(pnlMisc);
  BuildItemPanels(options);

  pnlPreview = new QWidget(GroupBox3);
  pnlPreview->setObjectName("pnlPreview");
  auto* preview = new QVBoxLayout(pnlPreview);
  auto* style = new QHBoxLayout;
  style->addWidget(new QLabel("Current Style"));
  edStyleNum = Edit(pnlPreview, "edStyleNum", 3);
  edStyleNum->setReadOnly(true);
  btnStyle = MakeToolButton(pnlPreview, "btnStyle", "Change\r\nStyle", "Choose the item's style");
  style->addWidget(edStyleNum);
  style->addWidget(btnStyle);
  style->addStretch();
  preview->addLayout(style);
  ScrollBox2 = new QScrollArea(pnlPreview);
  ScrollBox2->setObjectName("ScrollBox2");
  Image2 = new QLabel;
  Image2->setObjectName("Image2");
  ScrollBox2->setWidget(Image2);
  ScrollBox2->setMinimumHeight(160);
  preview->addWidget(ScrollBox2);
  options->addWidget(pnlPreview);
  grid->addWidget(GroupBox3, 2, 0, 1, 3);

  edDescription = Edit(layoutTab, "edDescription", 31);
  edDescription->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[A-Za-z0-9 _]*")), edDescription));
  grid->addWidget(edDescription, 3, 0, 1, 3);

  Image1 = new QLabel;
  Image1->setObjectName("Image1");
  auto* scroll = new QScrollArea(layoutTab);
  scroll->setObjectName("ScrollBox1");
  scroll->setWidget(Image1);
  scroll->setMinimumWidth(280);
  grid->addWidget(scroll, 0, 3, 4, 1);
  // On a screen too small for them the pages scroll, keeping the buttons below in view.
  PageControl1->addTab(new TScrollPanel(layoutTab), "   Layout   ");

  // Options tab: the heading and font switches.
  auto* optionsTab = new QWidget;
  auto* optionsBox = new QVBoxLayout(optionsTab);
  ckBriefHeadings = MakeCheckBox(optionsTab, "ckBriefHeadings",
                                 "All pages after page 1 will have a brief page heading");
  ckForceDefaults = MakeCheckBox(optionsTab, "ckForceDefaults", "Use My Default Fonts & Graphics");
  optionsBox->addWidget(ckBriefHeadings);
  optionsBox->addWidget(ckForceDefaults);
  BuildOptionsTab(optionsBox);
  optionsBox->addStretch();
  PageControl1->addTab(new TScrollPanel(optionsTab), "  Options, Logo, Watermark  ");

  BuildMessagesTab();
  BuildDesignerTab();
  BuildTemplatesTab();

  auto* bar = new QHBoxLayout;
  btnOK = MakeToolButton(this, "btnOK", "OK", "ESC -- Exit and return back to previous screen.");
  btnPrint = MakeToolButton(this, "btnPrint", "Print", "Print the standing sheet");
  btnPreview = MakeToolButton(this, "btnPreview", "Preview", "Preview the standing sheet");
  btnUser = MakeToolButton(this, "btnUser", "Printed\r\nVersion", "Edit the printed layout");
  btnWeb = MakeToolButton(this, "btnWeb", "WEB\r\nVersion", "Edit the web page layout");
  btnPressSheet =
      MakeToolButton(this, "btnPressSheet", "Press\r\nSheet", "Edit the press sheet layout");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this screen");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Ctrl-F1 -- A list of frequently asked questions");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen",
                                  "Print this screen or make a file image of this screen.");
  for (QPushButton* b : {btnOK, btnPrint, btnPreview, btnUser, btnWeb, btnPressSheet, btnHelp,
                         btnFAQ, btnPrintScreen})
    bar->addWidget(b);
  lblHints = MakeStatusPane("lblHints");
  bar->addWidget(lblHints, 1);
  root->addLayout(bar);

  connect(btnAddItem, &QPushButton::clicked, this, [this] {
    ListsChanged(-2, AddSheetItem(lists_, sRawList->currentRow()));
    sListBox->setFocus();
  });
  connect(btnDelItem, &QPushButton::clicked, this,
          [this] { ListsChanged(RemoveSheetItem(lists_, sListBox->currentRow()), 0); });
  connect(btnMoveUP, &QPushButton::clicked, this,
          [this] { ListsChanged(MoveSheetItem(lists_, sListBox->currentRow(), -1), 0); });
  connect(btnMoveDown, &QPushButton::clicked, this,
          [this] { ListsChanged(MoveSheetItem(lists_, sListBox->currentRow(), 1), 0); });
  connect(sListBox, &QListWidget::currentRowChanged, this, [this] {
    if (filling_) return;
    DebugTrace("Standing listbox click");
    ShowItemOptions();
  });
  for (QLineEdit* e : {edTeamPlaces, edBlrPlaces}) {
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      if (filling_ || !e->isVisible()) return;
      StoreItemOptions();
      ShowItemOptions();
      e->setCursorPosition(1);
    });
  }
  connect(edPOAplaces, &QLineEdit::textEdited, this, [this] {
    if (!filling_) StoreItemOptions();
  });
  for (QCheckBox* c : {chkTeam_AD, chkBlr_AD})
    connect(c, &QCheckBox::clicked, this, [this] { StoreItemOptions(); });
  for (QLineEdit* e : {edAboveG, edAboveS, edHighScores, edPlaces, edAve})
    connect(e, &QLineEdit::textEdited, this, [this] { StorePressOptions(); });
  for (QCheckBox* c : {ckPressDown, ckPressByDiv, ckPressBySex})
    connect(c, &QCheckBox::clicked, this, [this] { StorePressOptions(); });
  connect(btnStyle, &QPushButton::clicked, this, [this] {
    const int code = SelectedCode();
    if (SheetItemStyle(code) == 0) return;
    StoreSheetItemStyle(code, ShowReportStyles(Number(edStyleNum)));
    ShowItemOptions();
  });
  connect(edDescription, &QLineEdit::textEdited, this,
          [this](const QString& text) { NameChanged(text, edDescription2); });
  connect(ckBriefHeadings, &QCheckBox::clicked, this, [](bool on) {
    TLeagueRules& r = Rules();
    const std::uint16_t flags = r.Get(rules::SheetFlags2);
    r.Set(rules::SheetFlags2,
          static_cast<std::uint16_t>(on ? flags | kBriefHeadingsBit : flags & ~kBriefHeadingsBit));
    FontGraphics().LeagueSet.Set(font_graphics::CompactHeading, std::uint8_t{on});
  });
  connect(ckForceDefaults, &QCheckBox::clicked, this,
          [](bool on) { FontGraphics().UseDefaultFonts = on; });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    ShowPictureOptions();
    StoreLayout();
    RedrawSample();
    if (OnDesigner()) ShowDesignerPage(1);
  });
  connect(btnUser, &QPushButton::clicked, this, [this] { SwitchLayoutKind(1); });
  connect(btnWeb, &QPushButton::clicked, this, [this] { SwitchLayoutKind(2); });
  connect(btnPressSheet, &QPushButton::clicked, this, [this] { SwitchLayoutKind(3); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { PreviewOrPrint(true); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PreviewOrPrint(false); });
  connect(btnOK, &QPushButton::clicked, this, [this] { reject(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    SaveMessageEdits();
    ShowTabHelp();
  });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrintScreen, &QPushButton::clicked, this, [this] {
    SaveMessageEdits();
    ShowPrintScreen(this, "Standing Sheet Setup");
  });
  for (QListWidget* list : {sListBox, sRawList}) list->viewport()->installEventFilter(this);
  edDescription->installEventFilter(this);
  edDescription2->installEventFilter(this);

  ckBriefHeadings->setChecked((Rules().Get(rules::SheetFlags2) & kBriefHeadingsBit) != 0);
  ckForceDefaults->setChecked(FontGraphics().UseDefaultFonts);
  FillItemLists();
  ShowPictureOptions();
  RedrawSample();
}

void TfrmStanding::NameChanged(const QString& text, QLineEdit* other) {
  if (filling_) return;
  std::string name = TrimText(FromQString(text));
  if (name.size() > 31) name.resize(31);
  Rules().Set(rules::SheetLayoutName, name);
  other->setText(ToQString(name));
}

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
  edMsgCaption = Edit(tab, "edMsgCaption", 255);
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

bool TfrmStanding::OnDesigner() const {
  return PageControl1->currentWidget() == ScrollBox1->parentWidget();
}

void TfrmStanding::BuildDesignerTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  ScrollBox1 = new QScrollArea(tab);
  ScrollBox1->setObjectName("ScrollBox1");
  pnlDesigner = new QWidget;
  Image3 = new QLabel(pnlDesigner);
  Image3->setObjectName("Image3");
  Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
  ScrollBox1->setWidget(pnlDesigner);
  OrvBand = new TOrvBand(pnlDesigner);
  OrvBand->setObjectName("OrvBand");
  OrvBand->SetMenuOptions(MenuBit(moRestore) | MenuBit(moHalfSize) | MenuBit(moDoubleSize) |
                          MenuBit(moSetProportional) | MenuBit(moProperties));
  OrvBand->SetSizingRectSize(5);
  OrvBand->hide();
  grid->addWidget(ScrollBox1, 0, 0, 6, 1);
  pnlWait = new QLabel("Generating Preview...", tab);
  pnlWait->setObjectName("pnlWait");
  pnlWait->setAlignment(Qt::AlignCenter);
  pnlWait->setFrameShape(QFrame::Panel);
  pnlWait->setAutoFillBackground(true);
  pnlWait->hide();
  grid->addWidget(pnlWait, 0, 0, 6, 1, Qt::AlignCenter);
  lblPreview = new QLabel(tab);
  lblPreview->setObjectName("lblPreview");
  grid->addWidget(lblPreview, 6, 0);

  auto* pages = new QHBoxLayout;
  btnPage1 = MakeToolButton(tab, "btnPage1", "First Page", "Place pictures on the first page");
  btnMiddle =
      MakeToolButton(tab, "btnMiddle", "Middle Pages", "Place pictures on the middle pages");
  SpeedButton2 =
      MakeToolButton(tab, "SpeedButton2", "Last Page", "Place pictures on the last page");
  int tag = 1;
  for (QPushButton* b : {btnPage1, btnMiddle, SpeedButton2}) {
    pages->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, n = tag++] {
      StorePagePictures();
      ShowDesignerPage(n);
    });
  }
  grid->addLayout(pages, 0, 1);
  grid->addWidget(new QLabel("Include graphics on:"), 1, 1);
  ckPrinted = MakeCheckBox(tab, "ckPrinted", "Printed Standing Sheet");
  ckWeb = MakeCheckBox(tab, "ckWeb", "WEB Standing Sheet");
  ckPress = MakeCheckBox(tab, "ckPress", "Press Sheet");
  auto* includes = new QVBoxLayout;
  const std::pair<QCheckBox*, unsigned> bits[] = {{ckPrinted, 13}, {ckWeb, 14}, {ckPress, 15}};
  for (const auto& [check, bit] : bits) {
    includes->addWidget(check);
    const std::uint8_t mask = static_cast<std::uint8_t>(1u << (bit - 8));
    // Bits 13-15 of the word at 850 are bits 5-7 of its high byte.
    check->setChecked((Rules().Get(rules::LeagueFlags5) & mask) != 0);
    connect(check, &QCheckBox::clicked, this, [mask](bool on) {
      const std::uint8_t b = Rules().Get(rules::LeagueFlags5);
      Rules().Set(rules::LeagueFlags5, static_cast<std::uint8_t>(on ? b | mask : b & ~mask));
    });
  }
  grid->addLayout(includes, 2, 1);
  lstGraphics = new QListWidget(tab);
  lstGraphics->setObjectName("lstGraphics");
  grid->addWidget(lstGraphics, 3, 1);
  auto* commands = new QGridLayout;
  btnAddNew = MakeToolButton(tab, "btnAddNew", "Add Graphic", "Add a picture to this page");
  btnDelete = MakeToolButton(tab, "btnDelete", "Delete Graphic", "Remove the framed picture");
  btnZoomIn = MakeToolButton(tab, "btnZoomIn", "Zoom IN", "Show the page larger");
  btnZoomOut = MakeToolButton(tab, "btnZoomOut", "Zoom Out", "Show the page smaller");
  commands->addWidget(btnAddNew, 0, 0);
  commands->addWidget(btnDelete, 0, 1);
  btnProperties = MakeToolButton(tab, "btnProperties", "Graphic Properties",
                                 "The file and effects of the framed picture");
  btnBringToFront = MakeToolButton(tab, "btnBringToFront", "Bring Graphic to Front",
                                   "Put the framed picture in front of the others");
  btnSendToBack = MakeToolButton(tab, "btnSendToBack", "Send Graphic to Back",
                                 "Put the framed picture behind the others");
  commands->addWidget(btnProperties, 1, 0);
  commands->addWidget(btnBringToFront, 2, 0);
  commands->addWidget(btnSendToBack, 2, 1);
  commands->addWidget(btnZoomIn, 3, 0);
  commands->addWidget(btnZoomOut, 3, 1);
  grid->addLayout(commands, 4, 1);
  PageControl1->addTab(tab, "Graphics && Pictures");

  OrvBand->OnChange = [this](QObject*) {
    const auto found = std::find(images_.begin(), images_.end(), OrvBand->Control());
    if (found == images_.end()) return;
    const QRect g = (*found)->geometry();
    const TDesignerPage page{96, 96, designerScale_, PrintEngine().pageLM, PrintEngine().pageTM};
    PlacePicture(pictures_[std::size_t(found - images_.begin())],
                 {g.x(), g.y(), g.width(), g.height()}, page);
    StorePagePictures();
  };
  connect(lstGraphics, &QListWidget::currentRowChanged, this,
          [this](int row) { FramePicture(row); });
  connect(btnBringToFront, &QPushButton::clicked, this, [this] { RestackPicture(true); });
  connect(btnSendToBack, &QPushButton::clicked, this, [this] { RestackPicture(false); });
  connect(btnProperties, &QPushButton::clicked, this, [this] { EditPictureProperties(); });
  OrvBand->OnBringToFront = [this](QObject*) { RestackPicture(true); };
  OrvBand->OnSendToBack = [this](QObject*) { RestackPicture(false); };
  OrvBand->OnProperties = [this](QObject*) { EditPictureProperties(); };
  connect(btnAddNew, &QPushButton::clicked, this, [this] {
    if (!RoomForPicture(static_cast<int>(pictures_.size()))) return;
    TPlacedPicture p;
    p.Effects.Set(picture_effects::BlendColour,
                  static_cast<std::int32_t>(picture_effects::kNewBlendColour));
    std::string chosen;
    if (!PickImageFile("", p.Effects, chosen) || chosen.empty()) return;
    p.File = chosen;
    p.Left = 0;
    p.Top = 0;
    AddPicture(p);
    StorePagePictures();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    const auto found = std::find(images_.begin(), images_.end(), OrvBand->Control());
    if (found == images_.end()) return;
    const auto i = std::size_t(found - images_.begin());
    OrvBand->SetControl(nullptr);
    OrvBand->hide();
    delete images_[i];
    images_.erase(images_.begin() + std::ptrdiff_t(i));
    pictures_.erase(pictures_.begin() + std::ptrdiff_t(i));
    delete lstGraphics->takeItem(int(i));
    StorePagePictures();
  });
  connect(btnZoomIn, &QPushButton::clicked, this, [this] {
    StorePagePictures();
    designerScale_ = ZoomedIn(designerScale_);
    ShowDesignerPage(pageKind_);
  });
  connect(btnZoomOut, &QPushButton::clicked, this, [this] {
    StorePagePictures();
    designerScale_ = ZoomedOut(designerScale_);
    ShowDesignerPage(pageKind_);
  });
}

// Shows the wait panel over the designer's page until the step ends.
class TDesignerWait {
 public:
  explicit TDesignerWait(QLabel* panel) : panel_(panel) {
    panel_->show();
    panel_->raise();
    panel_->repaint();
  }
  ~TDesignerWait() { panel_->hide(); }
  TDesignerWait(const TDesignerWait&) = delete;
  TDesignerWait& operator=(const TDesignerWait&) = delete;

 private:
  QLabel* panel_;
};

void TfrmStanding::ShowDesignerPage(int pageKind) {
  const TDesignerWait wait(pnlWait);
  TPrintEngine& e = PrintEngine();
  pageKind_ = pageKind;
  const int pages = std::max(1, int(e.TotalPages));
  const int shown = pageKind == 3 ? pages : std::min(pageKind, pages);
  const int ppi = 96;
  const float length = Rules().Get(rules::SheetPaperLength) == 14 ? 14.0f : 11.0f;
  QImage page(std::max(1, int(8.5f * ppi * designerScale_)),
              std::max(1, int(length * ppi * designerScale_)), QImage::Format_RGB32);
  page.setDotsPerMeterX(int(ppi / 0.0254 + 0.5));
  page.setDotsPerMeterY(int(ppi / 0.0254 + 0.5));
  page.fill(Qt::white);
  if (auto device = PaintOnImage(page)) {
    const float keptScale = e.Scale;
    e.PrnRenderPageTo(shown, *device, designerScale_);
    e.Scale = keptScale;
  }
  Image3->setPixmap(QPixmap::fromImage(page));
  Image3->resize(page.size());
  pnlDesigner->resize(page.size());
  btnMiddle->setVisible(pages > 2);
  btnZoomIn->setEnabled(designerScale_ < 0.91f);
  btnZoomOut->setEnabled(designerScale_ > 0.3f);
  lblPreview->setText(QString("Page %1 of %2     Scale=%3%")
                          .arg(shown)
                          .arg(pages)
                          .arg(int(std::lround(designerScale_ * 100))));
  LoadPagePictures();
}

void TfrmStanding::LoadPagePictures() {
  OrvBand->SetControl(nullptr);
  OrvBand->hide();
  for (QLabel* image : images_) delete image;
  images_.clear();
  lstGraphics->clear();
  const std::vector<TPlacedPicture> loaded = LoadPageSlots(
      FontGraphics().LeagueSet, pageKind_,
      TDesignerPage{96, 96, designerScale_, PrintEngine().pageLM, PrintEngine().pageTM});
  pictures_.clear();
  for (const TPlacedPicture& p : loaded) AddPicture(p);
}

void TfrmStanding::AddPicture(const TPlacedPicture& picture) {
  TPrintEngine& e = PrintEngine();
  const TDesignerPage page{96, 96, designerScale_, e.pageLM, e.pageTM};
  auto* image = new QLabel(pnlDesigner);
  image->setScaledContents(true);
  image->setPixmap(QPixmap(ToQString(picture.File)));
  image->setToolTip(ToQString(picture.File));
  const TSheetPixelRect r = PictureOnPage(picture, page);
  image->setGeometry(r.Left, r.Top, std::max(r.Width, 1), std::max(r.Height, 1));
  image->setAttribute(Qt::WA_TransparentForMouseEvents);
  image->show();
  OrvBand->raise();
  images_.push_back(image);
  pictures_.push_back(picture);
  lstGraphics->addItem(ToQString(std::filesystem::path(picture.File).filename().string()));
}

void TfrmStanding::FramePicture(int index) {
  if (index < 0 || index >= static_cast<int>(images_.size())) {
    OrvBand->hide();
    return;
  }
  OrvBand->SetControl(images_[std::size_t(index)]);
  OrvBand->Activate();
}

int TfrmStanding::FramedPicture() const {
  if (!OrvBand->isVisible()) return -1;
  const auto found = std::find(images_.begin(), images_.end(), OrvBand->Control());
  return found == images_.end() ? -1 : static_cast<int>(found - images_.begin());
}

// The pictures are kept back to front, as their slots are stored.
void TfrmStanding::RestackPicture(bool front) {
  const int i = FramedPicture();
  if (i < 0) return;
  // The list follows the move without framing another picture on the way.
  const QSignalBlocker quiet(lstGraphics);
  const auto at = static_cast<std::ptrdiff_t>(i);
  QLabel* image = images_[std::size_t(i)];
  const TPlacedPicture picture = pictures_[std::size_t(i)];
  QListWidgetItem* row = lstGraphics->takeItem(i);
  images_.erase(images_.begin() + at);
  pictures_.erase(pictures_.begin() + at);
  const int to = front ? static_cast<int>(images_.size()) : 0;
  images_.insert(images_.begin() + to, image);
  pictures_.insert(pictures_.begin() + to, picture);
  lstGraphics->insertItem(to, row);
  if (front)
    image->raise();
  else
    image->stackUnder(images_.size() > 1 ? static_cast<QWidget*>(images_[1]) : OrvBand);
  OrvBand->raise();
  StorePagePictures();
  lstGraphics->setCurrentRow(to);
}

void TfrmStanding::EditPictureProperties() {
  const TDesignerWait wait(pnlWait);
  const int i = FramedPicture();
  if (i < 0) return;
  TPlacedPicture& picture = pictures_[std::size_t(i)];
  std::string chosen;
  if (!PickImageFile(picture.File, picture.Effects, chosen)) return;
  if (!chosen.empty() &&
      QString::compare(ToQString(chosen), ToQString(picture.File), Qt::CaseInsensitive) != 0) {
    picture.File = chosen;
    lstGraphics->item(i)->setText(ToQString(std::filesystem::path(chosen).filename().string()));
  }
  images_[std::size_t(i)]->setPixmap(QPixmap(ToQString(picture.File)));
  images_[std::size_t(i)]->setToolTip(ToQString(picture.File));
  StorePagePictures();
}

void TfrmStanding::StorePagePictures() {
  if (!pnlDesigner) return;
  StorePageSlots(FontGraphics().LeagueSet, pageKind_, pictures_);
  SaveFontGraphicsSet(1, Program().FontGraphicsStem);
}

void TfrmStanding::BuildTemplatesTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  auto* existing = new QGroupBox(" Existing Templates ", tab);
  auto* existingBox = new QVBoxLayout(existing);
  lstStandingTemplates = new QListWidget(existing);
  lstStandingTemplates->setObjectName("lstStandingTemplates");
  edFilename = Edit(existing, "edFilename", 255);
  edFilename->setText("*.sst");
  existingBox->addWidget(lstStandingTemplates);
  existingBox->addWidget(edFilename);
  existingBox->addWidget(new QLabel(
      "Select a template to load then click the \"Load\" button (below to the right) or click "
      "\"Delete\" to remove it from your hard drive."));
  const char* hint = "Load and save standing sheet designs as reusable templates";
  btnDeleteTemplate =
      MakeToolButton(existing, "btnDeleteTemplate", "Delete the selected\r\ntemplate file", hint);
  existingBox->addWidget(btnDeleteTemplate);
  grid->addWidget(existing, 0, 0, 2, 1);

  auto* load = new QGroupBox(" Template Selected to Load ", tab);
  auto* loadBox = new QVBoxLayout(load);
  btnReadP = MakeToolButton(load, "btnReadP", "Load Template\r\nto Printed setup", hint);
  btnReadW = MakeToolButton(load, "btnReadW", "Load Template\r\nto WEB setup", hint);
  btnReadPS = MakeToolButton(load, "btnReadPS", "Load Template\r\nto Press Sheet", hint);
  for (QPushButton* b : {btnReadP, btnReadW, btnReadPS}) loadBox->addWidget(b);
  grid->addWidget(load, 0, 1);

  GroupBox5 = new QGroupBox(tab);
  GroupBox5->setObjectName("GroupBox5");
  auto* saveBox = new QVBoxLayout(GroupBox5);
  edDescription2 = Edit(GroupBox5, "edDescription2", 31);
  edDescription2->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[A-Za-z0-9 _]*")), edDescription2));
  btn = MakeToolButton(GroupBox5, "btn", "Savethe Selected Layoutt\r\nto a Template File", hint);
  saveBox->addWidget(edDescription2);
  saveBox->addWidget(btn);
  grid->addWidget(GroupBox5, 1, 1);
  PageControl1->addTab(tab, " Load/Save Layout as Template ");

  connect(edDescription2, &QLineEdit::textEdited, this,
          [this](const QString& text) { NameChanged(text, edDescription); });
  connect(lstStandingTemplates, &QListWidget::currentRowChanged, this, [this](int row) {
    const bool selected = row >= 0;
    if (selected) edFilename->setText(lstStandingTemplates->item(row)->text());
    for (QPushButton* b : {btnReadP, btnReadW, btnReadPS, btnDeleteTemplate})
      b->setEnabled(selected);
  });
  connect(btn, &QPushButton::clicked, this, [this] {
    StoreLayout();
    if (SaveLayoutTemplate() == 0) ReadTemplateList();
  });
  const std::pair<QPushButton*, int> reads[] = {{btnReadP, 1}, {btnReadW, 2}, {btnReadPS, 3}};
  for (const auto& [button, layout] : reads) {
    connect(button, &QPushButton::clicked, this, [this, n = layout] {
      const std::string typed =
          lstStandingTemplates->currentRow() < 0 ? std::string() : FromQString(edFilename->text());
      StoreLayout();
      if (LoadLayoutTemplate(n, typed) != 0) return;
      FillItemLists();
      RedrawSample();
    });
  }
  connect(btnDeleteTemplate, &QPushButton::clicked, this, [this] {
    std::filesystem::path file;
    if (lstStandingTemplates->currentRow() < 0 ||
        !ResolveStandingTemplate(FromQString(edFilename->text()), file)) {
      ShowInfo("You must select a template to delete");
      return;
    }
    if (ShowDialog("Are you sure you want to delete the template?", kKindQuestion,
                   kBtnYes | kBtnNo) != kResultYes)
      return;
    DeleteFileChecked(file, false);
    ReadTemplateList();
  });
  ReadTemplateList();
}

void TfrmStanding::ReadTemplateList() {
  lstStandingTemplates->clear();
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(Program().StandingSheetTemplatesFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && name.size() > 4 &&
        QString::fromStdString(name).endsWith(".sst", Qt::CaseInsensitive))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) lstStandingTemplates->addItem(ToQString(name));
  for (QPushButton* b : {btnReadP, btnReadW, btnReadPS, btnDeleteTemplate}) b->setEnabled(false);
}

int TfrmStanding::SelectedCode() const {
  const int row = std::max(sListBox->currentRow(), 0);
  return row < static_cast<int>(lists_.Ordered.size()) ? lists_.Ordered[std::size_t(row)] : 0;
}

void TfrmStanding::FillItemLists() {
  if (filling_) return;
  filling_ = true;
  DebugTrace("Standing listbox fill sListbox");
  const int layout = Rules().Get(rules::SheetLayout);
  QPushButton* const buttons[] = {btnUser, btnWeb, btnPressSheet};
  for (int i = 0; i < 3; ++i) {
    QPalette p = buttons[i]->palette();
    p.setColor(QPalette::ButtonText, i + 1 == std::clamp(layout, 1, 3) ? Qt::red : Qt::black);
    buttons[i]->setPalette(p);
  }
  edDescription->setText(ToQString(Rules().Get(rules::SheetLayoutName)));
  edDescription2->setText(edDescription->text());
  const int shown = std::clamp(layout, 1, 3);
  GroupBox5->setTitle(shown == 3   ? " Save Press Sheet layout "
                      : shown == 2 ? " Save WEB layout to template "
                                   : " Save PRINTED layout to template ");
  lists_ = ReadSheetItemLists();
  FillList(sListBox, lists_.Ordered);
  FillList(sRawList, lists_.Available);
  if (sListBox->count() > 0) sListBox->setCurrentRow(0);
  if (sRawList->count() > 0) sRawList->setCurrentRow(0);
  filling_ = false;
  ShowItemOptions();
}

void TfrmStanding::ListsChanged(int orderedRow, int availableRow) {
  StoreSheetItemOrder(lists_);
  filling_ = true;
  FillList(sListBox, lists_.Ordered);
  FillList(sRawList, lists_.Available);
  // -2: after an add, the first row of each list.
  sListBox->setCurrentRow(orderedRow == -2 ? 0 : orderedRow);
  if (availableRow >= 0 && sRawList->count() > 0) sRawList->setCurrentRow(0);
  filling_ = false;
  ShowItemOptions();
}

void TfrmStanding::ShowItemOptions() {
  if (sListBox->currentRow() < 0 && sListBox->count() > 0) {
    const bool was = filling_;
    filling_ = true;
    sListBox->setCurrentRow(0);
    filling_ = was;
  }
  DebugTrace("Standing fill option box");
  const int code = SelectedCode();
  const TStandingItem& item = StandingItem(code);
  GroupBox3->setTitle(ToQString(std::string(" ") + item.Name + " "));
  const bool was = filling_;
  filling_ = true;
  TSheetItemPlaces p;
  const bool hasPlaces = item.Panel == TItemPanel::Places && ReadSheetItemPlaces(code, p);
  pnlPlaces->setVisible(hasPlaces);
  if (hasPlaces) {
    const std::pair<QLineEdit*, int> edits[] = {
        {edTeamPlaces, p.Team}, {edBlrPlaces, p.Bowler}, {edPOAplaces, p.OverAverage}};
    for (const auto& [edit, value] : edits) {
      edit->setVisible(value >= 0);
      if (value >= 0) SetNumber(edit, value);
    }
    chkTeam_AD->setVisible(ShowsDownSwitch(code, p.Team));
    chkBlr_AD->setVisible(ShowsDownSwitch(code, p.Bowler));
    chkTeam_AD->setChecked(p.TeamDown);
    chkBlr_AD->setChecked(p.BowlerDown);
  }
  pnlMisc->setVisible(item.Panel == TItemPanel::PressSheet);
  ShowItemPanel(code, item.Panel);
  const TLeagueRules& r = Rules();
  SetNumber(edAboveG, r.Get(rules::PressGameAbove));
  SetNumber(edAboveS, r.Get(rules::PressSeriesAbove));
  SetNumber(edHighScores, r.Get(rules::PressPlaces));
  SetNumber(edPlaces, r.Get(rules::PressTopPlaces));
  SetNumber(edAve, r.Get(rules::PressTopAverages));
  ckPressDown->setChecked((r.Get(rules::PressSheetFlags) & 1) != 0);
  ckPressByDiv->setChecked(r.Get(rules::PressByDivision) != 0);
  ckPressBySex->setChecked(r.Get(rules::PressBySex) != 0);
  const int styleNumber = SheetItemStyle(code);
  edStyleNum->setVisible(styleNumber != 0);
  btnStyle->setVisible(styleNumber != 0);
  if (styleNumber != 0) SetNumber(edStyleNum, styleNumber);
  filling_ = was;
  ShowItemPreview(code);
}

// The items printed with a report style show that style's sample, as the styles screen
// shows it, with the sheet's large-print and the league's handicap switches; the others
// show the item itself as the sheet prints it.
void TfrmStanding::ShowItemPreview(int code) {
  const TStandingItem& item = StandingItem(code);
  const int styleNumber = SheetItemStyle(code);
  const bool sample = item.Preview && item.SampleData && styleNumber != 0;
  pnlPreview->setVisible(item.Preview || styleNumber != 0);
  ScrollBox2->setVisible(item.Preview);
  if (!item.Preview) return;
  QImage picture;
  if (sample) {
    const TLeagueRules& r = Rules();
    const std::uint8_t large = (r.Get(rules::SheetFlags) & 0x8000) != 0;
    const std::uint8_t handicap = r.Get(rules::LeagueFlags1) & 0x01;
    picture = DrawStyleSample(styleNumber, 10.0f, large, handicap);
  } else {
    picture = DrawItemPicture(code);
  }
  Image2->setPixmap(QPixmap::fromImage(picture));
  Image2->resize(picture.size());
}

QImage TfrmStanding::DrawItemPicture(int code) {
  const int ppi = 96;
  const float scale = 0.8f;
  QImage picture(int(8.15f * ppi * scale), int(10.0f * ppi * scale), QImage::Format_RGB32);
  picture.setDotsPerMeterX(int(ppi / 0.0254 + 0.5));
  picture.setDotsPerMeterY(int(ppi / 0.0254 + 0.5));
  picture.fill(Qt::white);
  {
    auto device = PaintOnImage(picture);
    if (device) PrintStandingItemPreview(code, *device, scale);
  }
  return picture;
}

void TfrmStanding::StoreItemOptions() {
  const int code = SelectedCode();
  TSheetItemPlaces p;
  if (!ReadSheetItemPlaces(code, p)) return;
  if (p.Team >= 0) p.Team = Number(edTeamPlaces);
  if (p.Bowler >= 0) p.Bowler = Number(edBlrPlaces);
  if (p.OverAverage >= 0) p.OverAverage = Number(edPOAplaces);
  p.TeamDown = chkTeam_AD->isChecked();
  p.BowlerDown = chkBlr_AD->isChecked();
  StoreSheetItemPlaces(code, p);
}

void TfrmStanding::StorePressOptions() {
  if (filling_) return;
  TLeagueRules& r = Rules();
  const auto word = [](const QLineEdit* e) {
    return static_cast<std::int16_t>(std::clamp(Number(e), 0, 9999));
  };
  r.Set(rules::PressGameAbove, word(edAboveG));
  r.Set(rules::PressSeriesAbove, word(edAboveS));
  r.Set(rules::PressPlaces, static_cast<std::uint8_t>(std::clamp(Number(edHighScores), 0, 20)));
  r.Set(rules::PressTopPlaces, word(edPlaces));
  r.Set(rules::PressTopAverages, word(edAve));
  const std::uint8_t flags = r.Get(rules::PressSheetFlags);
  r.Set(rules::PressSheetFlags,
        static_cast<std::uint8_t>(ckPressDown->isChecked() ? flags | 1 : flags & ~1));
  r.Set(rules::PressByDivision, std::uint8_t{ckPressByDiv->isChecked()});
  r.Set(rules::PressBySex, std::uint8_t{ckPressBySex->isChecked()});
}

void TfrmStanding::StoreLayout() {
  SaveMessageEdits();
  StoreSheetItemOrder(lists_);
  StoreStandingSetup(Rules().Get(rules::SheetLayout));
}

void TfrmStanding::SwitchLayoutKind(int layout) {
  StoreLayout();
  LoadStandingSetup(layout);
  FillItemLists();
  sListBox->setFocus();
  RedrawSample();
}

void TfrmStanding::RedrawSample() {
  TPrintEngine& e = PrintEngine();
  const int ppi = 96;
  // Room for the longer paper; the picture is cut to the sheet's own length after.
  QImage page(std::max(1, int(8.5f * ppi * kStandingSampleScale)),
              std::max(1, int(14.0f * ppi * kStandingSampleScale)), QImage::Format_RGB32);
  page.setDotsPerMeterX(int(ppi / 0.0254 + 0.5));
  page.setDotsPerMeterY(int(ppi / 0.0254 + 0.5));
  page.fill(Qt::white);
  {
    auto device = PaintOnImage(page);
    if (!device) return;
    const bool keptColour = e.Enable_Color;
    const float keptScale = e.Scale;
    StoreLayout();
    SetStandingSampleDevice(device.get());
    PrintStandingSheet(1, 0, 1, 0, 0, 0, Rules().Get(rules::SheetLayout) + 10);
    SetStandingSampleDevice(nullptr);
    e.Enable_Color = keptColour;
    e.Scale = keptScale;
  }
  const float length = Rules().Get(rules::SheetPaperLength) == 14 ? 14.0f : 11.0f;
  sample_ = page.copy(0, 0, page.width(), int(length * ppi * kStandingSampleScale));
  Image1->setPixmap(QPixmap::fromImage(sample_));
  Image1->resize(sample_.size());
}

void TfrmStanding::PreviewOrPrint(bool preview) {
  if (preview && mode_ == 2) {
    accept();
    return;
  }
  btnPreview->setEnabled(false);
  StoreLayout();
  WriteLeagueRules();
  if (preview) {
    PreviewState().Flags = kPreviewPrint;
    PrintStandingSheet(1, 0, 1, 1, 0, 0, Rules().Get(rules::SheetLayout) + 10);
  } else {
    PrintStandingSheet(0, 0, 1, 1, 0, 0, Rules().Get(rules::SheetLayout) + 10);
  }
  btnPreview->setEnabled(true);
}

void TfrmStanding::Leave() {
  if (left_) return;
  left_ = true;
  StoreLayout();
  WriteLeagueRules();
}

// The help of the tab shown; the Options and template tabs have none of their own.
void TfrmStanding::ShowTabHelp() {
  const int tab = PageControl1->currentIndex();
  const char* topic = tab == 0       ? "Standing_Sheet_Setup"
                      : tab == 2     ? "Special_Messages"
                      : OnDesigner() ? "IDH_Graphics_Layout"
                                     : nullptr;
  if (topic) ShowHelpTopic(topic);
}

void TfrmStanding::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_F1) {
    TScreenForm::keyPressEvent(e);
    return;
  }
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier)
    ShowHelpTopic("Standing_Sheet_Setup");
  else if (mods == Qt::ControlModifier)
    ShowHelpFaq();
  else if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
    AskHintsOnOffGlobal();
}

bool TfrmStanding::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == edDescription || watched == edDescription2) && e->type() == QEvent::KeyPress) {
    // A layout name takes letters, digits, blanks and underscores; other keys beep.
    const QString text = static_cast<QKeyEvent*>(e)->text();
    if (text.size() == 1 && text[0].isPrint() && !text[0].isLetterOrNumber() && text[0] != ' ' &&
        text[0] != '_') {
      QApplication::beep();
      return true;
    }
    return TScreenForm::eventFilter(watched, e);
  }
  const bool ordered = watched == sListBox->viewport();
  if (!ordered && watched != sRawList->viewport()) return TScreenForm::eventFilter(watched, e);
  QListWidget* list = ordered ? sListBox : sRawList;
  if (e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex index = list->indexAt(m->position().toPoint());
    dragFrom_ = index.isValid() && m->button() == Qt::LeftButton ? list : nullptr;
    dragRow_ = index.isValid() ? index.row() : -1;
    DebugTrace("Standing listbox mouse down");
  } else if (e->type() == QEvent::MouseButtonRelease && dragFrom_) {
    // The release comes to the list pressed on; the drop goes to the list under it.
    const QPoint global =
        list->viewport()->mapToGlobal(static_cast<QMouseEvent*>(e)->position().toPoint());
    for (QListWidget* target : {sListBox, sRawList}) {
      const QPoint at = target->viewport()->mapFromGlobal(global);
      if (target->viewport()->rect().contains(at)) {
        DebugTrace("Standing listbox drag over");
        DropRow(target, at);
        break;
      }
    }
    dragFrom_ = nullptr;
    dragRow_ = -1;
  }
  return TScreenForm::eventFilter(watched, e);
}

void TfrmStanding::DropRow(QListWidget* target, const QPoint& at) {
  const bool fromOrdered = dragFrom_ == sListBox;
  const QModelIndex under = target->indexAt(at);
  // A click, not a drag: released on the row pressed.
  if (target == dragFrom_ && under.isValid() && under.row() == dragRow_) return;
  DebugTrace("Standing listbox drop");
  if (target == sListBox) {
    const int row = under.isValid() ? under.row() : sListBox->count();
    DropOnOrderedList(lists_, fromOrdered, dragRow_, row);
    ListsChanged(std::min(row, static_cast<int>(lists_.Ordered.size()) - 1), 0);
  } else {
    if (!fromOrdered) return;
    DropOnAvailableList(lists_, true, dragRow_);
    ListsChanged(lists_.Ordered.empty() ? -1 : 0, 0);
  }
}

void TfrmStanding::done(int result) {
  Leave();
  TScreenForm::done(result);
}

int ShowStandingSheetSetup(int mode) {
  RecomputeLeagueIfChanged();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmStanding form(mode);
  form.setProperty("Tag", mode);
  QApplication::restoreOverrideCursor();
  const int result = form.exec();
  QApplication::processEvents();
  return result;
}

void InstallStandingSheetSetup() {
  SetStandingSetupReopen([] {
    ShowStandingSheetSetup(2);
    return true;
  });
}

}  // namespace nrx
