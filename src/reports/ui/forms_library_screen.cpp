#include "reports/ui/forms_library_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/help_calls.h"
#include "foundation/program_folders.h"
#include "foundation/screen_scale.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "reports/forms/forms_library.h"
#include "reports/ui/average_chart_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {
namespace {

struct TFormNode {
  int Depth;
  const char* Caption;
  int Code;
};

// The tree in display order; a group carries 0.
constexpr TFormNode kFormTree[] = {
    {0, "ABC", 0},
    {1, "Awards", 0},
    {2, "Standard", 20},
    {2, "Sport League", 14},
    {2, "Team", 11},
    {1, "Membership Cards", 0},
    {2, "Standard", 8},
    {2, "Sport League", 17},
    {1, "Sanction Application", 5},
    {0, "WIBC", 0},
    {1, "Awards", 0},
    {2, "Standard", 1},
    {2, "Sport League", 15},
    {1, "Membership Cards", 0},
    {2, "Standard", 9},
    {2, "Sport League", 18},
    {1, "Sanction Application", 5},
    {0, "YABA", 0},
    {1, "Awards", 0},
    {2, "Standard", 2},
    {2, "Sport League", 16},
    {1, "Membership Cards", 0},
    {2, "Standard", 10},
    {2, "Sport League", 19},
    {1, "Sanction Application", 6},
    {1, "Pepsi Worksheet", 3},
    {0, "NABA", 21},
    {0, "League", 0},
    {1, "Rules Worksheet", 4},
    {1, "Team Sign-up Sheets", 7},
    {1, "Team Returning Sheet", 22},
    {0, "Other", 0},
    {1, "Average Charts", 12},
    {1, "Printing code test routine", 13},
};

constexpr const char* kMailTo[] = {"League Secretary", "Bowling Center", "Owner of this Program",
                                   "League President", "YABA Coach",     "Youth Director",
                                   "the bowler"};

constexpr std::uint8_t kBlackInkBit = 0x01;

}  // namespace

