#include "treasury/ui/quick_pay_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "foundation/ui/qt_text.h"
#include "treasury/quick_pay.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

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
    auto* item = new QListWidgetItem(ToQString(std::to_string(e.Number) + "  " + e.Name), zlstTeam);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  outer->addWidget(zlstTeam, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(MakeStatusPane("lblHints"), 1);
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
