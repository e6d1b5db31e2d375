// What the treasury checks of its money and sanction files when it opens, beyond their
// sizes (MoneyFilesWhole): the fields of the transaction records that have a closed
// range, and that a file whose records are still counted or pointed at is there. A file
// that fails is reported by name and left as it is; the treasury or the sanctions are not
// opened on it, since a posting would build on what it holds.
#pragma once

#include <filesystem>

namespace nrx {

// True when every bowler and team transaction the treasurer header counts (in the
// league's .py3 and .py4) holds a week, team, bowler, fee code, date, own number and
// chain links within their ranges. False after the message naming the first file
// that does not.
bool TransactionRecordsInRange(const std::filesystem::path& stem);

// True unless the league's sanction file `path` is missing while a bowler's sanction
// lines still start in it; false after the message naming it.
bool SanctionFileThereWhenPointedAt(const std::filesystem::path& path);

}  // namespace nrx
