#include "foundation/locale_values.h"

namespace nrx {

TLocaleValues UsLocaleValues() {
  return TLocaleValues{};
}

TLocaleValues& Locale() {
  static TLocaleValues values;
  return values;
}

}  // namespace nrx
