#include "compute/ui/results_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "compute/results_lines.h"
#include "compute/week_statistics.h"
#include "foundation/help_calls.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/ui/print_screen.h"
#include "reports/charts/weekly_statistics.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr int kGrayRole = Qt::UserRole;      // bit k: field k + 1 drawn gray
constexpr int kNoteRole = Qt::UserRole + 1;  // birthday note after the last field
constexpr int kUpcomingRole = Qt::UserRole + 2;

// The pages of tabResults by tab; the hidden association pages 2..6 are not built.
constexpr int kTabPages[] = {0, 1, 7, 8};

// Deleted by ReleaseResultsScreen; never after Qt has gone.
TfrmResults* kept = nullptr;

QHeaderView* MakeHeader(QWidget* parent, const char* name,
                        const std::vector<std::pair<const char*, int>>& sections) {
  auto* header = new QHeaderView(Qt::Horizontal, parent);
  header->setObjectName(ToQString(name));
  auto* model = new QStandardItemModel(0, static_cast<int>(sections.size()), header);
  for (std::size_t i = 0; i < sections.size(); ++i)
    model->setHeaderData(static_cast<int>(i), Qt::Horizontal, ToQString(sections[i].first));
  header->setModel(model);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignCenter);
  for (std::size_t i = 0; i < sections.size(); ++i)
    header->resizeSection(static_cast<int>(i), ScaleToScreen(sections[i].second));
  // A header without rows would take the height of a whole view.
  header->setFixedHeight(header->fontMetrics().height() + ScaleToScreen(8));
  header->hide();
  return header;
}

int SectionsWidth(const QHeaderView* h) {
  int w = 0;
  for (int i = 0; i < h->count(); ++i) w += h->sectionSize(i);
  return w;
}

