#include "treasury/ui/weekly_fees_screen.h"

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
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_maintenance.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "screens/ui/cell_table.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_entry.h"
#include "treasury/fee_grids.h"
#include "treasury/fee_rules.h"
#include "treasury/fee_week_moves.h"
#include "treasury/finance_reset.h"
#include "treasury/journal.h"
#include "treasury/team_money.h"
#include "treasury/treasury_files.h"
#include "treasury/ui/fee_codes_screen.h"
#include "treasury/ui/fines_tab.h"
#include "treasury/ui/quick_pay_screen.h"
#include "treasury/ui/summary_tabs.h"
#include "treasury/ui/treasurer_debug.h"
#include "treasury/verify_funds.h"
#include "treasury/weekly_fees_session.h"
#include "treasury/weekly_fees_set.h"
#include "weekly/ui/score_entry_screen.h"

namespace nrx {

namespace {

// Option bits of the rules record this screen reads and writes.
constexpr std::uint8_t kTeamOnlyBit = 0x01, kLastFirstBit = 0x02, kSummaryBit = 0x40,
                       kLongerBit = 0x80;       // treasury options
constexpr std::uint16_t kNicknameBit = 0x0100;  // name display word
constexpr std::uint8_t kNoFirstNamesBit = 0x04, kMiddleBit = 0x10, kJrBit = 0x20,
                       kOptionsHiddenBit = 0x80;  // name display byte
constexpr int kMaxTeamRows = 17;
constexpr int kMaxBowlerRows = 14;  // 12 lines, the spacer and the totals

TWeeklyFeesSet& S() {
  return WeeklyFeesSet();
}

bool Bit(std::uint8_t v, std::uint8_t bit) {
  return (v & bit) != 0;
}
std::uint8_t WithBit(std::uint8_t v, std::uint8_t bit, bool on) {
  return static_cast<std::uint8_t>(on ? v | bit : v & ~bit);
}

QColor ToColour(std::uint32_t rgb) {
  return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

std::int32_t RegularTotal(int week) {
  return TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(week)][1].Get(fee_code::Amount[0]);
}

// Opens the fee codes form until week 1 has a regular fee or the treasurer gives up.
bool RunFeeSetupUntilDone() {
  for (;;) {
    if (WeekOneHasRegularFee()) return RegularTotal(1) > 0;
    ShowWeeklyFeeCodes(1);
    LoadFeeCodesByWeek(FeeTreasurerWeek());
    if (WeekOneHasRegularFee()) continue;
    const int answer = ShowDialog(
        "Regular Fees are still not set up. They must be set in order to enter Weekly Fees. Do "
        "you want to continue with setup?",
        kKindWarning, kBtnYes | kBtnNo | kBtnAbort);
    if (answer == kResultYes) continue;
    ShowInfo("Fees must be set up before you can start to enter Weekly Fees.");
    return false;
  }
}

}  // namespace

bool CheckWeeklyFeesSetup() {
  LoadFeeCodesByWeek(FeeTreasurerWeek());
  LoadWeeklySummaries();
  const int shown = std::max(1, FeeTreasurerWeek());
  S().Work.ShownWeek = shown;
  if (!WeekOneHasRegularFee()) {
    ShowInfo("You haven't set up weekly fees yet. You must set these up before entering fees.");
    if (!RunFeeSetupUntilDone()) return false;
  }
  if (shown > 1 && RegularTotal(shown) == 0) CopyFeeCodesForward(shown);
  return true;
}

void ShowWeeklyFees(int team) {
  if (OpenWeeklyFeesFiles() == 0 && CheckWeeklyFeesSetup()) {
    auto* form = new TfrmWeeklyFees(team);
    form->exec();
    delete form;
  }
  CloseFinanceFiles();
}

TfrmWeeklyFees::TfrmWeeklyFees(int team, QWidget* parent)
    : TScreenForm(parent, "Treasurer_Weekly_Fees"), tag_(team) {
  setObjectName("frmWeeklyFees");
  auto* outer = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  auto* btnPrevTeam = button("btnPreviousTeam", "<", "PageUp: Previous Team");
  cbTeam = new QComboBox(this);
  cbTeam->setObjectName("cbTeam");
  auto* btnNextTeam = button("btnNextTeam", ">", "PageDown: Next Team");
  auto* btnPrevWeek = button("btnPrevWeek", "<", "Previous Week");
  cbWeek = new QComboBox(this);
  cbWeek->setObjectName("cbWeek");
  auto* btnNextWeek = button("btnNextWeek", ">", "Next Week");
  for (QWidget* w : std::initializer_list<QWidget*>{btnPrevTeam, cbTeam, btnNextTeam, btnPrevWeek,
                                                    cbWeek, btnNextWeek})
    top->addWidget(w);
  top->addStretch();
  outer->addLayout(top);

  tabFinance = new QTabWidget(this);
  tabFinance->setObjectName("tabFinance");
  auto* tsWklyFees = new QWidget;
  tsWklyFees->setObjectName("tsWklyFees");
  tabFinance->addTab(tsWklyFees, "Weekly Fees");
  QWidget* tsReports = nullptr;
  for (auto [name, caption] : {std::pair{"tsLeagueFunds", "League Funds"},
                               {"tsSummary", "Transaction Summary"},
                               {"tsFeesSummary", "Team Payment Summary"},
                               {"tsFines", "Fines"},
                               {"tsReports", "Reports"}}) {
    auto* page = new QWidget;
    page->setObjectName(name);
    tabFinance->addTab(page, QString::fromLatin1(caption));
    tsReports = page;
  }
  MakeResetGroup(tsReports);
  outer->addWidget(tabFinance, 1);
  summaryTabs_ = new TSummaryTabs(this, top);
  {
    auto* tsFines = tabFinance->findChild<QWidget*>("tsFines");
    finesTab_ = new TFinesTab(cbTeam, cbWeek, tsFines);
    (new QVBoxLayout(tsFines))->addWidget(finesTab_);
  }

  auto* fees = new QGridLayout(tsWklyFees);
  teamCells_ = new TCellModel(kMaxTeamRows, kTeamGridColumns, this);
  bowlerCells_ = new TCellModel(kMaxBowlerRows, kBowlerGridColumns, this);
  // A refused entry stays in its cell as typed until the cell takes one.
  auto shown = [this](TCellView* const* view, std::string (*text)(int, int)) {
    return [this, view, text](int r, int c) {
      if (refused_.View && refused_.View == *view && refused_.Row == r && refused_.Column == c)
        return refused_.Text;
      return text(r, c - 1);
    };
  };
  teamCells_->Text = shown(&tblTeam, TeamCellText);
  teamCells_->Editable = [](int r, int c) { return !IsTeamCellReadOnly(r, c - 1); };
  teamCells_->Background = [](int r, int c) {
    return ToColour(TeamCellColours(r, c - 1).Background);
  };
  teamCells_->Foreground = [](int r, int c) { return ToColour(TeamCellColours(r, c - 1).Text); };
  bowlerCells_->Text = shown(&tblBlrFees, BowlerCellText);
  bowlerCells_->Editable = [](int r, int c) { return !IsBowlerCellReadOnly(r, c - 1); };
  bowlerCells_->Background = [](int r, int c) {
    return ToColour(BowlerCellColours(r, c - 1).Background);
  };
  bowlerCells_->Foreground = [](int r, int c) {
    return ToColour(BowlerCellColours(r, c - 1).Text);
  };
  tblTeam = new TCellView(teamCells_, "tblTeam", tsWklyFees);
  tblBlrFees = new TCellView(bowlerCells_, "tblBlrFees", tsWklyFees);
  // A refused entry puts the cursor back on its cell, its text still in the editor, once
  // the view has moved on: leaving it again checks it again. A refused amount is not
  // kept: the cell shows the amount it held at once, so nothing else is held up by it.
  auto commit = [this](TCellView* view, bool bowler) {
    return [this, view, bowler](int r, int c, const std::string& text) {
      if (bowler)
        TypeBowlerCell(r, c - 1, text);
      else
        TypeTeamCell(r, c - 1, text);
      const bool ok = (bowler ? ValidateBowlerCell() : ValidateTeamCell()) == 0;
      ++commits_;
      if ((ok || IsAmountCell(bowler, c - 1)) && refused_.View == view && refused_.Row == r &&
          refused_.Column == c)
        refused_ = {};
      if (!ok && !IsAmountCell(bowler, c - 1)) refused_ = {view, r, c, text};
      QTimer::singleShot(0, this, [this, view, r, c, ok] {
        RefreshGrids();
        if (ok) return;
        view->EditCell(r, c);
      });
      return ok;
    };
  };
  teamCells_->Commit = commit(tblTeam, false);
  bowlerCells_->Commit = commit(tblBlrFees, true);
  fees->addWidget(tblTeam, 0, 0, 1, 4);
  btnRegFees = new QPushButton("Reg. Fees", tsWklyFees);
  btnRegFees->setObjectName("btnRegFees");
  btnOtherFees = new QPushButton("Other Fees", tsWklyFees);
  btnOtherFees->setObjectName("btnOtherFees");
  btnSummary = new QPushButton("Summary", tsWklyFees);
  btnSummary->setObjectName("btnSummary");
  btnDetail = new QPushButton("Detail", tsWklyFees);
  btnDetail->setObjectName("btnDetail");
  for (QPushButton* b : {btnRegFees, btnOtherFees, btnSummary, btnDetail}) {
    b->setCheckable(true);
    b->setAutoDefault(false);
  }
  fees->addWidget(btnRegFees, 1, 0);
  fees->addWidget(btnOtherFees, 1, 1);
  fees->addWidget(btnSummary, 1, 2);
  fees->addWidget(btnDetail, 1, 3);
  // The bowler grid's caption: one label per view, as the view buttons choose.
  auto* captions = new QHBoxLayout;
  for (auto [label, name] : {std::pair{&lblBlrInfo, "lblBlrInfo"},
                             {&lblBlrInfo2, "lblBlrInfo2"},
                             {&lblBlrInfo3, "lblBlrInfo3"}}) {
    *label = new QLabel(tsWklyFees);
    (*label)->setObjectName(name);
    QFont bold = (*label)->font();
    bold.setBold(true);
    (*label)->setFont(bold);
    captions->addWidget(*label);
  }
  captions->addStretch();
  fees->addLayout(captions, 2, 0, 1, 4);
  fees->addWidget(tblBlrFees, 3, 0, 1, 4);

  pnlOptions = new QWidget(this);
  pnlOptions->setObjectName("pnlOptions");
  auto* options = new QVBoxLayout(pnlOptions);
  ckTeam = MakeCheckBox(pnlOptions, "ckTeam", "Show Team Only");
  ckIndividual = MakeCheckBox(pnlOptions, "ckIndividual", "Show Individual Records");
  ckFirst = MakeCheckBox(pnlOptions, "ckFirst", "Show First Names");
  ckNickname = MakeCheckBox(pnlOptions, "ckNickname", "Show Nickname");
  ckMiddle = MakeCheckBox(pnlOptions, "ckMiddle", "Show Middle Initial");
  ckJr = MakeCheckBox(pnlOptions, "ckJr", "Show Jr/Sr/III");
  ckLastFirst = MakeCheckBox(pnlOptions, "ckLastFirst", "Show Last Name First");
  ckAlways = MakeCheckBox(pnlOptions, "ckAlways", "Always show options");
  ckLonger = MakeCheckBox(pnlOptions, "ckLonger", "Show Longer List");
  for (QCheckBox* b :
       {ckTeam, ckIndividual, ckFirst, ckNickname, ckMiddle, ckJr, ckLastFirst, ckAlways, ckLonger})
    options->addWidget(b);
  auto* btnHideOptions = new QPushButton("&Hide Options", pnlOptions);
  btnHideOptions->setObjectName("btnHideOptions");
  btnHideOptions->setAutoDefault(false);
  options->addWidget(btnHideOptions);
  fees->addWidget(pnlOptions, 0, 4, 4, 1);

  auto* bottom = new QHBoxLayout;
  lblHints = MakeStatusPane("lblHints");
  tblTeam->HintPane = lblHints;
  tblBlrFees->HintPane = lblHints;
  bottom->addWidget(lblHints, 1);
  auto* btnOptions = button("btnOptions", "Options", "Display weekly fee entry screen options");
  auto* btnQuikPay =
      button("btnQuikPay", "Quick Pay", "Use Quick Pay Screen to charge Bowling Fees.");
  auto* btnEnterScores = button("btnEnterScores", "Enter Scores", "Enter Scores");
  auto* btnDone = button("btnDone", "Close", "Close");
  bottom->addWidget(btnOptions);
  bottom->addWidget(btnQuikPay);
  bottom->addWidget(btnEnterScores);
  MakeReportsTab(tsReports, bottom);
  bottom->addWidget(btnDone);
  MakeCommandButtons(bottom);
  outer->addLayout(bottom);

  connect(cbTeam, &QComboBox::currentIndexChanged, this, &TfrmWeeklyFees::TeamChanged);
  connect(cbWeek, &QComboBox::currentIndexChanged, this, &TfrmWeeklyFees::WeekChanged);
  connect(btnPrevTeam, &QPushButton::clicked, this, [this] { StepTeam(-1); });
  connect(btnNextTeam, &QPushButton::clicked, this, [this] { StepTeam(1); });
  connect(btnPrevWeek, &QPushButton::clicked, this, [this] { StepWeek(-1); });
  connect(btnNextWeek, &QPushButton::clicked, this, [this] { StepWeek(1); });
  connect(tabFinance, &QTabWidget::currentChanged, this, &TfrmWeeklyFees::TabChanged);
  connect(btnDone, &QPushButton::clicked, this, &TfrmWeeklyFees::reject);
  connect(btnQuikPay, &QPushButton::clicked, this, [this] {
    if (!GridsAccept()) return;
    SaveTeamMoney();
    ShowQuickPay(S().Work.ShownWeek);
    RecomputeTeamWeek(S().Entry);
    RefreshGrids();
  });
  connect(btnEnterScores, &QPushButton::clicked, this, &TfrmWeeklyFees::EnterScores);
  connect(btnOptions, &QPushButton::clicked, this, [this] {
    LoadOptionBoxes();
    if (GridsAccept()) pnlOptions->setVisible(!pnlOptions->isVisible());
  });
  connect(btnHideOptions, &QPushButton::clicked, this, [this] {
    pnlOptions->hide();
    RecomputeTeamWeek(S().Entry);
    Relayout();
  });
  connect(ckTeam, &QCheckBox::clicked, this, [this] { TeamOnlyClicked(ckTeam->isChecked()); });
  connect(ckIndividual, &QCheckBox::clicked, this,
          [this] { TeamOnlyClicked(!ckIndividual->isChecked()); });
  for (QCheckBox* b : {ckFirst, ckNickname, ckMiddle, ckJr, ckLastFirst, ckAlways, ckLonger})
    connect(b, &QCheckBox::clicked, this, [this, b] { OptionClicked(b); });
  connect(btnSummary, &QPushButton::clicked, this, [this] { ViewClicked(true); });
  connect(btnDetail, &QPushButton::clicked, this, [this] { ViewClicked(false); });
  connect(btnRegFees, &QPushButton::clicked, this, [this] { FeesKindClicked(false); });
  connect(btnOtherFees, &QPushButton::clicked, this, [this] { FeesKindClicked(true); });

  FillControls();
}

void TfrmWeeklyFees::MakeResetGroup(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* btnRecompute = new QPushButton("Verify League Funds", page);
  btnRecompute->setObjectName("btnRecompute");
  auto* btnReset = new QPushButton("Verify or Reset Fees", page);
  btnReset->setObjectName("btnReset");
  gbFeesReset = new QGroupBox("Reset Fees Information", page);
  gbFeesReset->setObjectName("gbFeesReset");
  auto* group = new QVBoxLayout(gbFeesReset);
  chVerify = MakeCheckBox(gbFeesReset, "chVerify", "");
  chReset = MakeCheckBox(gbFeesReset, "chReset", "Completely Reset Treasurer");
  chDelete = MakeCheckBox(gbFeesReset, "chDelete", "");
  btnFeesReset = new QPushButton("Reset These Items", gbFeesReset);
  btnFeesReset->setObjectName("btnFeesReset");
  for (QWidget* w : std::initializer_list<QWidget*>{chVerify, chReset, chDelete, btnFeesReset})
    group->addWidget(w);
  for (QPushButton* b : {btnRecompute, btnReset, btnFeesReset}) b->setAutoDefault(false);
  layout->addWidget(btnRecompute);
  layout->addWidget(btnReset);
  layout->addWidget(gbFeesReset);
  layout->addStretch();
  gbFeesReset->hide();

  connect(btnRecompute, &QPushButton::clicked, this, [this] {
    VerifyWeek(S().Work.ShownWeek, true);
    RecomputeTeamWeek(S().Entry);
    RefreshGrids();
  });
  connect(btnReset, &QPushButton::clicked, this, [this] {
    if (gbFeesReset->isVisible()) {
      gbFeesReset->hide();
      return;
    }
    const int level = Program().ExpertiseLevel;
    if (level < 3) {
      if (ShowDialog("The options shown will allow you to reset your Weekly Fees information. ",
                     kKindWarning, kBtnContinue | kBtnAbort) != kResultOk)
        return;
      if (level < 2) {
        if (ShowDialog(
                "You normally will not need to use these. Are you sure you want to continue?",
                kKindWarning, kBtnYes | kBtnNo | kBtnAbort) != kResultYes)
          return;
        ShowInfo("You have been warned.");
      }
    }
    ResetGroupInit();
    gbFeesReset->show();
  });
  for (QCheckBox* b : {chVerify, chReset, chDelete})
    connect(b, &QCheckBox::clicked, this, [this] {
      btnFeesReset->setEnabled(chVerify->isChecked() || chReset->isChecked() ||
                               chDelete->isChecked());
    });
  connect(btnFeesReset, &QPushButton::clicked, this, [this] {
    if (Program().ExpertiseLevel <= 2 &&
        ShowDialog("What you are about to do has no way to undo. Unless you Abort now, you may "
                   "have to re-enter information.",
                   kKindWarning, kBtnContinue | kBtnAbort) != kResultOk)
      return;
    const int week = S().Work.ShownWeek;
    if (chVerify->isChecked()) {
      VerifyWeek(week, true);
      chVerify->setChecked(false);
    }
    if (chReset->isChecked()) {
      ResetTreasurer(false);
      chReset->setChecked(false);
    }
    if (chDelete->isChecked()) {
      DeleteFutureFinance(week + 1, OpenLeague().Files.Stem);
      chDelete->setChecked(false);
    }
    // What the resets left on the files is what the screen shows from now on.
    TreasuryFiles().SummariesLoaded = false;
    LoadWeeklySummaries();
    RecomputeTeamWeek(S().Entry);
    RefreshGrids();
    ShowInfo("Finished with resets.");
    gbFeesReset->hide();
  });
}

void TfrmWeeklyFees::ResetGroupInit() {
  const int w = S().Work.ShownWeek;
  for (QCheckBox* b : {chVerify, chReset, chDelete}) b->setChecked(false);
  chVerify->setText(ToQString("Verify Fees for week " + std::to_string(w)));
  chDelete->setText(
      ToQString("Clear Treasury info for week " + std::to_string(w + 1) + " and later."));
  btnFeesReset->setEnabled(false);
}

void TfrmWeeklyFees::FillControls() {
  TWeeklyFeesSet& s = S();
  TOpenLeague& league = OpenLeague();
  s.Busy = true;
  const int shown = s.Work.ShownWeek;
  s.LongerList = Bit(league.Rules.Get(rules::TreasuryOptions), kLongerBit);
  s.TeamTopWeek = std::max(1, shown - (s.LongerList ? 2 : 4));
  s.BowlerTopLine = 0;
  s.FirstWeekColumn = std::max(1, shown - 4);
  s.BowlerEditPending = s.TeamEditPending = false;
  setWindowTitle(ToQString("Week " + std::to_string(league.Rules.Get(rules::CurrentWeek)) + " of " +
                           std::to_string(league.Rules.Get(rules::NumWeeks)) + "  ---  " +
                           league.Rules.Get(rules::LeagueName)));

  BuildReportTeamOrder(shown);
  cbTeam->clear();
  for (const TFeeTeamEntry& e : s.Teams)
    cbTeam->addItem(
        ToQString(std::to_string(cbTeam->count() + 1) + (e.Old ? " - OLD " : " - ") + e.Name));
  if (s.Teams.empty()) cbTeam->addItem("No teams setup");
  cbWeek->clear();
  for (int n = 1; n <= FeeSeasonWeeks(); ++n)
    cbWeek->addItem(ToQString("Week #" + std::to_string(n)));
  cbWeek->setCurrentIndex(shown - 1);

  league.Rules.Set(rules::TreasuryOptions,
                   WithBit(league.Rules.Get(rules::TreasuryOptions), kSummaryBit, false));
  s.SummaryView = false;
  s.OtherFees = false;
  ReportIncompleteFeeWeek(shown);
  Relayout();

  const int entry = std::clamp(tag_, 1, std::max<int>(1, static_cast<int>(s.Teams.size())));
  cbTeam->setCurrentIndex(entry - 1);
  LoadFeeCodesForWeek(shown);
  if (!s.Teams.empty()) RecomputeTeamWeek(entry);
  LoadOptionBoxes();
  s.Busy = false;
  Relayout();
  pnlOptions->setVisible(!Bit(league.Rules.Get(rules::LeagueFlags4), kOptionsHiddenBit));
  s.Validating = false;
  summaryTabs_->WeekShown();
}

void TfrmWeeklyFees::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  if (shown_) return;
  shown_ = true;
  QWidget* grid = FeesByTeamOnly() ? static_cast<QWidget*>(tblTeam) : tblBlrFees;
  grid->setFocus();
  TCellView* view = FeesByTeamOnly() ? tblTeam : tblBlrFees;
  const int rows = view->Cells()->Rows(), cols = view->Cells()->Columns();
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c)
      if (!view->isRowHidden(r - 1) && !view->isColumnHidden(c - 1) &&
          view->Cells()->CanEdit(r, c)) {
        view->EditCell(r, c);
        return;
      }
}

