#include "treasury/ui/treasurer_debug.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/typed_amount.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "print/ui/print_screen.h"
#include "reports/treasury/money_lists.h"
#include "screens/ui/cell_table.h"
#include "screens/ui/screen_frame.h"
#include "treasury/fee_grids.h"
#include "treasury/journal.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/treasurer_tools.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

constexpr int kWorkRows = 10;
constexpr int kGridRows = 99;
constexpr int kMaxColumns = 96;  // the widest grid: the team summary

// The twenty work records of the selected grid, and the two warnings once answered Yes
// (not asked again while the program runs).
struct TDebugState {
  std::array<TBowlerPayRec, kWorkRows> Bowlers{};
  std::array<TTeamPayRec, kWorkRows> Teams{};
  bool ChangeAnswered = false;
  bool SaveAnswered = false;
};
TDebugState& State() {
  static TDebugState state;
  return state;
}

QPointer<TfrmWeeklyFeesDebug>& Window() {
  static QPointer<TfrmWeeklyFeesDebug> window;
  return window;
}

TWeeklyFeesWork& Work() {
  return WeeklyFeesSet().Work;
}

std::string M(std::int32_t cents) {
  return CentsToMoneyBlankZero(cents);
}
std::string N(std::int64_t v) {
  return std::to_string(v);
}
std::string TF(bool on) {
  return on ? "T" : "F";
}
std::string Y(bool on) {
  return on ? "Y" : "";
}
std::string Ch(char c) {
  return std::string(1, c == 0 ? ' ' : c);
}
// Numbers and money line up on the right; names, letters, flags and dates on the left.
bool IsNumberText(const std::string& s) {
  bool digit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (std::string_view("$.,-()").find(c) == std::string_view::npos)
      return false;
  }
  return digit;
}

std::string Day(double date) {
  return date > 0 ? FormatShortDate(static_cast<std::int32_t>(date)) : std::string();
}

// A one-time fee column: "Fees Due" for k 0, "Spn Fee Due" for k `sponsor`, else
// "Fee k Due".
std::string FeeHeading(int k, const char* kind, int sponsor) {
  if (k == 0) return std::string("Fees ") + kind;
  if (k == sponsor) return std::string("Spn Fee ") + kind;
  return "Fee " + std::to_string(k) + " " + kind;
}

// An editor is open on the view (closed ones are hidden until they go).
bool Editing(const TCellView* v) {
  for (const QLineEdit* e : v->viewport()->findChildren<QLineEdit*>())
    if (!e->isHidden()) return true;
  return false;
}

bool ValidWeek(int w) {
  return w >= 0 && w < kFeeWeeks;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint = "") {
  QPushButton* b = MakeToolButton(parent, name, caption, hint);
  b->setFocusPolicy(Qt::NoFocus);  // the record number box keeps the focus
  return b;
}

// Buttons prefix + 0, 1, ... in a row; a click gives `clicked` the button's place.
void ButtonRow(QWidget* parent, QHBoxLayout* row, const std::string& prefix,
               std::initializer_list<const char*> captions, std::function<void(int)> clicked) {
  int k = 0;
  for (const char* caption : captions) {
    QPushButton* b = Button(parent, (prefix + std::to_string(k)).c_str(), caption);
    row->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, parent, [clicked, k] { clicked(k); });
    ++k;
  }
}

TCellView* Grid(QWidget* parent, TCellModel*& model, int rows, int columns, const char* name) {
  model = new TCellModel(rows, columns, parent);
  auto* view = new TCellView(model, name, parent);
  // Fitting 96 columns of 99 rows to their texts on every redraw is too slow.
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setDefaultSectionSize(60);
  view->verticalHeader()->setDefaultSectionSize(18);
  return view;
}

std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  s = s.substr(b, s.find_last_not_of(' ') - b + 1);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::int32_t IntOf(const std::string& s) {
  std::int32_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

}  // namespace

