#include "awards/ui/award_assign_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/manual_awards.h"
#include "compute/pair_work.h"
#include "foundation/help_calls.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "print/ui/print_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"

namespace nrx {

namespace {

constexpr int kSide = 1;
constexpr int kWorkSlot = 0;
constexpr int kGroupEntries = 8;
constexpr std::uint8_t kMiscKind = 0x01;
constexpr int kDataRole = Qt::UserRole;
const char* const kNotEligibleNote =
    "You have indicated that this  bowler is not eligible to receive national association awards";

QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setStyleSheet(
      "QListWidget{font-family:'MS Sans Serif';font-size:8pt;font-weight:bold;color:blue;"
      "background:white}QListWidget::item:selected{background:aqua;color:blue}");
  return l;
}

QTableWidget* MakeGames(QWidget* parent, const char* name) {
  auto* t = new QTableWidget(1, 6, parent);
  t->setObjectName(name);
  t->setVerticalHeaderLabels({"Score"});
  for (int c = 0; c < 6; ++c)
    t->setHorizontalHeaderItem(c, new QTableWidgetItem(QString("Gm %1").arg(c + 1)));
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setFixedHeight(60);
  return t;
}

int GamesPerWeek() {
  return std::clamp<int>(OpenLeague().Rules.Get(rules::GamesPerWeek), 1, 6);
}

std::array<std::int16_t, 6> WeekScores(const TBowlerRec& b) {
  std::array<std::int16_t, 6> s{};
  for (std::size_t g = 1; g <= 6; ++g) s[g - 1] = b.Get(bowler::GameScore[g]);
  return s;
}

tAwardList& List() {
  return Awards().AwardList;
}

std::string AwardLineText(const TAwardRec& a) {
  const int position = FindAwardDefinition(a.Get(award::Definition));
  std::string text =
      position > 0
          ? Awards().AwardDefs[static_cast<std::size_t>(position)].Get(award_def::Description)
          : std::string();
  const std::size_t group = a.Get(award::Group);
  if (group < Awards().AwardGroupNames.size()) text += " (" + Awards().AwardGroupNames[group] + ")";
  return text;
}

}  // namespace

