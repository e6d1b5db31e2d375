// The Bowler Search list: the alphabetical list lines of every bowler of the open
// league, with a heading per letter, as the bowler search window shows them. The data
// store fills, reads and replaces its lines; screens find names and letter groups in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// Letter groups: 0 names that do not begin with a letter (under the "!" heading),
// 1..26 the letters A..Z, 27 names sorting after the Z group.
inline constexpr int kLetterGroups = 28;

class TBowlerSearchList {
 public:
  void Clear();
  // Sorted: at its place in list order (after equal lines); unsorted: at the end.
  void Add(std::string line);
  // Before line i (at the end when i is the count); the sorting is not applied.
  void Insert(std::size_t i, std::string line);
  // Replaces line i in place; the list is re-sorted only when sorting is on.
  void Replace(std::size_t i, std::string line);
  // Takes line i out; the selection moves with the lines after it.
  void Remove(std::size_t i);
  const std::string& Line(std::size_t i) const { return lines_.at(i); }
  std::size_t Count() const { return lines_.size(); }

  // Switching sorting on sorts the lines again.
  void SetSorted(bool sorted);
  bool Sorted() const { return sorted_; }

  int Selected() const { return selected_; }  // -1 none
  void Select(int i) { selected_ = i; }

  // Where each letter group starts (the index of its heading; for group 27 the index
  // just before its first line) and how many bowler lines it holds. Kept by
  // IndexBowlerSearchLetters.
  std::array<int, kLetterGroups> GroupFirst{};
  std::array<int, kLetterGroups> GroupCount{};
  int TotalBowlers = 0;

 private:
  std::vector<std::string> lines_;
  bool sorted_ = true;
  int selected_ = -1;
};

TBowlerSearchList& BowlerSearchList();

// List order: byte order with the letters' case ignored, so that code 4 after a
// heading's letter puts the heading just before the names of its letter.
bool AlphaLineBefore(std::string_view a, std::string_view b);

// True for a heading line ("!" or a letter, then the character with code 4).
bool IsAlphaHeading(std::string_view line);

// Rebuilds the letter groups of the list.
void IndexBowlerSearchLetters();

// The first bowler line whose name (up to its first TAB) is `name` ("Last, First"),
// alone or followed by a blank and more (the middle initial); case is ignored.
// Returns (letter group + 1) x 100000 + the line's place in its group counted from 1,
// or 0 when no line has the name; with `select` the line is selected.
int LocateBowlerSearchName(std::string_view name, bool select);
int FindInBowlerSearch(std::string_view name, bool select);

// The bowler ID of line n (the number between its first and second TAB, within its
// first 42 characters; 0 for a heading), or -1 when there is no line n.
std::int32_t ParseAlphaListEntry(int n);

}  // namespace nrx
