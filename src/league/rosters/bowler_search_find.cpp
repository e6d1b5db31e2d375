#include "league/rosters/bowler_search_find.h"

#include <cstddef>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/rosters/bowler_search_list.h"

namespace nrx {

namespace {

bool StartsFolded(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (UpperCaseChar(text[i]) != UpperCaseChar(prefix[i])) return false;
  return true;
}

}  // namespace

int FindBowlerSearchPrefix(std::string_view typed) {
  if (typed.empty()) return -1;
  const TBowlerSearchList& list = BowlerSearchList();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string& line = list.Line(i);
    if (IsAlphaHeading(line)) continue;
    if (StartsFolded(std::string_view(line).substr(0, line.find('\t')), typed))
      return static_cast<int>(i);
  }
  return -1;
}

int FirstBowlerOfGroup(int group) {
  if (group < 0 || group >= kLetterGroups) return -1;
  const TBowlerSearchList& list = BowlerSearchList();
  const auto g = static_cast<std::size_t>(group);
  if (list.GroupCount[g] <= 0) return -1;
  const int line = list.GroupFirst[g] + 1;
  return line >= 0 && static_cast<std::size_t>(line) < list.Count() ? line : -1;
}

TBowlerSearchItem SplitBowlerSearchLine(std::string_view line) {
  TBowlerSearchItem item;
  if (IsAlphaHeading(line)) {
    item.Heading = true;
    item.Name = std::string(1, line[0]);
    return item;
  }
  std::string* fields[] = {&item.Name, &item.ID, &item.Team, &item.Status};
  std::size_t from = 0;
  for (std::string* f : fields) {
    const std::size_t tab = line.find('\t', from);
    *f = TrimText(
        line.substr(from, tab == std::string_view::npos ? line.size() - from : tab - from));
    if (tab == std::string_view::npos) break;
    from = tab + 1;
  }
  return item;
}

}  // namespace nrx
