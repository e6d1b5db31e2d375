// The weekly fees screen's tabs of money read back: the league funds grid, the
// transaction summary and the team payment summary; and the week done button.
#include "treasury/ui/summary_tabs.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "foundation/dates.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "screens/ui/cell_table.h"
#include "treasury/funds_grid.h"
#include "treasury/journal.h"
#include "treasury/sanction_money.h"
#include "treasury/treasury_files.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/week_done.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

enum { kTabLeagueFunds = 1, kTabSummary = 2, kTabFeesSummary = 3, kTabFines = 4 };

const QColor kListGreen{0x18, 0x96, 0x12};

TWeeklyFeesSet& S() {
  return WeeklyFeesSet();
}

QColor ToColour(std::uint32_t rgb) {
  return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

// Notes are kept with the program's line separator; the box shows plain new lines.
constexpr const char* kNoteLineBreak = "\r\n";

std::string NoteFromBox(const QString& text) {
  const QStringList lines = text.split('\n');
  std::string out;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) out += kNoteLineBreak;
    out += FromQString(lines[i]);
  }
  return out;
}

// The list headers: the lists' font, captions wrapped onto two lines where they need it.
void SetHeaderLook(QHeaderView* header) {
  header->setFont(QFont("MS Sans Serif", 8));
  header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  header->setFixedHeight(32);
}

// Both lists' items: green when selected, else white, in the lists' font. Saves the
// painter (the item restores it); true for the selected item.
bool BeginItem(QPainter* painter, const QStyleOptionViewItem& option) {
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  painter->fillRect(option.rect, selected ? kListGreen : QColor(Qt::white));
  painter->setFont(QFont("MS Sans Serif", 8));
  return selected;
}

}  // namespace

// A list box's items, given by the tab: their count and the text of each.
class TTextListModel : public QAbstractListModel {
 public:
  TTextListModel(std::function<int()> count, std::function<std::string(int)> item, QObject* parent)
      : QAbstractListModel(parent), count_(std::move(count)), item_(std::move(item)) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : count_();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return ToQString(item_(index.row()));
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  std::function<int()> count_;
  std::function<std::string(int)> item_;
};

namespace {

// Draws an entry's fields under the sections of the header: the item number, date and
// week right-aligned, description and type name left-aligned, the three amounts
// right-aligned 8 pixels from their section's edge; the note number is not drawn.
class TTransItemDelegate : public QStyledItemDelegate {
 public:
  TTransItemDelegate(QHeaderView* header, QObject* parent)
      : QStyledItemDelegate(parent), header_(header) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = BeginItem(painter, option);
    painter->setPen(selected ? QColor(Qt::yellow) : QColor(Qt::black));
    const std::string entry = FromQString(index.data().toString());
    const std::array<std::string, 8> texts = {
        std::to_string(index.row() + 1),   TransField(entry, kTransDate),
        TransField(entry, kTransWeek),     TransField(entry, kTransDescription),
        TransField(entry, kTransTypeName), TransField(entry, kTransPayments),
        TransField(entry, kTransIncome),   TransField(entry, kTransAdjustment)};
    for (int s = 0; s < static_cast<int>(texts.size()) && s < header_->count(); ++s) {
      const int width = header_->sectionSize(s);
      if (width <= 5) continue;
      const bool left = s == 3 || s == 4;
      const int inset = s >= 5 ? 8 : 2;
      const QRect cell(option.rect.left() + header_->sectionViewportPosition(s) + 2,
                       option.rect.top(), width - 2 - inset, option.rect.height());
      painter->drawText(cell, (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                        ToQString(texts[static_cast<std::size_t>(s)]));
    }
    painter->restore();
  }

