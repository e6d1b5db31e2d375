#include "treasury/ui/prize_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "foundation/ui/qt_text.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "screens/ui/cell_table.h"
#include "treasury/fee_report.h"
#include "treasury/prize_fund.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

// Columns of the prize grid.
enum : int { kPrize = 1, kPlace, kI, kS, kT, kB, kTrophies, kBudget, kAmount, kFirstDenomination };
constexpr int kPrizeColumns = kFirstDenomination + kDenominations - 1;
constexpr const char* kDivideUnits[] = {" Cents",   " Nickels", " Quarters", " Halves",
                                        " Dollars", " $5",      " $10",      " $20"};
const QColor kTeal{0, 128, 128};

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
TPrizeFundRec& F() {
  return PrizeFund();
}
int Bowlers() {
  return Rules().Get(rules::BowlersPerTeam);
}
int DivideAt() {
  return Rules().Get(rules::PrizeSmallestDenomination);
}
bool Used(int row) {
  return F().Get(prize_row::Place(row)) != 0;
}

std::string MoneyOrBlank(std::int32_t cents) {
  return cents > 0 ? CentsToMoney(cents) : "";
}

void Totals() {
  const TMoneySummaryRec& zero = TreasuryFiles().Summary[0];
  ComputePrizeTotals(F(), zero.Get(summary::Budget[3]), zero.Get(summary::Budget[4]));
}

bool PrizeCellEditable(int row, int column) {
  return Used(row) && ((column >= kI && column <= kB) || column == kBudget || column == kAmount);
}

std::string PrizeCellText(int row, int column) {
  const TPrizeFundRec& f = F();
  switch (column) {
    case kPrize:
      return f.Get(prize_row::Description(row));
    case kPlace:
      return IntToStrBlankZero(f.Get(prize_row::Place(row)));
    case kI:
      return f.Get(prize_row::Individual(row)) ? "Y" : "";
    case kS:
      return f.Get(prize_row::Sponsor(row)) ? "Y" : "";
    case kT:
      return f.Get(prize_row::Team(row)) ? "Y" : "";
    case kB:
      return f.Get(prize_row::EachBowler(row)) ? "Y" : "";
    case kTrophies:
      return IntToStrBlankZero(f.Get(prize_row::Trophies(row)));
    case kBudget:
      return MoneyOrBlank(f.Get(prize_row::TrophyBudget(row)));
    case kAmount:
      return MoneyOrBlank(f.Get(prize_row::Cash(row)));
    default:
      return IntToStrBlankZero(f.Get(prize_row::Counts(row)[U(column - kFirstDenomination)]));
  }
}

std::string TotalCellText(int column) {
  const TPrizeFundRec& f = F();
  if (column == kPrize) return "TOTALS:";
  if (column == kTrophies) return IntToStrBlankZero(f.Get(prize_fund::TotalTrophies));
  if (column == kBudget) return CentsToMoney(f.Get(prize_fund::TotalTrophyBudget));
  if (column == kAmount) return CentsToMoney(f.Get(prize_fund::TotalCash));
  if (column >= kFirstDenomination)
    return IntToStrBlankZero(f.Get(prize_fund::CountTotals[U(column - kFirstDenomination)]));
  return "";
}

std::vector<std::string> PrizeHeadings() {
  std::vector<std::string> h = {"Prize", "Place",   "I",      "S",     "T",
                                "B",     "Trophy#", "Budget", "Amount"};
  for (int j = 0; j < kDenominations; ++j) h.push_back(DenominationHeading(j));
  return h;
}

// "Earned: " and "Unearned: " with the points so far; the labels are named after the panel.
QGroupBox* PointsPanel(QWidget* parent, const char* title, const char* name, TPointsToDate sum) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  const struct {
    const char* caption;
    std::int64_t points;
  } lines[] = {{"Earned: %1", sum.Earned}, {"Unearned: %1", sum.Unearned}};
  for (const auto& l : lines) layout->addWidget(new QLabel(QString(l.caption).arg(l.points), box));
  return box;
}

// The row numbers, "Prize" and "Place" stay in place while the grid scrolls sideways: a
// view of those columns alone lies over the grid's left edge and scrolls up and down
// with it.
constexpr int kFixedColumns = kPlace;
constexpr int kRowHeadingWidth = 36;

