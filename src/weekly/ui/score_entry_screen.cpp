#include "weekly/ui/score_entry_screen.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "awards/ui/award_assign_screen.h"
#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/bowler_info_link.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "reports/ui/reprint_screen.h"
#include "screens/ui/form_helpers.h"
#include "weekly/score_entry.h"

namespace nrx {

namespace {

enum RowKind : int { kTeamRow, kBowlerRow, kScratchRow, kHdcpRow, kTotalRow, kPointsRow };

constexpr int kNameColumn = 0, kAverageColumn = 1, kHandicapColumn = 2, kFirstGameColumn = 3;

int Games() {
  return std::clamp<int>(OpenLeague().Rules.Get(rules::GamesPerWeek), 0, 6);
}

// Hundredths of a point as the standings show them: "2", "1.5", "0.25".
std::string PointsText(std::int32_t hundredths) {
  std::string s = std::to_string(hundredths / 100);
  const int rest = std::abs(hundredths % 100);
  if (hundredths < 0 && hundredths > -100) s = "-" + s;
  if (rest == 0) return s;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  std::string frac = (rest < 10 ? "0" : "") + std::to_string(rest);
  NRX_GCC12_STRING_COPY_END;
  if (frac.back() == '0') frac.pop_back();
  return s + "." + frac;
}

std::string TeamTitle(int side) {
  const TTeamRec& t = TeamSides()[side].Team;
  const std::string name = t.Get(team::Name);
  return name.empty() ? "Team " + std::to_string(t.Get(team::TeamNumber)) : name;
}

std::string PairText(int pair) {
  auto name = [](int teamNumber) {
    const auto& names = OpenLeague().TeamNames;
    const std::string n = teamNumber >= 0 && teamNumber < static_cast<int>(names.size())
                              ? names[static_cast<std::size_t>(teamNumber)]
                              : std::string();
    return n.empty() ? "Team " + std::to_string(teamNumber) : n;
  };
  return "Pair " + std::to_string(pair) + ": " + name(ScorePairTeam(pair, 1)) + " vs " +
         name(ScorePairTeam(pair, 2));
}

// Puts the text into the grid's cell, reusing the item there so that an editor open on
// any cell stays valid while the grid refills.
QTableWidgetItem* SetCell(QTableWidget* table, int row, int column, const std::string& text,
                          bool editable, const char* hint) {
  QTableWidgetItem* item = table->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    table->setItem(row, column, item);
  }
  item->setText(ToQString(text));
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
  item->setStatusTip(hint ? ToQString(hint) : QString());
  item->setFont(table->font());
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return item;
}

// "Week 3 of 30, 09/19/2024": the week whose scores the screen enters.
std::string WeekText() {
  const TLeagueRules& r = OpenLeague().Rules;
  const int week = r.Get(rules::CurrentWeek);
  std::string text =
      "Week " + std::to_string(week) + " of " + std::to_string(r.Get(rules::NumWeeks));
  const auto& weeks = OpenLeague().Weeks;
  if (week >= 0 && week < static_cast<int>(weeks.size())) {
    const std::int32_t date = weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
    if (date > 0) text += ", " + FormatShortDate(date);
  }
  return text;
}

// The editor of a cell starts with its whole text selected, however it was opened, so
// that what is typed replaces the score rather than being added to it.
class TSelectAllDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // A click on the cell being edited selects its text too, so that typing replaces it (the
  // view makes the delegate its editors' event filter).
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease)
      if (auto* line = qobject_cast<QLineEdit*>(watched))
        QTimer::singleShot(0, line, [line] { line->selectAll(); });
    return QStyledItemDelegate::eventFilter(watched, event);
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QStyledItemDelegate::setEditorData(editor, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->selectAll();
      // A click that opened the editor would place the cursor after it: select again
      // once that click is done, unless a key typed in the meantime already replaced it.
      QTimer::singleShot(0, line, [line, text = line->text()] {
        if (line->text() == text) line->selectAll();
      });
    }
  }
};

