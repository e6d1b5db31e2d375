// The league account's panels over the weekly fees screen: the transaction panel, the
// lineage panel and the sanctions panel, and the screen's commands that open them.
#include "treasury/ui/account_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "treasury/fee_entry.h"
#include "treasury/journal.h"
#include "treasury/lineage_due.h"
#include "treasury/sanction_money.h"
#include "treasury/treasury_files.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

const QDate kDayZero(1899, 12, 30);

QString Money(std::int64_t cents) {
  return ToQString(CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, -INT32_MAX, INT32_MAX))));
}

QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}
QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

void Overlay(QFrame* panel) {
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->hide();
}
void BringUp(QFrame* panel, int left, int top) {
  panel->adjustSize();
  panel->move(left, top);
  panel->raise();
  panel->show();
}

std::vector<std::string> Fields(const std::string& entry) {
  std::vector<std::string> out(1);
  for (char c : entry) {
    if (c == '\t')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Draws an entry of the fees due lists: counted lines in columns, headings and totals
// in navy, on light cyan.
class TFeesDueDelegate : public QStyledItemDelegate {
 public:
  TFeesDueDelegate(QObject* parent, bool lineage)
      : QStyledItemDelegate(parent), lineage_(lineage) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const std::vector<std::string> f = Fields(FromQString(index.data().toString()));
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, QColor(230, 255, 255));
    auto at = [&](int x, const QString& text) {
      p->drawText(QRect(r.left() + x, r.top(), r.width(), r.height()),
                  Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    auto endingAt = [&](int x, const QString& text) {
      p->drawText(QRect(r.left(), r.top(), x, r.height()), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    auto cents = [&](std::size_t i) { return Money(std::atoll(field(i).c_str())); };
    QFont font("MS Sans Serif");
    const char kind = f[0].empty() ? ' ' : f[0][0];
    if (kind == 'f' || kind == 'F' || kind == 'd' || kind == 'D') {
      font.setPointSize(8);
      p->setFont(font);
      p->setPen(Qt::black);
      if (field(2) != "0") {
        endingAt(30, ToQString(field(2)));
        const bool discount = kind == 'd' || kind == 'D';
        if (lineage_ && discount) {
          at(35, ToQString(field(1)));
        } else {
          at(35, ToQString(field(1) + " X"));
          endingAt(195, cents(3));
        }
        at(200, "=");
        endingAt(275, cents(4));
      } else {
        at(35, ToQString(field(1)));
      }
    } else if (kind == 'h' || kind == 'H' || kind == 't' || kind == 'T') {
      font.setPointSize(10);
      p->setFont(font);
      p->setPen(QColor(0, 0, 128));
      if (kind == 'h' || kind == 'H') {
        at(50, ToQString(field(1)));
      } else {
        at(100, ToQString(field(1)));
        at(200, "=");
        endingAt(275, cents(2));
      }
    }
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(285, std::max(18, QStyledItemDelegate::sizeHint(option, index).height()));
  }

 private:
  bool lineage_;
};

void ShowEntries(QListWidget* list, const std::vector<std::string>& entries) {
  list->clear();
  for (const std::string& e : entries) list->addItem(ToQString(e));
}

}  // namespace

class TFeesDueList : public QListWidget {
 public:
  TFeesDueList(QWidget* parent, const char* name, bool lineage) : QListWidget(parent) {
    setObjectName(name);
    setItemDelegate(new TFeesDueDelegate(this, lineage));
    setMinimumSize(290, 200);
    setSelectionMode(QAbstractItemView::NoSelection);
  }
};

// ---- money boxes

void TMoneyBox::Fill(std::int32_t cents) {
  cents_ = cents;
  filled_ = CentsToMoney(cents);
  edit_->setText(ToQString(filled_));
}

std::int32_t TMoneyBox::Cents() const {
  const std::string text = FromQString(edit_->text());
  return text == filled_ ? cents_ : MoneyToCents(text);
}

bool TMoneyBox::Tidy(std::string_view field) {
  const std::string text = FromQString(edit_->text());
  if (text == filled_) return true;
  const std::optional<std::int32_t> typed = TypedFeeAmount(text, field);
  Fill(typed ? *typed : cents_);
  return typed.has_value();
}

// ---- the transaction panel

TAccountPanel::TAccountPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("pnlTransactions");
  Overlay(this);
  lblTransactions = Label(this, "lblTransactions");
  lblFrom = Label(this, "lblFrom");
  lblTotal = Label(this, "lblTotal");
  Label15 = Label(this, "Label15");
  lblTransferTotal = Label(this, "lblTransferTotal");
  lblTransferAmt = Label(this, "lblTransferAmt");
  lblLineAmount = Label(this, "lblLineAmount");
  clbLinesFrom = new QListWidget(this);
  clbLinesFrom->setObjectName("clbLinesFrom");
  clbLinesTo = new QListWidget(this);
  clbLinesTo->setObjectName("clbLinesTo");
  edtTotal = Edit(this, "edtTotal");
  edtLineDesc = Edit(this, "edtLineDesc");
  edtLineDesc->setMaxLength(25);
  edtLineAmount = Edit(this, "edtLineAmount");
  btnAccept = Button(this, "btnAccept", "Accept");
  memNote = new QPlainTextEdit(this);
  memNote->setObjectName("memNote");
  picTransDate = new QDateEdit(this);
  picTransDate->setObjectName("picTransDate");
  picTransDate->setCalendarPopup(true);
  auto* btnTADone = Button(this, "btnTADone", "Close");
  auto* btnTACancel = Button(this, "btnTACancel", "Cancel");
  auto* btnTAClear = Button(this, "btnTAClear", "Clear");

  auto* grid = new QGridLayout(this);
  grid->addWidget(lblTransactions, 0, 0, 1, 3);
  grid->addWidget(lblFrom, 1, 0);
  grid->addWidget(picTransDate, 1, 1);
  grid->addWidget(edtLineDesc, 1, 2);
  grid->addWidget(Label15, 2, 0);
  grid->addWidget(lblTransferTotal, 2, 1);
  grid->addWidget(lblTransferAmt, 2, 2);
  grid->addWidget(clbLinesFrom, 3, 0);
  grid->addWidget(clbLinesTo, 3, 1);
  grid->addWidget(memNote, 3, 2);
  grid->addWidget(lblLineAmount, 4, 0, 1, 2);
  grid->addWidget(edtLineAmount, 5, 0);
  grid->addWidget(btnAccept, 5, 1);
  grid->addWidget(lblTotal, 6, 0);
  grid->addWidget(edtTotal, 6, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnTAClear);
  buttons->addStretch(1);
  buttons->addWidget(btnTACancel);
  buttons->addWidget(btnTADone);
  grid->addLayout(buttons, 7, 0, 1, 3);

  connect(clbLinesFrom, &QListWidget::itemClicked, this, &TAccountPanel::clbLinesFromClick);
  connect(clbLinesTo, &QListWidget::itemClicked, this, &TAccountPanel::clbLinesToClick);
  // Leaving the amount box for another line of the list does not take the amount: that
  // click is refused until the amount is accepted (Enter, "Accept" or any other control).
  connect(edtLineAmount, &QLineEdit::editingFinished, this, [this] {
    if (QApplication::focusWidget() != clbLinesFrom) edtLineAmountExit();
  });
  connect(btnAccept, &QPushButton::clicked, this, &TAccountPanel::edtLineAmountExit);
  // The total follows what is typed while it reads as an amount; left holding none, it
  // is refused and shows the last total taken.
  connect(edtTotal, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::optional<std::int32_t> cents = TypedMoneyToCents(FromQString(text));
    if (!busy_ && cents && *cents >= -kLargestFeeAmount && *cents <= kLargestFeeAmount)
      SetAccountTotal(t_, *cents);
  });
  connect(edtTotal, &QLineEdit::editingFinished, this, [this] {
    if (busy_ || t_.Kind == 0) return;
    if (edtTotal->isModified() && !TypedFeeAmount(FromQString(edtTotal->text()), "total"))
      SetAccountTotal(t_, totalBefore_);
    edtTotal->setModified(false);
    ShowTransactionPanel();
  });
  connect(edtLineDesc, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!busy_) SetAccountDescription(t_, FromQString(text));
  });
  connect(picTransDate, &QDateEdit::dateChanged, this, &TAccountPanel::picTransDateChange);
  connect(btnTADone, &QPushButton::clicked, this, &TAccountPanel::btnTADoneClick);
  connect(btnTACancel, &QPushButton::clicked, this, &TAccountPanel::btnTACancelClick);
  connect(btnTAClear, &QPushButton::clicked, this, &TAccountPanel::btnTAClearClick);
}