// Draws a line's fields in the columns of the screen's current header.
class ResultsDelegate : public QStyledItemDelegate {
 public:
  explicit ResultsDelegate(TfrmResults* form) : QStyledItemDelegate(form), form_(form) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    QFont bold = option.font;
    bold.setBold(true);
    return {SectionsWidth(form_->CurrentHeader()), QFontMetrics(bold).height() + 2};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    p->save();
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    p->fillRect(option.rect, selected ? QColor(Qt::cyan) : QColor(Qt::white));
    if (form_->Kind() == TfrmResults::kStatsKind)
      PaintStats(p, option, index);
    else
      PaintFields(p, option, index);
    p->restore();
  }

 private:
  int Left(int section) const {
    const QHeaderView* h = form_->CurrentHeader();
    int x = 0;
    for (int i = 0; i < section && i < h->count(); ++i) x += h->sectionSize(i);
    return x;
  }
  int Width(int section) const {
    const QHeaderView* h = form_->CurrentHeader();
    return section < h->count() ? h->sectionSize(section) : ScaleToScreen(200);
  }

  // Digits a field is right-aligned in; 0 left-aligned.
  int Digits(int field) const {
    switch (form_->Kind()) {
      case TfrmResults::kTeamKind:
        if (form_->Sub() != TfrmResults::kStandings) return 0;
        if (field == 6) return 8;
        return field == 3 || field == 4 || field == 5 || field == 7 ? 6 : 0;
      case TfrmResults::kBowlerKind:
        if (form_->Sub() != TfrmResults::kMatchPoints) return 0;
        return field >= 3 && field <= 5 ? 6 : 0;
      case TfrmResults::kBirthdayKind:
        return field == 1 ? 3 : field == 2 ? 10 : 0;
      default:
        return 0;
    }
  }

  void PaintFields(QPainter* p, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const {
    const bool birthdays = form_->Kind() == TfrmResults::kBirthdayKind;
    const bool upcoming = birthdays && index.data(kUpcomingRole).toBool();
    QFont font = option.font;
    font.setBold(!birthdays || upcoming);
    p->setFont(font);
    const QFontMetrics fm(font);
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    const int gray = index.data(kGrayRole).toInt();
    QStringList fields = index.data().toString().split(QLatin1Char('\t'));
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    const QRect r = option.rect;
    for (int i = 0; i < fields.size(); ++i) {
      QColor colour = i == 0 ? QColor(Qt::black) : QColor(Qt::blue);
      if (birthdays) colour = upcoming ? QColor(Qt::blue) : QColor(Qt::black);
      if (i >= 1 && i <= 4 && (gray & (1 << (i - 1)))) colour = QColor(Qt::gray);
      p->setPen(colour);
      int x = r.left() + Left(i) + (birthdays && i == 0 ? 25 : 5);
      const int digits = Digits(i);
      if (digits > 0) {
        p->drawText(QRect(x, r.top() + 1, digits * digit, r.height() - 1),
                    Qt::AlignRight | Qt::AlignTop, fields[i]);
      } else {
        p->drawText(QRect(x, r.top() + 1, Width(i) - 5, r.height() - 1),
                    Qt::AlignLeft | Qt::AlignTop, fields[i]);
      }
    }
    const QString note = index.data(kNoteRole).toString();
    if (birthdays && !note.isEmpty()) {
      p->setPen(Qt::red);
      const int x = r.left() + Left(static_cast<int>(fields.size())) + 5;
      p->drawText(QRect(x, r.top() + 1, r.right() - x, r.height() - 1),
                  Qt::AlignLeft | Qt::AlignTop, note);
    }
  }

  void PaintStats(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QFont font = option.font;
    font.setBold(false);
    p->setFont(font);
    const QFontMetrics fm(font);
    const QRect r = option.rect;
    const std::vector<TStatField> fields =
        SplitStatisticsLine(FromQString(index.data().toString()));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const int col = static_cast<int>(i);
      const int left = r.left() + Left(col);
      const int end = left + Width(col) - 10;
      const QString text = ToQString(fields[i].Text);
      const QRect box(left + 2, r.top() + 2, std::max(0, end - left - 2), r.height() - 2);
      switch (fields[i].Marker) {
        case '#':
          p->setPen(IsRedStatField(fields[i]) ? QColor(Qt::red) : QColor(Qt::blue));
          p->drawText(box, Qt::AlignRight | Qt::AlignTop, text);
          break;
        case '$':
          p->setPen(Qt::black);
          p->drawText(box.adjusted(0, 0, -fm.horizontalAdvance(QStringLiteral(".00")), 0),
                      Qt::AlignRight | Qt::AlignTop, text);
          break;
        default:
          p->setPen(Qt::black);
          p->drawText(QRect(left + 2, r.top() + 2, Width(col) - 2, r.height() - 2),
                      Qt::AlignLeft | Qt::AlignTop, text);
          break;
      }
    }
  }

  TfrmResults* form_;
};

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* b = new QPushButton(ToQString(caption), parent);
  b->setObjectName(ToQString(name));
  b->setAutoDefault(false);
  b->setStatusTip(ToQString(hint));
  return b;
}

void AddLines(QListWidget* list, const std::vector<TResultsLine>& lines) {
  for (const TResultsLine& l : lines) {
    auto* item = new QListWidgetItem(ToQString(l.Text), list);
    int gray = 0;
    for (std::size_t k = 0; k < 4; ++k)
      if (l.Gray[k]) gray |= 1 << k;
    item->setData(kGrayRole, gray);
  }
}

}  // namespace

