// A planner date's special labels: one text, each label followed by ";"
// ("Banquet;Fees Due;"), kept as the title of the date's note. Labels are matched whole
// and in any case, so "Tournament" is not "Soda Tournament".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// The labels in order; empty pieces give none. A last piece without its ";" (a text cut
// at 255 characters) is a label too.
std::vector<std::string> SplitLabels(std::string_view labels);
// Every line of one or more characters followed by ";"; ";" when no line has any.
std::string JoinLabels(const std::vector<std::string>& lines);

// Whether one of the labels equals `label`, in any case.
bool HasLabel(std::string_view labels, std::string_view label);
// Appends `label` and its ";" (after a ";" for a last piece that had none).
void AppendLabel(std::string& labels, std::string_view label);
// Cuts the first label equal to `label` (any case) and its ";". False when none is.
bool CutLabel(std::string& labels, std::string_view label);

// Lines are compared whole, in any case.
bool HasLine(const std::vector<std::string>& lines, std::string_view line);
// Appends the line unless an equal one is there.
void AddLine(std::vector<std::string>& lines, std::string_view line);
// Removes the first equal line.
void RemoveLine(std::vector<std::string>& lines, std::string_view line);

}  // namespace nrx
