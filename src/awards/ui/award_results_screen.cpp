#include "awards/ui/award_results_screen.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/manual_awards.h"
#include "awards/ui/award_print_screen.h"
#include "awards/ui/award_reports_screen.h"
#include "awards/weekly_awards.h"
#include "controls/ui/grid_widget.h"
#include "foundation/help_calls.h"
#include "foundation/text_case.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "print/ui/dingbat_glyphs.h"
#include "print/ui/print_screen.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"

namespace nrx {

namespace {

// Groups of the tabs after "All Award Groups", by position 1..8.
constexpr int kTabGroups = 8;
const char* const kFormsNote =
    "You must first select the ABC, WIBC or YABA tab to print the awards forms filled out (if "
    "any awards were earned)";

std::set<int> TabGroupSet(int tab) {
  if (tab >= 1 && tab <= kTabGroups) return {tab};
  return {0, 1, 2, 3, 5, 6, 7, 8, 9};  // every group but the press sheet's
}

const tAwardObject* RowAward(int record) {
  const int at = FilteredAwardIndex(record - 1);
  return at < 0 ? nullptr : Awards().AwardList.GetAward(at);
}

std::string Number(int n) {
  return std::to_string(n);
}

}  // namespace

TfrmAwardRes::TfrmAwardRes(QWidget* parent) : TScreenForm(parent, "abc_wibc_yaba_award_results") {
  setObjectName("frmAwardRes");
  setWindowTitle("Award Results");
  resize(820, 520);
  auto* layout = new QVBoxLayout(this);
  tabGroup = new QTabBar(this);
  tabGroup->setObjectName("tabGroup");
  layout->addWidget(tabGroup);

  auto* selectors = new QHBoxLayout;
  cmBowler = new QComboBox(this);
  cmBowler->setObjectName("cmBowler");
  cmBowler->setEditable(true);
  cmBowler->setInsertPolicy(QComboBox::NoInsert);
  cmBowler->setStatusTip("Choose a bowler, or type the start of a name and press Enter");
  btnAll = MakeToolButton(this, "btnAll", "All Bowlers", "Show the awards of all bowlers");
  cmSortBy = new QComboBox(this);
  cmSortBy->setObjectName("cmSortBy");
  cmSortBy->addItems({"Association", "Bowler Name"});
  cmSortBy->setStatusTip("The order of the awards");
  selectors->addWidget(cmBowler, 2);
  selectors->addWidget(btnAll);
  selectors->addWidget(cmSortBy, 1);
  layout->addLayout(selectors);

  grdAwardRes = new TDarizavuGridWidget(this);
  grdAwardRes->setObjectName("grdAwardRes");
  layout->addWidget(grdAwardRes, 1);
  pnlMessage = new QLabel(this);
  pnlMessage->setObjectName("pnlMessage");
  pnlMessage->setAlignment(Qt::AlignCenter);
  pnlMessage->hide();
  layout->addWidget(pnlMessage, 1);
  auto* legend = new QLabel(
      "<span style='color:red;font-weight:bold'>W</span> "
      "Indicates award has already been received",
      this);
  legend->setObjectName("lblLegend");
  layout->addWidget(legend);
  lblFormsNote = new QLabel(kFormsNote, this);
  lblFormsNote->setObjectName("lblFormsNote");
  lblFormsNote->setWordWrap(true);
  layout->addWidget(lblFormsNote);

  auto* bar = new QHBoxLayout;
  btnPrintAwards =
      MakeToolButton(this, "btnPrintAwards", "List Awards", "F7 - Print a list of the awards");
  btnPrintForms = MakeToolButton(this, "btnPrintForms", "Print Forms",
                                 "Ctrl+F7 - Print the association award forms filled out");
  btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print Screen", "Shift+F7 - Print this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 - Help on this screen");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Ctrl+F1 - Frequently asked questions");
  btnDone = MakeToolButton(this, "btnDone", "Done", "ESC - Close this screen");
  for (QPushButton* b : {btnPrintAwards, btnPrintForms, btnPrintScreen, btnHelp, btnFAQ, btnDone})
    bar->addWidget(b);
  layout->addLayout(bar);
  layout->addWidget(MakeStatusPane("pnlHints"));