QTableView* FixColumns(QTableView* view) {
  auto* fixed = new QTableView(view);
  fixed->setObjectName(view->objectName() + "Fixed");
  fixed->setModel(view->model());
  fixed->setFocusPolicy(Qt::NoFocus);
  fixed->setSelectionMode(QAbstractItemView::NoSelection);
  fixed->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed->setFrameShape(QFrame::NoFrame);
  fixed->horizontalHeader()->setVisible(!view->horizontalHeader()->isHidden());
  fixed->verticalHeader()->setFixedWidth(kRowHeadingWidth);
  view->verticalHeader()->setFixedWidth(kRowHeadingWidth);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  for (int c = kFixedColumns; c < view->model()->columnCount(); ++c)
    fixed->setColumnHidden(c, true);
  QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, fixed->verticalScrollBar(),
                   &QScrollBar::setValue);
  return fixed;
}

void PlaceFixedColumns(QTableView* view, QTableView* fixed) {
  // The row headings' own width may not be laid out yet: they have a fixed one.
  int width = kRowHeadingWidth;
  for (int c = 0; c < kFixedColumns; ++c) {
    fixed->setColumnWidth(c, view->columnWidth(c));
    width += view->columnWidth(c);
  }
  for (int r = 0; r < view->model()->rowCount(); ++r) fixed->setRowHeight(r, view->rowHeight(r));
  fixed->horizontalHeader()->setFixedHeight(view->horizontalHeader()->height());
  const int top = view->frameWidth();
  fixed->setGeometry(view->frameWidth(), top, width,
                     view->viewport()->height() + view->horizontalHeader()->height());
  fixed->verticalScrollBar()->setValue(view->verticalScrollBar()->value());
  fixed->raise();
}

void SetColour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

}  // namespace

TfrmPrizes::TfrmPrizes(QWidget* parent)
    : TScreenForm(parent, "Financial_Setup_Prize_Fund_Breakdown1") {
  setObjectName("frmPrizes");
  LoadPrizeFund();
  if (DivideAt() > 8) Rules().Set(rules::PrizeSmallestDenomination, std::uint8_t{0});
  Totals();
  const TLeagueRules& r = Rules();
  setWindowTitle(ToQString("Week " + std::to_string(r.Get(rules::CurrentWeek)) + " of " +
                           std::to_string(r.Get(rules::NumWeeks)) + "   " +
                           r.Get(rules::LeagueName) + "   ---   League Fees Setup"));

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("pgPrizes");
  auto* prizes = new QWidget(tabs_);
  prizes->setObjectName("tsNewPrizes");
  auto* points = new QWidget(tabs_);
  points->setObjectName("tsPointMoney");
  tabs_->addTab(prizes, "New Prizes");
  tabs_->addTab(points, "Point Money Calculator");
  layout->addWidget(tabs_);
  BuildPrizesTab(prizes);
  BuildPointMoneyTab(points);

  auto* bar = new QHBoxLayout;
  auto* help = MakeToolButton(this, "btnHelp", "Help", "Help");
  auto* print = MakeToolButton(this, "btnPrint", "Print Prizes Report ", "Print Prizes Report ");
  auto* close = MakeToolButton(this, "btnClose", "Close", "Return to previous screen");
  bar->addWidget(help);
  bar->addWidget(print);
  bar->addStretch();
  bar->addWidget(close);
  layout->addLayout(bar);
  layout->addWidget(MakeStatusPane("lblHints"));
  connect(help, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(print, &QPushButton::clicked, this, [this] { PrintPrizes(); });
  connect(close, &QPushButton::clicked, this, [this] { reject(); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
    if (pnlPointMoney_) pnlPointMoney_->hide();
    if (page == 0) {
      tbPrizeFund_->horizontalScrollBar()->setValue(0);  // "I" first after the fixed columns
      Totals();
      totalCells_->Refresh();
      ShowFundFigures();
    }
  });
  LayOutDenominations();
  ShowFundFigures();
  // The prize file is saved whenever the focus leaves the grid (its editors are inside it).
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const auto inGrid = [this](QWidget* w) {
      return w && (w == tbPrizeFund_ || tbPrizeFund_->isAncestorOf(w));
    };
    if (inGrid(old) && !inGrid(now)) SavePrizeFund();
  });
}

