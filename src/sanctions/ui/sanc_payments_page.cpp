// The "Sanction Payments" page of the Bowlers Sanctioning screen: memberships, the
// association and its items, the fees charged and paid.
#include "sanctions/ui/sanc_book_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/orv_line_edit.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "planner/bowler_fields.h"
#include "sanctions/sanction_work.h"
#include "sanctions/ui/sanc_book_helpers.h"
#include "sanctions/ui/sanc_list_headers.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/list_header.h"

namespace nrx {

using namespace sanc_book;

void TfrmSancBook::BuildPaymentsPage(QWidget* page) {
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  auto* column = new QVBoxLayout(page);
  lblName = new QLabel(page);
  lblName->setObjectName(QStringLiteral("lblName"));
  column->addWidget(lblName);

  pnlSancCodes = new QWidget(page);
  pnlSancCodes->setObjectName(QStringLiteral("pnlSancCodes"));
  auto* codes = new QHBoxLayout(pnlSancCodes);
  btnABC = button("btnABC", "ABC", "A -- Sanction in ABC");
  btnWIBC = button("btnWIBC", "WIBC", "W -- Sanction in WIBC");
  btnYABA = button("btnYABA", "YABA", "Y -- Sanction in YABA");
  btnOther = button("btnOther", "NABA", "O -- Sanction in NABA");
  btnNone = button("btnNone", "None", "No association");
  auto* group = new QButtonGroup(this);
  int tag = 1;
  for (QPushButton* b : {btnABC, btnWIBC, btnYABA, btnOther, btnNone}) {
    b->setCheckable(true);
    group->addButton(b, tag++);
    codes->addWidget(b);
  }
  connect(group, &QButtonGroup::idClicked, this, [this](int a) { AssociationClick(a); });
  column->addWidget(pnlSancCodes);

  pnlSanctioning = new QLabel(QStringLiteral("Select sanctioning Association."), page);
  pnlSanctioning->setObjectName(QStringLiteral("pnlSanctioning"));
  column->addWidget(pnlSanctioning);

  pnlItems = new QWidget(page);
  pnlItems->setObjectName(QStringLiteral("pnlItems"));
  auto* items = new QGridLayout(pnlItems);
  swAll = MakeCheckBox(pnlItems, "swAll", "All");
  swNational = MakeCheckBox(pnlItems, "swNational", "&National");
  swState = MakeCheckBox(pnlItems, "swState", "&State");
  swLocal = MakeCheckBox(pnlItems, "swLocal", "&Local");
  swLife = MakeCheckBox(pnlItems, "swLife", "");
  lblLife = new QLabel(pnlItems);
  lblLife->setObjectName(QStringLiteral("lblLife"));
  swSport = MakeCheckBox(pnlItems, "swSport", "S&port");
  swSenior = MakeCheckBox(pnlItems, "swSenior", "Senior &Discount");
  lblTotal = new QLabel(pnlItems);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  btnCharge = button("btnCharge", "Add &Chrgs", "C -- Charge the items checked");
  btnRefund = button("btnRefund", "&Ref./Del.", "R -- Refund or delete the items checked");
  btnRemove = button("btnRemove", "Already Paid",
                     "The items checked were paid in another league or association");
  int r = 0;
  for (QCheckBox* sw : {swAll, swNational, swState, swLocal, swSport, swSenior})
    items->addWidget(sw, r++, 0);
  items->addWidget(swLife, r, 0);
  items->addWidget(lblLife, r, 1);
  // Its letter ticks the box: shown underlined, not as an "&".
  lblLife->setBuddy(swLife);
  items->addWidget(lblTotal, 0, 1);
  items->addWidget(btnCharge, 1, 2);
  items->addWidget(btnRefund, 2, 2);
  items->addWidget(btnRemove, 3, 2);
  for (QCheckBox* sw : {swAll, swNational, swState, swLocal, swLife, swSport, swSenior})
    connect(sw, &QCheckBox::clicked, this, [this, sw] { SwitchClick(sw); });
  btnCharge->setProperty("Tag", 11);
  btnRefund->setProperty("Tag", 12);
  btnRemove->setProperty("Tag", 13);
  for (QPushButton* b : {btnCharge, btnRefund, btnRemove})
    connect(b, &QPushButton::clicked, this,
            [this, b] { ChargeClick(b->property("Tag").toInt() - 10); });
  column->addWidget(pnlItems);

  auto* ids = new QHBoxLayout;
  pnlSanc = new QWidget(page);
  pnlSanc->setObjectName(QStringLiteral("pnlSanc"));
  auto* sl = new QHBoxLayout(pnlSanc);
  edtSancNum2 = new TOrvLineEdit(pnlSanc);
  edtSancNum2->setObjectName(QStringLiteral("edtSancNum2"));
  edtSancNum2->SetCaption("ABC/WIBC/YABA  ID #");
  edtSancNum2->setMaxLength(16);
  lblbadID2 = new QLabel(QStringLiteral("ID Number is Invalid"), pnlSanc);
  lblbadID2->setObjectName(QStringLiteral("lblbadID2"));
  lblbadID2->setStyleSheet(QStringLiteral("color: red"));
  lblbadID2->hide();
  sl->addWidget(edtSancNum2);
  sl->addWidget(lblbadID2);
  pnlNABA = new QWidget(page);
  pnlNABA->setObjectName(QStringLiteral("pnlNABA"));
  auto* nl = new QHBoxLayout(pnlNABA);
  edtNABANum2 = new TOrvLineEdit(pnlNABA);
  edtNABANum2->setObjectName(QStringLiteral("edtNABANum2"));
  edtNABANum2->SetCaption("NABA ID #");
  edtNABANum2->setMaxLength(15);
  nl->addWidget(edtNABANum2);
  ids->addWidget(pnlSanc);
  ids->addWidget(pnlNABA);
  column->addLayout(ids);
  connect(edtSancNum2, &QLineEdit::textEdited, this, [this] { IdEdited(edtSancNum2); });
  connect(edtNABANum2, &QLineEdit::textEdited, this, [this] { NabaEdited(edtNABANum2); });

  Label2 = new QLabel(QStringLiteral("Warning: Invalid file name found."), page);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->hide();
  column->addWidget(Label2);
  pnlSanctions = new QWidget(page);
  pnlSanctions->setObjectName(QStringLiteral("pnlSanctions"));
  auto* sv = new QVBoxLayout(pnlSanctions);
  lstSancSumm = new QListWidget(pnlSanctions);
  lstSancSumm->setObjectName(QStringLiteral("lstSancSumm"));
  sv->addWidget(PutSancLinesHeader(lstSancSumm)->Frame(), 1);
  label8 = new QLabel(pnlSanctions);
  label8->setObjectName(QStringLiteral("label8"));
  sv->addWidget(label8);
  pnlPayment = new QWidget(pnlSanctions);
  pnlPayment->setObjectName(QStringLiteral("pnlPayment"));
  auto* pay = new QHBoxLayout(pnlPayment);
  btnPayFull = button("btnPayFull", "Pay in Full", "Pay every open sanction line");
  btnPayPart = button("btnPayPart", "Partial Pay", "Pay part of what is owed");
  auto* full = new QButtonGroup(this);
  for (QPushButton* b : {btnPayFull, btnPayPart}) {
    b->setCheckable(true);
    full->addButton(b);
    pay->addWidget(b);
  }
  btnPayFull->setChecked(true);
  btnCash = button("btnCash", "Cash", "Paid in cash");
  btnCheck = button("btnCheck", "Check", "Paid by check");
  btnCredit = button("btnCredit", "CC", "Paid by credit card");
  int kind = kPayCash;
  for (QPushButton* b : {btnCash, btnCheck, btnCredit}) {
    pay->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, kind] { PayClick(kind); });
    ++kind;
  }
  btnCleanUp = button("btnCleanUp", "Clean &Up", "U -- Remove the extra sanction lines");
  pay->addWidget(btnCleanUp);
  connect(btnCleanUp, &QPushButton::clicked, this, [this] { CleanUpClick(); });
  sv->addWidget(pnlPayment);
  pnlPartPayment = new QWidget(pnlSanctions);
  pnlPartPayment->setObjectName(QStringLiteral("pnlPartPayment"));
  auto* part = new QHBoxLayout(pnlPartPayment);
  edtPartPay = new TOrvLineEdit(pnlPartPayment);
  edtPartPay->setObjectName(QStringLiteral("edtPartPay"));
  edtPartPay->SetCaption("Amount paid");
  btnPayThis = button("btnPayThis", "Pay", "Pay the amount typed");
  btnPayCancel = button("btnPayCancel", "Cancel", "No payment");
  part->addWidget(edtPartPay);
  part->addWidget(btnPayThis);
  part->addWidget(btnPayCancel);
  pnlPartPayment->hide();
  sv->addWidget(pnlPartPayment);
  connect(edtPartPay, &QLineEdit::textChanged, this, [this](const QString& t) {
    btnPayThis->setText(Q("Pay " + CentsToMoney(MoneyToCents(TrimText(S(t))))));
  });
  connect(edtPartPay, &QLineEdit::returnPressed, this, [this] { PayThisClick(); });
  connect(btnPayThis, &QPushButton::clicked, this, [this] { PayThisClick(); });
  connect(btnPayCancel, &QPushButton::clicked, this, [this] { HidePartPayment(); });
  column->addWidget(pnlSanctions, 1);

  auto* rosters = new QHBoxLayout;
  lstSancTeams = new QListWidget(page);
  lstSancTeams->setObjectName(QStringLiteral("lstSancTeams"));
  lstTRoster = new QListWidget(page);
  lstTRoster->setObjectName(QStringLiteral("lstTRoster"));
  rosters->addWidget(lstSancTeams);
  rosters->addWidget(PutSancRosterHeader(lstTRoster)->Frame(), 1);
  column->addLayout(rosters, 1);
  connect(lstSancTeams, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) TeamListChange(lstSancTeams);
  });
  connect(lstTRoster, &QListWidget::itemClicked, this, [this] {
    HidePartPayment();
    RosterClick(lstTRoster);
  });
}

