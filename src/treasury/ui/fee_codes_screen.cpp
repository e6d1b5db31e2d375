#include "treasury/ui/fee_codes_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/debug_trace.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "screens/ui/cell_table.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/key_preview.h"
#include "screens/ui/print_screen_port.h"
#include "treasury/fee_budget.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_report.h"
#include "treasury/journal.h"
#include "treasury/ui/prize_screen.h"
#include "treasury/week_money.h"

namespace nrx {

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
std::int32_t Amount(const TFeeCodeRec& c, int k) {
  return c.Get(fee_code::Amount[U(k)]);
}

std::string Figure(std::int64_t cents) {
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}

// The discounted fee of code c with discount d: what each fund line charges after it.
std::string SummaryText(const TFeeSetupEdit& e, int row, int column) {
  const TFeeCodeRec& fee = e.Codes[U(row)];
  if (column == 1) return fee.Get(fee_code::Name) + " " + CentsToMoney(Amount(fee, 0));
  const TFeeCodeRec& d = e.Codes[U(column + 3)];
  std::int64_t sum = 0;
  for (int k = 1; k <= 12; ++k)
    sum += std::max<std::int64_t>(0, std::int64_t{Amount(fee, k)} - Amount(d, k));
  return Figure(sum);
}

std::string BudgetText(const TFeeCodeSet& codes, int row, int column) {
  const TBudgetBase b = BudgetBase();
  const TOneTimeIncome& in = OneTimeIncome();
  const bool spacer = row == 2 || row == 16;
  const int line = row == 1 ? 0 : row - 2;
  const bool feeRow = row == 1 || (row >= 3 && row <= 14);
  switch (column) {
    case 1:
      return BudgetRowLabel(row);
    case 2:
      return feeRow ? CentsToMoneyBlankZero(Amount(codes[1], line)) : "";
    case 3:
      return spacer ? "" : IntToStrDashZero(b.Weeks);
    case 4:
      return spacer ? "" : std::to_string(b.Teams);
    case 5:
      return spacer ? "" : IntToStrDashZero(b.Bowlers);
    case 6:
      return feeRow ? Figure(in.Team[U(line)]) : "";
    case 7:
      return feeRow ? Figure(in.Bowler[U(line)]) : "";
    case 8:
    case 9:
      return spacer ? "" : Figure(BudgetCell(codes, row, column));
    default:
      return "";
  }
}

bool BudgetEditable(int row, int column) {
  if (row == kBudgetOtherRow) return column == 8 || column == 9;
  return column == 9 && row >= 3 && row <= 14;
}

// The fee template to save into or load from; empty when the treasurer cancels.
std::filesystem::path ChooseTemplate(QWidget* parent, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, "Select Weekly Fees Destination Directory",
                     ToQString(Program().SystemFolder.string()), "Weekly Fees (*.wfd)");
  dialog.setObjectName("dlgFeeTemplate");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setDefaultSuffix("wfd");
  if (mode == QFileDialog::AcceptSave) dialog.selectFile("WklyFees.wfd");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

constexpr const char* kTabTopics[] = {"Financial_Setup_Weekly_bowler_fees",
                                      "Financial_Setup-Discounts", "Financial_Setup-One_Time_Fees",
                                      "Financial_Setup-Additional_Fee_Information",
                                      "Financial_Setup-Estimated_Budget"};

// The fund a one-time fee goes into, chosen from " Not Specified" and the fund lines'
// names; the table's commit takes the line's number.
class TFundComboDelegate : public QStyledItemDelegate {
 public:
  TFundComboDelegate(int column, QObject* parent) : QStyledItemDelegate(parent), column_(column) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (index.column() + 1 != column_)
      return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->setObjectName("cbFund");
    combo->addItem(" Not Specified");
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    for (int line = 1; line <= 12; ++line)
      combo->addItem(ToQString(" " + Treasury().Header.Get(treasury::FundNames[U(line)])));
    NRX_GCC12_STRING_COPY_END;
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setEditorData(editor, index);
    const QString shown = index.data().toString().trimmed();
    int line = 0;
    for (int k = 1; k < combo->count() && line == 0; ++k)
      if (combo->itemText(k).trimmed() == shown) line = k;
    combo->setCurrentIndex(line);
    combo->setProperty("lineShown", line);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return QStyledItemDelegate::setModelData(editor, model, index);
    // Two funds may share a name: only a choice made here is committed.
    if (combo->currentIndex() == combo->property("lineShown").toInt()) return;
    model->setData(index, QString::number(combo->currentIndex()));
  }

