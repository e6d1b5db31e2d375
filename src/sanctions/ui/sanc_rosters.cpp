// The team rosters of the Bowlers Sanctioning screen, on the address and payments pages.
#include "sanctions/ui/sanc_book_screen.h"

#include <QGroupBox>

#include "sanctions/sanction_work.h"
#include "sanctions/ui/sanc_book_helpers.h"

namespace nrx {

using namespace sanc_book;

void TfrmSancBook::FillRosterLists() {
  const bool was = filling_;
  filling_ = true;
  const int team = SancRosterTeam();
  pnlRoster->setTitle(QStringLiteral("Team ") + QString::number(team));
  std::vector<std::string> texts;
  int selected = -1;
  const std::int16_t id = SancWorkBowler().Get(bowler::ID);
  const std::vector<TSancRosterRow> rows = SancRosterRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    texts.push_back(rows[r].Text);
    if (rows[r].Id == id) selected = static_cast<int>(r);
  }
  for (QListWidget* list : {lstTeamRoster, lstTRoster}) {
    SetItems(list, texts);
    for (int r = 0; r < list->count(); ++r)
      list->item(r)->setData(Qt::UserRole + 1, rows[U(r)].Slot);
    list->setCurrentRow(selected);
  }
  if (team >= 1) {
    lstTeams->setCurrentRow(team - 1);
    lstSancTeams->setCurrentRow(team - 1);
  }
  filling_ = was;
}

void TfrmSancBook::TeamListChange(QListWidget* list) {
  pnlRoster->show();
  ShowSancRosterTeam(list->currentRow() + 1);
  FillRosterLists();
}

void TfrmSancBook::RosterClick(QListWidget* list) {
  QListWidgetItem* item = list->currentItem();
  const int slot = item ? item->data(Qt::UserRole + 1).toInt() : 0;
  SelectSancRosterSlot(slot);
  RefreshEntry();
}

}  // namespace nrx