TfrmAwardAssign::TfrmAwardAssign(int teamNumber, QWidget* parent)
    : TScreenForm(parent, "idh_assigning_awards"), team_(teamNumber) {
  setObjectName("frmAwardAssign");
  setWindowTitle("Award Assignment");
  auto* outer = new QVBoxLayout(this);
  pnlScreen = new QWidget(this);
  pnlScreen->setObjectName("pnlScreen");
  outer->addWidget(pnlScreen, 1);
  auto* grid = new QGridLayout(pnlScreen);
  lstTeamName = MakeList(pnlScreen, "lstTeamName");
  lstTeam = MakeList(pnlScreen, "lstTeam");
  lstAwardCat = MakeList(pnlScreen, "lstAwardCat");
  lstAwards = MakeList(pnlScreen, "lstAwards");
  lstAssigned = MakeList(pnlScreen, "lstAssigned");
  grid->addWidget(new QLabel("Team Name:", pnlScreen), 0, 0);
  grid->addWidget(lstTeamName, 1, 0);
  grid->addWidget(new QLabel("Bowlers on this team:", pnlScreen), 0, 1);
  grid->addWidget(lstTeam, 1, 1);
  grid->addWidget(new QLabel("Award Group:", pnlScreen), 2, 0);
  grid->addWidget(lstAwardCat, 3, 0);
  grid->addWidget(new QLabel("Awards Available in this group:", pnlScreen), 2, 1);
  grid->addWidget(lstAwards, 3, 1);
  grid->addWidget(new QLabel("Awards assigned this week:", pnlScreen), 0, 2);
  grid->addWidget(lstAssigned, 1, 2, 3, 1);

  chkAssociation = new QCheckBox("NOT eligible for association awards", pnlScreen);
  chkAssociation->setObjectName("chkAssociation");
  chkLeague = new QCheckBox("NOT eligible for league awards", pnlScreen);
  chkLeague->setObjectName("chkLeague");
  grid->addWidget(chkAssociation, 4, 1);
  grid->addWidget(chkLeague, 5, 1);
  btnAssign = MakeToolButton(pnlScreen, "btnAssign", "Assign this award\nto Selected Bowler",
                             "Give the chosen award to the chosen bowler");
  btnRemove = MakeToolButton(pnlScreen, "btnRemove", "Remove this Award",
                             "Take the selected assigned award away");
  lblNotEligible = new QLabel(kNotEligibleNote, pnlScreen);
  lblNotEligible->setObjectName("lblNotEligible");
  lblNotEligible->setWordWrap(true);
  lblNotEligible->hide();
  grid->addWidget(btnAssign, 4, 0);
  grid->addWidget(lblNotEligible, 5, 0);
  grid->addWidget(btnRemove, 4, 2);

  pnlWhichScore = new QWidget(pnlScreen);
  pnlWhichScore->setObjectName("pnlWhichScore");
  auto* which = new QVBoxLayout(pnlWhichScore);
  lblWhichScore = new QLabel("Which score this award applies to:", pnlWhichScore);
  sgGames = MakeGames(pnlWhichScore, "sgGames");
  cbNone = new QCheckBox("Score Doesn't Matter", pnlWhichScore);
  cbNone->setObjectName("cbNone");
  which->addWidget(lblWhichScore);
  which->addWidget(sgGames);
  which->addWidget(cbNone);
  pnlWhichScore->hide();
  grid->addWidget(pnlWhichScore, 6, 0, 1, 3);

  pnlScoreDlg = new QWidget(this);
  pnlScoreDlg->setObjectName("pnlScoreDlg");
  auto* dlg = new QVBoxLayout(pnlScoreDlg);
  lblScoreDlgBowler = new QLabel(pnlScoreDlg);
  lblScoreDlgAward = new QLabel(pnlScoreDlg);
  sgScoreDlg = MakeGames(pnlScoreDlg, "sgScoreDlg");
  auto* dlgButtons = new QHBoxLayout;
  btnCloseDlg = MakeToolButton(pnlScoreDlg, "btnCloseDlg", "OK", "Keep the award");
  btnCancel = MakeToolButton(pnlScoreDlg, "btnCancel", "Cancel", "Do not assign the award");
  btnNone = MakeToolButton(pnlScoreDlg, "btnNone", "Game Doesn't\nMatter",
                           "The award is not tied to a game");
  for (QPushButton* b : {btnCloseDlg, btnCancel, btnNone}) dlgButtons->addWidget(b);
  dlg->addWidget(lblScoreDlgBowler);
  dlg->addWidget(lblScoreDlgAward);
  dlg->addWidget(new QLabel("Choose a score for this award:", pnlScoreDlg));
  dlg->addWidget(sgScoreDlg);
  dlg->addLayout(dlgButtons);
  pnlScoreDlg->hide();
  outer->addWidget(pnlScoreDlg);

  auto* bar = new QHBoxLayout;
  btnPrint = MakeToolButton(this, "btnPrint", "Print", "F7 - Print");
  btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print Screen", "Shift+F7 - Print this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 - Help on this screen");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Ctrl+F1 - Frequently asked questions");
  btnDone = MakeToolButton(this, "btnDone", "Done", "ESC - Close this screen");
  for (QPushButton* b : {btnPrint, btnPrintScreen, btnHelp, btnFAQ, btnDone}) bar->addWidget(b);
  outer->addLayout(bar);
  outer->addWidget(MakeStatusPane("pnlHints"));

  connect(lstTeamName, &QListWidget::currentRowChanged, this, [this] { lstTeamNameClick(); });
  connect(lstTeam, &QListWidget::currentRowChanged, this, [this] { lstTeamClick(); });
  connect(lstAwardCat, &QListWidget::currentRowChanged, this, [this] { lstAwardCatClick(); });
  connect(lstAwards, &QListWidget::itemDoubleClicked, this, [this] { btnAssignClick(); });
  connect(lstAssigned, &QListWidget::currentRowChanged, this, [this] { lstAssignedClick(); });
  connect(btnAssign, &QPushButton::clicked, this, [this] { btnAssignClick(); });
  connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
  for (QTableWidget* t : {sgGames, sgScoreDlg})
    connect(t, &QTableWidget::cellClicked, this,
            [this](int, int column) { SelectGame(column + 1); });
  connect(cbNone, &QCheckBox::clicked, this, [this] { cbNoneClick(); });
  connect(btnNone, &QPushButton::clicked, this, [this] { btnNoneClick(); });
  connect(btnCloseDlg, &QPushButton::clicked, this, [this] { CloseScoreDialog(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  const auto eligibility = [this](QCheckBox* box, auto field) {
    connect(box, &QCheckBox::clicked, this, [this, box, field] {
      const int slot = ChosenSlot();
      if (filling_ || slot < 1) return;
      SlotBowler(kSide, slot).Set(field, static_cast<std::uint8_t>(box->isChecked() ? 0 : 1));
      WriteBowler(kSide, slot);
      CheckEligibility();
    });
  };
  eligibility(chkAssociation, bowler::AssocAwardEligible);
  eligibility(chkLeague, bowler::LeagueAwardEligible);
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, FromQString(windowTitle())); });

  // Opening.
  LoadAwardFiles();
  List().LoadAllAwards();
  filling_ = true;
  const int teams = OpenLeague().Rules.Get(rules::NumTeams);
  for (int t = 1; t <= teams; ++t) {
    ReadTeam(kSide, t);
    lstTeamName->addItem(ToQString(TeamSides()[kSide].Team.Get(team::Name)));
  }
  const TAwardsState& s = Awards();
  for (int p = 1; p <= kGroupEntries; ++p)
    lstAwardCat->addItem(
        ToQString(s.AwardGroupNames[static_cast<std::size_t>(AwardGroupOfPosition(p))]));
  lstAwardCat->setCurrentRow(0);
  lstTeamName->setCurrentRow(std::clamp(team_, 1, std::max(1, teams)) - 1);
  filling_ = false;
  FillAwards();
  FillAssigned();
  lstTeamNameClick();
  ApplyHints(this);
}