void TfrmPrizes::BuildPrizesTab(QWidget* page) {
  auto* grid = new QGridLayout(page);
  prizeCells_ = new TCellModel(kPrizeRows, kPrizeColumns, this);
  prizeCells_->Headings = PrizeHeadings();
  prizeCells_->Text = PrizeCellText;
  prizeCells_->Editable = PrizeCellEditable;
  prizeCells_->Commit = [this](int row, int column, const std::string& text) {
    return CommitPrizeCell(row, column, text);
  };
  prizeCells_->Background = [this](int row, int column) {
    if (F().Get(prize_row::Description(row)).empty()) return kReadOnlyCell;
    if (column == kPrize && row == cursor_) return QColor(0x42, 0x76, 0xFF);
    return PrizeCellEditable(row, column) ? kEditableCell : QColor(0xF5, 0xFF, 0xF5);
  };
  tbPrizeFund_ = new TCellView(prizeCells_, "tbPrizeFund", page);
  tbPrizeFund_->viewport()->installEventFilter(this);
  tbPrizeFund_->Hints.assign(U(kPrizeColumns), "");
  for (int c = kI; c <= kB; ++c)
    tbPrizeFund_->Hints[U(c - 1)] =
        "(I)ndividual Trophy -- Trophy for (S)ponsor -- (T)eam -- Each (B)owler";
  connect(tbPrizeFund_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now) {
            if (!now.isValid()) return;
            cursor_ = now.row() + 1;
            ShowFundFigures();
            if (StatusPane())
              StatusPane()->setText(ToQString(tbPrizeFund_->Hints[U(now.column())]));
          });
  // "Trophies" over the trophy columns and "Cash Prizes" over the cash, following the
  // columns as they scroll and as denominations come and go.
  pnlBand_ = new QWidget(page);
  pnlBand_->setObjectName("pnlBand");
  pnlBand_->setFixedHeight(20);
  lblTrophies_ = new QLabel("Trophies", pnlBand_);
  lblTrophies_->setObjectName("lblTrophies");
  lblCashPrizes_ = new QLabel("Cash Prizes", pnlBand_);
  lblCashPrizes_->setObjectName("lblCashPrizes");
  for (QLabel* l : {lblTrophies_, lblCashPrizes_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
  }
  auto* banded = new QVBoxLayout;
  banded->setSpacing(0);
  banded->addWidget(pnlBand_);
  banded->addWidget(tbPrizeFund_);
  grid->addLayout(banded, 0, 0, 1, 4);
  tbPrizeFund_->installEventFilter(this);

  totalCells_ = new TCellModel(1, kPrizeColumns, this);
  totalCells_->Text = [](int, int column) { return TotalCellText(column); };
  totalCells_->Background = [](int, int) { return QColor(0xBE, 0xE6, 0xBE); };
  tbPrizeTotals_ = new TCellView(totalCells_, "tbPrizeTotals", page);
  tbPrizeTotals_->setMaximumHeight(60);
  totalCells_->RowHeadings = {""};
  tbPrizeTotals_->horizontalHeader()->hide();
  // As wide a view as the grid's beside its scroll bar, so that the columns line up.
  tbPrizeTotals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tbPrizeTotals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->addWidget(tbPrizeTotals_, 1, 0, 1, 4);
  fixedPrizes_ = FixColumns(tbPrizeFund_);
  fixedPrizes_->viewport()->installEventFilter(this);
  fixedTotals_ = FixColumns(tbPrizeTotals_);
  // Either grid scrolled sideways scrolls the other.
  QScrollBar* prizeBar = tbPrizeFund_->horizontalScrollBar();
  QScrollBar* totalBar = tbPrizeTotals_->horizontalScrollBar();
  connect(prizeBar, &QScrollBar::valueChanged, totalBar, &QScrollBar::setValue);
  connect(totalBar, &QScrollBar::valueChanged, prizeBar, &QScrollBar::setValue);
  connect(totalBar, &QScrollBar::rangeChanged, this,
          [totalBar, prizeBar] { totalBar->setValue(prizeBar->value()); });
  connect(prizeBar, &QScrollBar::valueChanged, this, [this] { LayOutBand(); });
  connect(tbPrizeFund_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this] { LayOutBand(); });

  const char* names[] = {"lblEstPrize",  "lblBudPrize",  "lblDifPrize",
                         "lblEstTrophy", "lblBudTrophy", "lblDifTrophy"};
  const char* labels[] = {"Estimated Fund:", "Budgeted Fund:", "Difference:"};
  for (int fund = 0; fund < 2; ++fund) {
    auto* box = new QGroupBox(fund == 0 ? "PRIZE FUND" : "TROPHY FUND", page);
    auto* g = new QGridLayout(box);
    for (int k = 0; k < 3; ++k) {
      g->addWidget(new QLabel(labels[k], box), k, 0);
      QLabel* figure = new QLabel(box);
      figure->setObjectName(names[fund * 3 + k]);
      figure->setAlignment(Qt::AlignRight);
      figures_[fund * 3 + k] = figure;
      g->addWidget(figure, k, 1);
    }
    grid->addWidget(box, 2, fund);
  }

  auto* edit = new QGroupBox(" Edit Prizes ", page);
  auto* e = new QGridLayout(edit);
  e->addWidget(new QLabel("Prize Description:", edit), 0, 0);
  edtDescription_ = new QLineEdit(edit);
  edtDescription_->setObjectName("edtDescription");
  edtDescription_->setMaxLength(20);
  e->addWidget(edtDescription_, 0, 1);
  e->addWidget(new QLabel("Number of Places:", edit), 1, 0);
  edtPlaces_ = new QLineEdit(edit);
  edtPlaces_->setObjectName("edtPlaces");
  edtPlaces_->setMaxLength(3);
  edtPlaces_->setValidator(nullptr);
  e->addWidget(edtPlaces_, 1, 1);
  auto* add = MakeToolButton(edit, "btnNewPrize", "&New Prize", "");
  auto* change = MakeToolButton(edit, "btnChangePrize", "&Change Prize", "");
  auto* remove = MakeToolButton(edit, "btnDeletePrize", "&Delete Prize", "");
  e->addWidget(add, 2, 0);
  e->addWidget(change, 2, 1);
  e->addWidget(remove, 2, 2);
  connect(add, &QPushButton::clicked, this, [this] { NewPrize(); });
  connect(change, &QPushButton::clicked, this, [this] { ChangePrize(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeletePrize(); });
  grid->addWidget(edit, 2, 2);

  auto* select = MakeToolButton(page, "btnDenominations", "Select Cash Denominations", "");
  grid->addWidget(select, 2, 3);

  pnlDenominations_ = new QGroupBox(page);
  pnlDenominations_->setObjectName("pnlDenominations");
  auto* d = new QGridLayout(pnlDenominations_);
  for (int j = 0; j <= 10; ++j) {
    auto* box = new QCheckBox(ToQString(DenominationHeading(j)), pnlDenominations_);
    box->setObjectName(QString("ckDenomination%1").arg(j));
    box->setChecked(DenominationEnabled(F(), j));
    if (j == 0 || j == 5) {
      box->setEnabled(false);
      box->setStatusTip("Always showing");
    }
    denominations_.push_back(box);
    d->addWidget(box, 0, j);
  }
  d->addWidget(new QLabel("The smallest cash denomination to divide between team members for team "
                          "cash prizes is",
                          pnlDenominations_),
               1, 0, 1, 8);
  cbDivide_ = new QComboBox(pnlDenominations_);
  cbDivide_->setObjectName("cbDivide");
  for (const char* unit : kDivideUnits) cbDivide_->addItem(unit);
  cbDivide_->setCurrentIndex(DivideAt() <= 1 ? DivideAt() : DivideAt() - 1);
  connect(cbDivide_, &QComboBox::activated, this, [](int p) {
    Rules().Set(rules::PrizeSmallestDenomination, static_cast<std::uint8_t>(p < 2 ? p : p + 1));
  });
  d->addWidget(cbDivide_, 1, 8, 1, 3);
  d->addWidget(new QLabel("Any smaller denominations will only be used to make up the total "
                          "amount, It will not be divided and it is up to the team members to "
                          "\"fight it out\" over the odd amount and, if they want to, make change.",
                          pnlDenominations_),
               2, 0, 1, 11);
  auto* done = MakeToolButton(pnlDenominations_, "btnDenominationsDone", "OK", "");
  d->addWidget(done, 3, 10);
  connect(done, &QPushButton::clicked, this, [this] { CloseDenominations(); });
  connect(select, &QPushButton::clicked, this, [this] {
    tbPrizeFund_->setEnabled(false);
    tbPrizeTotals_->setEnabled(false);
    pnlDenominations_->show();
  });
  pnlDenominations_->hide();
  grid->addWidget(pnlDenominations_, 3, 0, 1, 4);
}

