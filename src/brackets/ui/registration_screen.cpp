#include "brackets/ui/registration_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_sheets.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_session.h"
#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/files/league_change.h"
#include "league/lifecycle/league_access.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/bowler_info_link.h"
#include "screens/ui/cell_table.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

QColor Colour(std::uint32_t rgb) {
  return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

// The option boxes (by tag) and their league bits: the byte, the bit and whether a set
// bit hides what the box shows.
struct TOptionBit {
  bool Word848;
  int Bit;
  bool Inverted;
};
constexpr TOptionBit kOptionBits[8] = {{false, 2, true},  {true, 8, false},  {false, 4, false},
                                       {false, 5, false}, {false, 3, false}, {false, 6, false},
                                       {false, 7, true},  {false, 8, false}};

bool LeagueBit(const TOptionBit& b) {
  TLeagueRules& r = Rules();
  const unsigned word = b.Word848 ? r.Get(rules::LeagueFlags3)
                                  : (r.Get(rules::LeagueFlags4) | r.Get(rules::LeagueFlags5) << 8);
  return (word >> b.Bit & 1u) != 0;
}

void SetLeagueBit(const TOptionBit& b, bool on) {
  TLeagueRules& r = Rules();
  if (b.Word848) {
    const auto mask = static_cast<std::uint16_t>(1u << b.Bit);
    const std::uint16_t w = r.Get(rules::LeagueFlags3);
    r.Set(rules::LeagueFlags3, static_cast<std::uint16_t>(on ? w | mask : w & ~mask));
    return;
  }
  unsigned word = r.Get(rules::LeagueFlags4) | r.Get(rules::LeagueFlags5) << 8;
  word = on ? word | 1u << b.Bit : word & ~(1u << b.Bit);
  r.Set(rules::LeagueFlags4, static_cast<std::uint8_t>(word & 0xFF));
  r.Set(rules::LeagueFlags5, static_cast<std::uint8_t>(word >> 8 & 0xFF));
}

}  // namespace

