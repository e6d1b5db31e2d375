#include "sanctions/ui/member_cards_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "reports/forms/membership_cards.h"
#include "screens/ui/form_helpers.h"

namespace nrx {
namespace {

enum TCardColumn {
  kColCheck,
  kColId,
  kColName,
  kColSex,
  kColSanc1,
  kColMark1,
  kColSanc2,
  kColMark2
};

constexpr const char* kSexLetters = "?MWBG";

QString AssocLetter(int assoc) {
  return assoc >= 1 && assoc <= 3 ? QString(QLatin1Char(" AWY"[assoc])) : QString();
}

QButtonGroup* RadioColumn(QGroupBox* box, std::initializer_list<const char*> items, int checked) {
  auto* group = new QButtonGroup(box);
  auto* column = new QVBoxLayout(box);
  int i = 0;
  for (const char* item : items) {
    auto* b = new QRadioButton(QString::fromLatin1(item), box);
    b->setObjectName(box->objectName() + QString::number(i));
    group->addButton(b, i);
    column->addWidget(b);
    if (i == checked) b->setChecked(true);
    ++i;
  }
  return group;
}

}  // namespace

TfrmMemberShip::TfrmMemberShip(QWidget* parent) : TScreenForm(parent) {
  setObjectName(QStringLiteral("frmMemberShip"));
  setWindowTitle(QStringLiteral("Print Sanction Membership Cards"));
  auto* outer = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Print Sanction Membership Cards"), this);
  title->setObjectName(QStringLiteral("Label1"));
  QFont big = title->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  title->setFont(big);
  outer->addWidget(title);

  auto* body = new QHBoxLayout;
  lstMemberlist = new QTreeWidget(this);
  lstMemberlist->setObjectName(QStringLiteral("lstMemberlist"));
  lstMemberlist->setRootIsDecorated(false);
  lstMemberlist->setColumnCount(8);
  lstMemberlist->setHeaderLabels({QString(), QStringLiteral("ID"), QStringLiteral("Bowler Name"),
                                  QStringLiteral("Sex"), QStringLiteral("Sanc1"), QString(),
                                  QStringLiteral("Sanc2"), QString()});
  QHeaderView* header = lstMemberlist->header();
  header->setObjectName(QStringLiteral("HeaderControl1"));
  header->setSectionsClickable(true);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(false);
  const int widths[8] = {18, 30, 130, 30, 43, 25, 43, 25};
  int total = 0;
  for (int c = 0; c < 8; ++c) {
    lstMemberlist->setColumnWidth(c, ScaleToScreen(widths[c] + (c == kColCheck ? 8 : 0)));
    total += lstMemberlist->columnWidth(c);
  }
  lstMemberlist->setMinimumWidth(total + ScaleToScreen(24));
  lstMemberlist->setMinimumHeight(ScaleToScreen(300));
  body->addWidget(lstMemberlist, 1);

  auto* side = new QVBoxLayout;
  auto* who = new QGroupBox(QStringLiteral("Select bowlers:"), this);
  who->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1 =
      RadioColumn(who,
                  {"Manually select bowlers", "All sanctioned bowlers",
                   "All sanctioned bowlers who are not printed yet", "All non-sanctioned bowlers"},
                  0);
  side->addWidget(who);
  auto* assoc = new QGroupBox(QStringLiteral("Select an Association:"), this);
  assoc->setObjectName(QStringLiteral("RadioGroup2"));
  RadioGroup2 = RadioColumn(assoc, {"ABC", "WIBC", "YABA"}, 0);
  side->addWidget(assoc);
  gbxWho = new QGroupBox(QStringLiteral(" Who? "), this);
  gbxWho->setObjectName(QStringLiteral("gbxWho"));
  auto* whoRow = new QHBoxLayout(gbxWho);
  chkMen = MakeCheckBox(gbxWho, "chkMen", "Men");
  chkWomen = MakeCheckBox(gbxWho, "chkWomen", "Women");
  chkBoys = MakeCheckBox(gbxWho, "chkBoys", "Boys");
  chkGirls = MakeCheckBox(gbxWho, "chkGirls", "Girls");
  for (QCheckBox* c : {chkMen, chkWomen, chkBoys, chkGirls}) whoRow->addWidget(c);
  side->addWidget(gbxWho);
  gbxFrontBack = new QGroupBox(QStringLiteral("Print Front && Back"), this);
  gbxFrontBack->setObjectName(QStringLiteral("gbxFrontBack"));
  frontBack_ = RadioColumn(gbxFrontBack, {"Front Only", "Back Only", "Front && Back"}, 2);
  // Its room is kept while hidden: shown later, it squeezes nothing above it.
  QSizePolicy keep = gbxFrontBack->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  gbxFrontBack->setSizePolicy(keep);
  gbxFrontBack->hide();
  side->addWidget(gbxFrontBack);
  side->addStretch(1);
  body->addLayout(side);
  outer->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  btnBlank = MakeToolButton(this, "btnBlank", "Print Blank Cards",
                            "Print membership cards with nothing filled in");
  btnMember = MakeToolButton(this, "btnMember", "Print", "Print the cards of the checked bowlers");
  btnExit = MakeToolButton(this, "btnExit", "OK", "ESC -- Close and return to previous screen");
  buttons->addStretch(1);
  for (QPushButton* b : {btnBlank, btnMember, btnExit}) buttons->addWidget(b);
  outer->addLayout(buttons);

  connect(header, &QHeaderView::sectionClicked, this, [this](int s) { SectionClick(s); });
  connect(lstMemberlist, &QTreeWidget::itemChanged, this, [this] { ItemChecked(); });
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { ApplySelection(); });
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { ApplySelection(); });
  for (QCheckBox* c : {chkMen, chkWomen, chkBoys, chkGirls})
    connect(c, &QCheckBox::clicked, this, [this] { ApplySelection(); });
  connect(btnMember, &QPushButton::clicked, this, [this] { PrintClick(); });
  connect(btnBlank, &QPushButton::clicked, this, [this] { BlankClick(); });
  connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
  ApplyHints(this);
}

