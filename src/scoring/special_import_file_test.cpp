// The special import's picked file: kept to its stored length, and seen to be gone.
#include "scoring/special_import_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scoring/score_import_run.h"

namespace nrx {
namespace {

TEST(SpecialImportFile, KeptToHundredCharactersAndThereWhileItExists) {
  const TImportRunOptions saved = ImportRunOptions();
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "special_import";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "SCORES.TXT";
  std::ofstream(file) << "x";

  EXPECT_EQ(PickSpecialImportFile(file.string()), file.string());
  EXPECT_TRUE(SpecialImportFileThere());
  std::filesystem::remove(file);
  EXPECT_FALSE(SpecialImportFileThere());

  const std::string kept = PickSpecialImportFile(std::string(130, 'a'));
  EXPECT_EQ(kept, std::string(100, 'a'));
  EXPECT_EQ(ImportRunOptions().SpecialFile, std::filesystem::path(kept));
  PickSpecialImportFile("");
  EXPECT_FALSE(SpecialImportFileThere());
  ImportRunOptions() = saved;
}

}  // namespace
}  // namespace nrx
