#include "awards/ui/award_print_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "controls/ui/orv_check_list_box.h"
#include "foundation/help_calls.h"
#include "foundation/ini_file.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "print/preview/preview_paging.h"
#include "print/ui/print_screen.h"
#include "reports/awards/award_list_print.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr const char* kSection = "Award Reports";
constexpr int kGroupEntries = 8;

}  // namespace

TfrmAwardPrint::TfrmAwardPrint(int groupPosition, QWidget* parent)
    : TScreenForm(parent, "Awards_List_Report"), groupPosition_(groupPosition) {
  setObjectName("frmAwardPrint");
  setWindowTitle("Award List Print");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Include these groups:", this));
  clAwardGroups = new TOrvCheckListBox(this);
  clAwardGroups->setObjectName("clAwardGroups");
  clAwardGroups->setStatusTip("Check off the awards you want on the report.");
  layout->addWidget(clAwardGroups);
  cbPrevious = new QCheckBox("Include previously earned awards", this);
  cbPrevious->setObjectName("cbPrevious");
  cbPrevious->setStatusTip("Previously earned awards can be included for reference.");
  layout->addWidget(cbPrevious);
  auto* sortRow = new QHBoxLayout;
  sortRow->addWidget(new QLabel("Sort by:", this));
  cmSortAwardsBy = new QComboBox(this);
  cmSortAwardsBy->setObjectName("cmSortAwardsBy");
  cmSortAwardsBy->addItems({"Association", "Bowler Name"});
  sortRow->addWidget(cmSortAwardsBy);
  layout->addLayout(sortRow);

  auto* buttons = new QHBoxLayout;
  btnPreview = MakeToolButton(this, "btnPreview", "Preview Report",
                              "F7 - Preview Awards Report before printing");
  btnPrint = MakeToolButton(this, "btnPrint", "Print Report",
                            "Ctrl-F7 - Print awards report without previewing it");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  btnDone =
      MakeToolButton(this, "btnDone", "Close", "ESC -- Close form and return to previous screen");
  for (QPushButton* b : {btnPreview, btnPrint, btnHelp, btnDone}) buttons->addWidget(b);
  layout->addLayout(buttons);
  QLabel* pane = MakeStatusPane("pnlPrint");
  pane->setText("Watch this space for HELP");
  layout->addWidget(pane);

  connect(btnPreview, &QPushButton::clicked, this, [this] { RunReport(1); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { RunReport(0); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { reject(); });

  // Opening: the remembered options, the groups, the ticks.
  TIniFile ini(OpenLeague().Files.SettingsFile);
  cbPrevious->setChecked(ini.ReadBool(kSection, "Include Previous", false));
  const int sort = ini.ReadInteger(kSection, "Sort By", 0);
  cmSortAwardsBy->setCurrentIndex(sort == 1 ? 1 : 0);
  const TAwardsState& s = Awards();
  for (int k = 1; k <= kGroupEntries; ++k)
    clAwardGroups->addItem(
        ToQString(s.AwardGroupNames[static_cast<std::size_t>(AwardGroupOfPosition(k))]));
  const bool one = groupPosition_ >= 1 && groupPosition_ <= kGroupEntries;
  for (int k = 1; k <= kGroupEntries; ++k)
    clAwardGroups->SetItemChecked(k - 1, !one || k == groupPosition_);
  clAwardGroups->setCurrentRow(one ? groupPosition_ - 1 : 0);
  cmSortAwardsByChange();
  connect(cmSortAwardsBy, &QComboBox::currentIndexChanged, this,
          [this] { cmSortAwardsByChange(); });
  ApplyHints(this);
}

void TfrmAwardPrint::cmSortAwardsByChange() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tAwardList& list = Awards().AwardList;
  list.Compare = cmSortAwardsBy->currentIndex() == 1 ? CompareAwardsByName : CompareAwardsByGroup;
  list.Sort();
  QApplication::restoreOverrideCursor();
}

void TfrmAwardPrint::RunReport(int output) {
  std::set<int> positions;
  for (int k = 1; k <= kGroupEntries; ++k)
    if (clAwardGroups->GetItemChecked(k - 1)) positions.insert(k);
  groupPosition_ = positions.size() == 1 ? *positions.begin() : 0;
  reportGroup_ = groupPosition_ > 0 ? AwardGroupOfPosition(groupPosition_) : 0;
  AwardReportGroups() = positions;
  PreviewState().ReportNumber = AwardReportNumber(positions);
  PrintAwardListReport(output, false, false, cbPrevious->isChecked(), reportGroup_, 11.0f);
}

void TfrmAwardPrint::done(int result) {
  TIniFile ini(OpenLeague().Files.SettingsFile);
  ini.WriteBool(kSection, "Include Previous", cbPrevious->isChecked());
  ini.WriteInteger(kSection, "Sort By", cmSortAwardsBy->currentIndex());
  ini.UpdateFile();
  TScreenForm::done(result);
}

void TfrmAwardPrint::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (e->key() == Qt::Key_F7) {
    // The keys run what the buttons' hints name.
    if (mods == Qt::ShiftModifier)
      ShowPrintScreen(this, "Awards Reports");
    else if (mods == Qt::ControlModifier)
      RunReport(0);
    else if (mods == Qt::NoModifier)
      RunReport(1);
    return;
  }
  if (e->key() == Qt::Key_F1 && mods == Qt::ShiftModifier) return;
  TScreenForm::keyPressEvent(e);
}

int ShowAwardPrint(int groupPosition) {
  TfrmAwardPrint form(groupPosition);
  return form.exec();
}

}  // namespace nrx