void TfrmSancBook::ShowSancMemberships() {
  const bool was = filling_;
  filling_ = true;
  const TBowlerRec& b = SancWorkBowler();
  const QString id = Q(NationalIdText(b));
  for (TOrvLineEdit* e : {edtSancNum1, edtSancNum2, txtIDnumber}) e->setText(id);
  Tab1->setEnabled(true);
  for (QLabel* l : {lblbadID, lblbadID2, lblbadIDz}) l->hide();
  const bool member = MembershipBox(b, 1, TMemberBox::Member) ||
                      MembershipBox(b, 2, TMemberBox::Member) ||
                      MembershipBox(b, 3, TMemberBox::Member);
  pnlSanc->setVisible(member);
  pnlNABA->setVisible(MembershipBox(b, 4, TMemberBox::Member));
  const QString naba = Q(b.Get(bowler::NabaId));
  for (TOrvLineEdit* e : {edtNABANum1, edtNABANum2, txtNABAid}) e->setText(naba);
  const std::uint8_t sex = b.Get(bowler::SexClass);
  const bool woman = sex == 2 || sex == 4;
  for (int a = 1; a <= 4; ++a)
    for (int k = 0; k < 5; ++k)
      if (QCheckBox* box = memberBoxes_[U(a)][U(k)]) {
        box->setChecked(MembershipBox(b, a, static_cast<TMemberBox>(k)));
        box->setEnabled(!PaymentsTracked() && (a != 2 || woman));
      }
  btnWIBC->setEnabled(AssociationEnabled(2) && woman);
  btnWIBC->setStyleSheet(woman ? QString() : QStringLiteral("color: rgb(128, 128, 128)"));
  filling_ = was;
}