void TfrmPrizes::BuildPointMoneyTab(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  auto* intro = new QLabel(
      "Before Using the Point Money Calculator you should have all of your prizes set up on the "
      "other tab.",
      page);
  QFont bold = intro->font();
  bold.setBold(true);
  intro->setFont(bold);
  intro->setWordWrap(true);
  v->addWidget(intro);
  lblMoneyPerPoint_ = new QLabel(page);
  lblMoneyPerPoint_->setObjectName("lblMoneyPerPoint");
  lblMoneyPerPoint_->setWordWrap(true);
  v->addWidget(lblMoneyPerPoint_);

  // The points won so far.
  auto* panels = new QHBoxLayout;
  panels->addWidget(PointsPanel(page, "Team Pts YTD", "pnlTeamYtd", TeamPointsToDate()));
  QGroupBox* matchYtd = PointsPanel(page, "Match Pts YTD", "pnlMatchYtd", MatchPointsToDate());
  panels->addWidget(matchYtd);
  v->addLayout(panels);

  auto* kinds = new QHBoxLayout;
  btnTeamPoints_ = MakeToolButton(page, "btnTeamPoints", "Team Point $", "");
  auto* match = MakeToolButton(page, "btnMatchPoints", "Match Point $", "");
  btnTeamPoints_->setCheckable(true);
  match->setCheckable(true);
  btnTeamPoints_->setChecked(true);
  btnTeamPoints_->setAutoExclusive(true);
  match->setAutoExclusive(true);
  kinds->addWidget(btnTeamPoints_);
  kinds->addWidget(match);
  v->addLayout(kinds);
  if ((Rules().Get(rules::MatchPointsApart) & 0x02) == 0) {
    btnTeamPoints_->hide();
    match->hide();
    matchYtd->hide();
  }
  connect(btnTeamPoints_, &QPushButton::toggled, this, [this] { RefreshMoneyLabel(); });

  pointCells_ = new TCellModel(8, 4, this);
  pointCells_->Headings = {"Calculated Numbers", "Numbers You Will Use", "Calculated Numbers",
                           "Number You Will Use"};
  pointCells_->RowHeadings = {"Total Point Money",
                              "Number of Bowlers per Team",
                              "Number of Teams",
                              "Number of Weeks in League",
                              "Points Awarded per Series",
                              "Total Possible Points",
                              "",
                              "Money for each point"};
  pointCells_->Text = PointMoneyCellText;
  pointCells_->Editable = PointMoneyCellEditable;
  pointCells_->Commit = [this](int row, int column, const std::string& text) {
    const bool ok = CommitPointMoneyCell(row, column, text) == 0;
    // A refused number: the editor opens on the cell again once the old one has closed.
    if (!ok)
      QTimer::singleShot(0, tblPointMoneyCalc_,
                         [this, row, column] { tblPointMoneyCalc_->EditCell(row, column); });
    RefreshMoneyLabel();
    return ok;
  };
  pointCells_->Background = [](int row, int column) {
    if (row == 7) return QColor(0x18, 0x96, 0x12);
    return PointMoneyCellEditable(row, column) ? kEditableCell : kReadOnlyCell;
  };
  tblPointMoneyCalc_ = new TCellView(pointCells_, "tblPointMoneyCalc", page);
  if ((Rules().Get(rules::MatchPointsApart) & 0x02) == 0) {
    tblPointMoneyCalc_->hideColumn(2);
    tblPointMoneyCalc_->hideColumn(3);
    tblPointMoneyCalc_->hideRow(1);
  }
  v->addWidget(tblPointMoneyCalc_);

  auto* calc = MakeToolButton(page, "btnCalculate", " Calculate Team Money", "");
  auto* print = MakeToolButton(page, "btnPrintWinnings", "Print Winnings", "");
  auto* row = new QHBoxLayout;
  row->addWidget(calc);
  row->addWidget(print);
  v->addLayout(row);
  auto* panel = new QGroupBox("Team Point Money", page);
  panel->setObjectName("pnlPointMoney");
  pnlPointMoney_ = panel;
  auto* pv = new QVBoxLayout(panel);
  lstPointMoney_ = new QTableWidget(0, 4, panel);
  lstPointMoney_->setObjectName("lstPointMoney");
  lstPointMoney_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstPointMoney_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstPointMoney_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPointMoney_->verticalHeader()->hide();
  lstPointMoney_->setShowGrid(false);
  lstPointMoney_->setFont(QFont("MS Sans Serif", 8));
  // The chosen line yellow on green, the others navy on white.
  QPalette colours = lstPointMoney_->palette();
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(g, QPalette::Highlight, QColor(0, 128, 0));
    colours.setColor(g, QPalette::HighlightedText, QColor(255, 255, 0));
    colours.setColor(g, QPalette::Text, QColor(0, 0, 128));
    colours.setColor(g, QPalette::Base, Qt::white);
  }
  lstPointMoney_->setPalette(colours);
  lstPointMoney_->installEventFilter(this);
  pv->addWidget(lstPointMoney_);
  auto* ok = MakeToolButton(panel, "btnPointMoneyOk", "OK", "");
  pv->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, panel, &QWidget::hide);
  panel->hide();
  v->addWidget(panel);
  connect(calc, &QPushButton::clicked, this, [this] { CalculateMoney(); });
  connect(print, &QPushButton::clicked, this, [this] {
    CalculateMoney();
    PrintPointMoneyWinners(moneyLines_, btnTeamPoints_->isChecked(), true);
  });
  RefreshMoneyLabel();
}

