#include "awards/ui/award_def_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "awards/award_def_edits.h"
#include "awards/award_definitions.h"
#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/ui/print_screen.h"
#include "reports/awards/award_list_print.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/help_keys.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

namespace {

constexpr int kTabGroup[] = {1, 2, 3, 5, 6, 7, 8, 9};
constexpr int kTabs = 8;
constexpr std::int32_t kUserIdBase = 1000000000;
constexpr std::uint32_t kLocalGroups = 0x3C0;  // groups 6 to 9
constexpr int kProgressiveColumns = 16;

const char* const kInfoTitles[] = {
    "ABC National Awards Automatically Tracked",
    "WIBC National Awards Automatically Tracked",
    "YABA National Awards Automatically Tracked",
    "North American Bowling Association Awards Program",
};
const char* const kInfoTexts[] = {
    "Refer to your ABC rulebook for the list of awards tracked, or print a blank ABC awards form.",
    "Refer to your WIBC rulebook for the list of awards tracked, or print a blank WIBC awards "
    "form.",
    "Refer to your YABA rulebook for the list of awards tracked, or print a blank YABA awards "
    "form.",
    "The NABA awards are pre-defined in NRX. See the help file and the NABA web site for the "
    "awards of the program.",
};

TAwardDefRec& Def(int n) {
  return Awards().AwardDefs[static_cast<std::size_t>(std::clamp(n, 0, kAwardDefCapacity))];
}

int HighestGame() {
  const int high = OpenLeague().Rules.Get(rules::MaxScore);
  return high > 0 ? high : 300;
}

QComboBox* Choices(QWidget* parent, const char* name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

int GroupOfTab(int tab) {
  return tab >= 0 && tab < kTabs ? kTabGroup[tab] : 1;
}

}  // namespace

TfrmAwardDef::TfrmAwardDef(QWidget* parent) : TScreenForm(parent, "Awards_and_Press_Sheet") {
  setObjectName("frmAwardDef");
  setWindowTitle("Award Definitions");
  auto* layout = new QVBoxLayout(this);
  tabGroups = new QTabBar(this);
  tabGroups->setObjectName("tabGroups");
  for (int t = 0; t < kTabs; ++t) tabGroups->addTab(QString());
  layout->addWidget(tabGroups);

  pnlInfo = new QLabel(this);
  pnlInfo->setObjectName("pnlInfo");
  pnlInfo->setWordWrap(true);
  pnlInfo->setAlignment(Qt::AlignCenter);
  layout->addWidget(pnlInfo, 1);
  // The press sheet's own setting, on its tab.
  chkPressStandings = new QCheckBox("Print the team standings on the press sheet", this);
  chkPressStandings->setObjectName("chkPressStandings");
  chkPressStandings->setStatusTip("The press sheet lists the team standings after its awards");
  connect(chkPressStandings, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) Awards().PressSheetStandings = on ? 1 : 0;
  });
  layout->addWidget(chkPressStandings);

  auto* page = new QWidget(this);
  page->setObjectName("pnlPage");
  auto* pageLayout = new QHBoxLayout(page);
  layout->addWidget(page, 1);
  auto* left = new QVBoxLayout;
  edtGroupName = new QLineEdit(page);
  edtGroupName->setObjectName("edtGroupName");
  edtGroupName->setMaxLength(25);
  lstAwards = new QListWidget(page);
  lstAwards->setObjectName("lstAwards");
  left->addWidget(new QLabel("Group name:", page));
  left->addWidget(edtGroupName);
  left->addWidget(lstAwards, 1);
  auto* groupButtons = new QHBoxLayout;
  btnAdd = MakeToolButton(page, "btnAdd", "Add Award", "Add an award to this group");
  btnRemove = MakeToolButton(page, "btnRemove", "Remove Award", "Remove the award shown");
  btnClear = MakeToolButton(page, "btnClear", "Clear", "Remove every award of this group");
  for (QPushButton* b : {btnAdd, btnRemove, btnClear}) groupButtons->addWidget(b);
  left->addLayout(groupButtons);
  pageLayout->addLayout(left, 1);

  pnlMain = new QWidget(page);
  pnlMain->setObjectName("pnlMain");
  auto* main = new QVBoxLayout(pnlMain);
  // The definition's controls change with its type: they scroll in the room the window
  // opened with rather than growing it.
  pageLayout->addWidget(new TScrollPanel(pnlMain, page), 2);
  auto* head = new QFormLayout;
  edtDescription = new QLineEdit(pnlMain);
  edtDescription->setObjectName("edtDescription");
  edtDescription->setMaxLength(30);
  cmbAssociation =
      Choices(pnlMain, "cmbAssociation", {"Doesn't matter", "ABC", "WIBC", "YABA", "NABA"});
  cmbType =
      Choices(pnlMain, "cmbType",
              {"Misc", "Game", "Series", "Progressive Game", "Progressive Series", "Triplicate"});
  cmbFrequency = Choices(pnlMain, "cmbFrequency",
                         {"Once per season", "Once per league", "Every eligible score"});
  head->addRow("Description:", edtDescription);
  head->addRow("Association:", cmbAssociation);
  head->addRow("Type:", cmbType);
  head->addRow("Frequency:", cmbFrequency);
  main->addLayout(head);
  lblNumber = new QLabel(pnlMain);
  lblId = new QLabel(pnlMain);
  lblBit = new QLabel(pnlMain);
  for (QLabel* l : {lblNumber, lblId, lblBit}) {
    main->addWidget(l);
    l->setVisible(Program().DebugMode);
  }
  lblNumber->setObjectName("lblNumber");
  lblId->setObjectName("lblId");
  lblBit->setObjectName("lblBit");

  auto* limits = new QFormLayout;
  edtPoints = NumberBox("edtPoints");
  edtMinGames = NumberBox("edtMinGames");
  edtMinAge = NumberBox("edtMinAge");
  edtMaxAge = NumberBox("edtMaxAge");
  edtGames = NumberBox("edtGames");
  edtGames->hide();
  cmbAgeBasis = Choices(pnlMain, "cmbAgeBasis", {"Current Age", "Age as of Aug 1"});
  chkBookAverage = new QCheckBox("can use book average if less", pnlMain);
  chkBookAverage->setObjectName("chkBookAverage");
  auto* sexes = new QHBoxLayout;
  const char* sexNames[] = {"Men", "Women", "Boys", "Girls"};
  for (std::size_t i = 0; i < chkSexes.size(); ++i) {
    chkSexes[i] = new QCheckBox(sexNames[i], pnlMain);
    chkSexes[i]->setObjectName(QString("chk") + sexNames[i]);
    sexes->addWidget(chkSexes[i]);
  }
  limits->addRow("Points:", edtPoints);
  limits->addRow("Minimum games:", edtMinGames);
  limits->addRow("Minimum age:", edtMinAge);
  limits->addRow("Maximum age:", edtMaxAge);
  limits->addRow("Age:", cmbAgeBasis);
  limits->addRow(chkBookAverage);
  limits->addRow(sexes);
  main->addLayout(limits);

  pnlRules = new QWidget(pnlMain);
  pnlRules->setObjectName("pnlRules");
  auto* rulesForm = new QFormLayout(pnlRules);
  cmbBasis = Choices(pnlRules, "cmbBasis",
                     {"Single exact score", "Score between a range", "Pins over average"});
  cmbWhichGame =
      Choices(pnlRules, "cmbWhichGame",
              {"High game this week", "Scores bowled in order", "Any eligible score this week"});
  edtMinScore = NumberBox("edtMinScore");
  edtMaxScore = NumberBox("edtMaxScore");
  edtUpperAverage = NumberBox("edtUpperAverage");
  edtLowerAverage = NumberBox("edtLowerAverage");
  edtIncrement = NumberBox("edtIncrement");
  lblMinScore = new QLabel("Score must be at least", pnlRules);
  rulesForm->addRow("Basis:", cmbBasis);
  rulesForm->addRow(lblMinScore, edtMinScore);
  rulesForm->addRow("Maximum score:", edtMaxScore);
  rulesForm->addRow("Which game:", cmbWhichGame);
  rulesForm->addRow("Step-ladder increment:", edtIncrement);
  rulesForm->addRow("Average  must be below", edtUpperAverage);
  rulesForm->addRow("Average must be equal to or greater than ", edtLowerAverage);
  main->addWidget(pnlRules);

  pnlSplit = new QWidget(pnlMain);
  pnlSplit->setObjectName("pnlSplit");
  auto* split = new QVBoxLayout(pnlSplit);
  cmbCategory = Choices(pnlSplit, "cmbCategory",
                        {"Split or Spare", "11 Strikes in a row starting frame 1",
                         "11 Strikes in a row starting frame 2", "11 Strikes in a row (any frame)",
                         "All spare game", "Dutch 200", "Clean Game", "Other"});
  split->addWidget(cmbCategory);
  lblPins = new QLabel("Click on each pin to include in this spare:", pnlSplit);
  split->addWidget(lblPins);
  auto* pins = new QGridLayout;
  // The rack from the back row to the head pin.
  const int rows[] = {3, 2, 2, 1, 1, 1, 0, 0, 0, 0};
  const int cols[] = {3, 2, 4, 1, 3, 5, 0, 2, 4, 6};
  const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 10; ++i) {
    auto* b = new QToolButton(pnlSplit);
    b->setObjectName(QString("btnPin%1").arg(order[i]));
    b->setText(QString::number(order[i]));
    b->setCheckable(true);
    btnPins[static_cast<std::size_t>(i)] = b;
    pins->addWidget(b, rows[i], cols[i]);
    connect(b, &QToolButton::clicked, this, [this, i] {
      if (currentDef_ == 0) return;
      Touch();
      TogglePin(Def(currentDef_), i + 1);
      ShowPinPicker();
    });
  }
  split->addLayout(pins);
  main->addWidget(pnlSplit);

  pnlProgressive = new QWidget(pnlMain);
  pnlProgressive->setObjectName("pnlProgressive");
  auto* prog = new QVBoxLayout(pnlProgressive);
  btnProgressive = MakeToolButton(pnlProgressive, "btnProgressive", "Edit the table",
                                  "Click to change the averages and scores of the steps");
  tblProgressive = new QTableWidget(2, kProgressiveColumns + 1, pnlProgressive);
  tblProgressive->setObjectName("tblProgressive");
  tblProgressive->horizontalHeader()->hide();
  tblProgressive->verticalHeader()->hide();
  tblProgressive->setEnabled(false);
  prog->addWidget(btnProgressive);
  prog->addWidget(tblProgressive);
  main->addWidget(pnlProgressive);

  auto* bar = new QHBoxLayout;
  btnUndo = MakeToolButton(this, "btnUndo", "Un-Do", "Undo all changes from this session");
  btnList = MakeToolButton(this, "btnList", "List", "F7 - Print this week's local awards");
  btnLoad = MakeToolButton(this, "btnLoad", "Load", "Load the user awards from a backup file");
  btnBackup = MakeToolButton(this, "btnBackup", "Backup", "Save the user awards to a backup file");
  btnPrintScreen =
      MakeToolButton(this, "btnPrintScreen", "Print Screen", "Shift+F7 - Print this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 - Help on this screen");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Ctrl+F1 - Frequently asked questions");
  btnDone = MakeToolButton(this, "btnDone", "Done", "ESC - Save and close this screen");
  for (QPushButton* b :
       {btnUndo, btnList, btnLoad, btnBackup, btnPrintScreen, btnHelp, btnFAQ, btnDone})
    bar->addWidget(b);
  layout->addLayout(bar);
  layout->addWidget(MakeStatusPane("pnlHints"));
  // Open with room for the largest definition, whatever the first tab shows.
  resize(ScaleToScreen(810), ScaleToScreen(680));

  // Every control stores what it was given at once.
  connect(edtDescription, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (filling_ || currentDef_ == 0) return;
    Touch();
    TAwardDefRec& d = Def(currentDef_);
    d.Set(award_def::Description, FromQString(text));
    d.Set(award_def::Association,
          static_cast<std::uint8_t>(std::max(0, cmbAssociation->currentIndex())));
    if (QListWidgetItem* item = lstAwards->currentItem()) item->setText(text);
  });
  const auto store = [this](QComboBox* box, auto field, bool reshow) {
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, field, reshow](int index) {
      if (filling_ || currentDef_ == 0 || index < 0) return;
      Touch();
      Def(currentDef_).Set(field, static_cast<std::uint8_t>(index));
      if (reshow) ShowAwardDefinition(currentDef_);
    });
  };
  store(cmbAssociation, award_def::Association, false);
  store(cmbFrequency, award_def::Frequency, false);
  store(cmbBasis, award_def::Basis, true);
  store(cmbWhichGame, award_def::WhichGame, false);
  store(cmbAgeBasis, award_def::AgeBasis, false);
  connect(cmbCategory, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || currentDef_ == 0 || index < 0) return;
    Touch();
    Def(currentDef_).Set(award_def::Category, static_cast<std::uint8_t>(index));
    ArrangeDefinitionControls();
  });
  connect(cmbType, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || currentDef_ == 0 || index < 0) return;
    Touch();
    SetAwardType(Def(currentDef_), index);
    ShowAwardDefinition(currentDef_);
  });
  connect(chkBookAverage, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_ || currentDef_ == 0) return;
    Touch();
    Def(currentDef_).Set(award_def::BookAverage, static_cast<std::uint8_t>(on ? 1 : 0));
  });
  for (std::size_t i = 0; i < chkSexes.size(); ++i)
    connect(chkSexes[i], &QCheckBox::toggled, this, [this, i](bool on) {
      if (filling_ || currentDef_ == 0) return;
      Touch();
      TAwardDefRec& d = Def(currentDef_);
      const auto bit = static_cast<std::uint8_t>(0x02u << i);
      d.Set(award_def::Sexes, static_cast<std::uint8_t>(on ? d.Get(award_def::Sexes) | bit
                                                           : d.Get(award_def::Sexes) & ~bit));
    });
  connect(edtGroupName, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (filling_ || currentGroup_ <= 3) return;
    Touch();
    Awards().AwardGroupNames[static_cast<std::size_t>(currentGroup_)] = FromQString(text);
    tabGroups->setTabText(tabGroups->currentIndex(), text);
  });
  connect(edtGroupName, &QLineEdit::editingFinished, this, [this] {
    if (currentGroup_ > 3) tabGroups->setTabText(tabGroups->currentIndex(), edtGroupName->text());
  });
  connect(lstAwards, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    ShowAwardDefinition(GroupDefinitionPosition(currentGroup_, row + 1));
  });
  connect(tabGroups, &QTabBar::currentChanged, this, [this] {
    if (!filling_) SelectAwardGroupTab();
  });
  connect(btnProgressive, &QPushButton::clicked, this, [this] {
    tblProgressive->setEnabled(true);
    tblProgressive->setFocus();
    tblProgressive->setCurrentCell(0, 1);
  });
  connect(tblProgressive, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_ || currentDef_ == 0 || item->column() < 1) return;
    Touch();
    CommitProgressiveCell(Def(currentDef_), item->row(), item->column(),
                          StrToShortInt(FromQString(item->text())));
    RefreshProgressive();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
  connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
  connect(btnUndo, &QPushButton::clicked, this, [this] { btnUndoClick(); });
  connect(btnList, &QPushButton::clicked, this, [this] { btnListClick(); });
  connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
  connect(btnBackup, &QPushButton::clicked, this, [this] { btnBackupClick(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Awards Setup"); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowScreenHelp(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { btnDoneClick(); });

  // Creating: the table fresh from the files, user IDs above the association ones.
  LoadAwardFiles();
  TAwardsState& s = Awards();
  if (s.AwardDefCount == 0) s.AwardDefCount = 1;
  for (int i = 1; i <= s.AwardDefCount; ++i) {
    TAwardDefRec& d = Def(i);
    if (d.Get(award_def::Group) > 3 && d.Get(award_def::Id) < kUserIdBase)
      d.Set(award_def::Id, d.Get(award_def::Id) + kUserIdBase);
  }
  s.PressSheetLastWeekAwards =
      static_cast<std::uint8_t>(OpenLeague().Rules.Get(rules::Option3740) & 1);

  // Showing.
  filling_ = true;
  for (int t = 0; t < kTabs; ++t) {
    const int g = kTabGroup[t];
    tabGroups->setTabText(t, t < 3    ? QString(kInfoTitles[t]).section(' ', 0, 0)
                             : t == 3 ? QString("NABA Awards")
                                      : ToQString(s.AwardGroupNames[static_cast<std::size_t>(g)]));
  }
  filling_ = false;
  ResetToGroupOne();
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  ApplyHints(this);
}

QLineEdit* TfrmAwardDef::NumberBox(const char* name) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setMaxLength(6);
  connect(box, &QLineEdit::textEdited, this, [this, box] { StoreNumber(box); });
  connect(box, &QLineEdit::editingFinished, this, [this, box] { LeaveNumber(box); });
  return box;
}

bool TfrmAwardDef::Changed() const {
  return !btnUndo->isHidden();
}

void TfrmAwardDef::Touch() {
  if (!filling_) btnUndo->show();
}

void TfrmAwardDef::StoreNumber(QLineEdit* box) {
  if (filling_ || currentDef_ == 0) return;
  Touch();
  TAwardDefRec& d = Def(currentDef_);
  const std::string text = FromQString(box->text());
  const std::uint16_t word = StrToWord(text);
  const auto sword = static_cast<std::int16_t>(word);
  if (box == edtPoints) d.Set(award_def::Points, word);
  if (box == edtMinScore) d.Set(award_def::Scores[0], sword);
  if (box == edtMaxScore) d.Set(award_def::MaxScore, sword);
  if (box == edtMinGames) d.Set(award_def::MinGames, sword);
  if (box == edtUpperAverage) d.Set(award_def::Averages[0], sword);
  if (box == edtIncrement) d.Set(award_def::Increment, sword);
  if (box == edtLowerAverage) {
    SetLowerAverageLimit(d, word);
    edtUpperAverage->setText(QString::number(d.Get(award_def::Averages[0])));
  }
  if (box == edtMinAge) d.Set(award_def::MinAge, AgeLimit(StrToShortInt(text)));
  if (box == edtMaxAge) d.Set(award_def::MaxAge, AgeLimit(StrToShortInt(text)));
  if (box == edtGames)
    d.Set(award_def::Games, std::min<std::uint8_t>(AgeLimit(StrToShortInt(text)), 6));
}

// Leaving a box shows what it stored; the average limits are put in order.
void TfrmAwardDef::LeaveNumber(QLineEdit* box) {
  if (filling_ || currentDef_ == 0) return;
  TAwardDefRec& d = Def(currentDef_);
  if (box == edtUpperAverage) LeaveUpperAverageLimit(d, HighestGame());
  if (box == edtLowerAverage) LeaveLowerAverageLimit(d, HighestGame());
  const bool was = filling_;
  filling_ = true;
  edtPoints->setText(QString::number(d.Get(award_def::Points)));
  edtMinScore->setText(QString::number(d.Get(award_def::Scores[0])));
  edtMaxScore->setText(QString::number(d.Get(award_def::MaxScore)));
  edtMinGames->setText(QString::number(d.Get(award_def::MinGames)));
  edtUpperAverage->setText(QString::number(d.Get(award_def::Averages[0])));
  edtLowerAverage->setText(QString::number(d.Get(award_def::Averages[1])));
  edtIncrement->setText(QString::number(d.Get(award_def::Increment)));
  edtMinAge->setText(QString::number(d.Get(award_def::MinAge)));
  edtMaxAge->setText(QString::number(d.Get(award_def::MaxAge)));
  filling_ = was;
}

void TfrmAwardDef::FillAwardList() {
  const bool was = filling_;
  filling_ = true;
  lstAwards->clear();
  for (int n = 1;; ++n) {
    const int p = GroupDefinitionPosition(currentGroup_, n);
    if (p == 0) break;
    lstAwards->addItem(ToQString(Def(p).Get(award_def::Description)));
  }
  filling_ = was;
}

void TfrmAwardDef::SelectListEntry(int row) {
  const bool was = filling_;
  filling_ = true;
  lstAwards->setCurrentRow(row);
  filling_ = was;
  ShowAwardDefinition(row < 0 ? 0 : GroupDefinitionPosition(currentGroup_, row + 1));
}

void TfrmAwardDef::ShowAwardDefinition(int n) {
  const bool was = filling_;
  filling_ = true;
  if (n <= 0) {
    currentDef_ = 0;
    for (QWidget* w : {pnlMain, pnlRules, pnlProgressive, pnlSplit}) w->hide();
    filling_ = was;
    return;
  }
  pnlMain->show();
  currentDef_ = n;
  TAwardDefRec& d = Def(n);
  using namespace award_def;
  lblNumber->setText(QString("Award number: %1").arg(n));
  lblId->setText(QString("Award ID: %1").arg(d.Get(Id)));
  lblBit->setText(QString("BitNum: %1").arg(d.Get(Bit)));
  edtDescription->setText(ToQString(d.Get(Description)));
  cmbType->setCurrentIndex(AwardTypeIndex(d.Get(Kind)));
  edtUpperAverage->setText(QString::number(d.Get(Averages[0])));
  edtLowerAverage->setText(QString::number(d.Get(Averages[1])));
  edtMinScore->setText(QString::number(d.Get(Scores[0])));
  cmbAgeBasis->setCurrentIndex(d.Get(AgeBasis) == 1 ? 1 : 0);
  edtGames->setText(QString::number(d.Get(Games)));
  edtIncrement->setText(QString::number(d.Get(Increment)));
  edtMinGames->setText(QString::number(d.Get(MinGames)));
  edtMinAge->setText(QString::number(d.Get(MinAge)));
  edtMaxAge->setText(QString::number(d.Get(MaxAge)));
  edtMaxScore->setText(QString::number(d.Get(MaxScore)));
  edtPoints->setText(QString::number(d.Get(Points)));
  chkBookAverage->setChecked(d.Get(BookAverage) != 0);
  int association = d.Get(Association);
  if (currentGroup_ <= 3) association = currentGroup_;
  if (currentGroup_ == 5) association = 4;
  cmbAssociation->setCurrentIndex(std::clamp(association, 0, 4));
  cmbCategory->setCurrentIndex(std::min<int>(d.Get(Category), 7));
  if (d.Get(Frequency) > 2) d.Set(Frequency, std::uint8_t{2});
  cmbFrequency->setCurrentIndex(d.Get(Frequency));
  cmbWhichGame->setCurrentIndex(std::min<int>(d.Get(WhichGame), 2));
  cmbBasis->setCurrentIndex(std::min<int>(d.Get(Basis), 2));
  for (std::size_t i = 0; i < chkSexes.size(); ++i)
    chkSexes[i]->setChecked((d.Get(Sexes) & (0x02u << i)) != 0);
  ShowPinPicker();
  ArrangeDefinitionControls();
  filling_ = was;
}

void TfrmAwardDef::ArrangeDefinitionControls() {
  if (currentDef_ == 0) return;
  const TAwardDefRec& d = Def(currentDef_);
  const int type = AwardTypeIndex(d.Get(award_def::Kind));
  const bool misc = type == 0, progressive = type == 3 || type == 4, triplicate = type == 5;
  pnlRules->setVisible(!misc);
  pnlSplit->setVisible(misc);
  pnlProgressive->setVisible(progressive && !misc);
  cmbBasis->setVisible(!progressive && !triplicate);
  edtMinScore->setVisible(!progressive);
  lblMinScore->setVisible(!progressive);
  const int basis = d.Get(award_def::Basis);
  const bool exact = basis == 0 && !triplicate;
  edtMaxScore->setVisible((type == 1 || type == 2) && !exact);
  cmbWhichGame->setVisible(type == 1 && !exact);
  edtIncrement->setVisible(triplicate);
  edtUpperAverage->setVisible(!progressive);
  edtLowerAverage->setVisible(!progressive);
  if (triplicate)
    lblMinScore->setText("Score must be at least");
  else if (basis == 0)
    lblMinScore->setText("Score must be");
  else if (basis == 2)
    lblMinScore->setText("Pins over avg at least");
  else
    lblMinScore->setText("Score must be at least");
  edtGames->hide();
  const bool pins = d.Get(award_def::Category) == 0;
  lblPins->setVisible(pins);
  for (QToolButton* b : btnPins) b->setVisible(pins);
  if (pnlProgressive->isVisibleTo(this)) RefreshProgressive();
}

void TfrmAwardDef::RefreshProgressive() {
  if (currentDef_ == 0) return;
  const TAwardDefRec& d = Def(currentDef_);
  const bool was = filling_;
  filling_ = true;
  const char* headings[] = {"Average", "Score"};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c <= kProgressiveColumns; ++c) {
      // Items are kept: the one just edited may be the one being committed.
      QTableWidgetItem* item = tblProgressive->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        if (c == 0) item->setFlags(Qt::ItemIsEnabled);
        tblProgressive->setItem(r, c, item);
      }
      const std::size_t i = static_cast<std::size_t>(c);
      const int v = r == 0 ? d.Get(award_def::Averages[i]) : d.Get(award_def::Scores[i]);
      item->setText(c == 0 ? QString(headings[r]) : QString::number(v));
    }
  }
  filling_ = was;
}

