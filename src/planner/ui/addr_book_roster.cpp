// The address book's team roster panel: the roster shown, its rows picked and moved.
#include "planner/ui/addr_book_screen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controls/ui/orv_line_edit.h"
#include "foundation/text_numbers.h"
#include "planner/address_book.h"
#include "planner/roster_panel.h"
#include "planner/ui/addr_book_helpers.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace addr_book;

void TfrmAddrBook::ConnectRosterPanel() {
  connect(btnShow, &QPushButton::clicked, this, [this] {
    AddrBookState().Pinned = true;
    ShowTeamRoster(WorkBowler().Get(bowler::TeamNumber));
    UpdateRosterPanels();
  });
  connect(btnShowTeam, &QPushButton::clicked, this, [this] {
    AddrBookState().Pinned = true;
    ShowTeamRoster(lstTeams->currentRow() + 1);
    UpdateRosterPanels();
  });
  connect(lstTeams, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    AddrBookState().Pinned = true;
    ShowTeamRoster(lstTeams->row(item) + 1);
    UpdateRosterPanels();
  });
  connect(btnShowInfo, &QPushButton::clicked, this, [this] {
    AddrBookState().Pinned = false;
    UpdateRosterPanels();
  });
  connect(lstTeamRoster, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { RosterRowClick(lstTeamRoster->row(item)); });
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveRosterBowler(-1); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveRosterBowler(1); });
  connect(epFocusButton4, &QPushButton::clicked, this, [this] {
    const int r = NewBowlerForTeam();
    RefreshEntryView();
    if (r >= 0) lstTeamRoster->setCurrentRow(r);
  });
}

void TfrmAddrBook::FillRosterList() {
  const TAddrBookState& s = AddrBookState();
  const QSignalBlocker block(lstTeamRoster);
  lstTeamRoster->clear();
  const std::vector<TRosterRow> rows = RosterPanelRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const TRosterRow& row = rows[r];
    const std::string id = row.ID > 0 ? std::to_string(row.ID) : std::string();
    auto* item = new QListWidgetItem(
        Q(TrimText(std::to_string(r + 1) + "  " + id + "  " + row.Name)), lstTeamRoster);
    item->setData(Qt::UserRole,
                  Q(std::to_string(r + 1) + "\t" + id + "\t" + row.Name + "\t" + row.SubMark));
  }
  edTeamName->setText(Q(CurrentTeam().Team.Get(team::Name)));
  pnlRoster->setWindowTitle(Q("Team " + std::to_string(s.LoadedTeam)));
  const int selected = RosterRowOf(WorkBowler().Get(bowler::ID));
  lstTeamRoster->setCurrentRow(selected);
  const TRosterButtons b = RosterButtonStates(selected);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
  btnShowTeam->setVisible(!(!pnlRoster->isHidden() && lstTeams->currentRow() + 1 == s.LoadedTeam));
}

void TfrmAddrBook::SetRosterPanelsVisible(bool visible) {
  pnlRoster->setVisible(visible);
  pnlActions->setVisible(visible);
}

void TfrmAddrBook::UpdateRosterPanels() {
  const TAddrBookState& s = AddrBookState();
  const bool bowler = IsBowlerTab(s.Tab);
  SetRosterPanelsVisible(bowler && s.Pinned && s.LoadedTeam > 0);
  EnableShowButton2(btnShowInfo, s.Pinned, bowler);
  if (s.LoadedTeam > 0) FillRosterList();
}

void TfrmAddrBook::RosterRowClick(int row) {
  SaveCurrentEntry();
  EnableButton(btnAdd, false);
  const std::vector<TRosterRow> rows = RosterPanelRows();
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    for (QPushButton* b : {btnDrop, btnUp, btnDown}) EnableButton(b, false);
    return;
  }
  const std::int16_t id = rows[static_cast<std::size_t>(row)].ID;
  const TRosterButtons b = RosterButtonStates(row);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
  EnableButton(btnDrop, id > 0);
  EnableButton(btnNew, id <= 0);
  if (id <= 0) return;
  ShowRosterBowler(id);
  ShowBowlerFromSlot();
  lblShow->hide();
  lstTeamRoster->setCurrentRow(row);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
}

void TfrmAddrBook::MoveRosterBowler(int step) {
  const int row = lstTeamRoster->currentRow();
  if (row < 0) return;
  SaveCurrentEntry();
  SwapRosterSlots(row + 1, row + 1 + step);
  FillRosterList();
  lstTeamRoster->setCurrentRow(row + step);
  const TRosterButtons b = RosterButtonStates(row + step);
  EnableButton(btnUp, b.MoveUp);
  EnableButton(btnDown, b.MoveDown);
  EnableButton(btnCancel, true);
}

}  // namespace nrx
