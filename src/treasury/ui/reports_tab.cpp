// The Reports tab of the weekly fees screen: the treasurer's printed reports with their
// options, and the print buttons of the bottom tool bar.
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <string>

#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "reports/treasury/fee_worksheet.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/treasurer_report.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_rules.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/ui/treasurer_prints.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/verify_funds.h"
#include "treasury/weekly_fee_line.h"
#include "treasury/weekly_fees_session.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

TWeeklyFeesSet& S() {
  return WeeklyFeesSet();
}

// Report option bits of the treasurer header.
constexpr std::uint8_t kEnvelopeBit = 8, kReceiptsBit = 16, kFundsBit = 32, kTeamEnvelopesBit = 64,
                       kSanctionsBit = 128;
constexpr std::uint8_t kSectionBits[] = {kEnvelopeBit, kReceiptsBit, kFundsBit, kTeamEnvelopesBit};

bool OptionBit(std::uint8_t bit) {
  return (Treasury().Header.Get(treasury::ReportOptions) & bit) != 0;
}
void SetOptionBit(std::uint8_t bit, bool on) {
  const std::uint8_t v = Treasury().Header.Get(treasury::ReportOptions);
  Treasury().Header.Set(treasury::ReportOptions,
                        static_cast<std::uint8_t>(on ? v | bit : v & ~bit));
}

// The hourglass while a print runs, and the printing flag.
class TBusyPrint {
 public:
  TBusyPrint() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    S().Printing = true;
  }
  ~TBusyPrint() {
    S().Printing = false;
    QApplication::restoreOverrideCursor();
  }
  TBusyPrint(const TBusyPrint&) = delete;
  TBusyPrint& operator=(const TBusyPrint&) = delete;
};

}  // namespace

int PrintTreasurerReportYTD(bool toWeek, int week) {
  const std::filesystem::path& stem = OpenLeague().Files.Stem;
  const TFinanceFilesOfCommand report;
  if (Treasury().Header.Get(treasury::TreasurerWeek) == 0) {
    if (OpenTreasurerFiles(stem) <= -100) return -1;
    OpenSanctionFile(stem, false);
    OpenPaymentFiles(stem);
    if (!CheckWeeklyFeesSetup()) return -1;
    LoadFeeCodesByWeek(Rules().Get(rules::CurrentWeek));
  }
  LoadWeeklySummaries();
  if (week < 1) week = FeeTreasurerWeek();
  return toWeek ? PrintTreasurerReportToWeek(true, week) : PrintTreasurerReport(true, week);
}

void TfrmWeeklyFees::MakeReportsTab(QWidget* page, QHBoxLayout* toolBar) {
  auto* box = new QWidget(page);
  auto* row = new QHBoxLayout(box);
  lstReports = new QListWidget(box);
  lstReports->setObjectName("lstReports");
  for (const char* item :
       {" 1 Worksheet", " 2 Treasurer's Report", " 3 Team Pay Envelope", " 4 Arrears Report",
        " 5 Bowler Financial History Report", " 6 Payment Record", " 7 Bank Deposit"})
    lstReports->addItem(item);
  lstReports->setCurrentRow(0);
  row->addWidget(lstReports);
  auto* options = new QVBoxLayout;
  gbReportOptions = new QGroupBox(" Print Options ", box);
  gbReportOptions->setObjectName("gbReportOptions");
  auto* group = new QVBoxLayout(gbReportOptions);
  for (std::size_t i = 0; i < chOb.size(); ++i) {
    chOb[i] = MakeCheckBox(gbReportOptions, ("chOb" + std::to_string(i + 1)).c_str(), "");
    group->addWidget(chOb[i]);
    connect(chOb[i], &QCheckBox::clicked, this, &TfrmWeeklyFees::chOb1Click);
  }
  for (std::size_t i = 0; i < rbOb.size(); ++i) {
    rbOb[i] = new QRadioButton(gbReportOptions);
    rbOb[i]->setObjectName(ToQString("rbOb" + std::to_string(i + 1)));
    group->addWidget(rbOb[i]);
    connect(rbOb[i], &QRadioButton::clicked, this, &TfrmWeeklyFees::rbOb4Click);
  }
  options->addWidget(gbReportOptions);
  lblTmBowler = new QLabel("Team/ Bowler Payment History:", box);
  lblTmBowler->setObjectName("lblTmBowler");
  lstTmBowler = new QListWidget(box);
  lstTmBowler->setObjectName("lstTmBowler");
  options->addWidget(lblTmBowler);
  options->addWidget(lstTmBowler);
  auto* btnPrintReport = new QPushButton("Print Selected Report", box);
  btnPrintReport->setObjectName("btnPrintReport");
  btnPrintReport->setAutoDefault(false);
  options->addWidget(btnPrintReport);
  options->addStretch();
  row->addLayout(options);
  if (auto* layout = qobject_cast<QBoxLayout*>(page->layout())) layout->insertWidget(0, box);

  auto* btnPrint = MakeToolButton(this, "btnPrint", "Print", "Print Treasurer Report");
  auto* btnPrint2 = MakeToolButton(this, "btnPrint2", "Worksheet", "Print Weekly Fees Worksheet");
  auto* btnPrint3 = MakeToolButton(this, "btnPrint3", "Envelopes", "Print Team Pay Envelope");
  for (QPushButton* b : {btnPrint, btnPrint2, btnPrint3}) toolBar->addWidget(b);

  connect(lstReports, &QListWidget::currentRowChanged, this,
          [this](int r) { ShowReportOptions(r + 1); });
  connect(btnPrintReport, &QPushButton::clicked, this, &TfrmWeeklyFees::btnPrintReportClick);
  connect(btnPrint, &QPushButton::clicked, this, &TfrmWeeklyFees::btnPrintClick);
  connect(btnPrint2, &QPushButton::clicked, this, &TfrmWeeklyFees::btnPrint2Click);
  connect(btnPrint3, &QPushButton::clicked, this, &TfrmWeeklyFees::btnPrint3Click);
  connect(tabFinance, &QTabWidget::currentChanged, this, [this] { FillTeamBowlerList(); });
  // After the team combo's own handler has loaded the team.
  connect(
      cbTeam, &QComboBox::currentIndexChanged, this, [this] { FillTeamBowlerList(); },
      Qt::QueuedConnection);
  ShowReportOptions(1);
}