TAccountPanel::~TAccountPanel() = default;

void TAccountPanel::Start(int kind, int week) {
  week_ = week;
  BeginAccountTransaction(t_, kind, week);
  {
    const QSignalBlocker block(memNote);
    memNote->clear();
  }
  ShowTransactionPanel();
}

void TAccountPanel::ShowTransactionPanel() {
  busy_ = true;
  BringUp(this, 24, 72);
  const TAccountPanelView v = LayoutAccountPanel(t_);
  lblTransactions->setText(ToQString(v.Title));
  lblFrom->setText(ToQString(v.FromLabel));
  lblTotal->setText(ToQString(v.TotalText));
  Label15->setText(ToQString(v.ListLabel));
  clbLinesTo->setVisible(v.TargetShown);
  lblTransferTotal->setVisible(v.TargetShown);
  lblTransferAmt->setVisible(v.TargetShown);
  lblTransferTotal->setText(ToQString(v.TransferTotal));
  lblTransferAmt->setText(Money(t_.Line.Get(payment::Items[0])));
  auto fill = [](QListWidget* list, const std::vector<TCheckItem>& items) {
    if (list->count() != static_cast<int>(items.size())) {
      list->clear();
      for (std::size_t k = 0; k < items.size(); ++k) list->addItem(QString());
    }
    for (int k = 0; k < list->count(); ++k) {
      QListWidgetItem* item = list->item(k);
      // A click on a line, not on its mark, decides: the mark follows the amounts.
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setText(ToQString(items[static_cast<std::size_t>(k)].Text));
      item->setCheckState(items[static_cast<std::size_t>(k)].Checked ? Qt::Checked : Qt::Unchecked);
    }
  };
  fill(clbLinesFrom, t_.From);
  fill(clbLinesTo, t_.To);
  edtTotal->setText(Money(v.TotalBox));
  totalBefore_ = t_.Line.Get(payment::Items[0]);
  edtLineDesc->setText(ToQString(v.Description));
  std::string note;
  for (std::size_t i = 0; i < v.Note.size(); ++i) note += (i ? "\n" : "") + v.Note[i];
  memNote->setPlainText(ToQString(note));
  memNote->setStyleSheet(v.NoteRed ? "color: red" : "color: black");
  picTransDate->setDate(kDayZero.addDays(t_.Line.Get(payment::Date)));
  edtLineAmount->hide();
  lblLineAmount->hide();
  btnAccept->hide();
  busy_ = false;
}

