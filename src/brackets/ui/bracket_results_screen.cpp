#include "brackets/ui/bracket_results_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "brackets/bracket_close_save.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_reports.h"
#include "brackets/bracket_scoring.h"
#include "brackets/brackets_state.h"
#include "brackets/kiosk_update_port.h"
#include "brackets/payout_list.h"
#include "brackets/payout_view.h"
#include "brackets/shuffle_screen_port.h"
#include "brackets/ui/bracket_diagram_picture.h"
#include "controls/grid/grid_model.h"
#include "controls/ui/grid_widget.h"
#include "foundation/dates.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/ui/print_screen.h"
#include "scoring/lineup_export.h"
#include "scoring/recap_data.h"
#include "scoring/score_import_port.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

namespace st_ = bracket_state;
namespace def_ = bracket_def;
using namespace random_score;

// The pages in order, the two hidden ones counted.
constexpr int kPageStatus = 0;
constexpr int kPageGraphic = 1;
constexpr int kPageList = 2;
constexpr int kPageOpponents = 3;
constexpr int kPagePayouts = 4;
constexpr int kPageReports = 5;
constexpr int kPageExtra = 6;
constexpr int kPayoutSetColumns = 17;  // one per set; the last stays empty
// The week selector is built but not offered: the screen follows the league's week.
constexpr bool kWeekSelectorOffered = false;

const QColor kNavy(0, 0, 128);

// The entrant lists draw black text, and their selected line white on navy whether the
// list has the focus or not.
void UseListColours(QTreeWidget* list) {
  QPalette p = list->palette();
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Text, Qt::black);
    p.setColor(g, QPalette::Highlight, kNavy);
    p.setColor(g, QPalette::HighlightedText, Qt::white);
  }
  list->setPalette(p);
}

// Widths and alignments of a list's header sections; each cell's text follows its
// section's alignment.
struct TSection {
  int width;
  Qt::Alignment align;
};
void LayOutSections(QTreeWidget* list, const std::vector<TSection>& sections) {
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const int c = static_cast<int>(k);
    list->header()->resizeSection(c, sections[k].width);
    list->headerItem()->setTextAlignment(c, sections[k].align | Qt::AlignVCenter);
  }
}
void AlignAsSections(QTreeWidgetItem* item, const QTreeWidget* list) {
  for (int c = 0; c < item->columnCount(); ++c)
    item->setTextAlignment(c, Qt::Alignment(list->headerItem()->textAlignment(c)));
}

std::string WeekItemText(int week) {
  return "Week " + std::to_string(week);
}

QTreeWidget* MakeList(QWidget* parent, const char* name, const QStringList& headings) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setHeaderLabels(headings);
  list->setUniformRowHeights(true);
  return list;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, int low, int high, int step) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  return spin;
}

}  // namespace