void TfrmWeeklyFees::LoadOptionBoxes() {
  const TLeagueRules& rules = OpenLeague().Rules;
  const bool wasBusy = S().Busy;
  S().Busy = true;
  const std::uint8_t t = rules.Get(rules::TreasuryOptions);
  const std::uint8_t names = rules.Get(rules::LeagueFlags4);
  const bool teamOnly = Bit(t, kTeamOnlyBit);
  ckTeam->setChecked(teamOnly);
  ckIndividual->setChecked(!teamOnly);
  for (QCheckBox* b : {ckLastFirst, ckLonger, ckFirst, ckNickname, ckMiddle, ckJr})
    b->setEnabled(!teamOnly);
  ckLastFirst->setChecked(Bit(t, kLastFirstBit));
  ckLonger->setChecked(Bit(t, kLongerBit));
  ckFirst->setChecked(!Bit(names, kNoFirstNamesBit));
  ckNickname->setChecked((rules.Get(rules::LeagueFlags3) & kNicknameBit) != 0);
  ckMiddle->setChecked(Bit(names, kMiddleBit));
  ckJr->setChecked(Bit(names, kJrBit));
  ckAlways->setChecked(!Bit(names, kOptionsHiddenBit));
  S().Busy = wasBusy;
}

void TfrmWeeklyFees::Relayout() {
  TWeeklyFeesSet& s = S();
  s.TeamOnlyView = FeesByTeamOnly();
  LayoutFeeGrids();
  const TFeeGridLayout& L = s.Layout;
  for (int c = 0; c < kTeamGridColumns; ++c) {
    tblTeam->setColumnHidden(c, L.Team[static_cast<std::size_t>(c)].Hidden);
    teamCells_->Headings.resize(kTeamGridColumns);
    teamCells_->Headings[static_cast<std::size_t>(c)] = TeamCellText(0, c);
  }
  for (int c = 0; c < kBowlerGridColumns; ++c) {
    tblBlrFees->setColumnHidden(c, L.Bowler[static_cast<std::size_t>(c)].Hidden);
    bowlerCells_->Headings.resize(kBowlerGridColumns);
    bowlerCells_->Headings[static_cast<std::size_t>(c)] = BowlerCellText(0, c);
  }
  for (int r = 0; r < kMaxTeamRows; ++r) tblTeam->setRowHidden(r, r >= L.TeamBodyRows);
  for (int r = 0; r < kMaxBowlerRows; ++r)
    tblBlrFees->setRowHidden(
        r, r >= BowlerTotalsRow() || (L.TotalsRowHidden && r + 1 == BowlerTotalsRow()));
  s.TeamTopWeek = std::clamp(s.TeamTopWeek, 1, std::max(1, FeeSeasonWeeks() - L.TeamBodyRows + 2));
  tblBlrFees->setVisible(!s.TeamOnlyView);
  btnRegFees->setChecked(!s.OtherFees);
  btnOtherFees->setChecked(s.OtherFees);
  btnSummary->setChecked(s.SummaryView);
  btnDetail->setChecked(!s.SummaryView);
  btnSummary->setVisible(!s.TeamOnlyView);
  btnDetail->setVisible(!s.TeamOnlyView);
  emit teamCells_->headerDataChanged(Qt::Horizontal, 0, kTeamGridColumns - 1);
  emit bowlerCells_->headerDataChanged(Qt::Horizontal, 0, kBowlerGridColumns - 1);
  SetColumnHints();
  RefreshGrids();
}