 private:
  QHeaderView* header_;
};

const QColor kOwedRed{0xC6, 0x25, 0x13};

// The payment summary's items: field j under header section j - 1, the number
// right-aligned, the name left-aligned, the amounts right-aligned 8 pixels from the edge;
// "Arrears" and "Credits" owed (negative) in red unless the item is selected.
class TPayItemDelegate : public QStyledItemDelegate {
 public:
  TPayItemDelegate(QHeaderView* header, const TPaymentSummary& summary, QObject* parent)
      : QStyledItemDelegate(parent), header_(header), summary_(summary) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = BeginItem(painter, option);
    const std::string item = FromQString(index.data().toString());
    const int shift = summary_.ByWeek ? 0 : 5;
    for (int j = 1; j <= 19 && j - 1 < header_->count(); ++j) {
      const int s = j - 1;
      const int width = header_->sectionSize(s);
      if (width <= 5 || header_->isSectionHidden(s)) continue;
      const std::string text = TransField(item, j);
      const bool owed = (s == 14 || s == 15) && text.find('-') != std::string::npos;
      painter->setPen(owed ? (selected ? QColor(Qt::black) : kOwedRed)
                           : (selected ? QColor(Qt::yellow) : QColor(Qt::black)));
      const int inset = s >= 2 ? 8 : 2;
      const QRect cell(option.rect.left() + header_->sectionViewportPosition(s) + 2 + shift,
                       option.rect.top(), width - 2 - inset, option.rect.height());
      const Qt::Alignment align = s == 1 ? Qt::AlignLeft : Qt::AlignRight;
      // The separator runs on across the sections.
      if (s == 1 && item.rfind("\t\t -", 0) == 0)
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          ToQString(text));
      else
        painter->drawText(cell, align | Qt::AlignVCenter, ToQString(text));
    }
    painter->restore();
  }

 private:
  QHeaderView* header_;
  const TPaymentSummary& summary_;
};

}  // namespace

TSummaryTabs::TSummaryTabs(TfrmWeeklyFees* form, QHBoxLayout* top) : QObject(form), form_(form) {
  btnWkDone =
      MakeToolButton(form, "btnWkDone", "Click Here for Week Done", "Mark this week as finished.");
  btnChgWk = MakeToolButton(form, "btnChgWk", "Change Week", "Change Week");
  top->addWidget(btnWkDone);
  top->addWidget(btnChgWk);
  connect(btnWkDone, &QPushButton::clicked, this, &TSummaryTabs::WeekDoneClicked);
  connect(btnChgWk, &QPushButton::clicked, this, [] {
    ShowDialog("Are you sure that you are finished entering all information for this week?",
               kKindInformation, kBtnYes | kBtnNo);
  });
  MakeLeagueFunds(form->findChild<QWidget*>("tsLeagueFunds"));
  MakeTransactionSummary(form->findChild<QWidget*>("tsSummary"));
  MakePaymentSummary(form->findChild<QWidget*>("tsFeesSummary"));
}

// The four transaction buttons of a tab (their kind in their tag) and its pay button.
QHBoxLayout* TSummaryTabs::AccountButtonRow(QWidget* page, bool sanctions) {
  auto* row = new QHBoxLayout;
  const std::string suffix = sanctions ? "2" : "";
  auto add = [this, page, row](const std::string& name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), page);
    b->setObjectName(ToQString(name));
    b->setAutoDefault(false);
    accountButtons_.push_back(b);
    row->addWidget(b);
    return b;
  };
  for (auto [kind, name, caption] : {std::tuple{1, "btnDeposit", "&Deposit"},
                                     {2, "btnWithdrawal", "&Withdrawal"},
                                     {3, "btnTransfer", "&Transfer"},
                                     {4, "btnAdjust", "&Adjust Bank"}}) {
    QPushButton* b = add(name + suffix, caption);
    b->setProperty("Tag", kind);
    connect(b, &QPushButton::clicked, this,
            [this, k = kind] { form_->StartAccountTransaction(k); });
  }
  QPushButton* pay =
      sanctions ? add("btnPaySanc", "Pay &Sanctions") : add("btnLineage", "Pay &Lineage");
  connect(pay, &QPushButton::clicked, this,
          [this, sanctions] { form_->StartFeePayment(sanctions); });
  (sanctions ? btnPaySanc : btnLineage) = pay;
  return row;
}

