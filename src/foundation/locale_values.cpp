#include "foundation/locale_values.h"

namespace nrx {

TLocaleValues UsLocaleValues() {
  return TLocaleValues{};
}

TLocaleValues& Locale() {
  static TLocaleValues values;
  return values;
}

std::string ProgramShortDateFormat() {
  const std::string& locale = Locale().ShortDateFormat;
  auto isM = [&](std::size_t i) {
    return i < locale.size() && (locale[i] == 'M' || locale[i] == 'm');
  };
  return isM(0) || isM(1) ? "mm/dd/yyyy" : "dd/mm/yyyy";
}

}  // namespace nrx
