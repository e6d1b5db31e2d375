// Whether a league file was found held by another computer. The record files raise
// the flag; the league's readers and writers check it and a league open clears it.
// It lives here because the record files sit below the league.
#pragma once

#include <cstdint>

namespace nrx {

struct TFileLockState {
  std::uint8_t LeagueLocked = 0;  // 1 after a sharing violation on a league file
};

TFileLockState& FileLockState();

}  // namespace nrx