TfrmBrackets::TfrmBrackets(QWidget* parent) : TScreenForm(parent, "Welcome") {
  setObjectName("frmBrackets");
  ShowCaption();
  auto* top = new QVBoxLayout(this);

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel("Bracket Set:", this));
  cmbBracketList = new QComboBox(this);
  cmbBracketList->setObjectName("cmbBracketList");
  cmbBracketList->setStatusTip("Select any bracket set and display it");
  bar->addWidget(cmbBracketList);
  btnPrevBracket = MakeToolButton(this, "btnPrevBracket", "<", "Show previous bracket set");
  btnNextBracket = MakeToolButton(this, "btnNextBracket", ">", "Show next bracket set");
  bar->addWidget(btnPrevBracket);
  bar->addWidget(btnNextBracket);
  lblSquadList = new QLabel("Squad/Week", this);
  lblSquadList->setObjectName("lblSquadList");
  cmbSquadList = new QComboBox(this);
  cmbSquadList->setObjectName("cmbSquadList");
  cmbSquadList->setStatusTip("Select any specific squad or week");
  btnPrevSquad = MakeToolButton(this, "btnPrevSquad", "<", "Show previous squad");
  btnNextSquad = MakeToolButton(this, "btnNextSquad", ">", "Show next squad");
  for (QWidget* w :
       std::initializer_list<QWidget*>{lblSquadList, cmbSquadList, btnPrevSquad, btnNextSquad}) {
    bar->addWidget(w);
    w->setVisible(kWeekSelectorOffered);
  }
  btnLock = MakeCheckBox(this, "btnLock", "Shuffled");
  bar->addWidget(btnLock);
  btnShuffle2 = MakeToolButton(this, "btnShuffle2", "Shuffle", "Shuffle the brackets");
  bar->addWidget(btnShuffle2);
  btnFetchScores = MakeToolButton(this, "btnFetchScores", "Fetch",
                                  "Fetch scores from the automatic scoring system");
  QPushButton* btnUpdateKiosk = MakeToolButton(this, "btnUpdateKiosk", "Kiosks",
                                               "Update the Kiosks with latest bracket information");
  bar->addWidget(btnFetchScores);
  bar->addWidget(btnUpdateKiosk);
  // Only a configured scoring system has scores to fetch.
  btnFetchScores->setEnabled(Program().LeagueDefaults.ScoringSystem != 0);
  connect(btnFetchScores, &QPushButton::clicked, this, [this] { FetchScores(); });
  connect(btnUpdateKiosk, &QPushButton::clicked, this,
          [] { KioskUpdatePort().UpdateKiosks(true); });
  QPushButton* btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print", "Print this screen");
  QPushButton* btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  QPushButton* btnFAQ = MakeToolButton(
      this, "btnFAQ", "F A &Q",
      "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and more!");
  bar->addWidget(btnPrintScreen);
  bar->addWidget(btnHelp);
  bar->addWidget(btnFAQ);
  btnDone =
      MakeToolButton(this, "btnDone", "Close", "ESC -- Exit bracket screen and return to menu");
  bar->addWidget(btnDone);
  QPushButton* btnCalculator =
      MakeToolButton(this, "btnCalculator", "Calculator", "F11 -- Bowling Calculator");
  btnCalculator->hide();
  bar->addWidget(btnCalculator);
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Bracket Results"); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  top->addLayout(bar);

  // The hint pane has a line of its own beside the set's status: beside the buttons it
  // would have no room left.
  auto* statusRow = new QHBoxLayout;
  RzClockStatus1 = new TClockPane(this);
  RzClockStatus1->setObjectName("RzClockStatus1");
  statusRow->addWidget(RzClockStatus1);
  statusRow->addWidget(MakeStatusPane("lblHints"), 2);
  lblHelp = new QLabel(this);
  lblHelp->setObjectName("lblHelp");
  lblHelp->setWordWrap(true);
  lblHelp->setAlignment(Qt::AlignCenter);
  statusRow->addWidget(lblHelp, 3);
  top->addLayout(statusRow);

  pnlShuffle = new QFrame(this);
  pnlShuffle->setObjectName("pnlShuffle");
  pnlShuffle->setStyleSheet("QFrame#pnlShuffle { background: yellow; }");
  auto* attention = new QVBoxLayout(pnlShuffle);
  attention->addWidget(new QLabel("Attention!!!", pnlShuffle));
  lblShuffle = new QLabel(
      "This set of brackets has not been shuffled. They must be shuffled before you can display "
      "them. Once shuffled, adding more people will necessitate re-shuffling this bracket set.",
      pnlShuffle);
  lblShuffle->setObjectName("lblShuffle");
  lblShuffle->setWordWrap(true);
  lblNone = new QLabel("No one has signed up for this set of brackets.", pnlShuffle);
  lblNone->setObjectName("lblNone");
  btnShuffle =
      MakeToolButton(pnlShuffle, "btnShuffle", "Shuffle Brackets Now", "Shuffle the brackets");
  attention->addWidget(lblShuffle);
  attention->addWidget(lblNone);
  attention->addWidget(btnShuffle);
  top->addWidget(pnlShuffle);

  epcBracket = new QTabWidget(this);
  epcBracket->setObjectName("epcBracket");
  auto* tabStatus = new QWidget(epcBracket);
  tabStatus->setObjectName("tabStatus");
  auto* status = new QVBoxLayout(tabStatus);
  status->addWidget(MakeList(tabStatus, "lstStatus", {"Status", "Bracket Set", "Qty", "Finished"}));
  epcBracket->addTab(tabStatus, "Brackets Status");
  tabGraphic = new QWidget(epcBracket);
  auto* graphic = new QVBoxLayout(tabGraphic);
  auto* strip = new QHBoxLayout;
  const auto pager = [&](const char* name, const char* caption, const char* hint,
                         void (*step)(TGraphicPaging&, int)) {
    QPushButton* b = MakeToolButton(tabGraphic, name, caption, hint);
    connect(b, &QPushButton::clicked, this, [this, step] { Page(step); });
    strip->addWidget(b);
    return b;
  };
  pager("btnFirst", "|<", "Display first brackets", [](TGraphicPaging& p, int) { p.First(); });
  pager("btnUP", "<<", "Go back one page of brackets", [](TGraphicPaging& p, int) { p.PageUp(); });
  pager("btnDown", ">>", "Display the next page of brackets",
        [](TGraphicPaging& p, int n) { p.PageDown(n); });
  pager("btnLast", ">|", "Display the last brackets in this set",
        [](TGraphicPaging& p, int n) { p.Last(n); });
  btnPlus = pager("btnPlus", "+", "Display more brackets on the screen",
                  [](TGraphicPaging& p, int) { p.More(); });
  btnMinus = pager("btnMinus", "-", "Display fewer brackets on the screen",
                   [](TGraphicPaging& p, int) { p.Fewer(); });
  strip->addStretch(1);
  graphic->addLayout(strip);
  Image1 = new QLabel(tabGraphic);
  Image1->setObjectName("Image1");
  Image1->setMinimumSize(700, 420);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  graphic->addWidget(Image1, 1);
  epcBracket->addTab(tabGraphic, "Graphic View");
  auto* tabList = new QWidget(epcBracket);
  tabList->setObjectName("tabList");
  epcBracket->addTab(tabList, "List View");

  auto* tabOpponents = new QWidget(epcBracket);
  auto* opponents = new QHBoxLayout(tabOpponents);
  lstBowlers =
      MakeList(tabOpponents, "lstBowlers", {"Bowler", "Entered", "Pending", "Lost", "Won", ""});
  lstOpp =
      MakeList(tabOpponents, "lstOpp", {"Opponent", "Set #", "Bracket #", "Lane", "Payout", ""});
  const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
  LayOutSections(lstBowlers,
                 {{140, left}, {50, centre}, {50, centre}, {50, centre}, {50, centre}, {50, left}});
  LayOutSections(lstOpp,
                 {{150, left}, {40, centre}, {60, centre}, {50, centre}, {70, right}, {50, left}});
  UseListColours(lstBowlers);
  UseListColours(lstOpp);
  opponents->addWidget(lstBowlers, 1);
  opponents->addWidget(lstOpp, 1);
  epcBracket->addTab(tabOpponents, "Opponent View");

  auto* tabPayouts = new QWidget(epcBracket);
  auto* payouts = new QVBoxLayout(tabPayouts);
  auto* sortRow = new QHBoxLayout;
  sortRow->addWidget(new QLabel("Sort Method:", tabPayouts));
  cmPayoutSort = new QComboBox(tabPayouts);
  cmPayoutSort->setObjectName("cmPayoutSort");
  sortRow->addWidget(cmPayoutSort);
  sortRow->addStretch(1);
  payouts->addLayout(sortRow);
  grdPayouts = new TDarizavuGridWidget(tabPayouts);
  grdPayouts->setObjectName("grdPayouts");
  payouts->addWidget(grdPayouts, 1);
  {
    TDarizavuGrid& g = grdPayouts->Grid();
    LayOutGridZones(g, {
                           {{"Name", 150}, {"Lane", 45}},
                           std::vector<std::pair<std::string, int>>(kPayoutSetColumns, {"", 110}),
                           {{"Total Refund", 80}, {"Total Payout", 80}, {"Total", 80}},
                       });
    g.GetZone(2).SetZoneWidth(4 * 111);  // four sets in view, the rest scrolled to
    g.SetReadOnly(true);
    g.OnUnboundFetch = [this](int z, int c, int r) { return PayoutCell(z, c, r); };
    g.IsCellLocked = [](int, int, int) { return false; };
    // The highlight of the current record follows the cursor.
    g.OnEnterCell = [this] { grdPayouts->viewport()->update(); };
  }
  grdPayouts->OnDrawCellBackground = [this](int z, int c, int r, const QRect& rect, QPainter& p,
                                            bool& draw) {
    draw = false;
    p.fillRect(rect, PayoutCellColours(z, c, r).first);
  };
  grdPayouts->OnDrawCell = [this](int z, int c, int r, const std::string& text, const QRect& rect,
                                  QPainter& p, bool& draw) {
    draw = false;
    p.setPen(PayoutCellColours(z, c, r).second);
    p.drawText(rect.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, ToQString(text));
  };
  epcBracket->addTab(tabPayouts, "Payouts");

  auto* tabReports = new QWidget(epcBracket);
  auto* reports = new QHBoxLayout(tabReports);
  auto* pick = new QVBoxLayout;
  pick->addWidget(new QLabel("Select a report:", tabReports));
  lstReport = new QListWidget(tabReports);
  lstReport->setObjectName("lstReport");
  pick->addWidget(lstReport, 1);
  reports->addLayout(pick, 1);
  auto* options = new QVBoxLayout;
  lblReportOptions = new QLabel("Report Options:", tabReports);
  options->addWidget(lblReportOptions);
  pnlOptions = new QGroupBox(tabReports);
  pnlOptions->setObjectName("pnlOptions");
  auto* choices = new QVBoxLayout(pnlOptions);
  const auto radio = [&](const char* name, const char* caption) {
    auto* b = new QRadioButton(caption, pnlOptions);
    b->setObjectName(name);
    choices->addWidget(b);
    return b;
  };
  cbAllBrackets = radio("cbAllBrackets", "Print All Brackets");
  cbFinished = radio("cbFinished", "Print Finished Brackets");
  cbUnfinished = radio("cbUnfinished", "Print Unfinished Brackets");
  auto* specific = new QHBoxLayout;
  cbSpecific = new QRadioButton("Print Specific Brackets:", pnlOptions);
  cbSpecific->setObjectName("cbSpecific");
  specific->addWidget(cbSpecific);
  seStartBrac = MakeSpin(pnlOptions, "seStartBrac", 0, 0, 1);
  seEndBrac = MakeSpin(pnlOptions, "seEndBrac", 0, 0, 1);
  specific->addWidget(seStartBrac);
  specific->addWidget(new QLabel("through", pnlOptions));
  specific->addWidget(seEndBrac);
  specific->addStretch(1);
  choices->addLayout(specific);
  cbLandscape = MakeCheckBox(pnlOptions, "cbLandscape", "Landscape Orientation");
  cb14Inch = MakeCheckBox(pnlOptions, "cb14Inch", "14 inch paper");
  cbBlackInk = MakeCheckBox(pnlOptions, "cbBlackInk", "Black Ink Only");
  for (QWidget* w : {static_cast<QWidget*>(cbLandscape), static_cast<QWidget*>(cb14Inch),
                     static_cast<QWidget*>(cbBlackInk)})
    choices->addWidget(w);
  options->addWidget(pnlOptions);
  auto* printRow = new QHBoxLayout;
  btnPreview = MakeToolButton(tabReports, "btnPreview", "Preview", "Preview the selected report");
  btnPrintReport =
      MakeToolButton(tabReports, "btnPrintReport", "Print", "Print the selected report");
  printRow->addWidget(btnPreview);
  printRow->addWidget(btnPrintReport);
  printRow->addStretch(1);
  options->addLayout(printRow);
  options->addStretch(1);
  reports->addLayout(options, 1);
  epcBracket->addTab(tabReports, "Bracket Reports");

  auto* tabExtra = new QWidget(epcBracket);
  auto* extra = new QVBoxLayout(tabExtra);
  auto* spins = new QHBoxLayout;
  spMinScore = MakeSpin(tabExtra, "spMinScore", 0, kHighestRandomScore, 5);
  spMaxScore = MakeSpin(tabExtra, "spMaxScore", 0, kHighestRandomScore, 5);
  spRepeats = MakeSpin(tabExtra, "spRepeats", 1, kRandomScoreHistory, 1);
  spins->addWidget(new QLabel("Minimum Score", tabExtra));
  spins->addWidget(spMinScore);
  spins->addWidget(new QLabel("Maximum Score", tabExtra));
  spins->addWidget(spMaxScore);
  spins->addWidget(new QLabel("No repeats in the last", tabExtra));
  spins->addWidget(spRepeats);
  spins->addWidget(new QLabel("numbers", tabExtra));
  spins->addStretch(1);
  extra->addLayout(spins);
  auto* last = new QHBoxLayout;
  last->addWidget(new QLabel("The last number generated: ", tabExtra));
  lblNUmber = new QLabel(tabExtra);
  lblNUmber->setObjectName("lblNUmber");
  last->addWidget(lblNUmber);
  last->addStretch(1);
  extra->addLayout(last);
  extra->addWidget(new QLabel("Last 20 scores", tabExtra));
  lstNumbers = new QListWidget(tabExtra);
  lstNumbers->setObjectName("lstNumbers");
  extra->addWidget(lstNumbers, 1);
  QPushButton* generate = MakeToolButton(tabExtra, "epFocusButton1", "Generate a Score", "");
  extra->addWidget(generate);
  epcBracket->addTab(tabExtra, "Extra Stuff");
  epcBracket->setTabVisible(kPageStatus, false);
  epcBracket->setTabVisible(kPageList, false);
  epcBracket->setCurrentIndex(kPageGraphic);
  top->addWidget(epcBracket, 1);
  // Over the pages, the picture and the panels no hint is showing.
  for (QWidget* w :
       std::initializer_list<QWidget*>{epcBracket, tabGraphic, Image1, tabOpponents, tabPayouts,
                                       tabReports, tabExtra, pnlShuffle, pnlOptions})
    w->installEventFilter(this);
  grdPayouts->installEventFilter(this);

  filling_ = true;
  LoadBracketReportDefs();
  for (int r = 0; r < kBracketReportDefs; ++r) {
    const std::string title =
        BracketReportDefs()[static_cast<std::size_t>(r)].Get(bracket_report::Title);
    if (title.empty()) continue;
    auto* item = new QListWidgetItem(ToQString(title), lstReport);
    item->setData(Qt::UserRole, r);
  }
  if (lstReport->count() > 0) lstReport->setCurrentRow(0);
  for (const TResultsSetItem& item : ResultsSetItems())
    cmbBracketList->addItem(ToQString(item.Text), item.Set);
  cmbBracketList->setVisible(cmbBracketList->count() > 1);
  shownSet_ = cmbBracketList->count() > 0 ? cmbBracketList->itemData(0).toInt() : 0;
  const int weeks = OpenLeague().Rules.Get(rules::NumWeeks);
  for (int w = 1; w <= weeks; ++w) cmbSquadList->addItem(ToQString(WeekItemText(w)), w);
  cmbSquadList->setCurrentIndex(cmbSquadList->findData(static_cast<int>(BracketCurrentWeek())));
  ShowWeekButtons();
  SetRandomScoreDefaults(random_);
  LoadRandomScoreSettings(random_);
  picks_.seed(static_cast<std::minstd_rand::result_type>(Now() * 86400.0));
  ShowRandomScoreState();
  filling_ = false;

  connect(cmbBracketList, &QComboBox::currentIndexChanged, this, &TfrmBrackets::ChangeSet);
  connect(btnPrevBracket, &QPushButton::clicked, this, [this] {
    cmbBracketList->setCurrentIndex(std::max(0, cmbBracketList->currentIndex() - 1));
  });
  connect(btnNextBracket, &QPushButton::clicked, this, [this] {
    cmbBracketList->setCurrentIndex(
        std::min(cmbBracketList->count() - 1, cmbBracketList->currentIndex() + 1));
  });
  connect(cmbSquadList, &QComboBox::currentIndexChanged, this, &TfrmBrackets::ChangeWeek);
  connect(btnPrevSquad, &QPushButton::clicked, this,
          [this] { cmbSquadList->setCurrentIndex(std::max(0, cmbSquadList->currentIndex() - 1)); });
  connect(btnNextSquad, &QPushButton::clicked, this, [this] {
    cmbSquadList->setCurrentIndex(
        std::min(cmbSquadList->count() - 1, cmbSquadList->currentIndex() + 1));
  });
  connect(btnLock, &QCheckBox::clicked, this, &TfrmBrackets::LockToggled);
  connect(btnShuffle, &QPushButton::clicked, this, &TfrmBrackets::Shuffle);
  connect(btnShuffle2, &QPushButton::clicked, this, &TfrmBrackets::Shuffle);
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
  connect(epcBracket, &QTabWidget::currentChanged, this, [this] { ShowSetStatus(); });
  connect(lstBowlers, &QTreeWidget::currentItemChanged, this, [this] { ShowOpponents(); });
  connect(lstOpp, &QTreeWidget::itemDoubleClicked, this, [this] { OpponentDoubleClicked(); });
  for (QSpinBox* spin : {spMinScore, spMaxScore, spRepeats})
    connect(spin, &QSpinBox::valueChanged, this, [this] {
      if (filling_) return;
      random_.Set(MinScore, static_cast<std::uint16_t>(spMinScore->value()));
      random_.Set(MaxScore, static_cast<std::uint16_t>(spMaxScore->value()));
      random_.Set(NoRepeatCount, static_cast<std::uint16_t>(spRepeats->value()));
      ShowRandomScoreState();
    });
  connect(generate, &QPushButton::clicked, this, &TfrmBrackets::GenerateScore);
  connect(lstReport, &QListWidget::currentRowChanged, this, [this] { ShowReportOptions(); });
  connect(lstReport, &QListWidget::itemDoubleClicked, this, [this] { PrintReport(true); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { PrintReport(true); });
  connect(btnPrintReport, &QPushButton::clicked, this, [this] { PrintReport(false); });
  const auto option = [this](auto* control, auto signal, auto write) {
    connect(control, signal, this, [this, write] {
      TBracketReportDef* def = SelectedReport();
      if (filling_ || def == nullptr) return;
      write(*def);
      ShowReportOptions();
    });
  };
  namespace rd = bracket_report;
  option(cbLandscape, &QCheckBox::toggled, [this](TBracketReportDef& d) {
    d.Set(rd::Landscape, static_cast<std::uint8_t>(cbLandscape->isChecked()));
  });
  option(cb14Inch, &QCheckBox::toggled, [this](TBracketReportDef& d) {
    d.Set(rd::LegalPaper, static_cast<std::uint8_t>(cb14Inch->isChecked()));
  });
  option(cbBlackInk, &QCheckBox::toggled, [this](TBracketReportDef& d) {
    d.Set(rd::ColourInk, static_cast<std::uint8_t>(!cbBlackInk->isChecked()));
  });
  const QRadioButton* const which[] = {cbAllBrackets, cbFinished, cbUnfinished, cbSpecific};
  for (std::uint8_t w = 0; w < 4; ++w)
    option(which[w], &QRadioButton::clicked,
           [w](TBracketReportDef& d) { d.Set(rd::WhichBrackets, w); });
  option(seStartBrac, &QSpinBox::valueChanged,
         [this](TBracketReportDef& d) { d.Set(rd::FirstBracket, seStartBrac->value()); });
  option(seEndBrac, &QSpinBox::valueChanged,
         [this](TBracketReportDef& d) { d.Set(rd::LastBracket, seEndBrac->value()); });

  paging_.PerScreen = 0;
  Brackets().Payouts.PayoutSortKey = 0;
  BuildPayoutList(BracketCurrentWeek());
  ShowSetStatus();
  RefreshPayouts();
  BuildOpponentView();
  connect(cmPayoutSort, &QComboBox::currentIndexChanged, this, &TfrmBrackets::SortPayouts);
  ApplyHints(this);
  RzClockStatus1->Start();
}

