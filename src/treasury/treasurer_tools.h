// The treasurer inspector's clean-up tools: clear every fee transaction, clear the
// league funds and the journal, and put one bowler's payments out of sight.
#pragma once

namespace nrx {

// The team and bowler transaction counts become 0, every team's and bowler's
// transaction chain head with them (so that the records written from 1 on again are
// never reached through an old link), as one change of the league's files; with the
// weekly fees screen shown, the working set's weeks and pending transactions are
// cleared too. 0, or -1 (reported; nothing changed).
int ClearAllPaymentRecords(bool screenShown);

// Every week's summary cleared but week 0's estimated budget, the week-complete and
// week-done marks and the bowlers charged 0, the summaries saved; the journal and fine
// counts and the league start date 0, and with the fine count the team fine table and
// every bowler's fine head. 0, or -1 (reported).
int ClearAllLeagueFunds();

// The bowler of working-set line `line`: its transactions hidden by `hide` (given the
// bowler ID), its transaction chain head 0 (the record written back) and the line's
// weeks and pending transactions cleared. 0, -1 (reported) or 1 when the line has no
// bowler or no transactions (nothing done).
int ForgetBowlerPayments(int line, void (*hide)(int bowlerId));

}  // namespace nrx
