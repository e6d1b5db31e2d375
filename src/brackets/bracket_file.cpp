#include "brackets/bracket_file.h"

#include <system_error>

#include "brackets/bracket_state.h"
#include "brackets/brackets_state.h"
#include "foundation/damaged_file.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kCreatedRecords = 17;  // header and sixteen sets

// The fields of the header and of each definition that have a closed range hold values
// within it; a file that breaks one is not the league's bracket file as written.
bool BlockInRange(const TBracketBlock& block) {
  using namespace bracket_def;
  const TBracketHeader& h = block.Header;
  if (h.Get(bracket_header::SetsInUse) > kBracketDefinitions ||
      h.Get(bracket_header::DefinitionCount) > kBracketDefinitions)
    return false;
  for (const TBracketDef& d : block.Defs) {
    const bool flags = d.Get(Handicapped) <= 1 && d.Get(ByesAllowed) <= 1 && d.Get(Enabled) <= 1 &&
                       d.Get(TeamBracket) <= 1;
    if (!flags || d.Get(Style) > 3 || d.Get(EntryKind) > 2 || d.Get(PlacesPaid) > 8 ||
        d.bytes[Title.off] > Title.cap || d.Get(MaxBrackets) > kMaxBrackets)
      return false;
  }
  return true;
}

int WriteBlockRecords(const fs::path& path, const TBracketBlock& block, std::int32_t count) {
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kBracketRecSize), path);
  return ReplaceRecordFile(file, block.data(), count);
}

}  // namespace

fs::path BracketFileName(const fs::path& stem) {
  fs::path p = stem;
  p += ".nxz";
  return BracketPath(p);
}

bool LoadBrackets(const fs::path& stem, TBracketBlock& block) {
  TBracketsState& st = Brackets();
  st.FileRefused = false;
  ResetBracketFile(block);
  const fs::path path = BracketFileName(stem);
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  if (!exists && !ec) {
    // Only a league without a bracket file gets one of default definitions.
    WriteBlockRecords(path, block, kCreatedRecords);
    UpdateBracketsDefinedFlag();
    return false;
  }
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kBracketRecSize), path);
  const std::uintmax_t size = ec ? 0 : fs::file_size(path, ec);
  if (ec || RecFileOpen(file) != 0) {
    // Held by another program or not ours to read: reported by the record files.
    st.FileRefused = true;
    UpdateBracketsDefinedFlag();
    return false;
  }
  const auto held = static_cast<std::int32_t>(std::min<std::uintmax_t>(size / kBracketRecSize, 18));
  if (held < 1 || RecFileRead(file, block.Header.data(), 0, 1) != 0) {
    RecFileClose(file);
    ResetBracketFile(block);
    ReportDamagedFile(path);
    st.FileRefused = true;
    UpdateBracketsDefinedFlag();
    return false;
  }
  bool whole = true;
  for (int s = 1; s <= kBracketDefinitions; ++s) {
    TBracketDef& def = block.Def(s);
    if (s >= held || RecFileRead(file, def.data(), s, 1) != 0) {
      ResetBracketDefinition(def, s);
      whole = false;
    }
  }
  if (block.Header.Get(bracket_header::FormatLevel) != 0 && held > kCreatedRecords &&
      RecFileRead(file, block.Reserved.data(), kCreatedRecords, 1) != 0)
    block.Reserved.Clear();
  RecFileClose(file);
  if (!BlockInRange(block)) {
    // Its flags would have sets read from week files it never marked, or written over.
    ResetBracketFile(block);
    ReportDamagedFile(path);
    st.FileRefused = true;
    UpdateBracketsDefinedFlag();
    return false;
  }
  RecomputeSetKinds(block);
  // The definitions that were reset are written back with the rest as read.
  if (!whole) WriteBlockRecords(path, block, held > kCreatedRecords ? 18 : kCreatedRecords);
  UpdateBracketsDefinedFlag();
  return whole;
}

bool SaveBrackets(const fs::path& stem, TBracketBlock& block) {
  // A file that could not be read at open was reported then and is kept as it is.
  if (Brackets().FileRefused) return true;
  RecomputeSetKinds(block);
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(sizeof(TBracketBlock)), BracketFileName(stem));
  return ReplaceRecordFile(file, block.data(), 1) == 0;
}

void UpdateBracketsDefinedFlag() {
  const TBracketBlock& b = Brackets().Block;
  bool any = false;
  for (int s = 1; s <= BracketSetCount; ++s) any = any || b.Def(s).Get(bracket_def::Enabled) != 0;
  Program().BracketsDefined = any;
}

std::int32_t BracketEntryFee(int item) {
  if (item < 1 || item > kBracketDefinitions) return 0;
  return Brackets().Block.Def(item).Get(bracket_def::EntryFee);
}

namespace {

void SetFlag(ArrayAt<std::uint16_t> words, int week, int set, bool on) {
  if (week <= 0) week = BracketCurrentWeek();
  if (week < 1 || week > 99 || set < 1 || set > kBracketDefinitions) return;
  TBracketHeader& h = Brackets().Block.Header;
  const At<std::uint16_t> at = words[static_cast<std::size_t>(week - 1)];
  const auto bit = static_cast<std::uint16_t>(1u << (set - 1));
  const std::uint16_t w = h.Get(at);
  h.Set(at, static_cast<std::uint16_t>(on ? (w | bit) : (w & ~bit)));
}

bool TestFlag(ArrayAt<std::uint16_t> words, int week, int set) {
  if (week <= 0) week = BracketCurrentWeek();
  if (week < 1 || week > 99 || set < 1 || set > kBracketDefinitions) return false;
  const std::uint16_t w = Brackets().Block.Header.Get(words[static_cast<std::size_t>(week - 1)]);
  return (w & (1u << (set - 1))) != 0;
}

}  // namespace

void SetShuffledFlag(int week, int set, bool on) {
  SetFlag(bracket_header::ShuffledFlags, week, set, on);
}
void SetEntriesChangedFlag(int week, int set, bool on) {
  SetFlag(bracket_header::EntriesChangedFlags, week, set, on);
}
bool IsSetShuffled(int week, int set) {
  return TestFlag(bracket_header::ShuffledFlags, week, set);
}
bool IsSetEntriesChanged(int week, int set) {
  return TestFlag(bracket_header::EntriesChangedFlags, week, set);
}

std::uint8_t BracketCurrentWeek() {
  return static_cast<std::uint8_t>(OpenLeague().Rules.Get(rules::CurrentWeek) & 0xFF);
}

void SetBracketCurrentWeek(int week) {
  OpenLeague().Rules.Set(rules::CurrentWeek, static_cast<std::int16_t>(week));
}

}  // namespace nrx
