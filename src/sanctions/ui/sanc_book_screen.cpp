// The screen's frame: the letter tabs and name list, the bottom bar, the opening, the
// name list filled, and the moves between bowlers. Each page lives in its own file.
#include "sanctions/ui/sanc_book_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/orv_line_edit.h"
#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "league/files/bowler_file.h"
#include "planner/bowler_fields.h"
#include "planner/bowler_history.h"
#include "reports/treasury/money_lists.h"
#include "sanctions/sanction_setup.h"
#include "sanctions/sanction_work.h"
#include "sanctions/ui/member_cards_screen.h"
#include "sanctions/ui/sanc_book_helpers.h"
#include "sanctions/ui/sanc_debug_screen.h"
#include "sanctions/ui/sanc_list_headers.h"
#include "sanctions/ui/sanction_setup_screen.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/field_columns.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/key_preview.h"
#include "screens/ui/list_header.h"
#include "screens/ui/print_screen_port.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {

using namespace sanc_book;

TfrmSancBook::TfrmSancBook(int mode, int team, int bowler, QWidget* parent)
    : TScreenForm(parent, "Bowler_Sanction_Fees"), mode_(mode), teamArg_(team), bowlerArg_(bowler) {
  setObjectName(QStringLiteral("frmSancBook"));
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);
  BuildLeft();
  auto* left = new QVBoxLayout;
  left->addWidget(SpeedButton1);
  auto* tabs = new QHBoxLayout;
  tabs->addWidget(Tab1);
  tabs->addWidget(hdrNames->Frame(), 1);
  left->addLayout(tabs, 1);
  body->addLayout(left);

  tabSancInfo = new QTabWidget(this);
  tabSancInfo->setObjectName(QStringLiteral("tabSancInfo"));
  tsAddress = new QWidget;
  tsAddress->setObjectName(QStringLiteral("tsAddress"));
  tsSancPymnt = new QWidget;
  tsSancPymnt->setObjectName(QStringLiteral("tsSancPymnt"));
  tsReports = new QWidget;
  tsReports->setObjectName(QStringLiteral("tsReports"));
  tabSancInfo->addTab(tsAddress, QStringLiteral("Address Info"));
  tabSancInfo->addTab(tsSancPymnt, QStringLiteral("Sanction Payments"));
  tabSancInfo->addTab(tsReports, QStringLiteral("Reports && More"));
  BuildAddressPage(tsAddress);
  BuildPaymentsPage(tsSancPymnt);
  BuildReportsPage(tsReports);
  body->addWidget(tabSancInfo, 1);

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("RzPanel1"));
  BuildBottomBar(bar);
  outer->addWidget(bar);

  new TKeyPreview(this, [this](QKeyEvent* e) { return PreviewKey(e); });
  ApplyHints(this);
  Start();
}