TfrmBracReg::TfrmBracReg(int mode, QWidget* parent) : TScreenForm(parent, "Bracket_Registration") {
  setObjectName("TfrmBracReg");
  setProperty("tag", mode);
  setWindowTitle("Bracket Registration");
  UpdateBracketsDefinedFlag();

  auto* top = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  btnSignUp = MakeToolButton(this, "btnSignUp", "SignUp", "Print a bracket sign-up sheet");
  btnScoreSheet =
      MakeToolButton(this, "btnScoreSheet", "Scores", "Print a bracket score entry sheet");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnAddrBook =
      MakeToolButton(this, "btnAddrBook", "Bowler Info", "Go to the Bowler Maintenance screen");
  btnOptions =
      MakeToolButton(this, "btnOptions", "Options", "Display bracket entry screen options");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  btnDone = MakeToolButton(this, "btnDone", "Done", "ESC -- Close league or Quit");
  cmbSortBy = new QComboBox(this);
  cmbSortBy->setObjectName("cmbSortBy");
  cmbSortBy->addItems({"Sort By First Name", "Sort By Last Name", "Sort By Bowler ID",
                       "Sort by Team Number", "Sort by Lane Number"});
  for (QWidget* w : std::initializer_list<QWidget*>{btnSignUp, btnScoreSheet, btnPrintScreen,
                                                    btnAddrBook, btnOptions, cmbSortBy, btnHelp})
    buttons->addWidget(w);
  buttons->addStretch();
  buttons->addWidget(btnDone);
  top->addLayout(buttons);

  pnlOptions = new QGroupBox("Bracket Registration Options", this);
  pnlOptions->setObjectName("pnlOptions");
  auto* options = new QHBoxLayout(pnlOptions);
  const char* names[8] = {"ckFirst", "ckNick", "ckMI",      "ckVintage",
                          "ckBook",  "ckEdit", "ckOptions", "ckHand"};
  const char* captions[8] = {"Show First Name",     "Show Nickname",     "Show Middle Initial",
                             "Show Jr/Sr/III",      "Show Book Average", "Allow editing of names",
                             "Always show options", "Show L/R Hand"};
  QCheckBox** boxes[8] = {&ckFirst, &ckNick, &ckMI,      &ckVintage,
                          &ckBook,  &ckEdit, &ckOptions, &ckHand};
  for (int tag = 0; tag < 8; ++tag) {
    *boxes[tag] = MakeCheckBox(pnlOptions, names[tag], captions[tag]);
    options->addWidget(*boxes[tag]);
    connect(*boxes[tag], &QCheckBox::toggled, this,
            [this, tag](bool on) { OptionClicked(tag, on); });
  }
  auto* hide = MakeToolButton(pnlOptions, "epFocusButton1", "&Hide Options", "");
  options->addWidget(hide);
  top->addWidget(pnlOptions);

  cells = new TCellModel(kRegistrationRows, kRegistrationColumns, this);
  for (int c = 0; c < kRegistrationColumns; ++c) cells->Headings.push_back(RegistrationHeading(c));
  cells->Text = [this](int r, int c) { return window_.CellText(r, c - 1); };
  cells->Editable = [this](int r, int c) { return !window_.ReadOnly(r, c - 1); };
  cells->Commit = [this](int r, int c, const std::string& t) {
    return window_.Commit(r, c - 1, t);
  };
  cells->Background = [this](int r, int c) {
    return c == 1 ? tblRoster->palette().base().color()
                  : Colour(window_.Colours(r, c - 1, tblRoster->CurrentRow()).Background);
  };
  cells->Foreground = [this](int r, int c) {
    return Colour(window_.Colours(r, c - 1, tblRoster->CurrentRow()).Text);
  };
  // Set columns: lime while the set is enabled, blue while not.
  cells->HeadingBackground = [](int c) {
    const int column = c - 1;
    if (column < kFirstSetColumn || column > kLastSetColumn) return QColor();
    return RegistrationColumnShown(column) ? QColor(0xC8, 0xFF, 0x00) : QColor(0x33, 0x33, 0xFF);
  };
  auto* grid = new QHBoxLayout;
  tblRoster = new TCellView(cells, "tblRoster", this);
  tblRoster->verticalHeader()->hide();
  tblRoster->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The narrow columns' headings wrap over two lines.
  tblRoster->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter |
                                                     Qt::Alignment(Qt::TextWordWrap));
  tblRoster->horizontalHeader()->setMinimumHeight(40);
  // The grid shows its 24 rows whole; the scroll bar beside it pages the entrants, and
  // the table has none of its own.
  tblRoster->verticalHeader()->setMinimumSectionSize(tblRoster->fontMetrics().height() + 4);
  tblRoster->verticalHeader()->setDefaultSectionSize(tblRoster->fontMetrics().height() + 6);
  tblRoster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tblRoster->setMinimumHeight(
      40 + kRegistrationRows * tblRoster->verticalHeader()->defaultSectionSize() +
      2 * tblRoster->frameWidth());
  tblRoster->installEventFilter(this);
  tblRoster->viewport()->installEventFilter(this);
  ScrollBar1 = new QScrollBar(Qt::Vertical, this);
  ScrollBar1->setObjectName("ScrollBar1");
  grid->addWidget(tblRoster, 1);
  grid->addWidget(ScrollBar1);
  top->addLayout(grid, 1);
  lblHelp = new QLabel(this);
  lblHelp->setObjectName("lblHelp");
  lblHelp->setWordWrap(true);
  lblHelp->setMinimumHeight(48);
  top->addWidget(lblHelp);
  top->addWidget(MakeStatusPane("lblHints"));

  connect(tblRoster->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now, const QModelIndex&) {
            if (now.isValid()) CellEntered(now.row() + 1, now.column());
            cells->Refresh();
          });
  connect(cmbSortBy, &QComboBox::activated, this, [this](int sort) {
    tblRoster->CommitPending();
    window_.Resort(sort);
    Reload();
  });
  connect(ScrollBar1, &QScrollBar::sliderReleased, this, [this] {
    while (ScrollBar1->value() >= window_.First() + kRegistrationRows && window_.PageDown()) {
    }
    while (ScrollBar1->value() < window_.First() && window_.PageUp()) {
    }
    Reload();
  });
  connect(btnSignUp, &QPushButton::clicked, this, [this] { Print(true); });
  connect(btnScoreSheet, &QPushButton::clicked, this, [this] { Print(false); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Bracket Registration Screen"); });
  connect(btnAddrBook, &QPushButton::clicked, this, [this] {
    const int row = std::max(1, tblRoster->CurrentRow());
    const std::int32_t id = window_.Row(row).Get(bowler::ID);
    if (id > kTeamEntrantBase) return;
    window_.WriteBackAll();
    ShowBowlerInAddressBook(static_cast<std::int16_t>(id));
    window_.Resort(window_.SortMode());
    Reload();
  });
  connect(btnOptions, &QPushButton::clicked, this, [this] {
    tblRoster->CommitPending();
    pnlOptions->show();
  });
  connect(hide, &QPushButton::clicked, this, [this] {
    pnlOptions->hide();
    tblRoster->setFocus();
    tblRoster->EditCell(1, 2);
  });
  connect(btnHelp, &QPushButton::clicked, this, [] { BracketHelp(3, 0); });
  connect(btnDone, &QPushButton::clicked, this, [this] { Done(); });

  // Showing.
  Program().ShortDateFormat = ProgramShortDateFormat();
  const std::string date =
      FormatDateTime(Program().ShortDateFormat, GetWeekDate(BracketCurrentWeek()));
  setWindowTitle(ToQString("Averages reflect data BEFORE bowling week " +
                           std::to_string(BracketCurrentWeek()) + "  " + date));
  pnlOptions->setVisible(!LeagueBit(kOptionBits[6]));
  window_.Open();
  cmbSortBy->setCurrentIndex(window_.SortMode());
  SetOptionBoxes();
  Reload();
  resize(1180, 700);
}

void TfrmBracReg::Layout() {
  static constexpr int kWidths[20] = {27, 30, 30, 67, 67, 18, 68, 20, 16, 16,
                                      16, 14, 30, 30, 30, 23, 40, 25, 25, 30};
  for (int c = 0; c < kRegistrationColumns; ++c) {
    tblRoster->setColumnHidden(c, c != 0 && !RegistrationColumnShown(c));
    const int width = c < 20 ? kWidths[c] : c <= kLastSetColumn ? 30 : 45;
    // Half again the widths the grid was laid out for, so our fonts' money and headings fit.
    tblRoster->setColumnWidth(c, static_cast<int>(width * 1.5 * Program().ScreenScale));
  }
  for (int c = 0; c < kRegistrationColumns; ++c)
    cells->Headings[static_cast<std::size_t>(c)] = RegistrationHeading(c);
}

void TfrmBracReg::Reload() {
  Layout();
  window_.RefreshAll();
  const int count = static_cast<int>(window_.Entrants().size());
  ScrollBar1->setVisible(window_.ShowsScrollBar());
  ScrollBar1->setRange(0, std::max(0, count - 1));
  ScrollBar1->setPageStep(kRegistrationRows);
  ScrollBar1->setValue(window_.First());
  cells->Refresh();
}

void TfrmBracReg::SetOptionBoxes() {
  settingOptions_ = true;
  QCheckBox* boxes[8] = {ckFirst, ckNick, ckMI, ckVintage, ckBook, ckEdit, ckOptions, ckHand};
  for (int tag = 0; tag < 8; ++tag)
    boxes[tag]->setChecked(LeagueBit(kOptionBits[tag]) != kOptionBits[tag].Inverted);
  settingOptions_ = false;
}

void TfrmBracReg::OptionClicked(int tag, bool checked) {
  if (settingOptions_) return;
  SetLeagueBit(kOptionBits[tag], checked != kOptionBits[tag].Inverted);
  // One of the two names always shows.
  if (tag == 0 && !checked) SetLeagueBit(kOptionBits[1], true);
  if (tag == 1 && !checked) SetLeagueBit(kOptionBits[0], false);
  SetOptionBoxes();
  Reload();
}

void TfrmBracReg::Print(bool signUp) {
  tblRoster->CommitPending();
  SaveAll();
  if (signUp)
    PrintBracketSignUpSheets();
  else
    PrintBracketScoreSheets();
  window_.Resort(window_.SortMode());
  Reload();
}

int TfrmBracReg::SaveAll() {
  TLeagueChange change;
  int result = window_.WriteBackAll();
  if (result == 0 && !SaveBrackets(OpenLeague().Files.Stem, Brackets().Block)) result = -1;
  if (result == 0) result = WriteLeagueRules();
  return change.Finish(result);
}

void TfrmBracReg::Page(bool down) {
  const int row = tblRoster->CurrentRow(), column = tblRoster->CurrentColumn();
  tblRoster->CommitPending();
  if (!(down ? window_.PageDown() : window_.PageUp())) return;
  Reload();
  int r = std::max(1, row);
  const int last = static_cast<int>(window_.Entrants().size()) - window_.First();
  r = std::min(r, std::max(1, last));
  tblRoster->setCurrentIndex(cells->index(r - 1, std::max(0, column - 1)));
}

void TfrmBracReg::CellEntered(int, int column) {
  lblHelp->setText(ToQString(RegistrationStatusLine(column)));
}

void TfrmBracReg::ClickNearestCell(const QPoint& at) {
  int bestRow = 0, bestColumn = 0;
  double best = 0;
  for (int r = 1; r <= kRegistrationRows; ++r)
    for (int c = 1; c <= kRegistrationColumns; ++c) {
      if (tblRoster->isColumnHidden(c - 1) || !cells->CanEdit(r, c)) continue;
      const QRect cell = tblRoster->visualRect(cells->index(r - 1, c - 1));
      const double dx = std::max({0, cell.left() - at.x(), at.x() - cell.right()});
      const double dy = std::max({0, cell.top() - at.y(), at.y() - cell.bottom()});
      const double d = dx * dx + dy * dy;
      if (bestRow == 0 || d < best) {
        best = d;
        bestRow = r;
        bestColumn = c;
      }
    }
  tblRoster->setFocus();
  if (bestRow > 0) tblRoster->EditCell(bestRow, bestColumn);
}

bool TfrmBracReg::eventFilter(QObject* watched, QEvent* e) {
  // A click on a cell that takes no typing lands on the nearest one that does.
  if (watched == tblRoster->viewport() && e->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
    const QModelIndex cell = tblRoster->indexAt(at);
    if (!cell.isValid() || !cells->CanEdit(cell.row() + 1, cell.column() + 1)) {
      tblRoster->CommitPending();
      ClickNearestCell(at);
      return true;
    }
  }
  if (watched == tblRoster && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp) {
      Page(k->key() == Qt::Key_PageDown);
      return true;
    }
    if (k->key() == Qt::Key_Home) {
      tblRoster->setCurrentIndex(cells->index(0, 1));
      return true;
    }
    // Leaving the window below row 24 or above row 1 pages, the cursor then on row 12.
    const int row = tblRoster->CurrentRow();
    const bool down = k->key() == Qt::Key_Down && row == kRegistrationRows;
    const bool up = k->key() == Qt::Key_Up && row == 1;
    if (down || up) {
      const int column = tblRoster->CurrentColumn();
      tblRoster->CommitPending();
      if (down ? window_.PageDown() : window_.PageUp()) {
        Reload();
        tblRoster->setCurrentIndex(cells->index(11, std::max(0, column - 1)));
      }
      return true;
    }
    if (k->key() == Qt::Key_End) {
      const int next = row + 1 > 11 ? 1 : row + 1;
      for (int c = 1; c < kRegistrationColumns; ++c)
        if (!window_.ReadOnly(next, c)) {
          tblRoster->setCurrentIndex(cells->index(next - 1, c));
          break;
        }
      return true;
    }
  }
  return TScreenForm::eventFilter(watched, e);
}

