#include "setup/ui/lane_assignments_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/dates.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/files/lane_schedule.h"
#include "league/lifecycle/league_maintenance.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "screens/ui/form_helpers.h"
#include "setup/lane_grid.h"

namespace nrx {

namespace {

int SeasonWeeks() {
  return std::clamp<int>(OpenLeague().Rules.Get(rules::NumWeeks), 1, 99);
}

QTableWidgetItem* Cell(const QString& text, bool editable) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

TfrmLaneAssignments::TfrmLaneAssignments(int mode, QWidget* parent)
    : TScreenForm(parent, "Lane_Assignments"), mode_(mode) {
  setObjectName(QStringLiteral("frmLaneAssignments"));
  setWindowTitle(ToQString(Program().ApplicationTitle + "Lane Assignments"));

  cmbWeek = new QComboBox(this);
  cmbWeek->setObjectName(QStringLiteral("cmbWeek"));
  cmbWeek->setStatusTip(QStringLiteral("The week whose lane assignments are shown"));

  tblLanes = new QTableWidget(0, 3, this);
  tblLanes->setObjectName(QStringLiteral("tblLanes"));
  tblLanes->setHorizontalHeaderLabels(
      {QStringLiteral("Lanes"), QStringLiteral("Team"), QStringLiteral("Team")});
  tblLanes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblLanes->verticalHeader()->setVisible(false);
  tblLanes->setStatusTip(
      QStringLiteral("Type the team numbers that bowl each other on each pair of lanes"));
  connect(tblLanes, &QTableWidget::itemChanged, this, [this] {
    if (!filling_) changed_ = true;
  });

  btnBuild = MakeToolButton(this, "btnBuild", "&Build Schedule",
                            "Make the pairings and lanes of every week from the number of teams");
  btnReorder = MakeToolButton(this, "btnReorder", "Team &Order Like Last Week",
                              "Give this week and every later week last week's team order");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnFaq = MakeToolButton(this, "btnFaq", "&FAQ", "Frequently asked questions (Ctrl+F1)");
  btnDone =
      MakeToolButton(this, "btnDone", "&Done", "Check the week, save the schedule and close (Esc)");
  connect(btnBuild, &QPushButton::clicked, this, &TfrmLaneAssignments::btnBuildClick);
  connect(btnReorder, &QPushButton::clicked, this, &TfrmLaneAssignments::btnReorderClick);
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Lane_Assignments"); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, &TfrmLaneAssignments::btnDoneClick);

  for (int w = 1; w <= SeasonWeeks(); ++w) {
    const std::int32_t day = OpenLeague().Weeks[static_cast<std::size_t>(w)].Get(week::WeekDate);
    std::string text = "Week " + std::to_string(w);
    if (day > 0) text += "  " + FormatShortDate(day);
    cmbWeek->addItem(ToQString(text), w);
  }
  connect(cmbWeek, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0) return;
    StoreWeek();
    ShowWeek(cmbWeek->itemData(index).toInt());
  });

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Week:"), this));
  top->addWidget(cmbWeek, 1);
  top->addWidget(btnBuild);
  top->addWidget(btnReorder);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnHelp);
  tools->addWidget(btnFaq);
  tools->addStretch();
  tools->addWidget(btnDone);
  pnlStatus = MakeStatusPane("pnlStatus");
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(tblLanes, 1);
  all->addLayout(tools);
  all->addWidget(pnlStatus);

  const int current = OpenLeague().Rules.Get(rules::CurrentWeek);
  ShowWeek(mode_ == 1 ? 1 : std::clamp(current, 1, SeasonWeeks()));
  ApplyHints(this);
}

void TfrmLaneAssignments::ShowWeek(int week) {
  week_ = week;
  filling_ = true;
  const int index = cmbWeek->findData(week);
  if (index >= 0) cmbWeek->setCurrentIndex(index);
  const std::vector<TLanePair> pairs = WeekLanePairs(week);
  tblLanes->setRowCount(static_cast<int>(pairs.size()));
  for (int row = 0; row < static_cast<int>(pairs.size()); ++row) {
    const TLanePair& p = pairs[static_cast<std::size_t>(row)];
    tblLanes->setItem(row, 0, Cell(ToQString(LanePairText(p)), false));
    tblLanes->setItem(row, 1, Cell(p.TeamA ? QString::number(p.TeamA) : QString(), true));
    tblLanes->setItem(row, 2,
                      p.HasB ? Cell(p.TeamB ? QString::number(p.TeamB) : QString(), true)
                             : Cell(QStringLiteral("(week off)"), false));
  }
  filling_ = false;
}

void TfrmLaneAssignments::StoreWeek() {
  std::vector<TLanePair> pairs = WeekLanePairs(week_);
  for (int row = 0; row < tblLanes->rowCount() && row < static_cast<int>(pairs.size()); ++row) {
    TLanePair& p = pairs[static_cast<std::size_t>(row)];
    p.TeamA = tblLanes->item(row, 1) ? tblLanes->item(row, 1)->text().trimmed().toInt() : 0;
    if (p.HasB)
      p.TeamB = tblLanes->item(row, 2) ? tblLanes->item(row, 2)->text().trimmed().toInt() : 0;
  }
  if (StoreWeekLanePairs(week_, pairs)) changed_ = true;
  ShowWeek(week_);  // with the check's corrections
}

void TfrmLaneAssignments::btnBuildClick() {
  if (ShowDialog("This will replace the pairings and lanes of every week\r\n"
                 "with a new schedule. Are you sure you want to do this?",
                 kKindQuestion, kBtnYes | kBtnCancel) != kResultYes)
    return;
  LoadLaneSchedule(1);
  changed_ = true;
  ShowWeek(week_);
}

void TfrmLaneAssignments::btnReorderClick() {
  StoreWeek();
  // It stores the week file itself.
  ReorderTeamsLikeLastWeek();
  ShowWeek(week_);
}

void TfrmLaneAssignments::btnDoneClick() {
  StoreWeek();
  // A new league's schedule is the one the user accepts here: it is written now, not
  // left in memory until the league is closed.
  if ((changed_ || mode_ == 1) && SaveLaneSchedule() != 0) return;  // already told
  done(kResultOk);
}

void TfrmLaneAssignments::reject() {
  btnDoneClick();
}

int ShowLaneAssignments(int mode) {
  TfrmLaneAssignments form(mode, QApplication::activeWindow());
  return form.exec();
}

}  // namespace nrx
