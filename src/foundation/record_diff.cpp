#include "foundation/record_diff.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace nrx {

namespace {

constexpr std::size_t kWord = 8;

std::uint64_t WordAt(const std::uint8_t* p) {
  std::uint64_t w;
  std::memcpy(&w, p, kWord);
  return w;
}

}  // namespace

void TakeRecordDiff(TRecordDiff& diff, std::span<const std::uint8_t> base,
                    std::span<const std::uint8_t> changed) {
  diff.Runs.clear();
  diff.Bytes.clear();
  const std::size_t size = std::min(base.size(), changed.size());
  const std::size_t whole = size / kWord;
  const std::size_t words = (size + kWord - 1) / kWord;
  const std::uint8_t* a = base.data();
  const std::uint8_t* b = changed.data();
  // Whole words are compared as loaded words, not through a call each: most of a record
  // is the same, and this is the time the diff takes.
  const auto differs = [&](std::size_t w) {
    const std::size_t at = w * kWord;
    if (w < whole) return WordAt(a + at) != WordAt(b + at);
    return std::memcmp(a + at, b + at, size - at) != 0;
  };
  const auto sameFour = [&](std::size_t w) {
    const std::size_t at = w * kWord;
    return ((WordAt(a + at) ^ WordAt(b + at)) | (WordAt(a + at + 8) ^ WordAt(b + at + 8)) |
            (WordAt(a + at + 16) ^ WordAt(b + at + 16)) |
            (WordAt(a + at + 24) ^ WordAt(b + at + 24))) == 0;
  };
  for (std::size_t w = 0; w < words;) {
    while (w + 4 <= whole && sameFour(w)) w += 4;
    if (w >= words) break;
    if (!differs(w)) {
      ++w;
      continue;
    }
    std::size_t end = w + 1;
    while (end < words && (differs(end) || (end + 1 < words && differs(end + 1)))) ++end;
    const std::size_t at = w * kWord;
    const std::size_t n = std::min(end * kWord, size) - at;
    diff.Runs.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(n)});
    diff.Bytes.insert(diff.Bytes.end(), b + at, b + at + n);
    w = end;
  }
}

void ApplyRecordDiff(const TRecordDiff& diff, std::span<std::uint8_t> base) {
  const std::uint8_t* from = diff.Bytes.data();
  for (const TRecordDiff::TRun run : diff.Runs) {
    if (run.At + run.Length <= base.size()) std::memcpy(base.data() + run.At, from, run.Length);
    from += run.Length;
  }
}

bool RecordDiffHolds(const TRecordDiff& diff, std::span<const std::uint8_t> record) {
  const std::uint8_t* from = diff.Bytes.data();
  for (const TRecordDiff::TRun run : diff.Runs) {
    if (run.At + run.Length <= record.size() &&
        std::memcmp(record.data() + run.At, from, run.Length) != 0)
      return false;
    from += run.Length;
  }
  return true;
}

}  // namespace nrx
