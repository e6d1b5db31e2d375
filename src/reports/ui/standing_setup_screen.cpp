// The standing-sheet setup's frame: its tabs, the buttons below them (the layout kinds,
// preview, print, help), the sample of page 1 and what every way out stores. Each tab is built in
// standing_setup_<tab>_tab.cpp.
#include "reports/ui/standing_setup_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/ui/print_screen.h"
#include "print/ui/qt_paint_device.h"
#include "reports/standing/sheet_switches.h"
#include "reports/standing/standing_sheet.h"
#include "reports/ui/standing_setup_widgets.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

TfrmStanding::TfrmStanding(int mode, QWidget* parent)
    : TScreenForm(parent, "Standing_Sheet_Setup"), mode_(mode) {
  setObjectName("frmStanding");
  setWindowTitle("Setup the Standing Sheet");
  auto* root = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  root->addWidget(PageControl1);

  BuildLayoutTab();

  BuildOptionsTab();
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

  FillItemLists();
  ShowPictureOptions();
  RedrawSample();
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
  QImage page =
      WhitePage(int(8.5f * ppi * kStandingSampleScale), int(14.0f * ppi * kStandingSampleScale));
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
  const float length = SheetPaperInches();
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
