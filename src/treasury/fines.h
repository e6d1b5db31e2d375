// Fines of a bowler or of a whole team: records of the fine file (.py5), chained per
// owner from a head (the team's entry in the treasurer header's table, the bowler's
// record), listed for the Fines tab of the weekly fees screen, and posted into the open
// team's week money so that a fine counts in what is owed from its week on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "treasury/money_records.h"

namespace nrx {

inline constexpr int kFineReasons = 25;

// The reason texts in the order of the reason list; the stored reason is the index.
const std::array<const char*, kFineReasons>& FineReasons();
// A stored reason's text: at or beyond the list (or below it) the last reason, "Other".
std::string FineReasonText(int reason);

// Whose fines are shown: the team (number = position in the team list + 1) or one
// bowler line of the working set.
struct TFineOwner {
  bool Team = true;
  std::int32_t Who = 0;  // team number or bowler ID
  int Line = 0;          // the bowler's line in the working set; 0 for the team
};

// The owner of the working set's loaded team, or of its bowler line `line`.
TFineOwner TeamFineOwner();
TFineOwner BowlerFineOwner(int line);

// The owner's first fine; 0 or less: none.
std::int32_t FineChainHead(const TFineOwner& owner);

// The lines of the fine list, fields TAB-separated: a fine ("number, line, week, date,
// reason, amount" and a closing TAB), a fine that could not be read, a fine of another
// owner, or the single "0", "No fines" line. A walk follows a next link only while it
// grows, so a link back or to itself ends the list.
std::vector<std::string> FineListLines(const TFineOwner& owner);
// The record number a fine list line starts with (0 when it has none).
std::int32_t FineLineRecord(std::string_view line);
// A list line shown in columns: a fine line (at least three TABs, a record number).
bool IsFineLine(std::string_view line);

// Stores a new fine (work's own number 0 or less) at the end of the owner's chain, or
// writes a changed one back, and posts its amount into the week's money: reason
// `reason`, amount |amount| cents, week `week` (its date from the week table). A change
// that moves a fine to another week takes its old amount out of the old week. `lines` is
// the owner's fine list as shown. True when the entry panel may close.
bool SaveFine(const TFineOwner& owner, TFineRec& work, int reason, std::int64_t amount, int week,
              const std::vector<std::string>& lines);

// Unlinks the fine on list line `line` (0-based) from the owner's chain and takes its
// amount out of the week's money; the record stays in the file, unlinked.
void RemoveFineLine(const TFineOwner& owner, const std::vector<std::string>& lines, int line);

// Moves the fine's amount less `oldAmount` into the open team's money records of the
// fine's week and owner, and sets the owner's has-fines mark of that week to `hasFines`.
// A bowler without a line in the working set, or a team other than the loaded one, is
// left alone.
void PostFineToMoneyRecords(const TFineRec& f, std::int32_t oldAmount, bool hasFines);

}  // namespace nrx