void TfrmWeeklyFees::SetBowlerGridCaptions() {
  const QString team = cbTeam->currentText();
  const qsizetype dash = team.indexOf(QLatin1Char('-'));
  const std::string teamText = FromQString(dash < 0 ? team : team.mid(dash + 1));
  const std::string week = std::to_string(S().Work.ShownWeek);
  lblBlrInfo->setText(ToQString("INDIVIDUAL PAYMENT RECORD FOR WEEK #" + week));
  lblBlrInfo2->setText(ToQString("PAYMENT SUMMARY FOR INDIVIDUALS ON " + teamText));
  lblBlrInfo3->setText(ToQString("BOWLER FINES & FEES FOR WEEK #" + week));
  const TWeeklyFeesSet& s = S();
  lblBlrInfo->setVisible(!s.TeamOnlyView && !s.OtherFees && !s.SummaryView);
  lblBlrInfo2->setVisible(!s.TeamOnlyView && !s.OtherFees && s.SummaryView);
  lblBlrInfo3->setVisible(!s.TeamOnlyView && s.OtherFees);
}

void TfrmWeeklyFees::RefreshGrids() {
  SetBowlerGridCaptions();
  teamCells_->Refresh();
  bowlerCells_->Refresh();
  if (finesTab_) finesTab_->Sync();
  RefreshTreasurerDebug(S().Work.ShownWeek);
  if (btnCancel) btnCancel->setVisible(S().UndoShown);
}

