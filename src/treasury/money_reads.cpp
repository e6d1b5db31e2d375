#include "treasury/money_reads.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/save_guard.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

// Records per block: a block of bowler transactions is 32 KB. A bowler's chain takes a
// record a week from blocks far apart, so a block is not much larger than a week's.
constexpr std::int32_t kBlockRecords = 256;

struct TBlock {
  std::int32_t Records = 0;  // whole records held, from the block's first one
  std::vector<std::uint8_t> Bytes;
};

struct TFileBlocks {
  std::uint16_t RecSize = 0;
  std::map<std::int32_t, TBlock> Blocks;  // by block index: record / kBlockRecords
};

struct TMoneyReadsState {
  int Depth = 0;
  std::int32_t Day = 0;
  std::uint64_t RollBacks = 0;
  std::map<std::string, TFileBlocks, std::less<>> Files;  // by path
};

TMoneyReadsState& State() {
  static TMoneyReadsState s;
  return s;
}

// The blocks of `file` while a TMoneyReads lives, or nullptr; all are forgotten once a
// change was rolled back since they were read.
TFileBlocks* BlocksOf(const TRecordFile& file, bool make) {
  TMoneyReadsState& s = State();
  if (s.Depth == 0 || file.RecSize == 0) return nullptr;
  if (GuardRollBacks() != s.RollBacks) {
    s.Files.clear();
    s.RollBacks = GuardRollBacks();
  }
  auto it = s.Files.find(file.Path.native());
  if (it != s.Files.end() && it->second.RecSize != file.RecSize) {
    s.Files.erase(it);
    it = s.Files.end();
  }
  if (it != s.Files.end()) return &it->second;
  if (!make) return nullptr;
  TFileBlocks& f = s.Files[file.Path.native()];
  f.RecSize = file.RecSize;
  return &f;
}

}  // namespace

TMoneyReads::TMoneyReads() {
  TMoneyReadsState& s = State();
  if (s.Depth > 0) {
    ++s.Depth;
    return;
  }
  s.Day = TodayDay();
  s.Depth = 1;
  s.RollBacks = GuardRollBacks();
  s.Files.clear();
}

TMoneyReads::~TMoneyReads() {
  TMoneyReadsState& s = State();
  if (--s.Depth > 0) return;
  s.Files.clear();
  s.Day = 0;
}

int ReadMoneyRecord(TRecordFile& file, void* out, std::int32_t n, std::int32_t count) {
  TFileBlocks* f = n >= 0 && n <= count ? BlocksOf(file, true) : nullptr;
  if (f == nullptr) return RecFileRead(file, out, n, 1);
  const std::size_t size = file.RecSize;
  const std::int32_t index = n / kBlockRecords;
  const std::int32_t first = index * kBlockRecords;
  auto it = f->Blocks.find(index);
  if (it == f->Blocks.end() || n - first >= it->second.Records) {
    // The block as far as the count and the file go: one read, held writes laid over.
    const std::int32_t stored = StoredRecords(file);
    const std::int32_t upTo = std::min({first + kBlockRecords - 1, count, stored - 1});
    if (upTo < n) return RecFileRead(file, out, n, 1);
    TBlock block;
    block.Records = upTo - first + 1;
    block.Bytes.resize(static_cast<std::size_t>(block.Records) * size);
    if (RecFileRead(file, block.Bytes.data(), first, block.Records) != 0)
      return RecFileRead(file, out, n, 1);  // reported by the read of the one record
    it = f->Blocks.insert_or_assign(index, std::move(block)).first;
  }
  std::memcpy(out, it->second.Bytes.data() + static_cast<std::size_t>(n - first) * size, size);
  return 0;
}

void NoteMoneyRecordWritten(const TRecordFile& file, const void* bytes, std::int32_t n) {
  TFileBlocks* f = BlocksOf(file, false);
  if (f == nullptr || n < 0) return;
  const std::int32_t index = n / kBlockRecords;
  const auto it = f->Blocks.find(index);
  if (it == f->Blocks.end()) return;
  const std::int32_t at = n - index * kBlockRecords;
  if (at >= it->second.Records) {
    f->Blocks.erase(it);  // read again, as far as the file then goes
    return;
  }
  std::memcpy(it->second.Bytes.data() + static_cast<std::size_t>(at) * file.RecSize, bytes,
              file.RecSize);
}

void ForgetMoneyBlocks(const TRecordFile& file) {
  State().Files.erase(file.Path.native());
}

std::int32_t MoneyReadsDay() {
  return State().Depth > 0 ? State().Day : 0;
}

}  // namespace nrx