void TfrmBrackets::ShowCaption() {
  setWindowTitle(ToQString(OpenLeague().Rules.Get(rules::LeagueName) + " -- " +
                           WeekItemText(BracketCurrentWeek()) + " Brackets"));
}

void TfrmBrackets::ShowWeekButtons() {
  const int at = cmbSquadList->currentIndex();
  EnableButton(btnPrevSquad, at > 0);
  EnableButton(btnNextSquad, at >= 0 && at < cmbSquadList->count() - 1);
  btnPrevSquad->setVisible(kWeekSelectorOffered && at > 0);
  btnNextSquad->setVisible(kWeekSelectorOffered && at >= 0 && at < cmbSquadList->count() - 1);
}

void TfrmBrackets::ChangeWeek(int index) {
  if (filling_ || index < 0) return;
  SetBracketCurrentWeek(cmbSquadList->itemData(index).toInt());
  RecomputeLeagueNow(false);
  BuildPayoutList(BracketCurrentWeek());
  paging_.PerScreen = 0;
  ShowSetStatus();
  RefreshPayouts();
  BuildOpponentView();
  ShowWeekButtons();
  ShowCaption();
}

std::pair<QColor, QColor> TfrmBrackets::PayoutCellColours(int zone, int column, int record) const {
  if (record == 1) return {kNavy, Qt::yellow};
  QColor back = Qt::white;
  if (zone == 2 && column == kPayoutSetColumns)
    back = QColor(0xFF, 0xFF, 0xD9);
  else if (record == grdPayouts->Grid().CurrentRecord())
    back = Qt::cyan;
  else if (record % 2 == 0)
    back = QColor(240, 240, 240);
  QColor ink = Qt::black;
  if (zone == 3) ink = kNavy;
  if (zone == 2) {
    const auto& list = Brackets().Payouts.List;
    const auto at = static_cast<std::size_t>(record - 2);
    const bool in = column < kPayoutSetColumns && at < list.size() && PayoutInSet(list[at], column);
    ink = in ? QColor(Qt::blue) : QColor(Qt::gray);
  }
  return {back, ink};
}

