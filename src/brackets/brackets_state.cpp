#include "brackets/brackets_state.h"

#include <memory>

namespace nrx {

TBracketsState& Brackets() {
  // Three set states of 139 KB each: kept off the stack and out of the image.
  static const std::unique_ptr<TBracketsState> state = std::make_unique<TBracketsState>();
  return *state;
}

}  // namespace nrx
