// The bytes where a record differs from the one it was made from, kept so that laying
// them over that same base record gives the other again. Far less to keep and copy than
// the whole record when a step changes a few fields.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nrx {

struct TRecordDiff {
  struct TRun {
    std::uint32_t At = 0;
    std::uint32_t Length = 0;
  };
  std::vector<TRun> Runs;
  std::vector<std::uint8_t> Bytes;  // the runs' bytes, one after another
};

// The runs where `changed` differs from `base` (the same size), compared a word of 8
// bytes at a time; runs one equal word apart are kept as one.
void TakeRecordDiff(TRecordDiff& diff, std::span<const std::uint8_t> base,
                    std::span<const std::uint8_t> changed);
// Lays the kept runs over `base`, which must be the record the diff was taken from.
void ApplyRecordDiff(const TRecordDiff& diff, std::span<std::uint8_t> base);
// Whether laying the diff over `record` would leave it as it is.
bool RecordDiffHolds(const TRecordDiff& diff, std::span<const std::uint8_t> record);

}  // namespace nrx
