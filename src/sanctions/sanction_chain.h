// A bowler's sanction lines kept as one chain in the league's sanction file: new lines
// numbered, deleted lines unlinked, every changed line written back.
#pragma once

#include <cstdint>

#include "treasury/sanction_records.h"

namespace nrx {

// Re-links lines[0..last] in table order and writes every changed line at its number.
// A line without a number gets the next one in the file; a "DEL" line is unlinked and
// written in its slot; a line without a number and code ends the table. A line that
// could not be written stays marked changed. The number of the new chain head, 0 when
// no line stays in the chain.
std::int32_t RechainSanctionRecords(TSanctionLines& lines, int last);

}  // namespace nrx
