// The address book's frame: the opening, the tabs and the entry list, the moves between
// entries, the tool buttons and the closing. The controls, the entry panel, the roster
// and the keys live in their own files.
#include "planner/ui/addr_book_screen.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controls/ui/orv_line_edit.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/league_events.h"
#include "planner/address_book.h"
#include "planner/bowler_fields.h"
#include "planner/bowler_history.h"
#include "planner/bowler_history_report.h"
#include "planner/mailing_label.h"
#include "planner/roster_panel.h"
#include "planner/ui/addr_book_helpers.h"
#include "planner/ui/planner_screen.h"
#include "print/engine/mailing_label.h"
#include "print/ui/print_screen.h"
#include "reports/ui/reports_screen.h"
#include "screens/calculator.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/list_header.h"
#include "screens/ui/screen_fit.h"
#include "settings/program_settings.h"

namespace nrx {

using namespace addr_book;

TfrmAddrBook::TfrmAddrBook(int tag, int team, QWidget* parent)
    : TScreenForm(parent, "Address_Book_Functions") {
  setObjectName(QStringLiteral("frmAddrBook"));
  ForceAddressBookDateFormat();
  setWindowTitle(Q(AddressBookCaption()));

  BuildControls();
  ConnectEntryPanel();
  ConnectRosterPanel();
  ConnectToolButtons();

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  for (QWidget* w :
       {static_cast<QWidget*>(btnAdd), NamePanel, static_cast<QWidget*>(Tab1), RzPanel1})
    w->setAttribute(Qt::WA_Hover);

  // Showing: the Bowler Search list stays as this screen puts it while it is open.
  TAddrBookState& s = AddrBookState();
  s.Modified = false;
  s.Pinned = false;
  s.LoadedTeam = 0;
  IndexBowlerSearchLetters();
  BowlerSearchList().SetSorted(false);
  ApplyShowTag(tag);
  if (team > 0 && team <= TeamCount()) {
    lstTeams->setCurrentRow(team - 1);
    s.Pinned = true;
    ShowTeamRoster(team);
  } else if (lstTeams->count() > 0) {
    lstTeams->setCurrentRow(0);
  }
  btnSort->hide();
  lblShow->hide();
  lblbadID->setVisible(!s.IdValid);
  ApplyHints(this);
  RefreshEntryView();
  if (tag < 0) SpeedButton1->setChecked(false);
  btnDone->setFocus();
}

void TfrmAddrBook::ConnectToolButtons() {
  connect(btnDone, &QPushButton::clicked, this, [this] { CloseBook(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    ReloadEntry();
    RefreshEntryView();
  });
  connect(btnNew, &QPushButton::clicked, this, [this] {
    GoToNewBowler();
    RefreshEntryView();
    txtFirst->setFocus();
  });
  connect(btnSort, &QPushButton::clicked, this, [this] {
    ResortBowlers();
    btnSort->hide();
    RefreshEntryView();
  });
  connect(btnInstantLabel, &QPushButton::clicked, this, [this] {
    SaveCurrentEntry();
    const TAddrBookState& s = AddrBookState();
    const TMailingLabelLines lines =
        IsBowlerTab(s.Tab) ? BowlerLabelLines(WorkBowler()) : AddressLabelLines(s.Entry);
    PrintMailingLabel(lines.Name, lines.SecondLine, lines.Street, lines.ReturnAddress,
                      lines.CityLine);
    txtFirst->setFocus();
  });
  connect(btnHistory, &QPushButton::clicked, this, [this] {
    const TKeepWorkBowler keep;
    SlotBowler(2, 13) = WorkBowler();
    PrintBowlerHistory(BowlerHistoryLines(SlotBowler(2, 13), Rules()));
    BowlerHook();
    AwardHistoryNoOp();
    txtFirst->setFocus();
  });
  // The mass e-mail screen (its own labels for the bowlers chosen there), the reports
  // screen and the league planner; the book is left and come back to around each.
  connect(btnLabels, &QPushButton::clicked, this,
          [this] { RunOverBook([] { LeagueScreensPort().ShowEmailList(); }); });
  connect(btnPrint, &QPushButton::clicked, this,
          [this] { RunOverBook([] { ShowReportsScreen(0); }); });
  connect(btnCalendar, &QPushButton::clicked, this, [this] { RunOverBook(ShowLeaguePlanner); });
  connect(btnPrintScreen, &QPushButton::clicked, this, [this] {
    AddrBookState().Modified = true;
    const TKeepWorkBowler keep;
    ShowPrintScreen(this, "Bowler Information");
  });
  connect(btnCalculator, &QPushButton::clicked, this, [] {
    SaveCurrentEntry();
    StartCalculator();
  });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    SaveCurrentEntry();
    ShowHelpTopic("Address_Book_Functions");
    txtFirst->setFocus();
  });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  // Released, the book is only its tabs and list: a narrow window to pick a bowler.
  connect(SpeedButton1, &QPushButton::toggled, this, [this](bool on) {
    for (QPushButton* b : hiddenInCompact_) b->setVisible(on);
    NamePanel->setVisible(on);
    namePanelScroll_->setVisible(on);
    if (on) {
      RefreshEntryView();
    } else {
      RzPanel2->hide();
      SetRosterPanelsVisible(false);
    }
    RefitWindow(this);
  });
}

