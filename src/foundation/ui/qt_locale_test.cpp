#include "foundation/ui/qt_locale.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <string>

namespace nrx {
namespace {

// The desktop's date separator and order are taken as they are, except from the bare C
// locale of a system without languages, whose "d MMM yyyy" would space out the numbers
// of every printed date.
TEST(QtLocale, DatesTakeTheDesktopsFormExceptFromTheBareCLocale) {
  const struct {
    QLocale locale;
    char separator;
    char firstLetter;
  } cases[] = {
      {QLocale::c(), '/', 'M'},
      {QLocale(QLocale::English, QLocale::UnitedStates), '/', 'M'},
      {QLocale(QLocale::German, QLocale::Germany), '.', 'd'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const TLocaleValues v = LocaleValuesFromQt(c.locale);
    EXPECT_EQ(c.separator, v.DateSeparator);
    ASSERT_FALSE(v.ShortDateFormat.empty());
    EXPECT_EQ(c.firstLetter, v.ShortDateFormat[0]);
  }
}

}  // namespace
}  // namespace nrx
