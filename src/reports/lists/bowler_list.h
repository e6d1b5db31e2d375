// Every list of bowlers the league prints: who is listed, in which order, split into
// sections with their titles, each printed in a report style.
#pragma once

#include <string_view>

namespace nrx {

void BuildBowlerList(int order, int who, int style, bool further, bool showPreview,
                     bool newPagePerSection, int sexes, int separation, std::string_view title,
                     int division);

}  // namespace nrx
