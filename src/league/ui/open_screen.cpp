#include "league/ui/open_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/file_lock_state.h"
#include "foundation/file_names.h"
#include "foundation/folder_picker.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/ui/qt_text.h"
#include "foundation/win1252.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/new_league_cleanup.h"
#include "league/lifecycle/new_league_name.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/ui/league_file_buttons.h"
#include "league/ui/league_list_print.h"
#include "league/ui/new_league_name_screen.h"
#include "print/ui/print_screen.h"
#include "screens/menu_commands.h"
#include "screens/menu_navigation.h"
#include "screens/ui/form_helpers.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr int kColumnCount = 10;
const char* const kColumnCaptions[kColumnCount] = {"File Name", "League Name", "Day", "Time",
                                                   "Lanes",     "Accessed",    "",    "Starts",
                                                   "Ends",      "Vacancies?"};
constexpr int kColumnWidths[kColumnCount] = {121, 174, 40, 53, 52, 75, 32, 71, 75, 92};
constexpr int kScoringSystemWithCodes = 8;

QString PathText(const fs::path& p) {
  return ToQString(Utf8ToWin1252(p.string()));
}

fs::path TextPath(const QString& text) {
  return fs::path(Win1252ToUtf8(FromQString(text)));
}

QLabel* InfoLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(ToQString(name));
  return l;
}

void BusySound() {
  PlayWave(13, 10);
}

}  // namespace

