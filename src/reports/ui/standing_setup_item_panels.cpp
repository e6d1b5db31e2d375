// The standing-sheet setup's option panels of the selected item on the Layout tab
// (messages, team standings, rosters, bowler lists, awards) and the switch table both
// they and the Options tab use. Each control stores into the live options of the
// league's rules at once.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "reports/standing/standing_items.h"
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_setup_widgets.h"

namespace nrx {

namespace {

// The three check boxes of a bowler list: SheetFlags bits for regular members only,
// by division and by sex (-1: the item has none).
struct TListBits {
  int code;
  int regular, division, sex;
};
constexpr TListBits kListBits[] = {{10, -1, 12, 13}, {17, 5, 8, 11}, {18, 3, 6, 9}, {19, 4, 7, 10}};

const TListBits* ListBits(int code) {
  for (const TListBits& b : kListBits)
    if (b.code == code) return &b;
  return nullptr;
}

}  // namespace

void TfrmStanding::AddSwitch(QCheckBox* box, std::function<bool()> get,
                             std::function<void(bool)> set, bool reshow) {
  switches_.push_back({box, std::move(get), std::move(set), reshow});
  connect(box, &QCheckBox::clicked, this, [this, i = switches_.size() - 1](bool on) {
    if (filling_) return;
    switches_[i].Set(on);
    if (switches_[i].Reshow) ShowItemOptions();
  });
}

void TfrmStanding::AddWordSwitch(QCheckBox* box, At<std::uint16_t> field, unsigned bit,
                                 bool reshow) {
  AddSwitch(
      box, [field, bit] { return BitOf(field, 1u << bit); },
      [field, bit](bool on) { SetBitOf(field, 1u << bit, on); }, reshow);
}

QComboBox* TfrmStanding::ByteChoice(QWidget* parent, const char* name, const QStringList& items,
                                    At<std::uint8_t> field) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  connect(c, &QComboBox::currentIndexChanged, this, [this, field](int i) {
    if (!filling_ && i >= 0) Rules().Set(field, static_cast<std::uint8_t>(i));
  });
  return c;
}