bool TfrmBrackets::eventFilter(QObject* watched, QEvent* e) {
  if (watched == grdPayouts) {
    // Entering the grid puts the cursor on the first column of the current record.
    TDarizavuGrid& g = grdPayouts->Grid();
    if (e->type() == QEvent::FocusIn && g.RecordCount() > 0)
      g.GotoCell(1, 1, std::clamp(g.CurrentRecord(), 1, g.RecordCount()));
    return TScreenForm::eventFilter(watched, e);
  }
  if (e->type() == QEvent::Enter) ShowStatusTip(QString());
  return TScreenForm::eventFilter(watched, e);
}

void TfrmBrackets::ShowSetStatus() {
  if (filling_) return;
  const int week = BracketCurrentWeek();
  ProcessBracketSet(week, shownSet_);
  const TBracketStateHeader& h = Brackets().Process.Header;
  const bool none = h.Get(st_::EntriesTotal) == 0;
  const bool locked = h.Get(st_::Locked) != 0;
  const int page = epcBracket->currentIndex();
  const bool attention = none || !locked;
  lblNone->setVisible(none);
  lblShuffle->setVisible(!none && !locked);
  btnShuffle->setVisible(!none && !locked);
  pnlShuffle->setVisible(attention && page != kPagePayouts && page != kPageExtra);
  lblHelp->setText(ToQString(ResultsStatusText(h)));
  // Reports of a set that cannot be shown are not offered either.
  lstReport->setEnabled(!attention);
  pnlOptions->setEnabled(!attention);
  btnPreview->setEnabled(!attention);
  btnPrintReport->setEnabled(!attention);
  if (page == kPageReports) ShowReportOptions();
  DrawGraphicView();
}