void TAccountPanel::clbLinesFromClick(QListWidgetItem* item) {
  if (busy_ || t_.Kind == 0) return;
  const int k = clbLinesFrom->row(item);
  if (t_.Editing >= 0) {
    ShowInfo("You must finish the previous account information first.");
    // The click changes nothing: the line keeps its mark, checked when it has an amount.
    item->setCheckState(t_.From[static_cast<std::size_t>(k)].Checked ? Qt::Checked : Qt::Unchecked);
    return;
  }
  t_.Editing = k;
  edtLineAmount->setText(Money(EditedLineAmount(t_, k)));
  lblLineAmount->setText(ToQString(LineAmountLabel(t_, k)));
  lblLineAmount->show();
  edtLineAmount->show();
  btnAccept->show();
  btnAccept->setEnabled(true);
  edtLineAmount->setFocus();
  edtLineAmount->selectAll();
}

void TAccountPanel::edtLineAmountExit() {
  if (busy_ || t_.Editing < 0) return;
  const int k = t_.Editing;
  t_.Editing = -1;
  if (const std::optional<std::int32_t> cents =
          TypedFeeAmount(FromQString(edtLineAmount->text()), LineAmountLabel(t_, k)))
    SetAccountLineAmount(t_, k, *cents);
  ShowTransactionPanel();
}

