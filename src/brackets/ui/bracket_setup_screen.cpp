#include "brackets/ui/bracket_setup_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "brackets/bracket_close_save.h"
#include "brackets/bracket_design.h"
#include "brackets/bracket_diagram.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_finance.h"
#include "brackets/bracket_templates.h"
#include "brackets/brackets_state.h"
#include "brackets/payout_list.h"
#include "brackets/shuffle_table.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "print/engine/print_engine.h"
#include "print/ui/print_screen.h"
#include "print/ui/qt_paint_device.h"
#include "screens/ui/cell_table.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

namespace def_ = bracket_def;
namespace st_ = bracket_state;

constexpr int kTitleColumn = 1;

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

// The empty ladder of `type` on a white picture of `size`.
QPixmap ShapePicture(const tBracketObject& type, QSize size, int games, int startGame) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  if (auto device = PaintOnImage(picture)) {
    DrawBracketShapePreview(type, {0, 0, picture.width(), picture.height()}, *device, 3, games,
                            startGame);
    PrintEngine().PrnCloseReport(false, false, 0);
  }
  return QPixmap::fromImage(picture);
}

// The description with nothing of an earlier text left past its end, so that a type
// kept is byte-equal to the same settings captured again.
void SetTypeDescription(tBracketObject& type, const std::string& text) {
  const TextAt f = bracket_type::Description;
  std::fill_n(type.bytes.begin() + static_cast<std::ptrdiff_t>(f.off), f.cap + 1, std::uint8_t{0});
  type.Set(f, text);
}

QPushButton* MakePictureButton(QWidget* parent, const char* name, QSize size) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setFlat(true);
  b->setFixedSize(size);
  b->setIconSize(size - QSize(4, 4));
  return b;
}

