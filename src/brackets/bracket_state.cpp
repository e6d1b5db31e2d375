#include "brackets/bracket_state.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "brackets/bracket_entrants.h"
#include "brackets/brackets_state.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_numbers.h"

namespace nrx {
namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kMarker[4] = {'X', 'X', 'X', 'X'};
constexpr std::int32_t kLastEntrantBowler = 1000;  // the highest bowler ID stored
constexpr std::int32_t kLastEntrantTeam = 200;

void DecodeBracket(const std::uint8_t* p, TBracketSlots& slots) {
  for (std::size_t k = 0; k < slots.size(); ++k)
    slots[k] = detail::LoadLittle<std::int16_t>(p + 2 * k);
}

void EncodeBracket(const TBracketSlots& slots, std::uint8_t* p) {
  for (std::size_t k = 0; k < slots.size(); ++k)
    detail::StoreLittle<std::int16_t>(p + 2 * k, slots[k]);
}

// A header whose counts the state cannot hold, or that is not a week file's, is damaged.
bool HeaderWhole(const TBracketStateHeader& h) {
  using namespace bracket_state;
  const auto marker = h.Get(Marker);
  if (!std::equal(marker.begin(), marker.end(), kMarker)) return false;
  if (h.Get(bracket_def::StateMarker) != 1) return false;
  const int registered = h.Get(RegisteredCount);
  return h.Get(BracketCount) <= kMaxBrackets && registered >= 0 && registered <= kMaxStateEntrants;
}

// Each entrant is a bowler or a team the league can hold, or the bye, with no more
// entries than set `set` lets one take: the entries go into the accounts at the week
// change.
bool EntrantsWhole(const TBracketStateHeader& h, int set) {
  using namespace bracket_state;
  const TBracketDef& def = Brackets().Block.Def(set);
  const int most = def.Get(bracket_def::MaxEntriesPerBowler) != 0
                       ? def.Get(bracket_def::MaxEntriesPerBowler)
                       : def.Get(bracket_def::MaxBrackets);
  const int registered = h.Get(RegisteredCount);
  for (int n = 1; n <= registered; ++n) {
    const std::int32_t id = h.Get(EntrantId[static_cast<std::size_t>(n)]);
    const bool bowler = id >= 1 && id <= kLastEntrantBowler;
    const bool team = id > kTeamEntrantBase && id <= kTeamEntrantBase + kLastEntrantTeam;
    if (!bowler && !team && id != kByeEntrant) return false;
    if (most > 0 && h.Get(EntrantEntries[static_cast<std::size_t>(n)]) > most) return false;
  }
  return true;
}

}  // namespace

fs::path WeekBracketFileName(const fs::path& stem, int week, int set) {
  fs::path p = stem;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  p += "." + IntTo2Digits(week) + static_cast<char>('A' + set - 1);
  NRX_GCC12_STRING_COPY_END;
  return BracketPath(p);
}

int LoadWeekBracketFile(TBracketState& state, int week, int set, const fs::path& stem) {
  const int result = [&] {
    const fs::path path = WeekBracketFileName(stem, week, set);
    std::error_code ec;
    if (!fs::exists(path, ec) || ec) return -1;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size < kStateHeaderSize) return -1;
    TRecordFile file;
    RecFileInitShared(file, static_cast<std::uint16_t>(kWeekRecSize), path, true);
    // Read beside the state, which takes it only when it is whole.
    auto scratch = std::make_unique<TBracketStateHeader>();
    if (RecFileRead(file, scratch->data(), 0, kStateHeaderRecords) != 0) return -1;
    if (!HeaderWhole(*scratch) || !EntrantsWhole(*scratch, set)) return -1;
    const int count = scratch->Get(bracket_state::BracketCount);
    const int registered = scratch->Get(bracket_state::RegisteredCount);
    if (size <
        (static_cast<std::uintmax_t>(kStateHeaderRecords) + static_cast<std::uintmax_t>(count)) *
            kWeekRecSize)
      return -1;
    std::vector<std::uint8_t> records(static_cast<std::size_t>(count) * kWeekRecSize);
    if (count > 0 && RecFileRead(file, records.data(), kStateHeaderRecords, count) != 0) return -1;
    RecFileClose(file);
    std::vector<TBracketSlots> brackets(static_cast<std::size_t>(count));
    for (std::size_t b = 0; b < brackets.size(); ++b) {
      DecodeBracket(records.data() + b * kWeekRecSize, brackets[b]);
      for (const std::int16_t v : brackets[b])
        if (v < 0 || v > registered) return -1;
    }
    state.Header = *scratch;
    std::ranges::copy(brackets, state.Brackets.begin());
    std::fill(state.Brackets.begin() + count, state.Brackets.end(), TBracketSlots{});
    return 0;
  }();
  TBracketsState& st = Brackets();
  if (&st.Working != &state) st.Working = state;
  if (&st.Undo != &state) st.Undo = state;
  return result;
}

namespace {

bool FileHoldsBytes(const fs::path& name, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  if (fs::file_size(name, ec) != bytes.size() || ec) return false;
  std::ifstream in(name, std::ios::binary);
  std::vector<char> stored(bytes.size());
  if (!in.read(stored.data(), static_cast<std::streamsize>(stored.size()))) return false;
  return std::equal(stored.begin(), stored.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace

int SaveWeekBracketFile(TBracketState& state, const fs::path& stem) {
  using namespace bracket_state;
  TBracketStateHeader& h = state.Header;
  const int count = h.Get(BracketCount);
  if (count > kMaxBrackets) return -1;
  h.Set(bracket_def::StateMarker, std::uint8_t{1});
  h.Set(Marker, kMarker);
  std::vector<std::uint8_t> bytes(kStateHeaderSize +
                                  static_cast<std::size_t>(count) * kWeekRecSize);
  std::ranges::copy(h.bytes, bytes.begin());
  for (std::size_t b = 0; b < static_cast<std::size_t>(count); ++b)
    EncodeBracket(state.Brackets[b], bytes.data() + kStateHeaderSize + b * kWeekRecSize);
  const fs::path name = WeekBracketFileName(stem, h.Get(Week), h.Get(SetNumber));
  // The registration screen makes a set current at every cursor move: a file that already
  // holds these bytes is left as it stands.
  if (FileHoldsBytes(name, bytes)) return 0;
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kWeekRecSize), name);
  return ReplaceRecordFile(file, bytes.data(), kStateHeaderRecords + count);
}

}  // namespace nrx
