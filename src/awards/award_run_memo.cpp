#include "awards/award_run_memo.h"

#include <cstring>

#include "compute/bowler_week.h"

namespace nrx {

namespace {

constexpr std::size_t kBlock = TRecordDiff::kDiffBlock;

std::size_t BlockLength(std::size_t block) {
  return std::min(kBlock, TBowlerRec::Size - block * kBlock);
}

}  // namespace

void TakeDiff(TRecordDiff& diff, const TBowlerRec& base, const TBowlerRec& changed) {
  diff.Blocks.clear();
  diff.Bytes.clear();
  for (std::size_t block = 0; block * kBlock < TBowlerRec::Size; ++block) {
    const std::size_t at = block * kBlock, n = BlockLength(block);
    if (std::memcmp(base.bytes.data() + at, changed.bytes.data() + at, n) == 0) continue;
    diff.Blocks.push_back(static_cast<std::uint16_t>(block));
    diff.Bytes.insert(diff.Bytes.end(), changed.bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      changed.bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
}

void ApplyDiff(const TRecordDiff& diff, TBowlerRec& base) {
  std::size_t from = 0;
  for (const std::uint16_t block : diff.Blocks) {
    const std::size_t n = BlockLength(block);
    std::memcpy(base.bytes.data() + block * kBlock, diff.Bytes.data() + from, n);
    from += n;
  }
}

void KeepReadWeek(TAwardRunBowler& m, const TBowlerRec& read, bool process, TBowlerRec& week) {
  week = read;
  if (m.ReadKnown && m.Read.bytes == read.bytes) {
    ApplyDiff(m.Processed, week);
    return;
  }
  m.ReadKnown = false;
  m.RulesKnown = false;
  m.Read = read;
  if (process) ProcessBowlerWeek(week);
  TakeDiff(m.Processed, read, week);
  m.ReadKnown = true;
}

}  // namespace nrx