void TSummaryTabs::MakeLeagueFunds(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* titles = new QHBoxLayout;
  lblFundsDate = new QLabel(page);
  lblFundsDate->setObjectName("lblFundsDate");
  lblFundsWeek = new QLabel(page);
  lblFundsWeek->setObjectName("lblFundsWeek");
  lblFundsThru = new QLabel(page);
  lblFundsThru->setObjectName("lblFundsThru");
  titles->addWidget(lblFundsDate);
  titles->addStretch();
  titles->addWidget(lblFundsWeek);
  titles->addStretch();
  titles->addWidget(lblFundsThru);
  layout->addLayout(titles);

  fundsCells_ = new TCellModel(kFundsRows, kFundsColumns, this);
  for (int c = 0; c < kFundsColumns; ++c) fundsCells_->Headings.push_back(FundsHeading(c));
  fundsCells_->RowHeadings.assign(kFundsRows, "");
  fundsCells_->Text = [](int r, int c) { return FundsCellText(r, c - 1, S().Work.ShownWeek); };
  fundsCells_->Editable = [](int, int) { return false; };
  fundsCells_->Background = [](int r, int c) {
    return ToColour(FundsCellColours(r, c - 1).Background);
  };
  fundsCells_->Foreground = [](int r, int c) { return ToColour(FundsCellColours(r, c - 1).Text); };
  tblLeagFunds = new TCellView(fundsCells_, "tblLeagFunds", page);
  tblLeagFunds->verticalHeader()->hide();
  tblLeagFunds->verticalHeader()->setMinimumSectionSize(5);
  tblLeagFunds->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tblLeagFunds->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int c : {0, 3, 7, 11}) {
    tblLeagFunds->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    tblLeagFunds->setColumnWidth(c, 8);
  }
  layout->addWidget(tblLeagFunds);

  auto* bank = new QGridLayout;
  auto* lblBankFunds = new QLabel("Current Bank Balance:", page);
  lblBankFunds->setObjectName("lblBankFunds");
  auto* lblBankDeposit = new QLabel("This Week's Net Deposit:", page);
  lblBankDeposit->setObjectName("lblBankDeposit");
  edtBankFunds = new QLineEdit(page);
  edtBankFunds->setObjectName("edtBankFunds");
  edtBankDeposit = new QLineEdit(page);
  edtBankDeposit->setObjectName("edtBankDeposit");
  for (QLineEdit* e : {edtBankFunds, edtBankDeposit}) {
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
  }
  bank->addWidget(lblBankFunds, 0, 0);
  bank->addWidget(edtBankFunds, 0, 1);
  bank->addWidget(lblBankDeposit, 0, 2);
  bank->addWidget(edtBankDeposit, 0, 3);
  layout->addLayout(bank);

  auto* counts = new QGridLayout;
  for (int i = 0; i < kFundsCounts; ++i) {
    auto* label = new QLabel(page);
    label->setObjectName(ToQString("lblFundsCount" + std::to_string(i)));
    fundsCounts_[static_cast<std::size_t>(i)] = label;
  }
  // The fee kinds on the left, "Discounts were:" and the discounts on the right.
  for (int i = 0; i < 4; ++i) counts->addWidget(fundsCounts_[static_cast<std::size_t>(i)], i, 0);
  counts->addWidget(fundsCounts_[9], 0, 1);
  for (int i = 4; i < 9; ++i)
    counts->addWidget(fundsCounts_[static_cast<std::size_t>(i)], i - 3, 1);
  counts->setColumnStretch(2, 1);
  layout->addLayout(counts);

  QHBoxLayout* buttons = AccountButtonRow(page, false);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
}