void TfrmAwardDef::ShowPinPicker() {
  if (currentDef_ == 0) return;
  const std::uint16_t pins = Def(currentDef_).Get(award_def::Pins);
  for (int i = 0; i < 10; ++i) {
    QToolButton* b = btnPins[static_cast<std::size_t>(i)];
    const bool picked = (pins & PinBit(i + 1)) != 0;
    const QSignalBlocker block(b);
    b->setChecked(picked);
    b->setStyleSheet(picked ? "background:black;color:white" : "background:white;color:black");
  }
}

void TfrmAwardDef::EnableGroupEditing() {
  const bool editable = currentGroup_ > 3;
  for (QWidget* w :
       {pnlMain, pnlRules, pnlSplit, pnlProgressive, static_cast<QWidget*>(edtGroupName)})
    w->setEnabled(editable);
}

void TfrmAwardDef::SelectAwardGroupTab() {
  const int tab = tabGroups->currentIndex();
  currentGroup_ = GroupOfTab(tab);
  pnlInfo->hide();
  const bool info = currentGroup_ <= 3 || currentGroup_ == 5;
  if (info && !Program().DebugMode) {
    const int i = currentGroup_ == 5 ? 3 : currentGroup_ - 1;
    pnlInfo->setText(QString("<b>%1</b><br>%2").arg(kInfoTitles[i], kInfoTexts[i]));
    pnlInfo->show();
  }
  findChild<QWidget*>("pnlPage")->setVisible(!pnlInfo->isVisibleTo(this));
  cmbAssociation->setEnabled(currentGroup_ > 5);
  const bool was = filling_;
  filling_ = true;
  edtGroupName->setText(
      ToQString(Awards().AwardGroupNames[static_cast<std::size_t>(currentGroup_)]));
  chkPressStandings->setVisible(currentGroup_ == 5);
  chkPressStandings->setChecked(Awards().PressSheetStandings != 0);
  filling_ = was;
  FillAwardList();
  SelectListEntry(lstAwards->count() > 0 ? 0 : -1);
  EnableGroupEditing();
}

