#include "reports/lists/bowler_list.h"

namespace nrx {

// Not printed yet.
void BuildBowlerList(int, int, int, bool, bool, bool, int, int, std::string_view, int) {}

}  // namespace nrx