TfrmResults::TfrmResults(QWidget* parent) : TScreenForm(parent, "Results_Screen") {
  setObjectName(QStringLiteral("frmResults"));

  tabResults = new QTabBar(this);
  tabResults->setObjectName(QStringLiteral("tabResults"));
  for (const char* t : {"Team", "Bowler", "Birthdays", "Stats"}) tabResults->addTab(ToQString(t));
  tabResults->setStatusTip(QStringLiteral("Pick what to look at (Page Up, Page Down)"));
  connect(tabResults, &QTabBar::currentChanged, this, [this](int tab) {
    if (!filling_ && tab >= 0) ShowResultsPage(kTabPages[tab]);
  });

  hdrTStandings = MakeHeader(this, "hdrTStandings",
                             {{" Place ", 35},
                              {" Team# ", 42},
                              {" Name ", 156},
                              {" Won ", 55},
                              {" Lost ", 58},
                              {" %Won ", 60},
                              {" Total Pins ", 61},
                              {" Last Week's Won ", 108}});
  hdrHighScores = MakeHeader(this, "hdrHighScores",
                             {{" Place ", 35},
                              {" Scratch Game ", 133},
                              {" Handicap Game ", 136},
                              {" Scratch Series ", 131},
                              {" Handicap Series ", 134}});
  hdrBStandings = MakeHeader(this, "hdrBStandings",
                             {{" Place ", 35},
                              {" ID# ", 26},
                              {" Name ", 156},
                              {" Won ", 55},
                              {" Lost ", 58},
                              {" %Won ", 60}});
  HeaderBirthday =
      MakeHeader(this, "HeaderBirthday", {{"", 202}, {" Age ", 51}, {" Birthday ", 52}});
  HeaderStats = MakeHeader(this, "HeaderStats",
                           {{"", 230}, {"", 65}, {"", 65}, {"", 65}, {"", 65}, {"", 65}});
  header_ = hdrTStandings;

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setItemDelegate(new ResultsDelegate(this));
  ListBox1->setUniformItemSizes(true);
  QFont listFont = ListBox1->font();
  listFont.setBold(true);
  ListBox1->setFont(listFont);
  ListBox1->setMinimumSize(SectionsWidth(hdrTStandings) + ScaleToScreen(24), ScaleToScreen(300));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1->viewport()->update(); });

  TabSet2 = new QTabBar(this);
  TabSet2->setObjectName(QStringLiteral("TabSet2"));
  TabSet2->setShape(QTabBar::RoundedSouth);
  TabSet2->setStatusTip(QStringLiteral("Pick the standings or the high scores to show"));
  connect(TabSet2, &QTabBar::currentChanged, this, [this](int) {
    if (filling_) return;
    if (page_ == 0) FillTeamPage();
    if (page_ == 1) FillBowlerPage();
  });

  cmbTDivision = new QComboBox(this);
  cmbTDivision->setObjectName(QStringLiteral("cmbTDivision"));
  cmbTDivision->setStatusTip(QStringLiteral("Pick the team division to show"));
  connect(cmbTDivision, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_ && page_ == 0) FillTeamPage();
  });
  cmbDivision = new QComboBox(this);
  cmbDivision->setObjectName(QStringLiteral("cmbDivision"));
  cmbDivision->setStatusTip(QStringLiteral("Pick the bowler division to show"));
  connect(cmbDivision, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_ && page_ == 1) FillBowlerPage();
  });

  grpSex = new QButtonGroup(this);
  grpSex->setExclusive(true);
  static const char* const kSexNames[] = {"spdBMen", "spdBWomen", "spdBBoys", "spdBGirls",
                                          "spdBEveryone"};
  static const char* const kSexCaptions[] = {"Men", "Women", "Boys", "Girls", "Everyone"};
  auto* sexRow = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(ToQString(kSexNames[i]));
    b->setText(ToQString(kSexCaptions[i]));
    b->setCheckable(true);
    b->setStatusTip(i == 4 ? QStringLiteral("Show the high scores of every bowler")
                           : QStringLiteral("Show only the high scores of the ") +
                                 ToQString(kSexCaptions[i]).toLower());
    grpSex->addButton(b, i);
    sexButtons[static_cast<std::size_t>(i)] = b;
    sexRow->addWidget(b);
  }
  sexButtons[4]->setChecked(true);
  connect(grpSex, &QButtonGroup::buttonClicked, this, [this] {
    if (!filling_ && page_ == 1) FillBowlerPage();
  });
  lblGrayNote = new QLabel(
      QStringLiteral("Scores in gray not eligible for awards, as setup in your league rules"),
      this);
  lblGrayNote->setObjectName(QStringLiteral("lblGrayNote"));
  lblGrayNote->setWordWrap(true);

  cbStats = new QComboBox(this);
  cbStats->setObjectName(QStringLiteral("cbStats"));
  cbStats->addItems({QStringLiteral("Stats By Sex"), QStringLiteral("Right/Left hand"),
                     QStringLiteral("M/W + R/L Hand")});
  cbStats->setStatusTip(QStringLiteral("Group the statistics by sex, by hand or by both"));
  connect(cbStats, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) cbStatsClick();
  });
  lblStatsNotes = new QLabel(
      QStringLiteral("These statistics are based only on those who bowled, exclusing those who "
                     "did not bowl.\nIf a person did not bowl, that person's average will not be "
                     "included in these statistics.\nBowler is considered right handed unless "
                     "designated as left handed."),
      this);
  lblStatsNotes->setObjectName(QStringLiteral("lblStatsNotes"));

  btnHelp = MakeButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnFAQ = MakeButton(this, "btnFAQ", "&FAQ", "Frequently asked questions (Ctrl+F1)");
  btnDone = MakeButton(this, "btnDone", "&Done", "Close the results (Esc)");
  btnPrintScreen = MakeButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnPrintAwards = MakeButton(this, "btnPrintAwards", "Print Stats", "Print this page");
  btnPrintAwards->hide();
  connect(btnPrintAwards, &QPushButton::clicked, this, [this] { btnPrintAwardsClick(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Results Screen"); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Results_Screen"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { accept(); });

  lblHints = MakeStatusPane("lblHints");
  pnlClock = new TClockPane(this);

  auto* filters = new QHBoxLayout;
  filters->addWidget(cmbTDivision);
  filters->addWidget(cmbDivision);
  filters->addLayout(sexRow);
  filters->addWidget(lblGrayNote, 1);
  filters->addWidget(cbStats);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnPrintScreen);
  tools->addWidget(btnPrintAwards);
  tools->addWidget(btnHelp);
  tools->addWidget(btnFAQ);
  tools->addStretch();
  tools->addWidget(btnDone);
  auto* status = new QHBoxLayout;
  status->addWidget(lblHints, 1);
  status->addWidget(pnlClock);
  auto* all = new QVBoxLayout(this);
  all->addWidget(tabResults);
  all->addLayout(filters);
  for (QHeaderView* h : {hdrTStandings, hdrHighScores, hdrBStandings, HeaderBirthday, HeaderStats})
    all->addWidget(h);
  all->addWidget(ListBox1, 1);
  all->addWidget(TabSet2);
  all->addWidget(lblStatsNotes);
  all->addLayout(tools);
  all->addLayout(status);

  for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, tabResults, TabSet2, cmbTDivision,
                                                    cmbDivision, cbStats})
    w->installEventFilter(this);
}