  // The grid: bowler, age, average | the three games | series, score, mark, description.
  TDarizavuGrid& g = grdAwardRes->Grid();
  LayOutGridZones(g, {
                         {{"Bowler", 150}, {"Age", 40}, {"Average", 60}},
                         {{"-1-", 45}, {"-2-", 45}, {"-3-", 45}},
                         {{"Series", 55}, {"Score", 50}, {"", 20}, {"Award Description", 260}},
                     });
  g.SetReadOnly(true);
  g.OnUnboundFetch = [this](int z, int c, int r) { return CellText(z, c, r); };
  g.IsCellLocked = [](int, int, int) { return false; };
  grdAwardRes->OnDrawCell = [this](int z, int c, int r, const std::string& text, const QRect& rect,
                                   QPainter& p, bool& draw) {
    draw = false;
    const tAwardObject* a = RowAward(r);
    const bool current = grdAwardRes->Grid().IsCurrentCell(z, c, r);
    p.fillRect(rect, current      ? QColor(Qt::blue)
                     : r % 2 == 1 ? QColor(Qt::white)
                                  : QColor(240, 240, 240));
    QFont font("MS Sans Serif", 8);
    QColor ink = current ? QColor(Qt::white) : QColor(Qt::black);
    if (a != nullptr) {
      const int game = a->Rec().Get(award::GameNumber);
      const bool bold = (z == 1 && c == 1) || (z == 3 && c == 4);
      const bool marked = (z == 2 && c == game) || (z == 3 && c == 1 && game == 0);
      font.setBold(bold || marked);
      if (marked && !current) ink = Qt::blue;
      if (z == 3 && c == 3) {
        if (!text.empty() && HasDingbatGlyph('W'))
          DrawDingbatGlyph(p, 'W', QPointF(rect.left() + 2, rect.bottom() - 3),
                           std::max(8, rect.height() - 4), QColor(Qt::red));
        return;
      }
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, ToQString(text));
  };

