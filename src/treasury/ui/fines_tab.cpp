#include "treasury/ui/fines_tab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "treasury/fee_entry.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

QStringList Fields(const QModelIndex& index) {
  return index.data(Qt::DisplayRole).toString().split(QChar('\t'));
}

void PaintBackground(QPainter* p, const QStyleOptionViewItem& option) {
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  p->fillRect(option.rect, selected ? QColor(Qt::darkBlue) : QColor(Qt::white));
  p->setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
}

// A fine line in columns; any other line its message in red.
class TFineLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    p->save();
    PaintBackground(p, option);
    p->setFont(QFont("MS Sans Serif", 10));
    const QStringList f = Fields(index);
    const QRect r = option.rect;
    auto at = [&](int left, int right, const QString& text, Qt::Alignment align) {
      p->drawText(QRect(r.left() + left, r.top(), right - left, r.height()),
                  static_cast<int>(align | Qt::AlignVCenter), text);
    };
    if (IsFineLine(FromQString(index.data().toString()))) {
      at(0, 30, f.value(1), Qt::AlignRight);
      at(35, 95, f.value(2), Qt::AlignRight);
      at(100, 178, f.value(3), Qt::AlignLeft);
      at(180, 440, f.value(4), Qt::AlignLeft);
      at(440, 520, f.value(5), Qt::AlignRight);
    } else {
      p->setPen(Qt::red);
      at(50, r.width(), f.value(1), Qt::AlignLeft);
    }
    p->restore();
  }
};

// A bowler list item: its text up to the first TAB.
class TFirstFieldDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    p->save();
    PaintBackground(p, option);
    p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                Fields(index).value(0));
    p->restore();
  }
};

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TFinesTab::TFinesTab(QComboBox* teams, QComboBox* weeks, QWidget* parent)
    : QWidget(parent), teams_(teams), weeks_(weeks) {
  setObjectName("pnlFines");
  auto* layout = new QHBoxLayout(this);
  lstBowler = new QListWidget(this);
  lstBowler->setObjectName("lstBowler");
  lstBowler->setItemDelegate(new TFirstFieldDelegate(lstBowler));
  lstBowler->setMaximumWidth(200);
  layout->addWidget(lstBowler);
  auto* right = new QVBoxLayout;
  lstFineDisplay = new QListWidget(this);
  lstFineDisplay->setObjectName("lstFineDisplay");
  lstFineDisplay->setItemDelegate(new TFineLineDelegate(lstFineDisplay));
  lstFineDisplay->setMinimumWidth(530);
  right->addWidget(lstFineDisplay, 1);
  auto* buttons = new QHBoxLayout;
  btnNewFine = Button(this, "btnNewFine", "Add New Fine");
  btnEditFine = Button(this, "btnEditFine", "Edit Old Fine");
  btnRemoveFine = Button(this, "btnRemoveFine", "Remove Fine");
  for (QPushButton* b : {btnNewFine, btnEditFine, btnRemoveFine}) buttons->addWidget(b);
  buttons->addStretch();
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  pnlNewFine = new QGroupBox(this);
  pnlNewFine->setObjectName("pnlNewFine");
  pnlNewFine->setAutoFillBackground(true);
  auto* panel = new QVBoxLayout(pnlNewFine);
  edtFineAmt = new QLineEdit(pnlNewFine);
  edtFineAmt->setObjectName("edtFineAmt");
  lstFineType = new QListWidget(pnlNewFine);
  lstFineType->setObjectName("lstFineType");
  for (const char* reason : FineReasons()) lstFineType->addItem(QString::fromLatin1(reason));
  btnAddFine = Button(pnlNewFine, "btnAddFine", "Add Fine");
  btnCancelFine = Button(pnlNewFine, "btnCancelFine", "Cancel Fine");
  panel->addWidget(edtFineAmt);
  panel->addWidget(lstFineType);
  auto* panelButtons = new QHBoxLayout;
  panelButtons->addWidget(btnAddFine);
  panelButtons->addWidget(btnCancelFine);
  panel->addLayout(panelButtons);
  pnlNewFine->resize(320, 300);
  pnlNewFine->hide();

  connect(lstBowler, &QListWidget::currentRowChanged, this, [this] { lstBowlerClick(); });
  connect(lstFineDisplay, &QListWidget::currentRowChanged, this, [this] { lstFineDisplayClick(); });
  connect(btnNewFine, &QPushButton::clicked, this, [this] { btnNewFineClick(); });
  connect(btnEditFine, &QPushButton::clicked, this, [this] { btnEditFineClick(); });
  connect(btnRemoveFine, &QPushButton::clicked, this, [this] { btnRemoveFineClick(); });
  connect(btnAddFine, &QPushButton::clicked, this, [this] { btnAddFineClick(); });
  connect(btnCancelFine, &QPushButton::clicked, pnlNewFine, &QWidget::hide);
  connect(lstFineType, &QListWidget::currentRowChanged, this,
          [this](int row) { btnAddFine->setEnabled(row >= 0); });
  connect(edtFineAmt, &QLineEdit::editingFinished, this, [this] { edtFineAmtExit(); });
}

TFineOwner TFinesTab::Owner() const {
  const int row = lstBowler->currentRow();
  if (row <= 0) return TeamFineOwner();
  return BowlerFineOwner(lstBowler->item(row)->data(Qt::UserRole).toInt());
}

std::string TFinesTab::OwnerText() const {
  const int row = lstBowler->currentRow();
  if (row <= 0) {
    const std::string team = FromQString(teams_->currentText());
    const std::size_t dash = team.find('-');
    return "Team " + (dash == std::string::npos ? std::string() : team.substr(dash + 1));
  }
  const std::string item = FromQString(lstBowler->item(row)->text());
  return item.substr(0, item.rfind('\t'));
}