TfrmFormLib::TfrmFormLib(int tag, QWidget* parent)
    : TScreenForm(parent, "Bowling_Forms_Library"), tag_(tag) {
  setObjectName(QStringLiteral("frmFormLib"));
  setWindowTitle(QStringLiteral("Forms Library"));
  auto* outer = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  btnPrint = MakeToolButton(this, "btnPrint", " Preview Form", "F7 -- Preview the selected form");
  btnAveChart = MakeToolButton(this, "btnAveChart", "Average Charts", "Print the average charts");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this screen");
  btnDone = MakeToolButton(this, "btnDone", "OK", "ESC -- Close and return to previous screen");
  for (QPushButton* b : {btnPrint, btnAveChart, btnHelp}) bar->addWidget(b);
  bar->addStretch(1);
  bar->addWidget(btnDone);
  outer->addLayout(bar);

  auto* body = new QHBoxLayout;
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->setMinimumWidth(ScaleToScreen(200));
  BuildTree();
  body->addWidget(TreeView1, 1);

  auto* right = new QVBoxLayout;
  auto* title = new QLabel(QStringLiteral("Select Options Here:"), this);
  title->setObjectName(QStringLiteral("lblOptions"));
  right->addWidget(title);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* panel = new QVBoxLayout(Panel1);
  ckBlackInk = MakeCheckBox(Panel1, "ckBlackInk", "&Use black ink only on forms");
  ck95percent = MakeCheckBox(Panel1, "ck95percent", "Reduce forms 95%");
  ckIncludeLeague = MakeCheckBox(Panel1, "ckIncludeLeague", "Include league information");
  ckTeamRoster = MakeCheckBox(Panel1, "ckTeamRoster", "Team roster verifications");
  for (QCheckBox* c : {ckBlackInk, ck95percent, ckIncludeLeague, ckTeamRoster}) panel->addWidget(c);
  ckOptions = new QListWidget(Panel1);
  ckOptions->setObjectName(QStringLiteral("ckOptions"));
  for (const char* item :
       {"Handicap League", "Match Points", "Bowler Divisions", "Team Divisions"}) {
    auto* it = new QListWidgetItem(QString::fromLatin1(item), ckOptions);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    it->setCheckState(Qt::Unchecked);
  }
  ckOptions->setMaximumHeight(ScaleToScreen(80));
  ckOptions->hide();
  panel->addWidget(ckOptions);
  gbxFrontBack = new QGroupBox(QStringLiteral(" Print Card Front && Back "), Panel1);
  gbxFrontBack->setObjectName(QStringLiteral("gbxFrontBack"));
  frontBack_ = new QButtonGroup(gbxFrontBack);
  auto* sides = new QVBoxLayout(gbxFrontBack);
  int i = 0;
  for (const char* item : {"Front Only", "Back Only", "Front && Back"}) {
    auto* b = new QRadioButton(QString::fromLatin1(item), gbxFrontBack);
    b->setObjectName(QStringLiteral("gbxFrontBack%1").arg(i));
    frontBack_->addButton(b, i++);
    sides->addWidget(b);
  }
  frontBack_->button(2)->setChecked(true);
  gbxFrontBack->hide();
  panel->addWidget(gbxFrontBack);
  // Kept hidden: the award entries print blank forms, which have no mail-to block.
  lblMailTo = new QLabel(QStringLiteral("Awards are to be mailed to"), Panel1);
  lblMailTo->setObjectName(QStringLiteral("lblMailTo"));
  lstMailTo = new QComboBox(Panel1);
  lstMailTo->setObjectName(QStringLiteral("lstMailTo"));
  for (const char* item : kMailTo) lstMailTo->addItem(QString::fromLatin1(item));
  lblMailTo->hide();
  lstMailTo->hide();
  panel->addWidget(lblMailTo);
  panel->addWidget(lstMailTo);
  panel->addStretch(1);
  right->addWidget(Panel1, 1);
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("Memo2"));
  memo->setReadOnly(true);
  memo->setPlainText(QStringLiteral(
      "The forms printed here are blank. Award forms filled in for the awards earned this "
      "week are printed from \"Awards Earned This Week\" on the \"Weekly Duties\" menu."));
  memo->setMaximumHeight(ScaleToScreen(80));
  right->addWidget(memo);
  body->addLayout(right, 1);
  outer->addLayout(body, 1);
  MakeStatusPane("lblHints");
  outer->addWidget(StatusPane());
  // The library's own size: room for the whole tree of forms.
  resize(ScaleToScreen(540), ScaleToScreen(548));

  connect(TreeView1, &QTreeWidget::itemClicked, this,
          [this] { UpdateFormLibOptions(SelectedCode()); });
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this] { UpdateFormLibOptions(SelectedCode()); });
  connect(ckIncludeLeague, &QCheckBox::clicked, this, [this] { IncludeLeagueClick(); });
  connect(ckTeamRoster, &QCheckBox::clicked, this, [this] { IncludeLeagueClick(); });
  connect(ckBlackInk, &QCheckBox::clicked, this, [](bool on) {
    TLeagueRules& r = OpenLeague().Rules;
    const std::uint8_t v = r.Get(rules::PrintBlack);
    r.Set(rules::PrintBlack, static_cast<std::uint8_t>(on ? v | kBlackInkBit : v & ~kBlackInkBit));
  });
  connect(lstMailTo, &QComboBox::activated, this, [this](int index) {
    const int code = SelectedCode();
    if (code == 1) OpenLeague().Rules.Set(rules::AwardMailTo, static_cast<std::uint8_t>(index));
    if (code == 2)
      OpenLeague().Rules.Set(rules::YouthAwardMailTo, static_cast<std::uint8_t>(index));
  });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
  connect(btnAveChart, &QPushButton::clicked, this, [] { ShowAverageChart(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmFormLib::BuildTree() {
  QTreeWidgetItem* parents[3] = {};
  int n = 0;
  for (const TFormNode& node : kFormTree) {
    auto* item = node.Depth == 0 ? new QTreeWidgetItem(TreeView1)
                                 : new QTreeWidgetItem(parents[node.Depth - 1]);
    item->setText(0, QString::fromLatin1(node.Caption));
    item->setData(0, Qt::UserRole, node.Code);
    item->setData(0, Qt::UserRole + 1, n++);
    parents[node.Depth] = item;
  }
  TreeView1->expandAll();
}

int TfrmFormLib::SelectedCode() const {
  const QTreeWidgetItem* item = TreeView1->currentItem();
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TfrmFormLib::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  showing_ = true;
  ApplyHints(this);
  const TLeagueRules& r = OpenLeague().Rules;
  lstMailTo->setCurrentIndex(std::min<int>(r.Get(rules::AwardMailTo), 6));
  Panel1->show();
  ckIncludeLeague->setChecked(tag_ == 0);
  ckIncludeLeague->setVisible(tag_ == 0);
  ckTeamRoster->setChecked(false);
  ckTeamRoster->hide();
  ckBlackInk->setChecked((r.Get(rules::PrintBlack) & kBlackInkBit) != 0);
  setWindowTitle(QString::fromStdString(GetProductTitle()) + QStringLiteral(" Forms Library"));
  showing_ = false;
}

void TfrmFormLib::UpdateFormLibOptions(int code) {
  if (code < 0) return;
  const TFormLibOptions o = FormLibOptionsFor(code, tag_);
  ckOptions->setVisible(o.WorksheetOptions && !(tag_ == 0 && ckIncludeLeague->isChecked()));
  ckTeamRoster->setVisible(o.TeamRoster);
  gbxFrontBack->setVisible(o.FrontBack);
  Panel1->setVisible(o.Panel);
}

void TfrmFormLib::IncludeLeagueClick() {
  const int code = SelectedCode();
  if (showing_ || code < 0) return;
  ckOptions->setVisible(code == 4 && !ckIncludeLeague->isChecked());
}

void TfrmFormLib::PrintClick() {
  const int code = SelectedCode();
  if (code < 0) return;
  TFormLibChoice c;
  c.Code = code;
  c.Tag = tag_;
  c.IncludeLeague = ckIncludeLeague->isChecked();
  c.TeamRoster = ckTeamRoster->isChecked();
  c.BlackInkBox = ckBlackInk->isChecked();
  for (int i = 0; i < 4; ++i)
    c.Options[static_cast<std::size_t>(i)] = ckOptions->item(i)->checkState() == Qt::Checked;
  c.FrontBack = frontBack_->checkedId();
  c.Reduce95 = ck95percent->isChecked();
  if (PrintFormLibChoice(c) == kFormLibShowAverageChart) {
    hide();
    ShowAverageChart();
    show();
  }
}

void TfrmFormLib::keyPressEvent(QKeyEvent* e) {
  const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_F1:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
        AskHintsOnOffGlobal();
      else if (mods == Qt::ControlModifier)
        ShowHelpFaq();
      else if (mods != Qt::ShiftModifier)
        ShowScreenHelp();
      return;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        PrintScreenService().ShowPrintScreen(this, windowTitle().toStdString());
      else
        PrintClick();
      return;
    default:
      TScreenForm::keyPressEvent(e);
  }
}

void TFormsLibraryScreens::ShowFormsLibrary(int tag) {
  nrx::ShowFormsLibrary(tag);
}

void ShowFormsLibrary(int tag) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmFormLib form(tag);
  QApplication::restoreOverrideCursor();
  form.exec();
}

}  // namespace nrx