// Laid exactly over the payout table while the table is not in use: the table takes no
// keys until it is clicked into, and the point clicked says where the cursor starts.
class TTableCover : public QWidget {
 public:
  TTableCover(QWidget* table, std::function<void(QPoint)> clicked)
      : QWidget(table->parentWidget()), table_(table), clicked_(std::move(clicked)) {
    setObjectName("TableImage");
    setCursor(Qt::PointingHandCursor);
    table->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == table_ &&
        (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show)) {
      setGeometry(table_->geometry());
      raise();
    }
    return false;
  }
  void mousePressEvent(QMouseEvent* e) override { pressed_ = e->position().toPoint(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (rect().contains(e->position().toPoint())) clicked_(pressed_);
  }

 private:
  QWidget* table_;
  std::function<void(QPoint)> clicked_;
  QPoint pressed_;
};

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
  // Rows of the list's own height (never less than a line of its font), all eight in
  // view at once.
  const int rowHeight = std::max(ScaleToScreen(15), grdBrackets->fontMetrics().height() + 2);
  grdBrackets->verticalHeader()->setMinimumSectionSize(rowHeight);
  grdBrackets->verticalHeader()->setDefaultSectionSize(rowHeight);
  grdBrackets->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdBrackets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every heading is read whole: the columns are as wide as their headings and cells, the
  // title takes what is left, and the list is never narrower than all of them together.
  QHeaderView* headings = grdBrackets->horizontalHeader();
  headings->setSectionResizeMode(QHeaderView::ResizeToContents);
  headings->setSectionResizeMode(kTitleColumn, QHeaderView::Stretch);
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
  auto* pictures = new QVBoxLayout;
  imBracCustom = new QLabel(pnlBracketDef);
  imBracCustom->setObjectName("imBracCustom");
  imBracCustom->setFixedSize(300, 180);
  pictures->addWidget(imBracCustom);
  btnSave =
      MakeToolButton(pnlBracketDef, "btnSave", "Add this Bracket to Your\nFavorite Brackets List",
                     "Keep this bracket's shape and options as a favourite");
  pictures->addWidget(btnSave);
  auto* favourites = new QHBoxLayout;
  for (int k = 0; k < 3; ++k) {
    auto* column = new QVBoxLayout;
    imBrac[k] = MakePictureButton(pnlBracketDef, ("imBrac" + std::to_string(k + 1)).c_str(),
                                  QSize(120, 80));
    lblDesc[k] = MakeToolButton(pnlBracketDef, ("lblDesc" + std::to_string(k + 1)).c_str(), "",
                                "Click to rename this bracket type");
    lblDesc[k]->setFlat(true);
    lblDesc[k]->setFixedWidth(120);
    column->addWidget(imBrac[k]);
    column->addWidget(lblDesc[k]);
    favourites->addLayout(column);
    connect(imBrac[k], &QPushButton::clicked, this, [this, k] { ApplyFavourite(k); });
    connect(lblDesc[k], &QPushButton::clicked, this, [this, k] { RenameFavourite(k); });
  }
  pictures->addLayout(favourites);
  auto* paging = new QHBoxLayout;
  btnPrev = MakeToolButton(pnlBracketDef, "btnPrev", "Previous page", "Previous page");
  lblPage = new QLabel(pnlBracketDef);
  lblPage->setObjectName("lblPage");
  btnNext = MakeToolButton(pnlBracketDef, "btnNext", "Next page", "Next page");
  paging->addWidget(btnPrev);
  paging->addWidget(lblPage, 1);
  paging->addWidget(btnNext);
  pictures->addLayout(paging);
  auto* nav1 = new QHBoxLayout;
  QPushButton* btnBack1 = MakeToolButton(pnlBracketDef, "btnBack1", "Back", "");
  btnBack1->setEnabled(false);
  QPushButton* btnNext1 = MakeToolButton(pnlBracketDef, "btnNext1", "Next", "The options page");
  nav1->addStretch(1);
  nav1->addWidget(btnBack1);
  nav1->addWidget(btnNext1);
  pictures->addLayout(nav1);
  shape->addLayout(pictures);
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
  // Shown only while the set carries a restriction; the boxes are never shown.
  ckSex = MakeCheckBox(pnlBasic, "ckSex", "Bracket is restricted to one sex:");
  ckSex->hide();
  cmSex = MakeCombo(pnlBasic, "cmSex");
  cmSex->addItems({"Any sex OK", "Men only", "Women only", "Boys only", "Girls only"});
  options->addRow(cmSex);
  ckDivision = MakeCheckBox(pnlBasic, "ckDivision", "Bracket is restricted to one division:");
  ckDivision->hide();
  cmDivision = MakeCombo(pnlBasic, "cmDivision");
  cmDivision->addItem("Any division OK");
  for (int d = 1; d <= 16; ++d)
    cmDivision->addItem(ToQString("Division " + std::to_string(d) + " only"));
  options->addRow(cmDivision);
  cmSingleTeam = MakeCombo(pnlBasic, "cmSingleTeam");
  cmSingleTeam->addItems({"Singles", "Doubles", "Teams"});
  cmSingleTeam->hide();
  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(new QLabel("Bracket Preview:", pnlBasic));
  imgPreview = MakePictureButton(pnlBasic, "imgPreview", QSize(180, 110));
  previewRow->addWidget(imgPreview);
  previewRow->addStretch(1);
  QPushButton* btnBack2 = MakeToolButton(pnlBasic, "btnBack2", "Back", "The diagram page");
  QPushButton* btnNext2 = MakeToolButton(pnlBasic, "btnNext2", "Next", "The financial page");
  previewRow->addWidget(btnBack2);
  previewRow->addWidget(btnNext2);
  options->addRow(previewRow);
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
  cmFinance = MakeCombo(TabFinance, "cmFinance");
  moneyForm->addRow("Select a standard payout method:", cmFinance);
  money->addLayout(moneyForm);
  auto* methodRow = new QHBoxLayout;
  btnSavePayout = MakeToolButton(TabFinance, "btnSavePayout",
                                 "Save the current setup as\na standard payout method",
                                 "Keep this fee, places and payouts as a standard payout method");
  btnDeleteSetup = MakeToolButton(TabFinance, "btnDeleteSetup", "Delete this Payout Method",
                                  "Remove the selected standard payout method");
  methodRow->addWidget(btnSavePayout);
  methodRow->addWidget(btnDeleteSetup);
  methodRow->addStretch(1);
  money->addLayout(methodRow);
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
  tblBrackets->EnterActsAsTab = true;
  money->addWidget(tblBrackets, 1);
  tblBrackets->setEnabled(false);
  TableImage = new TTableCover(tblBrackets, [this](QPoint at) { EnterPayoutTable(at); });
  // Leaving the table for another control of this screen puts it out of use again; a
  // question asked while a cell is committed is another window and changes nothing.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* was, QWidget* now) {
    const auto inTable = [this](const QWidget* w) {
      return w != nullptr && (w == tblBrackets || tblBrackets->isAncestorOf(w));
    };
    if (tblBrackets->isEnabled() && now != nullptr && now->window() == this && inTable(was) &&
        !inTable(now))
      LeavePayoutTable();
  });
  auto* nav3 = new QHBoxLayout;
  QPushButton* btnBack3 = MakeToolButton(TabFinance, "btnBack3", "Back", "The options page");
  QPushButton* btnNext3 = MakeToolButton(TabFinance, "btnNext3", "Next", "");
  btnNext3->setEnabled(false);
  nav3->addStretch(1);
  nav3->addWidget(btnBack3);
  nav3->addWidget(btnNext3);
  money->addLayout(nav3);
  pcBracket->addTab(TabFinance, "Bracket &Financial Setup");
  top->addWidget(pcBracket, 1);

  auto* bar = new QHBoxLayout;
  bar->addWidget(MakeStatusPane("lblHints"), 1);
  QPushButton* btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print this screen", "Print this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help on this page");
  QPushButton* btnFAQ =
      MakeToolButton(this, "btnFAQ", "F A &Q", "Ctrl-F1 -- A list of frequently asked questions");
  btnOK = MakeToolButton(this, "btnOK", "Done", "ESC -- Save the bracket sets and return");
  bar->addWidget(btnPrintScreen);
  bar->addWidget(btnHelp);
  bar->addWidget(btnFAQ);
  bar->addWidget(btnOK);
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Bracket Setup"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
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
  const auto go = [this](QWidget* page) {
    return [this, page] { pcBracket->setCurrentWidget(page); };
  };
  connect(btnNext1, &QPushButton::clicked, this, go(pnlBasic));
  connect(btnBack2, &QPushButton::clicked, this, go(pnlBracketDef));
  connect(imgPreview, &QPushButton::clicked, this, go(pnlBracketDef));
  connect(btnNext2, &QPushButton::clicked, this, go(TabFinance));
  connect(btnBack3, &QPushButton::clicked, this, go(pnlBasic));
  connect(btnSave, &QPushButton::clicked, this, [this] { SaveFavourite(); });
  connect(btnPrev, &QPushButton::clicked, this, [this] {
    firstType_ = std::max(0, firstType_ - 3);
    ShowFavourites();
  });
  connect(btnNext, &QPushButton::clicked, this, [this] {
    if (firstType_ + 3 <= static_cast<int>(types_.Items.size()) - 1) firstType_ += 3;
    ShowFavourites();
  });
  connect(cmFinance, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { ChoosePayoutMethod(i); });
  connect(btnSavePayout, &QPushButton::clicked, this, [this] { SavePayoutMethod(); });
  connect(btnDeleteSetup, &QPushButton::clicked, this, [this] { DeletePayoutMethod(); });
  const auto restrict = [this](QCheckBox* box, QComboBox* list, auto field) {
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
      if (filling_) return;
      if (!on)
        Def().Set(field, std::uint8_t{0});
      else if (Def().Get(field) == 0)
        Def().Set(field, std::uint8_t{1});
      FillRestrictions();
    });
    connect(list, QOverload<int>::of(&QComboBox::activated), this, [this, field](int i) {
      if (filling_ || i < 0) return;
      Def().Set(field, static_cast<std::uint8_t>(i));
      FillRestrictions();
    });
  };
  restrict(ckSex, cmSex, def_::SexOnly);
  restrict(ckDivision, cmDivision, def_::DivisionOnly);
  connect(cmSingleTeam, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    if (filling_ || i < 0) return;
    Def().Set(def_::EntryKind, static_cast<std::uint8_t>(i));
    PaintRow(set_);
  });

  LoadBracketTypes(types_, [] {});
  LoadPayoutTemplates(methods_, [] {});

  Brackets().Block.Header.Set(bracket_header::SetsInUse,
                              static_cast<std::uint8_t>(BracketSetCount));
  for (int s = 1; s <= BracketSetCount; ++s) PaintRow(s);
  FitSetListWidth();
  grdBrackets->setFixedHeight(grdBrackets->horizontalHeader()->sizeHint().height() +
                              BracketSetCount * rowHeight + 2 * grdBrackets->frameWidth());
  ShowSet(1);
  ShowFavourites();
  ApplyHints(this);
}