void TfrmStanding::BuildItemPanels(QVBoxLayout* options) {
  auto panel = [this, options](QWidget*& w, const char* name) {
    w = new QWidget(GroupBox3);
    w->setObjectName(name);
    options->addWidget(w);
    return w;
  };
  auto* messages = new QVBoxLayout(panel(pnlMessages, "pnlMessages"));
  auto* note = new QLabel(
      "To edit or enter a special message, click on the next tab labeled \"Edit Messages\" and "
      "enter or edit your desired message.",
      pnlMessages);
  note->setWordWrap(true);
  messages->addWidget(note);

  auto* standings = new QVBoxLayout(panel(pnlTeamStandings, "pnlTeamStandings"));
  lstTeamPlaces = new QListWidget(pnlTeamStandings);
  lstTeamPlaces->setObjectName("lstTeamPlaces");
  lstTeamPlaces->addItem("No limit - Print All Teams");
  lstTeamPlaces->addItem("Top Team");
  for (int n = 2; n <= 10; ++n) lstTeamPlaces->addItem(QString("Top %1 Teams").arg(n));
  standings->addWidget(lstTeamPlaces);
  connect(lstTeamPlaces, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0)
      Rules().Set(rules::StandingsTopTeams, static_cast<std::uint8_t>(row));
  });

  auto* rosters = new QVBoxLayout(panel(pnlRosters, "pnlRosters"));
  ckTeamLane = MakeCheckBox(pnlRosters, "ckTeamLane", "Include lane number");
  ckTeamHDCP = MakeCheckBox(pnlRosters, "ckTeamHDCP", "Include team handicap");
  ckTeamAve = MakeCheckBox(pnlRosters, "ckTeamAve", "Include team average");
  ckRheading = MakeCheckBox(pnlRosters, "ckRheading", "Print heading above each team roster");
  ckRspace = MakeCheckBox(pnlRosters, "ckRspace",
                          "Put a little extra space between teams in the team rosters");
  cbRosterOrder = ByteChoice(
      pnlRosters, "cbRosterOrder",
      {"Ordered by Team Number", "In Lane Order - Low to High", "In order of First to Last place"},
      rules::RosterOrder);
  for (QWidget* w : std::initializer_list<QWidget*>{ckTeamLane, ckTeamHDCP, ckTeamAve, ckRheading,
                                                    ckRspace, cbRosterOrder})
    rosters->addWidget(w);
  const std::pair<QCheckBox*, unsigned> rosterBits[] = {
      {ckTeamLane, 0x02}, {ckTeamHDCP, 0x04}, {ckTeamAve, 0x10}};
  for (const auto& [box, mask] : rosterBits)
    AddSwitch(
        box, [m = mask] { return BitOf(rules::RosterFlags, m); },
        [m = mask](bool on) { SetBitOf(rules::RosterFlags, m, on); });
  AddSwitch(
      ckRheading, [] { return Rules().Get(rules::RosterHeading) != 0; },
      [](bool on) { Rules().Set(rules::RosterHeading, static_cast<std::uint8_t>(on ? 255 : 0)); });
  AddWordSwitch(ckRspace, rules::SheetFlags, 1);

  auto* lists = new QVBoxLayout(panel(pnlBlrList, "pnlBlrList"));
  ckByDivision = MakeCheckBox(pnlBlrList, "ckByDivision", "Separate by division");
  ckBySex = MakeCheckBox(pnlBlrList, "ckBySex", "Separate by sex");
  ckSeparateSubs = MakeCheckBox(pnlBlrList, "ckSeparateSubs",
                                "Regular team members only - exclude substitutes from list");
  cbSortBy = ByteChoice(
      pnlBlrList, "cbSortBy",
      {"Alphabetical Order", "Sort High to Low Average", "Sort High to Low Match Points"},
      rules::SubListSort);
  for (QWidget* w :
       std::initializer_list<QWidget*>{ckByDivision, ckBySex, ckSeparateSubs, cbSortBy})
    lists->addWidget(w);
  // The bit of the selected list; -1 when it has none.
  const auto listBit = [this](int TListBits::*which) {
    const TListBits* b = ListBits(SelectedCode());
    return b ? b->*which : -1;
  };
  const std::pair<QCheckBox*, int TListBits::*> listBoxes[] = {
      {ckSeparateSubs, &TListBits::regular},
      {ckByDivision, &TListBits::division},
      {ckBySex, &TListBits::sex}};
  for (const auto& [box, which] : listBoxes)
    AddSwitch(
        box,
        [listBit, w = which] {
          const int bit = listBit(w);
          return bit >= 0 && BitOf(rules::SheetFlags, 1u << bit);
        },
        [listBit, w = which](bool on) {
          const int bit = listBit(w);
          if (bit >= 0) SetBitOf(rules::SheetFlags, 1u << bit, on);
        });

  auto* awards = new QVBoxLayout(panel(pnlAwards, "pnlAwards"));
  ckNational = MakeCheckBox(pnlAwards, "ckNational", "National ABC/WIBC/YABA Awards");
  ckLocal = MakeCheckBox(pnlAwards, "ckLocal", "Bowling Center and Local Awards");
  ckSortAwards = MakeCheckBox(pnlAwards, "ckSortAwards", "Sort the awards list by award");
  ckAwardStyle = MakeCheckBox(pnlAwards, "ckAwardStyle", "Brief award listing");
  ckAwardAge = MakeCheckBox(pnlAwards, "ckAwardAge", "Bowler age");
  const std::pair<QCheckBox*, unsigned> awardBits[] = {
      {ckNational, 10}, {ckLocal, 11}, {ckSortAwards, 12}, {ckAwardStyle, 13}, {ckAwardAge, 14}};
  for (const auto& [box, bit] : awardBits) {
    awards->addWidget(box);
    AddWordSwitch(box, rules::SheetFlags2, bit);
  }
}

// Every switch shows its field; the statistics basis and the layout's team places too.
void TfrmStanding::ShowSwitches() {
  const bool was = filling_;
  filling_ = true;
  for (const TSheetSwitch& s : switches_) s.Box->setChecked(s.Get());
  cbStats->setCurrentIndex(std::clamp<int>(Rules().Get(rules::StatsGrouping), 0, 2));
  cbStats->setEnabled(ckStats->isChecked());
  lstTeamPlaces->setCurrentRow(std::clamp<int>(Rules().Get(rules::StandingsTopTeams), 0, 10));
  cbRosterOrder->setCurrentIndex(std::clamp<int>(Rules().Get(rules::RosterOrder), 0, 2));
  cbSortBy->setCurrentIndex(std::clamp<int>(Rules().Get(rules::SubListSort), 0, 2));
  filling_ = was;
}

// The panel of the item's kind; the bowler-list panel hides what the item lacks.
void TfrmStanding::ShowItemPanel(int code, TItemPanel kind) {
  pnlMessages->setVisible(kind == TItemPanel::Message);
  pnlTeamStandings->setVisible(kind == TItemPanel::TeamStandings);
  pnlRosters->setVisible(kind == TItemPanel::Rosters);
  pnlBlrList->setVisible(kind == TItemPanel::BowlerList);
  pnlAwards->setVisible(kind == TItemPanel::Awards);
  const TListBits* bits = ListBits(code);
  ckSeparateSubs->setVisible(bits && bits->regular >= 0);
  cbSortBy->setVisible(code == 10);
  ShowSwitches();
}

}  // namespace nrx