void TfrmResults::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  FormShow();
}

void TfrmResults::FormShow() {
  pnlClock->Start();
  ApplyHints(this);
  lblHints->setText(WatchHereText());
  TAwardsPort& events = AwardsPort();
  events.LoadAwardFiles();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrepareResults();
  events.FindWeeklyAwards();
  events.LoadWeekAwards(OpenLeague().Rules.Get(rules::CurrentWeek));
  filling_ = true;
  cbStats->setCurrentIndex(std::clamp<int>(OpenLeague().Rules.Get(rules::StatsGrouping), 0, 2));
  SetUpFilters();
  filling_ = false;
  QApplication::restoreOverrideCursor();
  // Every opening starts on the Team page with the standings.
  GoToTab(0);
}

void TfrmResults::SetUpFilters() {
  const TResultsFilters f = ResultsFilters();
  for (std::size_t i = 0; i < 4; ++i) sexButtons[i]->setEnabled(f.SexEnabled[i]);
  if (f.SexButtonsShown) {
    sexButtons[4]->setVisible(f.EveryoneShown);
    sexButtons[static_cast<std::size_t>(f.PressedSex == 0 ? 4 : f.PressedSex - 1)]->setChecked(
        true);
  }
  auto fill = [](QComboBox* box, const char* label, int n) {
    box->clear();
    for (int d = 1; d <= n; ++d) box->addItem(ToQString(label) + QString::number(d));
    box->setCurrentIndex(n > 0 ? 0 : -1);
  };
  fill(cmbDivision, "Bowler Division ", f.BowlerDivisions);
  fill(cmbTDivision, "Team Division ", f.TeamDivisions);
}

