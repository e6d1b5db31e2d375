#include "reports/awards/award_list_print.h"

namespace nrx {

// Not printed yet.
std::size_t PrepareAwardList(std::uint32_t, bool) {
  return 0;
}
void PrintAwardListSection(std::uint32_t, bool, bool, bool, bool, bool) {}

}  // namespace nrx