TBracketReportDef* TfrmBrackets::SelectedReport() const {
  const QListWidgetItem* item = lstReport->currentItem();
  if (item == nullptr) return nullptr;
  const int r = item->data(Qt::UserRole).toInt();
  if (r < 0 || r >= kBracketReportDefs) return nullptr;
  return &BracketReportDefs()[static_cast<std::size_t>(r)];
}

void TfrmBrackets::ShowReportOptions() {
  const TBracketReportDef* def = SelectedReport();
  pnlOptions->setVisible(def != nullptr);
  lblReportOptions->setVisible(def != nullptr);
  if (def == nullptr) return;
  namespace rd = bracket_report;
  const bool was = filling_;
  filling_ = true;
  const int count = Brackets().Process.Header.Get(st_::BracketCount);
  for (QSpinBox* spin : {seStartBrac, seEndBrac}) spin->setRange(0, count);
  seStartBrac->setValue(def->Get(rd::FirstBracket));
  seEndBrac->setValue(def->Get(rd::LastBracket));
  cbLandscape->setChecked(def->Get(rd::Landscape) != 0);
  cb14Inch->setChecked(def->Get(rd::LegalPaper) != 0);
  cbBlackInk->setChecked(def->Get(rd::ColourInk) == 0);
  const int which = def->Get(rd::WhichBrackets);
  QRadioButton* const choices[] = {cbAllBrackets, cbFinished, cbUnfinished, cbSpecific};
  choices[std::clamp(which, 0, 3)]->setChecked(true);
  seStartBrac->setEnabled(which == 3);
  seEndBrac->setEnabled(which == 3);
  filling_ = was;
}