bool TfrmPrizes::CommitPrizeCell(int row, int column, const std::string& typed) {
  TPrizeFundRec& f = F();
  const std::string text = TrimText(typed);
  if (column >= kI && column <= kB) {
    const char c = text.empty() ? ' ' : text[0];
    const bool on = c == 'T' || c == 'Y' || c == 't' || c == 'y';
    SetTrophyFlag(f, row, static_cast<TTrophy>(column - kI), on, Bowlers());
  } else if (column == kBudget) {
    const std::optional<std::int32_t> budget = TypedAmount(text, "trophy budget");
    if (!budget) return false;
    f.Set(prize_row::TrophyBudget(row), *budget);
    CountTrophies(f, row, Bowlers());
  } else if (column == kAmount) {
    const std::optional<std::int32_t> cash = TypedAmount(text, "prize amount");
    if (!cash) return false;
    const std::int32_t before = f.Get(prize_row::Cash(row));
    f.Set(prize_row::Cash(row), *cash);
    // Counts of bills and coins are 16-bit: an amount they cannot make up is refused.
    if (!SplitPrizeCash(f, row, Bowlers(), DivideAt())) {
      f.Set(prize_row::Cash(row), before);
      SplitPrizeCash(f, row, Bowlers(), DivideAt());
      ShowDialog(
          "This amount needs more bills and coins than a prize can count. Choose larger "
          "cash denominations or a smaller amount.",
          kKindInformation, kBtnOk);
      return false;
    }
  }
  SplitPrizeCash(f, row, Bowlers(), DivideAt());
  Totals();
  totalCells_->Refresh();
  ShowFundFigures();
  return true;
}

