// The bowler name index (small name entries by bowler ID, so that screens and reports
// need not read the bowlers file) and the alphabetical list lines of the Bowler Search
// list. Both are rebuilt from the bowlers file when a league opens and kept current by
// every bowler write.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/records/bowler_record.h"

namespace nrx {

struct TNameIndexEntry {
  std::string FirstName;      // at most 15 characters
  std::string LastName;       // 15
  std::string MiddleInitial;  // 1
  std::string Suffix;         // 3
  std::uint8_t Division = 0;
  std::uint8_t SexClass = 0;
  std::uint8_t TeamNumber = 0;
  std::uint8_t HomeTeam = 0;
  char Status = 'x';  // 'x': never written
  std::uint8_t Spare = 0;
};

struct TBowlerNameIndex {
  std::array<TNameIndexEntry, 1001> Entries;  // by bowler ID 0..1000
  // Set when a name was printed with the see-me mark, so that reports print its legend.
  bool SeeMeMarkPrinted = false;
};

TBowlerNameIndex& NameIndex();

// "DELETED" in any case: the first name that marks a deleted bowler, whose ID a new
// bowler may be given.
bool IsDeletedName(std::string_view first);
// A first name typed for a bowler that is that mark (surrounding blanks aside) is
// refused, saying why: true when refused.
bool RefuseReservedFirstName(std::string_view first);

// Every entry to its default: names empty except the last name "Blr-" + ID, status "x".
void ClearNameIndex();
// The entry of an ID, nullptr outside 0..1000.
const TNameIndexEntry* NameIndexEntry(int id);
// True when the entry of `id` holds a bowler written since the index was cleared and
// not deleted.
bool IsLiveNameIndexEntry(int id);
// Copies the record's names and assignment into the entry of its ID (1..1000).
void SetNameIndexEntry(const TBowlerRec& bowler);

// "Smith Jr, John" (last name first) or "John Smith Jr"; empty for an ID below 1.
std::string BowlerNameById(int id, bool lastNameFirst);
// The name of a slot's bowler as screens and reports print it.
std::string FormatBowlerName(int side, int slot, bool lastNameFirst, bool showMiddleInitial,
                             bool nicknameInstead, bool nicknameInQuotes, bool markSeeMe);

// The list line of a bowler: the name part (last, first and middle initial) padded to 30
// characters, TAB, ID, TAB, team, TAB, status letter and six blanks, cut to 42.
std::string AlphaListLine(const TBowlerRec& bowler);
// The shorter line of a bowler added since the list was built.
std::string AlphaListShortLine(const TBowlerRec& bowler);
// The 27 headings ("!" and A..Z) the list is built around.
std::string AlphaListHeading(char letter);

// Refreshes the bowler's initials and its line in the Bowler Search list (adds it,
// unless deleted, when it has none).
void UpdateAlphaListEntry(TBowlerRec& bowler);

// Re-reads every bowler into side 1, slot 1, repairs deleted, nameless and badly
// typed bowlers (writing them back), and rebuilds the name index, the Bowler Search
// list and its letter groups; computes nothing (the computation's BuildAlphaList also
// builds each bowler's summary entry). 0 built; -99 the league is locked (files closed).
int BuildAlphaListAsStored();

}  // namespace nrx
