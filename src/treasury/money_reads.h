// The treasury's record files read in bulk. A command that walks many fee transactions
// (a fees close, the treasurer report, the sign-up sheets) keeps one TMoneyReads while
// it runs: the transaction files and the payment journal are then read in large blocks
// into memory and each record is taken from there, and today's date is taken once.
// Outside one, every record is read from its file as it is asked for.
#pragma once

#include <cstdint>

#include "foundation/record_file.h"

namespace nrx {

// Nested ones join the outermost. Every write through the treasury's record writers
// keeps the blocks current; a file made again, a file closed and a change rolled back
// forget them, so a record read gives what the file holds.
class TMoneyReads {
 public:
  TMoneyReads();
  ~TMoneyReads();
  TMoneyReads(const TMoneyReads&) = delete;
  TMoneyReads& operator=(const TMoneyReads&) = delete;
};

// Record n of `file`, one of 1..`count`, into `out` (file.RecSize bytes), from the blocks
// while a TMoneyReads lives. 0, or what RecFileRead gives.
int ReadMoneyRecord(TRecordFile& file, void* out, std::int32_t n, std::int32_t count);
// Record n of `file` was written with `bytes`.
void NoteMoneyRecordWritten(const TRecordFile& file, const void* bytes, std::int32_t n);
// `file` was made again, replaced or closed.
void ForgetMoneyBlocks(const TRecordFile& file);
// Today's day number as the outermost TMoneyReads took it; 0 when none lives.
std::int32_t MoneyReadsDay();

}  // namespace nrx
