// The Bracket Registration screen's window, without widgets: the list of possible
// entrants and its five sort orders, the 24 rows shown at a time (the slots of work
// teams 1 and 2), the cells, which of them edit, the entry checks, the payment
// shortcuts, the status line and the colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/bowler_record.h"

namespace nrx {

inline constexpr int kRegistrationRows = 24;
inline constexpr int kRegistrationColumns = 68;  // 0..67
inline constexpr int kFirstSetColumn = 20;       // set s at column 19 + s
inline constexpr int kLastSetColumn = 35;
inline constexpr int kAmountDueColumn = 61;
inline constexpr int kPaidInColumn = 62;
inline constexpr int kRefundColumn = 63;
inline constexpr int kWinningsColumn = 64;
inline constexpr int kPaidOutColumn = 65;
inline constexpr int kBalanceColumn = 66;

enum TRegistrationSort : int {
  kSortFirstName = 0,
  kSortLastName = 1,
  kSortBowlerId = 2,
  kSortTeam = 3,
  kSortLane = 4,
};

// The entrant list's texts (teams " 30001a", bowlers "000012b"), in ID order.
std::vector<std::string> BuildEntrantTexts();
// The leading number of a list text (leading blanks skipped).
std::int32_t EntrantIdOfText(std::string_view text);
// The entrant list in sort order `mode`.
std::vector<std::int32_t> SortedEntrants(int mode);

struct TRegistrationCell {
  std::uint32_t Background = 0;  // 0xRRGGBB
  std::uint32_t Text = 0;
  bool Bold = false;
};

// The window over the entrant list. Row r (1..24) is slot (r - 1) mod 12 + 1 of work
// team (r - 1) / 12 + 1.
class TRegistrationWindow {
 public:
  // The list rebuilt in the header's sort order and loaded from the top.
  void Open();
  // Writes back every loaded entrant (SaveBowler; WriteBowler when `plain`), then
  // rebuilds the list in `mode`, stores the mode in the bracket header and loads from
  // the top.
  int Resort(int mode, bool plain = true);
  // Writes back every loaded entrant. 0, or the first failed write's result.
  int WriteBackAll(bool plain = false);
  bool PageDown();
  bool PageUp();

  const std::vector<std::int32_t>& Entrants() const { return entrants_; }
  int First() const { return first_; }
  int SortMode() const { return sortMode_; }
  bool ShowsScrollBar() const { return entrants_.size() >= 25; }

  // Row 1..24's slot record; ID 0 past the end of the list.
  TBowlerRec& Row(int row);
  // Recomputes the row's week and account and its cell access.
  void RefreshRow(int row);
  void RefreshAll();
  bool ReadOnly(int row, int column) const;
  std::string CellText(int row, int column);
  TRegistrationCell Colours(int row, int column, int activeRow);

  // The typed value of a cell ending its edit: false when refused (said already).
  bool Commit(int row, int column, std::string_view typed);

 private:
  void Load();
  void LoadRow(int row, int position);

  std::vector<std::int32_t> entrants_;
  int first_ = 0;
  int sortMode_ = kSortBowlerId;
  bool access_[kRegistrationRows + 1][kRegistrationColumns]{};  // true: read-only
};

// Column shown by the league's display settings (and the enabled sets).
bool RegistrationColumnShown(int column);
std::string RegistrationHeading(int column);

// The checks of a new entry count typed for set `set` in `record` (the process state
// being that set's): false when refused. Accepted or refused after the limit checks,
// the entrant is written back at once; an entry that unlocks a shuffled set is written
// with the bracket file's flags in one change (false, all put back, when that fails).
bool EnterBracketEntries(TBowlerRec& record, int set, std::string_view typed);
// "Amount Paid IN" and "Amount Paid Out" with their shortcuts ("P" or "+", "-").
void EnterAmountPaidIn(TBowlerRec& record, std::string_view typed);
void EnterAmountPaidOut(TBowlerRec& record, std::string_view typed);

// The status line while the cursor is in `column`; for a set column the set is made
// current for the week first (ReadBracket).
std::string RegistrationStatusLine(int column);

}  // namespace nrx