void TfrmMemberShip::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  BuildMemberCardList(list_, list_.SortMode);
  ++builds_;
  FillList();
  const TLeagueRules& r = OpenLeague().Rules;
  int i = 0;
  for (QCheckBox* c : {chkMen, chkWomen, chkBoys, chkGirls}) {
    const bool has = r.Get(rules::SexClassSwitch[i++]) != 0;
    c->setEnabled(has);
    c->setChecked(has);
  }
  RadioGroup1->button(0)->setChecked(true);
  RadioGroup2->button(0)->setChecked(true);
}

void TfrmMemberShip::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmMemberShip::FillList() {
  filling_ = true;
  lstMemberlist->clear();
  bool any = false;
  for (const TMemberCardItem& it : list_.Items) {
    auto* row = new QTreeWidgetItem(lstMemberlist);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    row->setCheckState(kColCheck, it.Checked ? Qt::Checked : Qt::Unchecked);
    row->setText(kColId, QString::number(it.Id));
    row->setTextAlignment(kColId, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(kColName, ToQString(it.Name).trimmed());
    row->setText(kColSex,
                 QString(QLatin1Char(kSexLetters[it.Sex >= 0 && it.Sex <= 4 ? it.Sex : 0])));
    row->setText(kColSanc1, AssocLetter(it.Assoc1));
    row->setForeground(kColSanc1, Qt::red);
    row->setText(kColSanc2, AssocLetter(it.Assoc2));
    row->setForeground(kColSanc2, Qt::red);
    // The marks are the membership the card is for: a green tick.
    if (it.Mark1 != ' ') row->setText(kColMark1, QString(QChar(0x2713)));
    if (it.Mark2 != ' ') row->setText(kColMark2, QString(QChar(0x2713)));
    row->setForeground(kColMark1, Qt::darkGreen);
    row->setForeground(kColMark2, Qt::darkGreen);
    any = any || it.Checked;
  }
  lstMemberlist->setCurrentItem(nullptr);
  lstMemberlist->clearSelection();
  EnableButton(btnMember, any);
  filling_ = false;
}

int TfrmMemberShip::Association() const {
  return RadioGroup2->checkedId() + 1;
}

std::uint8_t TfrmMemberShip::Sides() const {
  return static_cast<std::uint8_t>(frontBack_->checkedId() + 1);
}

void TfrmMemberShip::ApplySelection() {
  std::array<bool, 5> allowed{false, chkMen->isChecked(), chkWomen->isChecked(),
                              chkBoys->isChecked(), chkGirls->isChecked()};
  gbxFrontBack->show();
  ApplyMemberCardRule(list_, RadioGroup1->checkedId(), Association(), allowed);
  FillList();
}

void TfrmMemberShip::SectionClick(int section) {
  const int mode = section == kColId ? 0 : section == kColName ? 1 : -1;
  if (mode < 0 || !SortMemberCards(list_, mode)) return;
  ++builds_;
  if (RadioGroup1->checkedId() == kCardsManual)
    FillList();
  else
    ApplySelection();
}

void TfrmMemberShip::ItemChecked() {
  if (filling_) return;
  bool any = false;
  for (int i = 0; i < lstMemberlist->topLevelItemCount(); ++i) {
    const bool on = lstMemberlist->topLevelItem(i)->checkState(kColCheck) == Qt::Checked;
    if (i < static_cast<int>(list_.Items.size()))
      list_.Items[static_cast<std::size_t>(i)].Checked = on;
    any = any || on;
  }
  EnableButton(btnMember, any);
}

void TfrmMemberShip::PrintClick() {
  const std::vector<std::string> ids = CheckedMemberCardIds(list_);
  const auto kind = static_cast<std::uint8_t>(Association());
  if ((OpenLeague().Rules.Get(rules::LeagueFlags5) & 0x02) != 0)
    PrintSportMembershipApplications(kind, 1, ids, Sides(), 11.0F);
  else
    PrintMembershipApplications(kind, 1, ids, Sides(), 11.0F);
  for (TMemberCardItem& it : list_.Items) it.Checked = false;
  RadioGroup1->button(kCardsManual)->setChecked(true);
  FillList();
}

void TfrmMemberShip::BlankClick() {
  PrintMembershipApplications(static_cast<std::uint8_t>(Association()), 1, {}, Sides(), 11.0F);
}

void ShowMembershipCards() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmMemberShip form;
  QApplication::restoreOverrideCursor();
  form.exec();
}

}  // namespace nrx