void TfrmSancBook::ShowAssociationControls() {
  const bool tracked = PaymentsTracked();
  for (int a = 1; a <= 4; ++a) {
    const bool on = AssociationEnabled(a);
    for (int k = 0; k < 5; ++k) {
      QCheckBox* box = memberBoxes_[U(a)][U(k)];
      if (!box) continue;
      const bool paidElsewhere = k >= 3;
      box->setVisible(a == 4 ? k == 0 && on : on && (!paidElsewhere || !tracked));
    }
  }
  lblNABANum->setVisible(AssociationEnabled(4));
  edtNABANum1->setVisible(AssociationEnabled(4));
}

void TfrmSancBook::ShowItemSwitches() {
  const bool was = filling_;
  filling_ = true;
  const int a = SancWork().Assoc;
  const auto money = [](std::int32_t v) { return Q(CentsToMoney(v)); };
  struct Sw {
    QCheckBox* box;
    std::int32_t amount;
    const char* caption;
  };
  const Sw sws[] = {{swAll, ScheduleTotal(a), "All"},
                    {swNational, ScheduleItemAmount(a, 1), "&National"},
                    {swState, ScheduleItemAmount(a, 2), "&State"},
                    {swLocal, ScheduleItemAmount(a, 3), "&Local"},
                    {swSport, ScheduleItemAmount(a, 4), "S&port"},
                    {swSenior, -ScheduleItemAmount(a, 6), "Senior &Discount"}};
  for (const Sw& s : sws) {
    s.box->setText(QString::fromLatin1(s.caption) + QStringLiteral("  ") + money(s.amount));
    s.box->setVisible(s.amount != 0);
    s.box->setChecked(false);
  }
  swLife->setVisible(a == 1 || a == 2);
  lblLife->setVisible(a == 1 || a == 2);
  lblLife->setText(a == 1 ? QStringLiteral("L&ifeTime") : QStringLiteral("P&ermanent"));
  swLife->setChecked(false);
  SancWork().Switches = {};
  lblTotal->setText(Q("Total: " + CentsToMoney(ItemSwitchTotal())));
  for (QPushButton* b : {btnCharge, btnRefund, btnRemove}) EnableButton(b, false);
  const TBowlerRec& bw = SancWorkBowler();
  pnlSanc->setVisible(MembershipBox(bw, 1, TMemberBox::Member) ||
                      MembershipBox(bw, 2, TMemberBox::Member) ||
                      MembershipBox(bw, 3, TMemberBox::Member));
  pnlNABA->setVisible(MembershipBox(bw, 4, TMemberBox::Member));
  filling_ = was;
}