TfrmWeeklyFeesDebug::TfrmWeeklyFeesDebug(QWidget* owner, std::function<void()> reload)
    : QWidget(owner, Qt::Window), reload_(std::move(reload)) {
  setObjectName("frmWeeklyFeesDebug");
  setWindowTitle("Treasurer Debug");
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* outer = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* lblClock = new QLabel(this);
  lblClock->setObjectName("lblClock");
  lblHints = new QLabel(WatchHereText(), this);
  lblHints->setObjectName("lblHints");
  lblHints->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* btnPrintScreen = Button(this, "btnPrintScreen", "Print", "Print this screen");
  auto* btnClose = Button(this, "btnClose", "Close", "ESC -- Exit and return to previous screen.");
  auto* btnPayments = Button(this, "btnPayments", "Payments", "Reset all payment records to 0.");
  auto* btnLeagueFunds =
      Button(this, "btnLeagueFunds", "League Funds", "Reset all payment records to 0.");
  top->addWidget(lblClock);
  top->addWidget(lblHints, 1);
  for (QPushButton* b : {btnPrintScreen, btnClose, btnPayments, btnLeagueFunds}) top->addWidget(b);
  outer->addLayout(top);
  auto* clock = new QTimer(this);
  auto tick = [lblClock] {
    lblClock->setText(ToQString(FormatDateTime(Program().ShortDateFormat + " tt", Now())));
  };
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
  tick();

  tabDebug = new QTabWidget(this);
  tabDebug->setObjectName("tabDebug");
  outer->addWidget(tabDebug, 1);

  // "Payments": the three grids and the loader.
  auto* tsPayments = new QWidget;
  tsPayments->setObjectName("tsPayments");
  tabDebug->addTab(tsPayments, "Payments");
  auto* pay = new QGridLayout(tsPayments);
  lblSummary = new QLabel(tsPayments);
  lblSummary->setObjectName("lblSummary");
  lblPayments = new QLabel(tsPayments);
  lblPayments->setObjectName("lblPayments");
  lblSelected = new QLabel(tsPayments);
  lblSelected->setObjectName("lblSelected");
  tblSummary = Grid(tsPayments, summaryCells_, kGridRows, kMaxColumns, "tblSummary");
  tblPayments = Grid(tsPayments, paymentCells_, kGridRows, kMaxColumns, "tblPayments");
  tblSelected = Grid(tsPayments, selectedCells_, kWorkRows, kMaxColumns, "tblSelected");
  pay->addWidget(lblSummary, 0, 0, 1, 9);
  pay->addWidget(tblSummary, 1, 0, 1, 9);
  pay->addWidget(lblPayments, 2, 0, 1, 9);
  pay->addWidget(tblPayments, 3, 0, 1, 9);
  pay->addWidget(lblSelected, 4, 0, 1, 9);
  // The selected grid lies under a cover while it is not in use: a click on the cover
  // brings it into use (a disabled grid passes its clicks on to the cover).
  imgSelected = new QWidget(tsPayments);
  imgSelected->setObjectName("imgSelected");
  auto* cover = new QVBoxLayout(imgSelected);
  cover->setContentsMargins(0, 0, 0, 0);
  cover->addWidget(tblSelected);
  imgSelected->installEventFilter(this);
  tblSelected->setEnabled(false);
  pay->addWidget(imgSelected, 5, 0, 1, 9);
  edtRecNum = new QLineEdit(tsPayments);
  edtRecNum->setObjectName("edtRecNum");
  pay->addWidget(edtRecNum, 6, 0);
  int col = 1;
  auto payButton = [&](const char* name, const char* caption, const char* hint = "") {
    QPushButton* b = Button(tsPayments, name, caption, hint);
    pay->addWidget(b, 6, col++);
    return b;
  };
  auto* btnLoad = payButton("btnLoad", "Load");
  auto* btnClear = payButton("btnClear", "Clear");
  auto* btnClearAll = payButton("btnClearAll", "Clear All");
  auto* btnBowlers = payButton("btnBowlers", "Bowlers");
  auto* btnTeams = payButton("btnTeams", "Teams");
  auto* btnWeekUp = payButton("btnWeekUp", "Week Up");
  auto* btnWeekDown = payButton("btnWeekDown", "Week Down");
  auto* btnSave = payButton("btnSave", "Save", "Save Currently Selected Payment Record");

  // "Transactions": the journal and the weekly summaries' lineage counts.
  auto* tsTransactions = new QWidget;
  tsTransactions->setObjectName("tsTransactions");
  tabDebug->addTab(tsTransactions, "Transactions");
  auto* tr = new QVBoxLayout(tsTransactions);
  auto* journalBar = new QHBoxLayout;
  auto* btnGetTransactions = Button(tsTransactions, "btnGetTransactions", "Get Transactions");
  journalBar->addWidget(btnGetTransactions);
  ButtonRow(tsTransactions, journalBar, "btnView",
            {"General", "Line Items", "Lineage", "Wkly Fees"}, [this](int v) { JournalView(v); });
  journalBar->addStretch();
  tr->addLayout(journalBar);
  lstTransactions = new QTreeWidget(tsTransactions);
  lstTransactions->setObjectName("lstTransactions");
  lstTransactions->setRootIsDecorated(false);
  lstTransactions->setFont(QFont("MS Sans Serif", 8));
  QStringList journalHeader{"Item No.", "Week",   "Description",          "Date",
                            "Payment",  "Income", "Interest/ Adjustment", "Balance"};
  for (int i = 0; i < kLineItems; ++i) journalHeader << QString("LineItems %1").arg(i);
  journalHeader << "Sanc Fees"
                << "Note #"
                << "Type"
                << "Total Collected"
                << "Regular Bowlers"
                << "Absent Bowlers"
                << "Vacant Bowlers"
                << "Substitute Bowlers";
  for (int i = 1; i <= 12; ++i) journalHeader << QString("Wkly Fees %1").arg(i);
  journalHeader << "";
  lstTransactions->setHeaderLabels(journalHeader);
  tr->addWidget(lstTransactions, 1);
  auto* fundsBar = new QHBoxLayout;
  auto* btnGetLeagueFunds = Button(tsTransactions, "btnGetLeagueFunds", "Get LeagueFunds");
  fundsBar->addWidget(btnGetLeagueFunds);
  fundsBar->addWidget(new QLabel("Lineage Totals", tsTransactions));
  ButtonRow(tsTransactions, fundsBar, "btnGroup",
            {"Total", "Regular", "Absent", "Vacant", "Substitute"},
            [this](int g) { LineageGroup(g); });
  fundsBar->addStretch();
  tr->addLayout(fundsBar);
  lstLeagueFunds = new QTreeWidget(tsTransactions);
  lstLeagueFunds->setObjectName("lstLeagueFunds");
  lstLeagueFunds->setRootIsDecorated(false);
  QStringList fundsHeader{"Item No.", "Week"};
  const QStringList discounts{"Senior Discount", "Child Discount", "Employee Discount",
                              "User 1 Discount", "User 2 Discount"};
  fundsHeader << "Total All" << discounts;
  for (int g = 1; g < 5; ++g) fundsHeader << "With No Discount" << discounts;
  lstLeagueFunds->setHeaderLabels(fundsHeader);
  tr->addWidget(lstLeagueFunds, 1);

  // "Fin Blr": the screen's bowler lines and its line table.
  auto* tsFinBlr = new QWidget;
  tsFinBlr->setObjectName("tsFinBlr");
  tabDebug->addTab(tsFinBlr, "Fin Blr");
  auto* fb = new QGridLayout(tsFinBlr);
  tblFinBlr = Grid(tsFinBlr, finBlrCells_, kGridRows, 16, "tblFinBlr");
  tblBlrIndex = Grid(tsFinBlr, blrIndexCells_, kGridRows, 2, "tblBlrIndex");
  auto* btnRemoveAll = Button(tsFinBlr, "btnRemoveAll", "Remove All Records",
                              "Remove All Payment Records for the selected bowler");
  fb->addWidget(tblFinBlr, 0, 0);
  fb->addWidget(tblBlrIndex, 0, 1);
  fb->addWidget(btnRemoveAll, 1, 0);
  SetColumns(finBlrCells_, tblFinBlr, FinBlrColumns());
  SetColumns(blrIndexCells_, tblBlrIndex,
             {{"Num", [](int r) { return N(r); }},
              {"Blr Index", [](int r) {
                 const std::int16_t v = WeeklyFeesSet().LineTable[static_cast<std::size_t>(r)];
                 return v > 0 ? N(v) : std::string();
               }}});
  for (TCellView* v : {tblSummary, tblPayments, tblFinBlr, tblBlrIndex})
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);

  selectedCells_->Commit = [this](int r, int c, const std::string& text) {
    return CommitSelected(r, c, text);
  };
  selectedCells_->Editable = [this](int r, int c) {
    if (c < 1 || c > static_cast<int>(selectedColumns_.size())) return false;
    const std::string& h = selectedColumns_[static_cast<std::size_t>(c - 1)].Heading;
    const auto i = static_cast<std::size_t>(r - 1);
    if (teams_)
      return State().Teams[i].Get(team_pay::Number) > 0 &&
             (h == "Rec Num" || h == "Prev" || h == "Next");
    return State().Bowlers[i].Get(bowler_pay::Number) > 0 &&
           (h == "Rec Num" || h == "Team" || h == "Fine Amnt");
  };

  connect(tblSelected, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& at) { OpenNearestCell(at); });
  // Leaving the grid for another control of the window commits the edit and puts the
  // grid out of use again; a message box over it is not leaving it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!tblSelected->isEnabled() || !now || now->window() != this) return;
    if (now == tblSelected || tblSelected->isAncestorOf(now)) return;
    tblSelected->CommitPending();
    tblSelected->setEnabled(false);
  });
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Treasurer Debug"); });
  connect(btnPayments, &QPushButton::clicked, this, [this] { btnPaymentsClick(); });
  connect(btnLeagueFunds, &QPushButton::clicked, this, [this] { btnLeagueFundsClick(); });
  connect(btnRemoveAll, &QPushButton::clicked, this, [this] { btnRemoveAllClick(); });
  connect(btnLoad, &QPushButton::clicked, this, [this] { LoadRecord(false); });
  connect(edtRecNum, &QLineEdit::editingFinished, this, [this] {
    if (edtRecNum->isModified()) LoadRecord(true);
  });
  connect(btnClear, &QPushButton::clicked, this, [this] {
    const auto i = static_cast<std::size_t>(CursorRow() - 1);
    if (teams_)
      ClearTeamTransaction(State().Teams[i]);
    else
      ClearBowlerTransaction(State().Bowlers[i]);
    Refresh(week_);
  });
  connect(btnClearAll, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < kWorkRows; ++i) {
      if (teams_)
        ClearTeamTransaction(State().Teams[static_cast<std::size_t>(i)]);
      else
        ClearBowlerTransaction(State().Bowlers[static_cast<std::size_t>(i)]);
    }
    Refresh(week_);
  });
  connect(btnBowlers, &QPushButton::clicked, this, [this] {
    teams_ = false;
    LayoutColumns();
    Refresh(week_);
  });
  connect(btnTeams, &QPushButton::clicked, this, [this] {
    teams_ = true;
    LayoutColumns();
    Refresh(week_);
  });
  connect(btnWeekUp, &QPushButton::clicked, this,
          [this] { Refresh(week_ < 99 ? week_ + 1 : week_); });
  connect(btnWeekDown, &QPushButton::clicked, this,
          [this] { Refresh(week_ > 1 ? week_ - 1 : week_); });
  connect(btnSave, &QPushButton::clicked, this, [this] { SaveSelected(); });
  connect(btnGetTransactions, &QPushButton::clicked, this, [this] { GetTransactions(); });
  connect(btnGetLeagueFunds, &QPushButton::clicked, this, [this] { GetLeagueFunds(); });
  resize(1000, 700);
}