void TfrmWeeklyFees::OpenTreasurerDebug() {
  ShowTreasurerDebug(S().Work.ShownWeek, this, [this] {
    RecomputeTeamWeek(S().Entry);
    RefreshGrids();
  });
}

bool TfrmWeeklyFees::GridsAccept() {
  const int before = commits_;
  tblTeam->CommitPending();
  tblBlrFees->CommitPending();
  if (refused_.View && commits_ == before) {  // no editor open on it: checked once more
    const TRefusedEntry again = refused_;
    again.View->Cells()->Commit(again.Row, again.Column, again.Text);
  }
  return !refused_.View && ValidateFeeGrids();
}

void TfrmWeeklyFees::TeamChanged(int index) {
  if (S().Busy || index < 0) return;
  if (!GridsAccept()) {
    const QSignalBlocker block(cbTeam);
    cbTeam->setCurrentIndex(S().Entry - 1);
    return;
  }
  RecomputeTeamWeek(index + 1);
  RefreshGrids();
  summaryTabs_->WeekShown();
}

void TfrmWeeklyFees::ShowWeekInControls() {
  const QSignalBlocker block(cbWeek);
  cbWeek->setCurrentIndex(S().Work.ShownWeek - 1);
  if (gbFeesReset->isVisible()) ResetGroupInit();
  RefreshGrids();
  summaryTabs_->WeekShown();
}

