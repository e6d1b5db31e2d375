// A league folder for the league tests: the scripted message port, a fixed clock, a
// fresh open league with no league open, a temporary folder, and the league events of
// the data store alone (`events`; a fixture installs other ones over them in its SetUp).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "support/test_league_events.h"

namespace nrx::test {

class LeagueTest : public PortsTest {
 protected:
  // 15 March 2024, 18:00.
  static constexpr double kNow = 45366.75;

  void SetUp() override {
    PortsTest::SetUp();
    SetClock([] { return kNow; });
    InstallLeagueEvents(&events);
    InstallBracketsPort(&brackets);
    ResetLeague();
  }
  void TearDown() override {
    ResetLeagueFileNames();
    CloseLeagueFiles();
    ResetLeague();
    SetClock({});
    InstallLeagueEvents(nullptr);
    InstallBracketsPort(nullptr);
    PortsTest::TearDown();
  }

  static void ResetLeague() {
    TOpenLeague& l = OpenLeague();
    CloseLeagueFiles();
    l.Rules.Clear();
    l.Files.LeagueName = "nothing";
    l.Files.Folder.clear();
    l.Files.Stem.clear();
    l.Files.SettingsFile.clear();
    l.Files.MemoFile.clear();
    LeagueSettings() = TLeagueSettings{};
  }

  // The program's own folders inside the temporary folder, as an open of a league
  // expects them.
  void UseProgramFolders() {
    TProgramGlobals& g = Program();
    g.ProgramFolder = folder.Path() / "program";
    g.SystemFolder = g.ProgramFolder / "system_files";
    g.ReportDefinitionFile = g.SystemFolder / "nrx2k4.rpt";
    g.FontGraphicsStem = g.SystemFolder / "nrx2k4";
    std::filesystem::create_directories(g.SystemFolder);
  }

  // Points the league at `name` in the temporary folder.
  int Prepare(const std::string& name = "MONDAY") {
    return PrepareLeagueFiles(folder.Path(), name);
  }

  static std::vector<std::uint8_t> Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  TempFolder folder;
  TTestLeagueEvents events;
  TTestBracketsPort brackets;
};

}  // namespace nrx::test
