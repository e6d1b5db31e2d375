#include "scoring/ui/import_details_screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "foundation/file_opener.h"
#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "scoring/import_details.h"
#include "scoring/interface_file_report.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/pick_bowler.h"
#include "screens/ui/folder_screens.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

TfrmScoreImport* window = nullptr;

// The program's warning colour marks scores where none belong.
const QColor kWarning(255, 128, 0);

QColor CellColour(TLaneMapCell cell) {
  switch (cell) {
    case TLaneMapCell::Unused:
      return {128, 128, 128};
    case TLaneMapCell::Ok:
      return {0, 255, 255};
    case TLaneMapCell::TooMany:
      return {255, 0, 0};
    case TLaneMapCell::TooFew:
      return {0, 128, 0};
    case TLaneMapCell::Beyond:
      return {192, 192, 192};
    default:
      return kWarning;
  }
}

QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  return list;
}

void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  const int row = list->currentRow();
  list->clear();
  for (const std::string& line : lines) list->addItem(ToQString(line));
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

QWidget* Titled(QWidget* parent, const char* title, QWidget* content) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QString::fromLatin1(title), box));
  layout->addWidget(content, 1);
  return box;
}

}  // namespace

TfrmScoreImport::TfrmScoreImport(QWidget* parent) : TScreenForm(parent, "") {
  setObjectName(QStringLiteral("frmScoreImport"));
  setWindowTitle(QStringLiteral("frmScoreImport"));

  auto* btnDone =
      MakeToolButton(this, "btnDone", "&Done", "ESC - Close this form and return to the menu");
  auto* btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");
  auto* btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ",
                                "Ctrl-F1 -- A list of frequently asked questions; list of latest "
                                "updates; and more!");
  auto* btnPrint =
      MakeToolButton(this, "btnPrint", "&Print", "F7 -- Print the file shown in the viewer");
  auto* btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Screen",
                                        "Print this screen or save screen image to a disk file");
  connect(btnDone, &QPushButton::clicked, this, &QWidget::hide);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintShownFile(); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpContents(); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { PrintScreenService().ShowPrintScreen(this, "Autoscore Details"); });
  auto* bar = new QHBoxLayout;
  bar->addWidget(MakeStatusPane("lblHints"), 1);
  for (QPushButton* b : {btnPrint, btnPrintScreen, btnHelp, btnFAQ, btnDone}) bar->addWidget(b);

  pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("pages"));

  // Import Summary
  auto* summary = new QWidget(pages);
  tblLaneMap = new QTableWidget(summary);
  tblLaneMap->setObjectName(QStringLiteral("tblLaneMap"));
  tblLaneMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblLaneMap->horizontalHeader()->setDefaultSectionSize(28);
  tblLaneMap->verticalHeader()->setDefaultSectionSize(18);
  auto* legend = new QHBoxLayout;
  const std::pair<const char*, QColor> kLegend[] = {
      {"Need to enter more scores", CellColour(TLaneMapCell::TooFew)},
      {"Game is OK", CellColour(TLaneMapCell::Ok)},
      {"     Too many scores entered", CellColour(TLaneMapCell::TooMany)},
      {"Scores found where there shouldn't be any scores", kWarning},
      {"Lane not used", CellColour(TLaneMapCell::Unused)}};
  for (const auto& [caption, colour] : kLegend) {
    auto* b = new QPushButton(QString::fromLatin1(caption), summary);
    b->setEnabled(false);
    b->setStyleSheet(QStringLiteral("background-color: %1; color: black").arg(colour.name()));
    legend->addWidget(b);
  }
  lstXref = MakeList(summary, "lstXref");
  lstUnknown = MakeList(summary, "lstUnknown");
  lstCrossReferences = MakeList(summary, "lstCrossReferences");
  btnMatch = MakeToolButton(summary, "btnMatch", "Match with Existing Bowler",
                            "Select a name to match with an existing bowler");
  btnRemove = MakeToolButton(summary, "btnRemove", "Remove Cross Reference",
                             "Take the selected cross-reference out");
  connect(btnMatch, &QPushButton::clicked, this, [this] { Match(); });
  connect(btnRemove, &QPushButton::clicked, this, [this] { Remove(); });
  pnlNot4 = new QLabel(
      QStringLiteral("Name crossreferencing is not available until your scoring system upgrades "
                     "to accommodate Orv scoring interface file revision 4."),
      summary);
  pnlNot4->setObjectName(QStringLiteral("pnlNot4"));
  pnlNot4->setWordWrap(true);
  auto* names = new QGridLayout;
  names->addWidget(Titled(summary, "Name ID Reference List", lstXref), 0, 0);
  names->addWidget(Titled(summary, "Unidentified Bowlers in Import File", lstUnknown), 0, 1);
  names->addWidget(Titled(summary, "Cross-References to Bowlers", lstCrossReferences), 0, 2);
  names->addWidget(
      new QLabel(QStringLiteral("Select a name to match with an existing bowler"), summary), 1, 1);
  names->addWidget(btnMatch, 2, 1);
  names->addWidget(btnRemove, 2, 2);
  names->addWidget(pnlNot4, 3, 0, 1, 3);
  auto* summaryLayout = new QVBoxLayout(summary);
  summaryLayout->addWidget(Titled(summary, "Lane Map of Scores in Score-Import File", tblLaneMap),
                           1);
  summaryLayout->addLayout(legend);
  summaryLayout->addLayout(names, 1);
  pages->addTab(summary, QStringLiteral("Import Summary"));
  pages->addTab(new QWidget(pages), QStringLiteral("Debug"));

  // Files
  auto* files = new QWidget(pages);
  lstFileNames = MakeList(files, "lstFileNames");
  lstImportData = MakeList(files, "lstImportData");
  edFileViewer = new QPlainTextEdit(files);
  edFileViewer->setObjectName(QStringLiteral("edFileViewer"));
  edFileViewer->setReadOnly(true);
  edFileViewer->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* btnClear =
      MakeToolButton(files, "btnClearFileList", "Clear List", "Clear the recently used file list");
  auto* btnPrintFile =
      MakeToolButton(files, "epFocusButton1", "Print File", "Print the file displayed ");
  auto* btnDisplay = MakeToolButton(files, "btnDisplayFile", "Display File",
                                    "Show the selected file in the viewer");
  auto* btnNotepad = MakeToolButton(files, "epFocusButton3", "Open with Notepad",
                                    "Open the selected file in the text editor");
  auto* btnDump = MakeToolButton(files, "epFocusButton5", "Show file dump",
                                 "Show the selected file byte by byte");
  auto* btnFolders = MakeToolButton(files, "epFocusButton6", "Show Directory Lists",
                                    "Show the folders and their files");
  connect(btnClear, &QPushButton::clicked, this, [this] {
    ImportDetails().Files.clear();
    Refill();
  });
  connect(btnPrintFile, &QPushButton::clicked, this, [this] { PrintShownFile(); });
  connect(btnDisplay, &QPushButton::clicked, this, [this] { DisplayFile(); });
  connect(btnNotepad, &QPushButton::clicked, this, [this] {
    DisplayFile();
    std::error_code ec;
    if (std::filesystem::exists(SelectedFile(), ec)) OpenInNotepad(SelectedFile());
  });
  connect(btnDump, &QPushButton::clicked, this, [] { ShowFileDump(1); });
  connect(btnFolders, &QPushButton::clicked, this, [] { ShowDirectoryViewer(); });
  auto* fileButtons = new QHBoxLayout;
  for (QPushButton* b : {btnClear, btnPrintFile, btnDisplay, btnNotepad, btnDump, btnFolders})
    fileButtons->addWidget(b);
  auto* filesLayout = new QGridLayout(files);
  filesLayout->addWidget(Titled(files, "Most recent files accessed or written", lstFileNames), 0,
                         0);
  filesLayout->addWidget(Titled(files, "Summary of scores file", lstImportData), 1, 0);
  filesLayout->addWidget(edFileViewer, 0, 1, 2, 1);
  filesLayout->setColumnStretch(1, 2);
  filesLayout->addLayout(fileButtons, 2, 0, 1, 2);
  pages->addTab(files, QStringLiteral("Files"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(pages, 1);
  resize(1000, 640);

  const TScoringSettings& s = ScoringSettings();
  move(s.DebugFormLeft, s.DebugFormTop);
  LoadCrossReferences();
}

void TfrmScoreImport::SelectSummary() {
  pages->setCurrentIndex(0);
}

void TfrmScoreImport::Refill() {
  const TImportDetails& d = ImportDetails();
  Fill(lstXref, d.Xref);
  Fill(lstUnknown, d.Unknown);
  Fill(lstCrossReferences, d.CrossReferences);
  Fill(lstImportData, d.ImportData);
  const int files = lstFileNames->count();
  Fill(lstFileNames, d.Files);
  if (lstFileNames->count() > files) lstFileNames->setCurrentRow(lstFileNames->count() - 1);
  FillLaneMap();
}

void TfrmScoreImport::FillLaneMap() {
  const TRecapData& r = RecapData();
  const int lanes = std::clamp(r.HighestLane + 2, 1, 200);
  const int games = std::clamp<int>(r.GamesPerNight + 3, 1, kLaneMapGames);
  tblLaneMap->setColumnCount(lanes);
  tblLaneMap->setRowCount(games);
  for (int lane = 1; lane <= lanes; ++lane) {
    tblLaneMap->setHorizontalHeaderItem(lane - 1, new QTableWidgetItem(QString::number(lane)));
    for (int game = 1; game <= games; ++game) {
      if (lane == 1)
        tblLaneMap->setVerticalHeaderItem(
            game - 1, new QTableWidgetItem(QStringLiteral("Game %1").arg(game)));
      auto* cell = new QTableWidgetItem;
      cell->setBackground(CellColour(LaneMapCell(lane, game)));
      tblLaneMap->setItem(game - 1, lane - 1, cell);
    }
  }
}

void TfrmScoreImport::ApplyRevision() {
  // Names come back from the lanes only from revision 4 of the interface on.
  const bool names =
      StrToLongInt(TrimBlanks(ScoringSettings().Scoring_Version)) > 3 || Program().DebugMode;
  pnlNot4->setVisible(!names);
  for (QWidget* w : std::initializer_list<QWidget*>{btnMatch, btnRemove, lstUnknown,
                                                    lstCrossReferences, lstXref})
    w->setEnabled(names);
}

void TfrmScoreImport::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  ApplyHints(this);
  Refill();
  ApplyRevision();
}