void TSummaryTabs::MakeTransactionSummary(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* sorts = new QHBoxLayout;
  auto sortButton = [this, page, sorts](const char* name, const char* caption, int mode) {
    auto* b = new QPushButton(QString::fromLatin1(caption), page);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setProperty("Tag", mode);
    sorts->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, mode] { FilterTransactionList(mode); });
    return b;
  };
  btnSortDate = sortButton("btnSortDate", "Date", 1);
  btnSortWeek = sortButton("btnSortWeek", "Week", 2);
  btnSortType = sortButton("btnSortType", "Type", 3);
  btnFilter = new QPushButton("Show Only:", page);
  btnFilter->setObjectName("btnFilter");
  btnFilter->setCheckable(true);
  btnFilter->setAutoDefault(false);
  sorts->addWidget(btnFilter);
  cboFilterType = new QComboBox(page);
  cboFilterType->setObjectName("cboFilterType");
  for (const char* t : {"All Records Available", "Weekly Fees", "Deposits", "Withdrawals",
                        "Transfers", "Adjustments", "Lineage Payments", "Sanction Fees Rec'd",
                        "Sanction Fees Paid", "Sanction Fee Refunds"})
    cboFilterType->addItem(QString::fromLatin1(t));
  cbDateWeek = new QComboBox(page);
  cbDateWeek->setObjectName("cbDateWeek");
  sorts->addWidget(cboFilterType);
  sorts->addWidget(cbDateWeek);
  sorts->addStretch();
  layout->addLayout(sorts);
  connect(btnFilter, &QPushButton::clicked, this, &TSummaryTabs::FilterClicked);
  for (QComboBox* box : {cboFilterType, cbDateWeek})
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      if (!filling_ && btnSortType->isChecked()) FilterTransactionList(3);
    });

  auto* headings = new QStandardItemModel(0, 9, this);
  headings->setHorizontalHeaderLabels({"Item No.", "Date", "Week", "Description",
                                       "Transaction Type", "Payments", "Income",
                                       "Interest/ Adjustment", ""});
  btnHeader2 = new QHeaderView(Qt::Horizontal, page);
  btnHeader2->setObjectName("btnHeader2");
  btnHeader2->setModel(headings);
  btnHeader2->setSectionsClickable(false);
  btnHeader2->setStretchLastSection(false);
  const std::array<int, 9> widths = {50, 64, 38, 136, 104, 62, 62, 80, 5};
  for (int s = 0; s < 9; ++s) btnHeader2->resizeSection(s, widths[static_cast<std::size_t>(s)]);
  SetHeaderLook(btnHeader2);
  btnHeader2->setFixedWidth(601);
  layout->addWidget(btnHeader2);

  transModel_ = new TTextListModel([this] { return static_cast<int>(trans_.Shown.size()); },
                                   [this](int i) {
                                     const int full = TransListLineIndex(trans_, i);
                                     return full < 0 ? std::string()
                                                     : trans_.Full[static_cast<std::size_t>(full)];
                                   },
                                   this);
  lstTransSummary = new QListView(page);
  lstTransSummary->setObjectName("lstTransSummary");
  lstTransSummary->setModel(transModel_);
  lstTransSummary->setItemDelegate(new TTransItemDelegate(btnHeader2, lstTransSummary));
  lstTransSummary->setSelectionMode(QAbstractItemView::SingleSelection);
  lstTransSummary->setUniformItemSizes(true);
  lstTransSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(lstTransSummary);
  connect(btnHeader2, &QHeaderView::sectionResized, lstTransSummary->viewport(),
          qOverload<>(&QWidget::update));
  connect(lstTransSummary->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!filling_) TransactionSelected(current.isValid() ? current.row() : -1);
          });

  auto* note = new QHBoxLayout;
  auto* lblNote = new QLabel("Line Note:", page);
  lblNote->setObjectName("lblNote");
  memMessage = new QPlainTextEdit(page);
  memMessage->setObjectName("memMessage");
  memMessage->setFixedHeight(48);
  memMessage->installEventFilter(this);
  connect(memMessage, &QPlainTextEdit::textChanged, this, [this] {
    if (!filling_ && !S().Busy) noteChanged_ = true;
  });
  note->addWidget(lblNote);
  note->addWidget(memMessage, 1);
  layout->addLayout(note);

  QHBoxLayout* buttons = AccountButtonRow(page, true);
  btnDelTrans = new QPushButton("De&lete ", page);
  btnDelTrans->setObjectName("btnDelTrans");
  btnDelTrans->setAutoDefault(false);
  btnDelTrans->setEnabled(false);
  connect(btnDelTrans, &QPushButton::clicked, this, [this] { form_->DeleteSelectedJournalLine(); });
  buttons->addWidget(btnDelTrans);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
}