void TfrmBracSetup::FitSetListWidth() {
  QHeaderView* headings = grdBrackets->horizontalHeader();
  headings->resizeSections(QHeaderView::ResizeToContents);
  // Room for a title of its full length in average letters.
  int width = grdBrackets->fontMetrics().averageCharWidth() * static_cast<int>(def_::Title.cap);
  for (int c = 0; c < grdBrackets->columnCount(); ++c)
    if (c != kTitleColumn) width += headings->sectionSize(c);
  width += 2 * grdBrackets->frameWidth() + grdBrackets->verticalScrollBar()->sizeHint().width();
  grdBrackets->setMinimumWidth(width);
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
  cmSingleTeam->setCurrentIndex(std::min<int>(d.Get(def_::EntryKind), 2));
  filling_ = false;
  FillRestrictions();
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

  tBracketObject type;
  CaptureBracketType(d, type);
  imBracCustom->setPixmap(ShapePicture(type, imBracCustom->size(), games, d.Get(def_::StartGame)));
  imgPreview->setIcon(
      QIcon(ShapePicture(type, imgPreview->iconSize(), games, d.Get(def_::StartGame))));
}

void TfrmBracSetup::FillRestrictions() {
  const bool was = filling_;
  filling_ = true;
  const TBracketDef& d = Def();
  const int sex = std::min<int>(d.Get(def_::SexOnly), 4);
  const int division = std::min<int>(d.Get(def_::DivisionOnly), 16);
  ckSex->setChecked(sex != 0);
  cmSex->setCurrentIndex(sex);
  cmSex->setVisible(sex != 0);
  ckDivision->setChecked(division != 0);
  cmDivision->setCurrentIndex(division);
  cmDivision->setVisible(division != 0);
  filling_ = was;
}

