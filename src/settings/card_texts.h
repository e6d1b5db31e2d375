// What the membership cards tell the bowler: values of the settings the program installs
// beside itself ([Cards]), not of the code. An empty value prints nothing.
#pragma once

#include <array>
#include <string>

namespace nrx {

class TIniFile;

struct TCardTexts {
  // Where to write to leave the men's and the women's association's mailing list.
  std::array<std::string, 2> AbcPostalAddress, WibcPostalAddress;
  std::string TollFreeNumber;  // whom to call when a card does not come
  std::string SportWebSite;
};

TCardTexts& CardTexts();
void ReadCardTexts(const TIniFile& installed);

}  // namespace nrx