bool TSummaryTabs::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the box saves the note; so does its tab or the screen closing (Esc closes
  // without moving the focus).
  if (watched == memMessage && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
    SaveNoteIfChanged();
  return QObject::eventFilter(watched, event);
}

void TSummaryTabs::SetWeekControls(bool enabled) {
  for (const char* name : {"cbWeek", "btnPrevWeek", "btnNextWeek"})
    form_->findChild<QWidget*>(name)->setEnabled(enabled);
}

void TSummaryTabs::SetTeamControls(bool enabled) {
  for (const char* name : {"cbTeam", "btnPreviousTeam", "btnNextTeam"})
    form_->findChild<QWidget*>(name)->setEnabled(enabled);
}

void TSummaryTabs::TabEntered(int index) {
  btnWkDone->setVisible(index == 0);
  btnWkDone->setEnabled(index == 0);
  switch (index) {
    case kTabLeagueFunds:
      SetTeamControls(false);
      SetWeekControls(true);
      ShowLeagueFunds();
      break;
    case kTabSummary:
      SetTeamControls(false);
      SetWeekControls(btnFilter->isChecked());
      cboFilterType->setEnabled(btnFilter->isChecked());
      btnDelTrans->setEnabled(false);
      ClearJournalRec(S().SelectedLine);
      BuildTransactionList(2);
      break;
    case kTabFeesSummary:
      ShowPaymentSummaryHeader(S().Work.ShownWeek);
      break;
    default:  // Weekly Fees, Fines and Reports move between teams; Fines keeps its week
      SetTeamControls(true);
      SetWeekControls(index != kTabFines);
      break;
  }
  WeekShown();
}

void TSummaryTabs::WeekShown() {
  const int week = S().Work.ShownWeek;
  switch (form_->tabFinance->currentIndex()) {
    case 0:
      ShowWeekDoneState(week);
      break;
    case kTabLeagueFunds:
      ShowLeagueFunds();
      break;
    case kTabSummary: {
      const bool wasBusy = S().Busy;
      S().Busy = true;
      ShowJournalNote(0);
      S().Busy = wasBusy;
      if (btnSortWeek->isChecked()) FilterTransactionList(2);
      break;
    }
    case kTabFeesSummary:
      lblPymntCaption->setText(
          ToQString("Team Payments Summary for Week " + std::to_string(S().Work.ShownWeek)));
      BuildPaymentSummary();
      break;
    default:
      break;
  }
}

// ---- League Funds

void TSummaryTabs::ShowLeagueFunds() {
  const int week = S().Work.ShownWeek;
  const TFundsLayout layout = LayoutLeagueFundsGrid();
  for (int r = 1; r <= kFundsRows; ++r)
    tblLeagFunds->setRowHeight(r - 1, IsFundsSpacerRow(r) ? 5 : 16);
  tblLeagFunds->setRowHidden(17, !layout.LastWeeksRow);
  tblLeagFunds->setFixedHeight(layout.GridHeight);
  std::int32_t day = 0;
  if (week >= 0 && week < kSummaryWeeks)
    day = TreasuryFiles().Summary[static_cast<std::size_t>(week)].Get(summary::WeekDate);
  if (day <= 0) day = WeekDateOf(week);
  if (day <= 0) day = static_cast<std::int32_t>(Now());
  const std::string date = FormatShortDate(day);
  lblFundsDate->setText(ToQString("LEAGUE FUNDS as of " + date));
  lblFundsWeek->setText(ToQString("Week " + std::to_string(week)));
  lblFundsThru->setText(ToQString("Totals Thru " + date));
  const TBankFigures bank = BankFigures(week);
  auto show = [](QLineEdit* box, std::int32_t cents) {
    box->setText(ToQString(CentsToMoney(cents)));
    QPalette p = box->palette();
    p.setColor(QPalette::Text, cents < 0 ? kWarningRed : QColor(Qt::black));
    box->setPalette(p);
  };
  show(edtBankFunds, bank.Balance);
  show(edtBankDeposit, bank.NetDeposit);
  const auto counts = FundsCountCaptions(week);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    fundsCounts_[i]->setText(ToQString(counts[i].Text));
    fundsCounts_[i]->setVisible(counts[i].Shown);
  }
  fundsCells_->Refresh();
}