TfrmOpenfile::TfrmOpenfile(int mode, QWidget* parent)
    : TScreenForm(parent, {}), mode_(mode), listAction_(mode) {
  setObjectName(QStringLiteral("frmOpenfile"));
  setProperty("mode", mode);

  lblHints = new QLabel(WatchHereText(), this);
  lblHints->setObjectName(QStringLiteral("lblHints"));
  lblHints->setFrameShape(QFrame::Panel);
  lblHints->setFrameShadow(QFrame::Sunken);
  lblHints->setMinimumHeight(lblHints->fontMetrics().height() * 2);
  lblHints->setWordWrap(true);
  SetStatusPane(lblHints);

  btnNew = MakeToolButton(this, "btnNew", " Start New Lg.",
                          "Create a NEW league. You will be prompted for the filename.");
  btnOpen = MakeToolButton(this, "btnOpen", "  Open", "Open the selected league");
  btnDelete = MakeToolButton(this, "btnDelete", "  Delete", "Delete the selected league(s)");
  btnCopyLeague = MakeToolButton(this, "btnCopyLeague", "  Copy League to New Filename",
                                 "Copy the selected league to a new file name");
  btnConvert = MakeToolButton(this, "btnConvert", "Copy && Convert to New File Type",
                              "Copy league then comvert to the new file type");
  btnBackup =
      MakeToolButton(this, "btnBackup", "  Backup", "Make ZIP backup of the selected league(s)");
  btnEmail = MakeToolButton(this, "btnEmail", "    Attach League to E-Mail",
                            "Make a ZIP backup and include as an attachment to the email.");
  btnPrint = MakeToolButton(this, "btnPrint", "List", "Print a brief list of leagues.");
  btnReport = MakeToolButton(this, "btnReport", "Detail", "Print a detailed list of leagues.");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  btnFAQ =
      MakeToolButton(this, "btnFAQ", "FAQ",
                     "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and "
                     "more!");
  btnCancel = MakeToolButton(this, "btnCancel", "Cancel",
                             "ESC -- Exit and return back to previous screen.");

  commandRow_ = new QHBoxLayout;
  for (QPushButton* b : {btnNew, btnOpen, btnDelete, btnCopyLeague, btnConvert, btnBackup, btnEmail,
                         btnPrint, btnReport})
    commandRow_->addWidget(b);
  commandRow_->addStretch(1);

  mainTabs = new QTabWidget(this);
  mainTabs->setObjectName(QStringLiteral("mainTabs"));
  BuildWhatToShowPage();
  BuildInfoPage();

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  Edit1->setVisible(Program().DebugMode);

  tabsDays2Show = new QTabBar(this);
  tabsDays2Show->setObjectName(QStringLiteral("tabsDays2Show"));
  for (const char* day : {"Show All Days", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                          "Friday", "Saturday"})
    tabsDays2Show->addTab(ToQString(day));
  tabsDays2Show->setStatusTip(QStringLiteral("Show the leagues of one day of the week"));

  lisFileList = new QTreeWidget(this);
  lisFileList->setObjectName(QStringLiteral("lisFileList"));
  lisFileList->setRootIsDecorated(false);
  lisFileList->setUniformRowHeights(true);
  lisFileList->setSortingEnabled(false);
  lisFileList->setColumnCount(kColumnCount);
  QStringList captions;
  for (const char* c : kColumnCaptions) captions << ToQString(c);
  lisFileList->setHeaderLabels(captions);
  lisFileList->setStatusTip(QStringLiteral(
      "Click on heading to sort leagues.  Click a second time to reverse the sort."));
  QHeaderView* Header1 = lisFileList->header();
  Header1->setObjectName(QStringLiteral("Header1"));
  Header1->setSectionsClickable(true);
  Header1->setSortIndicatorShown(true);
  Header1->setStretchLastSection(false);
  Header1->setStatusTip(
      QStringLiteral("Click a section to sort list. Click again to reverse the sort."));
  for (int c = 0; c < kColumnCount; ++c) lisFileList->setColumnWidth(c, kColumnWidths[c]);
  lisFileList->setColumnHidden(6,
                               Program().LeagueDefaults.ScoringSystem != kScoringSystemWithCodes);
  // Selected rows navy, as the rest of the program's lists.
  QPalette pal = lisFileList->palette();
  pal.setColor(QPalette::Highlight, QColor(Qt::darkBlue));
  pal.setColor(QPalette::HighlightedText, QColor(Qt::white));
  lisFileList->setPalette(pal);
  const bool several = mode == kOpenDelete || mode == kOpenBackup;
  lisFileList->setSelectionMode(several ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
  lisFileList->installEventFilter(this);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(btnHelp);
  bottom->addWidget(btnFAQ);
  bottom->addStretch(1);
  bottom->addWidget(btnCancel);

  int listWidth = 40;
  for (int w : kColumnWidths) listWidth += w;
  lisFileList->setMinimumWidth(listWidth);
  auto* top = new QVBoxLayout(this);
  top->addWidget(lblHints);
  top->addLayout(commandRow_);
  top->addWidget(mainTabs);
  top->addWidget(Edit1);
  top->addWidget(tabsDays2Show);
  top->addWidget(lisFileList, 1);
  top->addLayout(bottom);

  // By mode: the caption, the command button and the file mask.
  const char* caption = "Open a League File";
  switch (mode) {
    case kOpenDelete:
      caption = "Delete a League File from your Computer";
      break;
    case kOpenCopy:
      caption = "Copy a League File to a New Filename";
      mask_ = "*.nxr";
      break;
    case kOpenBackup:
      caption = "Backup a League to Floppy or Elsewhere";
      break;
    case kOpenEmail:
      caption = "Attach League File to E-mail";
      break;
    default:
      break;
  }
  setWindowTitle(ToQString(caption));
  const bool opening = mode == kOpenNewLeague || mode == kOpenLeague;
  btnOpen->setVisible(opening);
  btnNew->setVisible(opening);
  btnDelete->setVisible(mode == kOpenDelete);
  btnCopyLeague->setVisible(mode == kOpenCopy);
  btnConvert->setVisible(false);  // shown for a previous-version league in open mode
  btnBackup->setVisible(mode == kOpenBackup);
  btnEmail->setVisible(mode == kOpenEmail);
  if (mode == kOpenCopy) {
    ShowNew->setVisible(false);
    ShowOldNew->setVisible(false);
  }

  connect(btnOpen, &QPushButton::clicked, this, &TfrmOpenfile::btnOpenClick);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintLeagueList(list_, state_); });
  connect(btnReport, &QPushButton::clicked, this, [this] {
    // The schedule goes day by day: the list is sorted by day first.
    state_.SortColumn = 2;
    state_.SortDescending = false;
    Refill();
    PrintLeagueSchedule(list_, state_, searchResult_);
  });
  connect(btnNew, &QPushButton::clicked, this, [this] {
    if (StartNewLeague() == 1)
      accept();
    else
      QDialog::reject();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteLeaguesOnScreen(*this); });
  connect(btnCopyLeague, &QPushButton::clicked, this, [this] { CopyLeagueOnScreen(*this); });
  connect(btnBackup, &QPushButton::clicked, this, [this] { BackupLeaguesOnScreen(*this, false); });
  connect(btnEmail, &QPushButton::clicked, this, [this] { BackupLeaguesOnScreen(*this, true); });
  connect(btnConvert, &QPushButton::clicked, this, [this] { ConvertLeagueOnScreen(*this); });
  connect(btnHelp, &QPushButton::clicked, this, &TfrmOpenfile::btnHelpClick);
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnCancel, &QPushButton::clicked, this, &TfrmOpenfile::reject);
  connect(Header1, &QHeaderView::sectionClicked, this, &TfrmOpenfile::SortBy);
  connect(tabsDays2Show, &QTabBar::currentChanged, this, &TfrmOpenfile::SetDayFilter);
  connect(lisFileList, &QTreeWidget::itemClicked, this, [this] {
    ShowLeagueInfo(lisFileList->currentIndex().row());
    mainTabs->setCurrentWidget(pgStatus);
  });
  connect(lisFileList, &QTreeWidget::currentItemChanged, this,
          [this] { ShowLeagueInfo(lisFileList->currentIndex().row()); });
  connect(lisFileList, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (listAction_ != kOpenCopy) RunListAction();
  });

  // The list settings and folders of the last showing.
  TProgramSettings& s = ProgramSettings();
  state_.SortColumn = s.SortColumn;
  state_.SortDescending = s.SortDescending;
  state_.WhatToShow = s.WhatToShow;
  state_.DayFilter = 0;
  state_.HighestLane = 0;
  if (s.LastFolder.empty() || !PathIsDirectory(s.LastFolder))
    s.LastFolder = Program().CurrentFolder;
  if (s.SpecificFolder.empty()) s.SpecificFolder = Program().CurrentFolder;
  ckAutoBackup->setChecked(s.BackupReminder);
  lblDefaultDrive->setText(PathText(s.SpecificFolder));
  (s.FolderChoice == 1   ? RadioButton1
   : s.FolderChoice == 2 ? RadioButton3
                         : RadioButton2)
      ->setChecked(true);
  lblDefaultDrive->setEnabled(s.FolderChoice == 2);
  btnDefaultDrive->setEnabled(s.FolderChoice == 2);

  ApplyHints(this);
  AddSearchPage(*this);
  state_.SearchScope = 0;
  ApplyFolderChoice();
}

