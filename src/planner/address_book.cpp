#include "planner/address_book.h"

#include <algorithm>
#include <string_view>

#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "foundation/wait_window.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "planner/bowler_fields.h"
#include "planner/important_addresses.h"

namespace nrx {

namespace {

constexpr int kWorkSide = 2;
constexpr int kWorkSlot = 0;

// The notes of the bowler just put in the work record.
void LoadWorkNotes() {
  TAddrBookState& s = AddrBookState();
  const std::int32_t link = WorkBowler().Get(bowler::MemoLink);
  s.Notes = link > 0 ? MemoLoad(link) : std::string();
  s.NotesChanged = false;
}

// Changed notes go into the memo file before the bowler that points at them is written.
void StoreWorkNotes() {
  TAddrBookState& s = AddrBookState();
  if (!s.NotesChanged) return;
  TBowlerRec& b = WorkBowler();
  b.Set(bowler::MemoLink, MemoStore(b.Get(bowler::MemoLink), s.Notes));
  s.NotesChanged = false;
}

int ListCount() {
  return static_cast<int>(BowlerSearchList().Count());
}

// The bowler's marks in the entry list: its team, then what its status letter says.
std::string EntryMarks(const TNameIndexEntry& e) {
  std::string marks;
  if (e.TeamNumber > 0) marks = std::to_string(e.TeamNumber) + " ";
  switch (e.Status) {
    case 'S':
      marks += "sub ";
      break;
    case 'Q':
      marks += "quit ";
      break;
    case 'X':
      marks += "xxxxxx";
      break;
    case 'L':
      marks += " L:" + std::to_string(e.HomeTeam);
      break;
    default:
      break;
  }
  return marks;
}

std::string EntryName(const TNameIndexEntry& e) {
  return TrimText(e.LastName + " " + e.Suffix) + ", " + e.FirstName;
}

// The Bowler Search line of a bowler, -1 when it has none.
int ListLineOf(std::int16_t id) {
  for (int i = 0; i < ListCount(); ++i)
    if (ParseAlphaListEntry(i) == id) return i;
  return -1;
}

// A bowler written for the first time takes its place in name order, and the letter
// groups are counted again.
void ListNewBowler(const TBowlerRec& b) {
  TBowlerSearchList& list = BowlerSearchList();
  const std::int16_t id = b.Get(bowler::ID);
  for (int i = ListLineOf(id); i >= 0; i = ListLineOf(id)) list.Remove(static_cast<std::size_t>(i));
  list.SetSorted(true);
  list.Add(AlphaListLine(b));
  list.SetSorted(false);
  IndexBowlerSearchLetters();
}

// The tab and entry that show Bowler Search line `line`; false when no tab lists it.
bool EntryOfLine(int line, int& tab, int& entry) {
  const TBowlerSearchList& list = BowlerSearchList();
  for (int t = kFirstBowlerTab; t <= kLastBowlerTab; ++t) {
    const auto g = static_cast<std::size_t>(t - 1);
    if (line > list.GroupFirst[g] && line <= list.GroupFirst[g] + list.GroupCount[g]) {
      tab = t;
      entry = line - list.GroupFirst[g];
      return true;
    }
  }
  return false;
}

int FirstFreeRosterPlace(const TTeamRec& t) {
  for (int p = 1; p <= kRosterSlots; ++p)
    if (t.Get(team::RosterID[p]) == 0) return p;
  return 0;
}

// A new bowler with a name: written with the league's raised bowler count, and put in
// the first free place of the roster panel's team when it was created for that team.
int SaveNewBowler() {
  TAddrBookState& s = AddrBookState();
  TBowlerRec& b = WorkBowler();
  TLeagueChange change;
  StoreWorkNotes();
  int place = 0;
  const int team = b.Get(bowler::TeamNumber);
  if (team > 0 && team == s.LoadedTeam && CurrentTeam().Team.Get(team::TeamNumber) == team)
    place = FirstFreeRosterPlace(CurrentTeam().Team);
  if (place > 0) {
    b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(place));
    b.Set(bowler::Status, ' ');
  } else if (team > 0) {
    // No roster has room for it: a bowler is never on a team that does not list it.
    b.Set(bowler::TeamNumber, std::uint8_t{0});
    b.Set(bowler::RosterPosition, std::uint8_t{0});
  }
  int rc = SaveBowler(kWorkSide, kWorkSlot);
  if (rc == 0 && place > 0) {
    TTeamRec& t = CurrentTeam().Team;
    t.Set(team::RosterID[place], b.Get(bowler::ID));
    t.Set(team::RosterLetter[place], ' ');
    rc = WriteTeamByNumber();
    Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  }
  if (rc == 0) rc = WriteLeagueRules();
  rc = change.Finish(rc);
  if (rc != 0) {
    // The change was undone: the team panel reads its team again.
    if (s.LoadedTeam > 0) ReadTeamByNumber(s.LoadedTeam);
    return rc;
  }
  ListNewBowler(b);
  int tab = 0, entry = 0;
  if (EntryOfLine(ListLineOf(b.Get(bowler::ID)), tab, entry) && tab == s.LastShownTab) {
    s.Entry = entry;
    s.LastShownEntry = entry;
  }
  return 0;
}

void ClampEntry() {
  TAddrBookState& s = AddrBookState();
  const int last = IsBowlerTab(s.Tab) ? TabCount(s.Tab) + 1 : kImportantAddresses;
  s.Entry = std::clamp(s.Entry, 1, std::max(1, last));
}

void LoadCurrentBowler() {
  const TAddrBookState& s = AddrBookState();
  if (IsBowlerTab(s.Tab)) LoadBowlerEntry(TabStart(s.Tab) + s.Entry);
}

}  // namespace