void TfrmWeeklyFees::WeekChanged(int index) {
  if (S().Busy || index < 0) return;
  if (index + 1 != S().Work.ShownWeek && GridsAccept()) MoveToFeeWeek(index + 1, true);
  ShowWeekInControls();
}

void TfrmWeeklyFees::StepTeam(int by) {
  if (!GridsAccept() || S().Teams.empty()) return;
  const int last = static_cast<int>(S().Teams.size());
  const int entry = std::clamp(S().Entry + by, 1, last);
  {
    const QSignalBlocker block(cbTeam);
    cbTeam->setCurrentIndex(entry - 1);
  }
  RecomputeTeamWeek(entry);  // also when the combo could not move
  RefreshGrids();
  summaryTabs_->WeekShown();
}

void TfrmWeeklyFees::StepWeek(int by) {
  if (!GridsAccept()) return;
  const int index = cbWeek->currentIndex();
  if (by < 0 && index == 0) return;
  const int target = by < 0 ? index : index < FeeSeasonWeeks() - 1 ? index + 2 : index + 1;
  MoveToFeeWeek(target, true);
  ShowWeekInControls();
}

void TfrmWeeklyFees::TabChanged(int index) {
  if (lastTab_ == 0 && index != 0) {
    if (!GridsAccept()) {
      const QSignalBlocker block(tabFinance);
      tabFinance->setCurrentIndex(0);
      return;
    }
    SaveTeamMoney();
    FlushWeekFeesLine(S().Work.Pending, -1);
    S().MoneyChanged = false;
  }
  lblHints->clear();  // a hint of the tab left behind names nothing on this one
  if (index == 0 && lastTab_ != 0) RecomputeTeamWeek(S().Entry);
  lastTab_ = index;
  const bool fees = index == 0;
  for (const char* name : {"btnOptions", "btnQuikPay"}) findChild<QWidget*>(name)->setEnabled(fees);
  RefreshGrids();
  summaryTabs_->TabEntered(index);
}