// ---- Week done

void TSummaryTabs::ShowWeekDoneState(int week) {
  const TWeekDoneState state = WeekDoneState(week);
  btnWkDone->setText(ToQString(state.Caption));
  btnWkDone->setEnabled(state.Enabled && form_->tabFinance->currentIndex() == 0);
  switch (state.Look) {
    case TWeekDoneLook::kComplete:
      btnWkDone->setStyleSheet(
          "QPushButton { color: yellow; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
          "stop:0 #A0A040, stop:1 #606000); }");
      break;
    case TWeekDoneLook::kMarked:
      btnWkDone->setStyleSheet("");
      break;
    case TWeekDoneLook::kOpen:
      btnWkDone->setStyleSheet(
          "QPushButton { color: black; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
          "stop:0 #FF8080, stop:1 #C00000); }");
      break;
  }
  btnWkDone->setProperty("WeekDoneLook", static_cast<int>(state.Look));
}

void TSummaryTabs::WeekDoneClicked() {
  ToggleWeekDone(S().Work.ShownWeek);
  ShowWeekDoneState(S().Work.ShownWeek);
}

// ---- Transaction Summary

void TSummaryTabs::BuildTransactionList(int mode) {
  BuildTransactionEntries(trans_);
  selectedItem_ = -1;
  FilterTransactionList(mode);
}

int TSummaryTabs::SortMode() const {
  return btnSortDate->isChecked() ? 1 : btnSortWeek->isChecked() ? 2 : 3;
}

void TSummaryTabs::FilterTransactionList(int mode) {
  filling_ = true;
  btnSortDate->setChecked(mode == 1);
  btnSortWeek->setChecked(mode == 2);
  btnSortType->setChecked(mode == 3);
  cboFilterType->setVisible(mode == 3);
  cbDateWeek->setVisible(mode < 3);
  cbDateWeek->clear();
  cbDateWeek->addItem(mode == 2   ? "Currently Selected Week"
                      : mode == 1 ? "All Records Available"
                                  : "Types Selected");
  cbDateWeek->setCurrentIndex(0);
  FilterTransactionEntries(
      trans_, mode,
      {btnFilter->isChecked(), S().Work.ShownWeek, std::max(0, cboFilterType->currentIndex())});
  transModel_->Reset();
  selectedItem_ = -1;
  filling_ = false;
  RefreshTransactionList();
}

