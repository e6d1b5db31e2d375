// Fills the regional settings the helpers read from the desktop's locale.
#pragma once

#include <QLocale>

#include "foundation/locale_values.h"

namespace nrx {

TLocaleValues LocaleValuesFromQt(const QLocale& locale);

}  // namespace nrx