 private:
  int column_;
};

}  // namespace

TCellView* TfrmFeeCodes::Table(TCellModel* cells, const char* name, QWidget* page) {
  auto* view = new TCellView(cells, name, page);
  view->HintPane = StatusPane();
  view->viewport()->installEventFilter(this);
  views_.push_back(view);
  return view;
}

TfrmFeeCodes::TfrmFeeCodes(int week, QWidget* parent)
    : TScreenForm(parent, "Financial_Setup_Weekly_bowler_fees") {
  setObjectName("frmFeeCodes");
  setWindowTitle("Weekly Fee Codes");
  edit_.ShownWeek = week;
  const int shown = std::abs(week);
  if (Program().DebugMode) DebugTrace("Weekly Fees Setup " + OpenLeague().Files.Stem.string());
  LoadFeeCodesForWeek(shown);
  edit_.Codes = TreasuryFiles().FeeCodes;
  if (edit_.Codes[1].Get(fee_code::Code) != "R") {
    ShowDialog(
        "Your Fee Setup file is corrupted and will need to be completely reentered. \r\nIf "
        "you have a saved Fee file, you can reload it, or you can reenter the fee "
        "information now.",
        kKindWarning, kBtnOk);
    ResetFeeCodes(edit_.Codes, 10);
  }
  edit_.Before = edit_.Codes;
  ComputeOneTimeFeeIncome();
  LoadWeeklySummaries();

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Weekly Fees and Discounts Setup", this);
  layout->addWidget(heading);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tabBasicSetup");
  layout->addWidget(tabs_);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  QLabel* hints = MakeStatusPane("lblHints");
  layout->addWidget(hints);

  const bool early = shown < 2;
  const std::string w = std::to_string(shown);
  // Regular fees.
  auto* basic = new QWidget(tabs_);
  basic->setObjectName("tsBasicFee");
  tabs_->addTab(basic, "Regular Fees");
  auto* bv = new QVBoxLayout(basic);
  bv->addWidget(new QLabel(
      ToQString(early ? "Regular Weekly Fees Setup" : "Regular Weekly Fees Setup for week " + w),
      basic));
  auto* fees = new TCellModel(14, 5, this);
  fees->Headings = {"Account Item", "Regular Fee", "Absent Fee", "Vacant Fee", "Substitute Fee"};
  fees->Text = [this](int r, int c) { return FeeCellText(edit_.Codes, r, c); };
  fees->Editable = FeeCellEditable;
  fees->Commit = [this](int r, int c, const std::string& t) {
    const bool ok = CommitFeeCell(edit_.Codes, r, c, t) == 0;
    RefreshAll();
    return ok;
  };
  TCellView* tblFeeSetup = Table(fees, "tblFeeSetup", basic);
  tblFeeSetup->Hints = {"Description of this item.",
                        "Amount a bowler will usually pay for this item.",
                        "Amount a bowler will pay for this item when absent.",
                        "Amount paid for this item for a vacant position.",
                        "Amount a substitute bowler will pay for this item."};
  bv->addWidget(tblFeeSetup);
  const int current = Rules().Get(rules::CurrentWeek);
  std::string note;
  if (shown == 1 && current == 1)
    note = "Use this table to set fees before or during the first week of bowling.";
  else if (shown < 2 || shown < current)
    note = week < 0 ? "Changing this table now will set the fees for ALL future weeks."
                    : "Changing this table now will change the fees for week " + w +
                          " only. Future weeks will remain at what they are currently.";
  else
    note =
        "After the first week of bowling, changing this table will change the fees for the "
        "current week and all future weeks.";
  auto* lblNote = new QLabel(ToQString(note), basic);
  lblNote->setObjectName("lblNote");
  bv->addWidget(lblNote);
  auto* switches = new QHBoxLayout;
  switches->addWidget(new QLabel("Automatically Fill Payments For:", basic));
  const char* switchNames[] = {"swRegular", "swAbsent", "swVacant", "swSub"};
  const char* switchLabels[] = {
      "Regular Fees:", "Absent Fees:", "Vacant Fees:", "Substitute Fees:"};
  for (int k = 0; k < 4; ++k) {
    switches->addWidget(new QLabel(switchLabels[k], basic));
    auto* sw = new QCheckBox(basic);
    sw->setObjectName(switchNames[k]);
    sw->setStatusTip(ToQString(std::string("Automatically Fill Payments For: ") + switchLabels[k]));
    TFeeCodeRec& code = edit_.Codes[U(k + 1)];
    sw->setChecked(code.Get(fee_code::NoAutoFill) != 0);
    sw->setText(sw->isChecked() ? "No" : "Yes");
    connect(sw, &QCheckBox::toggled, this, [this, sw, k](bool on) {
      edit_.Codes[U(k + 1)].Set(fee_code::NoAutoFill,
                                std::uint8_t{on ? std::uint8_t{1} : std::uint8_t{0}});
      sw->setText(on ? "No" : "Yes");
    });
    switches->addWidget(sw);
  }
  bv->addLayout(switches);

  // Discounts.
  auto* discounts = new QWidget(tabs_);
  discounts->setObjectName("tsDiscount");
  tabs_->addTab(discounts, "Discounts");
  auto* dv = new QVBoxLayout(discounts);
  dv->addWidget(new QLabel(ToQString(early ? "Discount Amounts by Bowler Type"
                                           : "Discount Amounts by Bowler Type for week " + w),
                           discounts));
  auto* disc = new TCellModel(14, 6, this);
  disc->Headings = {"Account Item",       "Senior Discount", "Child Discount",
                    "Employee Discount ", "Discount #1",     "Discount #2"};
  disc->Text = [this](int r, int c) { return DiscountCellText(edit_.Codes, r, c); };
  disc->Editable = DiscountCellEditable;
  disc->Commit = [this](int r, int c, const std::string& t) {
    const bool ok = CommitDiscountCell(edit_.Codes, r, c, t) == 0;
    RefreshAll();
    return ok;
  };
  TCellView* tblDiscount = Table(disc, "tblDiscount", discounts);
  tblDiscount->Hints = {"Description of this item."};
  for (int k = 0; k < 5; ++k)
    tblDiscount->Hints.push_back("Discount given to this Discount Type for this item.");
  dv->addWidget(tblDiscount);
  auto* summary = new TCellModel(4, 6, this);
  summary->Headings = {"Discount with Fee Type of", "With Senior Discount", "With Child Discount",
                       "With Employee Discount",    "With Discount #1",     "With Discount #2"};
  summary->Text = [this](int r, int c) { return SummaryText(edit_, r, c); };
  dv->addWidget(Table(summary, "tblSummary", discounts));

  // One-time fees.
  auto* oneTime = new QWidget(tabs_);
  oneTime->setObjectName("tsOneTime");
  tabs_->addTab(oneTime, "One Time Fees");
  auto* ov = new QVBoxLayout(oneTime);
  auto* team = new TCellModel(4, kTeamFeeColumns, this);
  team->Headings = {"Description", "Total Amount",     "Due By Week #",
                    "Due By Date", "Payment Required", "Fund Fees Will Go Into"};
  team->Text = TeamFeeCellText;
  team->Editable = TeamFeeCellEditable;
  team->Commit = [this](int r, int c, const std::string& t) {
    const bool ok = CommitTeamFeeCell(r, c, t) == 0;
    RefreshAll();
    return ok;
  };
  TCellView* tblUsrFee = Table(team, "tblUsrFee", oneTime);
  tblUsrFee->Hints = {"Enter your description for this User Fee.",
                      "Enter amount that each team must pay.",
                      "Enter the week that the fee will be due by.",
                      "Enter the date that the fee will be due by.",
                      "'N' if payment of this fee is optional, 'Y' if all teams must pay fee.",
                      "Select the fund that this fee will be added to."};
  ov->addWidget(tblUsrFee);
  auto* bowler = new TCellModel(4, kBowlerFeeColumns, this);
  bowler->Headings = {"Description", "Total Amount",     "Number  Weeks",         "Due By Week #",
                      "Due By Date", "Payment Required", "Fund Fees Will Go Into"};
  bowler->Text = [this](int r, int c) { return BowlerFeeCellText(edit_.Codes, r, c); };
  bowler->Editable = BowlerFeeCellEditable;
  bowler->Commit = [this](int r, int c, const std::string& t) {
    const bool ok = CommitBowlerFeeCell(edit_.Codes, r, c, t) == 0;
    RefreshAll();
    return ok;
  };
  TCellView* tblBlrFees = Table(bowler, "tblBlrFees", oneTime);
  tblBlrFees->Hints = {
      "Enter your description for this User Fee.",
      "Enter amount that each bowler must pay.",
      "Enter the number of weeks that must be prepaid.",
      "Enter the week that the fee will be due by.",
      "Enter the date that the fee will be due by.",
      "'N' if payment of this fee is optional, 'Y' if all regular bowlers must pay fee.",
      "Select the fund that this fee will be added to."};
  ov->addWidget(tblBlrFees);
  tblUsrFee->setItemDelegate(new TFundComboDelegate(kTeamFeeColumns, tblUsrFee));
  tblBlrFees->setItemDelegate(new TFundComboDelegate(kBowlerFeeColumns, tblBlrFees));
  MakeWarningBoxes(oneTime, ov);

  // Additional fee information.
  auto* more = new QWidget(tabs_);
  more->setObjectName("tsAdditional");
  tabs_->addTab(more, "Additional Fee Information ");
  auto* mv = new QVBoxLayout(more);
  mv->addWidget(new QLabel("Additional Payment Information:", more));
  mv->addWidget(
      new QLabel("Grace period (weeks) for vacancies in a team at the start of a season:", more));
  edtWksGrace_ = new QLineEdit(more);
  edtWksGrace_->setObjectName("edtWksGrace");
  edtWksGrace_->setMaxLength(2);
  edtWksGrace_->setStatusTip(
      "Grace period (weeks) for vacancies in a team at the start of a season:");
  edtWksGrace_->setText(QString::number(Treasury().Header.Get(treasury::VacancyGraceWeeks)));
  connect(edtWksGrace_, &QLineEdit::editingFinished, this, [this] {
    if (CommitGraceWeeks(FromQString(edtWksGrace_->text())) != 0)
      edtWksGrace_->setText(QString::number(Treasury().Header.Get(treasury::VacancyGraceWeeks)));
  });
  mv->addWidget(edtWksGrace_);
  auto* ckbTeam =
      new QCheckBox("I will record payments as a team only (not by individual bowlers).", more);
  ckbTeam->setObjectName("ckbTeam");
  ckbTeam->setStatusTip(ckbTeam->text());
  ckbTeam->setChecked((Rules().Get(rules::TreasuryOptions) & 0x01) != 0);
  connect(ckbTeam, &QCheckBox::toggled, this, [](bool on) {
    const std::uint8_t o = Rules().Get(rules::TreasuryOptions);
    Rules().Set(rules::TreasuryOptions, static_cast<std::uint8_t>(on ? o | 0x01 : o & ~0x01));
  });
  mv->addWidget(ckbTeam);
  mv->addWidget(new QLabel("Sanction Money Information:", more));
  auto* ckSancMoney = new QCheckBox(
      "It will be required that I enter financial data for each bowler sanction.", more);
  ckSancMoney->setObjectName("ckSancMoney");
  ckSancMoney->setStatusTip(ckSancMoney->text());
  ckSancMoney->setChecked((Rules().Get(rules::LeagueFlags2) & 0x04) != 0);
  connect(ckSancMoney, &QCheckBox::toggled, this, [](bool on) {
    const std::uint8_t o = Rules().Get(rules::LeagueFlags2);
    Rules().Set(rules::LeagueFlags2, static_cast<std::uint8_t>(on ? o | 0x04 : o & ~0x04));
  });
  mv->addWidget(ckSancMoney);
  mv->addStretch();

  // Estimated budget.
  auto* budget = new QWidget(tabs_);
  budget->setObjectName("tsBudget");
  tabs_->addTab(budget, "Estimated Budget");
  auto* gv = new QVBoxLayout(budget);
  auto* cells = new TCellModel(kBudgetRows, 9, this);
  cells->Headings = {"Line Item",         "Reg Fee",         "X Num of Weeks",
                     "X Num of Teams",    "X Blrs on Team",  "One-Time Tm Fees",
                     "One-Time Blr Fees", "Expected Income", "Adjusted Budget"};
  cells->Text = [this](int r, int c) { return BudgetText(edit_.Codes, r, c); };
  cells->Editable = BudgetEditable;
  cells->Commit = [this](int r, int c, const std::string& t) {
    const std::optional<std::int32_t> typed = TypedAmount(t, "budget amount");
    const bool ok = typed && CommitBudgetCell(edit_.Codes, r, c, *typed) == 0;
    btnReset_->setEnabled(BudgetStored());
    RefreshAll();
    return ok;
  };
  tblBudget_ = Table(cells, "tblBudget", budget);
  tblBudget_->Hints.assign(9, "");
  tblBudget_->Hints[7] = "Bank fees, Interest, etc.";
  tblBudget_->Hints[8] =
      "Change this column to reflect what you believe will actual League budget.";
  gv->addWidget(tblBudget_);
  btnReset_ = MakeToolButton(budget, "btnReset", "Reset", "");
  btnReset_->setEnabled(BudgetStored());
  connect(btnReset_, &QPushButton::clicked, this, [this] {
    if (ShowDialog("Are you sure that you want to reset your estimated budget?", kKindQuestion,
                   kBtnYes | kBtnNo) != kResultYes)
      return;
    ClearStoredBudget();
    btnReset_->setEnabled(false);
    RefreshAll();
  });
  gv->addWidget(btnReset_);

  // The bottom bar.
  auto* done = MakeToolButton(this, "btnDone", "Close", "Close");
  auto* factory = MakeToolButton(this, "btnFDefaults", "Reset",
                                 "Reset all Weekly Fee Codes to factory default settings");
  auto* prizes = MakeToolButton(this, "btnPrizeSetup", "Prize Fund Setup", "Prize Fund");
  auto* print = MakeToolButton(
      this, "btnPrint", "Print",
      early ? "Print Report for Weekly Fees, Discounts, Budget, and Prizes."
            : "Print Report for Weekly Fees, Discounts, Budget, Current Funds, and Prizes.");
  auto* save =
      MakeToolButton(this, "btnSaveFees", "Save", "Save Weekly Codes as your system defaults");
  auto* load =
      MakeToolButton(this, "btnUDefaults", "Load", "Reset all Weekly Fee Codes to saved settings");
  bar->addWidget(save);
  bar->addWidget(load);
  bar->addWidget(factory);
  bar->addWidget(prizes);
  bar->addWidget(print);
  auto* help = MakeToolButton(this, "btnHelp", "Help", "Help");
  connect(help, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  bar->addStretch();
  bar->addWidget(help);
  bar->addWidget(done);
  connect(done, &QPushButton::clicked, this, [this] { reject(); });
  connect(factory, &QPushButton::clicked, this, [this] {
    const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
    if ((held & Qt::ShiftModifier) && (held & Qt::ControlModifier)) return;
    if (ShowDialog("Reset all Weekly Fee Codes to factory default settings?", kKindQuestion,
                   kBtnYes | kBtnNo) != kResultYes)
      return;
    if (SetFactoryFeeDefaults(edit_.Codes, 10)) {
      ComputeOneTimeFeeIncome();
      tabs_->setCurrentIndex(0);
      RefreshAll();
    }
  });
  connect(save, &QPushButton::clicked, this, [this] {
    CommitAll();
    if (ShowDialog("Save Weekly Codes as your system defaults?", kKindQuestion, kBtnYes | kBtnNo) !=
        kResultYes)
      return;
    const std::filesystem::path path = ChooseTemplate(this, QFileDialog::AcceptSave);
    if (!path.empty()) SaveFeeTemplate(edit_.Codes, 10, path);
  });
  connect(load, &QPushButton::clicked, this, [this] {
    CommitAll();
    if (ShowDialog("Reset all Weekly Fee Codes to a default settings?", kKindQuestion,
                   kBtnYes | kBtnNo) != kResultYes)
      return;
    const std::filesystem::path path = ChooseTemplate(this, QFileDialog::AcceptOpen);
    if (!path.empty() && std::filesystem::exists(path) && LoadFeeTemplate(edit_.Codes, 10, path)) {
      ClearStoredBudget();
      RebuildFeeMarks();
      tabs_->setCurrentIndex(0);
    }
    ComputeOneTimeFeeIncome();
    edtWksGrace_->setText(QString::number(Treasury().Header.Get(treasury::VacancyGraceWeeks)));
    RefreshAll();
  });
  connect(prizes, &QPushButton::clicked, this, [this] {
    CommitAll();
    StoreBudgetIfNeeded(edit_.Codes);
    ShowPrizeFund();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    CommitAll();
    PrintFeeReport(edit_.Codes, true);
  });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
    CommitAll();
    if (page == 4) EnterBudget();
  });
  tabs_->setCurrentIndex(0);
  tblFeeSetup->setFocus();
  new TKeyPreview(this, [this](QKeyEvent* e) { return PreviewKey(e); });
  ApplyHints(this);
}