void TAccountPanel::clbLinesToClick(QListWidgetItem* item) {
  if (busy_ || t_.Kind != kTransferKind) return;
  const int k = clbLinesTo->row(item);
  CheckTransferTarget(t_, k, !t_.To[static_cast<std::size_t>(k)].Checked);
  ShowTransactionPanel();
}

void TAccountPanel::picTransDateChange() {
  PickTransactionDate(t_.Line, static_cast<std::int32_t>(kDayZero.daysTo(picTransDate->date())),
                      busy_);
}

void TAccountPanel::btnTADoneClick() {
  if (t_.Editing >= 0) edtLineAmountExit();
  std::vector<std::string> note;
  for (const QString& line : memNote->toPlainText().split('\n'))
    if (!line.isEmpty()) note.push_back(FromQString(line));
  const int rc = SaveAccountTransaction(t_, note);
  if (rc <= 0) return;  // refused or not kept: the panel stays open
  Close();
  emit Saved();
}

void TAccountPanel::btnTACancelClick() {
  Close();
}

void TAccountPanel::btnTAClearClick() {
  Start(t_.Kind, week_);
}

void TAccountPanel::Close() {
  ClearJournalRec(t_.Line);
  t_.Kind = 0;
  t_.Editing = -1;
  hide();
}

// ---- the lineage panel

TLineagePanel::TLineagePanel(QWidget* parent)
    : QFrame(parent), edtLineage(Edit(this, "edtLineage")) {
  setObjectName("pnlLineage");
  Overlay(this);
  lblCaption = Label(this, "lblLineageCaption");
  lbLineage = new TFeesDueList(this, "lbLineage", true);
  lblFeesTotal = Label(this, "lblFeesTotal");
  lblPaidWeek = Label(this, "lblPaidWeek");
  lblPaidSeason = Label(this, "lblPaidSeason");
  auto* btnPay = Button(this, "btnPay", "Pay");
  auto* btnLineCancel = Button(this, "btnLineCancel", "Cancel");
  auto* grid = new QGridLayout(this);
  grid->addWidget(lblCaption, 0, 0, 1, 2);
  grid->addWidget(lbLineage, 1, 0, 1, 2);
  grid->addWidget(lblFeesTotal, 2, 0, 1, 2);
  grid->addWidget(new QLabel("Lineage Paid This Week:", this), 3, 0);
  grid->addWidget(lblPaidWeek, 3, 1);
  grid->addWidget(new QLabel("Lineage Paid This Season:", this), 4, 0);
  grid->addWidget(lblPaidSeason, 4, 1);
  grid->addWidget(edtLineage.Edit(), 5, 0);
  grid->addWidget(new QLabel("(You can change this amt)", this), 5, 1);
  grid->addWidget(btnPay, 6, 0);
  grid->addWidget(btnLineCancel, 6, 1);
  connect(edtLineage.Edit(), &QLineEdit::editingFinished, this,
          [this] { edtLineage.Tidy("lineage payment"); });
  connect(btnPay, &QPushButton::clicked, this, &TLineagePanel::btnPayClick);
  connect(btnLineCancel, &QPushButton::clicked, this, &TLineagePanel::btnLineCancelClick);
}

TLineagePanel::~TLineagePanel() = default;

void TLineagePanel::Open(int week) {
  ShowLineageDue(week);
  BringUp(this, 24, 72);
}

void TLineagePanel::ShowLineageDue(int week) {
  week_ = week;
  lblCaption->setText("Lineage Due for Week " + QString::number(week));
  const TLineageDue due = LineageDue(week);
  ShowEntries(lbLineage, due.Entries);
  lblFeesTotal->setText(ToQString(due.TotalLabel));
  lblPaidWeek->setText(Money(due.PaidThisWeek));
  lblPaidSeason->setText(Money(due.PaidThisSeason));
  edtLineage.Fill(due.Amount);
}