void TSummaryTabs::RefreshTransactionList() {
  const TTransListSize size = SizeTransactionList(static_cast<int>(trans_.Shown.size()));
  lstTransSummary->setFixedSize(size.Width, size.Height);
  lstTransSummary->setVerticalScrollBarPolicy(size.ScrollBar ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
  lstTransSummary->viewport()->update();
}

void TSummaryTabs::FilterClicked() {
  const bool on = btnFilter->isChecked();
  cboFilterType->setEnabled(on);
  SetWeekControls(on);
  FilterTransactionList(SortMode());
}

void TSummaryTabs::TransactionSelected(int item) {
  SaveNoteIfChanged();
  selectedItem_ = item;
  const int index = TransListLineIndex(trans_, item);
  btnDelTrans->setEnabled(JournalTypeDeletable(TransLineType(trans_, index)));
  if (index < 0) {
    ClearJournalRec(S().SelectedLine);
    ShowJournalNote(0);
    return;
  }
  const std::string& entry = trans_.Full[static_cast<std::size_t>(index)];
  const std::int32_t line = TransEntryLineNumber(entry);
  if (line <= 0)
    ClearJournalRec(S().SelectedLine);  // never the journal's header record
  else if (line != S().SelectedLine.Get(payment::LineNumber))
    ReadPaymentJournal(S().SelectedLine, line);
  ShowJournalNote(S().SelectedLine.Get(payment::NoteNumber));
}

void TSummaryTabs::ShowJournalNote(std::int32_t note) {
  filling_ = true;
  memMessage->clear();
  if (note > 0) {
    QString text = ToQString(MemoLoad(note));
    text.replace("\r\n", "\n");
    memMessage->setPlainText(text);
  }
  noteChanged_ = false;
  filling_ = false;
}

void TSummaryTabs::SaveNoteIfChanged() {
  if (!noteChanged_) return;
  noteChanged_ = false;
  TPaymentRec& line = S().SelectedLine;
  if (line.Get(payment::LineNumber) <= 0) return;  // no line selected
  const int index = TransListLineIndex(trans_, selectedItem_);
  std::string* entry = index < 0 ? nullptr : &trans_.Full[static_cast<std::size_t>(index)];
  SaveLineNote(line, NoteFromBox(memMessage->toPlainText()), entry);
}

// ---- Team Payment Summary

void TSummaryTabs::MakePaymentSummary(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  lblPymntCaption = new QLabel(page);
  lblPymntCaption->setObjectName("lblPymntCaption");
  lblPymntCaption->setAlignment(Qt::AlignCenter);
  layout->addWidget(lblPymntCaption);

  auto* headings = new QStandardItemModel(0, kPaymentSummarySections, this);
  btnHeader1 = new QHeaderView(Qt::Horizontal, page);
  btnHeader1->setObjectName("btnHeader1");
  btnHeader1->setModel(headings);
  btnHeader1->setSectionsClickable(false);
  btnHeader1->setStretchLastSection(false);
  btnHeader1->setMinimumSectionSize(5);
  for (int s = 2; s < kPaymentSummarySections; ++s) btnHeader1->resizeSection(s, 50);
  SetHeaderLook(btnHeader1);
  payModel_ = new TTextListModel([this] { return payBuilt_ ? PaymentSummaryItems(pay_) : 0; },
                                 [this](int i) { return PaymentSummaryItem(pay_, i); }, this);
  lstPymntSummary = new QListView(page);
  lstPymntSummary->setObjectName("lstPymntSummary");
  lstPymntSummary->setModel(payModel_);
  lstPymntSummary->setItemDelegate(new TPayItemDelegate(btnHeader1, pay_, lstPymntSummary));
  lstPymntSummary->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPymntSummary->setUniformItemSizes(true);
  lstPymntSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto centred = [layout](QWidget* w) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(w);
    row->addStretch();
    layout->addLayout(row);
  };
  centred(btnHeader1);
  centred(lstPymntSummary);
  connect(btnHeader1, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section < 2 && !filling_)
      nameWidths_[btnWeek->isChecked() ? 0 : 1][static_cast<std::size_t>(section)] = size;
    lstPymntSummary->viewport()->update();
  });

  auto* buttons = new QHBoxLayout;
  auto viewButton = [this, page, buttons](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), page);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setToolTip(QString::fromLatin1(hint));
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, b] {
      for (QPushButton* other : {btnWeek, btnTeam, btnTmBlr}) other->setChecked(other == b);
      form_->lblHints->setText(b->toolTip());
      ShowPaymentSummaryHeader(S().Work.ShownWeek);
      BuildPaymentSummary();
    });
    return b;
  };
  btnWeek = viewButton("btnWeek", "by Week", "Show what every team paid in the week shown.");
  btnTeam = viewButton("btnTeam", "by Team", "Show what the team shown paid in each week.");
  btnTmBlr = viewButton("btnTmBlr", "Team && Bowler",
                        "Show what the team shown and its bowlers paid in each week.");
  btnWeek->setChecked(true);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
}