void TfrmSancBook::BuildLeft() {
  Tab1 = new QTabBar(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->setShape(QTabBar::RoundedWest);
  QFont tabFont = Tab1->font();
  tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
  Tab1->setFont(tabFont);
  for (int t = 0; t <= kSancLastTab; ++t) Tab1->addTab(Q(SancTabCaption(t)));
  Tab1->setUsesScrollButtons(true);
  Tab1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  NameList = new QListWidget(this);
  NameList->setObjectName(QStringLiteral("NameList"));
  NameList->setMinimumWidth(ScaleToScreen(190));
  hdrNames = PutSancNameListHeader(NameList);
  SpeedButton1 = MakeToolButton(this, "SpeedButton1", "Tools", "Show or hide the tool buttons");
  SpeedButton1->setCheckable(true);
  SpeedButton1->setChecked(true);
  connect(Tab1, &QTabBar::currentChanged, this, [this](int i) {
    if (!filling_) Tab1Change(i);
  });
  connect(NameList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { NameListClick(NameList->row(it)); });
  // Up, only the name list shows.
  connect(SpeedButton1, &QPushButton::toggled, this, [this](bool down) {
    btnPrintScreen->setVisible(down);
    btnHistory->setVisible(down);
    tabSancInfo->setVisible(down);
  });
}

void TfrmSancBook::ReopenSanctionFile() {
  SetSanctionFileCode(OpenSanctionFile(OpenLeague().Files.Stem, true));
}

void TfrmSancBook::KeepBowlerAround(const std::function<void()>& action) {
  const std::int16_t id = SancWorkBowler().Get(bowler::ID);
  CommitSancBowler();
  FlushSanctionFile();
  action();
  if (id > 0)
    LoadSancBowlerById(id);
  else
    ClearBowler(SancWorkBowler());
  RefreshEntry();
  RefreshSanctionInspector();
}

void TfrmSancBook::BuildBottomBar(QWidget* bar) {
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  RzClockStatus1 = new TClockPane(bar);
  RzClockStatus1->setObjectName(QStringLiteral("RzClockStatus1"));
  lblHints = MakeStatusPane("lblHints");
  lblHints->setText(QStringLiteral("Watch this space for HELP"));
  btnSort = button("btnSort", "Sort", "Alphabetize the names after adding new names");
  btnSort->hide();
  btnSanctionForm = button("btnSanctionForm", "Sanction Form", "Print the league sanction form");
  btnFAQ = button("btnFAQ", "FAQ",
                  "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and "
                  "more!");
  btnCancel = button("btnCancel", "Un-Do", "Un-Do changes to current name");
  btnHistory = button("btnHistory", "History", "View bowler history");
  btnDone = button("btnDone", "Close", "ESC -- Close and return to previous screen");
  btnHelp = button("btnHelp", "Help", "F1 -- Help on this program");
  btnPrintAll = button("btnPrintAll", "Print All", "Print the sanction records of all bowlers");
  btnWorksheet = button("btnWorksheet", "Worksheet", "Print the sanction worksheet");
  btnPrint = button("btnPrint", "Print Team", "Print the sanction records of this team");
  btnPrintScreen = button("btnPrintScreen", "Print Screen", "Shift-F7 -- Print this screen");
  btnMember = button("btnMember", "Cards", "View/Print sanction membership cards ");
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(RzClockStatus1);
  top->addWidget(lblHints, 1);
  rows->addLayout(top);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnSort, btnSanctionForm, btnFAQ, btnCancel, btnHistory, btnPrintAll,
                         btnWorksheet, btnPrint, btnPrintScreen, btnMember, btnHelp, btnDone})
    buttons->addWidget(b);
  rows->addLayout(buttons);
  connect(btnDone, &QPushButton::clicked, this, [this] { CloseClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { UndoClick(); });
  connect(btnSort, &QPushButton::clicked, this, [this] { SortClick(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    ShowScreenHelp();
    FocusAfter();
  });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnHistory, &QPushButton::clicked, this, [this] { HistoryClick(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintClick(false); });
  connect(btnPrintAll, &QPushButton::clicked, this, [this] { PrintClick(true); });
  connect(btnWorksheet, &QPushButton::clicked, this,
          [this] { KeepBowlerAround([] { PrintFinancialWorkSheet(); }); });
  connect(btnSanctionForm, &QPushButton::clicked, this,
          [this] { KeepBowlerAround([] { ShowSanctionSetup(1); }); });
  connect(btnMember, &QPushButton::clicked, this,
          [this] { KeepBowlerAround([] { ShowMembershipCards(); }); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Sanction Book"); });
}

void TfrmSancBook::SetSanctionFileCode(int code) {
  fileCode_ = code;
  pnlSanctions->setVisible(code >= 0);
  Label2->setVisible(code < 0);
}

void TfrmSancBook::Start() {
  filling_ = true;
  ForceAddressBookDateFormat();
  for (int a = 1; a <= 4; ++a) {
    QPushButton* b = a == 1 ? btnABC : a == 2 ? btnWIBC : a == 3 ? btnYABA : btnOther;
    b->setEnabled(AssociationEnabled(a));
  }
  btnNone->setChecked(true);
  TSancWork& w = SancWork();
  w = TSancWork{};
  setWindowTitle(Q(SanctionCaptionText()));
  RzClockStatus1->Start();
  const bool tracked = PaymentsTracked();
  tabSancInfo->setTabVisible(kPaymentsPage, tracked);
  tabSancInfo->setCurrentIndex(tracked ? kPaymentsPage : 0);
  pnlItems->hide();
  EnableButton(btnCancel, false);
  ShowAssociationControls();
  IndexBowlerSearchLetters();
  BowlerSearchList().SetSorted(false);
  OpenSancBook(mode_ < 0 ? 0 : mode_);
  if (mode_ < 0) SpeedButton1->setChecked(false);
  cboBlr_team->clear();
  cboBlr_team->addItems({QStringLiteral("Not on the league"), QStringLiteral("Quit the League"),
                         QStringLiteral("Is a Substitute")});
  for (int t = 1; t <= TeamCount(); ++t) {
    cboBlr_team->addItem(Q(TeamItem(t)));
    lstTeams->addItem(Q(TeamItem(t)));
    lstSancTeams->addItem(Q(TeamItem(t)));
  }
  if (bowlerArg_ > 0) LoadSancBowlerById(static_cast<std::int16_t>(bowlerArg_));
  const int team = teamArg_ > 0 ? teamArg_ : 1;
  ShowSancRosterTeam(team);
  lstTeams->setCurrentRow(team - 1);
  lstSancTeams->setCurrentRow(team - 1);
  filling_ = false;
  opened_ = true;
  RefreshEntry();
  btnDone->setFocus();
}

void TfrmSancBook::RefreshEntry() {
  const bool was = filling_;
  filling_ = true;
  const TSancBookState& s = SancBook();
  Tab1->setCurrentIndex(s.Tab);
  FillNameList();
  tsSancPymnt->setEnabled(IsSancBowlerTab(s.Tab));
  if (s.Tab == kSancAddressTab && tabSancInfo->currentIndex() == kPaymentsPage)
    tabSancInfo->setCurrentIndex(0);
  EnableButton(btnPrint, IsSancBowlerTab(s.Tab));
  lblShow->hide();
  for (TOrvLineEdit* e : {txtPhone1, txtPhone2}) e->setInputMask(QtInputMask(Program().PhoneMask));
  if (IsSancBowlerTab(s.Tab))
    ShowSancBowler();
  else
    ShowAddressEntry();
  FillRosterLists();
  filling_ = was;
  EnableButton(btnCancel, SancWork().LinesChanged || SancWork().BowlerChanged);
}

void TfrmSancBook::FillNameList() {
  const TSancBookState& s = SancBook();
  const std::vector<std::string> rows = SancNameListRows(s.Tab);
  ShowSancNameListHeadings(hdrNames, s.Tab == kSancAddressTab);
  SetItems(NameList, rows);
  int selected = -1;
  if (s.Tab == kSancAddressTab) {
    selected = s.Position - 1;
  } else {
    const std::string id = std::to_string(AlphaEntryBowlerId(SancTabFirst(s.Tab) + s.Position));
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].rfind(id + "\t", 0) == 0 && id != "0") selected = static_cast<int>(i);
  }
  NameList->setCurrentRow(selected);
  if (selected < 0) NameList->clearSelection();
}

void TfrmSancBook::ShowNameLine() {
  lblName->setText(Q(SancNameLine(SancWorkBowler())));
}

void TfrmSancBook::AfterAction(bool changed) {
  if (changed) SancWork().LinesChanged = true;
  ShowSanctionBalance();
  FillSanctionLines();
  EnableButton(btnCancel, SancWork().LinesChanged || SancWork().BowlerChanged);
  RefreshSanctionInspector();
}

void TfrmSancBook::AfterLinesLoaded() {
  RefreshEntry();
  RefreshSanctionInspector();
}

void TfrmSancBook::Tab1Change(int index) {
  HidePartPayment();
  ChangeSancTab(index);
  btnDone->setFocus();
  RefreshEntry();
}

void TfrmSancBook::NameListClick(int row) {
  HidePartPayment();
  PickSancRow(row);
  RefreshEntry();
  const int item = cboBlr_team->currentIndex();
  if (IsSancBowlerTab(SancBook().Tab) && item >= 3) {
    ShowSancRosterTeam(item - 2);
    FillRosterLists();
  }
}

void TfrmSancBook::PageTo(bool forward) {
  if (forward)
    NextSancEntry();
  else
    PrevSancEntry();
  RefreshEntry();
  if (edtSancNum1->isVisible())
    edtSancNum1->setFocus();
  else if (txtFirst->isEnabled())
    txtFirst->setFocus();
}

void TfrmSancBook::EditedBowler() {
  if (SancBook().Tab == kSancAddressTab)
    SancBook().AddressChanged = true;
  else
    SancWork().BowlerChanged = true;
  EnableButton(btnCancel, true);
}

void TfrmSancBook::UndoClick() {
  HidePartPayment();
  UndoSancBowler();
  btnNone->setChecked(true);
  RefreshEntry();
  EnableButton(btnCancel, false);
}

void TfrmSancBook::CloseClick() {
  if (txtBirthday->hasFocus()) BirthdayExit();
  accept();
}

void TfrmSancBook::done(int result) {
  BowlerSearchList().SetSorted(true);
  if (txtBirthday->hasFocus()) BirthdayExit();
  CloseSancBook();
  IndexBowlerSearchLetters();
  EnableButton(btnCancel, false);
  TScreenForm::done(result);
}

void TfrmSancBook::SortClick() {
  ResortSancBowlers();
  btnSort->hide();
  RefreshEntry();
  FocusAfter();
}

void TfrmSancBook::ShowClick() {
  if (ShowSancJumpTarget()) {
    RefreshEntry();
    txtFirst->setFocus();
  }
}

void TfrmSancBook::PrintClick(bool allBowlers) {
  KeepBowlerAround([allBowlers] {
    if (allBowlers) {
      PrintSanctionRecordsByAlpha();
      return;
    }
    if (SancRosterTeam() > 0) WriteTeamByNumber();
    PrintSanctionRecordsByTeam();
  });
}

void TfrmSancBook::HistoryClick() {
  // The history hooks have nothing to show yet.
  BowlerHook();
  AwardHistoryNoOp();
  FocusAfter();
}

void TfrmSancBook::InfoPageChange(int index) {
  if (!opened_ || filling_) return;
  if (index == kReportsPage) {
    CommitSancBowler();
    FlushSanctionFile();
    return;
  }
  RefreshEntry();
}

void TfrmSancBook::FocusAfter() {
  const int page = tabSancInfo->currentIndex();
  if (page == kPaymentsPage)
    lstSancTeams->setFocus();
  else if (page == kReportsPage)
    lstReports->setFocus();
  else if (edtSancNum1->isVisible())
    edtSancNum1->setFocus();
  else if (txtFirst->isEnabled())
    txtFirst->setFocus();
}

int ShowSanctioning(int mode, int team, int bowler) {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CloseFinanceFiles();
  const int code = OpenSanctionFile(OpenLeague().Files.Stem, true);
  QApplication::restoreOverrideCursor();
  if (code <= -100) return -1;
  LoadSanctionFees();
  TfrmSancBook form(mode, team, bowler);
  form.SetSanctionFileCode(code);
  if (mode < 0) form.move(0, 0);
  const int result = form.exec();
  return SancBookResult(result == QDialog::Accepted);
}

}  // namespace nrx