TfrmOpenfile::~TfrmOpenfile() {
  SaveOpenScreenSettings();
}

void TfrmOpenfile::BuildWhatToShowPage() {
  pgMain = new QWidget(mainTabs);
  pgMain->setObjectName(QStringLiteral("pgMain"));
  mainTabs->addTab(pgMain, QStringLiteral("What to Show"));

  auto* caption = new QLabel(
      QStringLiteral("-- Select your preference for directory when opening a league ---"), pgMain);
  ShowNew = new QRadioButton(QStringLiteral("Show NRX-2003 && NRX-2004 files"), pgMain);
  ShowNew->setObjectName(QStringLiteral("ShowNew"));
  ShowNew->setStatusTip(QStringLiteral("Display only leagues of the new file type."));
  ShowOldNew = new QRadioButton(QStringLiteral("Show All Recognized Files"), pgMain);
  ShowOldNew->setObjectName(QStringLiteral("ShowOldNew"));
  ShowOldNew->setStatusTip(QStringLiteral("Display leagues of old and new file types together."));
  ShowOldNew->setChecked(true);
  auto* types = new QButtonGroup(pgMain);
  types->addButton(ShowNew);
  types->addButton(ShowOldNew);
  connect(ShowNew, &QRadioButton::clicked, this, [this] {
    mask_ = "*.nxr";
    state_.SearchScope = 0;
    Refill();
  });
  connect(ShowOldNew, &QRadioButton::clicked, this, [this] {
    mask_ = "*.nxr;*.lg9";
    state_.SearchScope = 0;
    Refill();
  });

  lblDefaultFolder = InfoLabel(pgMain, "lblDefaultFolder");
  lbllastFolder = InfoLabel(pgMain, "lbllastFolder");

  showGroup_ = new QButtonGroup(pgMain);
  showGroup_->setExclusive(true);
  auto showButton = [this](const char* name, const char* text, int tag) {
    auto* b = MakeToolButton(pgMain, name, text, "Which leagues the list shows");
    b->setCheckable(true);
    showGroup_->addButton(b, tag);
    return b;
  };
  btnCurrent = showButton("btnCurrent", "Current Leagues", 0);
  btnAll = showButton("btnAll", "All Leagues", 1);
  btnCompleted = showButton("btnCompleted", "Completed Leagues", 2);
  btnFuture = showButton("btnFuture", "Future Leagues", 3);
  btnCurrent->setStatusTip(QStringLiteral("Show the leagues bowling now"));
  btnAll->setStatusTip(QStringLiteral("Show every league"));
  btnCompleted->setStatusTip(QStringLiteral("Show the leagues whose season has ended"));
  btnFuture->setStatusTip(QStringLiteral("Show the leagues that start soon or later"));
  btnAll->setChecked(true);
  connect(showGroup_, &QButtonGroup::idClicked, this, &TfrmOpenfile::SetWhatToShow);

  ckAutoBackup = new QCheckBox(
      QStringLiteral("Remind me to backup each league when a league is closed"), pgMain);
  ckAutoBackup->setObjectName(QStringLiteral("ckAutoBackup"));
  ckAutoBackup->setStatusTip(
      QStringLiteral("When a league is closed, prompt you to backup that league."));
  connect(ckAutoBackup, &QCheckBox::toggled, this,
          [](bool on) { ProgramSettings().BackupReminder = on; });

  RadioButton2 = new QRadioButton(QStringLiteral("Default folder for leagues"), pgMain);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton1 = new QRadioButton(QStringLiteral("Last directory/folder accessed"), pgMain);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton3 = new QRadioButton(QStringLiteral("This specific directory:"), pgMain);
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  RadioButton2->setStatusTip(QStringLiteral("Start in the default folder for leagues"));
  RadioButton1->setStatusTip(QStringLiteral("Start in the folder of the last league opened"));
  RadioButton3->setStatusTip(QStringLiteral("Always start in the folder given here"));
  auto* choices = new QButtonGroup(pgMain);
  choices->addButton(RadioButton2, 0);
  choices->addButton(RadioButton1, 1);
  choices->addButton(RadioButton3, 2);
  connect(choices, &QButtonGroup::idClicked, this, &TfrmOpenfile::FolderChoiceClick);

  lblDefaultDrive = new QLineEdit(pgMain);
  lblDefaultDrive->setObjectName(QStringLiteral("lblDefaultDrive"));
  lblDefaultDrive->setStatusTip(
      QStringLiteral("You may type a drive and directory here or click the button to select"));
  // Taken when the typing ends, so that a folder half typed raises no message.
  connect(lblDefaultDrive, &QLineEdit::editingFinished, this, [this] {
    ProgramSettings().SpecificFolder = TextPath(lblDefaultDrive->text());
    if (!suppressFills_) ApplyFolderChoice();
  });
  btnDefaultDrive = MakeToolButton(pgMain, "btnDefaultDrive", "Select Folder",
                                   "Cleck here to select the drive and directory");
  connect(btnDefaultDrive, &QPushButton::clicked, this, &TfrmOpenfile::btnDefaultDriveClick);

  auto* grid = new QGridLayout(pgMain);
  grid->addWidget(caption, 0, 0, 1, 4);
  grid->addWidget(RadioButton2, 1, 0);
  grid->addWidget(lblDefaultFolder, 1, 1, 1, 3);
  grid->addWidget(RadioButton1, 2, 0);
  grid->addWidget(lbllastFolder, 2, 1, 1, 3);
  grid->addWidget(RadioButton3, 3, 0);
  grid->addWidget(lblDefaultDrive, 3, 1, 1, 2);
  grid->addWidget(btnDefaultDrive, 3, 3);
  grid->addWidget(btnCurrent, 4, 0);
  grid->addWidget(btnAll, 4, 1);
  grid->addWidget(btnCompleted, 4, 2);
  grid->addWidget(btnFuture, 4, 3);
  grid->addWidget(ShowNew, 5, 0, 1, 2);
  grid->addWidget(ShowOldNew, 5, 2, 1, 2);
  grid->addWidget(ckAutoBackup, 6, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
}

void TfrmOpenfile::BuildInfoPage() {
  pgStatus = new QWidget(mainTabs);
  pgStatus->setObjectName(QStringLiteral("pgStatus"));
  mainTabs->addTab(pgStatus, QStringLiteral("League Information"));
  lblLeagueName = InfoLabel(pgStatus, "lblLeagueName");
  QFont big = lblLeagueName->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  lblLeagueName->setFont(big);
  lblBowlingDay = InfoLabel(pgStatus, "lblBowlingDay");
  lblLeagueType = InfoLabel(pgStatus, "lblLeagueType");
  lblType = InfoLabel(pgStatus, "lblType");
  lblInfo = InfoLabel(pgStatus, "lblInfo");
  lblInfo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  lblWeek = InfoLabel(pgStatus, "lblWeek");
  lblPres = InfoLabel(pgStatus, "lblPres");
  lblSec = InfoLabel(pgStatus, "lblSec");
  lblTreas = InfoLabel(pgStatus, "lblTreas");
  lblPR = InfoLabel(pgStatus, "lblPR");
  lblLA = InfoLabel(pgStatus, "lblLA");
  lblOpenings = InfoLabel(pgStatus, "lblOpenings");
  lblDirectory = InfoLabel(pgStatus, "lblDirectory");
  lblDirectory->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* located = new QLabel(QStringLiteral("League is located in: "), pgStatus);

  tmrBlink = new QTimer(this);
  tmrBlink->setSingleShot(true);
  connect(tmrBlink, &QTimer::timeout, this, [this] {
    // 400 ms shown, 600 ms hidden.
    blinkOn_ = !blinkOn_;
    lblInfo->setVisible(blinkOn_);
    tmrBlink->start(blinkOn_ ? 400 : 600);
  });

  auto* grid = new QGridLayout(pgStatus);
  grid->addWidget(lblLeagueName, 0, 0, 1, 2);
  grid->addWidget(lblBowlingDay, 1, 0);
  grid->addWidget(lblWeek, 1, 1);
  grid->addWidget(lblLeagueType, 2, 0);
  grid->addWidget(lblInfo, 2, 1);
  grid->addWidget(lblType, 3, 0);
  grid->addWidget(lblPR, 3, 1);
  grid->addWidget(lblPres, 4, 0);
  grid->addWidget(lblLA, 4, 1);
  grid->addWidget(lblSec, 5, 0);
  grid->addWidget(lblOpenings, 5, 1);
  grid->addWidget(lblTreas, 6, 0);
  grid->addWidget(located, 7, 0);
  grid->addWidget(lblDirectory, 8, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
}

void TfrmOpenfile::ApplyFolderChoice() {
  suppressFills_ = true;
  // Completed and future views are not kept from one showing to the next.
  if (state_.WhatToShow > 1) state_.WhatToShow = 1;
  (state_.WhatToShow == 0 ? btnCurrent : btnAll)->setChecked(true);

  TProgramSettings& s = ProgramSettings();
  TProgramGlobals& g = Program();
  Edit1->setText(PathText(g.CurrentFolder));
  if (!PathIsDirectory(s.LastFolder)) s.LastFolder = g.CurrentFolder;
  lbllastFolder->setText(PathText(s.LastFolder));
  lblDefaultFolder->setText(PathText(g.LeagueFolder));
  switch (s.FolderChoice) {
    case 1:
      g.CurrentFolder = s.LastFolder;
      break;
    case 2:
      if (PathIsDirectory(s.SpecificFolder)) {
        g.CurrentFolder = s.SpecificFolder;
      } else {
        ShowDialog("The specified drive/directory:\r\n" + Utf8ToWin1252(s.SpecificFolder.string()) +
                       "\r\nis not found.",
                   kKindMajorProblem, kBtnOk);
        g.CurrentFolder = g.ProgramFolder;
      }
      break;
    default:
      g.CurrentFolder = g.LeagueFolder;
      break;
  }
  suppressFills_ = false;
  Refill();
  busy_ = false;
}

void TfrmOpenfile::SaveOpenScreenSettings() {
  TProgramSettings& s = ProgramSettings();
  s.SortColumn = state_.SortColumn;
  s.SortDescending = state_.SortDescending;
  s.WhatToShow = state_.WhatToShow;
  if (s.FolderChoice == 1) s.LastFolder = Program().CurrentFolder;
  WriteProgramSettings();
}

void TfrmOpenfile::Refill() {
  if (state_.SearchScope > 0) {
    FillLeagueListFromSearch(list_, state_, searchResult_, Now());
  } else {
    if (suppressFills_) return;
    const fs::path folder = Program().CurrentFolder;
    FillLeagueListFromFolder(list_, state_, folder, LeagueFolderListing(folder, mask_), Now());
    Edit1->setText(PathText(folder));
  }
  ShowRows();
}

void TfrmOpenfile::ShowRows() {
  QHeaderView* header = lisFileList->header();
  header->setSortIndicator(state_.SortColumn < kColumnCount ? state_.SortColumn : -1,
                           state_.SortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
  const QColor blue(Qt::blue), navy(Qt::darkBlue), black(Qt::black);
  {
    const QSignalBlocker block(lisFileList);
    lisFileList->clear();
    for (int i = 0; i < list_.Count(); ++i) {
      const TLeagueListEntry& e = list_.Visible(i, state_.SortDescending);
      const std::string texts[kColumnCount] = {StripFileExt(e.Field(kListFile)),
                                               e.Field(kListTitle),
                                               e.Field(kListDay),
                                               e.Field(kListTime),
                                               e.Field(kListLanes),
                                               e.Field(kListAccessed),
                                               e.Field(kListCode),
                                               e.Field(kListStarts),
                                               e.Field(kListEnds),
                                               e.Field(kListVacancies)};
      auto* item = new QTreeWidgetItem(lisFileList);
      for (int c = 0; c < kColumnCount; ++c) {
        item->setText(c, ToQString(texts[c]));
        const bool sorted = c == state_.SortColumn;
        item->setForeground(c, sorted ? blue : c == 1 ? navy : black);
      }
      item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
      item->setTextAlignment(4, Qt::AlignCenter);
    }
  }
  // The sections are at least as wide as their texts.
  for (int c = 0; c < kColumnCount; ++c) {
    if (lisFileList->isColumnHidden(c)) continue;
    lisFileList->resizeColumnToContents(c);
    lisFileList->setColumnWidth(c, std::max(kColumnWidths[c], lisFileList->columnWidth(c)));
  }
  if (state_.SearchScope > 0) return;
  if (list_.Count() == 0) {
    ShowLeagueInfo(-1);
    return;
  }
  {
    const QSignalBlocker block(lisFileList);
    lisFileList->setCurrentItem(lisFileList->topLevelItem(0));
  }
  if (!firstActivation_) lisFileList->setFocus();
  ShowLeagueInfo(0);
}

void TfrmOpenfile::SetSearchResult(std::vector<fs::path> paths, int scope) {
  searchResult_ = std::move(paths);
  state_.SearchScope = scope;
  Refill();
}

void TfrmOpenfile::SetWhatToShow(int whatToShow) {
  state_.WhatToShow = whatToShow;
  if (QAbstractButton* b = showGroup_->button(whatToShow)) {
    const QSignalBlocker block(showGroup_);
    b->setChecked(true);
  }
  state_.SearchScope = 0;
  Refill();
}

void TfrmOpenfile::SetDayFilter(int day) {
  state_.DayFilter = day;
  Refill();
}

void TfrmOpenfile::SortBy(int column) {
  state_.SortDescending = column == state_.SortColumn && !state_.SortDescending;
  state_.SortColumn = column;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Refill();
  QApplication::restoreOverrideCursor();
}

std::vector<int> TfrmOpenfile::SelectedEntries() const {
  std::vector<int> stored;
  for (int i = 0; i < lisFileList->topLevelItemCount(); ++i)
    if (lisFileList->topLevelItem(i)->isSelected())
      stored.push_back(list_.StoredIndex(i, state_.SortDescending));
  return stored;
}

void TfrmOpenfile::UseEntryFolder(int stored) {
  if (state_.SearchScope > 0)
    Program().CurrentFolder = EntryFolder(list_.Stored(stored), state_, searchResult_);
}

void TfrmOpenfile::ClearInfo() {
  for (QLabel* l : {lblLeagueName, lblBowlingDay, lblLeagueType, lblType, lblInfo, lblWeek, lblPres,
                    lblSec, lblTreas, lblPR, lblLA, lblOpenings})
    l->clear();
  tmrBlink->stop();
  lblInfo->setVisible(true);
}

void TfrmOpenfile::ShowLeagueInfo(int visible) {
  ClearInfo();
  convertOffered_ = false;
  btnConvert->setVisible(false);
  if (visible < 0 || visible >= list_.Count()) return;
  const TLeagueInfoPanel p =
      ReadLeagueInfo(list_.Visible(visible, state_.SortDescending), state_, searchResult_);
  convertOffered_ = p.OldFileType && (mode_ == kOpenNewLeague || mode_ == kOpenLeague);
  btnConvert->setVisible(convertOffered_);
  lblDirectory->setText(PathText(p.Directory));
  if (!p.Readable) return;
  if (p.OldFileType) mainTabs->setCurrentWidget(pgStatus);
  lblLeagueName->setText(ToQString(p.LeagueName));
  lblBowlingDay->setText(ToQString(p.BowlingDay));
  lblLeagueType->setText(ToQString(p.LeagueType));
  lblType->setText(ToQString(p.Type));
  lblInfo->setText(ToQString(p.Info));
  lblWeek->setText(ToQString(p.Week));
  lblPres->setText(ToQString(p.Pres));
  lblSec->setText(ToQString(p.Sec));
  lblTreas->setText(ToQString(p.Treas));
  lblPR->setText(ToQString(p.PositionRound));
  lblLA->setText(ToQString(p.Points));
  lblOpenings->setText(ToQString(p.Openings));
  if (p.InfoBlinks) {
    blinkOn_ = true;
    tmrBlink->start(400);
  }
}

bool TfrmOpenfile::RefuseWhileBusy() {
  if (!busy_) return false;
  BusySound();
  return true;
}

void TfrmOpenfile::btnOpenClick() {
  if (RefuseWhileBusy()) return;
  busy_ = true;
  const std::vector<int> selected = SelectedEntries();
  if (!selected.empty()) {
    UseEntryFolder(selected.front());
    const std::string stem = StripFileExt(list_.Stored(selected.front()).Field(kListFile));
    if (OpenLeagueAndShowMenu(stem)) {
      resultName_ = stem;
      busy_ = false;
      accept();
      return;
    }
  }
  busy_ = false;
}

void TfrmOpenfile::RunListAction() {
  if (SelectedEntries().empty()) return;
  switch (listAction_) {
    case kOpenNewLeague:
    case kOpenLeague:
      if (convertOffered_)
        ConvertLeagueOnScreen(*this);
      else
        btnOpenClick();
      break;
    case kOpenDelete:
      DeleteLeaguesOnScreen(*this);
      break;
    case kOpenCopy:
      CopyLeagueOnScreen(*this);
      break;
    case kOpenBackup:
    case kOpenEmail:
      BackupLeaguesOnScreen(*this, listAction_ == kOpenEmail);
      break;
    default:
      break;
  }
}

int TfrmOpenfile::StartNewLeague() {
  if (RefuseWhileBusy()) return 2;
  busy_ = true;
  std::string name;
  fs::path folder = Program().CurrentFolder;
  if (ShowNewLeagueName(name, 50, folder, "Creating a New League", true) != 1) {
    busy_ = false;
    return 2;
  }
  Program().CurrentFolder = folder;
  Edit1->setText(PathText(folder));
  const std::string stem = NewLeagueStem(name);
  const std::set<std::string> before = LeagueFilesPresent(folder, stem);
  if (Open_League({}, stem, true, true) != 0) {
    busy_ = false;
    return 2;
  }
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  TLeagueScreensPort& steps = LeagueScreensPort();
  if (steps.ShowNewLeagueRules(1) == 2) {
    // Given up before it had rules: the half-made league is closed and the files made
    // for it go, so that it is neither listed nor opened as a league of no weeks.
    const fs::path made = OpenLeague().Files.Folder;
    ClearOpenLeague();
    RemoveLeagueFilesMadeSince(made.empty() ? folder : made, stem, before);
    busy_ = false;
    return 2;
  }
  Create_League();
  GoToMenuPage(kPageLeague, 0);
  steps.ShowNewLeagueLanes(1);
  GoToMenuPage(kPageSetup, 0);
  resultName_ = stem;
  busy_ = false;
  return 1;
}

void TfrmOpenfile::FolderChoiceClick(int choice) {
  ProgramSettings().FolderChoice = choice;
  lblDefaultDrive->setEnabled(choice == 2);
  btnDefaultDrive->setEnabled(choice == 2);
  if (!suppressFills_) ApplyFolderChoice();
}

void TfrmOpenfile::btnDefaultDriveClick() {
  TProgramSettings& s = ProgramSettings();
  fs::path folder = s.SpecificFolder;
  if (SelectDirectory("Select default data directory", folder)) s.SpecificFolder = folder;
  SaveOpenScreenSettings();
  lblDefaultDrive->setText(PathText(s.SpecificFolder));
  if (!suppressFills_) ApplyFolderChoice();
}

// F1: the topic of what the screen is open for.
void TfrmOpenfile::ShowScreenHelp() {
  btnHelpClick();
}

void TfrmOpenfile::btnHelpClick() {
  switch (mode_) {
    case kOpenNewLeague:
    case kOpenLeague:
      ShowHelpTopic("hopen_league");
      break;
    case kOpenDelete:
      ShowHelpTopic("hdelete_leagues");
      break;
    case kOpenBackup:
      ShowHelpTopic("hbackup_leagues");
      break;
    default:
      ShowHelpContents();
      break;
  }
}

void TfrmOpenfile::reject() {
  QDialog::reject();
}

void TfrmOpenfile::keyPressEvent(QKeyEvent* e) {
  // Shift+F1 is no help key here.
  if (e->key() == Qt::Key_F1 && (e->modifiers() & Qt::ShiftModifier)) {
    QDialog::keyPressEvent(e);
    return;
  }
  // Enter belongs to the list, never to a default button.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  if (e->key() == Qt::Key_F7 && (e->modifiers() & Qt::ShiftModifier)) {
    ShowPrintScreen(this, "Open League");
    return;
  }
  if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::NoModifier) {
    PrintLeagueList(list_, state_);
    return;
  }
  TScreenForm::keyPressEvent(e);
}

bool TfrmOpenfile::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lisFileList && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunListAction();
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

void TfrmOpenfile::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    busy_ = false;
    ApplyHints(this);
    if (firstActivation_) lisFileList->setFocus();
    firstActivation_ = false;
  }
  QDialog::changeEvent(e);
}