int TfrmAwardAssign::ChosenGroup() const {
  return AwardGroupOfPosition(lstAwardCat->currentRow() + 1);
}

int TfrmAwardAssign::ChosenSlot() const {
  const int row = lstTeam->currentRow();
  return row < 0 ? 0 : lstTeam->item(row)->data(kDataRole).toInt();
}

int TfrmAwardAssign::SelectedAward() const {
  const QListWidgetItem* item = lstAssigned->currentItem();
  return item == nullptr ? -1 : item->data(kDataRole).toInt() - 1;
}

void TfrmAwardAssign::lstTeamNameClick() {
  if (filling_) return;
  team_ = lstTeamName->currentRow() + 1;
  ReadTeamBowlers(kSide, team_);
  FillBowlers();
  lstTeamClick();
}

void TfrmAwardAssign::FillBowlers() {
  filling_ = true;
  lstTeam->clear();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const TBowlerRec& b = SlotBowler(kSide, slot);
    if (TeamSides()[kSide].Team.Get(team::RosterID[static_cast<std::size_t>(slot)]) <= 0) continue;
    auto* item =
        new QListWidgetItem(ToQString(b.Get(bowler::LastName) + ", " + b.Get(bowler::FirstName)));
    item->setData(kDataRole, slot);
    lstTeam->addItem(item);
  }
  if (lstTeam->count() > 0) lstTeam->setCurrentRow(0);
  filling_ = false;
}

void TfrmAwardAssign::lstTeamClick() {
  if (filling_) return;
  const int slot = ChosenSlot();
  filling_ = true;
  if (slot > 0) {
    const TBowlerRec& b = SlotBowler(kSide, slot);
    chkLeague->setChecked(b.Get(bowler::LeagueAwardEligible) == 0);
    chkAssociation->setChecked(b.Get(bowler::AssocAwardEligible) == 0);
  }
  filling_ = false;
  CheckEligibility();
}

void TfrmAwardAssign::lstAwardCatClick() {
  if (filling_) return;
  FillAwards();
  CheckEligibility();
}

void TfrmAwardAssign::FillAwards() {
  lstAwards->clear();
  const TAwardsState& s = Awards();
  const int group = ChosenGroup();
  for (int i = 1; i <= s.AwardDefCount && i <= kAwardDefCapacity; ++i) {
    const TAwardDefRec& d = s.AwardDefs[static_cast<std::size_t>(i)];
    if (d.Get(award_def::Group) != group || (d.Get(award_def::Kind) & kMiscKind) == 0) continue;
    auto* item = new QListWidgetItem(ToQString(d.Get(award_def::Description)));
    item->setData(kDataRole, i);
    lstAwards->addItem(item);
  }
}