void TfrmBrackets::PrintReport(bool preview) {
  const QListWidgetItem* item = lstReport->currentItem();
  if (item == nullptr || !lstReport->isEnabled()) return;
  const int r = item->data(Qt::UserRole).toInt();
  const int week = BracketCurrentWeek();
  TPayoutState& pay = Brackets().Payouts;
  const int key = pay.PayoutSortKey;
  if (r == 0) {
    const int count = Brackets().Process.Header.Get(st_::BracketCount);
    const TDiagramChoice c = DiagramChoice(BracketReportDefs()[0], count);
    PrintBracketDiagrams(0, shownSet_, c.From, c.To, 0, preview, true);
  } else {
    PrintBracketListReport(r, preview, &view_);
  }
  // The money reports sort the list their own way; the screen's order comes back.
  BuildPayoutList(week);
  pay.PayoutSortKey = key;
  SortPayoutList();
  grdPayouts->viewport()->update();
  ProcessBracketSet(week, shownSet_);
}

void TfrmBrackets::DrawGraphicView() {
  const TBracketStateHeader& h = Brackets().Process.Header;
  const bool locked = h.Get(st_::Locked) != 0;
  btnLock->setChecked(locked);
  btnLock->setText(locked ? "Shuffled" : "Unlocked");
  btnShuffle2->setVisible(!locked);
  btnLock->setVisible(locked);
  const int count = shownSet_ >= 1 ? h.Get(st_::BracketCount) : 0;
  const TBracketDef& def = Brackets().Block.Def(std::max(shownSet_, 1));
  paging_.Settle(def.Get(def_::FieldSize[0]));
  drawnCount_ = paging_.Shown(count);
  drawnFirst_ = paging_.Start(count);
  const QSize size = Image1->size().expandedTo(Image1->minimumSize());
  TDiagramLayout layout =
      ResultsDiagramLayout(def, std::max(drawnCount_, 1), size.width(), size.height());
  std::vector<TDiagramBracket> shown;
  const auto& list = Brackets().SetBrackets[static_cast<std::size_t>(std::max(shownSet_, 1) - 1)];
  if (h.Get(st_::EntriesPlaced) > 0)
    for (int b = drawnFirst_; b < drawnFirst_ + drawnCount_ && b <= static_cast<int>(list.size());
         ++b) {
      const TBracketObject& bracket = list[static_cast<std::size_t>(b - 1)];
      shown.push_back({&bracket, def.Get(def_::Title),
                       ResultsCaption(bracket, def.Get(def_::StartGame)), "", ""});
    }
  Image1->setPixmap(QPixmap::fromImage(DrawBracketDiagramPicture(size, layout, shown)));
  const int at = cmbBracketList->currentIndex();
  btnPrevBracket->setVisible(cmbBracketList->count() > 1 && at > 0);
  btnNextBracket->setVisible(cmbBracketList->count() > 1 && at < cmbBracketList->count() - 1);
  EnableButton(btnPlus, paging_.MoreEnabled(count));
  EnableButton(btnMinus, paging_.FewerEnabled());
}

