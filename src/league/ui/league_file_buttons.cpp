#include "league/ui/league_file_buttons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/file_names.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/convert/old_league_convert.h"
#include "league/lifecycle/league_file_commands.h"
#include "league/ui/new_league_name_screen.h"
#include "league/ui/open_screen.h"
#include "screens/menu_commands.h"
#include "screens/ui/folder_screens.h"

namespace nrx {
namespace fs = std::filesystem;

namespace {

// The screen's list, worked on by the commands; the screen refills its own afterwards.
struct TScreenCopy {
  explicit TScreenCopy(TfrmOpenfile& form)
      : list(form.List()), state(form.ListState()), searchResult(form.SearchResult()) {}
  TLeagueFileView View() { return {list, state, searchResult}; }
  // One flag per visible position.
  std::vector<bool> Selected(const TfrmOpenfile& form) const {
    const std::vector<int> stored = form.SelectedEntries();
    std::vector<bool> flags(static_cast<std::size_t>(list.Count()), false);
    for (int v = 0; v < list.Count(); ++v)
      flags[static_cast<std::size_t>(v)] =
          std::find(stored.begin(), stored.end(), list.StoredIndex(v, state.SortDescending)) !=
          stored.end();
    return flags;
  }
  TLeagueList list;
  TLeagueListState state;
  std::vector<fs::path> searchResult;
};

int FirstSelected(const std::vector<bool>& flags) {
  const auto at = std::find(flags.begin(), flags.end(), true);
  return at == flags.end() ? -1 : static_cast<int>(at - flags.begin());
}

void PumpMessages() {
  QCoreApplication::processEvents();
}

bool searching = false;  // a search runs; a second one is not started from its messages

void Search(TfrmOpenfile& form, int scope, bool previousVersion) {
  if (searching) return;
  searching = true;
  const fs::path folder = Program().CurrentFolder;
  const fs::path start = scope == 2 ? DriveRoot(folder) : folder;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<fs::path> found = SearchForLeagues(start, previousVersion, PumpMessages);
  QApplication::restoreOverrideCursor();
  searching = false;
  form.SetSearchResult(std::move(found), scope);
}

}  // namespace

void DeleteLeaguesOnScreen(TfrmOpenfile& form) {
  if (form.RefuseWhileBusy()) return;
  form.SetBusy(true);
  TScreenCopy copy(form);
  std::vector<bool> selected = copy.Selected(form);
  const bool several = std::count(selected.begin(), selected.end(), true) > 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DeleteSelectedLeagues(copy.View(), selected, several);
  QApplication::restoreOverrideCursor();
  form.Refill();
  form.SetBusy(false);
}

void BackupLeaguesOnScreen(TfrmOpenfile& form, bool forEmail) {
  if (form.RefuseWhileBusy()) return;
  form.SetBusy(true);
  TScreenCopy copy(form);
  const std::vector<bool> selected = copy.Selected(form);
  BackupSelectedLeagues(copy.View(), selected, forEmail);
  form.Refill();
  form.SetBusy(false);
  if (forEmail) form.accept();
}

void CopyLeagueOnScreen(TfrmOpenfile& form) {
  // The copy keeps others out while it runs, but does not wait for them.
  form.SetBusy(true);
  TScreenCopy copy(form);
  const bool limitTo8 = Program().Limit8CharNames;
  CopyListedLeague(
      copy.View(), FirstSelected(copy.Selected(form)), limitTo8, [limitTo8](std::string& name) {
        fs::path folder = Program().CurrentFolder;
        return ShowNewLeagueName(name, limitTo8 ? 8 : 100, folder, "Copy League", false) == 1;
      });
  form.SetBusy(false);
  form.Refill();
}

void ConvertLeagueOnScreen(TfrmOpenfile& form) {
  const std::string folder = Program().LeagueFolder.string();
  if (ShowDialog("This will copy and convert the file for use with NRX-2004. It will be put into "
                 "the folder:\r\n  " +
                     folder + "\r\n  >>>---> Do you wish to continue?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return;
  // The conversion keeps others out while it runs, but does not wait for them.
  form.SetBusy(true);
  const std::vector<int> selected = form.SelectedEntries();
  bool converted = false;
  fs::path path;
  if (!selected.empty()) {
    form.UseEntryFolder(selected.front());
    path = Program().CurrentFolder /
           StripFileExt(form.List().Stored(selected.front()).Field(kListFile));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    converted = ConvertOldLeague(path, 100);
    QApplication::restoreOverrideCursor();
  }
  form.SetBusy(false);
  if (!converted) return;
  form.Refill();
  if (ShowDialog("Would you like to open this league now?", kKindQuestion, kBtnYes | kBtnNo) !=
      kResultYes)
    return;
  Program().CurrentFolder = Program().LeagueFolder;
  if (OpenLeagueAndShowMenu(path.string())) {
    form.SetResultName(path.string());
    form.accept();
  }
}

void AddSearchPage(TfrmOpenfile& form) {
  QTabWidget* tabs = form.MainTabs();
  if (!tabs) return;
  auto* page = new QWidget(tabs);
  page->setObjectName(QStringLiteral("pgSearch"));
  auto button = [page](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(ToQString(caption), page);
    b->setObjectName(ToQString(name));
    b->setStatusTip(ToQString(hint));
    b->setAutoDefault(false);
    return b;
  };
  auto caption = [page](const char* text) {
    auto* l = new QLabel(ToQString(text), page);
    l->setWordWrap(true);
    return l;
  };
  QPushButton* tree = button("epFocusButton1", "Search Current Tree",
                             "Search the Folder selected and all its sub folders for leagues");
  QPushButton* drive = button("epFocusButton2", "Search Current Drive",
                              "Search every folder of the drive for leagues");
  auto* allOld = new QRadioButton(QStringLiteral("Show All pre-NRX-2003 files"), page);
  allOld->setObjectName(QStringLiteral("btnAllOld"));
  allOld->setStatusTip(QStringLiteral("Look for leagues of the previous versions (*.lg9)"));
  auto* allNew = new QRadioButton(QStringLiteral("Show NRX-2003 && NRX-2004 files"), page);
  allNew->setObjectName(QStringLiteral("btnAllNew"));
  allNew->setStatusTip(QStringLiteral("Look for leagues of this version (*.nxr)"));
  allNew->setChecked(true);
  auto* types = new QButtonGroup(page);
  types->addButton(allOld);
  types->addButton(allNew);

  TfrmOpenfile* f = &form;
  QObject::connect(tree, &QPushButton::clicked, page,
                   [f, allOld] { Search(*f, 1, allOld->isChecked()); });
  QObject::connect(drive, &QPushButton::clicked, page,
                   [f, allOld] { Search(*f, 2, allOld->isChecked()); });
  QObject::connect(types, &QButtonGroup::buttonClicked, page, [f, allOld] {
    Search(*f, f->ListState().SearchScope == 2 ? 2 : 1, allOld->isChecked());
  });

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      caption("Search the Folder selected on the right and all sub folders for leagues."));
  layout->addWidget(tree);
  layout->addWidget(caption(
      "Search all folders and sub folders on the drive selected on the right for leagues."));
  layout->addWidget(drive);
  layout->addWidget(allNew);
  layout->addWidget(allOld);
  layout->addStretch(1);
  tabs->addTab(page, QStringLiteral("Search for Leagues"));
}

void PutLeagueFileCommandsOnMenu() {
  TMenuCommand tools;
  tools.Caption = [] { return std::string("File Dump / Folder Viewer"); };
  tools.Hint = "Look inside any file as text or a hex dump, or list and print a folder";
  tools.Run = [] {
    ShowFileDump(0);
    return 0;
  };
  SetMenuCommand(kPageMaintenance, 3, tools);
}

}  // namespace nrx
