#include "awards/ui/yaba_workshop_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>

#include "awards/award_print_list.h"
#include "awards/youth_list.h"
#include "awards/youth_qualifiers.h"
#include "awards/youth_settings.h"
#include "forms/award_applications.h"
#include "forms/form_items.h"
#include "foundation/help_calls.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "print/ui/print_screen.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "screens/calculator.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr int kSummaryPage = 2;
constexpr int kAllBowlersPage = 3;
constexpr int kFirstPeriodPage = 4;
constexpr int kSecondPeriodPage = 5;
constexpr int kReportsPage = 6;
constexpr int kDivisions = 6;
constexpr std::uint8_t kPrebowledBit = 0x80;
constexpr std::uint8_t kBlackInkBit = 0x01;
constexpr int kQualifierListReport = 19;
constexpr const char* kListHint = "Select a bowler by clicking on the bowler";

// Column starts in average character widths.
constexpr std::array<int, 8> kSummaryColumns = {0, 18, 28, 33, 53, 73, 84, 95};
constexpr std::array<int, 12> kBowlerColumns = {0, 22, 27, 33, 37, 41, 46, 52, 60, 66, 73, 84};
constexpr std::size_t kAcceptField = 11;

QFont ListFont() {
  QFont f = QApplication::font();
  f.setPointSize(8);
  return f;
}

int ColumnStart(bool bowlerList, std::size_t field, const QFontMetrics& fm) {
  const int chars = bowlerList ? kBowlerColumns[std::min(field, kBowlerColumns.size() - 1)]
                               : kSummaryColumns[std::min(field, kSummaryColumns.size() - 1)];
  return 4 + chars * fm.averageCharWidth();
}

// The accept marks as symbols in the colours the lists have always used.
void DrawAcceptMark(QPainter& p, const QRect& r, char mark) {
  QString symbol;
  QColor colour = Qt::black;
  if (mark == '`') {
    symbol = QString::fromUtf8("\u2717");  // declined
    colour = Qt::red;
  } else if (mark == 'W') {
    symbol = QString::fromUtf8("\u2713");  // accepted
    colour = QColor(0, 128, 0);
  } else if (mark == 'M' || mark == 'Z') {
    symbol = QString::fromUtf8("\u25CF");  // qualified in the other period
  } else {
    return;
  }
  p.setPen(colour);
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, symbol);
  p.setPen(Qt::black);
}

class TYouthLineDelegate : public QStyledItemDelegate {
 public:
  explicit TYouthLineDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  bool BowlerList = false;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    p->save();
    const QRect r = option.rect;
    QColor back = Qt::white;
    if (option.state & QStyle::State_Selected)
      back = Qt::cyan;
    else if (BowlerList && (index.row() / 2) % 2 == 1)
      back = QColor(255, 255, 176);
    p->fillRect(r, back);
    p->setFont(ListFont());
    p->setPen(Qt::black);
    const QFontMetrics fm(ListFont());
    const int zero = fm.horizontalAdvance('0') - (BowlerList ? 0 : 2);
    const std::string text = FromQString(index.data().toString());
    std::size_t field = 0;
    std::string piece;
    for (char c : text) {
      if (c != '\t' && c != '#') {
        piece += c;
        continue;
      }
      const int start = ColumnStart(BowlerList, field, fm);
      const QRect cell(r.left() + start, r.top(), r.width() - start, r.height());
      if (c == '#') {
        const int len = static_cast<int>(piece.size());
        p->drawText(cell.translated((3 - len) * zero + 5, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    ToQString(piece));
      } else if (BowlerList && field == kAcceptField && piece.size() == 1) {
        DrawAcceptMark(*p, cell, piece[0]);
      } else {
        p->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, ToQString(piece));
      }
      piece.clear();
      ++field;
    }
    if (!piece.empty())
      p->drawText(r.adjusted(ColumnStart(BowlerList, field, fm), 0, 0, 0),
                  Qt::AlignLeft | Qt::AlignVCenter, ToQString(piece));
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    const QFontMetrics fm(ListFont());
    return {ColumnStart(true, kBowlerColumns.size(), fm), fm.boundingRect('A').height() + 4};
  }
};

// A header bar: the captions at the list's column starts.
class THeaderBar : public QWidget {
 public:
  THeaderBar(QWidget* parent, bool bowlerList, QStringList captions)
      : QWidget(parent), bowlerList_(bowlerList), captions_(std::move(captions)) {
    setFixedHeight(QFontMetrics(ListFont()).height() + 4);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setFont(ListFont());
    const QFontMetrics fm(ListFont());
    for (qsizetype i = 0; i < captions_.size(); ++i)
      p.drawText(
          QRect(ColumnStart(bowlerList_, static_cast<std::size_t>(i), fm), 0, width(), height()),
          Qt::AlignLeft | Qt::AlignVCenter, captions_[i]);
  }