void TfrmWeeklyFees::ShowStatusTip(const QString& tip) {
  lblHints->setText(tip);
}

void TfrmWeeklyFees::OptionClicked(QCheckBox* box) {
  if (S().Busy) return;
  TLeagueRules& rules = OpenLeague().Rules;
  std::uint8_t names = rules.Get(rules::LeagueFlags4);
  std::uint16_t flags3 = rules.Get(rules::LeagueFlags3);
  if (box == ckFirst || box == ckNickname) {
    // A name always shows a first name or a nickname.
    bool first = ckFirst->isChecked(), nick = ckNickname->isChecked();
    if (box == ckFirst && !first) nick = true;
    if (box == ckNickname && !nick) first = true;
    names = WithBit(names, kNoFirstNamesBit, !first);
    flags3 = static_cast<std::uint16_t>(nick ? flags3 | kNicknameBit : flags3 & ~kNicknameBit);
    const bool wasBusy = S().Busy;
    S().Busy = true;
    ckFirst->setChecked(first);
    ckNickname->setChecked(nick);
    S().Busy = wasBusy;
  } else {
    names = WithBit(names, kMiddleBit, ckMiddle->isChecked());
    names = WithBit(names, kJrBit, ckJr->isChecked());
    names = WithBit(names, kOptionsHiddenBit, !ckAlways->isChecked());
    std::uint8_t t = rules.Get(rules::TreasuryOptions);
    t = WithBit(t, kLastFirstBit, ckLastFirst->isChecked());
    t = WithBit(t, kLongerBit, ckLonger->isChecked());
    rules.Set(rules::TreasuryOptions, t);
    S().LongerList = ckLonger->isChecked();
  }
  rules.Set(rules::LeagueFlags4, names);
  rules.Set(rules::LeagueFlags3, flags3);
  RecomputeTeamWeek(S().Entry);
  RefreshGrids();
}