void TfrmAddrBook::RefreshEntryView() {
  TAddrBookState& s = AddrBookState();
  filling_ = true;
  lblShow->hide();
  {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(s.Tab);
  }
  Tab1->setEnabled(s.IdValid);
  FillEntryList();
  NamePanel->setEnabled(false);
  if (IsBowlerTab(s.Tab)) {
    RzPanel2->show();
    ShowBowlerFromSlot();
  } else {
    RzPanel2->hide();
    SetRosterPanelsVisible(false);
    for (QPushButton* b : {btnNotPart, btnSub, btnDelete, btnQuit, btnAdd, btnDrop})
      EnableButton(b, false);
    ListBox1->clear();
    ShowImportantAddress();
    EnableButton(btnHistory, false);
  }
  NamePanel->setEnabled(true);
  UpdateRosterPanels();
  if (!SpeedButton1->isChecked()) {
    RzPanel2->hide();
    SetRosterPanelsVisible(false);
  }
  filling_ = false;
}

void TfrmAddrBook::FillEntryList() {
  const TAddrBookState& s = AddrBookState();
  const QSignalBlocker block(NameList);
  hdrNames->SetColumns(NameListColumns(s.Tab == 0, 35, 129));
  NameList->clear();
  for (const std::string& row : EntryListRows(s.Tab)) {
    std::string shown = row;
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    auto* item = new QListWidgetItem(Q(TrimText(shown)), NameList);
    item->setData(Qt::UserRole, Q(row));
  }
  NameList->setCurrentRow(s.Entry - 1);
}

void TfrmAddrBook::Tab1Change(int index) {
  TAddrBookState& s = AddrBookState();
  btnDone->setFocus();
  if (!ChangeTab(index)) {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(s.Tab);
    txtBirthday->setFocus();
    return;
  }
  RefreshEntryView();
  if (txtFirst->isEnabled()) txtFirst->setFocus();
}

void TfrmAddrBook::NameListClick(int row) {
  if (!PickEntry(row)) {
    txtBirthday->setFocus();
    return;
  }
  RefreshEntryView();
}

void TfrmAddrBook::PageTo(bool forward) {
  TAddrBookState& s = AddrBookState();
  if (!s.IdValid) return;
  if (txtBirthday->hasFocus() && !BirthdayCheck()) {
    ShowDialog("Value is not a valid date", kKindMajorProblem, kBtnOk);
    return;
  }
  if (s.BirthdayInvalid) {
    ShowDialog("Value is not a valid date", kKindMajorProblem, kBtnOk);
    return;
  }
  if (forward)
    NextEntry();
  else
    PreviousEntry();
  RefreshEntryView();
  if (txtFirst->isEnabled()) txtFirst->setFocus();
}

void TfrmAddrBook::CloseBook() {
  TAddrBookState& s = AddrBookState();
  if (txtBirthday->hasFocus()) BirthdayCheck();
  done(1);
  static_cast<void>(s);
}

void TfrmAddrBook::done(int result) {
  TAddrBookState& s = AddrBookState();
  // An ID number that cannot be read keeps the book open until it is mended.
  if (!s.IdValid) return;
  SaveCurrentEntry();
  s.LastShownEntry = -1;
  BowlerSearchList().SetSorted(true);
  IndexBowlerSearchLetters();
  TScreenForm::done(result);
}

void TfrmAddrBook::RunOverBook(void (*run)()) {
  DeactivateAddressBook();
  if (run) run();
  ActivateAddressBook();
  RefreshEntryView();
}

int ShowBowlerInfo(int tag, int team) {
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string laneCertification = Program().LeagueDefaults.LaneCertification;
  int result = 0;
  {
    AddrBookState().BirthdayInvalid = false;
    TfrmAddrBook form(tag, team, QApplication::activeWindow());
    SetOpeningPlace(&form, tag < 0 ? TOpeningPlace::TopLeft : TOpeningPlace::ScreenCentre);
    QApplication::restoreOverrideCursor();
    result = AddressBookResult(form.exec());
  }
  SaveOwnerRecord();
  if (Program().LeagueDefaults.LaneCertification != laneCertification) WriteProgramSettings();
  return static_cast<std::int16_t>(result);
}

}  // namespace nrx