 private:
  bool bowlerList_;
  QStringList captions_;
};

QToolButton* SpeedButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setCheckable(true);
  b->setAutoExclusive(true);
  return b;
}

QPushButton* ActionButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

TLeagueRules& R() {
  return OpenLeague().Rules;
}

void SetBit(At<std::uint8_t> field, std::uint8_t bit, bool on) {
  const std::uint8_t v = R().Get(field);
  R().Set(field, static_cast<std::uint8_t>(on ? (v | bit) : (v & ~bit)));
}

// A speed-button pair: the one it belongs in, the other out.
void Press(QToolButton* on, QToolButton* off) {
  off->setChecked(false);
  on->setChecked(true);
}

}  // namespace

TfrmYABA::TfrmYABA(QWidget* parent) : TScreenForm(parent, "YABA_Setup") {
  setObjectName("frmYABA");
  auto* layout = new QVBoxLayout(this);
  pcYABA = new QTabWidget(this);
  pcYABA->setObjectName("pcYABA");
  pcYABA->addTab(BuildAwardsPage(), "YABA Achievement Awards");
  pcYABA->addTab(BuildRulesPage(), "Pepsi Tournament Qualifying Rules");
  for (const char* title : {"Pepsi Summary of Qualifiers", "Show All Pepsi Tournament Bowlers",
                            "First Period Pepsi Tournament ", "Second Period Pepsi Tournament "})
    pcYABA->addTab(new QWidget(pcYABA), title);
  pcYABA->addTab(BuildReportsPage(), "Reports for Awards and Pepsi Tournament ");
  layout->addWidget(pcYABA, 1);
  BuildListParts();
  layout->addWidget(hdrSummary);
  layout->addWidget(hdrBowlers);
  layout->addWidget(lbYouth, 1);
  layout->addWidget(pnlActions);

  auto* bar = new QHBoxLayout;
  QPushButton* btnClose = MakeToolButton(this, "btnClose", "Close", "ESC -- Close this screen");
  QPushButton* btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print Screen", "Shift-F7 -- Print this screen");
  QPushButton* btnCalculator =
      MakeToolButton(this, "btnCalculator", "Calculator", "F11 -- Calculator");
  QPushButton* btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this screen");
  QPushButton* btnFaq = MakeToolButton(this, "btnFaq", "FAQ", "Ctrl-F1 -- Frequently asked");
  QPushButton* btnBowlerInfo =
      MakeToolButton(this, "btnBowlerInfo", "Bowler Info", "F10 -- Bowler information maintenance");
  for (QPushButton* b : {btnClose, btnPrintScreen, btnCalculator, btnHelp, btnFaq, btnBowlerInfo})
    bar->addWidget(b);
  layout->addLayout(bar);
  layout->addWidget(MakeStatusPane("pnlHelp"));
  connect(btnClose, &QPushButton::clicked, this, [this] { accept(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "YABA Setup"); });
  connect(btnCalculator, &QPushButton::clicked, this, [] { StartCalculator(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnBowlerInfo, &QPushButton::clicked, this, [this] { ChangeAddress(0); });

  // What the status pane says while the mouse is over a control.
  for (auto [name, hint] : std::initializer_list<std::pair<const char*, const char*>>{
           {"cbYabaId", "What the award form prints in its YABA ID Number column"},
           {"rbBookYes", "Use the book average for YABA awards during the first 3 sessions"},
           {"rbBookNo", "Use the league average for YABA awards from the start"},
           {"cbPrebowled", "Leave pre-bowled and post-bowled scores out of the qualifying"},
           {"cbAwardsMailTo", "Where the YABA award application is mailed"},
           {"cbTournamentMailTo", "Where the tournament forms are mailed"},
           {"cbRounding", "How a part of a qualifier is rounded"},
           {"cbForm", "The form or list to preview"},
           {"cbPeriod1", "Print the first qualifying period"},
           {"cbPeriod2", "Print the second qualifying period"},
           {"rbAllDivisions", "Print every division"},
           {"rbOneDivision", "Print the division chosen in the list"},
           {"cbBlank", "Print the form without any bowlers on it"},
           {"cbBlackInk", "Print the reports in black only"},
           {"btnClear", "Clear the selected bowler's answer"},
           {"btnDeclines", "The selected bowler declines the tournament"},
           {"btnAccepts", "The selected bowler accepts the tournament"},
           {"btnScratch", "The selected bowler bowls in the scratch division"},
           {"btnHandicap", "The selected bowler bowls in the handicap division"},
           {"sbBoys", "Show the boys"},
           {"sbGirls", "Show the girls"},
           {"sbUnder12", "Show the children of 11 and under"},
           {"sb12Up", "Show the children of 12 and up"},
           {"sbScratch", "Show the scratch division"},
           {"sbHandicap", "Show the handicap division"}})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)); w && w->statusTip().isEmpty())
      w->setStatusTip(QString::fromLatin1(hint));

  pcYABA->setCurrentIndex(0);
  RefreshWorkshopPage(0);
  connect(pcYABA, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
}

