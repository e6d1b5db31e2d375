// The weekly fees screen's bottom-bar commands (help, print screen, calculator, the fee
// setup, the sanction book, Un-Do), the help lines of the grids' columns, and the keys the screen
// takes before the grids' editors.
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include <string>

#include "foundation/help_calls.h"
#include "league/files/league_change.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "screens/calculator.h"
#include "screens/ui/cell_table.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/key_preview.h"
#include "screens/ui/print_screen_port.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_rules.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/ui/fee_codes_screen.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/weekly_fee_line.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

constexpr const char* kTabTopics[] = {
    "Treasurer_Weekly_Fees", "League_Funds", "Transaction_Summary",
    "Team_Payment_Summary",  "Fines_",       "Financial_Summary_Stats_Reports"};
constexpr const char* kTabTitles[] = {
    ": Weekly Fees",     ": League Funds", ": Transaction Summary",
    ": Payment Summary", ": Fines",        ": Reports"};

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
TWeeklyFeesSet& S() {
  return WeeklyFeesSet();
}

}  // namespace

void TfrmWeeklyFees::MakeCommandButtons(QHBoxLayout* bar) {
  btnCancel = MakeToolButton(this, "btnCancel", "Un-Do", "Un-Do");
  btnCancel->hide();
  auto* btnChgCodes = MakeToolButton(this, "btnChgCodes", "Fee Setup", "Go to weekly fee setup.");
  auto* btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print Screen", "Shift-F7:  Print Screen");
  auto* btnCalculator =
      MakeToolButton(this, "btnCalculator", "Calculator", "F11 -- Bowling Calculator");
  auto* btnFAQ = MakeToolButton(
      this, "btnFAQ", "FAQ",
      "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and more!");
  auto* btnHelp = MakeToolButton(this, "btnHelp", "Help", "Help");
  btnSancBook = MakeToolButton(this, "btnSancBook", "Sanction Book",
                               "Bowlers Sanctioning: memberships and sanction fees");
  // Only for a league that uses sanctioning.
  btnSancBook->setVisible((Rules().Get(rules::LeagueFlags2) & 0x08) != 0);
  for (QPushButton* b :
       {btnCancel, btnSancBook, btnChgCodes, btnPrintScreen, btnCalculator, btnFAQ, btnHelp})
    bar->addWidget(b);
  connect(btnSancBook, &QPushButton::clicked, this, [this] { SancBookClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { UndoTeam(); });
  connect(btnChgCodes, &QPushButton::clicked, this, [this] { GoToFeeSetup(); });
  connect(btnPrintScreen, &QPushButton::clicked, this, [this] {
    const int tab = tabFinance->currentIndex();
    PrintScreenService().ShowPrintScreen(
        this, std::string("Treasurer") + (tab >= 0 && tab < 6 ? kTabTitles[tab] : ":"));
  });
  connect(btnCalculator, &QPushButton::clicked, this, [] { StartCalculator(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  new TKeyPreview(this, [this](QKeyEvent* e) { return PreviewKey(e); });
}

void TfrmWeeklyFees::ShowScreenHelp() {
  const int tab = tabFinance->currentIndex();
  ShowHelpTopic(tab >= 0 && tab < 6 ? kTabTopics[tab] : "");
}

bool TfrmWeeklyFees::PreviewKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_End:
    case Qt::Key_Home: {
      // The views switch also from a grid or its open editor, which would move their
      // cursor instead; elsewhere the keys go on to the screen as they are.
      QWidget* focus = QApplication::focusWidget();
      const auto inGrid = [focus](QWidget* grid) {
        return focus && (focus == grid || grid->isAncestorOf(focus));
      };
      if (!inGrid(tblTeam) && !inGrid(tblBlrFees)) return false;
      if (tabFinance->currentIndex() == 0 && GridsAccept()) CycleView(e->key() == Qt::Key_End);
      return true;
    }
    case Qt::Key_F1:
      HandleScreenHelpKey(
          e->modifiers(), [this] { ShowScreenHelp(); }, TOtherHelpKeys::ScreenHelp);
      return true;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        findChild<QPushButton*>("btnPrintScreen")->click();
      else
        btnPrintClick();  // the treasurer report
      return true;
    case Qt::Key_F11:
      if (mods == shiftCtrl) return false;
      StartCalculator();
      return true;
    default:
      return false;
  }
}

void TfrmWeeklyFees::UndoTeam() {
  UndoTeamMoney();
  refused_ = {};
  RefreshGrids();
  findChild<QPushButton*>("btnDone")->setFocus();
}

bool TfrmWeeklyFees::KeepMoneyForOtherScreen() {
  if (!GridsAccept()) return false;
  {
    // What was typed is kept before the other screen reads and writes the same files.
    TLeagueChange change;
    int rc = SaveTeamMoney();
    if (rc == 0) rc = FlushWeekFeesLine(S().Work.Pending, -1);
    if (rc == 0) rc = SaveWeeklySummaries();
    if (rc == 0 && WriteTreasuryHeader(OpenLeague().Files.Stem) != 0) rc = -1;
    if (change.Finish(rc) != 0) return false;
  }
  CloseFinanceFiles();
  return true;
}

void TfrmWeeklyFees::ReopenFinanceFiles() {
  // The other screen leaves the finance files closed: the screen's own are opened again.
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  OpenTreasurerFiles(stem);
  OpenSanctionFile(stem, false);
  OpenPaymentFiles(stem);
  OpenJournalFiles(stem);
  LoadFeeCodesByWeek(FeeTreasurerWeek());
  TreasuryFiles().SummariesLoaded = false;
  LoadWeeklySummaries();
  LoadFeeCodesForWeek(S().Work.ShownWeek);
  Relayout();
  RecomputeTeamWeek(S().Entry);
  RefreshGrids();
}

void TfrmWeeklyFees::GoToFeeSetup() {
  LoadOptionBoxes();
  if (!KeepMoneyForOtherScreen()) return;
  ShowWeeklyFeeCodes(S().Work.ShownWeek);
  ReopenFinanceFiles();
}

void TfrmWeeklyFees::SancBookClick() {
  if (!KeepMoneyForOtherScreen()) return;
  const int entry = S().Entry;
  const int team = entry >= 1 && entry <= static_cast<int>(S().Teams.size())
                       ? S().Teams[U(entry - 1)].Number
                       : 0;
  // The active bowler line opens the screen at that bowler, found by name in the
  // Bowler Search list; otherwise at no bowler.
  int position = 0;
  std::int16_t id = 0;
  const int line = S().TeamOnlyView ? -1 : LineOfRow(S().BowlerRow);
  if (line >= 1) id = S().Work.Line(S().Work.ShownWeek, line).BowlerID;
  if (const TNameIndexEntry* e = id > 0 ? NameIndexEntry(id) : nullptr)
    position = FindInBowlerSearch(e->LastName + ", " + e->FirstName, false);
  LeagueScreensPort().ShowSanctioning(position, team, position > 0 ? id : 0);
  ReopenFinanceFiles();
  btnSancBook->setVisible((Rules().Get(rules::LeagueFlags2) & 0x08) != 0);
}

void TfrmWeeklyFees::SetColumnHints() {
  const auto& h = Treasury().Header;
  const std::string L = std::to_string(h.Get(treasury::LastWeeksPrepaid));
  std::vector<std::string> b(U(kBowlerGridColumns)), t(U(kTeamGridColumns));
  b[5] = "Discount type: S= Senior, C= Child, E= Employee, 1= Discount #1, 2= Discount #2.";
  for (int c = 6; c <= 14; ++c)
    b[U(c)] = "Amount of Payment or R= Regular, A= Absent, V= Vacant, S= Substitute, T= Team Paid.";
  b[16] = "Enter payment type: R= Regular, A= Absent, V= Vacant, S= Substitue, T= Team Paid.";
  b[17] = "Enter amount due for this week for this bowler.";
  b[18] = "Amount of weekly fees payment from this bowler.";
  b[19] = "Payment type: C= Cash; CH= Check; CC= Credit Card or O= Other.";
  b[20] = "Check number for payment.";
  b[24] = "Payment received for last " + L + " weeks of bowling.";
  b[26] = "Mark 'Y' if bowler received a fine this week.";
  b[28] = "Amount of fine received.";
  b[29] = "Payment for fines levied this week or prior weeks.";
  b[30] = "Enter 'Y' or 'N' to show that bowler does or does not need to prepay the " + L +
          " Weeks of League.";
  for (int k = 1; k <= 3; ++k) {
    const std::string name = BowlerOneTimeFee(k).Name;
    b[U(29 + 2 * k)] = "Enter 'Y' if this bowler needs to pay the optional " + name + " fee.";
    b[U(30 + 2 * k)] = "Enter amount received for " + name + " fee.";
  }
  t[4] = "Enter the number of Regular Fees paid.";
  t[5] = "Enter the number of Absent Fees paid.";
  t[6] = "Enter the number of Vacant Fees paid.";
  t[7] = "Enter the number of Substitute Fees paid.";
  t[12] = "Enter amount due for team for this week.";
  t[13] = "Enter amount paid for this week by this team.";
  t[16] = "Enter 'Y' if this team was fined for this week.";
  t[18] = "Enter the amount of this week's fine.";
  t[19] = "Enter the amount paid by this team this week for fines.";
  t[22] = "Enter 'Y' if this team must pay Team Sponsor Fee";
  t[23] = "Enter amount paid for Team Sponsor Fee.";
  for (int k = 1; k <= 3; ++k) {
    const std::string name = TeamOneTimeFee(k).Name;
    t[U(22 + 2 * k)] = "Enter 'Y' if this team needs to pay the optional " + name + ".";
    t[U(23 + 2 * k)] = "Enter amount paid for " + name + ".";
  }
  tblBlrFees->Hints = std::move(b);
  tblTeam->Hints = std::move(t);
}

}  // namespace nrx