void TfrmBrackets::ChangeSet(int index) {
  if (index < 0) return;
  shownSet_ = cmbBracketList->itemData(index).toInt();
  paging_.PerScreen = 0;
  ShowSetStatus();
}

void TfrmBrackets::Page(void (*step)(TGraphicPaging&, int)) {
  if (epcBracket->currentIndex() != kPageGraphic) return;
  step(paging_, Brackets().Process.Header.Get(st_::BracketCount));
  DrawGraphicView();
}

void TfrmBrackets::LockToggled(bool on) {
  TBracketStateHeader& h = Brackets().Process.Header;
  if (on) {
    h.Set(st_::Locked, std::uint8_t{1});
  } else {
    const int answer = ShowDialog(
        "Unlocking this screen will allow you to alter the lineup for bowlers and re-shuffle this "
        "bracket set.\nThis can change the pairings and results!\nDo you want to do this???",
        kKindWarning, kBtnOk | kBtnCancel);
    if (answer == kResultOk) {
      // Only a new shuffle accepted changes the lock; until then it may be taken.
      btnShuffle2->setVisible(true);
      btnLock->setText("Unlocked");
    } else {
      h.Set(st_::Locked, std::uint8_t{1});
    }
    on = answer != kResultOk;
  }
  SetShuffledFlag(BracketCurrentWeek(), shownSet_, h.Get(st_::Locked) != 0);
  if (on) DrawGraphicView();
}

void TfrmBrackets::Shuffle() {
  ShuffleSetForWeek(BracketCurrentWeek(), shownSet_);
  BuildPayoutList(BracketCurrentWeek());
  ShowSetStatus();
  BuildOpponentView();
  RefreshPayouts();
}

void TfrmBrackets::RefreshPayouts() {
  TDarizavuGrid& g = grdPayouts->Grid();
  TkxGridZone& sets = g.GetZone(2);
  for (int s = 1; s <= kPayoutSetColumns; ++s) {
    TkxGridColumn& column = sets.GetColumn(s);
    const bool inUse = s <= BracketSetCount;
    const TBracketDef* def = inUse ? &Brackets().Block.Def(s) : nullptr;
    column.SetHeaderText(def ? def->Get(def_::Title) : std::string());
    column.SetHidden(!def || def->Get(def_::Enabled) == 0);
    column.SetFooterText(PayoutSetFooter(s));
  }
  g.GetZone(1).GetColumn(1).SetFooterText("Totals:");
  for (int c = 1; c <= 3; ++c) g.GetZone(3).GetColumn(c).SetFooterText(PayoutTotalFooter(c - 1));
  const bool was = filling_;
  filling_ = true;
  cmPayoutSort->clear();
  for (const std::string& item : PayoutSortItems()) cmPayoutSort->addItem(ToQString(item));
  cmPayoutSort->setCurrentIndex(0);
  filling_ = was;
  g.SetRecordCount(static_cast<int>(Brackets().Payouts.List.size()) + 1);
  grdPayouts->viewport()->update();
}

void TfrmBrackets::SortPayouts(int item) {
  if (filling_ || item < 0) return;
  TPayoutState& p = Brackets().Payouts;
  p.PayoutSortKey = PayoutSortKeyOfItem(item);
  SortPayoutList();
  grdPayouts->viewport()->update();
}

std::string TfrmBrackets::PayoutCell(int zone, int column, int record) const {
  if (record == 1) return zone == 2 && column < kPayoutSetColumns ? "Refund/Payout" : "";
  const auto& list = Brackets().Payouts.List;
  if (record < 2 || record - 2 >= static_cast<int>(list.size())) return "";
  const tPayoutObject& entry = list[static_cast<std::size_t>(record - 2)];
  if (zone == 1) return column == 1 ? PayoutNameText(entry) : PayoutLaneText(entry);
  if (zone == 2) return column < kPayoutSetColumns ? PayoutSetText(entry, column) : "";
  return PayoutTotalText(entry, column - 1);
}

void TfrmBrackets::BuildOpponentView() {
  if (shownSet_ < 1) return;
  nrx::BuildOpponentView(BracketCurrentWeek(), shownSet_, view_);
  lstBowlers->clear();
  for (const int index : view_.Listed) {
    const TEntrantColumns c = EntrantColumns(view_.EntrantLines[static_cast<std::size_t>(index)]);
    auto* item = new QTreeWidgetItem(lstBowlers,
                                     {ToQString(c.Name), ToQString(c.Entered), ToQString(c.Pending),
                                      ToQString(c.Lost), ToQString(c.Won), ToQString(c.Lane)});
    item->setData(0, Qt::UserRole, index);
    AlignAsSections(item, lstBowlers);
  }
  if (lstBowlers->topLevelItemCount() > 0) lstBowlers->setCurrentItem(lstBowlers->topLevelItem(0));
  ShowOpponents();
}

void TfrmBrackets::ShowOpponents() {
  lstOpp->clear();
  opponents_.clear();
  const QTreeWidgetItem* current = lstBowlers->currentItem();
  if (!current) return;
  const int index = current->data(0, Qt::UserRole).toInt();
  opponents_ = BuildOpponentLines(BracketCurrentWeek(), shownSet_,
                                  view_.EntrantLines[static_cast<std::size_t>(index)]);
  for (std::size_t k = 0; k < opponents_.size(); ++k) {
    const TOpponentColumns c = OpponentColumns(opponents_[k]);
    auto* item =
        new QTreeWidgetItem(lstOpp, {ToQString(c.Opponent), ToQString(c.Set), ToQString(c.Bracket),
                                     ToQString(c.Lane), ToQString(c.Payout), ""});
    item->setData(0, Qt::UserRole, static_cast<int>(k));
    AlignAsSections(item, lstOpp);
    if (c.Heading) {
      QFont f = item->font(0);
      f.setBold(true);
      f.setUnderline(true);
      for (int column = 0; column < item->columnCount(); ++column) {
        item->setFont(column, f);
        item->setForeground(column, Qt::blue);
      }
    }
  }
}