QWidget* TfrmYABA::BuildAwardsPage() {
  auto* page = new QWidget(this);
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel("YABA ID Number:", page), 0, 0);
  cbYabaId = new QComboBox(page);
  cbYabaId->setObjectName("cbYabaId");
  cbYabaId->addItems({"Bowler's sanction number", "Social Security Number"});
  g->addWidget(cbYabaId, 0, 1);
  g->addWidget(new QLabel("Use book average during the first 3 sessions:", page), 1, 0);
  auto* book = new QWidget(page);
  auto* bookRow = new QHBoxLayout(book);
  rbBookYes = new QRadioButton("Yes", book);
  rbBookYes->setObjectName("rbBookYes");
  rbBookNo = new QRadioButton("No", book);
  rbBookNo->setObjectName("rbBookNo");
  bookRow->addWidget(rbBookYes);
  bookRow->addWidget(rbBookNo);
  g->addWidget(book, 1, 1);
  cbPrebowled =
      new QCheckBox("Pre-bowled and Post-Bowled scores do not qualify for Pepsi Tournament", page);
  cbPrebowled->setObjectName("cbPrebowled");
  g->addWidget(cbPrebowled, 2, 0, 1, 2);
  g->addWidget(new QLabel("Mail the award application to:", page), 3, 0);
  cbAwardsMailTo = new QComboBox(page);
  cbAwardsMailTo->setObjectName("cbAwardsMailTo");
  cbAwardsMailTo->addItems({"National YABA Office in Greendale, WI", "State YABA Association",
                            "Local YABA Association"});
  g->addWidget(cbAwardsMailTo, 3, 1);
  lblAwardsAddress = new QLabel(page);
  lblAwardsAddress->setObjectName("lblAwardsAddress");
  lblAwardsAddress->setFrameShape(QFrame::StyledPanel);
  g->addWidget(lblAwardsAddress, 4, 1);
  QPushButton* btnAwardsAddress = AddressButton(page, "btnAwardsAddress");
  g->addWidget(btnAwardsAddress, 4, 2, Qt::AlignTop);
  g->addWidget(new QLabel("Local YABA Association:", page), 5, 0);
  lblLocalAssoc = new QLabel(page);
  lblLocalAssoc->setObjectName("lblLocalAssoc");
  lblLocalAssoc->setFrameShape(QFrame::StyledPanel);
  g->addWidget(lblLocalAssoc, 5, 1);
  QPushButton* btnLocalAssoc = AddressButton(page, "btnLocalAssoc");
  g->addWidget(btnLocalAssoc, 5, 2);
  g->setRowStretch(6, 1);
  connect(btnAwardsAddress, &QPushButton::clicked, this,
          [this] { ChangeAddress(YouthOfficeBookEntry(cbAwardsMailTo->currentIndex())); });
  connect(btnLocalAssoc, &QPushButton::clicked, this,
          [this] { ChangeAddress(YouthOfficeBookEntry(2)); });

  connect(cbYabaId, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_) R().Set(rules::YouthIdOption, static_cast<std::uint8_t>(std::max(i, 0)));
  });
  connect(rbBookYes, &QRadioButton::toggled, this, [this](bool on) {
    if (!filling_) R().Set(rules::YouthBookAverage, static_cast<std::uint8_t>(on ? 1 : 0));
  });
  connect(cbPrebowled, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) SetBit(rules::PrintBlack, kPrebowledBit, on);
  });
  connect(cbAwardsMailTo, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    R().Set(rules::YouthAwardOffice, static_cast<std::uint8_t>(std::max(i, 0)));
    RefreshWorkshopPage(0);
  });
  return page;
}