void TfrmBracSetup::ShowFavourites() {
  const int count = static_cast<int>(types_.Items.size());
  for (int k = 0; k < 3; ++k) {
    const int at = firstType_ + k;
    const bool used = at < count;
    imBrac[k]->setEnabled(used);
    lblDesc[k]->setEnabled(used);
    if (!used) {
      imBrac[k]->setIcon(QIcon());
      lblDesc[k]->setText("");
      continue;
    }
    const tBracketObject& type = types_.Items[static_cast<std::size_t>(at)];
    TBracketDef shown;
    ResetBracketDefinition(shown, 0);
    ApplyBracketType(type, shown);
    tBracketObject drawn;
    CaptureBracketType(shown, drawn);
    imBrac[k]->setIcon(QIcon(ShapePicture(drawn, imBrac[k]->iconSize(), shown.Get(def_::Games),
                                          shown.Get(def_::StartGame))));
    lblDesc[k]->setText(ToQString(type.Get(bracket_type::Description)));
  }
  lblPage->setText(ToQString(FavouritePageText(firstType_, count)));
  EnableButton(btnPrev, firstType_ - 3 >= 0);
  EnableButton(btnNext, firstType_ + 3 <= count - 1);
}

void TfrmBracSetup::ApplyFavourite(int slot) {
  const auto at = static_cast<std::size_t>(firstType_ + slot);
  if (at >= types_.Items.size()) return;
  ApplyBracketType(types_.Items[at], Def());
  ShowSet(set_);
  ClipPlacesPaid(Def());
  PaintRow(set_);
}

bool TfrmBracSetup::AskDescription(const char* title, const std::string& prompt,
                                   std::string& text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(this, title, ToQString(prompt), QLineEdit::Normal,
                                               ToQString(text), &ok);
  if (!ok) return false;
  text = FromQString(answer);
  return true;
}

void TfrmBracSetup::RenameFavourite(int slot) {
  const auto at = static_cast<std::size_t>(firstType_ + slot);
  if (at >= types_.Items.size()) return;
  tBracketObject& type = types_.Items[at];
  std::string text = type.Get(bracket_type::Description);
  if (!AskDescription("Bracket Description", "Enter a description for this bracket type:", text))
    return;
  SetTypeDescription(type, text);
  SaveBracketTypes(types_);
  ShowFavourites();
}

void TfrmBracSetup::SaveFavourite() {
  tBracketObject captured;
  CaptureBracketType(Def(), captured);
  for (const tBracketObject& t : types_.Items)
    if (SameBracketType(t, captured)) {
      ShowInfo("The bracket definition \"" + t.Get(bracket_type::Description) +
               "\" is already saved with these settings.");
      return;
    }
  std::string text;
  if (!AskDescription("Bracket Description", "Enter a description for this bracket type:", text))
    return;
  SetTypeDescription(captured, text);
  types_.Items.push_back(captured);
  SaveBracketTypes(types_);
  ShowInfo("Bracket Definition Saved");
  ShowFavourites();
}

