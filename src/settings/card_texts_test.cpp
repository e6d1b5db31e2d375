#include "settings/card_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/ini_file.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

TEST(CardTexts, TheInstalledSettingsFillTheCardsAndAMissingValueStaysEmpty) {
  const std::filesystem::path shipped =
      std::filesystem::path(NRX_TEST_DATA_DIR) / "../../src/app/nrx2004-defaults.ini";
  ReadCardTexts(TIniFile(shipped));
  const TCardTexts installed = CardTexts();
  for (const std::string& value : {installed.AbcPostalAddress[0], installed.AbcPostalAddress[1],
                                   installed.WibcPostalAddress[0], installed.WibcPostalAddress[1],
                                   installed.TollFreeNumber, installed.SportWebSite})
    EXPECT_FALSE(value.empty());
  EXPECT_EQ(std::string::npos, installed.TollFreeNumber.find('(')) << "no placeholder";

  test::TempFolder dir;
  const std::filesystem::path partial = dir.Path() / "partial.ini";
  std::ofstream(partial) << "[Cards]\r\nToll-Free Number=1-800-555-0199\r\n";
  ReadCardTexts(TIniFile(partial));
  EXPECT_EQ("1-800-555-0199", CardTexts().TollFreeNumber);
  EXPECT_EQ("", CardTexts().SportWebSite);
  EXPECT_EQ("", CardTexts().AbcPostalAddress[0]);
  CardTexts() = TCardTexts{};
}

}  // namespace
}  // namespace nrx