QWidget* TfrmYABA::BuildRulesPage() {
  auto* page = new QWidget(this);
  auto* g = new QGridLayout(page);
  const char* labels[2] = {"1st Period Qualifying Weeks", "2nd Period Qualifting Weeks"};
  for (int p = 0; p < 2; ++p) {
    g->addWidget(new QLabel(labels[p], page), p, 0);
    for (int w = 0; w < 2; ++w) {
      const std::size_t i = static_cast<std::size_t>(2 * p + w);
      QSpinBox* e = new QSpinBox(page);
      e->setObjectName(QString("edWeek%1").arg(i + 1));
      e->setButtonSymbols(QAbstractSpinBox::NoButtons);
      edWeeks[i] = e;
      g->addWidget(e, p, 1 + w);
      const auto store = [this, i] {
        if (!filling_)
          R().Set(rules::YouthQualifyingWeeks[i], static_cast<std::uint8_t>(edWeeks[i]->value()));
      };
      if (i == 0)
        connect(e, &QSpinBox::editingFinished, this, store);
      else
        connect(e, &QSpinBox::valueChanged, this, store);
    }
  }
  g->addWidget(new QLabel("Rounding of qualifiers:", page), 2, 0);
  cbRounding = new QComboBox(page);
  cbRounding->setObjectName("cbRounding");
  cbRounding->addItems({"Always take the extra bowler", "Never take the extra bowler",
                        "Take extra bowler only if 1/2 or more"});
  g->addWidget(cbRounding, 2, 1, 1, 2);
  g->addWidget(new QLabel("Mail the tournament forms to:", page), 3, 0);
  cbTournamentMailTo = new QComboBox(page);
  cbTournamentMailTo->setObjectName("cbTournamentMailTo");
  cbTournamentMailTo->addItems({"National YABA Office in Greendale, WI", "State YABA Association",
                                "Local YABA Association", "Tournament Director / Other Assoc."});
  g->addWidget(cbTournamentMailTo, 3, 1, 1, 2);
  lblTournamentAddress = new QLabel(page);
  lblTournamentAddress->setObjectName("lblTournamentAddress");
  lblTournamentAddress->setFrameShape(QFrame::StyledPanel);
  g->addWidget(lblTournamentAddress, 4, 1, 1, 2);
  QPushButton* btnTournamentAddress = AddressButton(page, "btnTournamentAddress");
  g->addWidget(btnTournamentAddress, 4, 3, Qt::AlignTop);
  connect(btnTournamentAddress, &QPushButton::clicked, this,
          [this] { ChangeAddress(YouthOfficeBookEntry(cbTournamentMailTo->currentIndex())); });

  sgAdvance = new QTableWidget(kDivisions + 1, 3, page);
  sgAdvance->setObjectName("sgAdvance");
  sgAdvance->horizontalHeader()->hide();
  sgAdvance->verticalHeader()->hide();
  sgAdvance->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
  const char* rows[kDivisions + 1] = {"Age Classification",         "Girls 11 and under Handicap",
                                      "Boys 11 and under Handicap", "Girls 12 & over Handicap",
                                      "Boys 12 & over Handicap",    "Girls 12 & over Scratch",
                                      "Boys 12 & over Scratch"};
  for (int row = 0; row <= kDivisions; ++row) {
    for (int col = 0; col < 3; ++col) {
      auto* item = new QTableWidgetItem;
      if (row == 0 || col == 0) item->setFlags(Qt::ItemIsEnabled);
      sgAdvance->setItem(row, col, item);
    }
    sgAdvance->item(row, 0)->setText(rows[row]);
  }
  sgAdvance->item(0, 1)->setText("Advancement Ratio");
  sgAdvance->item(0, 2)->setText("Advancement Fee");
  sgAdvance->resizeColumnsToContents();
  // Every division's row in view.
  sgAdvance->setMinimumHeight(sgAdvance->rowHeight(0) * (kDivisions + 1) +
                              2 * sgAdvance->frameWidth() + 2);
  g->addWidget(sgAdvance, 5, 0, 1, 4);

  connect(cbRounding, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_) R().Set(rules::YouthQualifyRounding, static_cast<std::uint8_t>(std::max(i, 0)));
  });
  connect(cbTournamentMailTo, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (filling_) return;
    R().Set(rules::YouthTournamentMailTo, static_cast<std::uint8_t>(std::max(i, 0)));
    RefreshWorkshopPage(0);
  });
  connect(sgAdvance, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { AdvanceCellChanged(item); });
  return page;
}