bool TfrmPrizes::eventFilter(QObject* watched, QEvent* event) {
  // The grid sizes its columns to their texts as it paints: the band and the fixed
  // columns follow whenever that changed something.
  if (fixedTotals_ && watched == tbPrizeFund_->viewport() && event->type() == QEvent::Paint) {
    std::vector<int> now = {tbPrizeFund_->horizontalScrollBar()->value(),
                            tbPrizeFund_->viewport()->width(), tbPrizeFund_->viewport()->height()};
    for (int c = 0; c < kPrizeColumns; ++c) now.push_back(tbPrizeFund_->columnWidth(c));
    if (now != laidOut_) {
      laidOut_ = std::move(now);
      QTimer::singleShot(0, this, [this] { LayOutBand(); });
    }
    return false;
  }
  if (watched == tbPrizeFund_->viewport() && event->type() == QEvent::MouseButtonPress) {
    ClickPrizeGrid(static_cast<QMouseEvent*>(event)->position().toPoint());
    return true;
  }
  if (fixedPrizes_ && watched == fixedPrizes_->viewport() &&
      event->type() == QEvent::MouseButtonPress) {
    const QModelIndex i =
        fixedPrizes_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    ClickPrizeCell(i.isValid() ? i.row() + 1 : 1, i.isValid() ? i.column() + 1 : 1);
    return true;
  }
  if (lstPointMoney_ && watched == lstPointMoney_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    pnlPointMoney_->hide();  // Esc on the list closes the list, not the screen
    return true;
  }
  if (fixedTotals_ && watched == tbPrizeFund_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    QTimer::singleShot(0, this, [this] { LayOutBand(); });
  return TScreenForm::eventFilter(watched, event);
}

void TfrmPrizes::LayOutBand() {
  QTableView* views[] = {tbPrizeFund_, tbPrizeTotals_};
  for (int c = 0; c < kPrizeColumns; ++c)
    tbPrizeTotals_->setColumnWidth(c, tbPrizeFund_->columnWidth(c));
  PlaceFixedColumns(tbPrizeFund_, fixedPrizes_);
  PlaceFixedColumns(tbPrizeTotals_, fixedTotals_);
  for (QTableView* v : views) v->viewport()->update();
  const int origin = tbPrizeFund_->frameWidth() + kRowHeadingWidth;
  const int left = fixedPrizes_->geometry().right() + 1;
  const int right = origin + tbPrizeFund_->viewport()->width();
  // From the left edge of the first column to the right edge of the last one shown.
  const auto span = [&](int first, int last, QLabel* label) {
    int from = -1, to = -1;
    for (int c = first; c <= last; ++c) {
      if (tbPrizeFund_->isColumnHidden(c - 1)) continue;
      const int x = origin + tbPrizeFund_->columnViewportPosition(c - 1);
      if (from < 0) from = x;
      to = x + tbPrizeFund_->columnWidth(c - 1);
    }
    from = std::max(from, left);
    to = std::min(to, right);
    label->setVisible(to > from);
    if (to > from) label->setGeometry(from, 0, to - from, pnlBand_->height());
  };
  span(kI, kBudget, lblTrophies_);
  span(kAmount, kPrizeColumns, lblCashPrizes_);
}

void TfrmPrizes::ClickPrizeGrid(const QPoint& at) {
  const QModelIndex i = tbPrizeFund_->indexAt(at);
  ClickPrizeCell(i.isValid() ? i.row() + 1 : 1, i.isValid() ? i.column() + 1 : 1);
}

void TfrmPrizes::ClickPrizeCell(int row, int clicked) {
  // The last editable cell at or after the clicked column, else the first one before it.
  int target = 0;
  for (int c = clicked; c <= kPrizeColumns; ++c)
    if (PrizeCellEditable(row, c)) target = c;
  for (int c = 1; c < clicked && target == 0; ++c)
    if (PrizeCellEditable(row, c)) target = c;
  if (target == 0) return;  // a row without editable cells leaves the cursor where it was
  tbPrizeFund_->setFocus();
  tbPrizeFund_->EditCell(row, target);
}

void TfrmPrizes::ShowFundFigures() {
  const TPrizeFundRec& f = F();
  const std::int32_t values[] = {
      f.Get(prize_fund::EstimatedPrizeFund), f.Get(prize_fund::BudgetedPrizeFund),
      f.Get(prize_fund::EstimatedTrophyFund), f.Get(prize_fund::BudgetedTrophyFund)};
  for (int fund = 0; fund < 2; ++fund) {
    const std::int64_t est = values[fund * 2], bud = values[fund * 2 + 1];
    figures_[fund * 3]->setText(ToQString(CentsToMoney(static_cast<std::int32_t>(est))));
    figures_[fund * 3 + 1]->setText(ToQString(CentsToMoney(static_cast<std::int32_t>(bud))));
    const std::int64_t diff = est - bud;
    QLabel* d = figures_[fund * 3 + 2];
    d->setText(ToQString(CentsToMoney(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(diff, INT32_MIN, INT32_MAX)))));
    SetColour(d, bud < est ? kTeal : bud > est ? kWarningRed : QColor(Qt::black));
  }
  const int first = PrizeFirstRow(f, cursor_);
  edtDescription_->setText(Used(cursor_) ? ToQString(f.Get(prize_row::Description(first))) : "");
  previousPlaces_ = Used(cursor_) ? PrizePlaces(f, cursor_) : 0;
  edtPlaces_->setText(QString::number(previousPlaces_));
  prizeCells_->Refresh();
  RefreshMoneyLabel();
}