void TfrmFeeCodes::MakeWarningBoxes(QWidget* page, QBoxLayout* layout) {
  // Which fee reminders were already shown, for the program's own trace runs only.
  const char* captions[] = {"Team Sponser", "User 1", "User 2", "User 3",
                            "Last Weeks",   "User 1", "User 2", "User 3"};
  auto* row = new QHBoxLayout;
  for (int box = 0; box < 2; ++box) {
    auto* group = new QGroupBox(box == 0 ? " Team Warnings " : " Bowler Warnings ", page);
    group->setObjectName(box == 0 ? "gbTeamWarnings" : "gbBowlerWarnings");
    group->setVisible(Program().DebugMode);
    auto* v = new QVBoxLayout(group);
    for (int k = 0; k < 4; ++k) {
      const int bit = box * 4 + k;
      auto* ck = new QCheckBox(captions[bit], group);
      ck->setObjectName(QString("ckWarning%1").arg(bit));
      const auto mask = static_cast<std::uint8_t>(1u << bit);
      ck->setChecked((Rules().Get(rules::FeeRemindersShown) & mask) != 0);
      connect(ck, &QCheckBox::toggled, this, [mask](bool on) {
        const std::uint8_t o = Rules().Get(rules::FeeRemindersShown);
        Rules().Set(rules::FeeRemindersShown, static_cast<std::uint8_t>(on ? o | mask : o & ~mask));
      });
      v->addWidget(ck);
    }
    row->addWidget(group);
  }
  row->addStretch();
  layout->addLayout(row);
}

