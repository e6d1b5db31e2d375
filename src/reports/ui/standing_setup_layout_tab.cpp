// The standing-sheet setup's Layout tab: the items available and the order of the items
// on the sheet, their buttons and drags, the selected item's places, press-sheet options,
// style and sample, the layout's name and the sample of page 1.
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/report_styles_screen.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/sheet_switches.h"
#include "reports/standing/standing_items.h"
#include "reports/standing/standing_sheet.h"
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_setup_widgets.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

namespace {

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

void TfrmStanding::BuildLayoutTab() {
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
  edTeamPlaces = SetupEdit(pnlPlaces, "edTeamPlaces", 2);
  edBlrPlaces = SetupEdit(pnlPlaces, "edBlrPlaces", 2);
  edPOAplaces = SetupEdit(pnlPlaces, "edPOAplaces", 2);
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
  edAboveG = SetupEdit(pnlMisc, "edAboveG", 3);
  edAboveS = SetupEdit(pnlMisc, "edAboveS", 4);
  edHighScores = SetupEdit(pnlMisc, "edHighScores", 2);
  edPlaces = SetupEdit(pnlMisc, "edPlaces", 2);
  edAve = SetupEdit(pnlMisc, "edAve", 2);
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
  edStyleNum = SetupEdit(pnlPreview, "edStyleNum", 3);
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

  edDescription = LayoutNameEdit(layoutTab, "edDescription");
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
  for (QListWidget* list : {sListBox, sRawList}) list->viewport()->installEventFilter(this);
  edDescription->installEventFilter(this);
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
  const TSheetPressOptions press = ReadSheetPressOptions();
  SetNumber(edAboveG, press.GameAbove);
  SetNumber(edAboveS, press.SeriesAbove);
  SetNumber(edHighScores, press.Places);
  SetNumber(edPlaces, press.TopPlaces);
  SetNumber(edAve, press.TopAverages);
  ckPressDown->setChecked(press.Down);
  ckPressByDiv->setChecked(press.ByDivision);
  ckPressBySex->setChecked(press.BySex);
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
  QImage picture = WhitePage(int(8.15f * ppi * scale), int(10.0f * ppi * scale));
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
  StoreSheetPressOptions({Number(edAboveG), Number(edAboveS), Number(edHighScores),
                          Number(edPlaces), Number(edAve), ckPressDown->isChecked(),
                          ckPressByDiv->isChecked(), ckPressBySex->isChecked()});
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

}  // namespace nrx