TAddrBookState& AddrBookState() {
  static TAddrBookState state;
  return state;
}

bool IsBowlerTab(int tab) {
  return tab >= kFirstBowlerTab && tab <= kLastBowlerTab;
}

std::string AddressBookTabCaption(int tab) {
  if (tab == kAddressTab) return "Owner, Center, Bank, Associations";
  if (tab == kFirstBowlerTab) return "No Last Name";
  if (IsBowlerTab(tab)) return std::string(1, static_cast<char>('A' + tab - kFirstLetterTab));
  return "";
}

int TabStart(int tab) {
  return IsBowlerTab(tab) ? BowlerSearchList().GroupFirst[static_cast<std::size_t>(tab - 1)] : 0;
}

int TabCount(int tab) {
  return IsBowlerTab(tab)
             ? std::max(0, BowlerSearchList().GroupCount[static_cast<std::size_t>(tab - 1)])
             : 0;
}

std::vector<std::string> EntryListRows(int tab) {
  std::vector<std::string> rows;
  if (tab == kAddressTab) {
    for (int e = 1; e <= kImportantAddresses; ++e) rows.push_back(ImportantAddressTitle(e) + "\t");
    return rows;
  }
  if (!IsBowlerTab(tab)) return rows;
  const int start = TabStart(tab);
  for (int k = 1; k <= TabCount(tab); ++k) {
    const std::int32_t id = ParseAlphaListEntry(start + k);
    const TNameIndexEntry* e = NameIndexEntry(id);
    if (id <= 0 || !e) continue;
    rows.push_back(std::to_string(id) + "\t" + EntryName(*e) + "\t" + EntryMarks(*e) + "\t");
  }
  rows.push_back(std::string(kNewBowlerRow) + "\t\t\t");
  return rows;
}

TBowlerRec& WorkBowler() {
  return SlotBowler(kWorkSide, kWorkSlot);
}

TKeepWorkBowler::TKeepWorkBowler()
    : bowler_(WorkBowler()),
      unreadable_(TeamSides()[kWorkSide].UnreadableID[std::size_t{kWorkSlot}]) {}

TKeepWorkBowler::~TKeepWorkBowler() {
  WorkBowler() = bowler_;
  TeamSides()[kWorkSide].UnreadableID[std::size_t{kWorkSlot}] = unreadable_;
}

bool LoadBowlerEntry(int position) {
  SaveCurrentEntry();
  TAddrBookState& s = AddrBookState();
  const std::int32_t id =
      position >= 0 && position < ListCount() ? ParseAlphaListEntry(position) : 0;
  s.Modified = false;
  if (id <= 0) {
    ClearBowler(WorkBowler());
    LoadWorkNotes();
    return false;
  }
  ShowRosterBowler(static_cast<std::int16_t>(id));
  return true;
}

void ShowRosterBowler(std::int16_t id) {
  TAddrBookState& s = AddrBookState();
  ReadBowler(kWorkSide, kWorkSlot, id);
  LoadWorkNotes();
  s.Modified = false;
  const int team = WorkBowler().Get(bowler::TeamNumber);
  if (s.LoadedTeam == 0 && team > 0 && ReadTeamByNumber(team) == 0) s.LoadedTeam = team;
}