void TfrmPrizes::LayOutDenominations() {
  for (int j = 0; j < kDenominations; ++j) {
    const int column = kFirstDenomination + j - 1;
    tbPrizeFund_->setColumnHidden(column, !DenominationEnabled(F(), j));
    tbPrizeTotals_->setColumnHidden(column, !DenominationEnabled(F(), j));
  }
  LayOutBand();
}

void TfrmPrizes::CloseDenominations() {
  pnlDenominations_->hide();
  tbPrizeFund_->setEnabled(true);
  tbPrizeTotals_->setEnabled(true);
  for (int j = 0; j <= 10; ++j)
    F().Set(prize_fund::Enabled[U(j)],
            std::uint8_t{j == 0 || j == 5 || denominations_[U(j)]->isChecked() ? std::uint8_t{1}
                                                                               : std::uint8_t{0}});
  for (int j = 11; j < kDenominations; ++j) F().Set(prize_fund::Enabled[U(j)], std::uint8_t{0});
  for (int row = 1; row < FirstFreePrizeRow(F()); ++row)
    SplitPrizeCash(F(), row, Bowlers(), DivideAt());
  Totals();
  LayOutDenominations();
  prizeCells_->Refresh();
  totalCells_->Refresh();
}

void TfrmPrizes::NewPrize() {
  const std::string description = TrimText(FromQString(edtDescription_->text()));
  const int places = StrToShortInt(FromQString(edtPlaces_->text()));
  if (description.empty() || places <= 0) {
    edtDescription_->setFocus();
    ShowDialog("The description and # of places must be filled in...", kKindInformation, kBtnOk);
  } else {
    AddPrize(F(), description, places);
  }
  ShowFundFigures();
}