void TfrmWeeklyFees::FillTeamBowlerList() {
  lstTmBowler->clear();
  const int entry = S().Entry;
  if (entry < 1 || entry > static_cast<int>(S().Teams.size())) return;
  lstTmBowler->addItem(ToQString(S().Teams[static_cast<std::size_t>(entry - 1)].Name + "\t" +
                                 std::to_string(entry)));
  for (int r = 1; r <= S().RowCount; ++r) {
    const int line = S().LineTable[static_cast<std::size_t>(r)];
    if (line < 1) continue;
    const tFinanceBowler& b = S().Work.Bowlers[static_cast<std::size_t>(line)];
    if (b.BowlerID <= 0) continue;
    lstTmBowler->addItem(
        ToQString(b.Text.substr(0, b.Text.find('\t')) + "\t" + std::to_string(b.BowlerID)));
  }
  lstTmBowler->setCurrentRow(0);
}

void TfrmWeeklyFees::ShowReportOptions(int report) {
  fillingReports_ = true;
  gbReportOptions->hide();
  lstTmBowler->hide();
  lblTmBowler->hide();
  std::array<const char*, 6> checks{"", "", "", "", "", ""};
  std::array<const char*, 4> radios{"", "", "", ""};
  std::array<bool, 6> checked{};
  int radio = 1;
  const TReportChoices& c = reportChoices_;
  switch (report) {
    case 1:
      radios = {"For This week", "For Next week", "", ""};
      radio = c.WorksheetThisWeek ? 1 : 2;
      break;
    case 2:
      checks = {"Pay Envelope Summary",
                "Weekly Cash Receipts",
                "League Funds Summary",
                "Team Pay Envelopes",
                "",
                ""};
      for (std::size_t i = 0; i < 4; ++i) checked[i] = OptionBit(kSectionBits[i]);
      break;
    case 3:
      radios = {"This Week Detail", "Season Summary", "", ""};
      radio = c.EnvelopeDetail ? 1 : 2;
      break;
    case 4:
      radios = {"Teams", "Bowlers - by Team", "Bowlers - Alphabetical", ""};
      radio = c.Arrears;
      break;
    case 5:
      radios = {"Report for Individual", "Report for Team", "Report for Everyone", ""};
      radio = c.History;
      break;
    case 6:
      radios = {"For Just Indicated Individual", "For Team && All Individuals", "", ""};
      radio = c.Record;
      break;
    case 7:
      checks = {"Include Sanction Fees", "Include Bank Deposits", "", "", "", ""};
      checked[0] = OptionBit(kSanctionsBit);
      checked[1] = c.BankDeposits;
      break;
    default:
      break;
  }
  for (std::size_t i = 0; i < chOb.size(); ++i) {
    chOb[i]->setText(checks[i]);
    chOb[i]->setChecked(checked[i]);
    chOb[i]->setVisible(*checks[i] != '\0');
  }
  for (std::size_t i = 0; i < rbOb.size(); ++i) {
    rbOb[i]->setText(radios[i]);
    rbOb[i]->setChecked(static_cast<int>(i) + 1 == radio);
    rbOb[i]->setVisible(*radios[i] != '\0');
  }
  gbReportOptions->setVisible(*checks[0] != '\0' || *radios[0] != '\0');
  if (report == 5 || report == 6) {
    FillTeamBowlerList();
    lblTmBowler->show();
    lstTmBowler->show();
  }
  fillingReports_ = false;
}

