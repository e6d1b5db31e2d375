#include "shell/program_init.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class ProgramInitTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    folder = fs::temp_directory_path() / ("nrx_init_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    PortsTest::TearDown();
  }
  fs::path folder;
};

TEST_F(ProgramInitTest, CreatesTheProgramFolderTree) {
  ProgramInit(folder);
  for (const char* sub : {"media", "graphics", "system_files", "temp", "Prog_Files", "Leagues",
                          "Tournaments", "Web_Temp", "Backup", "Help", "Manual", "Templates",
                          "Templates/Brackets", "Templates/Finance",
                          "Templates/Standing_Sheets", "Templates/Rules"})
    EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;
  const TProgramGlobals& g = Program();
  EXPECT_EQ(folder, g.ProgramFolder);
  EXPECT_EQ(folder, g.CurrentFolder);
  EXPECT_EQ(folder / "system_files" / "nrx2k4.rpt", g.ReportDefinitionFile);
  EXPECT_EQ(folder / "Leagues", g.LeagueFolder);
  EXPECT_EQ(folder / "system_files" / "nrx2k4", g.FontGraphicsStem);
}

TEST_F(ProgramInitTest, ForcesTheShortDateOrderFromTheLocale) {
  struct Case {
    const char* locale;
    const char* forced;
  } cases[] = {{"M/d/yyyy", "mm/dd/yyyy"}, {"dd.MM.yyyy", "dd/mm/yyyy"},
               {"yyyy-MM-dd", "dd/mm/yyyy"}, {"dMy", "mm/dd/yyyy"}, {"", "dd/mm/yyyy"}};
  for (const Case& c : cases) {
    Locale().ShortDateFormat = c.locale;
    Program().ExportFormat = 4;
    ProgramInit(folder);
    EXPECT_EQ(c.forced, Program().ShortDateFormat) << c.locale;
    EXPECT_EQ(0, Program().ExportFormat);
  }
}

}  // namespace
}  // namespace nrx