void TfrmAwardDef::ResetToGroupOne() {
  const bool was = filling_;
  filling_ = true;
  tabGroups->setCurrentIndex(0);
  filling_ = was;
  SelectAwardGroupTab();
  cmbAssociation->setEnabled(false);
  btnUndo->hide();
}

void TfrmAwardDef::btnAddClick() {
  if (currentGroup_ <= 3) return;
  const int position = AddAwardDefinitionTo(currentGroup_);
  if (position == 0) return;
  Touch();
  FillAwardList();
  SelectListEntry(lstAwards->count() - 1);
  if (edtDescription->isVisible() && edtDescription->isEnabled()) {
    edtDescription->setFocus();
    edtDescription->selectAll();
  }
}

void TfrmAwardDef::btnRemoveClick() {
  if (currentGroup_ <= 3 || lstAwards->currentRow() < 0 || currentDef_ == 0) return;
  Touch();
  const std::string question =
      "Delete award \"" + Def(currentDef_).Get(award_def::Description) + "\"?";
  if (ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) != kResultYes) return;
  DeleteAwardDefinitionAt(currentDef_);
  FillAwardList();
  SelectListEntry(lstAwards->count() > 0 ? 0 : -1);
}

void TfrmAwardDef::btnClearClick() {
  if (currentGroup_ <= 3) return;
  if (ShowDialog("Are you sure you want to delete ALL awards in this group?", kKindWarning,
                 kBtnYes | kBtnNo) != kResultYes)
    return;
  Touch();
  for (int p = GroupDefinitionPosition(currentGroup_, 1); p != 0;
       p = GroupDefinitionPosition(currentGroup_, 1)) {
    // The table's last definition turns into group 1's "Unused Award".
    const bool last = Awards().AwardDefCount < 2;
    DeleteAwardDefinitionAt(p);
    if (last) break;
  }
  FillAwardList();
  SelectListEntry(lstAwards->count() > 0 ? 0 : -1);
}