  connect(tabGroup, &QTabBar::currentChanged, this, [this] { tabGroupChange(); });
  connect(cmBowler, &QComboBox::activated, this, [this] { cmBowlerClick(); });
  connect(cmSortBy, &QComboBox::currentIndexChanged, this, [this] { cmSortByChange(); });
  connect(btnAll, &QPushButton::clicked, this, [this] {
    cmBowler->setCurrentIndex(0);
    cmBowlerClick();
  });
  connect(btnPrintAwards, &QPushButton::clicked, this, [this] { btnPrintAwardsClick(); });
  connect(btnPrintForms, &QPushButton::clicked, this, [this] { btnPrintFormsClick(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Award Results"); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { accept(); });
  cmBowler->lineEdit()->installEventFilter(this);

  // Opening: a fresh award run, then the week's awards.
  LoadAwardFiles();
  FindWeeklyAwards();
  tAwardList& list = Awards().AwardList;
  list.LoadWeekAwards(OpenLeague().Rules.Get(rules::CurrentWeek));
  list.Compare = CompareAwardsByGroup;
  list.Sort();
  list.RecheckManualAwards();
  EnterManualAssociationAwards();
  FillSelectors();
  ApplyHints(this);
}

void TfrmAwardRes::FillSelectors() {
  filling_ = true;
  const TAwardsState& s = Awards();
  tabGroup->addTab("All Award Groups");
  for (int p = 1; p <= kTabGroups; ++p)
    tabGroup->addTab(
        ToQString(s.AwardGroupNames[static_cast<std::size_t>(AwardGroupOfPosition(p))]));
  std::vector<std::pair<std::string, int>> bowlers;
  const int count = OpenLeague().Rules.Get(rules::NextBowlerID);
  for (int id = 1; id < count && id <= 1000; ++id) {
    const TNameIndexEntry* e = NameIndexEntry(id);
    if (e == nullptr) continue;
    const std::string first = UpperCaseText(e->FirstName);
    if (first == "VACANT" || first == "DELETED") continue;
    bowlers.emplace_back(BowlerNameById(id, true), id);
  }
  std::sort(bowlers.begin(), bowlers.end());
  cmBowler->addItem("All Bowlers", 0);
  for (const auto& [name, id] : bowlers) cmBowler->addItem(ToQString(name), id);
  cmBowler->setCurrentIndex(0);
  tabGroup->setCurrentIndex(0);
  cmSortBy->setCurrentIndex(0);
  filling_ = false;
  tabGroupChange();
}

std::string TfrmAwardRes::CellText(int zone, int column, int record) const {
  const tAwardObject* award = RowAward(record);
  if (award == nullptr) return {};
  const TAwardRec& a = award->Rec();
  switch (zone * 10 + column) {
    case 11: {
      const auto& h = Awards().FilteredAwardHeadings;
      const std::size_t i = static_cast<std::size_t>(record - 1);
      return i < h.size() ? h[i] : std::string();
    }
    case 12:
      return Number(a.Get(award::Age));
    case 13:
      return Number(a.Get(award::Average));
    case 21:
    case 22:
    case 23:
      return Number(a.Get(award::Games[static_cast<std::size_t>(column - 1)]));
    case 31:
      return Number(a.Get(award::Games[0]) + a.Get(award::Games[1]) + a.Get(award::Games[2]));
    case 32:
      return Number(a.Get(award::Score));
    case 33:
      return a.Get(award::PreviouslyEarned) != 0 ? "W" : "";
    case 34:
      return AwardDescription(a);
    default:
      return {};
  }
}

void TfrmAwardRes::Refresh() {
  const int tab = tabGroup->currentIndex();
  BuildFilteredAwardList(TabGroupSet(tab), bowler_, 0);
  const int rows = static_cast<int>(Awards().FilteredAwards.size());
  grdAwardRes->Grid().SetRecordCount(rows);
  if (rows == 0) {
    QString text = tab <= 0 ? QString("(All award groups)") : "(" + tabGroup->tabText(tab) + ")";
    text += "\nThere are no awards";
    if (bowler_ != 0) text += " for " + cmBowler->currentText();
    pnlMessage->setText(text);
  }
  pnlMessage->setVisible(rows == 0);
  grdAwardRes->setVisible(rows != 0);
  grdAwardRes->viewport()->update();
}

void TfrmAwardRes::tabGroupChange() {
  if (filling_) return;
  const int tab = tabGroup->currentIndex();
  const bool forms = tab >= 1 && tab <= 3;
  btnPrintForms->setEnabled(forms);
  lblFormsNote->setVisible(!forms);
  btnPrintAwards->setText(tab == 4 ? "NABA Awards" : "List Awards");
  Refresh();
}

void TfrmAwardRes::cmBowlerClick() {
  if (filling_) return;
  const int index = cmBowler->currentIndex();
  bowler_ = index < 0 ? 0 : cmBowler->itemData(index).toInt();
  Refresh();
}

// Typed text without a chosen entry: the first bowler at or after it.
void TfrmAwardRes::ChooseTypedBowler() {
  const std::string typed = UpperCaseText(FromQString(cmBowler->currentText()));
  int chosen = cmBowler->count() - 1;
  for (int i = 1; i < cmBowler->count(); ++i)
    if (UpperCaseText(FromQString(cmBowler->itemText(i))) >= typed) {
      chosen = i;
      break;
    }
  cmBowler->setCurrentIndex(chosen);
  cmBowlerClick();
}

void TfrmAwardRes::cmSortByChange() {
  if (filling_) return;
  tAwardList& list = Awards().AwardList;
  list.Compare = cmSortBy->currentIndex() == 1 ? CompareAwardsByName : CompareAwardsByGroup;
  list.Sort();
  Refresh();
}

void TfrmAwardRes::btnPrintAwardsClick() {
  grdAwardRes->hide();
  ShowAwardPrint(std::max(0, tabGroup->currentIndex()));
  cmSortByChange();
}

void TfrmAwardRes::btnPrintFormsClick() {
  // The ABC, WIBC and youth tabs open their association's forms.
  const int tab = tabGroup->currentIndex();
  if (tab == 1)
    ShowAwardReports(3);
  else if (tab == 2)
    ShowAwardReports(6);
  else if (tab == 3)
    ShowAwardReports(0);
  Refresh();
}

bool TfrmAwardRes::HandleKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_F1:
      HandleScreenHelpKey(
          mods, [this] { ShowScreenHelp(); }, TOtherHelpKeys::SoundsOnShiftAlt);
      return true;
    case Qt::Key_F7:
      if (mods == Qt::NoModifier) btnPrintAwardsClick();
      if (mods == Qt::ShiftModifier) ShowPrintScreen(this, "Award Results");
      if (mods == Qt::ControlModifier && btnPrintForms->isEnabled()) btnPrintFormsClick();
      return true;
    default:
      return false;
  }
}

bool TfrmAwardRes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cmBowler->lineEdit() && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      ChooseTypedBowler();
      return true;
    }
    if (HandleKey(k)) return true;
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmAwardRes::keyPressEvent(QKeyEvent* e) {
  if (!HandleKey(e)) TScreenForm::keyPressEvent(e);
}

int ShowAwardResults() {
  TfrmAwardRes form;
  return form.exec();
}

}  // namespace nrx