void TFinesTab::FillBowlerList() {
  const TWeeklyFeesSet& S = WeeklyFeesSet();
  filling_ = true;
  lstBowler->clear();
  lstBowler->addItem(ToQString("Team fined\t" + std::to_string(S.Entry)));
  for (int r = 1; r <= S.RowCount && r < kFeeLines; ++r) {
    const int line = S.LineTable[static_cast<std::size_t>(r)];
    if (line <= 0 || line >= kFeeLines) continue;
    const tFinanceBowler& b = S.Work.Bowlers[static_cast<std::size_t>(line)];
    if (b.BowlerID <= 0) continue;
    auto* item = new QListWidgetItem(
        ToQString(b.Text.substr(0, b.Text.find('\t')) + "\t" + std::to_string(b.BowlerID)));
    item->setData(Qt::UserRole, line);
    lstBowler->addItem(item);
  }
  lstBowler->setCurrentRow(0);
  loadedEntry_ = S.Entry;
  loadedTeam_ = S.Work.Team;
  filling_ = false;
}

void TFinesTab::Sync() {
  const TWeeklyFeesSet& S = WeeklyFeesSet();
  if (S.Entry != loadedEntry_ || S.Work.Team != loadedTeam_) {
    pnlNewFine->hide();  // a fine under way belonged to the team that went
    FillBowlerList();
  }
  if (isVisible()) RefreshFineList();
}

void TFinesTab::RefreshFineList() {
  lines_ = FineListLines(Owner());
  const QSignalBlocker block(lstFineDisplay);
  lstFineDisplay->clear();
  for (const std::string& line : lines_) lstFineDisplay->addItem(ToQString(line));
  lstFineDisplay->setCurrentRow(-1);
  btnEditFine->setEnabled(false);
  btnRemoveFine->setEnabled(false);
}

void TFinesTab::lstBowlerClick() {
  if (WeeklyFeesSet().Busy || filling_) return;
  RefreshFineList();
}

void TFinesTab::lstFineDisplayClick() {
  const int row = lstFineDisplay->currentRow();
  const bool on = row > 0 || (row == 0 && !lstFineDisplay->item(0)->text().startsWith(QChar('0')));
  btnEditFine->setEnabled(on);
  btnRemoveFine->setEnabled(on);
}

void TFinesTab::OpenPanel(const std::string& caption, const char* button, const char* cancel) {
  pnlNewFine->setTitle(ToQString(caption));
  btnAddFine->setText(button);
  btnCancelFine->setText(cancel);
  pnlNewFine->move(168, 148);
  pnlNewFine->raise();
  pnlNewFine->show();
  edtFineAmt->setFocus();
}

void TFinesTab::btnNewFineClick() {
  ClearFineRec(work_);
  amount_ = 0;
  edtFineAmt->setText(ToQString(CentsToMoney(0)));
  edtFineAmt->setModified(false);
  lstFineType->setCurrentRow(-1);
  OpenPanel("New Fine for " + OwnerText(), "Add Fine", "Cancel Fine");
  btnAddFine->setEnabled(false);
}

void TFinesTab::btnEditFineClick() {
  const int row = lstFineDisplay->currentRow();
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const std::int32_t n = FineLineRecord(lines_[static_cast<std::size_t>(row)]);
  ReadFineRec(work_, n);
  if (n <= 0 || work_.Get(fine::Number) != n) {
    ShowInfo("Unable to edit fine record - record is unavailable.");
    return;
  }
  const TFineRec fine = work_;
  const std::string caption = "Edit Fine for " + OwnerText();
  // The change starts in the fine's own week.
  const int week = fine.Get(fine::Week);
  if (week >= 1 && week <= weeks_->count() && weeks_->currentIndex() != week - 1)
    weeks_->setCurrentIndex(week - 1);
  work_ = fine;
  amount_ = fine.Get(fine::Amount);
  edtFineAmt->setText(ToQString(CentsToMoney(fine.Get(fine::Amount))));
  edtFineAmt->setModified(false);
  lstFineType->setCurrentRow(std::min<int>(fine.Get(fine::Reason), kFineReasons - 1));
  OpenPanel(caption, "Edit Fine", "Cancel Edit");
  btnAddFine->setEnabled(true);
}

void TFinesTab::btnRemoveFineClick() {
  const int row = lstFineDisplay->currentRow();
  if (row < 0) return;
  if (ShowDialog("This will permanently remove this fine. Are you sure you want to this?",
                 kKindWarning, kBtnYes | kBtnNo | kBtnAbort) != kResultYes)
    return;
  RemoveFineLine(Owner(), lines_, row);
  RefreshFineList();
}

void TFinesTab::edtFineAmtExit() {
  if (edtFineAmt->isModified()) {
    // Letters or an amount too large keep the amount it had, saying so.
    if (const std::optional<std::int32_t> typed =
            TypedFeeAmount(FromQString(edtFineAmt->text()), "fine's amount"))
      amount_ = *typed < 0 ? -std::int64_t{*typed} : *typed;
  }
  edtFineAmt->setText(ToQString(CentsToMoney(static_cast<std::int32_t>(amount_))));
  edtFineAmt->setModified(false);
  btnAddFine->setEnabled(lstFineType->currentRow() >= 0);
}

void TFinesTab::btnAddFineClick() {
  if (edtFineAmt->isModified()) edtFineAmtExit();
  if (btnAddFine->text() == "Add Fine") work_.Set(fine::Number, 0);
  const bool close = SaveFine(Owner(), work_, lstFineType->currentRow(), amount_,
                              weeks_->currentIndex() + 1, lines_);
  RefreshFineList();
  if (close) pnlNewFine->hide();
}

}  // namespace nrx