// The score grid: Tab and Enter walk the game cells of the bowlers' lines, from a
// bowler's last game to the next bowler's first, and keys typed where no score can go
// are answered with a sign instead of vanishing.
class TEnterGrid : public QTableWidget {
 public:
  TEnterGrid(QWidget* parent, std::function<bool(int)> isBowlerRow, std::function<int()> games,
             std::function<void()> refused)
      : QTableWidget(parent),
        isBowlerRow_(std::move(isBowlerRow)),
        games_(std::move(games)),
        refused_(std::move(refused)) {
    setItemDelegate(new TSelectAllDelegate(this));
  }

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action != MoveNext && action != MovePrevious)
      return QTableWidget::moveCursor(action, modifiers);
    const QModelIndex from = currentIndex();
    const int step = action == MoveNext ? 1 : -1;
    const int first = kFirstGameColumn, last = kFirstGameColumn + games_() - 1;
    if (games_() < 1) return from;
    auto open = [this](int row, int column) {
      return isBowlerRow_(row) && item(row, column) &&
             (item(row, column)->flags() & Qt::ItemIsEditable);
    };
    int row = from.isValid() ? from.row() : -1;
    if (row >= 0) {
      const int column = from.column();
      const int next = step > 0 && column < first ? first : column + step;
      if (next >= first && next <= last && open(row, next)) return model()->index(row, next);
    }
    // On to the next (or back to the previous) bowler's line.
    for (row += step; row >= 0 && row < rowCount(); row += step)
      if (open(row, step > 0 ? first : last)) return model()->index(row, step > 0 ? first : last);
    return from;
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (state() != EditingState && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
      setCurrentIndex(moveCursor(MoveNext, e->modifiers()));
      e->accept();
      return;
    }
    const QTableWidgetItem* current = currentItem();
    const bool typing = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (state() != EditingState && typing &&
        (!current || !(current->flags() & Qt::ItemIsEditable))) {
      refused_();
      e->accept();
      return;
    }
    QTableWidget::keyPressEvent(e);
  }

  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // Enter in a cell moves on as Tab does, without opening the next cell yet.
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    QTableWidget::closeEditor(editor, enter ? QAbstractItemDelegate::NoHint : hint);
    if (enter) setCurrentIndex(moveCursor(MoveNext, Qt::NoModifier));
  }

 private:
  std::function<bool(int)> isBowlerRow_;
  std::function<int()> games_;
  std::function<void()> refused_;
};

}  // namespace

