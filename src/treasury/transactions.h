// Fee transactions and fines: every change of a week's money is a new transaction in
// the bowler (.py3) or team (.py4) transaction file, chained per owner from the head in
// the bowler or team record; fines are records of .py5. The record counts live in the
// treasurer header; record 0 of each file is a filler.
#pragma once

#include <cstdint>
#include <filesystem>

#include "treasury/money_records.h"

namespace nrx {

// Assigns .py3, .py4 and .py5 of the league `stem` and opens the journal files. -1 for a
// blank stem (nothing assigned), else what OpenJournalFiles gives.
int OpenPaymentFiles(const std::filesystem::path& stem);
void ClosePaymentFiles();

void ClearBowlerTransaction(TBowlerPayRec& t);  // fee code index and discount -1, today
void ClearTeamTransaction(TTeamPayRec& t);      // status letters ' ', now
void ClearFineRec(TFineRec& f);

// Transaction n into `t`; a cleared record for n outside 1..count, a read error (reported)
// or an absent file (created with its filler; the count becomes 0).
void ReadBowlerTransaction(TBowlerPayRec& t, std::int32_t n);
void ReadTeamTransaction(TTeamPayRec& t, std::int32_t n);
// Writes `t` as record n (0 <= n <= count). The number used, or -1 (nothing written).
int WriteBowlerTransaction(const TBowlerPayRec& t, std::int32_t n);
int WriteTeamTransaction(const TTeamPayRec& t, std::int32_t n);

// Stores a new transaction (own number 0) at the end of its owner's chain, walking from
// `start` (or the owner's head); the transaction, the link or head that reaches it and
// the header's count are one change of the league's files. The team's head is the team
// record of side 1, written when it changes. The new number, or -1.
int AppendBowlerTransaction(TBowlerPayRec& t, std::int32_t start);
int AppendTeamTransaction(TTeamPayRec& t, std::int32_t start);

// Writes fine n, or appends it when n and its own number are no stored fine. The number
// used, or -1 (reported).
int WriteFineRec(TFineRec& f, std::int32_t n);
// Fine n; own number -1 when there is none (n outside 1..count, or no fine file).
void ReadFineRec(TFineRec& f, std::int32_t n);

}  // namespace nrx