void TfrmAwardDef::btnUndoClick() {
  if (ShowDialog("Undo all changes from this session?", kKindQuestion, kBtnYes | kBtnNo) !=
      kResultYes)
    return;
  LoadAwardFiles();
  if (Awards().AwardDefCount == 0) Awards().AwardDefCount = 1;
  ResetToGroupOne();
}

void TfrmAwardDef::btnListClick() {
  SaveAwardFiles();
  FindWeeklyAwards();
  btnUndo->hide();
  PrintAwardList(kLocalGroups, false, false, false);
}

void TfrmAwardDef::btnLoadClick() {
  const QString file = QFileDialog::getOpenFileName(
      this, "Load", ToQString(Program().ProgramFolder.string()), "User Defined Awards (*.usr)");
  if (file.isEmpty()) return;
  LoadUserAwardFile(FromQString(file));
  Touch();
  SelectAwardGroupTab();
}

void TfrmAwardDef::btnBackupClick() {
  QFileDialog dialog(this, "Backup", ToQString((Program().ProgramFolder / "MyAwards.usr").string()),
                     "User Defined Awards (*.usr)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("usr");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SaveUserAwardFile(FromQString(dialog.selectedFiles().first()));
}

void TfrmAwardDef::btnDoneClick() {
  accept();
}

void TfrmAwardDef::done(int result) {
  // Only a change asks for a recompute; a request made elsewhere stays as it was.
  if (Changed()) OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{1});
  SaveAwardFiles();
  TScreenForm::done(result);
}

