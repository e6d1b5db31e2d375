// Choosing the bowlers who get association membership cards: the league's bowlers as
// the cards screen lists them and the rules that tick them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

struct TMemberCardItem {
  std::string Key;  // what the list is sorted by
  std::int16_t Id = 0;
  std::string Name;               // "Last, First M", blank-filled to 30
  int Sex = 0;                    // 0 not given, 1 man, 2 woman, 3 boy, 4 girl
  int Assoc1 = 0, Assoc2 = 0;     // 1 ABC, 2 WIBC, 3 YABA, 4 NABA; 0 none
  char Mark1 = ' ', Mark2 = ' ';  // ',' for an ABC / a WIBC member
  bool Checked = false;
};

enum TMemberCardRule {
  kCardsManual,
  kCardsSanctioned,
  kCardsNotPrinted,
  kCardsNotSanctioned,
};

struct TMemberCardList {
  int SortMode = 0;  // 0 by ID, 1 by name
  std::vector<TMemberCardItem> Items;
};

// Every bowler 1..next ID - 1 but those off the league (status "X") or deleted, in the
// order of the sort mode.
void BuildMemberCardList(TMemberCardList& list, int sortMode);
// A new sort mode rebuilds the list; the same one leaves it. True when rebuilt.
bool SortMemberCards(TMemberCardList& list, int sortMode);
// Ticks the items the rule chooses for association `assoc` among the allowed sex classes
// (index 1..4; class 0 is never chosen) and unticks the rest. True when any is ticked.
bool ApplyMemberCardRule(TMemberCardList& list, int rule, int assoc,
                         const std::array<bool, 5>& allowedSex);
// The IDs of the ticked items, in list order.
std::vector<std::string> CheckedMemberCardIds(const TMemberCardList& list);

}  // namespace nrx
