#include "sanctions/sanction_chain.h"

#include <algorithm>
#include <limits>

#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

void SetLink(TSanctionRec& line, At<std::int32_t> field, std::int32_t value) {
  if (line.Get(field) == value) return;
  line.Set(field, value);
  line.Set(sanction::Changed, std::uint8_t{1});
}

}  // namespace

std::int32_t RechainSanctionRecords(TSanctionLines& lines, int last) {
  last = std::min(last, kSanctionLineSlots - 1);
  std::int32_t& count = TreasuryFiles().SanctionCount;
  TSanctionRec* previous = nullptr;  // the last line kept in the chain
  TSanctionRec* head = nullptr;
  int walked = 0;
  for (int i = 0; i <= last; ++i) {
    TSanctionRec& line = lines[static_cast<std::size_t>(i)];
    const bool numbered = line.Get(sanction::Num) > 0;
    if (!numbered && line.Get(sanction::Code).empty()) break;  // the table ends here
    walked = i + 1;
    if (line.Get(sanction::Code) == "DEL") {
      if (previous) SetLink(*previous, sanction::Next, line.Get(sanction::Next));
      line.Set(sanction::Changed, std::uint8_t{1});
      continue;
    }
    if (!numbered) {
      if (count == std::numeric_limits<std::int32_t>::max()) break;  // no number is left
      line.Set(sanction::Num, ++count);
      line.Set(sanction::Changed, std::uint8_t{1});
    }
    SetLink(line, sanction::Prev, previous ? previous->Get(sanction::Num) : 0);
    if (previous) SetLink(*previous, sanction::Next, line.Get(sanction::Num));
    if (!head) head = &line;
    previous = &line;
  }
  for (int i = 0; i < walked; ++i) {
    TSanctionRec& line = lines[static_cast<std::size_t>(i)];
    // A line deleted before it was ever numbered has no place in the file.
    if (line.Get(sanction::Changed) == 0 || line.Get(sanction::Num) <= 0) continue;
    line.Set(sanction::Changed, std::uint8_t{0});
    if (WriteSanctionRecord(line, line.Get(sanction::Num)) < 0)
      line.Set(sanction::Changed, std::uint8_t{1});  // the next commit tries again
  }
  return head ? head->Get(sanction::Num) : 0;
}

}  // namespace nrx
