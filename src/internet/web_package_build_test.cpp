#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "internet/web_package.h"
#include "internet/zip_archive.h"
#include "internet/zip_test_tools.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "support/standing_sheet_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// Writes one small file per page, as the screens' picture writer names them.
class TFilePictures final : public TPagePicturesPort {
 public:
  int SavePages(int format, const fs::path& base, int scale) override {
    const int lastPage = PrintEngine().TotalPages;
    for (int page = 1; page <= lastPage; ++page) {
      char number[12];
      std::snprintf(number, sizeof number, "%02d", page);
      const fs::path file = base.string() + number + PictureExtension(format);
      std::ofstream(file) << "page " << page << " at " << scale;
      Saved.push_back(file.filename().string());
    }
    return lastPage;
  }
  std::vector<std::string> Saved;
};

class WebPackageBuildTest : public test::StandingSheetFixture {
 protected:
  void SetUp() override {
    StandingSheetFixture::SetUp();
    Program().ProgramFolder = folder.Path() / "program";
    InstallPagePictures(&pictures);
    InternetEndpoints().PackagePassword = "qrnTV8302";
    CreateFourTeamLeague("FRIDAY");
    FillNumberedBowlers(true);
    NameSheetLeague("Friday Mixers");
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::WebLeagueID, "LEAG7");
    r.Set(rules::Season, std::uint8_t{4});
    r.Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
  }
  void TearDown() override {
    InstallPagePictures(nullptr);
    InternetEndpoints() = TInternetEndpoints{};
    StandingSheetFixture::TearDown();
  }

  TFilePictures pictures;
};

TEST_F(WebPackageBuildTest, ThePackageIsOneArchiveUnderThePackagePassword) {
  const std::string prefix = MakePackagePrefix();
  EXPECT_EQ(prefix, "leag7f202601");
  // A file of last week's build goes; another league's file stays.
  fs::create_directories(WebTempFolder());
  std::ofstream(WebTempFolder() / (prefix + "standg09.png")) << "old";
  std::ofstream(WebTempFolder() / "other7f202601lrules00.txt") << "other";

  std::ofstream(folder.Path() / "FRIDAY.credentials") << "password=secret";
  SetDefaultOwnerRecord(OwnerRecord());
  OwnerRecord().Set(owner::Organisation, "Caf\xE9 Lanes");  // Windows-1252, as stored

  ASSERT_EQ(BuildWebPackage(), 0);
  {
    TZipListing inner;
    std::string error;
    ASSERT_TRUE(ListZipArchive(WebTempFolder() / (prefix + "backup00.zip"), inner, error)) << error;
    EXPECT_FALSE(inner.Names.empty());
    for (const std::string& name : inner.Names)
      EXPECT_EQ(name.find(".credentials"), std::string::npos) << "the passwords stay home";
  }
  EXPECT_FALSE(fs::exists(WebTempFolder() / (prefix + "standg09.png")));
  EXPECT_TRUE(fs::exists(WebTempFolder() / "other7f202601lrules00.txt"));
  ASSERT_FALSE(pictures.Saved.empty());
  EXPECT_EQ(pictures.Saved.front(), prefix + "standg01.png");
  EXPECT_EQ(OpenLeague().Files.LeagueName, "FRIDAY");  // opened again after the backup

  const fs::path archive = PackageArchivePath(prefix);
  std::string out;
  // The comment as UTF-8, with the part the web service looks for.
  EXPECT_EQ(test::RunCommand("unzip -z '" + archive.string() + "'", &out), 0) << out;
  EXPECT_NE(out.find("c/o Caf\xC3\xA9 Lanes   &&NRX2004b,"), std::string::npos) << out;
  SetDefaultOwnerRecord(OwnerRecord());
  EXPECT_EQ(test::RunCommand("7zz t -pqrnTV8302 '" + archive.string() + "'", &out), 0) << out;
  EXPECT_NE(test::RunCommand("7zz t -pwrong '" + archive.string() + "'", &out), 0) << out;
  test::RunCommand("7zz l -ba -slt -pqrnTV8302 '" + archive.string() + "'", &out);
  std::vector<std::string> names;
  for (std::size_t at = out.find("Path = "); at != std::string::npos;
       at = out.find("Path = ", at + 1))
    names.push_back(out.substr(at + 7, out.find('\n', at) - at - 7));
  for (const char* part :
       {"lrules00.txt", "bdatax00.txt", "bscore00.txt", "tscore00.txt", "nrxver00.txt",
        "bautos00.txt", "vacant00.txt", "lgdate00.txt", "standg01.png", "backup00.zip"})
    EXPECT_NE(std::find(names.begin(), names.end(), prefix + part), names.end()) << part;
  EXPECT_EQ(std::find(names.begin(), names.end(), prefix + "finalx00.zip"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "other7f202601lrules00.txt"), names.end());
}

}  // namespace
}  // namespace nrx