void TfrmSancBook::ShowSanctionBalance() {
  const std::int64_t balance = SanctionLineBalance().Balance;
  const auto money = CentsToMoney(static_cast<std::int32_t>(
      std::clamp<std::int64_t>(balance < 0 ? -balance : balance, 0, INT32_MAX)));
  if (balance < 0) {
    label8->setText(Q("Balance Due is " + money));
    label8->setStyleSheet(QStringLiteral("color: red"));
  } else if (balance > 0) {
    label8->setText(Q("Credit Available of " + money));
    label8->setStyleSheet(QStringLiteral("color: green"));
  } else {
    label8->clear();
  }
  const bool due = balance < 0;
  for (QPushButton* b : {btnCash, btnCheck, btnCredit}) b->setEnabled(due);
  btnPayFull->setEnabled(due);
  btnPayPart->setEnabled(due);
}

void TfrmSancBook::FillSanctionLines() {
  std::vector<std::string> rows;
  const int n = CountSanctionLines() > 0 ? CountSanctionLines() : SanctionLineCount();
  for (int i = 0; i < n && i < kSanctionLineSlots; ++i) {
    const TSanctionRec& l = SancWork().Lines[U(i)];
    if (!IsNonBlank(l.Get(sanction::Code))) continue;
    const int a = l.Get(sanction::Assoc);
    const std::int32_t when =
        l.Get(sanction::WeekStart) > 0 ? l.Get(sanction::WeekStart) : l.Get(sanction::Date);
    const std::uint8_t credit = l.Get(sanction::Credit);
    const std::string due = credit == 2 || l.Get(sanction::AddType) == 3
                                ? ""
                                : CentsToMoneyBlankZero(l.Get(sanction::AmountDue));
    const std::int32_t recd = l.Get(sanction::AmountReceived);
    rows.push_back(std::to_string(i + 1) + "\t" + l.Get(sanction::Code) + "\t" +
                   (a >= 1 && a <= 3 ? AssociationName(a) : "") + "\t" + l.Get(sanction::Desc) +
                   "\t" + (when > 0 ? FormatShortDate(when) : "") + "\t" + due + "\t" +
                   (recd != 0 && credit > 1 ? CentsToMoney(recd) : "") + "\t");
  }
  if (rows.empty()) rows.push_back("No Sanction Records for this bowler.\t");
  SetItems(lstSancSumm, rows);
  const bool any = SanctionLineCount() > 0;
  EnableShowButton(btnCleanUp, any && SancWork().Assoc != kNoAssociation, true);
}