void TfrmFeeCodes::ShowScreenHelp() {
  const int tab = tabs_->currentIndex();
  ShowHelpTopic(tab >= 0 && tab < 5 ? kTabTopics[tab] : HelpTopic());
}

bool TfrmFeeCodes::PreviewKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F12:
      return true;  // the tables keep their place
    case Qt::Key_F1:
      HandleScreenHelpKey(
          e->modifiers(), [this] { ShowScreenHelp(); }, TOtherHelpKeys::ScreenHelp);
      return true;
    case Qt::Key_F7:
      if (mods != Qt::ShiftModifier) return false;
      PrintScreenService().ShowPrintScreen(this, "Weekly Fee Codes");
      return true;
    default:
      return false;
  }
}

bool TfrmFeeCodes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    for (TCellView* view : views_)
      if (watched == view->viewport() && view->Cells()->Editable) {
        ClickTable(view, static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
      }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmFeeCodes::ClickTable(TCellView* view, const QPoint& at) {
  // The clicked cell, or the first one that can be edited from there on (from the top
  // when the click was beside the cells).
  const QModelIndex i = view->indexAt(at);
  TCellModel* cells = view->Cells();
  const int rows = cells->Rows(), columns = cells->Columns();
  int r = i.isValid() ? i.row() + 1 : 1, c = i.isValid() ? i.column() + 1 : 1;
  for (int step = 0; step < rows * columns; ++step) {
    if (!view->isRowHidden(r - 1) && !view->isColumnHidden(c - 1) && cells->CanEdit(r, c)) {
      view->setFocus();
      view->EditCell(r, c);
      return;
    }
    if (++c > columns) {
      c = 1;
      r = r % rows + 1;
    }
  }
  view->setFocus();
}

void TfrmFeeCodes::EnterBudget() {
  StoreBudgetIfNeeded(edit_.Codes);
  btnReset_->setEnabled(BudgetStored());
  RefreshAll();
}

void TfrmFeeCodes::CommitAll() {
  for (TCellView* v : views_) v->CommitPending();
}

void TfrmFeeCodes::RefreshAll() {
  for (TCellView* v : views_) v->Cells()->Refresh();
}

void TfrmFeeCodes::reject() {
  if (closing_) return;
  CommitAll();
  if (CommitGraceWeeks(FromQString(edtWksGrace_->text())) != 0) return;
  if (!ConfirmDiscountLines(edit_.Codes)) return;
  closing_ = true;
  SaveFeeSetup(edit_);
  TScreenForm::reject();
}

int ShowWeeklyFeeCodes(int week) {
  const int next = Rules().Get(rules::CurrentWeek) + 1;
  const int shown = std::min(week, next);
  ClearTreasurerData();
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  if (OpenTreasurerFiles(stem) < -99) return -1;
  OpenJournalFiles(stem);
  auto* form = new TfrmFeeCodes(shown);
  const int rc = form->exec();
  delete form;
  return rc;
}

}  // namespace nrx