void TfrmPrizes::ChangePrize() {
  const int places = StrToShortInt(FromQString(edtPlaces_->text()));
  if (places <= 0)
    ShowDialog("Please fill in a valid number of places...", kKindInformation, kBtnOk);
  else
    nrx::ChangePrize(F(), cursor_, TrimText(FromQString(edtDescription_->text())), places,
                     previousPlaces_);
  Totals();
  ShowFundFigures();
}

void TfrmPrizes::DeletePrize() {
  if (ShowDialog("Are you sure you want to delete the currently highlighted prize?", kKindQuestion,
                 kBtnYes | kBtnNo) == kResultYes) {
    nrx::DeletePrize(F(), cursor_);
    if (!Used(cursor_)) cursor_ = 1;
  }
  Totals();
  ShowFundFigures();
}

void TfrmPrizes::RefreshMoneyLabel() {
  if (!lblMoneyPerPoint_) return;
  const bool team = !btnTeamPoints_ || btnTeamPoints_->isChecked();
  const TPointMoney m = team ? TeamPointMoney(true) : MatchPointMoney(true);
  lblMoneyPerPoint_->setText(ToQString(
      "At the end of the season you can have the Point Money calculated for each team based on "
      "the amount of " +
      CentsToMoneyBlankZero(
          static_cast<std::int32_t>(std::clamp<std::int64_t>(m.PerPoint, 0, INT32_MAX))) +
      " per point by using the button below."));
  if (pointCells_) pointCells_->Refresh();
}

void TfrmPrizes::CalculateMoney() {
  const bool teams = btnTeamPoints_->isChecked();
  moneyLines_ = teams ? BuildTeamMoneyList() : BuildBowlerMoneyList();
  lstPointMoney_->clear();
  lstPointMoney_->setHorizontalHeaderLabels(
      {"No.", teams ? "Team Name" : "Bowler Name", "Pts Won", "$ Won"});
  lstPointMoney_->setRowCount(static_cast<int>(moneyLines_.size()));
  for (std::size_t i = 0; i < moneyLines_.size(); ++i) {
    const TPointMoneyLine& l = moneyLines_[i];
    const int r = static_cast<int>(i);
    const QString texts[] = {QString::number(r + 1), ToQString(l.Name),
                             ToQString(std::to_string(l.Points) + (l.Half ? "\xBD" : "")),
                             ToQString(CentsToMoneyBlankZero(static_cast<std::int32_t>(
                                 std::clamp<std::int64_t>(l.Money, INT32_MIN, INT32_MAX))))};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      item->setTextAlignment(Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : Qt::AlignRight));
      lstPointMoney_->setItem(r, c, item);
    }
  }
  pnlPointMoney_->show();
  lstPointMoney_->setFocus();
}

void TfrmPrizes::PrintPrizes() {
  SavePrizeFund();
  PrintPrizesReport(true);
}

void TfrmPrizes::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::NoModifier) {
    PrintPrizes();
    return;
  }
  if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
    const int page = tabs_->currentIndex() + (e->key() == Qt::Key_PageUp ? -1 : 1);
    if (page >= 0 && page < tabs_->count()) tabs_->setCurrentIndex(page);
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmPrizes::reject() {
  tbPrizeFund_->CommitPending();
  tblPointMoneyCalc_->CommitPending();
  for (int j = 0; j <= 10; ++j)
    F().Set(prize_fund::Enabled[U(j)],
            std::uint8_t{j == 0 || j == 5 || denominations_[U(j)]->isChecked() ? std::uint8_t{1}
                                                                               : std::uint8_t{0}});
  // The rules (the dividing unit) and the prize file go together.
  TLeagueChange change;
  change.Finish(WriteLeagueRules() == 0 && SavePrizeFund() == 0 ? 0 : -1);
  TScreenForm::reject();
}

int ShowPrizeFund() {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* form = new TfrmPrizes;
  QApplication::restoreOverrideCursor();
  const int rc = form->exec();
  delete form;
  return rc;
}

}  // namespace nrx