QWidget* TfrmYABA::BuildReportsPage() {
  auto* page = new QWidget(this);
  auto* g = new QGridLayout(page);
  cbForm = new QComboBox(page);
  cbForm->setObjectName("cbForm");
  cbForm->addItems({"YABA Awards Application", "Pepsi League Worksheet",
                    "Address List of Pepsi Tournament Qualifiers"});
  g->addWidget(cbForm, 0, 0, 1, 2);
  cbPeriod1 = new QCheckBox("Period 1", page);
  cbPeriod1->setObjectName("cbPeriod1");
  cbPeriod2 = new QCheckBox("Period 2", page);
  cbPeriod2->setObjectName("cbPeriod2");
  g->addWidget(cbPeriod1, 1, 0);
  g->addWidget(cbPeriod2, 1, 1);
  rbAllDivisions = new QRadioButton("All", page);
  rbAllDivisions->setObjectName("rbAllDivisions");
  rbOneDivision = new QRadioButton("Division ...", page);
  rbOneDivision->setObjectName("rbOneDivision");
  g->addWidget(rbAllDivisions, 2, 0);
  g->addWidget(rbOneDivision, 2, 1);
  cbDivision = new QComboBox(page);
  cbDivision->setObjectName("cbDivision");
  cbDivision->addItems({"11 and under Girls' Hdcp", "11 and under Boys' Hdcp",
                        "12 and up Girls' Hdcp", "12 and up Boys' Hdcp", "12 and up Grils' Scratch",
                        "12 and up Boys' Scratch"});
  g->addWidget(cbDivision, 3, 0, 1, 2);
  cbBlank = new QCheckBox("Print a Blank Form", page);
  cbBlank->setObjectName("cbBlank");
  g->addWidget(cbBlank, 4, 0, 1, 2);
  cbBlackInk = new QCheckBox("Print report using black ink only (no color)", page);
  cbBlackInk->setObjectName("cbBlackInk");
  g->addWidget(cbBlackInk, 5, 0, 1, 2);
  btnPreviewForm = ActionButton(page, "btnPreviewForm", "Preview Selected Form");
  btnPreviewForm->setStatusTip("F7 -- Preview the selected form");
  g->addWidget(btnPreviewForm, 6, 0, 1, 2);
  cbPeriod1->setChecked(true);
  cbPeriod2->setChecked(true);
  rbAllDivisions->setChecked(true);

  connect(cbForm, &QComboBox::currentIndexChanged, this, [this] { FormChoiceChanged(); });
  connect(rbOneDivision, &QRadioButton::toggled, this, [this] { FormChoiceChanged(); });
  connect(cbBlackInk, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) SetBit(rules::PrintBlack, kBlackInkBit, on);
  });
  connect(btnPreviewForm, &QPushButton::clicked, this, [this] { PreviewSelectedForm(); });
  return page;
}

