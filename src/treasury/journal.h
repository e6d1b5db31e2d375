// The league account: the payment journal <league>.py2 (one line per money movement,
// the line count in the treasurer header) and the weekly summaries <league>.py1 (per
// week the income and payments by line item, the totals to date and the bank balance),
// into which every journal line is posted.
#pragma once

#include <cstdint>
#include <filesystem>

#include "treasury/money_records.h"

namespace nrx {

// Closes and assigns both files for the league `stem`; an absent journal is created with
// its header record and the journal count set to 0. -1 for a blank stem (nothing
// assigned) or a journal that cannot be opened (reported, left alone), else 0.
int OpenJournalFiles(const std::filesystem::path& stem);

// The schedule date of `week` (0 outside the schedule).
std::int32_t WeekDateOf(int week);

void ClearJournalRec(TPaymentRec& line);  // all zero, week 255
void ClearWeeklySummary(TMoneySummaryRec& week);

// Line n (0 the header record) into `line`; above the count, unreadable or absent: a
// cleared record (a read error reported).
void ReadPaymentJournal(TPaymentRec& line, std::int32_t n);
// Writes `line` as line n (0 <= n <= the count). The line number used, or -1 when
// nothing was written.
int WritePaymentJournal(const TPaymentRec& line, std::int32_t n);

// Reads weeks 0..W into the summaries in memory (a short file is completed, an absent
// one created). 0, or -1 when the file cannot be used (reported).
int LoadWeeklySummaries();
// Writes the weeks marked changed. 0, or -1 (reported).
int SaveWeeklySummaries();

// Adds a journal line into its week and carries the totals through the later weeks; a
// line without a week (255) changes nothing. -1 when a sum would not fit (reported,
// nothing changed).
int PostJournalToSummary(const TPaymentRec& line);
// Each false, leaving the figures as they were, when a sum would not fit.
bool AddJournalToWeek(TMoneySummaryRec& week, const TPaymentRec& line);
bool CarrySummariesForward(int week);
// The line's bank balance after the previous line, and the week's balances. -1 when
// the balance would not fit (reported, nothing changed).
int UpdateJournalBalance(TPaymentRec& line, int week);

// After line from - 1 changed: balances lines from..count again, each after the one
// before it (with its week's balances), and writes those whose balance moved. 0, or -1
// (reported) when a line could not be balanced or written.
int RebalanceJournalFrom(std::int32_t from);

// Adds a new line (line number 0) the way every writer does: posts it, balances it,
// numbers it after the last line and writes it, the summaries and the header's count
// as one change of the league's files. The new line number, or -1 (nothing kept).
int AddJournalLine(TPaymentRec& line);

// The types a treasurer may delete by reversal: cleared lines, deposits, withdrawals,
// transfers, adjustments, lineage and sanction payments.
bool JournalTypeDeletable(int type);

}  // namespace nrx