TfrmEnter::TfrmEnter(int mode, QWidget* parent) : TScreenForm(parent, "Score_Entry") {
  setObjectName(QStringLiteral("frmEnter"));
  setProperty("Tag", mode);
  setWindowTitle(QStringLiteral("Scores: This Week"));

  cmbPair = new QComboBox(this);
  cmbPair->setObjectName(QStringLiteral("cmbPair"));
  cmbPair->setStatusTip(QStringLiteral("The pair of teams whose scores you are entering"));
  for (int p = 1; p <= ScorePairCount(); ++p) cmbPair->addItem(ToQString(PairText(p)));
  lblLanes = new QLabel(this);
  lblLanes->setObjectName(QStringLiteral("lblLanes"));

  lblWeek = new QLabel(ToQString(WeekText()), this);
  lblWeek->setObjectName(QStringLiteral("lblWeek"));
  lblWeek->setStatusTip(QStringLiteral("The week whose scores you are entering"));

  tblEnter = new TEnterGrid(
      this,
      [this](int row) {
        return row >= 0 && row < static_cast<int>(rows_.size()) &&
               rows_[static_cast<std::size_t>(row)].Kind == kBowlerRow;
      },
      [] { return Games(); },
      [this] {
        QApplication::beep();
        pnlStatus->setText(
            QStringLiteral("Scores go into the game cells of a bowler's line; nothing was "
                           "entered here."));
      });
  tblEnter->setObjectName(QStringLiteral("tblEnter"));
  tblEnter->setStatusTip(QStringLiteral(
      "Type each game's score; a code letter (S X K I A D V Y P) goes before or after it"));
  tblEnter->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
  tblEnter->setSelectionMode(QAbstractItemView::SingleSelection);
  tblEnter->verticalHeader()->hide();
  tblEnter->setMouseTracking(true);
  // The window opens showing the whole pair where the screen has room for it.
  tblEnter->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  connect(tblEnter, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { tblEnterCellChanged(item); });

  lblLineup = new QLabel(this);
  lblLineup->setObjectName(QStringLiteral("lblLineup"));
  lblLineup->setWordWrap(true);
  lblLineup->setStatusTip(QStringLiteral("Line-ups that are short, too long or not legal"));

  btnBowlerInfo = MakeToolButton(this, "btnBowlerInfo", "Bowler &Info",
                                 "The address and personal data of the bowler on the line picked");
  btnAwards = MakeToolButton(this, "btnAwards", "&Awards",
                             "Assign awards by hand to the bowlers of the line picked's team");
  btnReport = MakeToolButton(this, "btnReport", "&Report", "Print a recap of the scores entered");
  btnFees = MakeToolButton(this, "btnFees", "Weekly Fee&s",
                           "The weekly fees and payments of the line picked's team");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnFaq = MakeToolButton(this, "btnFaq", "&FAQ", "Frequently asked questions (Ctrl+F1)");
  btnDone = MakeToolButton(this, "btnDone", "&Done", "Save the scores and close (Esc)");
  connect(btnBowlerInfo, &QPushButton::clicked, this, [this] { btnBowlerInfoClick(); });
  connect(btnAwards, &QPushButton::clicked, this, [this] { btnAwardsClick(); });
  connect(btnReport, &QPushButton::clicked, this, [this] { btnReportClick(); });
  connect(btnFees, &QPushButton::clicked, this, [this] { btnFeesClick(); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Score_Entry"); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);

  pnlStatus = MakeStatusPane("pnlStatus");

  auto* head = new QHBoxLayout;
  head->addWidget(lblWeek);
  head->addWidget(cmbPair, 1);
  head->addWidget(lblLanes);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnBowlerInfo);
  tools->addWidget(btnAwards);
  tools->addWidget(btnReport);
  tools->addWidget(btnFees);
  tools->addWidget(btnHelp);
  tools->addWidget(btnFaq);
  tools->addStretch();
  tools->addWidget(btnDone);
  auto* all = new QVBoxLayout(this);
  all->addLayout(head);
  all->addWidget(tblEnter, 1);
  all->addWidget(lblLineup);
  all->addLayout(tools);
  all->addWidget(pnlStatus);
  ApplyHints(this);

  int pair = mode >= 1000 ? ScorePairOfTeam(mode - 1000) : ScoreEntryState().LanePair;
  if (pair < 1 || pair > ScorePairCount()) pair = 1;
  ShowPair(pair);
  GoToFirstGame();
  connect(cmbPair, &QComboBox::currentIndexChanged, this,
          [this](int index) { cmbPairChange(index); });
}

void TfrmEnter::ShowPair(int pair) {
  if (pair == pair_) return;
  if (pair_ > 0) FinishScorePair();
  pair_ = LoadScorePair(pair) == 0 ? pair : 0;
  {
    const QSignalBlocker block(cmbPair);
    cmbPair->setCurrentIndex(pair_ - 1);
  }
  FillGrid();
}

void TfrmEnter::done(int result) {
  if (pair_ > 0) FinishScorePair();
  pair_ = 0;
  QDialog::done(result);
}

void TfrmEnter::OpenForLineTeam(const std::function<void(int team)>& open) {
  const int row = tblEnter->currentRow();
  const int side = row >= 0 && row < static_cast<int>(rows_.size())
                       ? rows_[static_cast<std::size_t>(row)].Side
                       : 1;
  const int team = TeamSides()[side == 2 ? 2 : 1].Team.Get(team::TeamNumber);
  // The screens opened here read teams into the sides: the pair is stored before one
  // opens and read again after.
  const int pair = pair_;
  if (pair_ > 0) FinishScorePair();
  pair_ = 0;
  open(team > 0 ? team : 1);
  ShowPair(pair);
}

void TfrmEnter::btnAwardsClick() {
  OpenForLineTeam([](int team) { ShowAwardAssign(team); });
}

void TfrmEnter::btnFeesClick() {
  OpenForLineTeam([](int team) { LeagueScreensPort().ShowWeeklyFees(team); });
}

void TfrmEnter::btnBowlerInfoClick() {
  const int row = tblEnter->currentRow();
  std::int16_t id = 0;
  if (row >= 0 && row < static_cast<int>(rows_.size()) &&
      rows_[static_cast<std::size_t>(row)].Kind == kBowlerRow) {
    const TGridRow& r = rows_[static_cast<std::size_t>(row)];
    id = SlotBowler(r.Side, r.Slot).Get(bowler::ID);
  }
  // The address book works on the team sides too: the pair is stored before it opens
  // and read again after.
  const int pair = pair_;
  if (pair_ > 0) FinishScorePair();
  pair_ = 0;
  ShowBowlerInAddressBook(id);
  ShowPair(pair);
}

// The reprint reads the teams from the league: the pair is computed and stored first and
// read again after.
void TfrmEnter::btnReportClick() {
  const int pair = pair_;
  if (pair_ > 0) FinishScorePair();
  pair_ = 0;
  ShowReprintScores(0, pair);
  ShowPair(pair);
}

void TfrmEnter::cmbPairChange(int index) {
  ShowPair(index + 1);
  GoToFirstGame();
}

void TfrmEnter::GoToFirstGame() {
  tblEnter->scrollToTop();
  if (Games() < 1) return;
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const QTableWidgetItem* cell = tblEnter->item(r, kFirstGameColumn);
    if (rows_[static_cast<std::size_t>(r)].Kind == kBowlerRow && cell &&
        (cell->flags() & Qt::ItemIsEditable)) {
      tblEnter->setCurrentCell(r, kFirstGameColumn);
      tblEnter->scrollToTop();
      return;
    }
  }
}

