#include "foundation/ui/qt_locale.h"

#include "foundation/ui/qt_text.h"

namespace nrx {
namespace {

char OneChar(const QString& s, char fallback) {
  std::string b = FromQString(s);
  return b.size() == 1 ? b[0] : fallback;
}

// Qt writes minutes as "mm" and the day period as "AP"/"ap"; the helpers' pictures
// write minutes as "nn" and the day period as "AMPM". Qt's "t" (the time zone) means the
// short time format there, so it is dropped.
std::string TimePicture(QString qt) {
  qt.remove(QLatin1Char('t'));
  qt = qt.trimmed();
  qt.replace(QLatin1String("mm"), QLatin1String("nn"));
  qt.replace(QLatin1String("AP"), QLatin1String("AMPM"), Qt::CaseInsensitive);
  return FromQString(qt);
}

}  // namespace

TLocaleValues LocaleValuesFromQt(const QLocale& locale) {
  TLocaleValues v;
  v.ThousandSeparator = OneChar(locale.groupSeparator(), ',');
  v.DecimalSeparator = OneChar(locale.decimalPoint(), '.');
  v.CurrencySymbol = FromQString(locale.currencySymbol(QLocale::CurrencySymbol));
  QString money = locale.toCurrencyString(1.0);
  qsizetype point = money.lastIndexOf(locale.decimalPoint());
  v.CurrencyDecimals = 0;
  if (point >= 0)
    while (point + 1 + v.CurrencyDecimals < money.size() &&
           money.at(point + 1 + v.CurrencyDecimals).isDigit())
      ++v.CurrencyDecimals;
  // The bare C locale (no language installed) writes "d MMM yyyy": its blank would
  // separate every printed date's numbers. Dates keep the program's own form then.
  if (locale.language() != QLocale::C) {
    QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    v.ShortDateFormat = FromQString(shortDate);
    for (QChar c : shortDate) {
      if (!c.isLetter()) {
        v.DateSeparator = OneChar(QString(c), '/');
        break;
      }
    }
  }
  QString time = locale.timeFormat(QLocale::ShortFormat);
  for (QChar c : time) {
    if (!c.isLetter() && c != QLatin1Char(' ')) {
      v.TimeSeparator = OneChar(QString(c), ':');
      break;
    }
  }
  v.ShortTimeFormat = TimePicture(time);
  v.LongTimeFormat = TimePicture(locale.timeFormat(QLocale::LongFormat));
  v.TimeAmString = FromQString(locale.amText());
  v.TimePmString = FromQString(locale.pmText());
  return v;
}

}  // namespace nrx
