#include "brackets/ui/bracket_setup_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "brackets/bracket_design.h"
#include "brackets/bracket_diagram.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_finance.h"
#include "brackets/bracket_templates.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "print/engine/print_engine.h"
#include "print/ui/qt_paint_device.h"
#include "screens/ui/cell_table.h"

namespace nrx {

namespace {

namespace def_ = bracket_def;
namespace st_ = bracket_state;

constexpr const char* kHelpFile = "bracketmodule.hlp";

QComboBox* MakeCombo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  return c;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, int low, int high) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(low, high);
  return s;
}

// Fills `c` with `values`, selecting `current` (nothing when it is not among them).
void FillNumbers(QComboBox* c, const std::vector<int>& values, int current) {
  c->clear();
  for (int v : values) c->addItem(QString::number(v), v);
  c->setCurrentIndex(c->findData(current));
}

}  // namespace

TfrmBracSetup::TfrmBracSetup(QWidget* parent) : TScreenForm(parent, "Bracket_Setup") {
  setObjectName("frmBracSetup");
  setWindowTitle("Design-A-Bracket");
  auto* top = new QVBoxLayout(this);

  auto* upper = new QHBoxLayout;
  grdBrackets = new QTableWidget(BracketSetCount, 8, this);
  grdBrackets->setObjectName("grdBrackets");
  grdBrackets->setHorizontalHeaderLabels({"", "Bracket Title", "Scratch/Handicap",
                                          "Number of Games", "Number of Bowlers", "Starting Game",
                                          "Bracket Type", "Places to Pay"});
  grdBrackets->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdBrackets->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdBrackets->setSelectionMode(QAbstractItemView::SingleSelection);
  grdBrackets->verticalHeader()->hide();
  grdBrackets->setMaximumHeight(200);
  upper->addWidget(grdBrackets, 1);
  auto* switches = new QVBoxLayout;
  btnAddBracket =
      MakeToolButton(this, "btnAddBracket", "Enable this\nBracket Set", "Use this bracket set");
  btnDeleteBracket = MakeToolButton(this, "btnDeleteBracket", "Disable this\nBracket Set",
                                    "Stop using this bracket set");
  switches->addWidget(btnAddBracket);
  switches->addWidget(btnDeleteBracket);
  switches->addStretch(1);
  upper->addLayout(switches);
  top->addLayout(upper);

  pnlLocked = new QLabel(
      "This Bracket is locked and shuffled.  The bracket must be unlocked before changes can be "
      "made.",
      this);
  pnlLocked->setObjectName("pnlLocked");
  pnlLocked->setStyleSheet("QLabel#pnlLocked { background: yellow; }");
  pnlLocked->setWordWrap(true);
  top->addWidget(pnlLocked);

  pcBracket = new QTabWidget(this);
  pcBracket->setObjectName("pcBracket");
  pnlBracketDef = new QWidget(pcBracket);
  pnlBracketDef->setObjectName("pnlBracketDef");
  auto* shape = new QHBoxLayout(pnlBracketDef);
  auto* shapeForm = new QFormLayout;
  cmGames = MakeCombo(pnlBracketDef, "cmGames");
  for (int g = kFewestBracketGames; g <= kMostBracketGames; ++g)
    cmGames->addItem(QString::number(g));
  shapeForm->addRow("How many games are bowled in this bracket?", cmGames);
  cmBowlers = MakeCombo(pnlBracketDef, "cmBowlers");
  shapeForm->addRow("How many bowlers compete in each bracket?", cmBowlers);
  for (int k = 2; k <= kMostBracketGames; ++k) {
    cmGame[k] = MakeCombo(pnlBracketDef, ("cmGame" + std::to_string(k)).c_str());
    lblGame[k] =
        new QLabel(ToQString("Bowlers advance to game " + std::to_string(k)), pnlBracketDef);
    shapeForm->addRow(lblGame[k], cmGame[k]);
    connect(cmGame[k], QOverload<int>::of(&QComboBox::activated), this, [this, k](int i) {
      if (filling_ || i < 0) return;
      ChangeAdvancing(Def(), k, cmGame[k]->itemData(i).toInt());
      ShapeChanged();
    });
  }
  ckSTbrackets = MakeCheckBox(pnlBracketDef, "ckSTbrackets", "TEAM brackets");
  shapeForm->addRow(ckSTbrackets);
  lblCantChange =
      new QLabel("Can't change bracket type after people have entered this bracket", pnlBracketDef);
  lblCantChange->setObjectName("lblCantChange");
  shapeForm->addRow(lblCantChange);
  ckEliminator = MakeCheckBox(pnlBracketDef, "ckEliminator", "Eliminator Style");
  shapeForm->addRow(ckEliminator);
  shape->addLayout(shapeForm);
  imBracCustom = new QLabel(pnlBracketDef);
  imBracCustom->setObjectName("imBracCustom");
  imBracCustom->setFixedSize(360, 240);
  shape->addWidget(imBracCustom);
  pcBracket->addTab(pnlBracketDef, "&Bracket Diagram");

  pnlBasic = new QWidget(pcBracket);
  pnlBasic->setObjectName("pnlBasic");
  auto* options = new QFormLayout(pnlBasic);
  edBracketTitle = new QLineEdit(pnlBasic);
  edBracketTitle->setObjectName("edBracketTitle");
  edBracketTitle->setMaxLength(30);
  options->addRow("What is the title of this bracket?", edBracketTitle);
  cmBracketType = MakeCombo(pnlBasic, "cmBracketType");
  cmBracketType->addItems({"Scratch", "Handicap"});
  options->addRow("Is this a scratch or handicap bracket?", cmBracketType);
  cmStartGame = MakeCombo(pnlBasic, "cmStartGame");
  options->addRow("What game does this bracket start on?", cmStartGame);
  edMaxBrackets = MakeSpin(pnlBasic, "edMaxBrackets", 1, 999);
  options->addRow("What is the maximum number of brackets?", edMaxBrackets);
  seMaxEntry = MakeSpin(pnlBasic, "seMaxEntry", 0, 255);
  options->addRow("How many brackets can a bowler enter? (Enter 0 for unlimited)", seMaxEntry);
  cbTies = MakeCombo(pnlBasic, "cbTies");
  cbTies->addItems({"All advance and compete together", "The next game breaks the tie"});
  options->addRow("What happens if there is a tie?", cbTies);
  cbByes = MakeCheckBox(pnlBasic, "cbByes", "Byes are allowed");
  options->addRow(cbByes);
  cmBlrTeam = MakeCombo(pnlBasic, "cmBlrTeam");
  cmBlrTeam->addItems({"This is a Bowler Bracket", "This is a TEAM bracket"});
  options->addRow("What kind of bracket is this?", cmBlrTeam);
  pcBracket->addTab(pnlBasic, "Bracket &Options");

  TabFinance = new QWidget(pcBracket);
  TabFinance->setObjectName("TabFinance");
  auto* money = new QVBoxLayout(TabFinance);
  auto* moneyForm = new QFormLayout;
  cmPlaces = MakeCombo(TabFinance, "cmPlaces");
  moneyForm->addRow("How many places are paid?", cmPlaces);
  edFee = new QLineEdit(TabFinance);
  edFee->setObjectName("edFee");
  moneyForm->addRow("Entry Fee:", edFee);
  money->addLayout(moneyForm);
  payouts_ = new TCellModel(kPayoutRowDifference, kPayoutColumns, this);
  payouts_->Text = [this](int r, int c) { return PayoutCellText(Def(), r, c); };
  payouts_->Editable = [this](int r, int c) {
    return r <= kPayoutRowLastPlace && PayoutCellEditable(Def(), r, c);
  };
  payouts_->Commit = [this](int r, int c, const std::string& text) {
    const auto ask = [] {
      return ShowDialog(kHigherPayoutQuestion, kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
    };
    if (CommitPayoutCell(Def(), r, c, MoneyToCents(text), ask)) payouts_->Refresh();
    return true;
  };
  payouts_->Background = [this](int r, int c) {
    if (r > kPayoutRowLastPlace) return QColor(0xFF, 0xFF, 0xD9);
    return payouts_->CanEdit(r, c) ? kEditableCell : QColor(0xC0, 0xC0, 0xC0);
  };
  payouts_->Alignment = [](int, int) { return Qt::AlignRight | Qt::AlignVCenter; };
  tblBrackets = new TCellView(payouts_, "tblBrackets", TabFinance);
  money->addWidget(tblBrackets, 1);
  pcBracket->addTab(TabFinance, "Bracket &Financial Setup");
  top->addWidget(pcBracket, 1);

  auto* bar = new QHBoxLayout;
  bar->addWidget(MakeStatusPane("lblHints"), 1);
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help on this page");
  btnOK = MakeToolButton(this, "btnOK", "Done", "ESC -- Save the bracket sets and return");
  bar->addWidget(btnHelp);
  bar->addWidget(btnOK);
  top->addLayout(bar);

  const auto edit = [this](auto change) {
    return [this, change](auto value) {
      if (filling_) return;
      change(Def(), value);
      PaintRow(set_);
    };
  };
  connect(cmGames, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    if (filling_) return;
    ChangeBracketGames(Def(), i + kFewestBracketGames);
    ShapeChanged();
  });
  connect(cmBowlers, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    if (filling_ || i < 0) return;
    ChangeBracketSize(Def(), cmBowlers->itemData(i).toInt());
    ShapeChanged();
  });
  const auto team = [this](bool on) {
    if (filling_) return;
    Def().Set(def_::TeamBracket, std::uint8_t{on});
    Def().Set(def_::EntryKind, static_cast<std::uint8_t>(on ? 2 : 0));
    ShowSet(set_);
  };
  connect(ckSTbrackets, &QCheckBox::toggled, this, team);
  connect(cmBlrTeam, QOverload<int>::of(&QComboBox::activated), this,
          [team](int i) { team(i == 1); });
  connect(ckEliminator, &QCheckBox::toggled, this,
          edit([](TBracketDef& d, bool on) { d.Set(def_::EliminatorStyle, std::uint8_t{on}); }));
  connect(edBracketTitle, &QLineEdit::textChanged, this,
          edit([](TBracketDef& d, const QString& t) { d.Set(def_::Title, FromQString(t)); }));
  connect(cmBracketType, QOverload<int>::of(&QComboBox::activated), this,
          edit([](TBracketDef& d, int i) { d.Set(def_::Handicapped, std::uint8_t{i == 1}); }));
  connect(cmStartGame, QOverload<int>::of(&QComboBox::activated), this,
          edit([](TBracketDef& d, int i) {
            d.Set(def_::StartGame, static_cast<std::uint8_t>(i + 1));
          }));
  connect(
      edMaxBrackets, QOverload<int>::of(&QSpinBox::valueChanged), this,
      edit([](TBracketDef& d, int v) { d.Set(def_::MaxBrackets, static_cast<std::uint16_t>(v)); }));
  connect(seMaxEntry, QOverload<int>::of(&QSpinBox::valueChanged), this,
          edit([](TBracketDef& d, int v) {
            d.Set(def_::MaxEntriesPerBowler, static_cast<std::uint8_t>(v));
          }));
  connect(cbTies, QOverload<int>::of(&QComboBox::activated), this,
          edit([](TBracketDef& d, int i) { d.Set(def_::TieRule, static_cast<std::uint8_t>(i)); }));
  connect(cbByes, &QCheckBox::toggled, this,
          edit([](TBracketDef& d, bool on) { d.Set(def_::ByesAllowed, std::uint8_t{on}); }));
  connect(cmPlaces, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    if (filling_) return;
    Def().Set(def_::PlacesPaid, static_cast<std::uint8_t>(i + 1));
    PaintRow(set_);
    RefreshFinance();
  });
  connect(edFee, &QLineEdit::editingFinished, this, [this] {
    Def().Set(def_::EntryFee, MoneyToCents(FromQString(edFee->text())));
    RefreshFinance();
  });
  // The money stays editable on a locked set.
  connect(pcBracket, &QTabWidget::currentChanged, this, [this](int) {
    pnlLocked->setVisible(pcBracket->currentWidget() != TabFinance &&
                          Brackets().Process.Header.Get(st_::Locked) != 0);
    RefreshFinance();
  });
  connect(btnAddBracket, &QPushButton::clicked, this, [this] {
    Def().Set(def_::Enabled, std::uint8_t{1});
    ShowSet(set_);
  });
  connect(btnDeleteBracket, &QPushButton::clicked, this, [this] { Disable(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(grdBrackets, &QTableWidget::cellClicked, this,
          [this](int row, int) { ShowSet(row + 1); });

  Brackets().Block.Header.Set(bracket_header::SetsInUse,
                              static_cast<std::uint8_t>(BracketSetCount));
  for (int s = 1; s <= BracketSetCount; ++s) PaintRow(s);
  ShowSet(1);
}

TBracketDef& TfrmBracSetup::Def() {
  return Brackets().Block.Def(set_);
}

void TfrmBracSetup::PaintRow(int set) {
  const TBracketDef& d = Brackets().Block.Def(set);
  const auto cells = BracketSetCells(d, set);
  const bool current = set == set_;
  const bool enabled = d.Get(def_::Enabled) != 0;
  const QColor back = !enabled ? (current ? QColor(Qt::darkCyan) : QColor(Qt::lightGray))
                               : (current ? QColor(Qt::cyan) : QColor(Qt::white));
  for (int c = 0; c < 8; ++c) {
    auto* item = new QTableWidgetItem(ToQString(cells[static_cast<std::size_t>(c)]));
    item->setBackground(back);
    if (!enabled && current) item->setForeground(Qt::white);
    grdBrackets->setItem(set - 1, c, item);
  }
}

void TfrmBracSetup::ShowSet(int set) {
  if (set < 1 || set > BracketSetCount) {
    pcBracket->hide();
    return;
  }
  const int before = set_;
  set_ = set;
  PaintRow(before);
  PaintRow(set_);
  grdBrackets->selectRow(set_ - 1);
  pcBracket->show();
  filling_ = true;
  const TBracketDef& d = Def();
  edBracketTitle->setText(ToQString(d.Get(def_::Title)));
  cmBracketType->setCurrentIndex(d.Get(def_::Handicapped) ? 1 : 0);
  edMaxBrackets->setValue(d.Get(def_::MaxBrackets));
  seMaxEntry->setValue(d.Get(def_::MaxEntriesPerBowler));
  cbTies->setCurrentIndex(d.Get(def_::TieRule) == 1 ? 1 : 0);
  cbByes->setChecked(d.Get(def_::ByesAllowed) != 0);
  const bool teamSet = d.Get(def_::TeamBracket) != 0;
  ckSTbrackets->setChecked(teamSet);
  cmBlrTeam->setCurrentIndex(teamSet ? 1 : 0);
  ckEliminator->setChecked(d.Get(def_::EliminatorStyle) != 0);
  filling_ = false;
  FillShape();
  RefreshFinance();

  ReadBracket(BracketCurrentWeek(), set_);
  const TBracketStateHeader& h = Brackets().Process.Header;
  const bool enabled = d.Get(def_::Enabled) != 0;
  btnAddBracket->setEnabled(!enabled);
  btnDeleteBracket->setEnabled(enabled);
  const bool entered = h.Get(st_::RegisteredCount) > 0;
  ckSTbrackets->setEnabled(!entered);
  cmBlrTeam->setEnabled(!entered);
  lblCantChange->setVisible(entered);
  const bool locked = h.Get(st_::Locked) != 0;
  pnlLocked->setVisible(locked && pcBracket->currentWidget() != TabFinance);
  pnlBracketDef->setEnabled(!locked);
  pnlBasic->setEnabled(!locked);
}

// The shape's lists from the definition as it stands, without changing it.
void TfrmBracSetup::FillShape() {
  filling_ = true;
  TBracketDef& d = Def();
  const int games = d.Get(def_::Games);
  cmGames->setCurrentIndex(games - kFewestBracketGames);
  FillNumbers(cmBowlers, BracketSizesForGames(games), d.Get(def_::FieldSize[0]));
  for (int k = 2; k <= kMostBracketGames; ++k) {
    const bool used = k <= games;
    FillNumbers(cmGame[k], used ? AdvancingChoices(d, k) : std::vector<int>{},
                d.Get(def_::FieldSize[static_cast<std::size_t>(k - 1)]));
    cmGame[k]->setEnabled(used);
    lblGame[k]->setEnabled(used);
  }
  cmStartGame->clear();
  for (int g = 1; g <= StartGameChoices(games); ++g) cmStartGame->addItem(QString::number(g));
  cmStartGame->setCurrentIndex(d.Get(def_::StartGame) - 1);
  filling_ = false;

  QImage picture(imBracCustom->size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  if (auto device = PaintOnImage(picture)) {
    tBracketObject type;
    CaptureBracketType(d, type);
    DrawBracketShapePreview(type, {0, 0, picture.width(), picture.height()}, *device, 3, games,
                            d.Get(def_::StartGame));
    PrintEngine().PrnCloseReport(false, false, 0);
  }
  imBracCustom->setPixmap(QPixmap::fromImage(picture));
}

void TfrmBracSetup::ShapeChanged() {
  FillShape();
  PaintRow(set_);
  RefreshFinance();
}

void TfrmBracSetup::RefreshFinance() {
  TBracketDef& d = Def();
  ClipPlacesPaid(d);
  filling_ = true;
  cmPlaces->clear();
  for (int p = 1; p <= PlacesPaidChoices(d); ++p) cmPlaces->addItem(QString::number(p));
  cmPlaces->setCurrentIndex(d.Get(def_::PlacesPaid) - 1);
  edFee->setText(ToQString(CentsToDecimal(d.Get(def_::EntryFee))));
  filling_ = false;
  payouts_->Headings.clear();
  for (int c = 1; c <= kPayoutColumns; ++c) {
    payouts_->Headings.push_back(PayoutColumnHeading(d, c));
    tblBrackets->setColumnHidden(c - 1, !PayoutColumnShown(d, c));
  }
  payouts_->RowHeadings.clear();
  for (int r = 1; r <= kPayoutRowDifference; ++r) {
    payouts_->RowHeadings.push_back(PayoutRowHeading(r));
    tblBrackets->setRowHidden(r - 1, !PayoutRowShown(d, r));
  }
  payouts_->Refresh();
}

void TfrmBracSetup::Disable() {
  ReadBracket(BracketCurrentWeek(), set_);
  const int entrants = Brackets().Process.Header.Get(st_::EntrantCount);
  if (entrants > 0) {
    ShowInfo(DisableRefusalText(entrants));
    return;
  }
  Def().Set(def_::Enabled, std::uint8_t{0});
  ShowSet(set_);
}

void TfrmBracSetup::ShowScreenHelp() {
  ShowHelpTopic(
      pcBracket->currentWidget() == pnlBasic ? "Designating_Bracket_Options" : "Bracket_Setup",
      kHelpFile);
}

void TfrmBracSetup::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ShowScreenHelp();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmBracSetup::done(int result) {
  // Places are paid whatever the byes: memory and file agree from this save on.
  SetPlacesPaidByByes(Brackets().Block);
  SaveBrackets(OpenLeague().Files.Stem, Brackets().Block);
  TScreenForm::done(result);
}

void ShowBracketSetup() {
  TfrmBracSetup form;
  form.exec();
}

}  // namespace nrx