void TLineagePanel::btnPayClick() {
  if (!edtLineage.Tidy("lineage payment")) return;
  const std::int32_t amount = edtLineage.Cents();
  if (amount <= 0) return;
  if (PayLineage(amount, week_) != 0) return;
  hide();
  lower();
  emit Closed(true);
}

void TLineagePanel::btnLineCancelClick() {
  hide();
  lower();
  emit Closed(false);
}

// ---- the sanctions panel

TSanctionPanel::TSanctionPanel(QWidget* parent)
    : QFrame(parent), edtSanction(Edit(this, "edtSanction")) {
  setObjectName("pnlSanctions");
  Overlay(this);
  lblCaption = Label(this, "lblSanctionCaption");
  auto* top = new QHBoxLayout;
  const char* const names[] = {"", "btnABC", "btnWIBC", "btnYABA", "btnNABA"};
  const char* const captions[] = {"", "ABC", "WIBC", "YABA", "NABA"};
  for (int a = 1; a <= 4; ++a) {
    btnAssoc[a] = Button(this, names[a], captions[a]);
    btnAssoc[a]->setCheckable(true);
    top->addWidget(btnAssoc[a]);
    connect(btnAssoc[a], &QPushButton::clicked, this, [this, a] { btnABCClick(a); });
  }
  lbSanctions = new TFeesDueList(this, "lbSanctions", false);
  lblTotalDue = Label(this, "lblTotalDue");
  const char* const levels[] = {"", "lblNational", "lblState", "lblLocal", "lblSport"};
  auto* figures = new QVBoxLayout;
  figures->addWidget(lblTotalDue);
  for (int k = 1; k <= 4; ++k) {
    lblLevel[k] = Label(this, levels[k]);
    figures->addWidget(lblLevel[k]);
  }
  lblDisc = Label(this, "lblDisc");
  figures->addWidget(lblDisc);
  figures->addStretch(1);
  auto* btnSancPay = Button(this, "btnSancPay", "Pay");
  auto* btnSancDone = Button(this, "btnSancDone", "Pay && Close");
  auto* btnSancCancel = Button(this, "btnSancCancel", "Cancel");
  auto* grid = new QGridLayout(this);
  grid->addWidget(lblCaption, 0, 0, 1, 2);
  grid->addLayout(top, 1, 0, 1, 2);
  grid->addWidget(lbSanctions, 2, 0);
  grid->addLayout(figures, 2, 1);
  grid->addWidget(edtSanction.Edit(), 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnSancPay);
  buttons->addWidget(btnSancDone);
  buttons->addWidget(btnSancCancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  connect(edtSanction.Edit(), &QLineEdit::editingFinished, this,
          [this] { edtSanction.Tidy("sanction payment"); });
  connect(btnSancPay, &QPushButton::clicked, this, [this] {
    if (Pay()) ShowSanctionFeesDue(week_, assoc_);
  });
  connect(btnSancDone, &QPushButton::clicked, this, [this] {
    if (!Pay()) return;
    hide();
    lower();
    emit Closed();
  });
  connect(btnSancCancel, &QPushButton::clicked, this, [this] {
    hide();
    lower();
    emit Closed();
  });
}

TSanctionPanel::~TSanctionPanel() = default;

void TSanctionPanel::Open(int week) {
  ShowSanctionFeesDue(week, SetSanctionAssociationButtons());
  BringUp(this, 97, 30);
}

int TSanctionPanel::SetSanctionAssociationButtons() {
  const std::array<bool, 5> on = SanctionAssociationsOn();
  for (int a = 4; a >= 1; --a) {
    btnAssoc[a]->setEnabled(on[static_cast<std::size_t>(a)]);
    btnAssoc[a]->setChecked(on[static_cast<std::size_t>(a)]);
  }
  assoc_ = FirstSanctionAssociation();
  return assoc_;
}

void TSanctionPanel::ShowSanctionFeesDue(int week, int assoc) {
  week_ = week;
  const TSanctionDue due = SanctionFeesDue(assoc);
  ShowEntries(lbSanctions, due.Entries);
  if (assoc >= 1 && assoc <= 4) lblCaption->setText(ToQString(due.Caption));
  lblTotalDue->setText("TOTAL DUE = " + Money(due.Due[0]));
  const char* const heads[] = {"", "National = ", "State = ", "Local = ", "Sport = "};
  for (int k = 1; k <= 4; ++k)
    lblLevel[k]->setText(QString::fromLatin1(heads[k]) +
                         Money(due.Due[static_cast<std::size_t>(k)]));
  lblLevel[2]->setVisible(due.StateShown);
  lblLevel[4]->setVisible(due.SportShown);
  lblDisc->setText("Disc. = " + Money(due.Discount));
  lblDisc->setVisible(due.Discount > 0);
  edtSanction.Fill(due.Amount);
}

void TSanctionPanel::btnABCClick(int assoc) {
  assoc_ = assoc;
  ShowSanctionFeesDue(week_, assoc);
}

bool TSanctionPanel::Pay() {
  if (!edtSanction.Tidy("sanction payment")) return false;
  std::int32_t amount = edtSanction.Cents();
  const int rc = PaySanctionAmount(amount, assoc_, week_);
  if (rc == 1) edtSanction.Fill(amount);
  return rc == 0;
}

// ---- the screen's commands

void TfrmWeeklyFees::StartAccountTransaction(int kind) {
  if (pnlLineage != nullptr && pnlLineage->isVisible()) {
    ShowInfo("You must finish with the Lineage Payment first.");
    return;
  }
  if (kind == kAdjustmentKind && Program().ExpertiseLevel < 2 &&
      ShowDialog("This option is available for making minor adjustments to accounts.", kKindWarning,
                 kBtnContinue | kBtnCancel) != kResultOk)
    return;
  if (pnlTransactions == nullptr) {
    pnlTransactions = new TAccountPanel(this);
    connect(pnlTransactions, &TAccountPanel::Saved, this, [this] { AccountChanged(); });
  }
  pnlTransactions->Start(kind, WeeklyFeesSet().Work.ShownWeek);
}

void TfrmWeeklyFees::DeleteSelectedJournalLine() {
  const TPaymentRec& selected = WeeklyFeesSet().SelectedLine;
  const std::int32_t n = selected.Get(payment::LineNumber);
  if (n < 1 || !JournalTypeDeletable(selected.Get(payment::Type)) ||
      ShowDialog("This will permanently remove this transaction and adjust the League funds "
                 "accordingly. Are you sure you want to do this?",
                 kKindWarning, kBtnYes | kBtnNo) != kResultYes)
    return;
  if (DeleteJournalLine(n) != 0) return;
  AccountChanged();
  if (auto* del = findChild<QAbstractButton*>("btnDelTrans"))
    del->setEnabled(JournalTypeDeletable(WeeklyFeesSet().SelectedLine.Get(payment::Type)));
}

void TfrmWeeklyFees::StartFeePayment(bool sanctions) {
  const int week = WeeklyFeesSet().Work.ShownWeek;
  auto done = [this] {
    EnableAccountButtons(true);
    AccountChanged();
  };
  if (sanctions) {
    if (pnlSanctions != nullptr && pnlSanctions->isVisible()) return;
    if (pnlSanctions == nullptr) {
      pnlSanctions = new TSanctionPanel(this);
      connect(pnlSanctions, &TSanctionPanel::Closed, this, done);
    }
    EnableAccountButtons(false);
    pnlSanctions->Open(week);
    return;
  }
  if (pnlLineage != nullptr && pnlLineage->isVisible()) return;
  if (pnlLineage == nullptr) {
    pnlLineage = new TLineagePanel(this);
    connect(pnlLineage, &TLineagePanel::Closed, this, done);
  }
  EnableAccountButtons(false);
  pnlLineage->Open(week);
}

}  // namespace nrx