void TfrmAwardAssign::CheckEligibility() {
  const bool association = lstAwardCat->currentRow() >= 0 && lstAwardCat->currentRow() < 3;
  const bool blocked = association && chkAssociation->isChecked();
  btnAssign->setEnabled(!blocked);
  lblNotEligible->setVisible(blocked);
}

void TfrmAwardAssign::FillGameCells(QTableWidget* grid) {
  const auto scores = WeekScores(SlotBowler(kSide, kWorkSlot));
  for (int c = 0; c < 6; ++c) {
    auto* item = new QTableWidgetItem(
        c < GamesPerWeek() ? QString::number(scores[static_cast<std::size_t>(c)]) : QString());
    if (c >= GamesPerWeek()) item->setFlags(Qt::NoItemFlags);
    grid->setItem(0, c, item);
  }
}

void TfrmAwardAssign::btnAssignClick() {
  const QListWidgetItem* award = lstAwards->currentItem();
  const int slot = ChosenSlot();
  if (award == nullptr || slot < 1 || !btnAssign->isEnabled()) return;
  const TAwardDefRec& def =
      Awards().AwardDefs[static_cast<std::size_t>(award->data(kDataRole).toInt())];
  const int id = SlotBowler(kSide, slot).Get(bowler::ID);
  TAwardRec rec = NewManualAward(def, id, OpenLeague().Rules.Get(rules::CurrentWeek));
  ReadBowler(kSide, kWorkSlot, static_cast<std::int16_t>(id));
  const TBowlerRec& b = SlotBowler(kSide, kWorkSlot);
  FillGameCells(sgScoreDlg);
  rec.Set(award::Average, b.Get(bowler::CurrentGameAverage));
  rec.Set(award::Age,
          def.Get(award_def::Group) == 3 ? b.Get(bowler::AgeOnAgeDate) : b.Get(bowler::AgeNow));
  lblScoreDlgBowler->setText(ToQString(b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName)));
  lengthBefore_ = List().Count();
  auto object = std::make_unique<tAwardObject>();
  object->SetRec(rec);
  List().Add(std::move(object));
  lblScoreDlgAward->setText(ToQString(AwardLineText(rec)));
  FillAssigned();
  sgScoreDlg->setCurrentCell(0, 0);
  SelectGame(1);
  List().SaveAwards();
  pnlScreen->setEnabled(false);
  pnlScoreDlg->show();
}

void TfrmAwardAssign::SelectGame(int cell) {
  const int at = SelectedAward();
  tAwardObject* award = List().GetAward(at);
  if (award == nullptr || cell > GamesPerWeek()) return;
  TAwardRec rec = award->Rec();
  ReadBowler(kSide, kWorkSlot, rec.Get(award::Bowler));
  const TBowlerRec& b = SlotBowler(kSide, kWorkSlot);
  if (!SetManualAwardGame(rec, cell, WeekScores(b), GamesPerWeek())) return;
  rec.Set(award::Average, b.Get(bowler::CurrentGameAverage));
  award->SetRec(rec);
  List().SaveAwards();
}

void TfrmAwardAssign::CloseScoreDialog() {
  pnlScoreDlg->hide();
  pnlScreen->setEnabled(true);
  lstAssignedClick();
}

void TfrmAwardAssign::btnCancelClick() {
  CloseScoreDialog();
  // The award just assigned leaves no trace in the file.
  if (lengthBefore_ >= 0 && List().Count() > lengthBefore_) {
    List().Delete(List().Count() - 1);
    List().SaveAwards();
  }
  lengthBefore_ = -1;
  pnlWhichScore->hide();
  FillAssigned();
}

void TfrmAwardAssign::ScoreDoesNotMatter() {
  if (tAwardObject* award = List().GetAward(SelectedAward())) {
    TAwardRec rec = award->Rec();
    ClearManualAwardGame(rec);
    award->SetRec(rec);
    List().SaveAwards();
  }
  ShowWhichScore(false);
}

void TfrmAwardAssign::btnNoneClick() {
  ScoreDoesNotMatter();
  CloseScoreDialog();
}

