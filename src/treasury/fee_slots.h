// The fields of the header's one-time fee slots (three team fees, three bowler fees).
#pragma once

#include <cstdint>

#include "league/records/treasury_header.h"

namespace nrx {

// Field `f` of the fee slot `slot` of the treasurer header.
template <class T>
constexpr At<T> SlotField(BytesAt slot, At<T> f) {
  return At<T>{slot.off + f.off};
}
constexpr TextAt SlotField(BytesAt slot, TextAt f) {
  return TextAt{slot.off + f.off, f.cap};
}

}  // namespace nrx