void TfrmBracReg::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    Done();
    return;
  }
  if (e->key() == Qt::Key_F7 && (e->modifiers() & Qt::ShiftModifier)) {
    PrintScreenService().ShowPrintScreen(this, "Bracket Registration Screen");
    return;
  }
  if (e->key() == Qt::Key_F12) {
    setWindowState(windowState() ^ Qt::WindowMaximized);
    return;
  }
  if (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) {
    Page(e->key() == Qt::Key_PageDown);
    return;
  }
  if (e->key() == Qt::Key_F1 && (e->modifiers() & Qt::ShiftModifier)) {
    // Shift+Ctrl+F1 switches hints; Shift+F1 and Shift+Alt+F1 do nothing here.
    if (e->modifiers() & Qt::ControlModifier) AskHintsOnOffGlobal();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmBracReg::ShowScreenHelp() {
  BracketHelp(3, 0);
}

void TfrmBracReg::Done() {
  tblRoster->CommitPending();
  if (!closed_) SaveAll();
  closed_ = true;
  accept();
}

void TfrmBracReg::closeEvent(QCloseEvent* e) {
  if (!closed_) SaveAll();
  closed_ = true;
  TScreenForm::closeEvent(e);
}

int ShowBracketRegistration(int mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmBracReg form(mode, QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  return form.exec();
}

}  // namespace nrx