void TfrmAwardAssign::cbNoneClick() {
  if (cbNone->isChecked()) {
    ScoreDoesNotMatter();
  } else {
    ShowWhichScore(true);
    sgGames->setCurrentCell(0, 0);
    SelectGame(1);
  }
}

void TfrmAwardAssign::ShowWhichScore(bool gameShown) {
  sgGames->setVisible(gameShown);
  lblWhichScore->setVisible(gameShown);
}

void TfrmAwardAssign::lstAssignedClick() {
  if (filling_) return;
  QListWidgetItem* item = lstAssigned->currentItem();
  if (item != nullptr && item->data(kDataRole).toInt() == 0) {
    // A heading passes the selection on to its first award.
    const int next = lstAssigned->currentRow() + 1;
    if (next < lstAssigned->count()) lstAssigned->setCurrentRow(next);
    return;
  }
  const tAwardObject* award = List().GetAward(SelectedAward());
  if (award == nullptr) return;
  pnlWhichScore->show();
  ReadBowler(kSide, kWorkSlot, award->Rec().Get(award::Bowler));
  FillGameCells(sgGames);
  const int game = award->Rec().Get(award::GameNumber);
  filling_ = true;
  cbNone->setChecked(game < 1 || game > 6);
  filling_ = false;
  if (game >= 1 && game <= 6) sgGames->setCurrentCell(0, game - 1);
  ShowWhichScore(game >= 1 && game <= 6);
}

void TfrmAwardAssign::FillAssigned() {
  filling_ = true;
  lstAssigned->clear();
  const int week = OpenLeague().Rules.Get(rules::CurrentWeek);
  QListWidgetItem* selected = nullptr;
  int last = -1;
  for (int i = 0; i < List().Count(); ++i) {
    const TAwardRec& a = List().GetAward(i)->Rec();
    if (a.Get(award::Manual) == 0 || a.Get(award::Week) != week) continue;
    const int bowler = a.Get(award::Bowler);
    const QString heading = QString("BowlerID: %1").arg(bowler);
    int headingRow = -1;
    for (int r = 0; r < lstAssigned->count(); ++r)
      if (lstAssigned->item(r)->data(kDataRole).toInt() == 0 &&
          lstAssigned->item(r)->data(kDataRole + 1).toString() == heading)
        headingRow = r;
    auto* line = new QListWidgetItem("   " + ToQString(AwardLineText(a)));
    line->setData(kDataRole, i + 1);
    if (headingRow >= 0) {
      lstAssigned->insertItem(headingRow + 1, line);
    } else {
      if (bowler != last) {
        const std::string name =
            bowler < 1 || bowler > 999 ? "Invalid ID" : BowlerNameById(bowler, false);
        auto* head = new QListWidgetItem(ToQString(name));
        head->setData(kDataRole, 0);
        head->setData(kDataRole + 1, heading);
        head->setForeground(Qt::red);
        lstAssigned->addItem(head);
      }
      lstAssigned->addItem(line);
    }
    last = bowler;
    if (lengthBefore_ >= 0 && i == List().Count() - 1) selected = line;
  }
  if (selected != nullptr) lstAssigned->setCurrentItem(selected);
  filling_ = false;
}

void TfrmAwardAssign::btnRemoveClick() {
  const int at = SelectedAward();
  if (List().GetAward(at) == nullptr) return;
  List().Delete(at);
  List().SaveAwards();
  pnlWhichScore->hide();
  lengthBefore_ = -1;
  FillAssigned();
}

void TfrmAwardAssign::done(int result) {
  List().SaveAwards();
  TScreenForm::done(result);
}

void TfrmAwardAssign::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (e->key() == Qt::Key_F7) {
    if (mods == Qt::ShiftModifier) ShowPrintScreen(this, FromQString(windowTitle()));
    return;
  }
  if (e->key() == Qt::Key_F1) {
    HandleScreenHelpKey(
        mods, [this] { ShowScreenHelp(); }, TOtherHelpKeys::SoundsOnShiftAlt);
    return;
  }
  TScreenForm::keyPressEvent(e);
}

int ShowAwardAssign(int teamNumber) {
  TfrmAwardAssign form(teamNumber);
  return form.exec();
}

}  // namespace nrx