void TfrmScoreImport::changeEvent(QEvent* e) {
  TScreenForm::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    Refill();
    ApplyRevision();
  } else {
    RememberPosition();
  }
}

void TfrmScoreImport::hideEvent(QHideEvent* e) {
  TScreenForm::hideEvent(e);
  if (e->spontaneous()) return;
  SaveCrossReferences();
  RememberPosition();
}

void TfrmScoreImport::RememberPosition() {
  TScoringSettings& s = ScoringSettings();
  s.DebugFormLeft = x();
  s.DebugFormTop = y();
}

void TfrmScoreImport::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = e->key();
  if (key == Qt::Key_Escape) {
    hide();
    return;
  }
  if (key == Qt::Key_F1) {
    if (mods & Qt::ShiftModifier) return;
    if (mods == Qt::ControlModifier)
      ShowHelpFaq();
    else
      ShowHelpContents();
    return;
  }
  if (key == Qt::Key_F7 && mods == Qt::ShiftModifier) {
    PrintScreenService().ShowPrintScreen(this, "Autoscore Details");
    return;
  }
  if (key == Qt::Key_F7 && mods == Qt::NoModifier) {
    PrintShownFile();
    return;
  }
  const bool swallowed = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End ||
                         key == Qt::Key_Home || key == Qt::Key_Up || key == Qt::Key_Down ||
                         (key >= Qt::Key_F2 && key <= Qt::Key_F12);
  if (swallowed) return;
  TScreenForm::keyPressEvent(e);
}

