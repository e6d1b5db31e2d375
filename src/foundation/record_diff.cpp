#include "foundation/record_diff.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace nrx {

void TakeRecordDiff(TRecordDiff& diff, std::span<const std::uint8_t> base,
                    std::span<const std::uint8_t> changed) {
  diff.Runs.clear();
  diff.Bytes.clear();
  constexpr std::size_t kWord = 8;
  const std::size_t size = std::min(base.size(), changed.size());
  const std::size_t words = (size + kWord - 1) / kWord;
  const auto length = [&](std::size_t w) { return std::min(kWord, size - w * kWord); };
  const auto differs = [&](std::size_t w) {
    return std::memcmp(base.data() + w * kWord, changed.data() + w * kWord, length(w)) != 0;
  };
  for (std::size_t w = 0; w < words;) {
    if (!differs(w)) {
      ++w;
      continue;
    }
    std::size_t end = w + 1;
    while (end < words && (differs(end) || (end + 1 < words && differs(end + 1)))) ++end;
    const std::size_t at = w * kWord;
    const std::size_t n = std::min(end * kWord, size) - at;
    diff.Runs.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(n)});
    diff.Bytes.insert(diff.Bytes.end(), changed.begin() + static_cast<std::ptrdiff_t>(at),
                      changed.begin() + static_cast<std::ptrdiff_t>(at + n));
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

}  // namespace nrx