void TfrmBrackets::OpponentDoubleClicked() {
  const QTreeWidgetItem* current = lstOpp->currentItem();
  if (!current) return;
  const TOpponentLine& line =
      opponents_.at(static_cast<std::size_t>(current->data(0, Qt::UserRole).toInt()));
  const int set = OpponentLineSet(line);
  if (line.Bracket <= 0 || set < 1 ||
      static_cast<int>(Brackets().SetBrackets[static_cast<std::size_t>(set - 1)].size()) <
          line.Bracket)
    return;
  if (set != shownSet_) {
    const int at = cmbBracketList->findData(set);
    if (at < 0) return;
    cmbBracketList->setCurrentIndex(at);
  }
  epcBracket->setCurrentIndex(kPageGraphic);
  paging_.FirstShown = line.Bracket;
  ShowSetStatus();
}

void TfrmBrackets::ShowRandomScoreState() {
  CheckRandomScoreSettings(random_);
  const bool was = filling_;
  filling_ = true;
  spMinScore->setValue(random_.Get(MinScore));
  spMaxScore->setValue(random_.Get(MaxScore));
  spRepeats->setValue(random_.Get(NoRepeatCount));
  filling_ = was;
  const int last = random_.Get(LastNumber);
  lblNUmber->setText(last == 0 ? QString() : QString::number(last));
  lstNumbers->clear();
  for (const std::string& line : RandomScoreHistoryLines(random_))
    lstNumbers->addItem(ToQString(line));
}

void TfrmBrackets::GenerateScore() {
  GenerateRandomScore(random_, Now(), picks_);
  ShowRandomScoreState();
}

void TfrmBrackets::keyPressEvent(QKeyEvent* e) {
  const bool graphic = epcBracket->currentIndex() == kPageGraphic;
  const int count = Brackets().Process.Header.Get(st_::BracketCount);
  const auto page = [&](void (*step)(TGraphicPaging&, int)) {
    if (!graphic) return false;
    step(paging_, count);
    DrawGraphicView();
    return true;
  };
  bool handled = false;
  switch (e->key()) {
    case Qt::Key_Home:
      handled = page([](TGraphicPaging& p, int) { p.First(); });
      break;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
      handled = page([](TGraphicPaging& p, int) { p.PageUp(); });
      break;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
      handled = page([](TGraphicPaging& p, int n) { p.PageDown(n); });
      break;
    case Qt::Key_End:
      handled = page([](TGraphicPaging& p, int n) { p.Last(n); });
      break;
    case Qt::Key_Plus:
      handled = page([](TGraphicPaging& p, int) { p.More(); });
      break;
    case Qt::Key_Minus:
      handled = page([](TGraphicPaging& p, int) { p.Fewer(); });
      break;
    case Qt::Key_Left:
      if (btnPrevBracket->isVisible()) btnPrevBracket->click();
      handled = true;
      break;
    case Qt::Key_Right:
      if (btnNextBracket->isVisible()) btnNextBracket->click();
      handled = true;
      break;
    case Qt::Key_F7:
      if (e->modifiers() & Qt::ShiftModifier) ShowPrintScreen(this, "Bracket Results");
      handled = true;
      break;
    default:
      // The other function keys but help mean nothing here.
      handled = e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12;
      break;
  }
  if (!handled) TScreenForm::keyPressEvent(e);
}

void TfrmBrackets::FetchScores() {
  RecomputeLeagueNow(false);
  if (ScoreImportEngineInstalled()) {
    LoadScoringSettings(0);
    // The waiting file's week is read first, so that a file of another week is refused.
    ReadImportStatus(0, false, (RecapData().OptionWord & lineup_option::Nicknames) != 0);
    bool logged = false;
    // New scores only, with averages made from the handicaps the lanes used.
    ImportScores(true, false, {}, 0, true, 3, false, 0, logged);
    SaveScoringSettings();
  }
  OnBracketScoresFetched();
  RecomputeLeagueNow(false);
  BuildPayoutList(BracketCurrentWeek());
  ShowSetStatus();
  RefreshPayouts();
  BuildOpponentView();
}

void TfrmBrackets::ShowScreenHelp() {
  const char* topic = "Welcome";
  switch (epcBracket->currentIndex()) {
    case kPageGraphic:
      topic = "Graphic_View";
      break;
    case kPageOpponents:
      topic = "Opponent_View";
      break;
    case kPagePayouts:
      topic = "Payout_display";
      break;
    case kPageReports:
      topic = "Bracket_Reports";
      break;
    default:
      break;
  }
  ShowHelpTopic(topic, Program().BracketHelpFile);
}

void TfrmBrackets::done(int result) {
  SaveRandomScoreSettings(random_);
  SaveBracketsAtClose();
  SaveBracketReportDefs();
  TScreenForm::done(result);
}

void ShowBracketResults() {
  if (ResultsSetItems().empty()) {
    ShowInfo(kNoEnabledSetText);
    return;
  }
  TfrmBrackets form;
  form.exec();
}

}  // namespace nrx
