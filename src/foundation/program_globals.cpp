#include "foundation/program_globals.h"

namespace nrx {

TProgramGlobals& Program() {
  static TProgramGlobals globals;
  return globals;
}

}  // namespace nrx