void TfrmSancBook::MemberBoxClick(QCheckBox* box) {
  if (filling_ || !IsSancBowlerTab(SancBook().Tab)) return;
  SetMembershipBox(box->property("Tag").toInt(),
                   static_cast<TMemberBox>(box->property("Box").toInt()), box->isChecked());
  ShowSancMemberships();
  EditedBowler();
}

void TfrmSancBook::AssociationClick(int assoc) {
  if (pnlPartPayment->isVisible() || assoc == SancWork().Assoc) {
    btnNone->group()->button(SancWork().Assoc)->setChecked(true);
    return;
  }
  if (!ChooseSanctionAssociation(assoc)) {
    btnNone->group()->button(SancWork().Assoc)->setChecked(true);
    return;
  }
  btnNone->group()->button(assoc)->setChecked(true);
  pnlSanctioning->setVisible(assoc == kNoAssociation);
  pnlItems->setVisible(assoc != kNoAssociation);
  ShowItemSwitches();
  FillSanctionLines();
}

void TfrmSancBook::SwitchClick(QCheckBox* sw) {
  if (filling_ || pnlPartPayment->isVisible()) return;
  TItemSwitches& s = SancWork().Switches;
  if (sw == swAll) {
    SetAllSwitches(swAll->isChecked());
  } else if (sw == swSport) {
    SetSportSwitch(swSport->isChecked());
  } else {
    s.National = swNational->isChecked();
    s.State = swState->isChecked();
    s.Local = swLocal->isChecked();
    s.Life = swLife->isChecked();
    s.Senior = swSenior->isChecked();
  }
  filling_ = true;
  swNational->setChecked(s.National);
  swState->setChecked(s.State);
  swLocal->setChecked(s.Local);
  swSport->setChecked(s.Sport);
  filling_ = false;
  lblTotal->setText(Q("Total: " + CentsToMoney(ItemSwitchTotal())));
  for (QPushButton* b : {btnCharge, btnRefund, btnRemove}) EnableButton(b, ItemActionsEnabled());
}

void TfrmSancBook::ChargeClick(int type) {
  if (pnlPartPayment->isVisible()) return;
  const int changes = ApplySanctionItems(type);
  ShowItemSwitches();
  ShowSancMemberships();
  AfterAction(changes > 0);
}

void TfrmSancBook::PayClick(int kind) {
  if (pnlPartPayment->isVisible()) return;
  if (btnPayFull->isChecked()) {
    AfterAction(PaySanctionLines(kind) > 0);
    return;
  }
  const std::int32_t open = OpenSanctionAmount();
  if (open <= 0) return;
  partKind_ = kind;
  edtPartPay->setText(Q(CentsToMoney(open)));
  pnlPartPayment->show();
  pnlPartPayment->raise();
  edtPartPay->setFocus();
}

void TfrmSancBook::PayThisClick() {
  const int changed = ApplyPartPayment(partKind_, S(edtPartPay->text()));
  HidePartPayment();
  AfterAction(changed > 0);
}

void TfrmSancBook::HidePartPayment() {
  pnlPartPayment->hide();
}

void TfrmSancBook::CleanUpClick() {
  if (SanctionLineCount() == 0 || SancWork().Assoc == kNoAssociation) return;
  const int level = Program().ExpertiseLevel;
  if (level < 3 &&
      ShowDialog("This will remove the extra sanction lines from this bowler. Are you sure you "
                 "want to do this?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  if (level < 2 &&
      ShowDialog("Some of your payment record information may be lost, Are you sure you want to "
                 "continue?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  CleanUpSanctionLines(std::min(CountSanctionLines() > 0 ? CountSanctionLines() : 100, 100));
  AfterAction(true);
}

}  // namespace nrx