void TfrmWeeklyFees::TeamOnlyClicked(bool teamOnly) {
  if (S().Busy) return;
  if (!GridsAccept()) {
    LoadOptionBoxes();  // the click is undone
    return;
  }
  TLeagueRules& rules = OpenLeague().Rules;
  rules.Set(rules::TreasuryOptions,
            WithBit(rules.Get(rules::TreasuryOptions), kTeamOnlyBit, teamOnly));
  LoadOptionBoxes();
}

void TfrmWeeklyFees::ViewClicked(bool summary) {
  if (S().Busy || !GridsAccept()) {
    Relayout();  // the buttons show the view still in force
    return;
  }
  TLeagueRules& rules = OpenLeague().Rules;
  S().OtherFees = false;
  S().SummaryView = summary;
  rules.Set(rules::TreasuryOptions,
            WithBit(rules.Get(rules::TreasuryOptions), kSummaryBit, summary));
  if (!summary && cbWeek->currentIndex() + 1 != S().Work.ShownWeek)
    MoveToFeeWeek(cbWeek->currentIndex() + 1, false);
  Relayout();
}

void TfrmWeeklyFees::FeesKindClicked(bool other) {
  if (GridsAccept()) S().OtherFees = other;
  Relayout();
}

void TfrmWeeklyFees::EnterScores() {
  if (!GridsAccept()) return;
  if (tag_ >= 1) {  // opened from score entry: back there
    reject();
    return;
  }
  const int current = OpenLeague().Rules.Get(rules::CurrentWeek);
  if (current != S().Work.ShownWeek)
    ShowInfo("Scores shown are for the current week (week " + std::to_string(current) + ") only.");
  ShowScoreEntry(1000 + S().Entry, 0);
}

