#include "settings/card_texts.h"

#include "foundation/ini_file.h"

namespace nrx {

TCardTexts& CardTexts() {
  static TCardTexts texts;
  return texts;
}

void ReadCardTexts(const TIniFile& ini) {
  TCardTexts& t = CardTexts();
  for (std::size_t line = 0; line < 2; ++line) {
    const std::string n = std::to_string(line + 1);
    t.AbcPostalAddress[line] = ini.ReadString("Cards", "ABC Postal Address " + n, "");
    t.WibcPostalAddress[line] = ini.ReadString("Cards", "WIBC Postal Address " + n, "");
  }
  t.TollFreeNumber = ini.ReadString("Cards", "Toll-Free Number", "");
  t.SportWebSite = ini.ReadString("Cards", "Sport Web Site", "");
}

}  // namespace nrx
