#include "print/ui/font_check.h"

#include <QFontDatabase>
#include <QStringList>
#include <string>

#include "foundation/message_dialog.h"
#include "print/ui/report_fonts.h"

namespace nrx {

bool CheckFontInstalled(std::string_view fontName) {
  if (IsDingbatFace(fontName)) return true;  // drawn by the program itself
  const QString family = MapReportFace(fontName);
  if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return true;
  ShowDialog("The font \"" + std::string(fontName) +
                 "\" is not installed.\nFor assistance, please click on HELP\nthen \"FREQUENTLY "
                 "ASKED QUESTIONS\"\nand select \"FONT PROBLEM\" --> \"Fonts did not Install\"",
             kKindWarning, kBtnOk);
  return false;
}

}  // namespace nrx