void TfrmScoreImport::Match() {
  QListWidgetItem* item = lstUnknown->currentItem();
  if (item == nullptr) return;
  std::string name = CrossReferenceName(FromQString(item->text()));
  if (name.size() > kCrossReferenceWidth) name.resize(kCrossReferenceWidth);
  TPlayerRec rec;
  InitPlayerRecord(rec);
  rec.Set(player::FullName, name);
  if (!PickBowlerForPlayer(name, rec)) return;
  AddCrossReference(name, rec.Get(player::BowlerId), rec.Get(player::FullName));
  Refill();
}

void TfrmScoreImport::Remove() {
  const int row = lstCrossReferences->currentRow();
  if (row < 0) return;
  RemoveCrossReference(static_cast<std::size_t>(row));
  Refill();
}

std::string TfrmScoreImport::SelectedFile() const {
  QListWidgetItem* item = lstFileNames->currentItem();
  return item != nullptr ? FromQString(item->text()) : std::string();
}

void TfrmScoreImport::DisplayFile() {
  edFileViewer->clear();
  shownFile_.clear();
  shownText_.clear();
  const std::string file = SelectedFile();
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  // Exchange files are small; anything else is shown only in part.
  constexpr std::size_t kMostShown = 1 << 20;
  std::ifstream in(file, std::ios::binary);
  std::string text(kMostShown, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  edFileViewer->setPlainText(ToQString(text));
  shownFile_ = file;
  shownText_ = std::move(text);
}

void TfrmScoreImport::PrintShownFile() {
  // The bytes as read rather than the viewer's text: the exchange files are 8-bit.
  if (shownFile_.empty()) return;
  PrintInterfaceFile(shownFile_, shownText_);
}

TfrmScoreImport* ImportDetailsWindow() {
  return window;
}

void ShowImportDetails(bool show) {
  if (window == nullptr) window = new TfrmScoreImport(QApplication::activeWindow());
  QApplication::processEvents();
  window->SelectSummary();
  if (show) window->show();
}

void CloseImportDetails(bool release) {
  if (window == nullptr) return;
  if (!release) {
    window->hide();
    return;
  }
  window->hide();
  delete window;
  window = nullptr;
  QApplication::processEvents();
}

}  // namespace nrx