void TfrmEnter::NoteUnusedBookAverages() {
  const TLeagueRules& r = OpenLeague().Rules;
  if (bookNoteShown_ || pair_ <= 0 || r.Get(rules::BookGames) > 0 ||
      static_cast<std::int8_t>(r.Get(rules::BookWeeks)) > 0)
    return;
  bool booked = false;
  for (const TGridRow& row : rows_)
    if (row.Kind == kBowlerRow && TeamSides()[row.Side].Team.Get(team::RosterID[row.Slot]) > 0 &&
        SlotBowler(row.Side, row.Slot).Get(bowler::EffectiveBookAverage) > 0)
      booked = true;
  if (!booked) return;
  bookNoteShown_ = true;
  // The book method names the rule that keeps the book average in use.
  const char* rule =
      r.Get(rules::BookMethod) == 0 ? "Book average for games" : "Book average for weeks";
  pnlStatus->setText(
      QStringLiteral("Book averages are not used: the league rules' \"%1\" is 0. To start "
                     "bowlers at their book average, set it in the league rules (Averages).")
          .arg(QString::fromLatin1(rule)));
}

void TfrmEnter::FillGrid() {
  filling_ = true;
  const int games = Games();
  QStringList headers{QStringLiteral("Bowler"), QStringLiteral("Avg"), QStringLiteral("Hdcp")};
  for (int g = 1; g <= games; ++g) headers << QStringLiteral("Game %1").arg(g);
  headers << QStringLiteral("Series");
  tblEnter->setColumnCount(static_cast<int>(headers.size()));
  tblEnter->setHorizontalHeaderLabels(headers);

  rows_.clear();
  if (pair_ > 0) {
    for (int side = 1; side <= 2; ++side) {
      rows_.push_back({side, 0, kTeamRow});
      int last = 0;
      for (int p = 1; p <= kRosterSlots; ++p)
        if (TeamSides()[side].Team.Get(team::RosterID[p]) > 0) last = p;
      for (int p = 1; p <= std::min(kRosterSlots, last + 1); ++p)
        rows_.push_back({side, p, kBowlerRow});
      for (int k : {kScratchRow, kHdcpRow, kTotalRow, kPointsRow}) rows_.push_back({side, 0, k});
    }
  }
  tblEnter->setRowCount(static_cast<int>(rows_.size()));
  const int series = kFirstGameColumn + games;
  QFont bold = tblEnter->font();
  bold.setBold(true);
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const TGridRow& row = rows_[static_cast<std::size_t>(r)];
    const TTeamRec& t = TeamSides()[row.Side].Team;
    auto put = [&](int column, const std::string& text, bool editable = false,
                   const char* hint = nullptr) {
      return SetCell(tblEnter, r, column, text, editable, hint);
    };
    for (int c = 0; c <= series; ++c) put(c, "");
    switch (row.Kind) {
      case kTeamRow: {
        put(kNameColumn, TeamTitle(row.Side))->setFont(bold);
        break;
      }
      case kBowlerRow: {
        const TBowlerRec& b = SlotBowler(row.Side, row.Slot);
        const std::int16_t id = t.Get(team::RosterID[row.Slot]);
        if (id <= 0) {
          put(kNameColumn, "", true,
              "Type a bowler's ID number to bring a substitute or a loaned bowler into this "
              "line-up");
          break;
        }
        std::string name = FormatBowlerName(row.Side, row.Slot, false, false, false, false, false);
        const char letter = t.Get(team::RosterLetter[row.Slot]);
        if (letter != ' ' && letter != '\0') name += std::string(" (") + letter + ")";
        put(kNameColumn, name, false, "The bowler of this line");
        put(kAverageColumn, std::to_string(b.Get(bowler::GameAverage[1])), false,
            "The average this bowler bowls with tonight");
        put(kHandicapColumn, std::to_string(b.Get(bowler::GameHandicap[1])), false,
            "The handicap of each game");
        for (int g = 1; g <= games; ++g) {
          const auto gi = static_cast<std::size_t>(g);
          put(kFirstGameColumn + g - 1,
              GameCellText(b.Get(bowler::GameCode[gi]), b.Get(bowler::GameScore[gi])), true,
              "Type the score; a code letter (S X K I A D V Y P) goes before or after it");
        }
        put(series, std::to_string(t.Get(team::GameScore(row.Slot, 7))), false,
            "The pins of the bowler's games");
        break;
      }
      default: {
        static const char* const kCaptions[] = {"", "", "Scratch", "Handicap", "Total", "Points"};
        QTableWidgetItem* caption = put(kNameColumn, kCaptions[row.Kind]);
        caption->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(bold);
        for (int g = 1; g <= 7; ++g) {
          std::string text;
          switch (row.Kind) {
            case kScratchRow:
              text = std::to_string(t.Get(team::ScratchScore[g]));
              break;
            case kHdcpRow:
              text = std::to_string(t.Get(team::TeamHandicap[g]));
              break;
            case kTotalRow:
              text = std::to_string(t.Get(team::HdcpScore[g]));
              break;
            default:
              text = PointsText(t.Get(team::PointsWon[g == 7 ? 8 : g]));
              break;
          }
          if (g <= games || g == 7) put(g == 7 ? series : kFirstGameColumn + g - 1, text);
        }
        break;
      }
    }
  }
  tblEnter->resizeColumnsToContents();
  tblEnter->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);

  QStringList problems;
  if (pair_ > 0)
    for (int side = 1; side <= 2; ++side)
      for (const std::string& line : LineupProblems(side))
        problems << ToQString(TeamTitle(side) + ", " + line);
  lblLineup->setText(problems.join(QLatin1Char('\n')));
  lblLineup->setVisible(!problems.isEmpty());
  NoteUnusedBookAverages();
  if (pair_ > 0) {
    const TTeamRec& a = TeamSides()[1].Team;
    const TTeamRec& b = TeamSides()[2].Team;
    const int block = ScorePairFirstGame(pair_) == 1 ? 1 : 2;
    lblLanes->setText(QStringLiteral("Lanes %1 - %2")
                          .arg(a.Get(team::BlockLane[block]))
                          .arg(b.Get(team::BlockLane[block])));
  }
  filling_ = false;
}