void TfrmResults::GoToTab(int tab) {
  filling_ = true;
  tabResults->setCurrentIndex(tab);
  filling_ = false;
  ShowResultsPage(kTabPages[tab]);
}

void TfrmResults::ShowHeader(QHeaderView* header) {
  for (QHeaderView* h : {hdrTStandings, hdrHighScores, hdrBStandings, HeaderBirthday, HeaderStats})
    h->setVisible(h == header);
  header_ = header ? header : hdrTStandings;
  if (layout()) layout()->activate();
  ListBox1->viewport()->update();
}

void TfrmResults::ShowResultsPage(int page) {
  page_ = page;
  const int* tab = std::find(std::begin(kTabPages), std::end(kTabPages), page);
  if (tab != std::end(kTabPages)) {
    filling_ = true;
    tabResults->setCurrentIndex(static_cast<int>(tab - std::begin(kTabPages)));
    filling_ = false;
  }
  ListBox1->show();
  ListBox1->clear();
  const bool team = page == 0;
  const bool bowler = page == 1;
  cmbTDivision->setVisible(false);
  cmbDivision->setVisible(false);
  const TResultsFilters f = ResultsFilters();
  for (std::size_t i = 0; i < 4; ++i) sexButtons[i]->setVisible(bowler && f.SexButtonsShown);
  sexButtons[4]->setVisible(bowler && f.SexButtonsShown && f.EveryoneShown);
  lblGrayNote->setVisible(bowler);
  cbStats->setVisible(page == 8);
  lblStatsNotes->setVisible(page == 8);
  btnPrintAwards->setVisible(page == 7 || page == 8);
  btnPrintAwards->setText(page == 7 ? QStringLiteral("Birthdays") : QStringLiteral("Print Stats"));
  std::string name;
  if (team || bowler) {
    ShowHeader(nullptr);
    TabSet2->show();
    filling_ = true;
    while (TabSet2->count() > 0) TabSet2->removeTab(0);
    if (team) TabSet2->addTab(QStringLiteral("Team Standings"));
    TabSet2->addTab(QStringLiteral("Season High Scores"));
    TabSet2->addTab(QStringLiteral("Weekly High Scores"));
    if (bowler && HasMatchPoints()) TabSet2->addTab(QStringLiteral("Match Points"));
    TabSet2->setCurrentIndex(0);
    filling_ = false;
    if (team) {
      kind_ = kTeamKind;
      name = "Team Results";
      FillTeamPage();
    } else {
      kind_ = kBowlerKind;
      name = "Bowler Results";
      FillBowlerPage();
    }
  } else if (page == 7) {
    TabSet2->hide();
    ShowHeader(HeaderBirthday);
    kind_ = kBirthdayKind;
    name = "Birthday";
    FillBirthdays();
  } else if (page == 8) {
    TabSet2->hide();
    ShowHeader(HeaderStats);
    kind_ = kStatsKind;
    name = "Statistics";
    FillStats();
  } else {
    TabSet2->hide();
    ShowHeader(nullptr);
  }
  setWindowTitle(ToQString(ResultsCaption(name)));
}

void TfrmResults::FillTeamPage() {
  ListBox1->clear();
  kind_ = kTeamKind;
  const int tab = TabSet2->currentIndex();
  sub_ = tab == 1 ? kSeasonHighs : tab == 2 ? kWeeklyHighs : kStandings;
  const int division = cmbTDivision->currentIndex() + 1;
  if (sub_ == kStandings) {
    ShowHeader(hdrTStandings);
    cmbTDivision->setVisible(TeamStandingsByDivision());
    AddLines(ListBox1, TeamStandingLines(division));
  } else {
    ShowHeader(hdrHighScores);
    cmbTDivision->setVisible(TeamHighsByDivision());
    AddLines(ListBox1, TeamHighScoreLines(sub_ == kWeeklyHighs, division));
  }
}

int TfrmResults::SexButton() const {
  const int id = grpSex->checkedId();
  if (id < 0) return -1;
  return id == 4 ? 0 : id + 1;
}