void TfrmWeeklyFeesDebug::SetColumns(TCellModel* model, TCellView* view,
                                     std::vector<TColumn> columns) {
  const int n = std::min<int>(static_cast<int>(columns.size()), model->Columns());
  model->Headings.assign(static_cast<std::size_t>(model->Columns()), std::string());
  for (int c = 0; c < n; ++c)
    model->Headings[static_cast<std::size_t>(c)] = columns[static_cast<std::size_t>(c)].Heading;
  const QFontMetrics metrics(view->horizontalHeader()->font());
  for (int c = 0; c < model->Columns(); ++c) {
    view->setColumnHidden(c, c >= n);
    if (c < n)  // wide enough for its heading
      view->setColumnWidth(c, std::max(60, metrics.horizontalAdvance(ToQString(
                                               model->Headings[static_cast<std::size_t>(c)])) +
                                               16));
  }
  auto shared = std::make_shared<std::vector<TColumn>>(std::move(columns));
  model->Text = [shared](int r, int c) {
    if (c < 1 || c > static_cast<int>(shared->size())) return std::string();
    return (*shared)[static_cast<std::size_t>(c - 1)].Text(r);
  };
  model->Alignment = [model](int r, int c) -> Qt::Alignment {
    return (IsNumberText(model->Text(r, c)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  };
  emit model->headerDataChanged(Qt::Horizontal, 0, model->Columns() - 1);
}

std::vector<TfrmWeeklyFeesDebug::TColumn> TfrmWeeklyFeesDebug::SummaryColumns() {
  std::vector<TColumn> c;
  if (!teams_) {
    auto add = [&](const char* h, std::function<std::string(const TBowlerWeekMoney&)> f) {
      c.push_back({h, [this, f](int r) {
                     return ValidWeek(week_) ? f(Work().Line(week_, r)) : std::string();
                   }});
    };
    c.push_back({"Name ", [](int r) {
                   const std::string& t = Work().Bowlers[static_cast<std::size_t>(r)].Text;
                   return t.substr(0, t.find('\t'));
                 }});
    add("Blr ID", [](const TBowlerWeekMoney& w) { return N(w.BowlerID); });
    add("Prev Bal", [](const TBowlerWeekMoney& w) { return M(w.PreviousBalance); });
    add("Week", [](const TBowlerWeekMoney& w) { return N(w.Week); });
    add("Disc. Type", [](const TBowlerWeekMoney& w) { return N(w.DiscountCode); });
    for (int k = 1; k <= 5; ++k)
      add(("DS " + std::to_string(k)).c_str(), [k](const TBowlerWeekMoney& w) {
        return N(w.DiscountCount[static_cast<std::size_t>(k)]);
      });
    add("Code ", [](const TBowlerWeekMoney& w) { return w.FeeCode; });
    for (int k = 1; k <= 4; ++k)
      add(("CN " + std::to_string(k)).c_str(), [k](const TBowlerWeekMoney& w) {
        return N(w.FeeKindCount[static_cast<std::size_t>(k)]);
      });
    add("Amt Due", [](const TBowlerWeekMoney& w) { return M(w.Due); });
    add("Pay Type", [](const TBowlerWeekMoney& w) { return w.PayMethod; });
    add("Check Num", [](const TBowlerWeekMoney& w) { return N(w.CheckNumber); });
    add("Amt Paid", [](const TBowlerWeekMoney& w) { return M(w.Paid); });
    add("Date", [](const TBowlerWeekMoney& w) { return Day(w.Date); });
    add("LW Pymnt", [](const TBowlerWeekMoney& w) { return M(w.LastWeeksMovement); });
    add("Team", [](const TBowlerWeekMoney& w) { return N(w.TeamIndex); });
    add("Blr Fined", [](const TBowlerWeekMoney& w) { return TF(w.Fined != 0); });
    add("Fine Amnt", [](const TBowlerWeekMoney& w) { return M(w.FineLevied); });
    add("Fine Payment", [](const TBowlerWeekMoney& w) { return M(w.FinePaid); });
    add("Fine Prev Bal", [](const TBowlerWeekMoney& w) { return M(w.FineBalanceBefore); });
    add("Fine Curr Bal", [](const TBowlerWeekMoney& w) { return M(w.FineBalanceAfter); });
    add("Lst Wks Credit", [](const TBowlerWeekMoney& w) { return M(w.LastWeeksToDate); });
    add("Lst Wks Bal", [](const TBowlerWeekMoney& w) { return M(w.LastWeeksShortfall); });
    add("Balance", [](const TBowlerWeekMoney& w) { return M(w.FeeBalance); });
    add("Sanc Pymts", [](const TBowlerWeekMoney& w) { return M(w.SanctionPaid); });
    add("Total Sanc", [](const TBowlerWeekMoney& w) { return M(w.SanctionPaidToDate); });
    add("Blr Type", [](const TBowlerWeekMoney& w) { return Ch(w.Status); });
    add("Blr Order", [](const TBowlerWeekMoney& w) { return N(w.LineNumber); });
    const char* kinds[] = {"Due", "Paid", "Bal", "YTD"};
    for (int kind = 0; kind < 4; ++kind)
      for (int k = 0; k <= 3; ++k) {
        const std::string h = kind == 1 && k == 2 ? "Fee 2 paid" : FeeHeading(k, kinds[kind], 4);
        add(h.c_str(), [kind, k](const TBowlerWeekMoney& w) {
          const auto i = static_cast<std::size_t>(k);
          return M(kind == 0   ? w.OneTimeApplies[i]
                   : kind == 1 ? w.OneTimePaid[i]
                   : kind == 2 ? w.OneTimeBalance[i]
                               : w.OneTimePaidToDate[i]);
        });
      }
    for (int k = 1; k <= 4; ++k)
      c.push_back({"Must Pay" + std::to_string(k), [k](int r) {
                     const tFinanceBowler& F = Work().Bowlers[static_cast<std::size_t>(r)];
                     return TF(k == 4 ? F.PaysLastWeeks != 0
                                      : F.PaysSpecialFee[static_cast<std::size_t>(k - 1)] != 0);
                   }});
    for (int k = 1; k <= 3; ++k)
      add(("Rec Num " + std::to_string(k)).c_str(),
          [k](const TBowlerWeekMoney& w) { return N(w.Folded[static_cast<std::size_t>(k - 1)]); });
    add("Used", [](const TBowlerWeekMoney& w) { return TF(w.Loaded != 0); });
    return c;
  }
  auto add = [&](const std::string& h, std::function<std::string(const TTeamWeekMoney&)> f) {
    c.push_back({h, [f](int r) { return f(Work().TeamWeeks[static_cast<std::size_t>(r)]); }});
  };
  add("Team", [](const TTeamWeekMoney& m) { return N(m.TeamNumber); });
  add("Week", [](const TTeamWeekMoney& m) { return N(m.Week); });
  add("PrevBal", [](const TTeamWeekMoney& m) { return M(m.PreviousBalance); });
  const char* counts[] = {"Total #", "Reg Blrs", "Abs Blrs ", "Vac Blrs", "Sub Blrs"};
  for (int k = 0; k < 5; ++k)
    add(counts[k],
        [k](const TTeamWeekMoney& m) { return N(m.Lineage[static_cast<std::size_t>(k)]); });
  add("Tm Arrears", [](const TTeamWeekMoney& m) { return M(m.Arrears); });
  add("Tm Credits", [](const TTeamWeekMoney& m) { return M(m.Credits); });
  add("Team Code", [](const TTeamWeekMoney& m) { return m.FeeCode; });
  add("Team Pmnt", [](const TTeamWeekMoney& m) { return M(m.TeamPayment); });
  add("Amt Due", [](const TTeamWeekMoney& m) { return M(m.Due); });
  add("Amt Paid", [](const TTeamWeekMoney& m) { return M(m.Paid); });
  add("Tm Fined", [](const TTeamWeekMoney& m) { return TF(m.Fined != 0); });
  add("Fine Amnt", [](const TTeamWeekMoney& m) { return M(m.FineLevied); });
  add("Fine Pymnt", [](const TTeamWeekMoney& m) { return M(m.FinePaid); });
  add("Fine Prev Bal", [](const TTeamWeekMoney& m) { return M(m.FineBalanceBefore); });
  add("Fine Curr Bal", [](const TTeamWeekMoney& m) { return M(m.FineBalanceAfter); });
  add("Date", [](const TTeamWeekMoney& m) { return Day(m.Date); });
  add("Balance", [](const TTeamWeekMoney& m) { return M(m.Balance); });
  add("Sanc Pymts", [](const TTeamWeekMoney& m) { return M(m.SanctionCollected); });
  add("Est Fee Due", [](const TTeamWeekMoney& m) { return M(m.EstimatedDue); });
  const char* payNames[] = {"Pay 1", "Pay 2", "Pay 3", "Pay SF"};
  for (int k = 1; k <= 4; ++k)
    c.push_back({payNames[k - 1], [k](int) { return TF(TeamWillPays(k)); }});
  const char* kinds[] = {"Due", "Paid", "Bal"};
  for (int kind = 0; kind < 3; ++kind)
    for (int k = 0; k <= 4; ++k) {
      const std::string h = FeeHeading(k, kinds[kind], 4);
      add(h, [kind, k](const TTeamWeekMoney& m) {
        const auto i = static_cast<std::size_t>(k);
        return M(kind == 0 ? m.OneTimeDue[i] : kind == 1 ? m.OneTimePaid[i] : m.OneTimeBalance[i]);
      });
    }
  for (int s = 0; s < 12; ++s) {
    const auto i = static_cast<std::size_t>(s);
    add("Blr " + std::to_string(s + 1), [i](const TTeamWeekMoney& m) { return N(m.BowlerIDs[i]); });
    add("Type ", [i](const TTeamWeekMoney& m) { return Ch(m.Status[i]); });
    add("Bowled", [i](const TTeamWeekMoney& m) { return TF(m.Bowled[i] != 0); });
  }
  for (int k = 1; k <= 5; ++k)
    add("Rec Num " + std::to_string(k),
        [k](const TTeamWeekMoney& m) { return N(m.Folded[static_cast<std::size_t>(k - 1)]); });
  add("Used", [](const TTeamWeekMoney& m) { return TF(m.Loaded != 0); });
  return c;
}

std::vector<TfrmWeeklyFeesDebug::TColumn> TfrmWeeklyFeesDebug::PaymentColumns(bool selected) {
  std::vector<TColumn> c;
  if (!teams_) {
    auto rec = [this, selected](int r) -> const TBowlerPayRec* {
      if (selected) return &State().Bowlers[static_cast<std::size_t>(r - 1)];
      return ValidWeek(week_) ? &Work().LinePay(week_, r) : nullptr;
    };
    auto add = [&](const std::string& h, std::function<std::string(const TBowlerPayRec&)> f) {
      c.push_back({h, [rec, f](int r) {
                     const TBowlerPayRec* t = rec(r);
                     return t ? f(*t) : std::string();
                   }});
    };
    using namespace bowler_pay;
    add("Rec Num", [](const TBowlerPayRec& t) { return N(t.Get(Number)); });
    add("Blr ID", [](const TBowlerPayRec& t) { return N(t.Get(BowlerID)); });
    add("Prev Bal", [](const TBowlerPayRec& t) { return M(t.Get(PreviousBalance)); });
    add("Week", [](const TBowlerPayRec& t) { return N(t.Get(Week)); });
    add("Disc. Type", [](const TBowlerPayRec& t) { return N(t.Get(DiscountCode)); });
    add("Code ", [](const TBowlerPayRec& t) { return t.Get(FeeCode); });
    add("Code Num", [](const TBowlerPayRec& t) { return N(t.Get(FeeCodeIndex)); });
    add("Amt Due", [](const TBowlerPayRec& t) { return M(t.Get(Due)); });
    add("Pay Type", [](const TBowlerPayRec& t) { return t.Get(PayMethod); });
    add("Check Num", [](const TBowlerPayRec& t) { return N(t.Get(CheckNumber)); });
    add("Amt Paid", [](const TBowlerPayRec& t) { return M(t.Get(Paid)); });
    add("Date", [](const TBowlerPayRec& t) { return Day(t.Get(Date)); });
    add("LW Pymnt", [](const TBowlerPayRec& t) { return M(t.Get(LastWeeksMovement)); });
    add("Prev", [](const TBowlerPayRec& t) { return N(t.Get(Previous)); });
    add("Next", [](const TBowlerPayRec& t) { return N(t.Get(Next)); });
    add("Team", [](const TBowlerPayRec& t) { return N(t.Get(TeamIndex)); });
    add("Blr Fined", [](const TBowlerPayRec& t) { return TF(t.Get(Fined) != 0); });
    add("Fine Amnt", [](const TBowlerPayRec& t) { return M(t.Get(FineLevied)); });
    add("Fine Payment", [](const TBowlerPayRec& t) { return M(t.Get(FinePaid)); });
    add("Fine Prev Bal", [](const TBowlerPayRec& t) { return M(t.Get(FineBalanceBefore)); });
    add("Fine Curr Bal", [](const TBowlerPayRec& t) { return M(t.Get(FineBalanceAfter)); });
    add("Lst Wks Credit", [](const TBowlerPayRec& t) { return M(t.Get(LastWeeksToDate)); });
    for (int k = 1; k <= 4; ++k)
      add("Pay Fee" + std::to_string(k), [](const TBowlerPayRec&) { return std::string(); });
    add("Blr Type", [](const TBowlerPayRec& t) { return Ch(t.Get(Status)); });
    add("Blr Order", [](const TBowlerPayRec& t) { return N(t.Get(LineNumber)); });
    // The balances columns show the fees paid once more.
    const char* kinds[] = {"Due", "Paid", "Bal"};
    for (int kind = 0; kind < 3; ++kind)
      for (int k = 0; k <= 3; ++k) {
        const std::string h = FeeHeading(k, kinds[kind], 0);
        const auto i = static_cast<std::size_t>(k);
        add(h, [kind, i](const TBowlerPayRec& t) {
          return M(kind == 0 ? t.Get(OneTimeDue[i]) : t.Get(OneTimePaid[i]));
        });
      }
    add("Chng", [](const TBowlerPayRec& t) { return TF(t.Changed != 0); });
    return c;
  }
  auto rec = [selected](int r) -> const TTeamPayRec* {
    if (selected) return &State().Teams[static_cast<std::size_t>(r - 1)];
    return &Work().TeamPays[static_cast<std::size_t>(r)];
  };
  auto add = [&](const std::string& h, std::function<std::string(const TTeamPayRec&)> f) {
    c.push_back({h, [rec, f](int r) { return f(*rec(r)); }});
  };
  using namespace team_pay;
  add("Rec Num", [](const TTeamPayRec& t) { return N(t.Get(Number)); });
  add("Team", [](const TTeamPayRec& t) { return N(t.Get(TeamNumber)); });
  add("Week", [](const TTeamPayRec& t) { return N(t.Get(Week)); });
  add("PrevBal", [](const TTeamPayRec& t) { return M(t.Get(PreviousBalance)); });
  const char* counts[] = {"Total #", "Reg Blrs", "Abs Blrs", "Vac Blrs", "Sub Blrs"};
  for (int k = 0; k < 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    add(counts[k], [i](const TTeamPayRec& t) { return N(t.Get(Lineage[i])); });
  }
  add("xxxx", [](const TTeamPayRec&) { return std::string(); });
  add("Team Code", [](const TTeamPayRec& t) { return t.Get(FeeCode); });
  add("Team Pmnt", [](const TTeamPayRec& t) { return M(t.Get(TeamPayment)); });
  add("Amt Due", [](const TTeamPayRec& t) { return M(t.Get(Due)); });
  add("Amt Paid", [](const TTeamPayRec& t) { return M(t.Get(Paid)); });
  add("Tm Fine", [](const TTeamPayRec& t) { return TF(t.Get(Fined) != 0); });
  add("Fine Amnt", [](const TTeamPayRec& t) { return M(t.Get(FineLevied)); });
  add("Fine Payment", [](const TTeamPayRec& t) { return M(t.Get(FinePaid)); });
  add("Fine Prev Bal", [](const TTeamPayRec& t) { return M(t.Get(FineBalanceBefore)); });
  add("Fine Curr Bal", [](const TTeamPayRec& t) { return M(t.Get(FineBalanceAfter)); });
  add("Date", [](const TTeamPayRec& t) { return Day(t.Get(Date)); });
  add("Tm Arrears", [](const TTeamPayRec& t) { return M(t.Get(Arrears)); });
  add("Tm Credits", [](const TTeamPayRec& t) { return M(t.Get(Credits)); });
  add("Balance", [](const TTeamPayRec& t) { return M(t.Get(Balance)); });
  add("Prev", [](const TTeamPayRec& t) { return N(t.Get(Previous)); });
  add("Next", [](const TTeamPayRec& t) { return N(t.Get(Next)); });
  add("Chgd", [](const TTeamPayRec& t) { return TF(t.Get(Changed) != 0); });
  for (const char* h : {"Pay 1", "Pay 2", "Pay 3", "Pay SF"})
    add(h, [](const TTeamPayRec&) { return std::string(); });
  const char* kinds[] = {"Due", "Paid", "Bal"};
  for (int kind = 0; kind < 3; ++kind)
    for (int k = 0; k <= 4; ++k) {
      const std::string h = FeeHeading(k, kinds[kind], 4);
      const auto i = static_cast<std::size_t>(k);
      add(h, [kind, i](const TTeamPayRec& t) {
        return M(kind == 0   ? t.Get(OneTimeDue[i])
                 : kind == 1 ? t.Get(OneTimePaid[i])
                             : t.Get(OneTimeBalance[i]));
      });
    }
  for (int s = 0; s < 12; ++s) {
    const auto i = static_cast<std::size_t>(s);
    add("Blr " + std::to_string(s + 1),
        [i](const TTeamPayRec& t) { return N(t.Get(BowlerIDs[i])); });
    add("Type", [i](const TTeamPayRec& t) { return Ch(t.Get(Status[i])); });
    add("Bowled", [i](const TTeamPayRec& t) { return TF(t.Get(Bowled[i]) != 0); });
  }
  add("Don't Use", [](const TTeamPayRec& t) { return TF(t.Get(Deleted) != 0); });
  return c;
}

std::vector<TfrmWeeklyFeesDebug::TColumn> TfrmWeeklyFeesDebug::FinBlrColumns() {
  std::vector<TColumn> c;
  auto add = [&](const std::string& h, std::function<std::string(const tFinanceBowler&)> f) {
    c.push_back({h, [f](int r) { return f(Work().Bowlers[static_cast<std::size_t>(r)]); }});
  };
  c.push_back({"Num", [](int r) { return N(r); }});
  c.push_back({"Blr Index",
               [](int r) { return N(WeeklyFeesSet().LineTable[static_cast<std::size_t>(r)]); }});
  add("Bowler Name", [](const tFinanceBowler& F) { return F.Text.substr(0, F.Text.find('\t')); });
  add("Blr ID", [](const tFinanceBowler& F) { return N(F.BowlerID); });
  add("Sanc Ptr", [](const tFinanceBowler& F) { return N(F.SanctionHead); });
  add("Pmnt Ptr", [](const tFinanceBowler& F) { return N(F.FeeHead); });
  add("First Fine", [](const tFinanceBowler& F) { return N(F.FineHead); });
  add("Sanc Due", [](const tFinanceBowler& F) { return Y(F.SanctionFeesDue != 0); });
  add("On Team", [](const tFinanceBowler& F) { return Y(F.OnRoster != 0); });
  add("Blr Notes", [](const tFinanceBowler& F) { return Y(F.HasNotes != 0); });
  add("Pays LstWks", [](const tFinanceBowler& F) { return Y(F.PaysLastWeeks != 0); });
  for (std::size_t k = 0; k < 3; ++k)
    add("Blr Fees" + std::to_string(k + 1),
        [k](const tFinanceBowler& F) { return Y(F.PaysSpecialFee[k] != 0); });
  add("Data Changed", [](const tFinanceBowler& F) { return Y(F.Changed != 0); });
  return c;
}

// A click opens the editor on the nearest cell that can be changed: in the clicked row at
// or after the column, else before it, else in the rows below, else above.
void TfrmWeeklyFeesDebug::OpenNearestCell(const QModelIndex& at) {
  const int rows = selectedCells_->Rows(), columns = selectedCells_->Columns();
  const int r0 = std::max(at.row(), 0) + 1, c0 = std::max(at.column(), 0) + 1;
  auto open = [&](int r, int c) {
    if (tblSelected->isColumnHidden(c - 1) || !selectedCells_->CanEdit(r, c)) return false;
    tblSelected->EditCell(r, c);
    return true;
  };
  for (int c = c0; c <= columns; ++c)
    if (open(r0, c)) return;
  for (int c = c0 - 1; c >= 1; --c)
    if (open(r0, c)) return;
  for (int r : {1, -1})
    for (int row = r0 + r; row >= 1 && row <= rows; row += r)
      for (int c = 1; c <= columns; ++c)
        if (open(row, c)) return;
}

bool TfrmWeeklyFeesDebug::eventFilter(QObject* watched, QEvent* e) {
  if (watched == imgSelected && e->type() == QEvent::MouseButtonPress &&
      !tblSelected->isEnabled()) {
    const QPoint at = tblSelected->viewport()->mapFrom(
        imgSelected, static_cast<QMouseEvent*>(e)->position().toPoint());
    tblSelected->setEnabled(true);
    tblSelected->setFocus();
    OpenNearestCell(tblSelected->indexAt(at));
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

void TfrmWeeklyFeesDebug::LayoutColumns() {
  SetColumns(summaryCells_, tblSummary, SummaryColumns());
  SetColumns(paymentCells_, tblPayments, PaymentColumns(false));
  selectedColumns_ = PaymentColumns(true);
  SetColumns(selectedCells_, tblSelected, selectedColumns_);
}

void TfrmWeeklyFeesDebug::Refresh(int week) {
  const std::string prefix = teams_ ? "TEAM " : "BOWLER ";
  lblSummary->setText(ToQString(prefix + "SUMMARY RECORDS FOR WEEK #" + std::to_string(week)));
  lblPayments->setText(ToQString(prefix + "PAYMENT RECORDS FOR WEEK #" + std::to_string(week)));
  lblSelected->setText(ToQString("SELECTED " + prefix + "PAYMENT RECORDS"));
  week_ = week;
  for (TCellView* v : {tblSummary, tblPayments, tblSelected, tblFinBlr, tblBlrIndex})
    if (!Editing(v)) v->Cells()->Refresh();  // a redraw would undo the typing
}

void TfrmWeeklyFeesDebug::ShowForWeek(int week) {
  for (TBowlerPayRec& t : State().Bowlers) ClearBowlerTransaction(t);
  for (TTeamPayRec& t : State().Teams) ClearTeamTransaction(t);
  show();
  raise();
  activateWindow();
  edtRecNum->clear();
  tblSelected->setEnabled(false);
  teams_ = false;
  LayoutColumns();
  Refresh(week);
  if (!tblSelected->currentIndex().isValid())
    tblSelected->setCurrentIndex(selectedCells_->index(0, 0));
  transactions_.clear();
  lstTransactions->clear();
  JournalView(0);
  GetLeagueFunds();
}

int TfrmWeeklyFeesDebug::CursorRow() const {
  return std::clamp(tblSelected->currentIndex().row() + 1, 1, kWorkRows);
}

void TfrmWeeklyFeesDebug::LoadRecord(bool next) {
  std::int32_t n = IntOf(Trimmed(FromQString(edtRecNum->text())));
  const TTreasuryHeader& h = Treasury().Header;
  const std::int32_t count =
      h.Get(teams_ ? treasury::TeamTransactionCount : treasury::BowlerTransactionCount);
  if (n < 0 || n > count) n = 0;
  const int row = CursorRow();
  if (teams_)
    ReadTeamTransaction(State().Teams[static_cast<std::size_t>(row - 1)], n);
  else
    ReadBowlerTransaction(State().Bowlers[static_cast<std::size_t>(row - 1)], n);
  edtRecNum->setText(QString::number(n));
  edtRecNum->setModified(false);
  if (next) {
    const int column = std::max(0, tblSelected->currentIndex().column());
    tblSelected->setCurrentIndex(selectedCells_->index(row % kWorkRows, column));
  }
  Refresh(week_);
}

bool TfrmWeeklyFeesDebug::CommitSelected(int row, int column, const std::string& text) {
  if (column < 1 || column > static_cast<int>(selectedColumns_.size())) return true;
  const std::string& h = selectedColumns_[static_cast<std::size_t>(column - 1)].Heading;
  if (h == "Rec Num") return true;  // typing there changes nothing
  const std::string typed = Trimmed(text);
  const std::int32_t number = IntOf(typed);
  const auto i = static_cast<std::size_t>(row - 1);
  TBowlerPayRec& b = State().Bowlers[i];
  TTeamPayRec& t = State().Teams[i];
  std::int32_t now = 0, value = 0;
  if (!teams_ && h == "Team") {
    now = b.Get(bowler_pay::TeamIndex);
    value = static_cast<std::uint8_t>(number & 0xFF);
  } else if (!teams_ && h == "Fine Amnt") {
    const std::optional<std::int32_t> cents = TypedAmount(typed, "fine's amount");
    if (!cents) return false;
    now = b.Get(bowler_pay::FineLevied);
    value = *cents;
  } else if (teams_ && (h == "Prev" || h == "Next")) {
    now = t.Get(h == "Prev" ? team_pay::Previous : team_pay::Next);
    value = static_cast<std::int16_t>(number & 0xFFFF);
  } else {
    return true;
  }
  if (value == now) return true;
  if (!State().ChangeAnswered) {
    if (ShowDialog("Warning, changing this record will not change the file unless you save "
                   "it.\r\nAre you sure you want to do this?",
                   kKindWarning, kBtnYes | kBtnNo) != kResultYes)
      return true;
    State().ChangeAnswered = true;
  }
  if (!teams_ && h == "Team")
    b.Set(bowler_pay::TeamIndex, static_cast<std::uint8_t>(value));
  else if (!teams_)
    b.Set(bowler_pay::FineLevied, value);
  else
    t.Set(h == "Prev" ? team_pay::Previous : team_pay::Next, value);
  return true;
}

void TfrmWeeklyFeesDebug::SaveSelected() {
  tblSelected->CommitPending();
  if (!State().SaveAnswered) {
    if (ShowDialog("Warning, saving a changed record may permanently damage your financial "
                   "reocrds.\r\nAre you sure you want to do this?",
                   kKindWarning, kBtnYes | kBtnNo) != kResultYes)
      return;
    State().SaveAnswered = true;
  }
  if (!tblSelected->currentIndex().isValid()) return;
  const auto i = static_cast<std::size_t>(CursorRow() - 1);
  int written = -1;
  if (teams_) {
    const std::int32_t n = State().Teams[i].Get(team_pay::Number);
    if (n > 0) written = WriteTeamTransaction(State().Teams[i], n);
  } else {
    const std::int32_t n = State().Bowlers[i].Get(bowler_pay::Number);
    if (n > 0) written = WriteBowlerTransaction(State().Bowlers[i], n);
  }
  if (written > 0) ShowInfo("Record has been saved");
}

void TfrmWeeklyFeesDebug::btnPaymentsClick() {
  if (ShowDialog("Do you wish to permenantly clear ALL payment records for ALL bowlers?",
                 kKindWarning, kBtnYes | kBtnNo) != kResultYes)
    return;
  QWidget* screen = parentWidget();
  const bool shown = screen && screen->isVisible();
  if (ClearAllPaymentRecords(shown) == 0 && shown && reload_) reload_();
  Refresh(week_);
}

void TfrmWeeklyFeesDebug::btnLeagueFundsClick() {
  if (ShowDialog("Do you wish to permenantly clear ALL League Fund & Transaction records?",
                 kKindWarning, kBtnYes | kBtnNo) != kResultYes)
    return;
  ClearAllLeagueFunds();
  Refresh(week_);
}

void TfrmWeeklyFeesDebug::btnRemoveAllClick() {
  if (ShowDialog("This will remove all of the selected bowlers payment records. Are you sure "
                 "you want to do this?",
                 kKindWarning, kBtnYes | kBtnNo) != kResultYes)
    return;
  const int line = tblFinBlr->currentIndex().row() + 1;
  ForgetBowlerPayments(line, HideBowlerPayments);
  Refresh(week_);
}

void TfrmWeeklyFeesDebug::GetTransactions() {
  transactions_.clear();
  const std::int32_t count =
      std::clamp<std::int32_t>(Treasury().Header.Get(treasury::JournalCount), 0, 1000000);
  auto blankBelowOne = [](std::int32_t v) { return v < 1 ? std::string() : M(v); };
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    std::string t = N(n) + '\t' + N(line.Get(payment::Week)) + '\t' +
                    line.Get(payment::Description) + '\t' +
                    FormatShortDate(line.Get(payment::Date)) + '\t';
    for (auto f : {payment::Payment, payment::Income, payment::Adjustment, payment::BankBalance})
      t += M(line.Get(f)) + '\t';
    for (std::size_t i = 0; i < kLineItems; ++i)
      t += blankBelowOne(line.Get(payment::Items[i])) + '\t';
    t += M(line.Get(payment::SanctionAmount)) + '\t' + N(line.Get(payment::NoteNumber)) + '\t' +
         N(line.Get(payment::Type)) + '\t';
    for (std::size_t g = 0; g < 5; ++g) {
      std::string group;
      for (std::size_t k = 0; k < 6; ++k) group += N(line.Get(payment::Lineage[6 * g + k])) + ' ';
      t += group + '\t';
    }
    // The journal line keeps no weekly fees by fund line: those sections stay blank.
    for (int i = 0; i < 12; ++i) t += '\t';
    transactions_.push_back(std::move(t));
  }
  lstTransactions->clear();
  for (const std::string& t : transactions_) {
    auto* item = new QTreeWidgetItem(ToQString(t).split(QChar('\t')));
    for (int c = 0; c < item->columnCount(); ++c)
      item->setTextAlignment(
          c, (c == 2 || c == 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    lstTransactions->addTopLevelItem(item);
  }
}

void TfrmWeeklyFeesDebug::JournalView(int view) {
  QHeaderView* h = lstTransactions->header();
  const int sections = lstTransactions->columnCount();
  std::vector<int> width(static_cast<std::size_t>(sections), 0);
  auto set = [&](int from, int n, int w) {
    for (int i = from; i < from + n && i < sections; ++i) width[static_cast<std::size_t>(i)] = w;
  };
  set(0, 1, 30);
  set(1, 1, 35);
  set(2, 1, 150);
  set(sections - 1, 1, 75);
  switch (view) {
    case 0:
      set(3, 5, 75);
      set(8 + kLineItems, 1, 75);
      set(9 + kLineItems, 1, 45);
      set(10 + kLineItems, 1, 40);
      break;
    case 1:
      set(8, kLineItems, 45);
      break;
    case 2:
      set(11 + kLineItems, 5, 100);
      break;
    default:
      set(16 + kLineItems, 12, 60);
  }
  for (int i = 0; i < sections; ++i) {
    const int w = width[static_cast<std::size_t>(i)];
    lstTransactions->setColumnHidden(i, w < 6);
    if (w >= 6) h->resizeSection(i, w);
  }
}

void TfrmWeeklyFeesDebug::GetLeagueFunds() {
  lstLeagueFunds->clear();
  const int last = std::clamp<int>(Treasury().Header.Get(treasury::TreasurerWeek), 0, 99);
  for (int k = 1; k <= last; ++k) {
    const TMoneySummaryRec& s = TreasuryFiles().Summary[static_cast<std::size_t>(k)];
    QStringList fields{QString::number(k), QString::number(k)};
    for (std::size_t i = 0; i < kLineageCounts; ++i)
      fields << QString::number(s.Get(summary::Lineage[i]));
    auto* item = new QTreeWidgetItem(fields);
    for (int c = 0; c < item->columnCount(); ++c) item->setTextAlignment(c, Qt::AlignRight);
    lstLeagueFunds->addTopLevelItem(item);
  }
  LineageGroup(0);
}

void TfrmWeeklyFeesDebug::LineageGroup(int group) {
  for (int g = 0; g < 5; ++g)
    for (int k = 0; k < 6; ++k) {
      const int section = 2 + 6 * g + k;
      lstLeagueFunds->setColumnHidden(section, g != group);
      if (g == group) lstLeagueFunds->header()->resizeSection(section, 60);
    }
}

bool TfrmWeeklyFeesDebug::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {  // the hint of the control under the mouse
    const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
    lblHints->setText(tip.isEmpty() ? WatchHereText() : tip);
    return true;
  }
  return QWidget::event(e);
}

void TfrmWeeklyFeesDebug::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TfrmWeeklyFeesDebug::closeEvent(QCloseEvent* e) {
  transactions_.clear();
  lstTransactions->clear();
  QWidget::closeEvent(e);
}

void ShowTreasurerDebug(int week, QWidget* owner, std::function<void()> reload) {
  QPointer<TfrmWeeklyFeesDebug>& w = Window();
  if (!w) {
    w = new TfrmWeeklyFeesDebug(owner, std::move(reload));
    w->findChild<QTabWidget*>("tabDebug")->setCurrentIndex(0);
  }
  w->ShowForWeek(week);
}

void RefreshTreasurerDebug(int week) {
  if (Window() && Window()->isVisible()) Window()->Refresh(week);
}

}  // namespace nrx