void TfrmYABA::BuildListParts() {
  lbYouth = new QListWidget(this);
  lbYouth->setObjectName("lbYouth");
  lbYouth->setItemDelegate(new TYouthLineDelegate(lbYouth));
  lbYouth->setUniformItemSizes(true);
  hdrSummary = new THeaderBar(this, false,
                              {"Division", "SCR HCP", "Div", "Advancement Ratio",
                               "Number of Bowlers", "Qualified", "Declined", "Accepted"});
  hdrSummary->setObjectName("hdrSummary");
  hdrBowlers = new THeaderBar(this, true,
                              {"Name", "Sex", "Age", "S/H", "Div", "Ave", "Week", "Scratch", "HDCP",
                               "Total", "Qualified", "Accept"});
  hdrBowlers->setObjectName("hdrBowlers");

  pnlActions = new QWidget(this);
  pnlActions->setObjectName("pnlActions");
  auto* v = new QVBoxLayout(pnlActions);
  auto* answers = new QHBoxLayout;
  btnClear = ActionButton(pnlActions, "btnClear", "&Clear");
  btnDeclines = ActionButton(pnlActions, "btnDeclines", "&Declines");
  btnAccepts = ActionButton(pnlActions, "btnAccepts", "&Accepts");
  btnScratch = ActionButton(pnlActions, "btnScratch", "&Scratch");
  btnHandicap = ActionButton(pnlActions, "btnHandicap", "&Handicap");
  lblScratchHandicap =
      new QLabel("Select scratch or handicap division for this bowler", pnlActions);
  lblScratchHandicap->setObjectName("lblScratchHandicap");
  for (QWidget* w : {static_cast<QWidget*>(btnClear), static_cast<QWidget*>(btnDeclines),
                     static_cast<QWidget*>(btnAccepts), static_cast<QWidget*>(lblScratchHandicap),
                     static_cast<QWidget*>(btnScratch), static_cast<QWidget*>(btnHandicap)})
    answers->addWidget(w);
  v->addLayout(answers);

  pnlDivisions = new QWidget(pnlActions);
  pnlDivisions->setObjectName("pnlDivisions");
  auto* d = new QHBoxLayout(pnlDivisions);
  const auto pair = [this, d](QToolButton*& a, const char* an, const char* ac, QToolButton*& b,
                              const char* bn, const char* bc) {
    auto* box = new QWidget(pnlDivisions);
    auto* h = new QHBoxLayout(box);
    a = SpeedButton(box, an, ac);
    b = SpeedButton(box, bn, bc);
    h->addWidget(a);
    h->addWidget(b);
    d->addWidget(box);
  };
  pair(sbBoys, "sbBoys", "Boys", sbGirls, "sbGirls", "Girls");
  pair(sbUnder12, "sbUnder12", "11 && under", sb12Up, "sb12Up", "12 && up");
  pair(sbScratch, "sbScratch", "Scratch", sbHandicap, "sbHandicap", "Handicap");
  sbGirls->setChecked(true);
  sbUnder12->setChecked(true);
  sbHandicap->setChecked(true);
  v->addWidget(pnlDivisions);
  auto* note = new QLabel(
      "To be eligible for this tournament, bowlers must have a sex of BOY or GIRL\n"
      "or be sanctioned in the YABA (if MAN or WOMAN).",
      pnlActions);
  v->addWidget(note);

  connect(lbYouth, &QListWidget::itemSelectionChanged, this, [this] { ListLineSelected(); });
  connect(btnClear, &QPushButton::clicked, this,
          [this] { Answer([](int n, int p) { YouthClearAnswer(n, p); }); });
  connect(btnDeclines, &QPushButton::clicked, this,
          [this] { Answer([](int n, int p) { YouthDeclines(n, p); }); });
  connect(btnAccepts, &QPushButton::clicked, this,
          [this] { Answer([](int n, int p) { YouthAccepts(n, p); }); });
  connect(btnScratch, &QPushButton::clicked, this,
          [this] { Answer([](int n, int p) { YouthSetHandicap(n, p, false); }); });
  connect(btnHandicap, &QPushButton::clicked, this,
          [this] { Answer([](int n, int p) { YouthSetHandicap(n, p, true); }); });
  for (QToolButton* b : {sbBoys, sbGirls, sbUnder12, sb12Up, sbScratch, sbHandicap})
    connect(b, &QToolButton::clicked, this, [this] { ShowYouthList(listMode_); });
}

void TfrmYABA::PageChanged(int page) {
  // The list pages show the shared list under the tabs alone.
  const bool listPage = page >= kSummaryPage && page < kReportsPage;
  pcYABA->setMaximumHeight(listPage ? pcYABA->tabBar()->sizeHint().height() : QWIDGETSIZE_MAX);
  layout()->activate();
  if (page <= 1)
    RefreshWorkshopPage(page);
  else if (page < kReportsPage)
    RefreshWorkshopPage(2);
  else
    RefreshWorkshopPage(3);
}

void TfrmYABA::RefreshWorkshopPage(int mode) {
  filling_ = true;
  const bool listPage = mode == 2;
  if (!listPage) {
    for (QWidget* w : {static_cast<QWidget*>(lbYouth), hdrSummary, hdrBowlers, pnlActions})
      w->hide();
    listMode_ = -1;
  }
  const TLeagueRules& r = R();
  if (mode == 0) {
    cbYabaId->setCurrentIndex(RepairedYouthIdOption());
    cbRounding->setCurrentIndex(RepairedYouthRounding());
    SetSanctionOrgFlags();
    setWindowTitle(ToQString("Week " + std::to_string(r.Get(rules::CurrentWeek)) + " of " +
                             std::to_string(r.Get(rules::NumWeeks)) + "   " +
                             r.Get(rules::LeagueName)));
    (r.Get(rules::YouthBookAverage) == 1 ? rbBookYes : rbBookNo)->setChecked(true);
    cbPrebowled->setChecked((r.Get(rules::PrintBlack) & kPrebowledBit) != 0);
    cbAwardsMailTo->setCurrentIndex(std::min<int>(r.Get(rules::YouthAwardOffice), 2));
    lblLocalAssoc->setText(ToQString(LocalYouthAssociationName()));
    lblAwardsAddress->setText(ToQString(YouthOfficeAddressText(cbAwardsMailTo->currentIndex())));
    lblTournamentAddress->setText(
        ToQString(YouthOfficeAddressText(std::min<int>(r.Get(rules::YouthTournamentMailTo), 3))));
  } else if (mode == 1) {
    cbTournamentMailTo->setCurrentIndex(std::min<int>(r.Get(rules::YouthTournamentMailTo), 3));
    const int weeks = std::clamp<int>(r.Get(rules::NumWeeks), 0, 99);
    for (std::size_t i = 0; i < edWeeks.size(); ++i) {
      edWeeks[i]->setRange(0, weeks);
      edWeeks[i]->setValue(r.Get(rules::YouthQualifyingWeeks[i]));
    }
    for (int d = 1; d <= kDivisions; ++d) {
      sgAdvance->item(d, 1)->setText(
          QString::number(r.Get(rules::YouthQualifierRatio[static_cast<std::size_t>(d - 1)])));
      sgAdvance->item(d, 2)->setText(ToQString(CentsToDecimal(YouthAdvancementFeeCents(d))));
    }
    edWeeks[0]->setFocus();
  } else if (listPage) {
    filling_ = false;
    ShowYouthList(pcYABA->currentIndex() - kSummaryPage);
  } else if (mode == 3) {
    cbBlackInk->setChecked((r.Get(rules::PrintBlack) & kBlackInkBit) != 0);
    cbForm->setCurrentIndex(1);
    cbBlank->setChecked(false);
    FormChoiceChanged();
  }
  filling_ = false;
  ApplyHints(this);
}