void TfrmAwardDef::FocusNextStop() {
  QWidget* stops[] = {lstAwards, edtDescription, cmbBasis,      cmbWhichGame,
                      edtGames,  edtMinAge,      tblProgressive};
  for (int tries = 0; tries < 9; ++tries) {
    focusStep_ = focusStep_ >= 3 && focusStep_ <= 6 ? 7 : focusStep_ % 7 + 1;
    QWidget* w = stops[focusStep_ - 1];
    if (focusStep_ == 7 && pnlProgressive->isVisible()) tblProgressive->setEnabled(true);
    if (w->isVisible() && w->isEnabled()) {
      w->setFocus();
      return;
    }
  }
}

bool TfrmAwardDef::HandleKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int count = lstAwards->count();
  switch (e->key()) {
    case Qt::Key_Escape:
      btnDoneClick();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const bool up = e->key() == Qt::Key_PageUp;
      if (mods == Qt::ShiftModifier) {
        const int tab = tabGroups->currentIndex();
        tabGroups->setCurrentIndex(up ? (tab + 1) % kTabs : (tab + kTabs - 1) % kTabs);
        return true;
      }
      if (count == 0) return true;
      const int row = lstAwards->currentRow();
      SelectListEntry(up ? (row <= 0 ? count - 1 : row - 1) : (row + 1 >= count ? 0 : row + 1));
      return true;
    }
    case Qt::Key_Home:
      FocusNextStop();
      return true;
    case Qt::Key_F1:
      HandleScreenHelpKey(
          mods, [this] { ShowScreenHelp(); }, TOtherHelpKeys::SoundsOnShiftAlt);
      return true;
    case Qt::Key_F7:
      if (mods == Qt::NoModifier) btnListClick();
      if (mods == Qt::ShiftModifier) ShowPrintScreen(this, "Awards Setup");
      return true;
    default:
      return false;
  }
}

bool TfrmAwardDef::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible() && HandleKey(static_cast<QKeyEvent*>(event)))
    return true;
  if (watched == tblProgressive && event->type() == QEvent::FocusOut &&
      !tblProgressive->isAncestorOf(QApplication::focusWidget()))
    tblProgressive->setEnabled(false);
  return TScreenForm::eventFilter(watched, event);
}

int ShowAwardDefinitions() {
  TfrmAwardDef form;
  return form.exec();
}

}  // namespace nrx
