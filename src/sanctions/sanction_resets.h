// The tools that repair or wipe the league's sanction data, and the questions each asks
// first, fewer the more experienced the user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

enum TSanctionCommand {
  kShowSanctionResets,  // opening the reset group
  kRunSanctionResets,   // "Reset These Items"
  kCleanSanctionForm,   // "Recalc Sanction Form"
  kRecalcSanctionPayments,
};

struct TSanctionQuestion {
  std::string Text;
  int Kind = 0;
  std::uint32_t Buttons = 0;
  int GoOn = 0;  // the answer that lets the command go on; 0 a notice
};

// The questions of a command at user level `level`, in the order asked.
std::vector<TSanctionQuestion> SanctionQuestions(int command, int level);
// Asks them at the program's user level; false when one was not answered to go on.
bool ConfirmSanctionCommand(int command);

// Every bowler's memberships and association flags cleared; the lines stay in the file.
// 0, or -1 with nothing changed (reported).
int ClearAllSanctioning();
// Every bowler's chain of sanction lines forgotten and the sanction file emptied.
// 0, or -1 with nothing changed.
int ClearAllSanctionPayments();
// The memberships cleared of every bowler without a sanction line. 0 or -1.
int CleanSanctionForm();

// The sanction money of the league's fund posted again: the fees collected rebuilt by
// fee week from every bowler's sanction lines into the journal's own "Sanction Fees
// Collected." lines (reusing the places of the lines an earlier run wrote, so a second
// run leaves the journal as the first did), the week totals and the associations' fees
// paid summed again from the journal. Asks first unless `quiet`. 0 done; 1 not asked to
// go on; -1 nothing changed (reported, or treasury files of another league start).
int RecalcSanctionPayments(bool quiet);

inline constexpr const char* kClearedSanctionFees = "Sanction Fees - Cleared";

struct TSanctionResets {
  bool Payments = false;   // "Remove All Payments"
  bool Sanctions = false;  // "Reset All Sanctions"
  bool Recalc = false;     // "Recalculate Sanction Payments"
};
// The ticked resets, payments first, then the memberships, then the recalculation,
// each unticked once done. 0, or -1 at the first that failed (the rest left ticked).
int RunSanctionResets(TSanctionResets& resets);

}  // namespace nrx
