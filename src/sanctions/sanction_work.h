// The Bowlers Sanctioning screen's work on one bowler: its sanction lines as loaded,
// the charges, refunds, "Already Paid" entries and payments made on them, the
// membership flags those keep in the work record, and the money totals of the changes
// (pending for the bowler, added into the screen's when the bowler is committed).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "league/records/bowler_record.h"
#include "treasury/sanction_records.h"

namespace nrx {

inline constexpr int kNoAssociation = 5;  // 1 ABC, 2 WIBC, 3 YABA, 4 NABA

// The add types of an action: a charge, a refund or deletion, dues already paid.
enum TSanctionAdd : int { kAddCharge = 1, kAddRefund = 2, kAddAlreadyPaid = 3 };
// Payment kinds: 1 cash, 2 check, 3 credit card, 4 other.
enum TSanctionPayKind : int { kPayCash = 1, kPayCheck = 2, kPayCard = 3, kPayOther = 4 };

// The item switches of the payments page.
struct TItemSwitches {
  bool Life = false;
  bool National = false;
  bool State = false;
  bool Local = false;
  bool Sport = false;
  bool Senior = false;
};

struct TSancWork {
  TSanctionLines Lines{};
  int Assoc = kNoAssociation;
  TItemSwitches Switches;
  // Index 0 all associations, 1..4 by association.
  TSanctionTotalsSet Pending{};
  TSanctionTotalsSet Screen{};
  // Sport money received that the totals above leave out (a sport line counts as
  // local there, so only one of a level they skip), by association 1..4 and [0] their
  // total; the screen's [0] is posted beside the received total as the journal's
  // adjustment.
  std::array<std::int32_t, 5> PendingSport{};
  std::array<std::int32_t, 5> ScreenSport{};
  bool BowlerChanged = false;
  bool LinesChanged = false;
  std::int32_t LinesLoadedId = -1;
};

TSancWork& SancWork();
// The bowler the screen edits: side 1, slot 0 of the team sides.
TBowlerRec& SancWorkBowler();

// Forgets the lines and the pending changes (the screen totals are kept).
void ClearSanctionLines();
// Loads the work record's lines from its chain head; the number loaded.
int LoadWorkSanctionLines();
void ClearPendingSanctionTotals();

// "ABC", "WIBC", "YABA", "NABA"; empty otherwise.
std::string AssociationName(int assoc);

// The schedule amount of association `assoc` for item switch slot 1..7 (negated for the
// discounts 6 and 7), and for the total ("All Regular").
std::int32_t ScheduleItemAmount(int assoc, int slot);
std::int32_t ScheduleTotal(int assoc);

// Chooses the association of the payments page. WIBC is refused for a bowler who is not
// a woman or a girl ("At this time, Men and Boys cannot be sanctioned in WIBC."), the
// association staying as it was. The switches are all off afterwards. True when chosen.
bool ChooseSanctionAssociation(int assoc);
// The associations the league is sanctioned by, in the order ABC, WIBC, YABA, NABA.
bool AssociationEnabled(int assoc);
int FirstEnabledAssociation();

// The sum of the switched-on items, the senior discount taken off; whether the action
// buttons may act.
std::int32_t ItemSwitchTotal();
bool ItemActionsEnabled();
// "All": national, state and local (and sport in a Sport league) follow it, each only
// when its amount is above 0. Sport switched on switches national on too.
void SetAllSwitches(bool on);
void SetSportSwitch(bool on);

// The first slot with a blank code (101 when none).
int SanctionLineCount();
// The number of lines the list shows: the first slot with no number and a blank code.
int CountSanctionLines();

// The templates of association `assoc` and add type `type`, each with a code only when
// its item switch is on.
std::array<TSanctionRec, 11> BuildSanctionTemplates(int assoc, int type);
// The last line in slots first..last with that code and association; -1 when none, or
// when their amounts due add up to 0 (unless `allowZero`).
int FindSameSanctionLine(const std::string& code, int assoc, int first, int last, bool allowZero);
// The first "Already Paid" line of that code and association before slot `last`.
int FindAlreadyPaidLine(const std::string& code, int assoc, int last);

// Applies the switched-on items of the current association as charges, refunds or
// "Already Paid" entries; the number of changes. The switches are off afterwards.
int ApplySanctionItems(int type);
void UpdateMembershipFlags(int assoc);

// Pays every open line in full; the number of lines paid.
int PaySanctionLines(int kind);
// What a part payment is offered: the sum still owed on the open lines.
std::int32_t OpenSanctionAmount();
// Applies `amountText` (as money) to the open lines in slot order; nothing for 0 or
// less. The number of lines changed.
int ApplyPartPayment(int kind, const std::string& amountText);
void AddPaymentLine(int kind, int slot, std::int32_t amount);

struct TSanctionBalance {
  std::int64_t Due = 0;
  std::int64_t Received = 0;
  std::int64_t Balance = 0;  // received less due
};
TSanctionBalance SanctionLineBalance();

// Takes away the lines that a refund or an "Already Paid" entry has made pointless.
void CleanUpSanctionLines(int lineCount);

// The pending membership results and the sanction pay-item row into the work record.
void StoreSanctionSummary();

// The membership check boxes of the address page: `box` as the screen names them,
// association 1..4; the bowler-changed flag is set.
enum class TMemberBox { Member, Life, Sport, OtherLeague, OtherAssoc };
void SetMembershipBox(int assoc, TMemberBox box, bool on);
bool MembershipBox(const TBowlerRec& b, int assoc, TMemberBox box);

}  // namespace nrx
