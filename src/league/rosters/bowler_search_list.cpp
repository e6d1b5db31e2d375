#include "league/rosters/bowler_search_list.h"
#include "league/lifecycle/open_league.h"

#include <algorithm>
#include <iterator>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

constexpr char kHeadingMark = '\x04';
constexpr std::size_t kLineLength = 42;
constexpr std::size_t kNamePartLength = 30;

unsigned char Folded(char c) {
  return static_cast<unsigned char>(UpperCaseChar(c));
}

int GroupOfHeading(std::string_view line) {
  const char c = static_cast<char>(Folded(line[0]));
  return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0;
}

std::string_view NamePart(std::string_view line) {
  return line.substr(0, std::min(line.find('\t'), line.size()));
}

bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return false;
  return true;
}

bool NameMatches(std::string_view line, std::string_view name) {
  std::string_view part = NamePart(line);
  if (part.size() < name.size() || !SameFolded(part.substr(0, name.size()), name)) return false;
  return part.size() == name.size() || part[name.size()] == ' ';
}

}  // namespace

bool AlphaLineBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

bool IsAlphaHeading(std::string_view line) {
  return line.size() >= 2 && line[1] == kHeadingMark;
}

void TBowlerSearchList::Clear() {
  lines_.clear();
  selected_ = -1;
}

void TBowlerSearchList::Add(std::string line) {
  if (!sorted_) {
    lines_.push_back(std::move(line));
    return;
  }
  auto at = std::upper_bound(
      lines_.begin(), lines_.end(), line,
      [](const std::string& a, const std::string& b) { return AlphaLineBefore(a, b); });
  lines_.insert(at, std::move(line));
}

void TBowlerSearchList::Insert(std::size_t i, std::string line) {
  if (i > lines_.size()) i = lines_.size();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), std::move(line));
}

void TBowlerSearchList::Replace(std::size_t i, std::string line) {
  lines_.at(i) = std::move(line);
  if (sorted_) SetSorted(true);
}

void TBowlerSearchList::Remove(std::size_t i) {
  if (i >= lines_.size()) return;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  if (selected_ == static_cast<int>(i))
    selected_ = -1;
  else if (selected_ > static_cast<int>(i))
    --selected_;
}

void TBowlerSearchList::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted_)
    std::stable_sort(lines_.begin(), lines_.end(), [](const std::string& a, const std::string& b) {
      return AlphaLineBefore(a, b);
    });
}

TBowlerSearchList& BowlerSearchList() {
  return OpenLeague().SearchList;
}

namespace {

// Calls visit(index, group, start of the group) for every bowler line in list order,
// until it returns false. Lines before the first heading have group -1.
template <class Visit>
void WalkGroups(const TBowlerSearchList& list, Visit visit) {
  int group = -1;
  int first = 0;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string& line = list.Line(i);
    if (line.empty()) continue;
    const int at = static_cast<int>(i);
    if (IsAlphaHeading(line)) {
      group = GroupOfHeading(line);
      first = at;
      continue;
    }
    if (group == 26 && Folded(line[0]) != 'Z') {
      group = 27;
      first = at - 1;
    }
    if (!visit(at, group, first)) return;
  }
}

}  // namespace

void IndexBowlerSearchLetters() {
  TBowlerSearchList& list = BowlerSearchList();
  list.GroupFirst.fill(0);
  list.GroupCount.fill(0);
  list.TotalBowlers = 0;
  WalkGroups(list, [&list](int, int group, int first) {
    ++list.TotalBowlers;
    if (group >= 0) {
      list.GroupFirst[static_cast<std::size_t>(group)] = first;
      ++list.GroupCount[static_cast<std::size_t>(group)];
    }
    return true;
  });
  // Groups without bowlers still start at their heading.
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (IsAlphaHeading(list.Line(i)))
      list.GroupFirst[static_cast<std::size_t>(GroupOfHeading(list.Line(i)))] = static_cast<int>(i);
  if (list.GroupCount[27] == 0) list.GroupFirst[27] = list.GroupFirst[26] + list.GroupCount[26];
}

int LocateBowlerSearchName(std::string_view name, bool select) {
  TBowlerSearchList& list = BowlerSearchList();
  const std::string wanted = TrimText(name.substr(0, std::min(name.size(), kNamePartLength)));
  if (wanted.empty()) return 0;
  int code = 0;
  WalkGroups(list, [&](int at, int group, int first) {
    if (group < 0 || !NameMatches(list.Line(static_cast<std::size_t>(at)), wanted)) return true;
    if (select) list.Select(at);
    code = (group + 1) * 100000 + (at - first);
    return false;
  });
  return code;
}

int FindInBowlerSearch(std::string_view name, bool select) {
  return LocateBowlerSearchName(name, select);
}

std::int32_t ParseAlphaListEntry(int n) {
  const TBowlerSearchList& list = BowlerSearchList();
  if (n < 0 || static_cast<std::size_t>(n) >= list.Count()) return -1;
  std::string_view line = list.Line(static_cast<std::size_t>(n));
  line = line.substr(0, std::min(line.size(), kLineLength));
  const std::size_t tab1 = line.find('\t');
  if (tab1 == std::string_view::npos) return 0;
  const std::size_t tab2 = line.find('\t', tab1 + 1);
  const std::size_t end = tab2 == std::string_view::npos ? line.size() : tab2;
  return StrToLongInt(line.substr(tab1 + 1, end - tab1 - 1));
}

}  // namespace nrx