void TfrmEnter::tblEnterCellChanged(QTableWidgetItem* item) {
  if (filling_ || !item) return;
  const int r = item->row();
  if (r < 0 || r >= static_cast<int>(rows_.size())) return;
  const TGridRow row = rows_[static_cast<std::size_t>(r)];
  if (row.Kind != kBowlerRow) return;
  const std::string text = FromQString(item->text());
  const int column = item->column();
  if (column == kNameColumn) {
    const std::string digits = text.substr(text.find_first_not_of(" #") == std::string::npos
                                               ? text.size()
                                               : text.find_first_not_of(" #"));
    if (!digits.empty()) {
      const bool number = digits.find_first_not_of("0123456789") == std::string::npos;
      if (number && digits.size() <= 4)
        AddLineupBowler(row.Side, static_cast<std::int16_t>(std::stoi(digits)));
      else
        ShowDialog("Type the ID number of the bowler who bowls on this line.", kKindOops, kBtnOk);
    }
    // A new line changes the rows, which must wait until the cell's editor has closed.
    QTimer::singleShot(0, this, [this] { FillGrid(); });
    return;
  } else if (column >= kFirstGameColumn && column < kFirstGameColumn + Games()) {
    if (EnterScore(row.Side, row.Slot, column - kFirstGameColumn + 1, text) == -1)
      // The cursor has moved on by the time the value is refused: it comes back to the
      // refused cell, its text selected, so that the next score does not land on the
      // wrong bowler.
      QTimer::singleShot(0, this, [this, r, column] {
        tblEnter->setCurrentCell(r, column);
        if (QTableWidgetItem* cell = tblEnter->item(r, column)) tblEnter->editItem(cell);
      });
  }
  // The grid shows what was stored: a refused cell gets its old text back.
  FillGrid();
}

void TfrmEnter::keyPressEvent(QKeyEvent* e) {
  // Enter moves on in the grid rather than closing the screen.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  TScreenForm::keyPressEvent(e);
}

int ShowScoreEntry(int mode, int /*unused*/) {
  if (ScorePairCount() < 1) {
    ShowDialog("There are no pairs of teams to enter scores for this week.", kKindOops, kBtnOk);
    return 0;
  }
  int result = 0;
  {
    TfrmEnter form(mode);
    result = form.exec();
  }
  AfterScoreEntry();
  return result;
}

}  // namespace nrx
