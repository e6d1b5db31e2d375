#include "planner/special_labels.h"

#include <algorithm>
#include <cstddef>

#include "foundation/text_case.h"

namespace nrx {

namespace {

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperCaseChar(x) == UpperCaseChar(y);
         });
}

// Calls `visit` with each piece's start and its length, the ";" not counted; stops when
// it returns true.
template <class F>
void ForEachPiece(std::string_view labels, F visit) {
  std::size_t start = 0;
  while (start < labels.size()) {
    const std::size_t end = std::min(labels.find(';', start), labels.size());
    if (visit(start, end - start)) return;
    start = end + 1;
  }
}

}  // namespace

std::vector<std::string> SplitLabels(std::string_view labels) {
  std::vector<std::string> out;
  ForEachPiece(labels, [&](std::size_t at, std::size_t n) {
    if (n > 0) out.emplace_back(labels.substr(at, n));
    return false;
  });
  return out;
}

std::string JoinLabels(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines)
    if (!line.empty()) out += line + ";";
  return out.empty() ? ";" : out;
}

bool HasLabel(std::string_view labels, std::string_view label) {
  bool found = false;
  ForEachPiece(labels, [&](std::size_t at, std::size_t n) {
    found = n > 0 && SameText(labels.substr(at, n), label);
    return found;
  });
  return found;
}

void AppendLabel(std::string& labels, std::string_view label) {
  if (!labels.empty() && labels.back() != ';') labels += ';';
  labels += label;
  labels += ';';
}

bool CutLabel(std::string& labels, std::string_view label) {
  bool cut = false;
  ForEachPiece(labels, [&](std::size_t at, std::size_t n) {
    if (n == 0 || !SameText(std::string_view(labels).substr(at, n), label)) return false;
    labels.erase(at, std::min(n + 1, labels.size() - at));
    cut = true;
    return true;
  });
  return cut;
}

bool HasLine(const std::vector<std::string>& lines, std::string_view line) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return SameText(l, line); });
}

void AddLine(std::vector<std::string>& lines, std::string_view line) {
  if (!HasLine(lines, line)) lines.emplace_back(line);
}

void RemoveLine(std::vector<std::string>& lines, std::string_view line) {
  const auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return SameText(l, line); });
  if (it != lines.end()) lines.erase(it);
}

}  // namespace nrx
