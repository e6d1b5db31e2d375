#include "foundation/record_diff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace nrx {
namespace {

// Changes at the given offsets of a 43-byte record (not a whole number of words): the
// diff laid over the base gives the changed record, and keeps only the words changed
// (a single equal word between two changed ones joins them).
TEST(RecordDiffTest, LaidOverItsBaseTheDiffGivesTheChangedRecord) {
  struct Case {
    std::vector<std::size_t> changedAt;
    std::size_t runs;
    std::size_t bytes;
  };
  const Case cases[] = {
      {{}, 0, 0}, {{0}, 1, 8}, {{7, 8}, 1, 16}, {{3, 19}, 1, 24}, {{3, 27}, 2, 16}, {{42}, 1, 3},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> base(43), changed;
    for (std::size_t i = 0; i < base.size(); ++i) base[i] = static_cast<std::uint8_t>(i);
    changed = base;
    for (const std::size_t at : c.changedAt) changed[at] ^= 0xFF;
    TRecordDiff diff;
    TakeRecordDiff(diff, base, changed);
    EXPECT_EQ(c.runs, diff.Runs.size()) << c.changedAt.size();
    EXPECT_EQ(c.bytes, diff.Bytes.size()) << c.changedAt.size();
    // The changed record holds its diff already; the base only when nothing changed.
    EXPECT_TRUE(RecordDiffHolds(diff, changed));
    EXPECT_EQ(c.changedAt.empty(), RecordDiffHolds(diff, base));
    ApplyRecordDiff(diff, base);
    EXPECT_EQ(changed, base);
  }
}

}  // namespace
}  // namespace nrx
