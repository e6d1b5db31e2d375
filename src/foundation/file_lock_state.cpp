#include "foundation/file_lock_state.h"

namespace nrx {

TFileLockState& FileLockState() {
  static TFileLockState state;
  return state;
}

}  // namespace nrx