void TfrmWeeklyFees::chOb1Click() {
  if (fillingReports_) return;
  const int report = lstReports->currentRow() + 1;
  if (report == 2)
    for (std::size_t i = 0; i < 4; ++i) SetOptionBit(kSectionBits[i], chOb[i]->isChecked());
  if (report == 7) {
    SetOptionBit(kSanctionsBit, chOb[0]->isChecked());
    reportChoices_.BankDeposits = chOb[1]->isChecked();
  }
}

void TfrmWeeklyFees::rbOb4Click() {
  if (fillingReports_) return;
  int radio = 1;
  for (std::size_t i = 0; i < rbOb.size(); ++i)
    if (rbOb[i]->isChecked()) radio = static_cast<int>(i) + 1;
  TReportChoices& c = reportChoices_;
  switch (lstReports->currentRow() + 1) {
    case 1:
      c.WorksheetThisWeek = radio == 1;
      break;
    case 3:
      c.EnvelopeDetail = radio == 1;
      break;
    case 4:
      c.Arrears = radio;
      break;
    case 5:
      c.History = radio;
      break;
    case 6:
      c.Record = radio;
      break;
    default:
      break;
  }
}

void TfrmWeeklyFees::btnPrintReportClick() {
  const int week = S().Work.ShownWeek;
  const TReportChoices& c = reportChoices_;
  switch (lstReports->currentRow() + 1) {
    case 1: {
      const TBusyPrint busy;
      if (c.WorksheetThisWeek)
        PrintWorksheet(week, 1, true);
      else
        PrintWorksheet(week + 1, 1, false);
      break;
    }
    case 2:
      btnPrintClick();
      break;
    case 3: {
      const TBusyPrint busy;
      if (c.EnvelopeDetail)
        PrintTeamPayEnvelopes();
      else
        PrintPayEnvelopeSummary();
      break;
    }
    case 4: {
      const TBusyPrint busy;
      PrintArrears(c.Arrears == 1, c.Arrears != 3);
      break;
    }
    case 5: {
      const TBusyPrint busy;
      const int row = lstTmBowler->currentRow();
      int line = row;
      if (row > 0) {
        // The list skips empty rows: find the row's line again.
        int seen = 0;
        for (int r = 1; r <= S().RowCount; ++r) {
          const int l = S().LineTable[static_cast<std::size_t>(r)];
          if (l >= 1 && S().Work.Bowlers[static_cast<std::size_t>(l)].BowlerID > 0 && ++seen == row)
            line = l;
        }
      }
      PrintPaymentHistory(line, S().Entry, c.History);
      if (c.History == 3) RecomputeTeamWeek(S().Entry);
      break;
    }
    case 6: {
      const TBusyPrint busy;
      const int n = lstTmBowler->count();
      if (c.Record == 1) {
        const int i = lstTmBowler->currentRow();
        if (i >= 0) PrintPaymentRecordLine(FromQString(lstTmBowler->item(i)->text()), i);
      } else {
        int team = 0;
        for (int i = 0; i < n; ++i)
          PrintTeamAndBowlerRecord(FromQString(lstTmBowler->item(i)->text()), i, team, i == n - 1,
                                   i == 0);
      }
      break;
    }
    case 7: {
      const TBusyPrint busy;
      PrintBankDeposit(week, OptionBit(kSanctionsBit), c.BankDeposits);
      break;
    }
    default:
      break;
  }
  RefreshGrids();
}

void TfrmWeeklyFees::btnPrintClick() {
  TWeeklyFeesSet& s = S();
  if (s.MoneyChanged) {
    SaveTeamMoney();
    VerifyChangedWeeks(FeeTreasurerWeek());
  }
  const int treasurerWeek = FeeTreasurerWeek();
  const int entry = s.Entry;
  const TBusyPrint busy;
  if (tabFinance->currentIndex() == 0) {
    if (!GridsAccept()) return;
    SaveTeamMoney();
    FlushWeekFeesLine(s.Work.Pending, -1);
  }
  const int week = s.Work.ShownWeek;
  if (week != treasurerWeek) {
    BeginReportWeek(week);
    for (int e = 1; e <= std::min<int>(static_cast<int>(s.Teams.size()), 200); ++e) ReloadTeamAt(e);
    SaveTeamMoney();
  }
  PrintTreasurerReportYTD(false, week);
  RecomputeTeamWeek(entry);
  EndReportWeek();
  ReloadTeamAt(entry);
  RefreshGrids();
}

void TfrmWeeklyFees::btnPrint2Click() {
  {
    const TBusyPrint busy;
    PrintWorksheet(S().Work.ShownWeek + 1, 1, false);
  }
  RecomputeTeamWeek(S().Entry);
  RefreshGrids();
}

void TfrmWeeklyFees::btnPrint3Click() {
  if (tabFinance->currentIndex() == 0) {
    if (!GridsAccept()) return;
    SaveTeamMoney();
    FlushWeekFeesLine(S().Work.Pending, -1);
    VerifyChangedWeeks(FeeTreasurerWeek());
  }
  {
    const TBusyPrint busy;
    PrintTeamPayEnvelopes();
  }
  RefreshGrids();
}

}  // namespace nrx
