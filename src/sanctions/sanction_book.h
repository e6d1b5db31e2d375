// Where the Bowlers Sanctioning screen stands: the tab (0 the important addresses, 1 "No
// Last Name", 2..27 "A".."Z") and the position in it, the entry loaded into the panel,
// moving from entry to entry, the empty place at the end of every letter where a new
// bowler is typed, the team roster shown, and what is written when an entry is left
// and when the screen closes. Every move commits the entry being left first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/person_format.h"
#include "league/records/bowler_record.h"

namespace nrx {

inline constexpr int kSancAddressTab = 0;
inline constexpr int kSancFirstBowlerTab = 1;
inline constexpr int kSancLetterA = 2;
inline constexpr int kSancLastTab = 27;
inline constexpr int kSancAddresses = 14;

struct TSancBookState {
  int Tab = kSancAddressTab;
  int Position = 1;
  int LoadedTab = -1;
  int LoadedPosition = -1;  // 0 or less: nothing loaded, nothing to commit
  bool Backward = false;
  int JumpTarget = 0;  // the Bowler Search line a typed ID found
  bool AddressChanged = false;
  bool OwnerChanged = false;  // an association office or number was edited
};
TSancBookState& SancBook();

bool IsSancBowlerTab(int tab);
std::string SancTabCaption(int tab);
int SancTabFirst(int tab);
int SancTabCount(int tab);

// "This Belongs to...", ..., "Orv Software" for positions 1..14.
std::string SancAddressCaption(int position);
// The program maker's contact entry, shown as address 14; edits stay in memory.
TAddressEntry& MakerContactEntry();

// The rows of the name list of `tab`, TAB-separated: an address caption; a bowler's ID,
// name and suffix. No row for the new-bowler place.
std::vector<std::string> SancNameListRows(int tab);
// The Bowler Search line's bowler ID, 0 for a heading or a line past the end.
std::int32_t AlphaEntryBowlerId(int line);

// The bowler's name as the payments page shows it.
std::string SancNameLine(const TBowlerRec& b);

// The entry being left is written when it was changed: a bowler's lines re-chained and
// its record (a new one listed, rostered, re-sorted), or the league rules for an
// address; the owner record after it. 0, or -1 when the change could not be kept.
int CommitSancBowler();
// Commits, then loads the bowler of Bowler Search line `line` (an empty new bowler
// when the line has none); true when a bowler was loaded.
bool LoadSancBowler(int line);
// Reads bowler `id` into the work record with its lines, as a roster row does.
void LoadSancBowlerById(std::int16_t id);

// The screen opens on `tag`: above 0 tab tag div 100000 at position tag mod 100000;
// 0 or below the first bowler under "A".
void OpenSancBook(int tag);
void ChangeSancTab(int tab);
void NextSancEntry();
void PrevSancEntry();
// A row of the name list picked (from 0).
void PickSancRow(int row);
// The Bowler Search list rebuilt and sorted, the tab shown from its first bowler.
void ResortSancBowlers();
// A typed ID: the Bowler Search line of that bowler, 0 when none (kept as the jump).
int FindSancBowlerId(std::string_view text);
// "Show": commits and loads the jump target; the tab and position stay.
bool ShowSancJumpTarget();
// Un-Do: the pending changes dropped, the bowler read again.
void UndoSancBowler();

// The team whose roster is shown (0 none) and its rows: slot and row text ("ID \t name
// \t sub \t"), in slot order.
struct TSancRosterRow {
  int Slot = 0;
  std::int16_t Id = 0;
  std::string Text;
};
int SancRosterTeam();
std::vector<TSancRosterRow> SancRosterRows();
void ShowSancRosterTeam(int team);
// Commits and loads the bowler of roster slot `slot` (1..12).
void SelectSancRosterSlot(int slot);

// The close: the entry committed, the screen's money posted to the journal and added
// into the treasurer header, the sanction file flushed. 0, or -1 (reported).
int CloseSancBook();
// What the screen returns: the work record's ID when closed with OK on a letter tab.
int SancBookResult(bool ok);

}  // namespace nrx