void TfrmWeeklyFees::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      reject();
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int by = e->key() == Qt::Key_PageUp ? -1 : 1;
      if (cbTeam->isEnabled())
        StepTeam(by);
      else if (cbWeek->isEnabled())
        StepWeek(by);
      if (tabFinance->currentIndex() == 0)
        (FeesByTeamOnly() ? static_cast<QWidget*>(tblTeam) : tblBlrFees)->setFocus();
      return;
    }
    case Qt::Key_F12:
      if (e->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        OpenTreasurerDebug();
        return;
      }
      TScreenForm::keyPressEvent(e);
      return;
    case Qt::Key_End:
    case Qt::Key_Home:
      if (tabFinance->currentIndex() == 0 && GridsAccept()) CycleView(e->key() == Qt::Key_End);
      return;
    default:
      TScreenForm::keyPressEvent(e);
  }
}

void TfrmWeeklyFees::CycleView(bool forward) {
  TWeeklyFeesSet& s = S();
  if (FeesByTeamOnly()) {
    s.OtherFees = !s.OtherFees;
  } else {
    // End: Detail, Other, Summary; Home the other way round.
    enum {
      kDetail,
      kOther,
      kSummary
    } view = s.SummaryView ? kSummary
             : s.OtherFees ? kOther
                           : kDetail;
    view = forward ? (view == kDetail  ? kOther
                      : view == kOther ? kSummary
                                       : kDetail)
                   : (view == kDetail    ? kSummary
                      : view == kSummary ? kOther
                                         : kDetail);
    s.SummaryView = view == kSummary;
    s.OtherFees = view == kOther;
    TLeagueRules& rules = OpenLeague().Rules;
    rules.Set(rules::TreasuryOptions,
              WithBit(rules.Get(rules::TreasuryOptions), kSummaryBit, s.SummaryView));
  }
  Relayout();
  (FeesByTeamOnly() ? static_cast<QWidget*>(tblTeam) : tblBlrFees)->setFocus();
}

void TfrmWeeklyFees::reject() {
  if (closing_) return;
  if (!GridsAccept()) return;
  closing_ = true;
  if (SaveWeeklyFeesOnClose() != 0) {
    closing_ = false;
    return;
  }
  TScreenForm::reject();
}

}  // namespace nrx