void TfrmResults::FillBowlerPage() {
  ListBox1->clear();
  kind_ = kBowlerKind;
  const int tab = TabSet2->currentIndex();
  sub_ = tab == 1 ? kWeeklyHighs : tab == 2 ? kMatchPoints : kSeasonHighs;
  const int division = cmbDivision->currentIndex() + 1;
  if (sub_ == kMatchPoints) {
    ShowHeader(hdrBStandings);
    cmbDivision->setVisible(MatchPointsByDivision());
    AddLines(ListBox1, MatchPointLines(division, SexButton()));
  } else {
    ShowHeader(hdrHighScores);
    cmbDivision->setVisible(BowlerHighsByDivision());
    AddLines(ListBox1, BowlerHighScoreLines(sub_ == kWeeklyHighs, division, SexButton()));
  }
}

void TfrmResults::FillBirthdays() {
  const TBirthdayPage page = BirthdayLines();
  for (const TBirthdayLine& l : page.Lines) {
    auto* item = new QListWidgetItem(ToQString(l.Text), ListBox1);
    item->setData(kNoteRole, ToQString(l.Note));
    item->setData(kUpcomingRole, l.Upcoming);
  }
  if (QListWidgetItem* top = ListBox1->item(page.TopLine))
    ListBox1->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void TfrmResults::FillStats() {
  const std::array<std::string, 6> sections = StatisticsHeader();
  QAbstractItemModel* model = HeaderStats->model();
  for (int i = 0; i < 6; ++i)
    model->setHeaderData(i, Qt::Horizontal, ToQString(sections[static_cast<std::size_t>(i)]));
  for (const std::string& line : StatisticsLines(WeekStatistics()))
    new QListWidgetItem(ToQString(line), ListBox1);
}

void TfrmResults::btnPrintAwardsClick() {
  if (page_ == 7) RunLeagueReport(11, kReportFromOtherScreen);
  if (page_ == 8) PrintWeeklyStatistics(true, true, true, 11.0, false);
}

void TfrmResults::cbStatsClick() {
  // The grouping is the league's rule; its column count follows from it until the
  // statistics pass recounts the week.
  TLeagueRules& r = OpenLeague().Rules;
  const int grouping = std::max(0, cbStats->currentIndex());
  r.Set(rules::StatsGrouping, static_cast<std::uint8_t>(grouping));
  const int columns = grouping == 1 ? 2 : grouping == 2 ? 4 : r.Get(rules::NumSexClasses);
  r.Set(rules::StatsColumns, static_cast<std::uint8_t>(columns));
  AwardsPort().ComputeLeagueStats(grouping);
  ShowResultsPage(page_);
}

bool TfrmResults::HandleKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int tab = tabResults->currentIndex() + (e->key() == Qt::Key_PageUp ? -1 : 1);
      if (tab >= 0 && tab < tabResults->count()) GoToTab(tab);
      return true;
    }
    case Qt::Key_F1:
      if (mods == Qt::ControlModifier) ShowHelpFaq();
      if (mods == Qt::NoModifier) ShowScreenHelp();
      return true;
    case Qt::Key_F7:
      // F7 alone is the page's print button.
      if (mods != Qt::NoModifier)
        ShowPrintScreen(this, "Results Screen");
      else if (btnPrintAwards->isVisible())
        btnPrintAwardsClick();
      return true;
    case Qt::Key_F2:
      return true;
    default:
      return false;
  }
}

bool TfrmResults::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(watched, e);
}

void TfrmResults::keyPressEvent(QKeyEvent* e) {
  if (!HandleKey(e)) TScreenForm::keyPressEvent(e);
}

TfrmResults& ResultsScreen() {
  static bool releaseAtQuit = false;
  if (!releaseAtQuit && qApp) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { ReleaseResultsScreen(); });
    releaseAtQuit = true;
  }
  if (!kept) kept = new TfrmResults;
  return *kept;
}

void ReleaseResultsScreen() {
  delete kept;
  kept = nullptr;
}

int ShowResults() {
  RecomputeLeagueIfChanged();
  TfrmResults& form = ResultsScreen();
  const int result = form.exec();
  form.hide();
  return result;
}

void ShowResultsPage(int page) {
  ResultsScreen().ShowResultsPage(page);
}

}  // namespace nrx
