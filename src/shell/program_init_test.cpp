#include "shell/program_init.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/file_lock_state.h"
#include "foundation/ini_file.h"
#include "foundation/locale_values.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "settings/program_settings.h"
#include "shell/installed_settings.h"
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
  for (const char* sub :
       {"media", "graphics", "system_files", "temp", "Prog_Files", "Leagues", "Tournaments",
        "Web_Temp", "Backup", "Help", "Manual", "Templates", "Templates/Brackets",
        "Templates/Finance", "Templates/Standing_Sheets", "Templates/Rules"})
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
  } cases[] = {{"M/d/yyyy", "mm/dd/yyyy"},
               {"dd.MM.yyyy", "dd/mm/yyyy"},
               {"yyyy-MM-dd", "dd/mm/yyyy"},
               {"dMy", "mm/dd/yyyy"},
               {"", "dd/mm/yyyy"}};
  for (const Case& c : cases) {
    Locale().ShortDateFormat = c.locale;
    Program().ExportFormat = 4;
    ProgramInit(folder);
    EXPECT_EQ(c.forced, Program().ShortDateFormat) << c.locale;
    EXPECT_EQ(0, Program().ExportFormat);
  }
}

TEST_F(ProgramInitTest, StartReadsTheSettingsAndClearsTheLeagueLock) {
  std::ofstream(folder / "nrx2004-defaults.ini") << "[Security]\nMaster Password=orchid\n";
  std::ofstream(folder / "nrx2004.ini") << "[Program Globals]\nHints=0\n[Kiosk]\nDuration=45\n";
  FileLockState().LeagueLocked = 1;
  Program().DialogIconSet = 7;
  ProgramStart(folder / "nrx2004");
  const TProgramGlobals& g = Program();
  EXPECT_EQ(folder, g.ProgramFolder);
  EXPECT_EQ(0, FileLockState().LeagueLocked);
  EXPECT_TRUE(g.DialogIconSet == 0 || g.DialogIconSet == 1) << g.DialogIconSet;
  EXPECT_EQ("orchid", g.MasterPassword);
  EXPECT_FALSE(g.HintsOn);
  EXPECT_EQ(45, ProgramSettings().KioskDuration);
  // Written back at once: the keys the file lacked now stand in it with their defaults.
  EXPECT_EQ(2, TIniFile(folder / "nrx2004.ini").ReadInteger("File Open", "Sort_By", 0));
  EXPECT_TRUE(fs::exists(ProgramMemoPath())) << ProgramMemoPath();
  // The scoring settings file stands in the system folder with its version.
  EXPECT_EQ(
      1,
      TIniFile(g.SystemFolder / "automatic_scoring.ini").ReadInteger("INI Version", "Version", 0));
  ProgramEnd();
  ProgramSettings() = TProgramSettings{};
}

TEST_F(ProgramInitTest, TheMasterPasswordComesFromTheInstalledSettings) {
  std::ofstream(folder / "nrx2004-defaults.ini")
      << "[security]\nmaster password=orchid\nScoring Setup Password=fern\n"
         "[Scoring]\nSettings Folder=/srv/lanes\n";
  ReadInstalledSettings(folder);
  EXPECT_EQ("orchid", Program().MasterPassword);
  EXPECT_EQ("fern", Program().ScoringSetupPassword);
  EXPECT_EQ("/srv/lanes", Program().ScoringSettingsFolder.string());

  // Without the file there is no master password, whatever was there before.
  fs::remove(folder / "nrx2004-defaults.ini");
  ReadInstalledSettings(folder);
  EXPECT_EQ("", Program().MasterPassword);
  EXPECT_EQ("", Program().ScoringSetupPassword);

  // The file shipped beside the program holds one.
  ReadInstalledSettings(fs::path(NRX_TEST_DATA_DIR) / ".." / ".." / "src" / "app");
  EXPECT_FALSE(Program().MasterPassword.empty());
  EXPECT_FALSE(Program().ScoringSetupPassword.empty());
  EXPECT_EQ("dimrocks", Program().BracketDebugPassword);
  EXPECT_EQ("quarrytune", Program().BracketDebugPassword2);
  EXPECT_TRUE(Program().ScoringSettingsFolder.empty());
}

// The executable's folder may not be written: the program then works in the user's data
// folder and must still find the files delivered beside it.
TEST_F(ProgramInitTest, DeliveredFilesAreFoundInAProgramFolderElsewhere) {
  const fs::path bin = folder / "bin", data = folder / "data";
  fs::create_directories(bin / "system_files");
  auto write = [](const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  };
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  write(bin / "nrx2k4.abc", "delivered awards");
  write(bin / "nrx2k4.sx0", "delivered items");
  write(bin / "system_files" / "nrx2k4.def", "delivered styles");
  fs::create_directories(data);
  ProgramInit(data);
  write(data / "nrx2k4.abc", "the user's awards");

  CopyDeliveredFiles(bin);
  EXPECT_EQ("the user's awards", read(data / "nrx2k4.abc")) << "a file in place is kept";
  EXPECT_EQ("delivered items", read(data / "nrx2k4.sx0"));
  EXPECT_EQ("delivered styles", read(Program().StyleFolder / "nrx2k4.def"));
  for (const auto& entry : fs::recursive_directory_iterator(data))
    EXPECT_NE(".part", entry.path().extension()) << entry.path();

  // In the executable's own folder there is nothing to copy.
  ProgramInit(bin);
  CopyDeliveredFiles(bin);
  EXPECT_EQ("delivered awards", read(bin / "nrx2k4.abc"));
  EXPECT_FALSE(fs::exists(bin / "nrx2k4.abc.part"));
}

}  // namespace
}  // namespace nrx