void SetWorkBowlerNotes(std::string_view text) {
  TAddrBookState& s = AddrBookState();
  if (!IsBowlerTab(s.Tab)) return;
  s.Notes = std::string(text.substr(0, std::min(text.size(), memo::MaxText)));
  s.NotesChanged = true;
  s.Modified = true;
}

bool ClearAllSeeMeFlags() {
  if (ShowDialog("Clear all \"See Me\" flags?", kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return false;
  ShowWaitingGuarded();
  // Every bowler's reminder in one saved change.
  TLeagueChange change;
  int rc = 0;
  const int count = Rules().Get(rules::NextBowlerID);
  for (int id = 1; id < count && rc == 0; ++id) {
    if (ReadBowler(1, 0, static_cast<std::int16_t>(id)) != 0) continue;
    if (SlotBowler(1, 0).Get(bowler::SeeMe) == 0) continue;
    SlotBowler(1, 0).Set(bowler::SeeMe, std::uint8_t{0});
    rc = WriteBowler(1, 0);
  }
  rc = change.Finish(rc);
  HideWaiting();
  WorkBowler().Set(bowler::SeeMe, std::uint8_t{0});
  return rc == 0;
}

bool RefuseReservedWorkFirstName() {
  TBowlerRec& b = WorkBowler();
  if (!RefuseReservedFirstName(b.Get(bowler::FirstName))) return false;
  TBowlerRec stored;
  const std::int16_t id = b.Get(bowler::ID);
  const bool known = id > 0 && read_any_bowler(id, stored) == 0 && stored.Get(bowler::ID) == id &&
                     !IsDeletedName(stored.Get(bowler::FirstName));
  b.Set(bowler::FirstName, known ? stored.Get(bowler::FirstName) : std::string());
  return true;
}

int SaveCurrentEntry() {
  TAddrBookState& s = AddrBookState();
  if (s.LastShownEntry <= 0 || !s.Modified) return 0;
  s.Modified = false;
  if (!IsBowlerTab(s.LastShownTab)) return WriteLeagueRules();
  RefuseReservedWorkFirstName();
  TBowlerRec& b = WorkBowler();
  if (b.Get(bowler::ID) > 0) {
    if (!s.NotesChanged) return SaveBowler(kWorkSide, kWorkSlot);
    TLeagueChange change;
    StoreWorkNotes();
    return change.Finish(SaveBowler(kWorkSide, kWorkSlot));
  }
  if (!IsNonBlank(b.Get(bowler::LastName)) && !IsNonBlank(b.Get(bowler::FirstName))) return 0;
  return SaveNewBowler();
}

void NoteEntryShown() {
  TAddrBookState& s = AddrBookState();
  s.LastShownTab = s.Tab;
  s.LastShownEntry = s.Entry;
  s.Backwards = false;
}

void ApplyShowTag(int tag) {
  TAddrBookState& s = AddrBookState();
  s.Tag = tag;
  s.LastShownEntry = -1;
  s.LastShownTab = -1;
  s.Modified = false;
  if (tag <= 0) {
    s.Tab = kFirstLetterTab;
    s.Entry = 1;
  } else {
    s.Tab = tag / 100000;
    s.Entry = tag % 100000;
    if (s.Tab >= kAddressBookTabs) s.Tab = kFirstLetterTab;
  }
  ClampEntry();
  LoadCurrentBowler();
  NoteEntryShown();
}

void DeactivateAddressBook() {
  TAddrBookState& s = AddrBookState();
  SaveCurrentEntry();
  BowlerSearchList().SetSorted(true);
  IndexBowlerSearchLetters();
  s.Tag = s.Tab * 1000 + s.Entry;
  NoteEntryShown();
}

void ActivateAddressBook() {
  TAddrBookState& s = AddrBookState();
  BowlerSearchList().SetSorted(false);
  IndexBowlerSearchLetters();
  s.Modified = false;
  s.LastShownEntry = -1;
  s.LastShownTab = -1;
  if (s.Tag <= 0) {
    s.Tab = kFirstLetterTab;
    s.Entry = 1;
  } else {
    s.Entry = s.Tag % 1000;
    if (s.Tag / 1000 < kAddressBookTabs) s.Tab = s.Tag / 1000;
  }
  ClampEntry();
  LoadCurrentBowler();
  NoteEntryShown();
}

bool ChangeTab(int tab) {
  TAddrBookState& s = AddrBookState();
  SaveCurrentEntry();
  if (s.BirthdayInvalid || tab < 0 || tab >= kAddressBookTabs) return false;
  s.Tab = tab;
  if (tab == kAddressTab)
    s.Entry = s.Backwards ? kImportantAddresses : 1;
  else
    s.Entry = s.Backwards ? TabCount(tab) + 1 : 1;
  LoadCurrentBowler();
  NoteEntryShown();
  return true;
}

bool PickEntry(int row) {
  TAddrBookState& s = AddrBookState();
  // Saving a new bowler lists it, which moves the rows: the row picked is found again
  // by its text.
  std::string picked;
  if (IsBowlerTab(s.Tab) && WorkBowler().Get(bowler::ID) < 0) {
    const std::vector<std::string> rows = EntryListRows(s.Tab);
    if (row >= 0 && row < static_cast<int>(rows.size()))
      picked = rows[static_cast<std::size_t>(row)];
  }
  SaveCurrentEntry();
  if (s.BirthdayInvalid) return false;
  if (!picked.empty()) {
    const std::vector<std::string> rows = EntryListRows(s.Tab);
    const auto at = std::find(rows.begin(), rows.end(), picked);
    if (at != rows.end()) row = static_cast<int>(at - rows.begin());
  }
  s.Entry = row + 1;
  ClampEntry();
  LoadCurrentBowler();
  NoteEntryShown();
  return true;
}

void NextEntry() {
  TAddrBookState& s = AddrBookState();
  SaveCurrentEntry();
  s.Backwards = false;
  if (IsBowlerTab(s.Tab)) {
    const int count = TabCount(s.Tab);
    if (count < s.Entry && s.Tab < kLastBowlerTab) {
      ChangeTab(s.Tab + 1);
      return;
    }
    if (count >= s.Entry) ++s.Entry;
    LoadCurrentBowler();
  } else if (s.Entry < kImportantAddresses) {
    ++s.Entry;
  } else {
    ChangeTab(kFirstBowlerTab);
    return;
  }
  NoteEntryShown();
}

void PreviousEntry() {
  TAddrBookState& s = AddrBookState();
  SaveCurrentEntry();
  s.Backwards = true;
  if (IsBowlerTab(s.Tab)) {
    if (s.Entry > 1) {
      --s.Entry;
    } else if (s.Tab == kFirstBowlerTab) {
      s.Tab = kAddressTab;
      s.Entry = kImportantAddresses;
    } else {
      --s.Tab;
      s.Entry = TabCount(s.Tab) + 1;
    }
    LoadCurrentBowler();
  } else if (s.Entry > 1) {
    --s.Entry;
  }
  NoteEntryShown();
}

void GoToNewBowler() {
  TAddrBookState& s = AddrBookState();
  if (!IsBowlerTab(s.Tab)) return;
  s.Modified = true;
  SaveCurrentEntry();
  s.Entry = TabCount(s.Tab) + 1;
  LoadCurrentBowler();
  NoteEntryShown();
}

void ReloadEntry() {
  TAddrBookState& s = AddrBookState();
  s.Modified = false;
  if (IsBowlerTab(s.Tab)) {
    const std::int16_t id = WorkBowler().Get(bowler::ID);
    if (id > 0)
      ShowRosterBowler(id);
    else
      LoadCurrentBowler();
  }
  NoteEntryShown();
}

void ResortBowlers() {
  TAddrBookState& s = AddrBookState();
  SaveCurrentEntry();
  BuildAlphaList();
  BowlerSearchList().SetSorted(false);
  s.Entry = 1;
  LoadCurrentBowler();
  NoteEntryShown();
}

int LookUpBowlerId(std::string_view text) {
  TAddrBookState& s = AddrBookState();
  const std::int32_t id = StrToLongInt(TrimText(text));
  s.LookupPosition =
      id > 0 ? std::max(0, ListLineOf(static_cast<std::int16_t>(std::min<std::int32_t>(id, 32767))))
             : 0;
  return s.LookupPosition;
}

int AddressBookResult(int modalResult) {
  return modalResult == 1 && IsBowlerTab(AddrBookState().Tab) ? WorkBowler().Get(bowler::ID) : 0;
}

std::string AddressBookCaption() {
  const TLeagueRules& r = Rules();
  const int week = r.Get(rules::CurrentWeek);
  std::string date;
  if (week >= 0 && week < static_cast<int>(OpenLeague().Weeks.size())) {
    const bool dayFirst = DayFirstDates();
    date = BirthdayText(OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate),
                        dayFirst);
  }
  return "Week " + std::to_string(week) + " of " + std::to_string(r.Get(rules::NumWeeks)) +
         "  ---  " + r.Get(rules::LeagueName) + "  ---  " + date;
}

}  // namespace nrx
