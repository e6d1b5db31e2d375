// The address book's work: which tab and entry are current, the letter groups of the
// Bowler Search list behind the bowler tabs, the bowler being edited (the work record,
// side 2, slot 0), and the rule that an entry is written when the user leaves it.
// Tab 0 lists the important addresses; tab t (1..27) letter group t - 1 ("No Last
// Name", then A..Z). The screen drives these routines and shows what they leave.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/bowler_record.h"

namespace nrx {

inline constexpr int kAddressTab = 0;
inline constexpr int kFirstBowlerTab = 1;
inline constexpr int kLastBowlerTab = 27;
inline constexpr int kAddressBookTabs = 28;
inline constexpr int kFirstLetterTab = 2;  // "A"

// Kept for the life of the program, as the screen leaves it between uses.
struct TAddrBookState {
  int Tab = kAddressTab;
  int Entry = 1;  // from 1 within the tab
  int LastShownTab = -1;
  int LastShownEntry = -1;  // 0 or less: nothing to save
  int Tag = 0;              // where to open; tab x 1000 + entry after a deactivation
  bool Modified = false;
  bool NameTyped = false;
  bool BirthdayInvalid = false;
  bool IdValid = true;
  bool Escaped = false;
  bool Backwards = false;
  // The roster panel: the team loaded (0 none) and whether the user pinned it open.
  int LoadedTeam = 0;
  bool Pinned = false;
  int LookupPosition = 0;  // the Bowler Search line the ID box found, 0 none
  // The bowler's notes as shown; a changed text is stored with the bowler.
  std::string Notes;
  bool NotesChanged = false;
};
TAddrBookState& AddrBookState();

bool IsBowlerTab(int tab);
// "Owner, Center, Bank, Associations", "No Last Name", "A" .. "Z".
std::string AddressBookTabCaption(int tab);

// The Bowler Search line before the tab's first bowler, and how many bowlers it has.
int TabStart(int tab);
int TabCount(int tab);
// Rows of the entry list, fields separated by TABs: an address title; a bowler's ID,
// name and marks; the closing "Enter a New Bowler ..." row.
std::vector<std::string> EntryListRows(int tab);
inline constexpr const char* kNewBowlerRow = "Enter a New Bowler ...";

// The work record: the bowler on screen.
TBowlerRec& WorkBowler();

// Holds the bowler on screen, unsaved changes and all, across a report started from the
// book: each report's start clears the league reports' work records, the book's among
// them, and a report may read its own bowlers into it. The destructor puts it back.
class TKeepWorkBowler {
 public:
  TKeepWorkBowler();
  ~TKeepWorkBowler();
  TKeepWorkBowler(const TKeepWorkBowler&) = delete;
  TKeepWorkBowler& operator=(const TKeepWorkBowler&) = delete;

 private:
  TBowlerRec bowler_;
  std::int16_t unreadable_ = 0;
};

// Saves the entry shown last, then loads the bowler of Bowler Search line `position`
// into the work record; a line holding no bowler gives a blank new bowler (ID -1) and
// false.
bool LoadBowlerEntry(int position);
// The bowler of a roster place into the work record (the tab and entry stay).
void ShowRosterBowler(std::int16_t id);
// The notes typed for the bowler on screen.
void SetWorkBowlerNotes(std::string_view text);
// The first name "Deleted" typed for the bowler on screen is refused, saying why, and
// the work record gets back the first name stored for it (none for a new bowler).
// True when refused.
bool RefuseReservedWorkFirstName();
// Asks "Clear all \"See Me\" flags?" and on yes clears every bowler's reminder.
bool ClearAllSeeMeFlags();

// Writes the entry shown last when it was changed: the rules record for an address,
// the bowler (a new one listed in order, with the rules record for the league's bowler
// count, and put on the roster panel's team) for a bowler. A new bowler without first
// and last name is dropped; the reserved first name is refused first (see
// RefuseReservedWorkFirstName). 0 when nothing needed writing or all was written.
int SaveCurrentEntry();
// The entry just shown is the one to save when it is left.
void NoteEntryShown();

// Where the book opens: `tag` below 1 the "A" tab, else tab tag div 100000 at entry
// tag mod 100000 (small tags name an important address).
void ApplyShowTag(int tag);
// Another screen came up over the book, and went again: the book returns to the same
// tab and entry.
void DeactivateAddressBook();
void ActivateAddressBook();

// Changing tab: false (nothing changes) while the birthday is invalid. Else the entry
// becomes the first (the last when stepping backwards), and a bowler tab loads it.
bool ChangeTab(int tab);
// A row picked in the entry list (from 0); false when an invalid birthday holds the
// user where he is.
bool PickEntry(int row);
// PageDown and PageUp: through every entry of every tab, the addresses first.
void NextEntry();
void PreviousEntry();
// The "Enter a New Bowler ..." row of the current bowler tab, with a blank bowler.
void GoToNewBowler();
// Un-Do: the entry as last saved.
void ReloadEntry();
// Rebuilds the Bowler Search list and shows the first bowler of the tab.
void ResortBowlers();
// The Bowler Search line of a typed ID (0 none), kept for the "Show" link.
int LookUpBowlerId(std::string_view text);

// The result the book gives its caller: the work record's ID on a bowler tab.
int AddressBookResult(int modalResult);

// The book's title: the current week of the season's weeks, the league's name and the
// date of the current week.
std::string AddressBookCaption();

}  // namespace nrx
