#include "treasury/ui/quick_pay_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <string>

#include "foundation/ui/qt_text.h"
#include "treasury/quick_pay.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

// A team's line: its check box, the team number right-aligned to 40 pixels and the name
// from 45; the chosen line yellow on navy, the others black on white.
class TQuickPayItem : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const bool chosen = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->fillRect(option.rect, chosen ? QColor(0, 0, 128) : QColor(Qt::white));
    const QWidget* list = option.widget;
    QStyle* style = list ? list->style() : QApplication::style();
    QStyleOptionViewItem check = opt;
    check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
    check.state = check.state & ~QStyle::State_HasFocus;
    check.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, list);
    const QStringList fields = index.data().toString().split('\t');
    const int left = check.rect.right() + 1;
    painter->setFont(QFont("MS Sans Serif", 10));
    painter->setPen(chosen ? QColor(255, 255, 0) : QColor(Qt::black));
    const QRect row = option.rect;
    painter->drawText(QRect(left, row.top(), 40, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                      fields.value(0));
    painter->drawText(QRect(left + 45, row.top(), row.right() - left - 45, row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, fields.value(1));
    painter->restore();
  }
};

}  // namespace

TfrmQuikPay::TfrmQuikPay(int week, QWidget* parent) : TScreenForm(parent) {
  setObjectName("frmQuikPay");
  setWindowTitle(ToQString("Team Quick Pay - Week Number " + std::to_string(week)));
  auto* outer = new QVBoxLayout(this);
  auto* note = new QLabel(
      "A check mark next to a team indicates that the team has paid all of their weekly fees. "
      "When finished, these teams will automatically be billed for this week.\nIf individuals "
      "paid extra, billed other than Regular Fees, or paid less then amount due, then you will "
      "need to enter/adjust that team yourself.",
      this);
  note->setWordWrap(true);
  outer->addWidget(note);
  zlstTeam = new QListWidget(this);
  zlstTeam->setObjectName("zlstTeam");
  const auto& teams = WeeklyFeesSet().Teams;
  for (const TFeeTeamEntry& e : teams) {
    if (e.Old) continue;  // the league's teams only
    auto* item =
        new QListWidgetItem(ToQString(std::to_string(e.Number) + "\t" + e.Name + "\t"), zlstTeam);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  zlstTeam->setItemDelegate(new TQuickPayItem(zlstTeam));
  outer->addWidget(zlstTeam, 1);
  auto* bottom = new QHBoxLayout;
  QLabel* hints = MakeStatusPane("lblHints");
  hints->setText("Watch this space for HELP");
  bottom->addWidget(hints, 1);
  auto* btnCharge = MakeToolButton(this, "btnCharge", "Charge Teams", "Charge the marked teams");
  auto* btnCancel = MakeToolButton(this, "btnCancel", "Cancel", "Close without charging");
  auto* btnDone = MakeToolButton(this, "btnDone", "Close", "Close");
  for (QPushButton* b : {btnCharge, btnCancel, btnDone}) bottom->addWidget(b);
  outer->addLayout(bottom);
  connect(btnCharge, &QPushButton::clicked, this, [this] {
    ChargeCheckedTeams(Marked(), true);
    accept();
  });
  connect(btnDone, &QPushButton::clicked, this, [this] {
    if (ChargeCheckedTeams(Marked(), false)) accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &TfrmQuikPay::reject);
}

void TfrmQuikPay::ShowStatusTip(const QString& tip) {
  if (!tip.isEmpty()) TScreenForm::ShowStatusTip(tip);
}

std::vector<int> TfrmQuikPay::Marked() const {
  std::vector<int> entries;
  for (int i = 0; i < zlstTeam->count(); ++i)
    if (zlstTeam->item(i)->checkState() == Qt::Checked) entries.push_back(i + 1);
  return entries;
}

void ShowQuickPay(int week) {
  TfrmQuikPay form(week);
  form.exec();
}

}  // namespace nrx
