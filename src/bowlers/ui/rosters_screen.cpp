#include "bowlers/ui/rosters_screen.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "compute/pair_work.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/rosters/bowler_info_link.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_editing.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "league/ui/bowler_search_screen.h"
#include "reports/forms/sign_up_sheet.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

enum Column : int { kColPosition, kColName, kColId, kColStatus, kColumnCount };

int TeamCount() {
  return std::clamp<int>(OpenLeague().Rules.Get(rules::NumTeams), 0, kHighestTeamNumber);
}

std::string TeamCaption(int t) {
  const std::string& name = OpenLeague().TeamNames[static_cast<std::size_t>(t)];
  return std::to_string(t) + "  " + (name.empty() ? "Team " + std::to_string(t) : name);
}

QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(ToQString(text));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

TfrmRosters2::TfrmRosters2(int mode, int teamNumber, QWidget* parent)
    : TScreenForm(parent, "Team_Rosters") {
  setObjectName(QStringLiteral("frmRosters2"));
  setProperty("mode", mode);
  setWindowTitle(ToQString(Program().ApplicationTitle + "Team Rosters"));

  auto makeButton = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };

  lstTeams = new QListWidget(this);
  lstTeams->setObjectName(QStringLiteral("lstTeams"));
  lstTeams->setStatusTip(QStringLiteral("Pick the team whose roster you want to work on"));
  edTeamName = new QLineEdit(this);
  edTeamName->setObjectName(QStringLiteral("edTeamName"));
  edTeamName->setMaxLength(30);
  edTeamName->setStatusTip(QStringLiteral("The team's name as reports print it"));

  tblRoster = new QTableWidget(12, kColumnCount, this);
  tblRoster->setObjectName(QStringLiteral("tblRoster"));
  tblRoster->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Bowler"),
                                        QStringLiteral("ID"), QStringLiteral("Status")});
  tblRoster->verticalHeader()->hide();
  tblRoster->verticalHeader()->setDefaultSectionSize(tblRoster->fontMetrics().height() + 8);
  tblRoster->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblRoster->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblRoster->setSelectionMode(QAbstractItemView::SingleSelection);
  tblRoster->horizontalHeader()->setSectionResizeMode(kColName, QHeaderView::Stretch);
  tblRoster->horizontalHeader()->setSectionResizeMode(kColPosition, QHeaderView::ResizeToContents);
  tblRoster->horizontalHeader()->setSectionResizeMode(kColId, QHeaderView::ResizeToContents);
  tblRoster->horizontalHeader()->setSectionResizeMode(kColStatus, QHeaderView::ResizeToContents);
  tblRoster->setStatusTip(
      QStringLiteral("The team's 12 roster places; pick a bowler to drop or return him"));
  tblRoster->setMinimumWidth(360);
  // All 12 places in sight without scrolling.
  tblRoster->setMinimumHeight(tblRoster->horizontalHeader()->sizeHint().height() +
                              12 * tblRoster->verticalHeader()->defaultSectionSize() + 4);

  lblLoanedOut = new QLabel(this);
  lblLoanedOut->setObjectName(QStringLiteral("lblLoanedOut"));
  lblLoanedOut->setWordWrap(true);
  lblLoanedOut->setStatusTip(QStringLiteral("This team's bowlers bowling for other teams"));

  edBowler = new QLineEdit(this);
  edBowler->setObjectName(QStringLiteral("edBowler"));
  edBowler->setPlaceholderText(QStringLiteral("Last, First or ID number"));
  edBowler->setStatusTip(
      QStringLiteral("Type a bowler's name as Last, First (or the ID number), then Add"));

  btnAdd = makeButton("btnAdd", "&Add Bowler",
                      "Put the bowler typed (with nothing typed: picked from Bowler Search) on "
                      "this team: for good, as a substitute for this week, or on loan");
  btnNew = makeButton("btnNew", "&New Bowler",
                      "Add the name typed to the league as a new regular of this team");
  btnVacancy = makeButton("btnVacancy", "Add &Vacant", "Hold a roster place with a vacancy");
  btnDrop = makeButton("btnDrop", "&Drop Bowler", "Take the bowler picked off this team");
  btnReturn = makeButton("btnReturn", "&Return Loaned Bowler",
                         "Send the loaned bowler picked back to his own team");
  btnBowlerInfo = makeButton("btnBowlerInfo", "Bowler &Info",
                             "The address and personal data of the bowler picked");
  btnFees = makeButton("btnFees", "Weekly Fee&s", "The weekly fees and payments of this team");
  btnMemberCards = makeButton("btnMemberCards", "&Membership Cards",
                              "Choose the bowlers who get association membership cards");
  btnForms = makeButton("btnForms", "Fo&rms", "Preview and print the associations' forms");
  btnSignUp = makeButton("btnSignUp", "Si&gn-up Sheet",
                         "Print this team's sign-up sheet for its bowlers to check");
  btnHelp = makeButton("btnHelp", "&Help", "Help for this screen (F1)");
  btnFaq = makeButton("btnFaq", "&FAQ", "Frequently asked questions (Ctrl+F1)");
  btnDone = makeButton("btnDone", "D&one", "Store the rosters and close (Esc)");

  connect(lstTeams, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) ShowTeam(row + 1);
  });
  connect(tblRoster, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(edBowler, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  connect(edBowler, &QLineEdit::returnPressed, this, [this] { btnAddClick(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
  connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
  connect(btnVacancy, &QPushButton::clicked, this, [this] { btnVacancyClick(); });
  connect(btnDrop, &QPushButton::clicked, this, [this] { btnDropClick(); });
  connect(btnReturn, &QPushButton::clicked, this, [this] { btnDropClick(); });
  connect(btnBowlerInfo, &QPushButton::clicked, this, [this] { btnBowlerInfoClick(); });
  connect(btnFees, &QPushButton::clicked, this, [this] { btnFeesClick(); });
  connect(btnMemberCards, &QPushButton::clicked, this, [this] {
    // The cards screen reads every bowler: the shown team is stored first and read again.
    if (shown_ > 0) StoreShownTeam();
    LeagueScreensPort().ShowMembershipCards();
    if (shown_ > 0) ReadTeamBowlers(1, shown_);
    Fill();
  });
  connect(btnForms, &QPushButton::clicked, this, [] { LeagueScreensPort().ShowFormsLibrary(0); });
  connect(btnSignUp, &QPushButton::clicked, this, [this] {
    if (shown_ <= 0) return;
    // The sheet prints the team as stored; it is read again after.
    StoreShownTeam();
    PrintSignUpSheet(1, true, kSignUpVerify, 11.0, "", false, shown_);
    ReadTeamBowlers(1, shown_);
    Fill();
  });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Team_Rosters"); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);

  auto* nameForm = new QFormLayout;
  nameForm->addRow(QStringLiteral("Team name:"), edTeamName);
  auto* pick = new QHBoxLayout;
  pick->addWidget(new QLabel(QStringLiteral("Bowler:"), this));
  pick->addWidget(edBowler, 1);
  pick->addWidget(btnAdd);
  pick->addWidget(btnNew);
  auto* changes = new QHBoxLayout;
  changes->addWidget(btnVacancy);
  changes->addWidget(btnDrop);
  changes->addWidget(btnReturn);
  changes->addWidget(btnBowlerInfo);
  changes->addWidget(btnFees);
  changes->addWidget(btnSignUp);
  changes->addWidget(btnMemberCards);
  changes->addWidget(btnForms);
  changes->addStretch();
  auto* right = new QVBoxLayout;
  right->addLayout(nameForm);
  right->addWidget(tblRoster, 1);
  right->addWidget(lblLoanedOut);
  right->addLayout(pick);
  right->addLayout(changes);
  auto* columns = new QHBoxLayout;
  columns->addWidget(lstTeams);
  columns->addLayout(right, 1);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnHelp);
  tools->addWidget(btnFaq);
  tools->addStretch();
  tools->addWidget(btnDone);
  pnlStatus = MakeStatusPane("pnlStatus");
  auto* all = new QVBoxLayout(this);
  all->addLayout(columns, 1);
  all->addLayout(tools);
  all->addWidget(pnlStatus);

  ReadAllTeamNames();
  filling_ = true;
  for (int t = 1; t <= TeamCount(); ++t) lstTeams->addItem(ToQString(TeamCaption(t)));
  lstTeams->setFixedWidth(std::max(120, lstTeams->sizeHintForColumn(0) + 32));
  filling_ = false;
  const int first = teamNumber >= 1 && teamNumber <= TeamCount() ? teamNumber : 1;
  if (TeamCount() > 0) ShowTeam(first);
  UpdateButtons();
  ApplyHints(this);
  resize(sizeHint().width() + 120, sizeHint().height());
}

void TfrmRosters2::ShowTeam(int teamNumber) {
  StoreShownTeam();
  ReadTeamBowlers(1, teamNumber);
  shown_ = teamNumber;
  Fill();
}

void TfrmRosters2::ApplyTeamName() {
  if (shown_ <= 0) return;
  std::string name = FromQString(edTeamName->text());
  TTeamRec& t = TeamSides()[1].Team;
  if (name != t.Get(team::Name)) t.Set(team::Name, name);
}

void TfrmRosters2::StoreShownTeam() {
  if (shown_ <= 0) return;
  ApplyTeamName();
  SaveRosterSlot(1);
  OpenLeague().TeamNames[static_cast<std::size_t>(shown_)] = TeamSides()[1].Team.Get(team::Name);
  if (QListWidgetItem* item = lstTeams->item(shown_ - 1))
    item->setText(ToQString(TeamCaption(shown_)));
}

void TfrmRosters2::Fill() {
  filling_ = true;
  const TTeamSide& s = TeamSides()[1];
  lstTeams->setCurrentRow(shown_ - 1);
  edTeamName->setText(ToQString(s.Team.Get(team::Name)));
  for (int p = 1; p <= kRosterSlots; ++p) {
    const TBowlerRec& b = s.Slots[static_cast<std::size_t>(p)];
    const std::int16_t id = s.Team.Get(team::RosterID[p]);
    const int row = p - 1;
    tblRoster->setItem(row, kColPosition, Cell(std::to_string(p)));
    if (id > 0) {
      const bool vacancy = b.Get(bowler::IsVacancyRecord) == 1;
      std::string name = FormatBowlerName(1, p, true, false, false, false, false);
      if (vacancy) {
        name = b.Get(bowler::FirstName);
        // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
        NRX_GCC12_STRING_COPY_BEGIN;
        if (!b.Get(bowler::LastName).empty()) name += " " + b.Get(bowler::LastName);
        NRX_GCC12_STRING_COPY_END;
      }
      tblRoster->setItem(row, kColName, Cell(name));
      tblRoster->setItem(row, kColId, Cell(std::to_string(id)));
      tblRoster->setItem(row, kColStatus,
                         Cell(vacancy ? "Vacant" : RosterStatusText(b.Get(bowler::Status))));
    } else {
      for (int c : {kColName, kColId, kColStatus}) tblRoster->setItem(row, c, Cell(""));
    }
  }
  std::string loaned;
  for (int k = 1; k <= kRosterSlots; ++k) {
    const std::int16_t id = s.Team.Get(team::LoanedOut[k]);
    if (id <= 0) continue;
    const TNameIndexEntry* e = NameIndexEntry(id);
    loaned += (loaned.empty() ? "" : "; ") + BowlerNameById(id, true);
    if (e && e->TeamNumber > 0) loaned += " (team " + std::to_string(e->TeamNumber) + ")";
  }
  lblLoanedOut->setText(ToQString(loaned.empty() ? "" : "On loan to other teams: " + loaned));
  tblRoster->clearSelection();
  filling_ = false;
  UpdateButtons();
}

int TfrmRosters2::SelectedPosition() const {
  const QList<QTableWidgetItem*> picked = tblRoster->selectedItems();
  if (picked.isEmpty()) return 0;
  const int p = picked.first()->row() + 1;
  return TeamSides()[1].Team.Get(team::RosterID[p]) > 0 ? p : 0;
}

void TfrmRosters2::UpdateButtons() {
  const bool team = shown_ > 0;
  const int p = SelectedPosition();
  const bool typed = !edBowler->text().trimmed().isEmpty();
  EnableButton(btnAdd, team);
  EnableButton(btnNew, team && typed);
  EnableButton(btnVacancy, team);
  EnableButton(btnDrop, team && p > 0);
  EnableButton(btnReturn, p > 0 && TeamSides()[1].Slots[static_cast<std::size_t>(p)].Get(
                                       bowler::Status) == 'L');
}

void TfrmRosters2::btnAddClick() {
  if (shown_ <= 0) return;
  const std::string typed = FromQString(edBowler->text().trimmed());
  // Nothing typed: the bowler is picked from the league's list instead.
  const std::int16_t id =
      typed.empty()
          ? static_cast<std::int16_t>(std::max(
                0, ShowBowlerSearch("Pick a bowler for team " + std::to_string(shown_), false)))
          : FindLeagueBowler(typed);
  if (id == 0 && typed.empty()) return;
  if (id == 0) {
    ShowInfo("No bowler answers to \"" + typed +
             "\". Type the name as Last, First or the bowler's ID number, or use New Bowler to "
             "add a new bowler.");
    return;
  }
  ApplyTeamName();
  AddPickedBowler(1, id);
  const TTeamRec& t = TeamSides()[1].Team;
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(team::RosterID[p]) == id) edBowler->clear();
  Fill();
}

void TfrmRosters2::btnNewClick() {
  if (shown_ <= 0) return;
  const TTypedName name = SplitTypedName(FromQString(edBowler->text()));
  if (name.LastName.empty()) return;
  ApplyTeamName();
  if (AddNewRosterBowler(1, name, 0) > 0) edBowler->clear();
  ReadTeamBowlers(1, shown_);
  Fill();
}

void TfrmRosters2::btnVacancyClick() {
  if (shown_ <= 0) return;
  ApplyTeamName();
  AddRosterVacancy(1);
  ReadTeamBowlers(1, shown_);
  Fill();
}

void TfrmRosters2::btnDropClick() {
  const int p = SelectedPosition();
  if (shown_ <= 0 || p == 0) return;
  ApplyTeamName();
  DropRosterBowler(1, p);
  Fill();
}

void TfrmRosters2::btnBowlerInfoClick() {
  if (shown_ <= 0) return;
  const int p = SelectedPosition();
  const std::int16_t id = p > 0 ? TeamSides()[1].Team.Get(team::RosterID[p]) : std::int16_t{0};
  // The address book may change the team's bowlers: the team is stored first and read
  // again after.
  StoreShownTeam();
  ShowBowlerInAddressBook(id);
  ReadTeamBowlers(1, shown_);
  Fill();
}

void TfrmRosters2::btnFeesClick() {
  if (shown_ <= 0) return;
  // The fees screen reads the team's roster: the team is stored first and read again
  // after.
  StoreShownTeam();
  LeagueScreensPort().ShowWeeklyFees(shown_);
  ReadTeamBowlers(1, shown_);
  Fill();
}

void TfrmRosters2::done(int result) {
  StoreShownTeam();
  shown_ = 0;
  TScreenForm::done(result);
}

void TfrmRosters2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    accept();  // Esc stores the rosters as Done does
    return;
  }
  TScreenForm::keyPressEvent(e);
}

int ShowTeamRosters(int mode, int teamNumber) {
  int result = 0;
  {
    TfrmRosters2 form(mode, teamNumber, QApplication::activeWindow());
    result = form.exec();
  }
  RecomputeLeagueIfChanged();
  return result;
}

}  // namespace nrx