void TfrmYABA::AdvanceCellChanged(QTableWidgetItem* item) {
  if (filling_ || item->row() < 1 || item->column() < 1) return;
  const int d = item->row();
  const std::string typed = TrimText(UpperCaseText(FromQString(item->text())));
  if (item->column() == 1) {
    // Stored as the low byte of the typed number, as the ratio always was.
    const int value = std::atoi(typed.substr(0, 2).c_str());
    R().Set(rules::YouthQualifierRatio[static_cast<std::size_t>(d - 1)],
            static_cast<std::uint8_t>(value & 0xFF));
  } else if (const std::optional<std::int32_t> fee =
                 TypedAmount(typed.substr(0, 5), "advancement fee")) {
    SetYouthAdvancementFeeCents(d, *fee);
  }
  filling_ = true;
  item->setText(
      item->column() == 1
          ? QString::number(R().Get(rules::YouthQualifierRatio[static_cast<std::size_t>(d - 1)]))
          : ToQString(CentsToDecimal(YouthAdvancementFeeCents(d))));
  filling_ = false;
}

void TfrmYABA::ShowYouthList(int mode) {
  if (mode < 0 || mode > 3) return;
  listMode_ = mode;
  lbYouth->show();
  pnlActions->setVisible(mode != 0);
  hdrSummary->setVisible(mode == 0);
  hdrBowlers->setVisible(mode != 0);
  pnlDivisions->setVisible(mode >= 2);
  lbYouth->setStatusTip(mode == 0 ? QString() : QString(kListHint));
  static_cast<TYouthLineDelegate*>(lbYouth->itemDelegate())->BowlerList = mode != 0;
  int division = 0;
  if (mode >= 2) {
    if (sbUnder12->isChecked()) Press(sbHandicap, sbScratch);
    division = YouthDivisionOf(sbBoys->isChecked(), sb12Up->isChecked(), sbHandicap->isChecked());
  }
  const bool scratchChoice = mode >= 2 && division >= 3;
  btnScratch->setVisible(scratchChoice);
  btnHandicap->setVisible(scratchChoice);
  lblScratchHandicap->setVisible(scratchChoice);

  const QSignalBlocker block(lbYouth);
  lbYouth->clear();
  lineEntries_.clear();
  for (const TYouthLine& line : YouthListLines(mode, division)) {
    lbYouth->addItem(ToQString(line.Text));
    lineEntries_.push_back(line.Entry);
  }
}

int TfrmYABA::SelectedEntry() const {
  const int row = lbYouth->currentRow();
  if (row < 0 || row >= static_cast<int>(lineEntries_.size()) || lbYouth->selectedItems().isEmpty())
    return 0;
  return lineEntries_[static_cast<std::size_t>(row)];
}

int TfrmYABA::CurrentYouthPeriod() const {
  const int page = pcYABA->currentIndex();
  if (page == kSecondPeriodPage) return 2;
  if (page == kAllBowlersPage) return lbYouth->currentRow() % 2 == 0 ? 1 : 2;
  return 1;
}