void TfrmBracSetup::FillPayoutMethods() {
  const TPayoutMethodChoices choices = PayoutMethodChoices(Def(), methods_.Items);
  shownMethods_ = choices.Methods;
  const bool was = filling_;
  filling_ = true;
  cmFinance->clear();
  for (const std::string& item : choices.Items) cmFinance->addItem(ToQString(item));
  cmFinance->setCurrentIndex(choices.Selected);
  filling_ = was;
}

void TfrmBracSetup::ChoosePayoutMethod(int item) {
  if (filling_ || item < 1 || item > static_cast<int>(shownMethods_.size())) return;
  const tPayoutSaveObject& m = methods_.Items[shownMethods_[static_cast<std::size_t>(item - 1)]];
  const int answer = ShowDialog(
      "Are you sure you want to replace your current financial setup with the standard payout "
      "structure labelled \r\"" +
          m.Get(payout_method::Description) + "\"?",
      kKindQuestion, kBtnYes | kBtnNo);
  if (answer == kResultYes) {
    ApplyPayoutTemplate(m, Def());
    PaintRow(set_);
  }
  RefreshFinance();
}

void TfrmBracSetup::SavePayoutMethod() {
  tPayoutSaveObject captured;
  CapturePayoutTemplate(Def(), captured);
  const std::int32_t size = Def().Get(def_::FieldSize[0]);
  for (const tPayoutSaveObject& m : methods_.Items)
    if (m.Get(payout_method::BracketSize) == size && SamePayoutSettings(m, captured)) {
      ShowInfo("The Payout Structure labelled \"" + m.Get(payout_method::Description) +
               "\" is already defined with these settings");
      return;
    }
  std::string text = DefaultPayoutDescription(Def());
  if (!AskDescription(
          "Payout Description",
          "Enter a description for this " + std::to_string(size) + " person payout structure:",
          text))
    return;
  captured.Set(payout_method::Description, text);
  captured.Set(payout_method::BracketSize, size);
  methods_.Items.push_back(captured);
  SavePayoutTemplates(methods_);
  FillPayoutMethods();
}

void TfrmBracSetup::DeletePayoutMethod() {
  const int item = cmFinance->currentIndex();
  if (item < 1 || item > static_cast<int>(shownMethods_.size())) return;
  const std::size_t at = shownMethods_[static_cast<std::size_t>(item - 1)];
  if (ShowDialog(
          "Delete \"" + methods_.Items[at].Get(payout_method::Description) + "\" payout structure?",
          kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  methods_.Items.erase(methods_.Items.begin() + static_cast<std::ptrdiff_t>(at));
  FillPayoutMethods();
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
  FillPayoutMethods();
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
      Program().BracketHelpFile);
}

void TfrmBracSetup::EnterPayoutTable(QPoint at) {
  TableImage->hide();
  tblBrackets->setEnabled(true);
  tblBrackets->setFocus(Qt::MouseFocusReason);
  const QModelIndex under = tblBrackets->indexAt(tblBrackets->viewport()->mapFrom(tblBrackets, at));
  int row = under.isValid() ? under.row() + 1 : 1;
  int column = under.isValid() ? under.column() + 1 : 1;
  if (!payouts_->CanEdit(row, column)) {
    // The nearest cell of the row that takes a value: to the right first, then the left.
    int found = 0;
    for (int c = column + 1; c <= payouts_->Columns() && found == 0; ++c)
      if (payouts_->CanEdit(row, c)) found = c;
    for (int c = column - 1; c >= 1 && found == 0; --c)
      if (payouts_->CanEdit(row, c)) found = c;
    if (found == 0) row = 1;
    column = found == 0 ? 1 : found;
  }
  tblBrackets->setCurrentIndex(payouts_->index(row - 1, column - 1));
}

void TfrmBracSetup::LeavePayoutTable() {
  tblBrackets->CommitPending();
  tblBrackets->setEnabled(false);
  TableImage->show();
  TableImage->raise();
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
  SavePayoutTemplatesAtClose(methods_);
  SetPlacesPaidByByes(Brackets().Block);
  SaveBracketsAtClose();
  // Registration and the sheets follow the sets enabled here, at once.
  UpdateBracketsDefinedFlag();
  ClearPayoutList();
  TScreenForm::done(result);
}

void ShowBracketSetup() {
  TfrmBracSetup form;
  form.exec();
}

}  // namespace nrx