bool OpenLeagueAndShowMenu(const std::string& stem) {
  FileLockState().LeagueLocked = 0;
  if (Open_League({}, stem, false, true) != 0) return false;
  GoToMenuPage(ProgramSettings().StartInMyMenu ? kPageMyMenu : kPageLeague, 0);
  return true;
}

int ShowOpenLeagueScreen(int mode, std::string& name) {
  // The list reads every header into the league's rules record: an open league is
  // saved and closed first, so that nothing of it is overwritten. A new league given up
  // before it is made opens it again, as if it had never been closed.
  fs::path before;
  if (!NoLeagueOpen()) {
    before = OpenLeague().Files.Stem;
    Close_League();
    ClearOpenLeague();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmOpenfile form(mode, QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  int result;
  if (mode == kOpenNewLeague) {
    form.show();
    result = form.StartNewLeague() == 1 ? QDialog::Accepted : QDialog::Rejected;
  } else {
    result = form.exec();
  }
  name = result == QDialog::Accepted ? form.ResultName() : std::string();
  if (name.empty()) OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{0});
  if (mode == kOpenNewLeague && result != QDialog::Accepted && !before.empty() && NoLeagueOpen())
    Open_League(before.parent_path(), before.filename().string(), false, false);
  return result;
}

}  // namespace nrx