void TfrmYABA::ListLineSelected() {
  lbYouth->viewport()->update();
  const int n = SelectedEntry();
  if (n == 0 || listMode_ < 1) return;
  const bool older = YouthEntry(n).Age > 11;
  btnScratch->setVisible(older);
  btnHandicap->setVisible(older);
  lblScratchHandicap->setVisible(older);
}

template <class Action>
void TfrmYABA::Answer(Action action) {
  const int n = SelectedEntry();
  if (n == 0) return;
  const int row = lbYouth->currentRow();
  const int top = lbYouth->verticalScrollBar()->value();
  action(n, CurrentYouthPeriod());
  ShowYouthList(listMode_);
  lbYouth->setFocus();
  lbYouth->verticalScrollBar()->setValue(top);
  if (row < lbYouth->count()) lbYouth->setCurrentRow(row);
}

void TfrmYABA::FormChoiceChanged() {
  const bool worksheet = cbForm->currentIndex() == 1;
  for (QWidget* w : {static_cast<QWidget*>(cbPeriod1), static_cast<QWidget*>(cbPeriod2),
                     static_cast<QWidget*>(rbAllDivisions), static_cast<QWidget*>(rbOneDivision)})
    w->setEnabled(worksheet);
  cbDivision->setEnabled(worksheet && rbOneDivision->isChecked());
  if (cbDivision->isEnabled() && cbDivision->currentIndex() < 0) cbDivision->setCurrentIndex(0);
}

TWorksheetChoice TfrmYABA::WorksheetChoice() const {
  return {cbPeriod1->isChecked(), cbPeriod2->isChecked(),
          rbOneDivision->isChecked() ? cbDivision->currentIndex() + 1 : 0};
}

void TfrmYABA::PreviewSelectedForm() {
  ReportDefs().Defs[kQualifierListReport].Set(report_def::Title, "19 YABA Pepsi Qualifiers");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool blank = cbBlank->isChecked();
  switch (cbForm->currentIndex()) {
    case 0:
      if (!blank) CollectYabaApplicationAwards();
      StartFormPage();
      (IsSportLeague() ? PrintYabaSportAwardApplications : PrintYabaAwardApplications)(
          true, !blank, blank ? 0 : AwardPrintList().Count, 11.0f, true, {});
      break;
    case 1:
      PrintYouthChampionshipForm(true, !blank, true, 11.0f, WorksheetChoice());
      break;
    case 2:
      if (blank) break;
      ReportDefs().Defs[kQualifierListReport].Set(report_def::Sexes, std::uint8_t{6});
      ListReport().YouthFilter = kAcceptedEitherPeriod;
      RunLeagueReport(kQualifierListReport, 4);
      break;
    default:
      break;
  }
  QApplication::restoreOverrideCursor();
}

QPushButton* TfrmYABA::AddressButton(QWidget* page, const char* name) {
  return MakeToolButton(page, name, "Change", "Click here to chance the address");
}

void TfrmYABA::ChangeAddress(int bookEntry) {
  LeagueScreensPort().ShowBowlerInfo(bookEntry, 0);
  if (pcYABA->currentIndex() <= 1) RefreshWorkshopPage(0);
  ApplyHints(this);
}

void TfrmYABA::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      accept();
      return;
    case Qt::Key_PageUp:
      if (pcYABA->currentIndex() > 0) pcYABA->setCurrentIndex(pcYABA->currentIndex() - 1);
      return;
    case Qt::Key_PageDown:
      if (pcYABA->currentIndex() < pcYABA->count() - 1)
        pcYABA->setCurrentIndex(pcYABA->currentIndex() + 1);
      return;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F8:
      return;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        ShowPrintScreen(this, "YABA Setup");
      else if (mods == Qt::NoModifier)
        PreviewSelectedForm();
      return;
    case Qt::Key_F9:
      LeagueScreensPort().ShowLeaguePlanner();
      ApplyHints(this);
      return;
    case Qt::Key_F10:
      if (mods == Qt::NoModifier) ChangeAddress(0);
      return;
    case Qt::Key_F11:
      StartCalculator();
      return;
    case Qt::Key_F1:
      if (mods == Qt::ShiftModifier) return;
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        AskHintsOnOffGlobal();
        ApplyHints(this);
        return;
      }
      break;
    case Qt::Key_F12:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        AskHintsOnOffGlobal();
        ApplyHints(this);
      }
      return;
    default:
      break;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmYABA::done(int result) {
  WriteLeagueRules();
  TScreenForm::done(result);
}

int ShowYABAWorkshop() {
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{1});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmYABA form;
  QApplication::restoreOverrideCursor();
  return form.exec();
}

}  // namespace nrx