void TSummaryTabs::ShowPaymentSummaryHeader(int week) {
  const bool byWeek = btnWeek->isChecked();
  const TPaymentSummaryHeader h = PaymentSummaryHeader(byWeek, week);
  filling_ = true;
  auto* headings = static_cast<QStandardItemModel*>(btnHeader1->model());
  QStringList labels;
  for (const std::string& c : h.Captions) labels << ToQString(c);
  headings->setHorizontalHeaderLabels(labels);
  const auto& widths = nameWidths_[byWeek ? 0 : 1];
  btnHeader1->resizeSection(0, widths[0]);
  btnHeader1->resizeSection(1, widths[1]);
  int width = 0;
  for (int s = 0; s < kPaymentSummarySections; ++s) {
    btnHeader1->setSectionHidden(s, !h.Shown[static_cast<std::size_t>(s)]);
    if (h.Shown[static_cast<std::size_t>(s)]) width += btnHeader1->sectionSize(s);
  }
  btnHeader1->setFixedWidth(width);
  lstPymntSummary->setFixedWidth(width + 18);
  filling_ = false;
  lblPymntCaption->setText(ToQString(h.Caption));
}

void TSummaryTabs::BuildPaymentSummary() {
  const bool byWeek = btnWeek->isChecked();
  const TWeeklyFeesSet& s = S();
  const int entry = s.Entry;
  const bool known = entry >= 1 && entry <= static_cast<int>(s.Teams.size());
  const int team = known ? s.Teams[static_cast<std::size_t>(entry - 1)].Number : 0;
  const std::string name = known ? s.Teams[static_cast<std::size_t>(entry - 1)].Name : "";
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BuildTeamPaymentSummary(pay_, byWeek, s.Work.ShownWeek, team, name);
  QApplication::restoreOverrideCursor();
  lblPymntCaption->setText(ToQString(PaymentSummaryCaption(pay_, name)));
  SetTeamControls(!byWeek);
  SetWeekControls(byWeek);
  lstPymntSummary->setVerticalScrollBarPolicy(
      PaymentSummaryItems(pay_) > 22 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  payBuilt_ = true;
  payModel_->Reset();
}

void TSummaryTabs::EnableAccountButtons(bool on) {
  for (QPushButton* b : accountButtons_) b->setEnabled(on);
}

// The account commands call this after they changed the journal, so the journal is
// read again before the list is sorted.
void TfrmWeeklyFees::FilterTransactionList(int mode) {
  summaryTabs_->BuildTransactionList(mode);
}

void TfrmWeeklyFees::EnableAccountButtons(bool on) {
  summaryTabs_->EnableAccountButtons(on);
}

void TfrmWeeklyFees::AccountChanged() {
  summaryTabs_->ShowLeagueFunds();
  summaryTabs_->BuildTransactionList(summaryTabs_->SortMode());
}

}  // namespace nrx
